// The inputs in fuzz/regressions/, replayed as the fuzzers take them: each
// is refused cleanly, with the words the layout reader or the picture gives.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "JPEGImage.h"
#include "Layout.h"
#include "LayoutInput.h"

namespace {

// What each input must be refused with; a new input gets its row here.
const std::map<std::string, std::string> Expected{
    {"bad-scan.jpg", "The picture cannot be shown: Bogus marker length"},
    {"huge-size.jpg", "not a JPEG picture: Maximum supported image dimension is 4096 pixels"},
    {"wide-4097.jpg", "not a JPEG picture: Maximum supported image dimension is 4096 pixels"},
    {"tall-4097.jpg", "not a JPEG picture: Maximum supported image dimension is 4096 pixels"},
    {"place-overflow.layout", "place-overflow.layout:2: Left: a number from -1048576 to 1048576 expected"},
    {"place-under-limit.layout", "place-under-limit.layout:3: Top: a number from -1048576 to 1048576 expected"},
    {"size-over-limit.layout", "size-over-limit.layout:10: Height: a number from -1048576 to 1048576 expected"},
    {"font-too-large.layout", "font-too-large.layout:8: Font.Height: a negative character height expected"},
    {"pixels-per-inch-zero.layout", "pixels-per-inch-zero.layout:6: PixelsPerInch: a positive number expected"},
    {"nested-too-deep.layout", "nested-too-deep.layout:10: objects nested too deep"},
};

const std::filesystem::path Regressions = REGRESSIONS_DIR;

// Every file in the folder but the README that says what each one tests.
std::vector<std::string> Inputs() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Regressions))
    if (entry.path().filename() != "README.md") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

QByteArray Contents(const std::string& name) {
  QFile file(QString::fromStdString((Regressions / name).string()));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + name);
  return file.readAll();
}

// What reading the picture said: its header's refusal, or the reason its
// decoding gave, alike in full colour and for a palette display. Empty
// where the picture was shown.
std::string PictureFault(const QByteArray& bytes) {
  std::optional<TJPEGImage> picture;
  try {
    picture.emplace(bytes);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  std::string reasons[2];
  for (const bool palette : {false, true}) {
    TJPEGImage::SetPaletteDisplay(palette);
    TJPEGImage(*picture).Bitmap(&reasons[palette]);
  }
  TJPEGImage::SetPaletteDisplay(false);
  if (reasons[0] == reasons[1]) return reasons[0];
  return "in full colour: " + reasons[0] + "; for a palette display: " + reasons[1];
}

// The first fault of the layout; empty where a window was laid out from it.
std::string LayoutFault(const QByteArray& text, const std::string& name) {
  try {
    LayOutWindowOf(text.toStdString(), name);
  } catch (const layout::Error& error) {
    return error.what();
  }
  return {};
}

class FuzzRegression : public testing::TestWithParam<std::string> {};

TEST_P(FuzzRegression, FailsCleanlyWithItsMessage) {
  const std::string& name = GetParam();
  const auto row = Expected.find(name);
  ASSERT_NE(row, Expected.end()) << name << " has no expected message in the table";
  const QByteArray contents = Contents(name);
  const std::string extension = std::filesystem::path(name).extension().string();
  ASSERT_TRUE(extension == ".jpg" || extension == ".layout") << name << " is neither a picture nor a layout";
  EXPECT_EQ(extension == ".jpg" ? PictureFault(contents) : LayoutFault(contents, name), row->second);
}

// The input's file name, in the letters, digits and '_' of a test's name.
std::string TestName(const testing::TestParamInfo<std::string>& input) {
  std::string name = input.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegression, testing::ValuesIn(Inputs()), TestName);

TEST(FuzzRegressionTable, EachRowHasItsInput) {
  for (const auto& [name, message] : Expected)
    EXPECT_TRUE(std::filesystem::is_regular_file(Regressions / name)) << name << " is not in " << Regressions;
}

}  // namespace
