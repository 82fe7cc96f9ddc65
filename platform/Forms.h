#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>

namespace window_frame {
class Report;
}

// A top-level window laid out from its layout file.
class TForm : public QWidget {
  Q_OBJECT
 public:
  TForm();
  ~TForm() override;

  // Shown at its designed place and size, and made the active window.
  void SetVisible(bool visible);
  bool Visible() const { return isVisible(); }
  // Made visible and raised above the other windows.
  void Show();
  void Hide() { SetVisible(false); }
  // Hides the window; for the main window, ends the application instead.
  void Close();

  // The designed outer place and size, frame included.
  QRect DesignedFrame() const { return designedFrame_; }
  void SetDesignedFrame(const QRect& frame) { designedFrame_ = frame; }

  // The frame assumed until the window manager tells the real one, in
  // screen pixels: 1 pixel at the sides and the bottom, 20 above.
  static constexpr QMargins NominalFrame{1, 20, 1, 1};
  // The frame the window manager has put around the program's windows, in
  // screen pixels, once it has framed one.
  static std::optional<QMargins> KnownFrame();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Conceal();
  QMargins ExpectedFrame();
  void PlaceAsDesigned(QMargins frame);

  QRect designedFrame_;
  QMargins placedWith_;
  std::unique_ptr<window_frame::Report> frameReport_;
};
