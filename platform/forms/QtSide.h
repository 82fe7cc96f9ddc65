#pragma once

#include "NotForWindowUnits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "Controls.h"
#include "Forms.h"
#include "NativeControl.h"
#include "Placement.h"

// What the platform reaches behind the window code's handles: the widget
// behind a window or a control, and a form's own steps.
struct QtSide {
  static QWidget& Of(TForm& form);
  static QWidget& Of(TControl& control) { return control.native_.Widget(); }
  static QLabel& Of(TLabel& label) { return static_cast<QLabel&>(Of(static_cast<TControl&>(label))); }
  static QLineEdit& Of(TEdit& edit) { return static_cast<QLineEdit&>(Of(static_cast<TControl&>(edit))); }
  static QPushButton& Of(TButton& button) { return static_cast<QPushButton&>(Of(static_cast<TControl&>(button))); }
  // Tells the form its designed outer frame, as its layout gives it.
  static void SetDesignedFrame(TForm& form, const placement::Rect& frame);
  // Tells the form that its layout has been read.
  static void LaidOut(TForm& form);
  // Runs `then` once, after the form's next first paint as shown, once the
  // form's own work after it is done.
  static void AfterFirstPaint(TForm& form, std::function<void()> then);
};
