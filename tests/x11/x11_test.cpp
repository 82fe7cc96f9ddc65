// The build's program on a real X server, driven with X input events,
// under each window manager of the table (SZAMITOGEP_TEST_WM).
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

#include "ProgramOnX.h"

namespace {

// The questions whose picture box is compared with the decoded picture.
const std::set<int> PicturesChecked{1, 5, 9, 10};
// The result window, the last of facts::AllWindows.
constexpr size_t ResultNumber = std::size(facts::AllWindows) - 1;

QImage DecodedPicture(int question) {
  const QString file = QStringLiteral(PICTURES_DIR "/q%1.jpg").arg(question, 2, 10, QChar('0'));
  const ToolResult decoded = RunTool(QStringLiteral(DJPEG_PATH), {QStringLiteral("-dct"), QStringLiteral("float"), file},
                                     Session->Environment());
  return QImage::fromData(decoded.output).convertToFormat(QImage::Format_RGB32);
}

// Pixels of the picture box in the client area that differ from the
// picture at its natural size, clipped to the box, or from the window
// colour beyond it.
int PictureMismatches(const QImage& client, QRect box, const QImage& picture) {
  const QRgb windowColour = client.pixel(4, 4);
  int mismatches = 0;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x) {
      const QRgb wanted = x < picture.width() && y < picture.height() ? picture.pixel(x, y) : windowColour;
      if (client.pixel(box.topLeft() + QPoint(x, y)) != wanted) ++mismatches;
    }
  return mismatches;
}

// Waits until the window shows the question's picture, and keeps the shot.
void CheckPicture(int question, unsigned long window) {
  const QImage picture = DecodedPicture(question);
  ASSERT_FALSE(picture.isNull()) << "djpeg could not decode question " << question;
  QImage shot;
  int mismatches = -1;
  WaitUntil([&] {
    shot = Session->Capture(window);
    mismatches = shot.isNull() ? -1 : PictureMismatches(shot, QuestionWindows[question - 1].picture, picture);
    return mismatches == 0;
  });
  shot.save(ArtifactPath(QStringLiteral("question%1").arg(question, 2, 10, QChar('0'))));
  EXPECT_EQ(mismatches, 0) << "picture box of question " << question;
}

// The later windows are made at their final size and place, the first
// window's frame being known by then: the first frame they are seen with is
// the designed one, not corrected after they are on the screen.
void CheckFirstFrame(const DesignedWindow& designed, unsigned long window) {
  std::optional<QRect> first;
  WaitUntil([&] { return (first = Session->Frame(window)).has_value(); });
  EXPECT_TRUE(Near(first, DesignedFrame(designed)))
      << designed.caption << ": first frame " << (first ? Text(*first) : "none") << ", designed "
      << Text(DesignedFrame(designed));
}

// Moves the window away from its designed place, as a user may: right and
// down, or left and up where the screen has no room, its buttons in reach.
void MoveAway(const DesignedWindow& designed, unsigned long window) {
  const QRectF designedFrame = DesignedFrame(designed);
  const QRect area = Session->WorkAreaAround(designedFrame.toRect());
  const auto away = [](qreal at, qreal length, int low, int high, int by) {
    return static_cast<int>(at + by + length <= high ? at + by : std::max<qreal>(low, at - by));
  };
  const QPoint place = designedFrame.topLeft().toPoint();
  ASSERT_TRUE(Session->Move(window, {away(designedFrame.left(), designedFrame.width(), area.left(),
                                          area.left() + area.width(), 150),
                                     away(designedFrame.top(), designedFrame.height(), area.top(),
                                          area.top() + area.height(), 90)}));
  EXPECT_TRUE(WaitUntil([&] {
    const auto frame = Session->Frame(window);
    return frame && frame->topLeft() != place;
  })) << designed.caption << " could not be moved";
  // Seen at its new place before it is clicked: mutter 48 drops clicks that
  // come right after a window is moved, as after it is mapped.
  Settled(window);
}

struct Answer {
  const char* text;    // none: the question's correct answer
  bool accepted;
  bool checkWithKeys;  // Tab to "Kész" and space, instead of a click
};

const std::array<Answer, 11> MixedAnswers{{
    {nullptr, true, false},
    {nullptr, true, true},
    {nullptr, true, false},
    {"hajlékonylemez", true, false},
    {"útvonaltervező", false, true},
    {nullptr, true, false},
    {nullptr, true, false},
    {nullptr, true, true},
    {nullptr, true, false},
    {"kézi számítógép", false, false},
    {"tömör tároló", false, true},
}};

TEST_F(OnX, ACompleteRunGoesThroughEveryWindowInItsPlaceAndEndsWithStatusZero) {
  Program program;
  const auto answer = [](int question) {
    const char* text = MixedAnswers[static_cast<size_t>(question - 1)].text;
    return text ? QString::fromUtf8(text) : facts::CorrectAnswer(question);
  };
  const auto laterFirstFrame = [](size_t number, unsigned long window) {
    if (number > 0) CheckFirstFrame(facts::AllWindows[number], window);
  };
  const auto lookAt = [](size_t number, unsigned long window) {
    const int question = static_cast<int>(number);
    if (number == 0) {
      MoveAway(StartWindow, window);
      const QImage start = SettledShot(window, QStringLiteral("start"));
      EXPECT_EQ(start.pixel(4, 4), facts::StartColour) << "the start window's background";
    } else if (number == ResultNumber) {
      SettledShot(window, QStringLiteral("result"));
    } else if (PicturesChecked.contains(question)) {
      CheckPicture(question, window);
    }
  };
  const auto check = [](int question, unsigned long window) {
    if (MixedAnswers[static_cast<size_t>(question - 1)].checkWithKeys)
      return Session->Key(QStringLiteral("Tab")) && Session->Key(QStringLiteral("space"));
    return Session->Click(window, Middle(QuestionWindows[question - 1].button));
  };
  const std::array ways{Dismiss::Enter, Dismiss::Space, Dismiss::Escape, Dismiss::ClickOk};
  std::vector<int> acceptedWidths, rejectedWidths;
  const auto judged = [&](int question, unsigned long window, const QImage& look) {
    const bool accepted = MixedAnswers[static_cast<size_t>(question - 1)].accepted;
    (accepted ? acceptedWidths : rejectedWidths).push_back(look.width());
    CheckFrame(QuestionWindows[question - 1], window);
    MoveAway(QuestionWindows[question - 1], window);
  };
  const std::optional<unsigned long> window =
      GoToWindow(program, ResultNumber, answer,
                 {.found = laterFirstFrame,
                  .checked = lookAt,
                  .check = check,
                  .dismiss = [&](int question) { return ways[static_cast<size_t>(question - 1) % ways.size()]; },
                  .judged = judged});
  ASSERT_TRUE(window) << "no result window";
  EXPECT_FALSE(program.SawTwoWindows()) << "two windows of the program were shown at once";
  ASSERT_TRUE(WaitUntilActive(*window)) << "the result window does not take the keys";
  ASSERT_TRUE(Session->Click(*window, Middle(ResultWindow.button)));
  EXPECT_EQ(program.Process().WaitForExit(), 0) << program.Process().Ending().toStdString();
  EXPECT_EQ(program.Process().Process().readAllStandardError().toStdString(), "") << "a normal run prints nothing";

  // The box fits its text: a rejected answer's box ("nem jó válasz") is
  // as wide as an accepted answer's ("jó válasz") or wider, where the
  // title does not ask for more room than either text.
  ASSERT_FALSE(acceptedWidths.empty());
  ASSERT_FALSE(rejectedWidths.empty());
  EXPECT_GE(std::ranges::min(rejectedWidths), std::ranges::max(acceptedWidths));
}

// Places and sizes only, for every row at a scale (tests/x11/CMakeLists.txt
// runs this test alone there), where the pictures are scaled and no longer
// match the decoded ones.
TEST_F(OnX, EveryWindowAndVerdictBoxStandsInItsPlace) {
  Program program;
  const std::optional<unsigned long> window = GoToWindow(program, ResultNumber);
  ASSERT_TRUE(window) << "no result window";
  ASSERT_TRUE(Session->Click(*window, Middle(ResultWindow.button)));
  EXPECT_EQ(program.Process().WaitForExit(), 0) << program.Process().Ending().toStdString();
}

struct ClosedWindow {
  size_t number;   // of facts::AllWindows
  bool withAltF4;  // else asked through wmctrl
};

void PrintTo(const ClosedWindow& closed, std::ostream* out) {
  *out << "window " << closed.number << (closed.withAltF4 ? " with Alt+F4" : " with wmctrl");
}

class ClosingThroughTheWindowManager : public OnX, public testing::WithParamInterface<ClosedWindow> {};

TEST_P(ClosingThroughTheWindowManager, EndsTheProgramWithStatusZero) {
  Program program;
  const std::optional<unsigned long> window = GoToWindow(program, GetParam().number);
  ASSERT_TRUE(window);
  if (GetParam().withAltF4) {
    // Keys typed through XTEST reach the X clients only, not a Wayland
    // compositor's own key bindings.
    if (Session->Manager().compositor) GTEST_SKIP() << "Alt+F4 is the compositor's, out of reach of XTEST";
    ASSERT_TRUE(WaitUntilActive(*window));
    ASSERT_TRUE(Session->Key(QStringLiteral("alt+F4")));
  } else {
    ASSERT_TRUE(Session->Close(*window));
  }
  EXPECT_EQ(program.Process().WaitForExit(), 0) << program.Process().Ending().toStdString();
  EXPECT_TRUE(program.Windows().empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosingThroughTheWindowManager,
                         testing::Values(ClosedWindow{0, true}, ClosedWindow{0, false}, ClosedWindow{1, false},
                                         ClosedWindow{6, true}, ClosedWindow{12, false}),
                         [](const testing::TestParamInfo<ClosedWindow>& named) {
                           return "Window" + std::to_string(named.param.number) +
                                  (named.param.withAltF4 ? "WithAltF4" : "WithWmctrl");
                         });

}  // namespace

int main(int argc, char** argv) {
  // For the fonts of the checks only: the test shows no window of its own.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
