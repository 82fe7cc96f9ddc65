#pragma once

#include "NotForWindowUnits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "Controls.h"
#include "Forms.h"

// What the platform reaches behind the window code's handles: the widget
// behind a window or a control, and a form's own steps.
struct QtSide {
  static QWidget& Of(TForm& form);
  static QWidget& Of(TControl& control) { return control.widget_; }
  static QLabel& Of(TLabel& label) { return label.As<QLabel>(); }
  static QLineEdit& Of(TEdit& edit) { return edit.As<QLineEdit>(); }
  static QPushButton& Of(TButton& button) { return button.As<QPushButton>(); }
  // Tells the form that its layout has been read.
  static void LaidOut(TForm& form) { form.LaidOut(); }
  // Runs `then` once, after the form's next first paint as shown, once the
  // form's own work after it is done.
  static void AfterFirstPaint(TForm& form, std::function<void()> then);
};
