#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <string_view>

using TObject = QObject;

// What every control offers the window code.
template <class Widget>
class TControl : public Widget {
 public:
  void Show() { this->show(); }

  // A hidden control that held its window's focus (also while another
  // window is active) leaves it to the window itself, not to the next
  // control, so that the next Tab starts from the window.
  void Hide() {
    const bool hadFocus = this->window()->focusWidget() == this;
    this->hide();
    if (hadFocus) this->window()->setFocus(Qt::OtherFocusReason);
  }

  void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
  bool Visible() const { return this->isVisibleTo(this->window()); }
};

// A label that sizes itself to its one-line text, growing to the right.
class TLabel : public TControl<QLabel> {
  Q_OBJECT
 public:
  TLabel();
  std::string Caption() const;
  void SetCaption(std::string_view caption);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();
};

// A one-line entry field with no length limit and no case conversion.
class TEdit : public TControl<QLineEdit> {
  Q_OBJECT
 public:
  TEdit();
  std::string Text() const;
};

// A push button, pressed by a click, or by Enter or space while focused.
class TButton : public TControl<QPushButton> {
  Q_OBJECT
 public:
  TButton();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

