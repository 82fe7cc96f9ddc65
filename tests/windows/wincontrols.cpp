// wincontrols: reads the windows and controls of a program that runs in
// the same Wine prefix, as a test of that program needs them, and waits
// for one of its windows to be shown, to come to the front, to show a text
// in one of its controls, to give the focus to a control or to go.
//
//   wincontrols list [--pid PID | --title TITLE]
//   wincontrols wait --title TITLE [--foreground] [--text TEXT] [--focus TEXT] [--timeout MILLISECONDS]
//   wincontrols wait --title TITLE --gone [--timeout MILLISECONDS]
//
// README.md gives the lines it prints and its exit statuses.
#include <windows.h>

#include <optional>
#include <string>

#include "Listing.h"

namespace {

enum Status { kDone = 0, kNotFound = 1, kUsage = 2, kHung = 3 };

constexpr DWORD kDefaultLimitMs = 30000;

void Write(DWORD channel, const std::string& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(channel), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

int Usage() {
  Write(STD_ERROR_HANDLE,
        "usage: wincontrols list [--pid PID | --title TITLE]\n"
        "       wincontrols wait --title TITLE [--foreground] [--text TEXT] [--focus TEXT]\n"
        "                        [--timeout MILLISECONDS]\n"
        "       wincontrols wait --title TITLE --gone [--timeout MILLISECONDS]\n");
  return kUsage;
}

struct Request {
  std::wstring mode;
  std::optional<DWORD> pid;
  std::optional<std::wstring> title;
  std::optional<std::wstring> text;
  std::optional<std::wstring> focus;
  bool foreground = false;
  bool gone = false;
  std::optional<DWORD> limitMs;
};

std::optional<DWORD> Number(const wchar_t* text) {
  wchar_t* end = nullptr;
  const unsigned long number = wcstoul(text, &end, 10);
  if (end == text || *end != L'\0') return std::nullopt;
  return static_cast<DWORD>(number);
}

std::optional<Request> Read(int count, wchar_t** arguments) {
  if (count < 2) return std::nullopt;
  Request request;
  request.mode = arguments[1];
  for (int at = 2; at < count; ++at) {
    const std::wstring option = arguments[at];
    const bool valued = option == L"--pid" || option == L"--title" || option == L"--text" || option == L"--focus" ||
                        option == L"--timeout";
    if (valued && at + 1 == count) return std::nullopt;
    if (option == L"--pid") {
      request.pid = Number(arguments[++at]);
      if (!request.pid) return std::nullopt;
    } else if (option == L"--title") {
      request.title = arguments[++at];
    } else if (option == L"--text") {
      request.text = arguments[++at];
    } else if (option == L"--focus") {
      request.focus = arguments[++at];
    } else if (option == L"--timeout") {
      request.limitMs = Number(arguments[++at]);
      if (!request.limitMs) return std::nullopt;
    } else if (option == L"--foreground") {
      request.foreground = true;
    } else if (option == L"--gone") {
      request.gone = true;
    } else {
      return std::nullopt;
    }
  }
  const bool listing = request.mode == L"list" && !(request.pid && request.title) && !request.foreground &&
                       !request.gone && !request.text && !request.focus && !request.limitMs;
  const bool waiting = request.mode == L"wait" && request.title && !request.pid &&
                       !(request.gone && (request.foreground || request.text || request.focus));
  if (!listing && !waiting) return std::nullopt;
  return request;
}

int List(DWORD process) {
  const std::optional<std::string> lines = Describe(process);
  if (!lines) {
    Write(STD_ERROR_HANDLE, "wincontrols: a control did not answer\n");
    return kHung;
  }
  Write(STD_OUTPUT_HANDLE, *lines);
  return kDone;
}

// Looks again every 10 ms until `holds` or the limit has passed: Wine 8
// tells an event hook (SetWinEventHook) of windows made and focused, but not
// of windows shown, hidden or destroyed.
template <class Condition>
bool Within(DWORD limitMs, Condition holds) {
  const ULONGLONG deadline = GetTickCount64() + limitMs;
  while (!holds()) {
    if (GetTickCount64() >= deadline) return false;
    Sleep(10);
  }
  return true;
}

int Wait(const Request& request) {
  const std::wstring& title = *request.title;
  HWND window = nullptr;
  const bool reached = Within(request.limitMs.value_or(kDefaultLimitMs), [&] {
    window = WindowTitled(title);
    const bool shown = window && IsWindowVisible(window);
    if (request.gone) return !shown;
    return shown && (!request.foreground || HasTitle(GetForegroundWindow(), title)) &&
           (!request.text || HasControlTexted(window, *request.text)) &&
           (!request.focus || FocusTexted(window, *request.focus));
  });
  if (!reached) {
    // What there was instead, for the failure message.
    Write(STD_ERROR_HANDLE, "wincontrols: the wait timed out; the windows are:\n" + Describe(0).value_or(""));
    return kNotFound;
  }
  return request.gone ? kDone : List(ProcessOf(window));
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  // Rectangles in the screen's own pixels, whatever a program's scale: a
  // program that is not aware of it is told them scaled down (Wine 10
  // does so, as Windows does).
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const std::optional<Request> request = Read(count, arguments);
  if (!request) return Usage();
  if (request->mode == L"wait") return Wait(*request);
  if (request->pid) return List(*request->pid);
  if (!request->title) return List(0);
  const HWND window = WindowTitled(*request->title);
  if (!window) {
    Write(STD_ERROR_HANDLE, "wincontrols: no window has that title\n");
    return kNotFound;
  }
  return List(ProcessOf(window));
}
