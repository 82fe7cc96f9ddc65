#include "PictureBox.h"

#include <utility>

#include "Dialogs.h"

namespace {

constexpr wchar_t ClassName[] = L"SzamitogepPicture";
// Posted by a paint whose decoding failed: the error box runs a message
// loop of its own, which is not to run inside a paint.
constexpr UINT TellDecodingError = WM_APP + 1;

const wchar_t* RegisteredClass(WNDPROC procedure) {
  static const ATOM atom = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    return RegisterClassExW(&windowClass);
  }();
  return atom ? ClassName : nullptr;
}

}  // namespace

PictureBox::PictureBox(HWND parent, int id) : NativeControl(parent, id, RegisteredClass(Procedure), 0) {}

void PictureBox::SetPicture(std::unique_ptr<TJPEGImage> picture) {
  picture_ = std::move(picture);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void PictureBox::Hidden() {
  if (picture_) picture_->Release();
}

void PictureBox::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  RECT box;
  GetClientRect(Handle(), &box);
  if (picture_ && picture_->Draw(dc, Dpi(), decodingError_)) {
    const SIZE shown = picture_->ShownSize(Dpi());
    ExcludeClipRect(dc, 0, 0, shown.cx, shown.cy);
  }
  // Elsewhere the window's colour, as the window gives it to its controls.
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(Handle()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(Handle())));
  FillRect(dc, &box, brush);
  EndPaint(Handle(), &paint);
  if (!decodingError_.empty()) PostMessageW(Handle(), TellDecodingError, 0, 0);
}

LRESULT CALLBACK PictureBox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* box = static_cast<PictureBox*>(Behind(window));
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint fills what the picture leaves
    case WM_PAINT:
      if (!box) break;
      box->Paint();
      return 0;
    case TellDecodingError:
      if (box) ShowErrorBox(std::exchange(box->decodingError_, std::string()));
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
