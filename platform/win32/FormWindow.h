#pragma once

#include "NotForWindowUnits.h"

#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "Forms.h"
#include "Placement.h"
#include "Widgets.h"

// The top-level window behind a form, of the program's own window class,
// holding the controls made in it.
class TForm::Window {
 public:
  explicit Window(TForm& form);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return handle_; }
  // The dots per inch the window and its controls are scaled for.
  unsigned Dpi() const { return dpi_; }

  void SetDesign(const placement::Rect& frame, std::string_view caption, COLORREF colour);
  const placement::Rect& DesignedFrame() const { return designed_; }
  // A control made in this window, scaled for it; the window owns it.
  template <class Control>
  Control& Add(std::unique_ptr<Control> control) {
    Control& added = *control;
    added.Scale(dpi_);
    controls_.push_back(std::move(control));
    return added;
  }
  // The controls that take the focus, in the order Tab moves through them.
  void SetTabOrder(const std::vector<NativeControl*>& order);
  // A child control of the window leaves it the focus as it hides.
  void Hiding(HWND child);

  void Place();
  void ShowActive();
  void Conceal();
  void ClosedThroughFrame();

  // The form's window that `window` is, or null.
  static Window* Behind(HWND window);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
  void Activated(bool active);
  void Rescale(unsigned dpi);

  TForm& form_;
  HWND handle_ = nullptr;
  placement::Rect designed_;
  HBRUSH background_ = nullptr;
  unsigned dpi_ = 96;
  std::vector<std::unique_ptr<NativeControl>> controls_;
  std::vector<NativeControl*> tabOrder_;
  // What had the focus when the window was last left: a control, the
  // window itself, or nothing yet.
  HWND focus_ = nullptr;
  // While the program places the window, a change of monitor keeps that place.
  bool placing_ = false;
};
