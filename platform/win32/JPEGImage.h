#pragma once

#include "NotForWindowUnits.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "JPEGDecoder.h"

// A JPEG picture. Loading keeps the bytes and reads the header only; the
// pixels are decoded by the first Draw() (a picture box's first paint) and
// kept until released.
class TJPEGImage {
 public:
  // Throws std::runtime_error when the header cannot be read.
  explicit TJPEGImage(jpeg::Bytes bytes);
  // A picture built into the program, such as "q01.jpg", read in place.
  static std::unique_ptr<TJPEGImage> FromResource(const std::string& name);

  int Width() const { return size_.width; }
  int Height() const { return size_.height; }

  // Draws the picture at natural size, scaled as the screen's `dpi` scales
  // the design's 96, with its top-left corner at the origin of `dc`,
  // decoding it first where it is not. False where it cannot be decoded;
  // `error` then says why, once.
  bool Draw(HDC dc, unsigned dpi, std::string& error);
  // Its size on a screen of `dpi`.
  SIZE ShownSize(unsigned dpi) const;
  // Gives the decoded rows back; the next Draw() decodes again. A picture
  // that could not be decoded stays so.
  void Release();

  // On a display of 8 bits a pixel or fewer, pictures are reduced to at
  // most 236 colours with dithering and kept with a palette.
  static void SetPaletteDisplay(bool palette);

 private:
  jpeg::Bytes bytes_;
  jpeg::Size size_;
  bool attempted_ = false;
  std::optional<jpeg::Rows> rows_;
};
