/*
 * Wraps a form's Win32 child windows: a base creates the window, tags it with a property pointing
 * back to the object, and keeps the designed place and font. Design only records the layout's
 * values; Scale turns them into screen pixels and a GDI font, so Design has to come first. Labels
 * measure their text again after each change of caption or scale. Text turns into UTF-16 on the
 * way in and back into UTF-8 on the way out.
 */
#include "Widgets.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "Graphics.h"
#include "Placement.h"
#include "Text.h"

namespace {

// The property that leads from a control's child window to the control:
// only the program's own controls have it.
constexpr wchar_t ControlProperty[] = L"SzamitogepControl";

std::wstring TextOf(HWND window) {
  // The extra unit holds the terminator that GetWindowTextW writes; the resize then cuts the
  // string to the count really copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

NativeControl::NativeControl(HWND parent, int id, const wchar_t* windowClass, DWORD style, DWORD extendedStyle)
    : handle_(CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                              nullptr)) {
  SetPropW(handle_, ControlProperty, this);
}

NativeControl::~NativeControl() {
  // Where the parent went first, the child window is already gone and only the font remains to
  // delete.
  if (IsWindow(handle_)) RemovePropW(handle_, ControlProperty);
  if (font_) DeleteObject(font_);
}

NativeControl* NativeControl::Behind(HWND child) {
  return child ? static_cast<NativeControl*>(GetPropW(child, ControlProperty)) : nullptr;
}

void NativeControl::Design(const design::Frame& place, const std::optional<design::Font>& font) {
  place_ = place;
  designedFont_ = font;
  if (font) textColour_ = ColourByName(font->color);
}

void NativeControl::Scale(unsigned dpi) {
  dpi_ = dpi;
  const placement::Rect place =
      placement::ToScreenPixels({place_.left, place_.top, place_.width, place_.height}, dpi / 96.0);
  MoveWindow(handle_, place.left, place.top, place.width, place.height, TRUE);
  if (!designedFont_) return;
  // The control is given the new font before the old one is deleted, as it draws with whichever
  // font it last received.
  HFONT old = std::exchange(font_, MakeFont(*designedFont_, dpi));
  SetWindowFont(handle_, font_, TRUE);
  if (old) DeleteObject(old);
}

LabelWidget::LabelWidget(HWND parent, int id) : NativeControl(parent, id, L"STATIC", SS_LEFT | SS_NOPREFIX) {}

std::string LabelWidget::Caption() const { return Utf8(TextOf(Handle())); }

void LabelWidget::SetCaption(std::string_view caption) {
  SetWindowTextW(Handle(), Wide(caption).c_str());
  FitToText();
}

void LabelWidget::Scale(unsigned dpi) {
  // The base goes first: the measuring below needs the font and dpi it sets.
  NativeControl::Scale(dpi);
  FitToText();
}

// Grows to the right from its designed corner; an empty label keeps a
// space's width.
void LabelWidget::FitToText() {
  std::wstring text = TextOf(Handle());
  if (text.empty()) text = L" ";
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, Font() ? Font() : GetStockObject(DEFAULT_GUI_FONT));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  // An italic glyph may reach past its advance: the label holds it whole.
  ABC last{};
  // With an abcC of -2 the last glyph overhangs by 2 pixels, and subtracting it widens the label
  // by 2.
  if (GetCharABCWidthsW(dc, text.back(), text.back(), &last) && last.abcC < 0) extent.cx -= last.abcC;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  // Only the corner comes from the design; the size is the measured one, already in screen pixels.
  const placement::Rect place = placement::ToScreenPixels({Place().left, Place().top, 0, 0}, Dpi() / 96.0);
  MoveWindow(Handle(), place.left, place.top, extent.cx, std::max(extent.cy, metrics.tmHeight), TRUE);
}

EditWidget::EditWidget(HWND parent, int id)
    : NativeControl(parent, id, L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE) {
  SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);  // as long as Windows allows
}

void EditWidget::SetText(std::string_view text) { SetWindowTextW(Handle(), Wide(text).c_str()); }

std::string EditWidget::Text() const { return Utf8(TextOf(Handle())); }

ButtonWidget::ButtonWidget(HWND parent, int id)
    : NativeControl(parent, id, L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON) {}

void ButtonWidget::SetCaption(std::string_view caption) { SetWindowTextW(Handle(), Wide(caption).c_str()); }
