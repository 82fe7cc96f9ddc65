/*
 * Adapts Qt's label, entry field and push button to the window code, with text passing in and out
 * as UTF-8. The label fixes its own size, so a size set from outside does not last.
 */
#include "Controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <limits>

TLabel::TLabel() {
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
  setMargin(0);
  setIndent(0);
  FitToText();
}

std::string TLabel::Caption() const { return text().toStdString(); }

void TLabel::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  FitToText();
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitToText();
}

// An empty label is measured as one space and so keeps some width. right() names the last pixel
// covered, hence the added one: an advance of 30 and a right edge of 31 give a width of 32.
void TLabel::FitToText() {
  const QFontMetrics metrics(font());
  const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
  // Italic glyphs may reach past their advance; keep them inside the label.
  const int width = std::max(metrics.horizontalAdvance(shown), metrics.boundingRect(shown).right() + 1);
  setFixedSize(width, metrics.height());
}

TEdit::TEdit() {
  setMaxLength(std::numeric_limits<int>::max());
  setFocusPolicy(Qt::StrongFocus);
}

std::string TEdit::Text() const { return text().toStdString(); }

TButton::TButton() {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // A held key presses the button once; its repeats are swallowed here.
    if (!event->isAutoRepeat()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

