#pragma once

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;
struct QtSide;

using TObject = QObject;

// What every control offers the window code: a handle on a widget of the
// platform's own, living as long as that widget.
class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  void Show();
  // A hidden control that held its window's focus (also while another
  // window is active) leaves it to the window itself, not to the next
  // control, so that the next Tab starts from the window.
  void Hide();
  void SetFocus();

 protected:
  explicit TControl(QWidget& widget) : widget_(widget) {}
  ~TControl() = default;
  template <class Widget>
  Widget& As() const {
    return static_cast<Widget&>(widget_);
  }

 private:
  friend struct QtSide;
  QWidget& widget_;
};

// A label that sizes itself to its one-line text, growing to the right,
// whenever its caption or its font is set.
class TLabel : public TControl {
 public:
  explicit TLabel(QLabel& label);
  std::string Caption() const;
  void SetCaption(std::string_view caption);
};

// A one-line entry field with no length limit and no case conversion.
class TEdit : public TControl {
 public:
  explicit TEdit(QLineEdit& edit);
  std::string Text() const;
};

// A push button, pressed by a click, or by Enter or space while focused.
class TButton : public TControl {
 public:
  explicit TButton(QPushButton& button);
};
