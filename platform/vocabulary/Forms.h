#pragma once

#include <functional>
#include <memory>

#include "Placement.h"

struct QtSide;
struct Win32Side;

// A top-level window laid out from its layout file: the window code's
// handle on a window of the window system's own (`Window`, which each
// window system defines).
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

  // The designed outer place and size, frame included, in design pixels
  // from the primary monitor's top-left corner.
  placement::Rect DesignedFrame() const;

 private:
  friend struct QtSide;
  friend struct Win32Side;
  class Window;
  std::unique_ptr<Window> window_;
};
