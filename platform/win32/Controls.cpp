/*
 * Forwards each call on a control's handle to the native widget behind it: showing, hiding and
 * focus through its window handle, text and pictures through the widget's own type.
 */
#include "Controls.h"

#include <utility>

#include "JPEGImage.h"
#include "PictureBox.h"
#include "Win32Side.h"
#include "Widgets.h"

namespace {

// The cast is unchecked; it holds because each constructor takes just the widget type its methods
// ask for here.
template <class Widget>
Widget& As(const TControl& control) {
  return static_cast<Widget&>(const_cast<NativeControl&>(Win32Side::Of(control)));
}

}  // namespace

void TControl::Show() { ShowWindow(native_.Handle(), SW_SHOWNA); }

void TControl::Hide() {
  // Told first, while GetFocus() can still name this control.
  if (auto* window = Win32Side::FormWindow::Behind(GetParent(native_.Handle()))) window->Hiding(native_.Handle());
  ShowWindow(native_.Handle(), SW_HIDE);
  native_.Hidden();
}

void TControl::SetFocus() { ::SetFocus(native_.Handle()); }

TLabel::TLabel(LabelWidget& label) : TControl(label) {}

std::string TLabel::Caption() const { return As<LabelWidget>(*this).Caption(); }

void TLabel::SetCaption(std::string_view caption) { As<LabelWidget>(*this).SetCaption(caption); }

TEdit::TEdit(EditWidget& edit) : TControl(edit) {}

std::string TEdit::Text() const { return As<EditWidget>(*this).Text(); }

TButton::TButton(ButtonWidget& button) : TControl(button) {}

TImage::TImage(PictureBox& box) : TControl(box) {}

void TImage::SetPicture(std::unique_ptr<TJPEGImage> picture) { As<PictureBox>(*this).SetPicture(std::move(picture)); }
