#pragma once

// The Qt side of the platform's windows and controls, for the platform
// itself and for its tests and fuzzers. The window units reach their
// windows and controls through the platform's own members only.
#ifdef SZAMITOGEP_WINDOW_UNIT
#error "a window unit goes through the platform's own members, not through Qt"
#endif

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Controls.h"
#include "Forms.h"
#include "JPEGImage.h"

// The widgets behind the controls, each holding the handle that the
// window code is given. They are children of their window.
class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(QWidget* parent);
  TLabel handle{*this};

 protected:
  void changeEvent(QEvent* event) override;
};

class EditWidget : public QLineEdit {
 public:
  explicit EditWidget(QWidget* parent);
  TEdit handle{*this};
};

class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent);
  TButton handle{*this};

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);
  // Picture boxes are images to assistive technology, named
  // screen_reader::PictureName.
  static void MakeAccessible();
  TImage handle{*this};
  void SetPicture(std::unique_ptr<TJPEGImage> picture);

 protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<TJPEGImage> picture_;
  // Why the decoding ahead of the first paint failed, for that paint to tell.
  std::string decodingError_;
};

// The widget behind a window or a control.
struct QtSide {
  static QWidget& Of(TForm& form);
  // Tells the form that its layout has been read.
  static void LaidOut(TForm& form) { form.LaidOut(); }
  // Runs `then` once, after the form's next first paint as shown, once the
  // form's own work after it is done.
  static void AfterFirstPaint(TForm& form, std::function<void()> then);
  static QWidget& Of(TControl& control) { return control.widget_; }
  static QLabel& Of(TLabel& label) { return label.As<QLabel>(); }
  static QLineEdit& Of(TEdit& edit) { return edit.As<QLineEdit>(); }
  static QPushButton& Of(TButton& button) { return button.As<QPushButton>(); }
};
