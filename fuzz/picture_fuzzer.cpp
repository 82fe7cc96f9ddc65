// A picture file of any content: the header is read or refused with
// std::runtime_error; a picture whose header was read decodes to a bitmap
// of its size or to a null bitmap with a reason, in full colour and for a
// palette display, and draws in its picture box.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "FuzzMain.h"
#include "platform/Picture.h"
#include "platform/QtSide.h"

namespace {

std::unique_ptr<TJPEGImage> ReadHeader(const QByteArray& bytes) {
  try {
    return std::make_unique<TJPEGImage>(bytes);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

void Decode(TJPEGImage& picture) {
  std::string error;
  const QImage& bitmap = picture.Bitmap(&error);
  if (bitmap.isNull() == error.empty()) std::abort();  // a null bitmap comes with its reason, and only then
  if (!bitmap.isNull() && bitmap.size() != QSize(picture.Width(), picture.Height())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartOffscreen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const bool palette : {true, false}) {
    TJPEGImage::SetPaletteDisplay(palette);
    auto picture = ReadHeader(bytes);
    if (!picture) return 0;
    Decode(*picture);
    if (palette) continue;
    PictureBox box(nullptr);
    box.resize(64, 48);
    box.SetPicture(std::move(picture));
    QImage canvas(box.size(), QImage::Format_RGB32);
    box.render(&canvas);
  }
  return 0;
}
