// Times the decoding of each picture given by the program's picture class,
// by libjpeg with the settings of `djpeg -dct float` (in-process, without
// the process start and the output file) and by Qt's own JPEG reader.
// Usage: decoding RUNS PICTURE... Prints rows and samples for the table
// program.

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it needs FILE and size_t

#include "JPEGImage.h"

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const QString& what) {
  std::fprintf(stderr, "decoding: %s\n", what.toUtf8().constData());
  std::exit(1);
}

// What djpeg does by default besides the DCT: RGB out, fancy upsampling
// and block smoothing, into rows of the whole picture.
std::size_t DecodeAsDjpeg(const QByteArray& bytes) {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.dct_method = JDCT_FLOAT;
  jpeg_start_decompress(&info);
  const std::size_t stride = std::size_t{info.output_width} * static_cast<std::size_t>(info.output_components);
  std::vector<JSAMPLE> pixels(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return pixels.size();
}

std::size_t DecodeAsProgram(const QByteArray& bytes) {
  TJPEGImage picture(bytes);
  return static_cast<std::size_t>(picture.Bitmap().sizeInBytes());
}

std::size_t DecodeAsQt(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  return static_cast<std::size_t>(reader.read().sizeInBytes());
}

struct Decoder {
  const char* name;
  const char* goal;
  std::function<std::size_t(const QByteArray&)> decode;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);  // for Qt's image plugins
  if (argc < 3) Fail("usage: decoding RUNS PICTURE...");
  const int runs = std::atoi(argv[1]);
  const std::vector<Decoder> decoders{{"TJPEGImage", "median/ref<=1", DecodeAsProgram},
                                      {"libjpeg as djpeg -dct float", "-", DecodeAsDjpeg},
                                      {"QImageReader", "-", DecodeAsQt}};
  const Decoder& reference = decoders[1];
  for (int i = 2; i < argc; ++i) {
    QFile file(QString::fromLocal8Bit(argv[i]));
    if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + file.fileName());
    const QByteArray bytes = file.readAll();
    const QByteArray picture = QFileInfo(file).fileName().toUtf8();
    const auto label = [&](const Decoder& decoder) { return "decode " + picture + ": " + decoder.name; };
    for (const Decoder& decoder : decoders) {
      if (decoder.decode(bytes) == 0) Fail(label(decoder) + " failed");
      const QByteArray ref = &decoder == &reference ? QByteArray("-") : label(reference);
      std::printf("row\t%s\tus\t%s\t%s\n", label(decoder).constData(), ref.constData(), decoder.goal);
    }
    for (int run = 0; run < runs; ++run)
      for (const Decoder& decoder : decoders) {
        const auto start = Clock::now();
        decoder.decode(bytes);
        const double microseconds = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        std::printf("sample\t%s\t%.1f\n", label(decoder).constData(), microseconds);
      }
  }
  return 0;
}
