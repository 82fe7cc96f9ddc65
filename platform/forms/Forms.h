#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

namespace window_frame {
class Report;
class Request;
}
struct QtSide;

// A top-level window laid out from its layout file: the window code's
// handle on a Qt window of the platform's own (QtSide.h). A
// QObject, so that the window classes can name their controls and
// handlers to the layout loader.
class TForm : public QObject {
  Q_OBJECT
 public:
  TForm();
  ~TForm() override;

  // Shown at its designed place and size, and made the active window.
  void SetVisible(bool visible);
  // Made visible and raised above the other windows.
  void Show();
  // Hides the window; for the main window, ends the application instead.
  void Close();

  // The main window, and how closing it ends the application: set by the
  // application object.
  static void SetMain(TForm* main, std::function<void()> end);

  // The designed outer place and size, frame included.
  QRect DesignedFrame() const { return designedFrame_; }
  void SetDesignedFrame(const QRect& frame);

  // The frame assumed on X until the window manager tells the real one, in
  // screen pixels: 1 pixel at the sides and the bottom, 20 above.
  static constexpr QMargins NominalFrame{1, 20, 1, 1};
  // The frame the window manager has put around the program's windows, in
  // screen pixels, once it has framed one.
  static std::optional<QMargins> KnownFrame();

 private:
  friend struct QtSide;
  class Window;
  void LaidOut();
  void ClosedThroughFrame();
  void Conceal();
  // The designed frame in screen pixels, as it stands on the monitor.
  QRect ScreenFrame() const;
  QMargins ExpectedFrame();
  void PlaceAsDesigned(QMargins frame);
  // Its native window, made at the place the frame gives.
  void CreateAt(QMargins frame);
  // Told the frame the window has got: placed again if it differs.
  void Framed(QMargins frame);

  std::unique_ptr<Window> window_;
  QRect designedFrame_;
  QMargins placedWith_;
  std::unique_ptr<window_frame::Report> frameReport_;
  // The first window laid out asks for its frame at once.
  std::unique_ptr<window_frame::Request> frameRequest_;
};
