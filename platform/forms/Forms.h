#pragma once

#include <QMargins>
#include <QRect>
#include <functional>
#include <memory>

class FirstPaint;
namespace window_frame {
class Report;
}
struct QtSide;

// A top-level window laid out from its layout file: the window code's
// handle on a Qt window of the platform's own (QtSide.h).
class TForm {
 public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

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

 private:
  friend struct QtSide;
  class Window;
  void LaidOut();
  void ClosedThroughFrame();
  void Conceal();
  // What the windows concealed meanwhile hold of the window system goes,
  // in two steps.
  static void ReleaseConcealedBackingStores();
  static void TearDownConcealed();
  void AfterFirstPaint();
  // The designed frame in screen pixels, as it stands on the monitor.
  QRect ScreenFrame() const;
  void PlaceAsDesigned(QMargins frame);
  // Its native window, made at the place the frame gives.
  void CreateAt(QMargins frame);
  // Told the frame the window has got: placed again if it differs.
  void Framed(QMargins frame);

  std::unique_ptr<Window> window_;
  QRect designedFrame_;
  QMargins placedWith_;
  // While the window is shown: what the window system tells of its frame.
  std::unique_ptr<window_frame::Report> frameReport_;
  // Tells when the window, newly shown, has been painted: it then tears
  // down the windows concealed before it and is activated where the window
  // manager has not (AfterFirstPaint()); others may be told too
  // (QtSide::AfterFirstPaint()).
  std::unique_ptr<FirstPaint> firstPaint_;
};
