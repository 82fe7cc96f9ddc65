/*
 * Wraps Qt widgets in thin handles for the window code, and defines the widget classes that give
 * them their behaviour. The handles own nothing: they cast the stored reference back to the Qt
 * class their constructor took. One helper keeps a label's size, run on a new caption and on a
 * font change; text set directly on the QLabel does not resize it.
 */
#include "Controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <limits>

#include "QtSide.h"
#include "ScreenReader.h"

namespace {

void FitToText(QLabel& label) {
  const QFontMetrics metrics(label.font());
  // An empty label is measured as one space, so it keeps some width.
  const QString shown = label.text().isEmpty() ? QStringLiteral(" ") : label.text();
  // Italic glyphs may reach past their advance; keep them inside the label.
  const int width = std::max(metrics.horizontalAdvance(shown), metrics.boundingRect(shown).right() + 1);
  label.setFixedSize(width, metrics.height());
}

}  // namespace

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

TLabel::TLabel(QLabel& label) : TControl(label) {}

std::string TLabel::Caption() const { return As<QLabel>().text().toStdString(); }

void TLabel::SetCaption(std::string_view caption) {
  auto& label = As<QLabel>();
  label.setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  FitToText(label);
  screen_reader::Describe(*label.window());
}

TEdit::TEdit(QLineEdit& edit) : TControl(edit) {}

std::string TEdit::Text() const { return As<QLineEdit>().text().toStdString(); }

TButton::TButton(QPushButton& button) : TControl(button) {}

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
  // FitToText measures the text alone, so a margin or indent would clip it.
  setMargin(0);
  setIndent(0);
}

void LabelWidget::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitToText(*this);
}

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
  // QLineEdit would otherwise stop at 32767 characters.
  setMaxLength(std::numeric_limits<int>::max());
  setAccessibleName(QString::fromUtf8(screen_reader::EntryName));
  setFocusPolicy(Qt::StrongFocus);
}

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Keypad Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter still goes to
  // QPushButton.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Holding the key down clicks once; its repeats are swallowed.
    if (!event->isAutoRepeat()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
