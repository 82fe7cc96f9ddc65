#include "Controls.h"

#include <utility>

#include "JPEGImage.h"
#include "PictureBox.h"
#include "ScreenReader.h"
#include "Widgets.h"

void TControl::Show() {
  widget_.show();
  screen_reader::Shown(widget_);
}

void TControl::Hide() {
  // The window takes the focus first, so that Qt does not hand it on to
  // the next control as the focused one hides.
  if (widget_.window()->focusWidget() == &widget_) widget_.window()->setFocus(Qt::OtherFocusReason);
  widget_.hide();
}

void TControl::SetFocus() { widget_.setFocus(Qt::OtherFocusReason); }

TLabel::TLabel(LabelWidget& label) : TControl(label) {}

std::string TLabel::Caption() const { return As<LabelWidget>().text().toStdString(); }

void TLabel::SetCaption(std::string_view caption) {
  As<LabelWidget>().SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

TEdit::TEdit(EditWidget& edit) : TControl(edit) {}

std::string TEdit::Text() const { return As<EditWidget>().text().toStdString(); }

TButton::TButton(ButtonWidget& button) : TControl(button) {}

TImage::TImage(PictureBox& box) : TControl(box) {}

void TImage::SetPicture(std::unique_ptr<TJPEGImage> picture) { As<PictureBox>().SetPicture(std::move(picture)); }
