#pragma once

#include "NotForWindowUnits.h"

#include <memory>
#include <string>

#include "JPEGImage.h"
#include "Widgets.h"

// A child window that draws its picture at natural size from its top-left
// corner, clipped to the box, the window's colour elsewhere.
class PictureBox : public NativeControl {
 public:
  PictureBox(HWND parent, int id);
  TImage handle{*this};
  void SetPicture(std::unique_ptr<TJPEGImage> picture);
  // Hidden by the program, the box lets its decoded rows go and decodes
  // again when it is next painted.
  void Hidden() override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();

  std::unique_ptr<TJPEGImage> picture_;
  // Why the last paint could not decode the picture, until it is told.
  std::string decodingError_;
};
