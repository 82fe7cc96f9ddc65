#include "JPEGImage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Resources.h"

namespace {

bool paletteDisplay = false;

// A device-independent bitmap's header for the rows as they are, top row
// first, with the palette of indexed rows.
struct RowsHeader {
  BITMAPINFOHEADER header;
  RGBQUAD colours[256];
};

RowsHeader HeaderFor(const jpeg::Rows& rows) {
  RowsHeader info{};
  BITMAPINFOHEADER& header = info.header;
  header.biSize = sizeof header;
  header.biHeight = -rows.height;
  header.biPlanes = 1;
  header.biCompression = BI_RGB;
  const auto pixelBytes = rows.format == jpeg::PixelFormat::Xrgb ? 4 : rows.format == jpeg::PixelFormat::Rgb ? 3 : 1;
  header.biBitCount = static_cast<WORD>(pixelBytes * 8);
  // The rows' stride is a multiple of four bytes, as a bitmap's rows are:
  // the bitmap is as wide as a row holds, and only the picture is drawn.
  header.biWidth = static_cast<LONG>(rows.stride / static_cast<std::size_t>(pixelBytes));
  for (std::size_t i = 0; i < rows.palette.size() && i < 256; ++i) {
    const std::uint32_t colour = rows.palette[i];
    info.colours[i] = {static_cast<BYTE>(colour), static_cast<BYTE>(colour >> 8), static_cast<BYTE>(colour >> 16), 0};
  }
  header.biClrUsed = static_cast<DWORD>(rows.palette.size());
  return info;
}

// Windows' 24-bit bitmaps hold blue first.
void ToBlueFirst(jpeg::Rows& rows) {
  for (int y = 0; y < rows.height; ++y) {
    unsigned char* pixel = rows.pixels + static_cast<std::size_t>(y) * rows.stride;
    for (int x = 0; x < rows.width; ++x, pixel += 3) std::swap(pixel[0], pixel[2]);
  }
}

}  // namespace

TJPEGImage::TJPEGImage(jpeg::Bytes bytes) : bytes_(bytes), size_(jpeg::ReadSize(bytes)) {}

std::unique_ptr<TJPEGImage> TJPEGImage::FromResource(const std::string& name) {
  const auto bytes = ProgramResource(name);
  if (!bytes) throw std::runtime_error("no picture " + name + " in the program");
  return std::make_unique<TJPEGImage>(*bytes);
}

SIZE TJPEGImage::ShownSize(unsigned dpi) const {
  const int scale = static_cast<int>(dpi);
  return {MulDiv(size_.width, scale, 96), MulDiv(size_.height, scale, 96)};
}

bool TJPEGImage::Draw(HDC dc, unsigned dpi, std::string& error) {
  if (!attempted_) {
    attempted_ = true;
    try {
      rows_ = jpeg::Decode(bytes_, paletteDisplay ? jpeg::Colours::Palette : jpeg::Colours::Full);
      if (rows_->format == jpeg::PixelFormat::Rgb) ToBlueFirst(*rows_);
    } catch (const std::runtime_error& failure) {
      error = failure.what();
    }
  }
  if (!rows_) return false;
  const RowsHeader info = HeaderFor(*rows_);
  const auto* bitmap = reinterpret_cast<const BITMAPINFO*>(&info);
  const SIZE shown = ShownSize(dpi);
  if (shown.cx == rows_->width && shown.cy == rows_->height) {
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(rows_->width), static_cast<DWORD>(rows_->height), 0, 0, 0,
                      static_cast<UINT>(rows_->height), rows_->pixels, bitmap, DIB_RGB_COLORS);
    return true;
  }
  // Scaled as the rest of the window is, each pixel repeated, as Qt draws
  // a picture on a scaled screen.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, 0, 0, shown.cx, shown.cy, 0, 0, rows_->width, rows_->height, rows_->pixels, bitmap,
                DIB_RGB_COLORS, SRCCOPY);
  return true;
}

void TJPEGImage::Release() {
  if (!rows_) return;
  rows_.reset();
  attempted_ = false;
}

void TJPEGImage::SetPaletteDisplay(bool palette) { paletteDisplay = palette; }
