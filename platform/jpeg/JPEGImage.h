#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <string>

// A JPEG picture. Loading keeps the bytes and reads the header only; the
// pixels are decoded by the first Bitmap() (a picture box's, once it is
// shown) and kept until released.
class TJPEGImage {
 public:
  // Throws std::runtime_error when the header cannot be read.
  explicit TJPEGImage(QByteArray bytes);
  // A picture built into the program, such as "q01.jpg".
  static std::unique_ptr<TJPEGImage> FromResource(const QString& name);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Decodes on the first call; the bitmap, or a null image when the
  // picture cannot be decoded. `error` then says why, once.
  const QImage& Bitmap(std::string* error = nullptr);
  // Gives the decoded bitmap back; the next Bitmap() decodes again. A
  // picture that could not be decoded stays so, its reason told once.
  void Release();

  // On a display of 8 bits a pixel or fewer, pictures are reduced to at
  // most 236 colours with dithering and kept with a palette.
  static void SetPaletteDisplay(bool palette);

 private:
  QByteArray bytes_;
  int width_ = 0;
  int height_ = 0;
  bool attempted_ = false;
  QImage bitmap_;
};
