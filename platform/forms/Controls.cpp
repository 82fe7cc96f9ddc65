/*
 * Carries out the calls on control handles by passing them to the Qt widget behind each. The
 * constructors accept just the matching widget type, and the static casts in the later methods
 * rely on that. Text is UTF-8 on the handle's side and a QString on the widget's.
 */
#include "Controls.h"

#include <QWidget>
#include <utility>

#include "JPEGImage.h"
#include "PictureBox.h"
#include "ScreenReader.h"
#include "Widgets.h"

void TControl::Show() {
  QWidget& widget = native_.Widget();
  widget.show();
  screen_reader::Shown(widget);
}

void TControl::Hide() {
  QWidget& widget = native_.Widget();
  // The window takes the focus first, so that Qt does not hand it on to
  // the next control as the focused one hides.
  if (widget.window()->focusWidget() == &widget) widget.window()->setFocus(Qt::OtherFocusReason);
  widget.hide();
}

void TControl::SetFocus() { native_.Widget().setFocus(Qt::OtherFocusReason); }

TLabel::TLabel(LabelWidget& label) : TControl(label) {}

std::string TLabel::Caption() const { return static_cast<LabelWidget&>(Native()).text().toStdString(); }

void TLabel::SetCaption(std::string_view caption) {
  // The length goes along because a string_view need not end in a null character.
  static_cast<LabelWidget&>(Native()).SetCaption(
      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

TEdit::TEdit(EditWidget& edit) : TControl(edit) {}

std::string TEdit::Text() const { return static_cast<EditWidget&>(Native()).text().toStdString(); }

TButton::TButton(ButtonWidget& button) : TControl(button) {}

TImage::TImage(PictureBox& box) : TControl(box) {}

void TImage::SetPicture(std::unique_ptr<TJPEGImage> picture) {
  static_cast<PictureBox&>(Native()).SetPicture(std::move(picture));
}
