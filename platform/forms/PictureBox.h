#pragma once

#include "NotForWindowUnits.h"

#include <QWidget>
#include <memory>
#include <string>

#include "Controls.h"
#include "JPEGImage.h"
#include "NativeControl.h"

// The widget behind a picture box, holding the handle that the window code
// is given; a child of its window.
class PictureBox : public QWidget, public NativeControl {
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
