#include "Application.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "FormLoader.h"
#include "Forms.h"
#include "Graphics.h"
#include "JPEGImage.h"
#include "Resources.h"
#include "Widgets.h"
#include "Win32Side.h"

// Never destroyed, as on every window system: the windows go at the end of Run().
TApplication* const Application = new TApplication;

struct TApplication::State {
  struct Window {
    std::unique_ptr<TForm> form;
    std::function<void()> forget;
  };
  std::vector<Window> windows;
  bool terminated = false;
};

namespace {

// A layout fault ends the program before any window is shown, with the
// fault in the error box and status 1.
[[noreturn]] void Stop(const std::string& fault) {
  ShowErrorBox(fault);
  ExitProcess(1);
}

// Enter on a focused button presses it, once for each press; there is no
// default button for Enter to press elsewhere.
bool PressedByEnter(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  auto* button = dynamic_cast<ButtonWidget*>(NativeControl::Behind(GetFocus()));
  if (!button || button->Handle() != message.hwnd) return false;
  const bool repeated = (message.lParam & (1 << 30)) != 0;
  if (!repeated && button->clicked) button->clicked();
  return true;
}

}  // namespace

TApplication::TApplication() : state_(std::make_unique<State>()) {}

TApplication::~TApplication() = default;

// Per-monitor aware, where the manifest has not said so already.
void TApplication::Initialize() {
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  LoadBundledFonts();
  HDC screen = GetDC(nullptr);
  TJPEGImage::SetPaletteDisplay(GetDeviceCaps(screen, BITSPIXEL) <= 8);
  ReleaseDC(nullptr, screen);
}

void TApplication::Create(Recipe recipe) {
  TForm* form = recipe.make();
  if (state_->windows.empty()) TForm::SetMain(form, [this] { Terminate(); });
  state_->windows.push_back({std::unique_ptr<TForm>(form), std::move(recipe.forget)});
  try {
    const auto text = ProgramResource(recipe.layout);
    if (!text) throw std::runtime_error(recipe.layout + ": no such layout in the program");
    LoadLayout(*form, *recipe.published, std::string_view(reinterpret_cast<const char*>(text->data()), text->size()),
               recipe.layout, [this](const std::function<void()>& handler) { Dispatch(handler); });
  } catch (const std::exception& error) {
    Stop(error.what());
  }
}

TForm* TApplication::MainForm() const {
  return state_->windows.empty() ? nullptr : state_->windows.front().form.get();
}

// The dialog manager of the window a message is for moves the focus with
// Tab and Shift+Tab in its tab order.
int TApplication::Run() {
  if (TForm* main = MainForm(); main && !state_->terminated) {
    main->Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (PressedByEnter(message)) continue;
      HWND window = GetAncestor(message.hwnd, GA_ROOT);
      if (Win32Side::FormWindow::Behind(window) && IsDialogMessageW(window, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  while (!state_->windows.empty()) {
    state_->windows.back().forget();
    state_->windows.pop_back();
  }
  TForm::SetMain(nullptr, {});
  state_->terminated = false;
  return 0;
}

void TApplication::Terminate() {
  state_->terminated = true;
  PostQuitMessage(0);
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("An unknown error occurred.");
  }
}
