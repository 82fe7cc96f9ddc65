#include "Dialogs.h"

#include <windows.h>

#include "Win32Side.h"
#include "Text.h"

namespace {

BOOL CALLBACK FindShownForm(HWND window, LPARAM found) {
  if (!IsWindowVisible(window) || !Win32Side::FormWindow::Behind(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The window a box speaks of: the program's active one, or, where none of
// its windows is active, the one shown.
HWND JudgedWindow() {
  if (HWND active = GetActiveWindow(); Win32Side::FormWindow::Behind(active)) return active;
  HWND shown = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShownForm, reinterpret_cast<LPARAM>(&shown));
  return shown;
}

// Modal to its window, which is disabled meanwhile and, active again as the
// box closes, gives the focus back to the control that had it.
void ShowBox(std::string_view text, UINT icon) {
  MessageBoxW(JudgedWindow(), Wide(text).c_str(), L"szamitogep", MB_OK | MB_APPLMODAL | icon);
}

}  // namespace

void ShowMessage(std::string_view text) { ShowBox(text, 0); }

void ShowErrorBox(std::string_view text) { ShowBox(text, MB_ICONERROR); }
