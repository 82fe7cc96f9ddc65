#pragma once

#include "NotForWindowUnits.h"

#include <windows.h>

#include "Controls.h"
#include "FormWindow.h"

// What the platform, and its tests, reach behind the window code's handles:
// the window behind a form, the control behind a handle.
struct Win32Side {
  using FormWindow = TForm::Window;
  static TForm::Window& Of(TForm& form) { return *form.window_; }
  static NativeControl& Of(TControl& control) { return control.native_; }
  static const NativeControl& Of(const TControl& control) { return control.native_; }
  static HWND Handle(TForm& form) { return Of(form).Handle(); }
  static HWND Handle(TControl& control) { return Of(control).Handle(); }
};
