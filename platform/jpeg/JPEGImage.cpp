#include "JPEGImage.h"

#include <QResource>
#include <QSysInfo>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <utility>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "Tuning.h"

namespace {

bool paletteDisplay = false;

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

// Reads the header and runs `steps`. Where libjpeg gives up, it jumps back
// here and this returns false. Only `decoder` changes between the setjmp
// and the jump, and it belongs to the caller, so no object of this frame is
// left indeterminate; the steps hold nothing that needs destroying while
// they call libjpeg.
template <class Steps>
bool Decode(Decoder& decoder, const QByteArray& bytes, Steps& steps) {
  if (setjmp(decoder.jump)) return false;
  jpeg_create_decompress(&decoder.info);
  decoder.info.mem->max_memory_to_use = MaxDecoderMemory;
  jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder.info, TRUE);
  if (std::max(decoder.info.image_width, decoder.info.image_height) > static_cast<JDIMENSION>(MaxSide)) {
    decoder.errors.msg_code = JERR_IMAGE_TOO_BIG;
    decoder.errors.msg_parm.i[0] = MaxSide;
    (*decoder.errors.error_exit)(reinterpret_cast<j_common_ptr>(&decoder.info));
  }
  steps(decoder.info);
  return true;
}

// Runs `steps` on a decoder reading `bytes`, and releases the decoder on
// every path. False, with libjpeg's message, when libjpeg gave up.
template <class Steps>
bool WithDecoder(const QByteArray& bytes, std::string& error, Steps steps) {
  Decoder decoder{};
  decoder.info.err = jpeg_std_error(&decoder.errors);
  decoder.errors.error_exit = OnFatalError;
  decoder.errors.emit_message = OnMessage;
  const bool decoded = Decode(decoder, bytes, steps);
  // Safe also when the creation itself failed: the structure is zeroed.
  jpeg_destroy_decompress(&decoder.info);
  if (!decoded) error = decoder.message.data();
  return decoded;
}

// The bitmap's pixel format, and the decoder's for it.
QImage::Format BitmapFormat() { return paletteDisplay ? QImage::Format_Indexed8 : tuning::DecodedFormat(); }

J_COLOR_SPACE OutputSpace(QImage::Format format) {
  if (format != QImage::Format_RGB32) return JCS_RGB;
  // 0xffRRGGBB in the machine's byte order.
  return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
}

void ApplyDecoderSettings(jpeg_decompress_struct& info) {
  info.scale_num = 1;
  info.scale_denom = 1;
  info.out_color_space = OutputSpace(BitmapFormat());
  info.dct_method = JDCT_FLOAT;
  info.do_fancy_upsampling = TRUE;
  info.do_block_smoothing = TRUE;
  info.buffered_image = FALSE;
  info.quantize_colors = paletteDisplay ? TRUE : FALSE;
  if (paletteDisplay) {
    info.desired_number_of_colors = 236;
    info.two_pass_quantize = TRUE;
    info.dither_mode = JDITHER_FS;
  }
}

// The bitmap that the output rows go into, in the decoder's pixel order.
void PrepareBitmap(const jpeg_decompress_struct& info, QImage& bitmap) {
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  bitmap = tuning::DecodingTarget(width, height, BitmapFormat());
  if (!info.quantize_colors || bitmap.isNull()) return;
  bitmap.setColorCount(info.actual_number_of_colors);
  for (int i = 0; i < info.actual_number_of_colors; ++i) {
    const auto channel = [&](int c) { return info.colormap[info.out_color_components > 1 ? c : 0][i]; };
    bitmap.setColor(i, qRgb(channel(0), channel(1), channel(2)));
  }
}

}  // namespace

TJPEGImage::TJPEGImage(QByteArray bytes) : bytes_(std::move(bytes)) {
  std::string error;
  const bool read = WithDecoder(bytes_, error, [this](jpeg_decompress_struct& info) {
    width_ = static_cast<int>(info.image_width);
    height_ = static_cast<int>(info.image_height);
  });
  if (!read) throw std::runtime_error("not a JPEG picture: " + error);
}

std::unique_ptr<TJPEGImage> TJPEGImage::FromResource(const QString& name) {
  const QResource resource(QStringLiteral(":/pictures/") + name);
  if (!resource.isValid()) throw std::runtime_error("no picture " + name.toStdString() + " in the program");
  // Stored uncompressed: read in place, not copied.
  return std::make_unique<TJPEGImage>(resource.uncompressedData());
}

const QImage& TJPEGImage::Bitmap(std::string* error) {
  if (attempted_) return bitmap_;
  attempted_ = true;
  std::string failure;
  const bool decoded = WithDecoder(bytes_, failure, [this](jpeg_decompress_struct& info) {
    ApplyDecoderSettings(info);
    jpeg_start_decompress(&info);
    PrepareBitmap(info, bitmap_);
    if (bitmap_.isNull()) {
      info.err->msg_code = JERR_OUT_OF_MEMORY;
      (*info.err->error_exit)(reinterpret_cast<j_common_ptr>(&info));
    }
    std::array<JSAMPROW, 4> rows{};
    while (info.output_scanline < info.output_height) {
      const int first = static_cast<int>(info.output_scanline);
      const int count = std::min<int>(static_cast<int>(rows.size()), bitmap_.height() - first);
      for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)] = bitmap_.scanLine(first + i);
      jpeg_read_scanlines(&info, rows.data(), static_cast<JDIMENSION>(count));
    }
    jpeg_finish_decompress(&info);
  });
  if (!decoded) {
    bitmap_ = QImage();
    if (error) *error = "The picture cannot be shown: " + failure;
  }
  return bitmap_;
}

void TJPEGImage::Release() {
  if (bitmap_.isNull()) return;
  bitmap_ = QImage();
  attempted_ = false;
}

void TJPEGImage::SetPaletteDisplay(bool palette) { paletteDisplay = palette; }

