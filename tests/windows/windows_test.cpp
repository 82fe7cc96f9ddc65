// The Windows build's program under Wine, played as a pupil plays it, by
// keys and by mouse, on a Hungarian Windows of the test's own (each test in
// a session of its own): its windows' places and sizes at 100 % and 200 %,
// its verdict boxes, its pictures and the ways it ends.
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <memory>

#include "QuizWalk.h"

namespace {

// The result window is the last of facts::AllWindows. The start window has number 0, and between
// the two a window's number is also its question's number, counted from 1.
constexpr size_t ResultNumber = std::size(facts::AllWindows) - 1;

// An answer is the text to give and whether the program should accept it. Nothing gives an empty
// text and expects a refusal each time, which leads to a score of 0.
Answer Correct(int question) { return {facts::CorrectAnswer(question), true}; }
Answer Nothing(int) { return {QString(), false}; }

// Where the screenshots of a run are kept.
QString ShotPath(const QString& name) {
  // Made here because saving an image does not create its folder; a folder that is already there
  // does no harm.
  QDir().mkpath(QStringLiteral(ARTIFACTS_DIR));
  return QStringLiteral(ARTIFACTS_DIR "/") + name + QStringLiteral(".png");
}

// Holds the session as a member, so it outlives the program and the walk, which are locals of the
// test's body.
class OnWine : public testing::Test {
 protected:
  void SetUp() override { StartSession({1024, 768}); }

  void StartSession(QSize screen) {
    // A fatal failure here, called from SetUp, keeps googletest from running the test's body, so
    // the tests can take a ready session for granted.
    session_ = std::make_unique<WineSession>(screen);
    ASSERT_TRUE(session_->Ready()) << session_->Failure().toStdString();
  }

  WineSession& Session() { return *session_; }

  // Ends the program through its last window's button, and checks that it
  // ends with status 0 and leaves no window.
  void EndWith(ProgramOnWine& program, const Walk& walk, const Shown& result) {
    // The focused control of the result window is taken for its button: the mouse clicks its
    // centre, and the keys press it with a space, which needs the focus to be there.
    const Control* end = result.Focused();
    ASSERT_TRUE(end);
    if (walk.Way() == Input::Mouse)
      ASSERT_TRUE(Session().Click(end->outer.center()));
    else
      ASSERT_TRUE(Session().Key(QStringLiteral("space")));
    ExpectEnded(program);
    // Read after the program has ended, so that it covers what was printed on the way out as well.
    EXPECT_EQ(program.Process().Process().readAllStandardError().toStdString(), "") << "a whole run prints nothing";
  }

  void ExpectEnded(ProgramOnWine& program) {
    EXPECT_EQ(program.Process().WaitForExit(), 0) << program.Process().Ending().toStdString();
    // The session has other windows than the program's, so only a visible window with one of the
    // program's own titles counts as left over.
    const Listing left = EveryWindow(Session());
    EXPECT_TRUE(std::ranges::none_of(left, [](const Shown& window) {
      return window.visible &&
             std::ranges::any_of(facts::AllWindows, [&](const facts::Window& w) { return window.title == Caption(w); });
    })) << "a window of the program is left";
  }

 private:
  std::unique_ptr<WineSession> session_;
};

// The result window's score and rating.
void ExpectResult(const Shown& result, int score, const char* rating) {
  // Both are expectations rather than assertions, so a wrong score does not hide a wrong rating.
  EXPECT_TRUE(result.Texted(QString::number(score))) << "the result window does not show the score " << score;
  EXPECT_TRUE(result.Texted(QString::fromUtf8(rating))) << "the result window does not say \"" << rating << "\"";
}

// Accepted answers with ű, ü, í, ó, ő and spaces, and refused ones: the
// wrong case, and ö for ő.
const std::array<const char*, 11> TypedAnswers{"billentyűzet", "cd író",   "fülhallgató", "floppy",
                                               "Gps",          "merevlemez egység", "botkormány",  "képernyö",
                                               "nyomtató",     "PDA",      "pen drive"};
// Question numbers, counted from 1: 5 is "Gps" and 8 is "képernyö". With 11 answers and 2 refused
// the score is 9, so a change to either list changes the expected score and perhaps the rating.
const std::array<int, 2> RefusedQuestions{5, 8};

TEST_F(OnWine, AWholeQuizByKeysEndsWithItsScoreAndRatingAndStatusZero) {
  ProgramOnWine program(Session());
  Walk walk{Session(), program, Input::Keys, [](int question) {
              const bool refused = std::ranges::count(RefusedQuestions, question) > 0;
              // Questions count from 1 and the array from 0, hence the subtraction.
              return Answer{QString::fromUtf8(TypedAnswers[static_cast<size_t>(question - 1)]), !refused};
            }};
  const std::optional<Shown> result = walk.To(ResultNumber);
  ASSERT_TRUE(result);
  EXPECT_EQ(walk.Score(), 9);
  ExpectResult(*result, 9, facts::PracticeRating);
  EndWith(program, walk, *result);
}

TEST_F(OnWine, AWholeQuizByMouseEndsWithItsScoreAndRatingAndStatusZero) {
  ProgramOnWine program(Session());
  Walk walk{Session(), program, Input::Mouse, [](int question) {
              // One refused answer out of 11 leaves the score of 10 that is expected below.
              return question == 10 ? Answer{QStringLiteral("kézi számítógép"), false} : Correct(question);
            }};
  const std::optional<Shown> result = walk.To(ResultNumber);
  ASSERT_TRUE(result);
  ExpectResult(*result, 10, facts::GoodRating);
  EndWith(program, walk, *result);
}

// The picture box shows the picture at its natural size, clipped to the
// box, pixel for pixel as djpeg decodes it, and the window's colour beyond.
int PictureMismatches(const QImage& shot, const QImage& picture, QRgb background) {
  int mismatches = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      // Both images start at the box's top left corner. The loops run over the shot, so the part
      // of a larger picture that lies outside the box is not compared, and beyond a smaller
      // picture the background is wanted.
      const QRgb wanted = x < picture.width() && y < picture.height() ? picture.pixel(x, y) : background;
      if (shot.pixel(x, y) != wanted) ++mismatches;
    }
  return mismatches;
}

QImage DecodedPicture(const WineSession& session, int question) {
  // The number is padded to two digits: question 3 reads q03.jpg.
  const QString file = QStringLiteral(PICTURES_DIR "/q%1.jpg").arg(question, 2, 10, QChar('0'));
  const ToolResult decoded =
      session.Run(QStringLiteral("djpeg"), {QStringLiteral("-dct"), QStringLiteral("float"), QStringLiteral("-ppm"), file});
  return QImage::fromData(decoded.output, "PPM").convertToFormat(QImage::Format_RGB32);
}

TEST_F(OnWine, EveryPictureIsShownPixelForPixelAsDecoded) {
  ProgramOnWine program(Session());
  const auto look = [&](size_t number, const Shown& window) {
    // The start and result windows have no question's picture to compare.
    if (number == 0 || number == ResultNumber) return;
    const int question = static_cast<int>(number);
    const QImage picture = DecodedPicture(Session(), question);
    ASSERT_FALSE(picture.isNull()) << "djpeg could not decode question " << question;
    // The designed place is relative to the window's client area, while a capture needs the
    // screen's coordinates.
    const QRect box = facts::QuestionWindows[question - 1].picture.translated(window.client.topLeft());
    const QPoint beside = window.client.topLeft() + QPoint(4, 4);
    // Minus one means that nothing could be compared, so a capture that keeps failing is not taken
    // for a match.
    int mismatches = -1;
    QImage shot;
    // The window may be listed before it is painted, so the background and the box are captured
    // anew each time until they match. The wait's own result is not needed, as the last count is
    // judged below.
    WaitUntil([&] {
      const QImage background = Session().Capture({beside, QSize(1, 1)});
      shot = Session().Capture(box);
      mismatches = shot.isNull() || background.isNull() ? -1 : PictureMismatches(shot, picture, background.pixel(0, 0));
      return mismatches == 0;
    });
    // Saved whether or not it matches, so that a failure can be looked at.
    shot.save(ShotPath(QStringLiteral("picture%1").arg(question, 2, 10, QChar('0'))));
    EXPECT_EQ(mismatches, 0) << "pixels of question " << question << "'s picture box " << Text(box)
                             << " that differ from djpeg's";
  };
  Walk walk{Session(), program, Input::Keys, Nothing, look};
  const std::optional<Shown> result = walk.To(ResultNumber);
  ASSERT_TRUE(result);
  ExpectResult(*result, 0, facts::WeakRating);
  EndWith(program, walk, *result);
}

struct Scale {
  const char* name;
  QSize screen;
  int dpi;
};

// Googletest finds this by the type and prints the name in its messages instead of the raw bytes.
void PrintTo(const Scale& scale, std::ostream* out) { *out << scale.name; }

class AtScale : public OnWine, public testing::WithParamInterface<Scale> {
 protected:
  // Only the screen differs here: the session still starts at 96 dots per inch, and the test sets
  // the scale itself.
  void SetUp() override { StartSession(GetParam().screen); }
};

// The start window's texts' heights, at the session's present scale.
std::vector<int> TextHeights(const Shown& start) {
  std::vector<int> heights;
  for (const Control* label : start.Visible(QStringLiteral("Static"))) heights.push_back(label->outer.height());
  return heights;
}

TEST_P(AtScale, EveryWindowAndVerdictBoxStandsInItsPlace) {
  std::vector<int> unscaled;
  // At 96 the list stays empty, and that is what skips the comparison of heights further down.
  if (GetParam().dpi != 96) {
    // The texts at 100 % first, on the same screen, to compare with.
    ProgramOnWine first(Session());
    Walk look{Session(), first, Input::Keys, Nothing};
    const std::optional<Shown> start = look.To(0);
    ASSERT_TRUE(start);
    unscaled = TextHeights(*start);
    ASSERT_TRUE(Session().Key(QStringLiteral("alt+F4")));
    // The first program has to be gone before SetDpi, which ends the Wine server.
    ASSERT_EQ(first.Process().WaitForExit(), 0);
    ASSERT_TRUE(Session().SetDpi(GetParam().dpi));
  }
  ProgramOnWine program(Session());
  const QString suffix = QStringLiteral("-") + QString::fromUtf8(GetParam().name);
  const auto arrived = [&](size_t number, const Shown& window) {
    if (number == 0 && !unscaled.empty()) {
      const std::vector<int> scaled = TextHeights(window);
      // Heights are compared by position, so both lists need the same length before the loop.
      ASSERT_EQ(scaled.size(), unscaled.size());
      // The tolerance is 15 % of the scaled height, since a font need not grow in exact
      // proportion. A text 20 pixels high at 96 should be 40 at 192, and anything from 34 to 46
      // passes.
      for (size_t at = 0; at < scaled.size(); ++at)
        EXPECT_NEAR(scaled[at], unscaled[at] * Session().Scale(), 0.15 * unscaled[at] * Session().Scale())
            << "a start window's text is " << scaled[at] << " pixels high, at 100 % " << unscaled[at];
    }
    // One picture is enough to show the scaling; the other windows pass through without this
    // check.
    if (number != 1) return;
    // The picture scaled with the window, each of its pixels repeated.
    const double scale = Session().Scale();
    const QImage decoded = DecodedPicture(Session(), 1);
    ASSERT_FALSE(decoded.isNull());
    const QImage picture = decoded.scaled(decoded.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect designed = facts::QuestionWindows[0].picture;
    // The client area's corner is already in screen pixels, so only the designed offset and size
    // are multiplied: at 120 dots per inch the factor is 1.25, and 100 designed pixels become 125.
    const QRect box(window.client.topLeft() + designed.topLeft() * scale, designed.size() * scale);
    const QImage background = Session().Capture({window.client.topLeft() + QPoint(4, 4), QSize(1, 1)});
    int mismatches = -1;
    WaitUntil([&] {
      const QImage shot = Session().Capture(box);
      mismatches = shot.isNull() || background.isNull() ? -1 : PictureMismatches(shot, picture, background.pixel(0, 0));
      return mismatches == 0;
    });
    EXPECT_EQ(mismatches, 0) << "pixels of question 1's picture box " << Text(box) << " at " << GetParam().name
                             << " that differ from djpeg's picture scaled";
    // Taken after the wait, so the picture has had time to appear; the whole frame is kept, not
    // just the box.
    Session().Capture(window.outer).save(ShotPath(QStringLiteral("question01") + suffix));
  };
  const auto judging = [&](int question, const Shown& box) {
    if (question == 1) Session().Capture(box.outer).save(ShotPath(QStringLiteral("verdict01") + suffix));
  };
  Walk walk{Session(), program, Input::Mouse, Nothing, arrived, judging};
  const std::optional<Shown> result = walk.To(ResultNumber);
  ASSERT_TRUE(result);
  EndWith(program, walk, *result);
}

// The screens of the 125 % and 200 % cases grow with the scale, 1024 x 768 times 1.25 being 1280 x
// 960, so the windows have the same room as at 100 %. The names become part of the tests' names,
// where googletest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scales, AtScale,
                         testing::Values(Scale{"Percent100", {1024, 768}, 96}, Scale{"Percent125", {1280, 960}, 120},
                                         Scale{"Percent200", {2048, 1536}, 192},
                                         // A projector's: the windows are moved in to lie inside it.
                                         Scale{"SmallScreen", {800, 600}, 96}),
                         [](const testing::TestParamInfo<Scale>& scale) { return std::string(scale.param.name); });

struct Closed {
  size_t number;   // of facts::AllWindows
  bool withAltF4;  // else through openbox's close action (wmctrl), as the frame's button
};

void PrintTo(const Closed& closed, std::ostream* out) {
  *out << "window " << closed.number << (closed.withAltF4 ? " with Alt+F4" : " with wmctrl");
}

// Keeps the SetUp of OnWine, so each case has a screen of 1024 x 768.
class ClosingThroughTheFrame : public OnWine, public testing::WithParamInterface<Closed> {};

TEST_P(ClosingThroughTheFrame, EndsTheProgramWithStatusZero) {
  ProgramOnWine program(Session());
  Walk walk{Session(), program, Input::Keys, Nothing};
  // Walks as far as the window to be closed, leaving it open, so the frame is what ends the
  // program and not a button.
  const std::optional<Shown> window = walk.To(GetParam().number);
  ASSERT_TRUE(window);
  if (GetParam().withAltF4)
    ASSERT_TRUE(Session().Key(QStringLiteral("alt+F4")));
  else
    ASSERT_TRUE(Session().Run(QStringLiteral("wmctrl"), {QStringLiteral("-F"), QStringLiteral("-c"), window->title})
                    .Succeeded());
  ExpectEnded(program);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosingThroughTheFrame,
                         testing::Values(Closed{0, true}, Closed{0, false}, Closed{1, false}, Closed{6, true},
                                         Closed{ResultNumber, false}),
                         [](const testing::TestParamInfo<Closed>& closed) {
                           // Gives names such as Window6WithAltF4; they must differ from one
                           // another, so a pair of number and way can stand in the list only once.
                           return "Window" + std::to_string(closed.param.number) +
                                  (closed.param.withAltF4 ? "WithAltF4" : "WithWmctrl");
                         });

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  // Has to come before the check below, as it is what reads the flags from the command line.
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no prefix.
  if (!testing::GTEST_FLAG(list_tests)) {
    // Made once, ahead of all tests, because every session copies it; without it none could start,
    // so the run ends here with status 1.
    const QString failure = PrepareTemplate();
    if (!failure.isEmpty()) {
      std::fprintf(stderr, "%s\n", failure.toUtf8().constData());
      return 1;
    }
  }
  return RUN_ALL_TESTS();
}
