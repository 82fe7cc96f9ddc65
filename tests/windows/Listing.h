// What wincontrols reads of a program's windows: its top-level windows,
// found by process or by title, and one line for each window and each of
// its controls (README.md gives their columns).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The first top-level window titled exactly `title`, a visible one before a
// hidden one; null where there is none.
HWND WindowTitled(const std::wstring& title);

// The Windows process id of the window's process.
DWORD ProcessOf(HWND window);

// Whether the window's title is exactly `title`.
bool HasTitle(HWND window, const std::wstring& title);

// Whether one of the window's controls says its text is exactly `text`.
bool HasControlTexted(HWND window, const std::wstring& text);

// Whether the control that has the keyboard focus in the window's thread is
// one of the window's and says its text is exactly `text`.
bool FocusTexted(HWND window, const std::wstring& text);

// The lines of every top-level window of `process` (of every process where
// it is 0), each followed by those of its controls, in the windows' order
// from the top; nothing where a control did not answer within a few seconds.
std::optional<std::string> Describe(DWORD process);
