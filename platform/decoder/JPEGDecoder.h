#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

// A JPEG picture decoded by libjpeg into rows of pixels, with no window
// system: what a picture class of the window system wraps into its bitmap.
namespace jpeg {

using Bytes = std::span<const unsigned char>;

struct Size {
  int width = 0;
  int height = 0;
};

enum class PixelFormat {
  Rgb,      // three bytes a pixel: red, green, blue
  Xrgb,     // a 32-bit word a pixel, 0xffRRGGBB in the machine's byte order
  Indexed,  // a byte a pixel, its colour's place in the palette
};

// Gives the block of rows back to the heap.
struct FreeBlock {
  void operator()(void* block) const { std::free(block); }
};

// A decoded picture: `height` rows of `width` pixels, the first at
// `pixels`, each `stride` bytes after the one before, in a block of the
// heap that `block` holds.
struct Rows {
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
  PixelFormat format = PixelFormat::Rgb;
  std::unique_ptr<void, FreeBlock> block;
  unsigned char* pixels = nullptr;
  // 0xffRRGGBB for each index, in Indexed rows.
  std::vector<std::uint32_t> palette;
};

// Full colour, or, for a display of 8 bits a pixel or fewer, at most 236
// colours with dithering, kept with a palette.
enum class Colours { Full, Palette };

// The picture's size, from its header only. Throws std::runtime_error
// where the header cannot be read, with libjpeg's reason.
Size ReadSize(Bytes bytes);

// The whole picture. Throws std::runtime_error where it cannot be decoded,
// saying why in a line for the user.
Rows Decode(Bytes bytes, Colours colours);

}  // namespace jpeg
