#include "JPEGDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "Measures.h"

// The gains of the two measures here were measured on commit 5271a6b0cdf3,
// as platform/tuning/Tuning.cpp tells.
namespace jpeg {
namespace {

// Bounds on what a damaged or hostile file may make the decoder allocate;
// the quiz's own pictures are far smaller.
constexpr int MaxSide = 4096;
constexpr long MaxDecoderMemory = 256L * 1024 * 1024;

// libjpeg reports a fatal error by jumping back to the decoder's start;
// warnings about damaged data pass silently.
struct Decoder {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  std::jmp_buf jump;
  std::array<char, JMSG_LENGTH_MAX> message;
};

void OnFatalError(j_common_ptr info) {
  auto* decoder = reinterpret_cast<Decoder*>(info);  // info is the first member
  (*info->err->format_message)(info, decoder->message.data());
  std::longjmp(decoder->jump, 1);
}

void OnMessage(j_common_ptr, int) {}

// Gives up as libjpeg does, with its message of `code`: jumps back out.
void Fail(jpeg_decompress_struct& info, int code) {
  info.err->msg_code = code;
  (*info.err->error_exit)(reinterpret_cast<j_common_ptr>(&info));
}

// Reads the header and runs `steps`. Where libjpeg gives up, it jumps back
// here and this returns false. Only `decoder` changes between the setjmp
// and the jump, and it belongs to the caller, so no object of this frame is
// left indeterminate; the steps hold nothing that needs destroying while
// they call libjpeg.
template <class Steps>
bool ReadHeaderAndRun(Decoder& decoder, Bytes bytes, Steps& steps) {
  if (setjmp(decoder.jump)) return false;
  jpeg_create_decompress(&decoder.info);
  decoder.info.mem->max_memory_to_use = MaxDecoderMemory;
  jpeg_mem_src(&decoder.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder.info, TRUE);
  if (std::max(decoder.info.image_width, decoder.info.image_height) > static_cast<JDIMENSION>(MaxSide)) {
    decoder.errors.msg_parm.i[0] = MaxSide;
    Fail(decoder.info, JERR_IMAGE_TOO_BIG);
  }
  steps(decoder.info);
  return true;
}

// Runs `steps` on a decoder reading `bytes`, and releases the decoder on
// every path. False, with libjpeg's message, when libjpeg gave up.
template <class Steps>
bool WithDecoder(Bytes bytes, std::string& error, Steps steps) {
  Decoder decoder{};
  decoder.info.err = jpeg_std_error(&decoder.errors);
  decoder.errors.error_exit = OnFatalError;
  decoder.errors.emit_message = OnMessage;
  const bool decoded = ReadHeaderAndRun(decoder, bytes, steps);
  // Safe also when the creation itself failed: the structure is zeroed.
  jpeg_destroy_decompress(&decoder.info);
  if (!decoded) error = decoder.message.data();
  return decoded;
}

// screen-pixels: decoded into the window system's own pixel format, a
// picture is copied onto the window rather than converted at every paint:
// 13 instead of 65 us for the first question's picture (a drawing alone,
// 100 times); "Tovább" to the next window painted 2 % sooner (12 runs of
// the steps), for 124 KiB of peak memory.
PixelFormat FormatFor(Colours colours) {
  if (colours == Colours::Palette) return PixelFormat::Indexed;
  return tuning::On("screen-pixels") ? PixelFormat::Xrgb : PixelFormat::Rgb;
}

std::size_t BytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::Rgb:
      return 3;
    case PixelFormat::Xrgb:
      return 4;
    case PixelFormat::Indexed:
      break;
  }
  return 1;
}

J_COLOR_SPACE OutputSpace(PixelFormat format) {
  if (format != PixelFormat::Xrgb) return JCS_RGB;
  // 0xffRRGGBB in the machine's byte order.
  return std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
}

void ApplyDecoderSettings(jpeg_decompress_struct& info, PixelFormat format) {
  info.scale_num = 1;
  info.scale_denom = 1;
  info.out_color_space = OutputSpace(format);
  info.dct_method = JDCT_FLOAT;
  info.do_fancy_upsampling = TRUE;
  info.do_block_smoothing = TRUE;
  info.buffered_image = FALSE;
  info.quantize_colors = format == PixelFormat::Indexed ? TRUE : FALSE;
  if (info.quantize_colors) {
    info.desired_number_of_colors = 236;
    info.two_pass_quantize = TRUE;
    info.dither_mode = JDITHER_FS;
  }
}

// cached-rows: libjpeg-turbo's SIMD colour conversion writes a row that
// starts on a 16- or 32-byte boundary with non-temporal stores, past the
// caches, and the decoding then waits on memory. Every row starts 8 bytes
// after a 16-byte boundary instead: q04 decoded in 199 instead of 252 us,
// q11 in 162 instead of 182, q09 in 100 instead of 126 (2,000 decodings
// each, the bitmap's stride and start the only difference). Without the
// measure, the rows start where the heap puts them, each on a 4-byte
// boundary.
void AllocateRows(Rows& rows) {
  const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * BytesPerPixel(rows.format);
  const std::size_t height = static_cast<std::size_t>(rows.height);
  if (!tuning::On("cached-rows")) {
    rows.stride = (rowBytes + 3) / 4 * 4;
    rows.block.reset(std::malloc(rows.stride * height));
    rows.pixels = static_cast<unsigned char*>(rows.block.get());
    return;
  }
  constexpr std::uintptr_t Boundary = 16;
  constexpr std::uintptr_t Past = 8;
  rows.stride = (rowBytes + Boundary - 1) / Boundary * Boundary;
  rows.block.reset(std::malloc(rows.stride * height + Boundary + Past));
  if (!rows.block) return;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(rows.block.get());
  rows.pixels = static_cast<unsigned char*>(rows.block.get()) + (Past + Boundary - start % Boundary) % Boundary;
}

void TakePalette(const jpeg_decompress_struct& info, Rows& rows) {
  if (!info.quantize_colors) return;
  rows.palette.resize(static_cast<std::size_t>(info.actual_number_of_colors));
  for (int i = 0; i < info.actual_number_of_colors; ++i) {
    const auto channel = [&](int c) -> std::uint32_t {
      return info.colormap[info.out_color_components > 1 ? c : 0][i];
    };
    rows.palette[static_cast<std::size_t>(i)] = 0xff000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
  }
}

}  // namespace

Size ReadSize(Bytes bytes) {
  Size size;
  std::string error;
  const bool read = WithDecoder(bytes, error, [&size](jpeg_decompress_struct& info) {
    size = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  });
  if (!read) throw std::runtime_error("not a JPEG picture: " + error);
  return size;
}

Rows Decode(Bytes bytes, Colours colours) {
  Rows rows;
  rows.format = FormatFor(colours);
  std::string failure;
  const bool decoded = WithDecoder(bytes, failure, [&rows](jpeg_decompress_struct& info) {
    ApplyDecoderSettings(info, rows.format);
    jpeg_start_decompress(&info);
    rows.width = static_cast<int>(info.output_width);
    rows.height = static_cast<int>(info.output_height);
    AllocateRows(rows);
    if (!rows.block) Fail(info, JERR_OUT_OF_MEMORY);
    TakePalette(info, rows);
    std::array<JSAMPROW, 4> scanlines{};
    while (info.output_scanline < info.output_height) {
      const std::size_t first = info.output_scanline;
      const std::size_t count = std::min(scanlines.size(), std::size_t{info.output_height} - first);
      for (std::size_t i = 0; i < count; ++i) scanlines[i] = rows.pixels + (first + i) * rows.stride;
      jpeg_read_scanlines(&info, scanlines.data(), static_cast<JDIMENSION>(count));
    }
    jpeg_finish_decompress(&info);
  });
  if (!decoded) throw std::runtime_error("The picture cannot be shown: " + failure);
  return rows;
}

}  // namespace jpeg
