/*
 * Turns the windows of running programs into tab-separated UTF-8 lines, and answers yes-or-no
 * questions about a single window. The enumeration helpers hand each window handle to a lambda,
 * which returns FALSE to stop early. Titles are read without asking the window's program, while
 * control texts are requested by message with a time limit, so a hung program costs seconds and
 * not the whole run. Describe joins these parts and gives up on the entire listing once a control
 * stays silent.
 */
#include "Listing.h"

#include <cstdint>
#include <vector>

namespace {

// How long a control may take to say its text before the program counts
// as hung.
constexpr UINT kAnswerLimitMs = 5000;

// The first call only measures, the second converts. Passing the size keeps a terminator out of
// the result; a size of 0 makes WideCharToMultiByte fail, hence the early return.
std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// A text as one field: a backslash, tab, line feed or carriage return
// inside it is written as \\, \t, \n or \r.
std::string Field(const std::wstring& text) {
  std::string field;
  // Going byte by byte is sound after the conversion: the bytes of a multi-byte UTF-8 character
  // are 0x80 or above, so none of them looks like one of these four.
  for (const char c : Utf8(text)) {
    switch (c) {
      case '\\': field += "\\\\"; break;
      case '\t': field += "\\t"; break;
      case '\n': field += "\\n"; break;
      case '\r': field += "\\r"; break;
      default: field += c;
    }
  }
  return field;
}

// Takes digits from the lowest up and puts each in front: 26 gives "a", then "1", so "0x1a". The
// do-while runs once for null, which becomes "0x0".
std::string Handle(HWND window) {
  std::uintptr_t value = reinterpret_cast<std::uintptr_t>(window);
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[value % 16]);
    value /= 16;
  } while (value != 0);
  return "0x" + digits;
}

std::string Flag(bool on) { return on ? "1" : "0"; }

// x,y,width,height
std::string Rectangle(const RECT& place) {
  return std::to_string(place.left) + ',' + std::to_string(place.top) + ',' +
         std::to_string(place.right - place.left) + ',' + std::to_string(place.bottom - place.top);
}

std::string Outer(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  return Rectangle(place);
}

// The client area on the screen.
std::string Client(HWND window) {
  RECT place{};
  GetClientRect(window, &place);
  // GetClientRect measures from the client area's own corner; mapping the RECT as two points moves
  // both corners to screen coordinates.
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
  return Rectangle(place);
}

std::wstring ClassName(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<size_t>(length > 0 ? length : 0));
}

std::wstring Title(HWND window) {
  // The extra character is room for the terminator, which the resize cuts off again.
  std::wstring title(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  title.resize(static_cast<size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
  return title;
}

// What the control says its text is (WM_GETTEXT), asked with a bound.
std::optional<std::wstring> Text(HWND control) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerLimitMs, &length))
    return std::nullopt;
  // WM_GETTEXTLENGTH leaves out the terminator but the size given to WM_GETTEXT includes it. The
  // later resize to the count copied also covers a text that shrank between the two messages.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                           kAnswerLimitMs, &copied))
    return std::nullopt;
  text.resize(copied);
  return text;
}

// The window that has the keyboard focus in the window's thread.
HWND Focus(HWND window) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ? thread.hwndFocus : nullptr;
}

// Carries a lambda through the Win32 callback: the LPARAM is the address of the visitor, which
// stays alive because the enumeration ends before its caller returns.
template <class Visit>
BOOL CALLBACK Each(HWND window, LPARAM visit) {
  return (*reinterpret_cast<Visit*>(visit))(window);
}

template <class Visit>
void EachTopLevel(Visit visit) {
  EnumWindows(Each<Visit>, reinterpret_cast<LPARAM>(&visit));
}

template <class Visit>
void EachChild(HWND window, Visit visit) {
  EnumChildWindows(window, Each<Visit>, reinterpret_cast<LPARAM>(&visit));
}

// window HWND PID OWNER CLASS TITLE OUTER CLIENT VISIBLE ENABLED FOCUS FOREGROUND
std::string WindowLine(HWND window, HWND focus) {
  return "window\t" + Handle(window) + '\t' + std::to_string(ProcessOf(window)) + '\t' +
         Handle(GetWindow(window, GW_OWNER)) + '\t' + Field(ClassName(window)) + '\t' + Field(Title(window)) + '\t' +
         Outer(window) + '\t' + Client(window) + '\t' + Flag(IsWindowVisible(window)) + '\t' +
         Flag(IsWindowEnabled(window)) + '\t' + Flag(window == focus) + '\t' +
         Flag(window == GetForegroundWindow()) + '\n';
}

// control HWND PARENT ID CLASS TEXT OUTER CLIENT VISIBLE ENABLED FOCUS
std::string ControlLine(HWND control, const std::wstring& text, HWND focus) {
  return "control\t" + Handle(control) + '\t' + Handle(GetAncestor(control, GA_PARENT)) + '\t' +
         std::to_string(GetDlgCtrlID(control)) + '\t' + Field(ClassName(control)) + '\t' + Field(text) + '\t' +
         Outer(control) + '\t' + Client(control) + '\t' + Flag(IsWindowVisible(control)) + '\t' +
         Flag(IsWindowEnabled(control)) + '\t' + Flag(control == focus) + '\n';
}

}  // namespace

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

bool HasTitle(HWND window, const std::wstring& title) { return Title(window) == title; }

bool HasControlTexted(HWND window, const std::wstring& text) {
  bool found = false;
  EachChild(window, [&](HWND control) {
    // A control that does not answer gives an empty optional, which equals no text, so the search
    // moves on.
    found = Text(control) == text;
    return found ? FALSE : TRUE;
  });
  return found;
}

bool FocusTexted(HWND window, const std::wstring& text) {
  const HWND focus = Focus(window);
  // IsChild is false for the window itself, so focus on the bare window does not count.
  return focus && IsChild(window, focus) && Text(focus) == text;
}

HWND WindowTitled(const std::wstring& title) {
  HWND hidden = nullptr;
  HWND shown = nullptr;
  EachTopLevel([&](HWND window) {
    if (!HasTitle(window, title)) return TRUE;
    if (IsWindowVisible(window)) {
      shown = window;
      return FALSE;
    }
    // Only the first hidden match is kept, and it is used only if the enumeration ends without a
    // visible one.
    if (!hidden) hidden = window;
    return TRUE;
  });
  return shown ? shown : hidden;
}

std::optional<std::string> Describe(DWORD process) {
  std::vector<HWND> windows;
  EachTopLevel([&](HWND window) {
    if (process == 0 || ProcessOf(window) == process) windows.push_back(window);
    return TRUE;
  });
  std::string lines;
  bool answered = true;
  for (HWND window : windows) {
    const HWND focus = Focus(window);
    lines += WindowLine(window, focus);
    EachChild(window, [&](HWND control) {
      const std::optional<std::wstring> text = Text(control);
      if (text) lines += ControlLine(control, *text, focus);
      // Stops at the first silent control, so one hung program costs a single time limit and not
      // one per control.
      answered = text.has_value();
      return answered ? TRUE : FALSE;
    });
    if (!answered) return std::nullopt;
  }
  return lines;
}
