/*
 * Sets up labels that stay exactly as large as their one-line caption, entry fields without a
 * practical length limit, and buttons that Enter presses as well as Space.
 */
#include "Widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

#include "ScreenReader.h"

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent), NativeControl(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A caption holding markup is shown as typed, so the characters FitToText() measures are the
  // ones drawn.
  setTextFormat(Qt::PlainText);
  setMargin(0);
  setIndent(0);
}

void LabelWidget::SetCaption(const QString& caption) {
  setText(caption);
  FitToText();
  screen_reader::Describe(*window());
}

void LabelWidget::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // The size is fixed, so a new font would clip the text or leave a gap without a new fit.
  if (event->type() == QEvent::FontChange) FitToText();
}

void LabelWidget::FitToText() {
  const QFontMetrics metrics(font());
  // An empty label keeps the width of a space.
  const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
  // Italic glyphs may reach past their advance; keep them inside the label.
  const int width = std::max(metrics.horizontalAdvance(shown), metrics.boundingRect(shown).right() + 1);
  // With an advance of 40 and glyphs whose right() is 42, the width is 43.
  setFixedSize(width, metrics.height());
}

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent), NativeControl(static_cast<QWidget&>(*this)) {
  setMaxLength(std::numeric_limits<int>::max());
  setAccessibleName(QString::fromUtf8(screen_reader::EntryName));
  setFocusPolicy(Qt::StrongFocus);
}

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent), NativeControl(static_cast<QWidget&>(*this)) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the keypad carries KeypadModifier, which is masked out; with Ctrl, Shift or Alt the
  // key goes to QPushButton.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // A held key clicks once; its repeats are still consumed.
    if (!event->isAutoRepeat()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
