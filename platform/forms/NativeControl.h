#pragma once

#include "NotForWindowUnits.h"

class QWidget;

// What a control handle holds of its widget: each of the platform's
// widgets (Widgets.h, PictureBox.h) is one, as well as a QWidget.
class NativeControl {
 public:
  explicit NativeControl(QWidget& widget) : widget_(widget) {}
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;
  QWidget& Widget() const { return widget_; }

 protected:
  ~NativeControl() = default;

 private:
  QWidget& widget_;
};
