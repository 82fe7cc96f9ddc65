#include "FormWindow.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

#include <algorithm>
#include <utility>

#include "Text.h"

namespace {

constexpr wchar_t ClassName[] = L"SzamitogepWindow";

TForm* mainForm = nullptr;
std::function<void()> endProgram;

// Designed places count from the primary monitor's top-left corner and stay
// inside its work area (without the task bar).
placement::Monitor PrimaryMonitor() {
  HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(primary, &info);
  UINT dpiX = 96;
  UINT dpiY = 96;
  if (FAILED(GetDpiForMonitor(primary, MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) dpiX = 96;
  const RECT& work = info.rcWork;
  return {{info.rcMonitor.left, info.rcMonitor.top},
          {work.left, work.top, work.right - work.left, work.bottom - work.top},
          dpiX / 96.0};
}

RECT ToRect(const placement::Rect& rect) {
  return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

}  // namespace

TForm::Window::Window(TForm& form) : form_(form) {
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = ClassName;
    return RegisterClassExW(&windowClass);
  }();
  if (!registered) return;
  handle_ = CreateWindowExW(WS_EX_CONTROLPARENT, ClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr),
                            this);
  dpi_ = GetDpiForWindow(handle_);
}

TForm::Window::~Window() {
  controls_.clear();
  if (handle_) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
  if (background_) DeleteObject(background_);
}

TForm::Window* TForm::Window::Behind(HWND window) {
  wchar_t name[std::size(ClassName) + 1] = {};
  if (!window || !GetClassNameW(window, name, static_cast<int>(std::size(name))) || std::wstring_view(name) != ClassName)
    return nullptr;
  return reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TForm::Window::SetDesign(const placement::Rect& frame, std::string_view caption, COLORREF colour) {
  designed_ = frame;
  SetWindowTextW(handle_, Wide(caption).c_str());
  if (background_) DeleteObject(background_);
  background_ = CreateSolidBrush(colour);
}

// The z-order is the tab order, which is the order the dialog manager
// (IsDialogMessage) moves the focus in.
void TForm::Window::SetTabOrder(const std::vector<NativeControl*>& order) {
  tabOrder_ = order;
  HWND after = HWND_TOP;
  for (NativeControl* control : order) {
    SetWindowPos(control->Handle(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = control->Handle();
  }
}

void TForm::Window::Hiding(HWND child) {
  if (GetFocus() == child) SetFocus(handle_);
  if (focus_ == child) focus_ = handle_;
}

// The outer frame at its designed place and size, kept inside the work
// area; where the window system draws the frame smaller than the window
// (Windows 10's invisible borders), the window is made larger by them.
void TForm::Window::Place() {
  const placement::Rect outer = placement::Designed(designed_, PrimaryMonitor());
  placing_ = true;
  SetWindowPos(handle_, nullptr, outer.left, outer.top, outer.width, outer.height, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT window{};
  RECT drawn{};
  GetWindowRect(handle_, &window);
  if (SUCCEEDED(DwmGetWindowAttribute(handle_, DWMWA_EXTENDED_FRAME_BOUNDS, &drawn, sizeof drawn)) &&
      !EqualRect(&window, &drawn) && !IsRectEmpty(&drawn)) {
    const RECT wanted = ToRect(outer);
    SetWindowPos(handle_, nullptr, wanted.left - (drawn.left - window.left), wanted.top - (drawn.top - window.top),
                 outer.width + (window.right - drawn.right) + (drawn.left - window.left),
                 outer.height + (window.bottom - drawn.bottom) + (drawn.top - window.top),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  placing_ = false;
}

// Closing any window through its frame ends the program, as closing the
// main window does; otherwise a hidden quiz would go on with no window.
void TForm::Window::ClosedThroughFrame() {
  if (mainForm) mainForm->Close();
  if (mainForm != &form_) Conceal();
}

// Hidden, its pictures let their decoded rows go.
void TForm::Window::Conceal() {
  ShowWindow(handle_, SW_HIDE);
  for (const auto& control : controls_) control->Hidden();
}

void TForm::Window::ShowActive() {
  ShowWindow(handle_, SW_SHOW);
  SetForegroundWindow(handle_);
  SetActiveWindow(handle_);
}

// Active again, the window gives the focus back to what had it, or, the
// first time, to the first control in tab order.
void TForm::Window::Activated(bool active) {
  if (!active) {
    if (HWND focus = GetFocus(); focus == handle_ || IsChild(handle_, focus)) focus_ = focus;
    return;
  }
  if (!focus_) {
    const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                    [](NativeControl* control) { return IsWindowVisible(control->Handle()); });
    focus_ = first == tabOrder_.end() ? handle_ : (*first)->Handle();
  }
  SetFocus(IsWindowVisible(focus_) ? focus_ : handle_);
}

void TForm::Window::Rescale(unsigned dpi) {
  dpi_ = dpi;
  for (const auto& control : controls_) control->Scale(dpi);
}

LRESULT CALLBACK TForm::Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* made = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
    made->handle_ = window;
  }
  if (auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
    return self->Answer(message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm::Window::Answer(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(handle_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, background_ ? background_ : GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    // Labels, and what a picture leaves, on the window's colour.
    case WM_CTLCOLORSTATIC: {
      auto dc = reinterpret_cast<HDC>(wParam);
      if (const NativeControl* control = NativeControl::Behind(reinterpret_cast<HWND>(lParam)))
        SetTextColor(dc, control->TextColour());
      SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<LRESULT>(background_ ? background_ : GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_CTLCOLOREDIT: {
      auto dc = reinterpret_cast<HDC>(wParam);
      if (const NativeControl* control = NativeControl::Behind(reinterpret_cast<HWND>(lParam)))
        SetTextColor(dc, control->TextColour());
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(background_ ? background_ : GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND:
      // IDOK and IDCANCEL, which the dialog manager sends for Enter and
      // Escape, name no control: the controls' ids start above them.
      if (HIWORD(wParam) == BN_CLICKED && lParam)
        if (auto* button = dynamic_cast<ButtonWidget*>(NativeControl::Behind(reinterpret_cast<HWND>(lParam))))
          if (button->clicked) button->clicked();
      return 0;
    case WM_ACTIVATE:
      Activated(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_CLOSE:
      ClosedThroughFrame();
      return 0;
    case WM_DPICHANGED: {
      Rescale(HIWORD(wParam));
      if (!placing_) {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    }
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}

TForm::TForm() : window_(std::make_unique<Window>(*this)) {}

TForm::~TForm() {
  window_.reset();
  if (mainForm == this) mainForm = nullptr;
}

placement::Rect TForm::DesignedFrame() const { return window_->DesignedFrame(); }

// Placed each time it is shown; never in answer to the user's own moves,
// resizes or maximising.
void TForm::SetVisible(bool visible) {
  if (!visible) {
    window_->Conceal();
    return;
  }
  if (!IsWindowVisible(window_->Handle())) window_->Place();
  window_->ShowActive();
}

void TForm::Show() {
  SetVisible(true);
  BringWindowToTop(window_->Handle());
}

void TForm::SetMain(TForm* main, std::function<void()> end) {
  mainForm = main;
  endProgram = std::move(end);
}

void TForm::Close() {
  if (mainForm == this)
    endProgram();
  else
    window_->Conceal();
}

