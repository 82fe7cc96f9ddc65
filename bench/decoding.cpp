// Times the decoding of each picture given by the program's picture class,
// by libjpeg with the settings of `djpeg -dct float` (in-process, without
// the process start and the output file) and by Qt's own JPEG reader. Each
// is timed for the same work: from the bytes in memory to the pixels, and
// the pixels freed again. The program's picture is made from the bytes
// (reading the header) and its Bitmap() reads the header again and decodes.
// Usage: decoding RUNS PICTURE... Prints rows and samples for the table
// program. With --program LABEL first, times the program's picture class
// alone, and prints a sample LABEL of all the pictures' decoding together
// for each run.

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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
  const std::size_t size = stride * info.output_height;
  // Left unfilled, as a decoder's own buffer is: the rows overwrite it.
  const auto pixels = std::make_unique_for_overwrite<JSAMPLE[]>(size);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.get() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return size;
}

std::size_t DecodeAsQt(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  return static_cast<std::size_t>(reader.read().sizeInBytes());
}

std::size_t DecodeAsProgram(const QByteArray& bytes) {
  TJPEGImage picture(bytes);
  return static_cast<std::size_t>(picture.Bitmap().sizeInBytes());
}

// A decoder takes the bytes and returns the size of what it decoded.
using Decode = std::size_t (*)(const QByteArray&);

struct Decoder {
  const char* name;
  const char* goal;
  Decode decode;
};

double Microseconds(Decode decode, const QByteArray& bytes) {
  const auto start = Clock::now();
  decode(bytes);
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

QByteArray Read(const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + file.fileName());
  return file.readAll();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);  // for Qt's image plugins
  const bool programOnly = argc > 1 && std::strcmp(argv[1], "--program") == 0;
  const int first = programOnly ? 3 : 1;
  if (argc < first + 2) Fail("usage: decoding [--program LABEL] RUNS PICTURE...");
  const int runs = std::atoi(argv[first]);
  if (programOnly) {
    std::vector<QByteArray> pictures;
    for (int i = first + 1; i < argc; ++i) pictures.push_back(Read(argv[i]));
    for (int run = 0; run < runs; ++run) {
      double total = 0;
      for (const QByteArray& bytes : pictures) total += Microseconds(DecodeAsProgram, bytes);
      std::printf("sample\t%s\t%.1f\n", argv[2], total);
    }
    return 0;
  }
  const std::vector<Decoder> decoders{
      {"TJPEGImage", "median/ref<=1", DecodeAsProgram},
      {"libjpeg as djpeg -dct float", "-", DecodeAsDjpeg},
      {"QImageReader", "-", DecodeAsQt}};
  const Decoder& reference = decoders[1];
  for (int i = first + 1; i < argc; ++i) {
    const QByteArray bytes = Read(argv[i]);
    const QByteArray picture = QFileInfo(QString::fromLocal8Bit(argv[i])).fileName().toUtf8();
    const auto label = [&](const Decoder& decoder) { return "decode " + picture + ": " + decoder.name; };
    for (const Decoder& decoder : decoders) {
      if (decoder.decode(bytes) == 0) Fail(label(decoder) + " failed");
      const QByteArray ref = &decoder == &reference ? QByteArray("-") : label(reference);
      std::printf("row\t%s\tus\t%s\t%s\n", label(decoder).constData(), ref.constData(), decoder.goal);
    }
    for (int run = 0; run < runs; ++run)
      for (const Decoder& decoder : decoders)
        std::printf("sample\t%s\t%.1f\n", label(decoder).constData(), Microseconds(decoder.decode, bytes));
  }
  return 0;
}
