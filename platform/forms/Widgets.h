#pragma once

#include "NotForWindowUnits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Controls.h"
#include "NativeControl.h"

// The widgets behind the labels, entry fields and buttons, each holding the
// handle that the window code is given. They are children of their window.
class LabelWidget : public QLabel, public NativeControl {
 public:
  explicit LabelWidget(QWidget* parent);
  TLabel handle{*this};
  // Shows the caption, fits the label to it and tells the window's new
  // texts to the screen reader.
  void SetCaption(const QString& caption);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();
};

class EditWidget : public QLineEdit, public NativeControl {
 public:
  explicit EditWidget(QWidget* parent);
  TEdit handle{*this};
};

class ButtonWidget : public QPushButton, public NativeControl {
 public:
  explicit ButtonWidget(QWidget* parent);
  TButton handle{*this};

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
