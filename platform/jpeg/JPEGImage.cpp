/*
 * Keeps a picture as its encoded bytes and the size read from their header, and turns them into a
 * QImage only when asked. The decoder's rows arrive in a block that the bitmap takes over without
 * a copy. One flag, shared by every picture, chooses full colours or a palette at the moment of
 * decoding, so a change reaches a picture already decoded only through Release() and another
 * Bitmap().
 */
#include "JPEGImage.h"

#include <QList>
#include <QResource>
#include <stdexcept>
#include <utility>

#include "JPEGDecoder.h"

namespace {

bool paletteDisplay = false;

jpeg::Bytes Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

QImage::Format BitmapFormat(jpeg::PixelFormat format) {
  switch (format) {
    case jpeg::PixelFormat::Rgb:
      return QImage::Format_RGB888;
    case jpeg::PixelFormat::Xrgb:
      return QImage::Format_RGB32;
    case jpeg::PixelFormat::Indexed:
      break;
  }
  return QImage::Format_Indexed8;
}

// The bitmap on the decoded rows themselves, which it frees when its last
// copy goes.
QImage Wrapped(jpeg::Rows rows) {
  QImage bitmap(rows.pixels, rows.width, rows.height, static_cast<qsizetype>(rows.stride), BitmapFormat(rows.format),
                [](void* block) { jpeg::FreeBlock()(block); }, rows.block.get());
  // The block changes hands only once the bitmap exists: a null one leaves it to `rows`, which
  // frees it on return, while a block held by both would be freed twice.
  if (bitmap.isNull()) return bitmap;
  rows.block.release();
  if (!rows.palette.empty()) bitmap.setColorTable(QList<QRgb>(rows.palette.begin(), rows.palette.end()));
  return bitmap;
}

}  // namespace

TJPEGImage::TJPEGImage(QByteArray bytes) : bytes_(std::move(bytes)) {
  const jpeg::Size size = jpeg::ReadSize(Bytes(bytes_));
  width_ = size.width;
  height_ = size.height;
}

std::unique_ptr<TJPEGImage> TJPEGImage::FromResource(const QString& name) {
  const QResource resource(QStringLiteral(":/pictures/") + name);
  if (!resource.isValid()) throw std::runtime_error("no picture " + name.toStdString() + " in the program");
  // Stored uncompressed: read in place, not copied.
  return std::make_unique<TJPEGImage>(resource.uncompressedData());
}

const QImage& TJPEGImage::Bitmap(std::string* error) {
  if (attempted_) return bitmap_;
  // Set before decoding, so that a failure is not tried again: later calls return the null image
  // and leave `error` untouched.
  attempted_ = true;
  try {
    bitmap_ = Wrapped(jpeg::Decode(Bytes(bytes_), paletteDisplay ? jpeg::Colours::Palette : jpeg::Colours::Full));
  } catch (const std::runtime_error& failure) {
    if (error) *error = failure.what();
  }
  return bitmap_;
}

void TJPEGImage::Release() {
  if (bitmap_.isNull()) return;
  bitmap_ = QImage();
  attempted_ = false;
}

void TJPEGImage::SetPaletteDisplay(bool palette) { paletteDisplay = palette; }
