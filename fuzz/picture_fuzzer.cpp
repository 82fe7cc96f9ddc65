// A picture file of any content: the header is read or refused with
// std::runtime_error; a picture whose header was read decodes to a bitmap
// of its size or to a null bitmap with a reason, in full colour and for a
// palette display, and draws in its picture box.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "FuzzMain.h"
#include "JPEGImage.h"
#include "PictureBox.h"

namespace {

// Made once: a widget and its canvas cost more than reading most inputs.
PictureBox* box = nullptr;
QImage* canvas = nullptr;

void Decode(TJPEGImage& picture, bool palette) {
  TJPEGImage::SetPaletteDisplay(palette);
  std::string error;
  const QImage& bitmap = picture.Bitmap(&error);
  if (bitmap.isNull() == error.empty()) std::abort();  // a null bitmap comes with its reason, and only then
  if (!bitmap.isNull() && bitmap.size() != QSize(picture.Width(), picture.Height())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartOffscreen();
  box = new PictureBox(nullptr);
  box->resize(64, 48);
  canvas = new QImage(box->size(), QImage::Format_RGB32);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<TJPEGImage> picture;
  try {
    picture = std::make_unique<TJPEGImage>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const std::runtime_error&) {
    return 0;
  }
  // The header once, decoded twice: a copy keeps what the header said.
  TJPEGImage forPalette = *picture;
  Decode(forPalette, true);
  Decode(*picture, false);
  box->SetPicture(std::move(picture));
  box->render(canvas);
  box->SetPicture(nullptr);
  return 0;
}
