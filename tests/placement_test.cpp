// The placement arithmetic: where a window's frame and client area stand on
// a monitor, and where a box is centred, at every scale.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <tuple>

#include "Placement.h"

namespace placement {

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << 'x' << rect.height << '+' << rect.left << '+' << rect.top;
}

}  // namespace placement

namespace {

using placement::Margins;
using placement::Monitor;
using placement::Rect;

struct Scaled {
  Rect rect;
  double ratio;
  Rect screen;
};

void PrintTo(const Scaled& scaled, std::ostream* out) { *out << scaled.ratio << 'x'; }

class ScreenPixels : public testing::TestWithParam<Scaled> {};

// The corner is rounded, and the size takes half of what that moved it
// by: a half-pixel corner does not make the far edge jump a whole pixel.
TEST_P(ScreenPixels, RoundTheCornerAndTheSizeAsQtDoes) {
  EXPECT_EQ(placement::ToScreenPixels(GetParam().rect, GetParam().ratio), GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenPixels,
                         testing::Values(Scaled{{5, 7, 11, 13}, 2, {10, 14, 22, 26}},
                                         Scaled{{1, 1, 1, 1}, 1.5, {2, 2, 1, 1}},
                                         Scaled{{3, 0, 3, 1}, 1.5, {5, 0, 4, 2}},
                                         Scaled{{2, 2, 2, 2}, 1.25, {3, 3, 2, 2}},
                                         Scaled{{3, 1, 1, 3}, 1.25, {4, 1, 1, 4}}));

struct Placed {
  const char* screen;
  Monitor monitor;
  Rect designed;  // outer frame, design pixels
  Rect outer;     // where it stands, screen pixels
};

void PrintTo(const Placed& placed, std::ostream* out) { *out << placed.screen; }

class WindowPlace : public testing::TestWithParam<Placed> {};

// Where it fits, the designed place holds to the pixel; where it does not,
// the window moves just enough on that axis, and no further than the left
// or top edge of the area.
TEST_P(WindowPlace, IsTheDesignedOneFromThePrimaryMonitorMovedInsideItsArea) {
  const Placed& placed = GetParam();
  const Rect outer = placement::Designed(placed.designed, placed.monitor);
  EXPECT_EQ(outer, placed.outer);
  // The client area put inside a frame brings the frame there, within a
  // screen pixel on each edge; at the design scale, to the pixel.
  const Margins frame{3, 21, 2, 4};
  const Rect client = placement::Client(outer, frame, placed.monitor);
  const double ratio = placed.monitor.ratio;
  const placement::Point origin = placed.monitor.origin;
  // As Qt scales a window's geometry: the place, from the monitor's
  // origin, and the size, each rounded.
  const double left = origin.x + std::round((client.left - origin.x) * ratio);
  const double top = origin.y + std::round((client.top - origin.y) * ratio);
  const double right = left + std::round(client.width * ratio);
  const double bottom = top + std::round(client.height * ratio);
  for (const auto& [edge, at, want] :
       {std::tuple{"left", left, outer.left + frame.left}, {"top", top, outer.top + frame.top},
        {"right", right, outer.left + outer.width - frame.right},
        {"bottom", bottom, outer.top + outer.height - frame.bottom}}) {
    EXPECT_LE(std::abs(at - want), 1.0) << edge << " edge at " << at << ", wanted " << want;
    if (ratio == 1) {
      EXPECT_EQ(at, want) << edge;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlace,
    testing::Values(
        Placed{"1024x768, where it fits", {{0, 0}, {0, 0, 1024, 768}, 1}, {192, 114, 696, 480}, {192, 114, 696, 480}},
        Placed{"800x600, moved left", {{0, 0}, {0, 0, 800, 600}, 1}, {192, 114, 696, 480}, {104, 114, 696, 480}},
        Placed{"1024x576, moved up", {{0, 0}, {0, 0, 1024, 576}, 1}, {192, 114, 696, 480}, {192, 96, 696, 480}},
        Placed{"800x600 with a panel below, moved on both axes", {{0, 0}, {0, 0, 800, 570}, 1}, {114, 112, 696, 480},
               {104, 90, 696, 480}},
        Placed{"640x400 below a panel, smaller than the window", {{0, 0}, {0, 24, 640, 376}, 1}, {114, 112, 696, 480},
               {0, 24, 696, 480}},
        Placed{"a projector right of the laptop, as primary", {{1920, 0}, {1920, 0, 1024, 768}, 1},
               {114, 112, 696, 480}, {2034, 112, 696, 480}},
        Placed{"an 800x600 projector right of the laptop", {{1920, 0}, {1920, 0, 800, 600}, 1}, {192, 114, 696, 480},
               {2024, 114, 696, 480}},
        Placed{"1.25", {{0, 0}, {0, 0, 1920, 1080}, 1.25}, {114, 112, 696, 480}, {143, 140, 870, 600}},
        Placed{"1.5", {{0, 0}, {0, 0, 1920, 1080}, 1.5}, {192, 114, 696, 480}, {288, 171, 1044, 720}},
        Placed{"1.5 on a projector right of the laptop", {{2880, 0}, {2880, 0, 1536, 1152}, 1.5},
               {113, 111, 697, 481}, {3050, 167, 1045, 721}},
        Placed{"2", {{0, 0}, {0, 0, 2048, 1536}, 2}, {114, 112, 696, 480}, {228, 224, 1392, 960}}));

// Scaled, a frame that fits keeps each edge within a pixel of the exactly
// scaled one, whatever fraction of a pixel its corner and size come to;
// doubled, it is exact.
TEST(ScaledFrame, HasEachEdgeWithinAPixelOfTheExactlyScaledOne) {
  for (const double ratio : {1.25, 1.5, 1.75, 2.0}) {
    const Monitor monitor{{0, 0}, {0, 0, 4096, 4096}, ratio};
    for (int x = 0; x < 8; ++x)
      for (const int width : {695, 696}) {
        const Rect designed{114 + x, 112 + x, width, width - 216};
        const Rect outer = placement::Designed(designed, monitor);
        for (const auto& [edge, at, exact] :
             {std::tuple{"left", outer.left, designed.left * ratio}, {"top", outer.top, designed.top * ratio},
              {"right", outer.left + outer.width, (designed.left + designed.width) * ratio},
              {"bottom", outer.top + outer.height, (designed.top + designed.height) * ratio}}) {
          EXPECT_LT(std::abs(at - exact), 1.0) << edge << " at " << ratio << "x of " << testing::PrintToString(designed);
          if (ratio == 2) {
            EXPECT_EQ(at, exact) << edge << " of " << testing::PrintToString(designed);
          }
        }
      }
  }
}

struct Box {
  const char* screen;
  Monitor monitor;
  placement::Size size;
  Rect outer;
};

void PrintTo(const Box& box, std::ostream* out) { *out << box.screen; }

class BoxPlace : public testing::TestWithParam<Box> {};

// Centred on the available area of its monitor; where the room left is odd,
// the spare pixel goes to the right or below.
TEST_P(BoxPlace, IsCentredOnTheAvailableArea) {
  EXPECT_EQ(placement::Centred(GetParam().size, GetParam().monitor), GetParam().outer);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BoxPlace,
    testing::Values(Box{"1024x768", {{0, 0}, {0, 0, 1024, 768}, 1}, {300, 120}, {362, 324, 300, 120}},
                    Box{"1024x768, odd room left", {{0, 0}, {0, 0, 1024, 768}, 1}, {301, 121}, {361, 323, 301, 121}},
                    Box{"below a panel", {{0, 0}, {0, 24, 1024, 744}, 1}, {300, 120}, {362, 336, 300, 120}},
                    Box{"a projector right of the laptop", {{1920, 0}, {1920, 0, 1024, 768}, 1}, {300, 120},
                        {2282, 324, 300, 120}},
                    Box{"wider than the area", {{0, 0}, {0, 0, 1024, 768}, 1}, {1100, 120}, {-38, 324, 1100, 120}}));

}  // namespace
