// The JPEG decoder with no window system: the question pictures decoded as
// djpeg decodes them, into the rows laid out for libjpeg-turbo, and the
// faults refused with libjpeg's reason.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "JPEGDecoder.h"
#include "Measures.h"
#include "support/DecodeProbe.h"
#include "support/PictureFiles.h"

namespace {

using Pixels = std::vector<unsigned char>;

// Binary mode keeps the bytes as stored. A file that cannot be opened throws, so a wrong path does
// not pass for an empty picture.
Pixels Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Red, green and blue of each pixel, row after row.
struct Picture {
  int width = 0;
  int height = 0;
  Pixels rgb;
  // Compares width, height and every colour byte, so one differing sample fails a test.
  bool operator==(const Picture&) const = default;
};

// Brings each of the three row formats to one layout, packed red, green, blue, so that a decode
// can be compared with djpeg's output. Rows are found by stride, which leaves any padding at their
// ends out of the result.
Picture AsRgb(const jpeg::Rows& rows) {
  Picture picture{rows.width, rows.height, {}};
  for (int y = 0; y < rows.height; ++y) {
    const unsigned char* row = rows.pixels + static_cast<std::size_t>(y) * rows.stride;
    for (int x = 0; x < rows.width; ++x) {
      std::uint32_t colour = 0;
      switch (rows.format) {
        case jpeg::PixelFormat::Rgb:
          // Packs the three bytes as 0xRRGGBB: 1, 2, 3 becomes 0x010203, the form the other two
          // cases yield as well.
          colour = std::uint32_t{row[3 * x]} << 16 | std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x + 2];
          break;
        case jpeg::PixelFormat::Xrgb:
          // Copied as a whole number in the machine's byte order, with no demand on the alignment
          // of the row.
          std::memcpy(&colour, row + 4 * x, sizeof colour);
          break;
        case jpeg::PixelFormat::Indexed:
          // The bounds-checked at() makes an index beyond the palette throw instead of reading a
          // stray colour.
          colour = rows.palette.at(row[x]);
          break;
      }
      // Shifts of 16, 8 and 0 take red, green and blue in turn; the cast drops the higher bits.
      for (const int shift : {16, 8, 0}) picture.rgb.push_back(static_cast<unsigned char>(colour >> shift));
    }
  }
  return picture;
}

// The binary PPM that djpeg writes.
Picture Djpeg(int question, const std::string& options = "") {
  const std::string command = DJPEG_PATH " -dct float " + options + " -ppm " + PictureFile(question);
  FILE* djpeg = popen(command.c_str(), "r");
  if (!djpeg) throw std::runtime_error("djpeg did not start");
  std::string output;
  std::array<char, 65536> chunk{};
  // Reads until fread returns nothing, so that djpeg can write all its output and end before
  // pclose waits for it.
  for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), djpeg)) > 0;)
    output.append(chunk.data(), read);
  // The exit status is known only here; anything but zero rejects the output, even if it looks
  // complete.
  if (pclose(djpeg) != 0) throw std::runtime_error("djpeg failed");
  std::istringstream ppm(output);
  std::string magic;
  int maximum = 0;
  Picture picture;
  ppm >> magic >> picture.width >> picture.height >> maximum;
  ppm.get();  // the one white space before the pixels
  if (!ppm || magic != "P6" || maximum != 255) throw std::runtime_error("no PPM from djpeg");
  // The stream and the string hold the same bytes, so the stream's position after the header is
  // the offset of the first pixel.
  picture.rgb.assign(output.begin() + ppm.tellg(), output.end());
  return picture;
}

jpeg::Size SizeOf(const Pixels& bytes) { return jpeg::ReadSize(bytes); }

TEST(JPEGDecoder, ReadsThePicturesSizeFromTheHeaderAlone) {
  for (int q = 1; q <= 11; ++q) {
    // The count is taken before and compared after, so decodings begun by earlier tests do not
    // matter.
    const int before = DecodingsStarted();
    const jpeg::Size size = SizeOf(Read(PictureFile(q)));
    const CodedSize coded = CodedSizeOf(q);
    EXPECT_EQ(size.width, coded.width) << q;
    EXPECT_EQ(size.height, coded.height) << q;
    EXPECT_EQ(DecodingsStarted(), before) << q;
  }
}

// djpeg from the same libjpeg, run now: the floating-point IDCT differs
// between builds, so no stored decode would do.
class DecodedAsDjpeg : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so no command is built without a djpeg to
    // call.
    if (std::string_view(DJPEG_PATH).empty()) GTEST_SKIP() << "djpeg was not found when the build was configured";
  }
};

TEST_F(DecodedAsDjpeg, InFullColourExactlyWithTheFloatingPointIdct) {
  for (int q = 1; q <= 11; ++q) {
    const jpeg::Rows rows = jpeg::Decode(Read(PictureFile(q)), jpeg::Colours::Full);
    // Either full-colour format may come back, as AsRgb evens out the difference; only a palette
    // is ruled out.
    EXPECT_NE(rows.format, jpeg::PixelFormat::Indexed);
    EXPECT_EQ(AsRgb(rows), Djpeg(q)) << "question " << q;
  }
}

TEST_F(DecodedAsDjpeg, ForAPaletteDisplayIn236ColoursWithDithering) {
  for (int q : {1, 7, 10}) {
    const jpeg::Rows rows = jpeg::Decode(Read(PictureFile(q)), jpeg::Colours::Palette);
    EXPECT_EQ(rows.format, jpeg::PixelFormat::Indexed);
    EXPECT_LE(rows.palette.size(), 236u);
    EXPECT_EQ(AsRgb(rows), Djpeg(q, "-colors 236")) << "question " << q;
  }
}

// cached-rows: libjpeg-turbo then writes each row through the cache.
TEST(JPEGDecoder, StartsEveryRowEightBytesAfterASixteenByteBoundary) {
  if (!tuning::On("cached-rows")) GTEST_SKIP() << "cached-rows is switched off";
  for (const jpeg::Colours colours : {jpeg::Colours::Full, jpeg::Colours::Palette})
    for (int q : {1, 4, 11}) {
      const jpeg::Rows rows = jpeg::Decode(Read(PictureFile(q)), colours);
      for (int y = 0; y < rows.height; ++y) {
        // Every row has to pass, not just the first: for a picture of several rows that also
        // requires a stride that is a multiple of 16.
        const auto start = reinterpret_cast<std::uintptr_t>(rows.pixels + static_cast<std::size_t>(y) * rows.stride);
        ASSERT_EQ(start % 16, 8u) << "question " << q << ", row " << y;
      }
    }
}

TEST(JPEGDecoder, RefusesWhatIsNoPictureAtItsHeader) {
  const Pixels picture = Read(PictureFile(1));
  // Three ways to fail: no bytes at all, another format's signature (0x47 0x49 are its first two
  // letters, G and I), and a JPEG cut off after 100 bytes, before its image begins.
  const std::vector<std::pair<Pixels, std::string>> table{
      {{}, "not a JPEG picture: Empty input file"},
      {{'G', 'I', 'F', '8', '9', 'a'}, "not a JPEG picture: Not a JPEG file: starts with 0x47 0x49"},
      {{picture.begin(), picture.begin() + 100}, "not a JPEG picture: JPEG datastream contains no image"},
  };
  for (const auto& [bytes, reason] : table) {
    try {
      SizeOf(bytes);
      ADD_FAILURE() << "taken: " << reason;
    } catch (const std::runtime_error& refusal) {
      EXPECT_EQ(std::string(refusal.what()), reason);
    }
  }
}

// Question 10's picture with its second scan naming more components than
// the frame has: the header reads, the decoding fails.
TEST(JPEGDecoder, SaysWhyAPictureCannotBeDecoded) {
  const Pixels bytes = Read(REGRESSIONS_DIR "/bad-scan.jpg");
  // The size must still read, or the loop below would be testing the header's refusal instead of
  // the decoder's.
  EXPECT_NO_THROW(SizeOf(bytes));
  for (const jpeg::Colours colours : {jpeg::Colours::Full, jpeg::Colours::Palette}) {
    try {
      jpeg::Decode(bytes, colours);
      ADD_FAILURE() << "decoded";
    } catch (const std::runtime_error& failure) {
      EXPECT_EQ(std::string(failure.what()), "The picture cannot be shown: Bogus marker length");
    }
  }
}

}  // namespace
