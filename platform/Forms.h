#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

// A top-level window laid out from its layout file.
class TForm : public QWidget {
  Q_OBJECT
 public:
  TForm();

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

  // The frame assumed until the window system reports the real one:
  // 1 pixel at the sides and the bottom, 20 above (a title bar).
  static constexpr QMargins NominalFrame{1, 20, 1, 1};

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void Conceal();
  QMargins FrameMargins() const;
  void PlaceAsDesigned();

  QRect designedFrame_;
  QMargins placedWith_;
};
