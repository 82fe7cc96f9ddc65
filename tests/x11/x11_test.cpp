// The installed program on a real X server, driven with X input events.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "XSession.h"

namespace {

const QString BoxTitle = QStringLiteral("szamitogep");
constexpr QSize FrameSize{696, 480};
constexpr QSize ButtonSize{75, 25};

struct Window {
  QString title;
  QPoint place;   // designed top-left of the outer frame
  QPoint button;  // "Kezd", "Kész" or "Vége", top-left in the client area
  QPoint next;    // "Tovább"
};

const Window StartWindow{QStringLiteral("Számítógép"), {192, 114}, {520, 368}, {}};
const Window ResultWindow{QStringLiteral("Vége"), {114, 112}, {344, 368}, {}};
const std::array<Window, 11> QuestionWindows{{
    {QStringLiteral("Első"), {114, 112}, {440, 384}, {552, 384}},
    {QStringLiteral("Második"), {114, 112}, {344, 360}, {480, 360}},
    {QStringLiteral("harmadik"), {114, 112}, {440, 368}, {584, 368}},
    {QStringLiteral("Negyedik"), {199, 112}, {424, 392}, {570, 392}},
    {QStringLiteral("Ötödik"), {114, 112}, {456, 400}, {560, 400}},
    {QStringLiteral("Hatodik"), {114, 112}, {424, 392}, {552, 392}},
    {QStringLiteral("Hetedik"), {192, 114}, {456, 392}, {586, 392}},
    {QStringLiteral("Nyolcadik"), {114, 112}, {472, 400}, {578, 400}},
    {QStringLiteral("Kilencedik"), {114, 112}, {448, 392}, {568, 392}},
    {QStringLiteral("Tizedik"), {114, 114}, {432, 384}, {570, 384}},
    {QStringLiteral("Tizenegyedik"), {114, 112}, {448, 376}, {560, 376}},
}};

// Picture boxes in the client area, by question.
const std::map<int, QRect> PictureBoxes{
    {1, {96, 24, 417, 209}}, {5, {280, 64, 145, 129}}, {9, {240, 16, 169, 185}}, {10, {248, 16, 161, 289}}};

QPoint Middle(QPoint button) { return button + QPoint(ButtonSize.width() / 2, ButtonSize.height() / 2); }

enum class Dismiss { Enter, Space, Escape, ClickOk };

XSession* Session = nullptr;

// The program, started fresh on the session's display.
class Program {
 public:
  Program() : process_(QStringLiteral(SZAMITOGEP_PATH), {}, Session->Environment()) {}

  std::vector<XWindow> Windows() const {
    std::vector<XWindow> own;
    for (const XWindow& window : Session->Windows())
      if (window.pid == process_.Pid()) own.push_back(window);
    return own;
  }

  // The program's one window besides a verdict box, once it has `title`.
  std::optional<unsigned long> WaitForWindow(const QString& title) {
    std::optional<unsigned long> found;
    WaitUntil([&] {
      std::vector<XWindow> shown = Windows();
      std::erase_if(shown, [](const XWindow& window) { return window.title == BoxTitle; });
      if (shown.size() > 1) sawTwoWindows_ = true;
      if (shown.size() == 1 && shown.front().title == title) found = shown.front().id;
      return found.has_value();
    });
    return found;
  }

  std::optional<unsigned long> WaitForBox() const {
    std::optional<unsigned long> found;
    WaitUntil([&] {
      for (const XWindow& window : Windows())
        if (window.title == BoxTitle) found = window.id;
      return found.has_value();
    });
    return found;
  }

  bool WaitUntilNoBox() const {
    return WaitUntil([&] { return std::ranges::none_of(Windows(), [](const XWindow& w) { return w.title == BoxTitle; }); });
  }

  std::optional<int> WaitForExit() { return process_.WaitForExit(); }
  bool SawTwoWindows() const { return sawTwoWindows_; }

 private:
  Background process_;
  bool sawTwoWindows_ = false;
};

bool WaitUntilActive(unsigned long window) {
  return WaitUntil([&] { return Session->ActiveWindow() == window; });
}

// Waits for the window's frame to stand at `place`, and says where it stands.
std::optional<QRect> WaitForPlace(unsigned long window, QPoint place) {
  std::optional<QRect> frame;
  WaitUntil([&] {
    frame = Session->Frame(window);
    return frame == QRect(place, FrameSize);
  });
  return frame;
}

QString ArtifactPath(const QString& name) {
  QDir().mkpath(QStringLiteral(ARTIFACTS_DIR));
  return QStringLiteral(ARTIFACTS_DIR "/") + name + QStringLiteral(".png");
}

QImage DecodedPicture(int question) {
  const QString file = QStringLiteral(PICTURES_DIR "/q%1.jpg").arg(question, 2, 10, QChar('0'));
  const ToolResult decoded = RunTool(QStringLiteral("djpeg"), {QStringLiteral("-dct"), QStringLiteral("float"), file},
                                     Session->Environment());
  return QImage::fromData(decoded.output).convertToFormat(QImage::Format_RGB32);
}

// Pixels of the picture box on the screen that differ from the picture at
// its natural size, clipped to the box, or from the window colour beyond it.
int PictureMismatches(const QImage& screen, QPoint client, QRect box, const QImage& picture) {
  const QRgb windowColour = screen.pixel(client + QPoint(4, 4));
  int mismatches = 0;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x) {
      const QRgb wanted = x < picture.width() && y < picture.height() ? picture.pixel(x, y) : windowColour;
      if (screen.pixel(client + box.topLeft() + QPoint(x, y)) != wanted) ++mismatches;
    }
  return mismatches;
}

// Waits until the window shows the question's picture, and keeps the shot.
void CheckPicture(int question, unsigned long window) {
  const QImage picture = DecodedPicture(question);
  ASSERT_FALSE(picture.isNull()) << "djpeg could not decode question " << question;
  const std::optional<QRect> client = Session->Client(window);
  ASSERT_TRUE(client);
  QImage screen;
  int mismatches = -1;
  WaitUntil([&] {
    screen = Session->Capture();
    mismatches = screen.isNull() ? -1 : PictureMismatches(screen, client->topLeft(), PictureBoxes.at(question), picture);
    return mismatches == 0;
  });
  screen.save(ArtifactPath(QStringLiteral("question%1").arg(question, 2, 10, QChar('0'))));
  EXPECT_EQ(mismatches, 0) << "picture box of question " << question;
}

bool SameLook(const QImage& one, const QImage& other) {
  if (one.size() != other.size()) return false;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x)
      if (one.pixel(x, y) != other.pixel(x, y)) return false;
  return true;
}

// Waits until the window's client area looks the same in two shots in a
// row, and keeps the shot.
QImage SettledShot(unsigned long window, const QString& name) {
  const std::optional<QRect> client = Session->Client(window);
  if (!client) return {};
  QImage screen, last;
  WaitUntil([&] {
    last = std::exchange(screen, Session->Capture());
    return !screen.isNull() && !last.isNull() && SameLook(screen.copy(*client), last.copy(*client));
  });
  screen.save(ArtifactPath(name));
  return screen.copy(*client);
}

// Waits for the window's place, checks it, and moves the window away as a
// user may.
void CheckPlaceAndMoveAway(const Window& designed, unsigned long window) {
  EXPECT_EQ(WaitForPlace(window, designed.place), QRect(designed.place, FrameSize)) << designed.title.toStdString();
  const QPoint away = designed.place + QPoint(150, 90);
  ASSERT_TRUE(Session->Move(window, away));
  EXPECT_TRUE(WaitUntil([&] {
    const auto frame = Session->Frame(window);
    return frame && frame->topLeft() != designed.place;
  })) << designed.title.toStdString() << " could not be moved";
}

// Checks the verdict box that is up: centred on the screen and in front;
// returns its look and dismisses it.
std::optional<QImage> AnswerBox(Program& program, Dismiss way, const QString& shotName) {
  const std::optional<unsigned long> box = program.WaitForBox();
  EXPECT_TRUE(box) << "no verdict box";
  if (!box) return std::nullopt;
  std::optional<QRect> frame;
  EXPECT_TRUE(WaitUntil([&] { return (frame = Session->Frame(*box)).has_value(); }));
  EXPECT_TRUE(WaitUntilActive(*box)) << "the verdict box does not take the keys";
  if (!frame) return std::nullopt;
  const QPointF centre = QRectF(*frame).center();
  const QPointF screenCentre = QRectF(Session->Screen()).center();
  EXPECT_LE(std::abs(centre.x() - screenCentre.x()), 2.0) << "box frame " << frame->x() << "," << frame->y();
  EXPECT_LE(std::abs(centre.y() - screenCentre.y()), 2.0) << "box frame " << frame->x() << "," << frame->y();
  const QImage look = SettledShot(*box, shotName);
  const QSize client = Session->Client(*box).value_or(QRect()).size();
  switch (way) {
    case Dismiss::Enter: Session->Key(QStringLiteral("Return")); break;
    case Dismiss::Space: Session->Key(QStringLiteral("space")); break;
    case Dismiss::Escape: Session->Key(QStringLiteral("Escape")); break;
    // OK stands at the bottom right.
    case Dismiss::ClickOk: Session->Click(*box, QPoint(client.width() - 45, client.height() - 22)); break;
  }
  EXPECT_TRUE(program.WaitUntilNoBox()) << "the verdict box stays after dismissal " << static_cast<int>(way);
  return look;
}

// Goes from the start window to question `question` (1-based) without
// checking anything, answering with empty entries.
std::optional<unsigned long> GoToWindow(Program& program, size_t question) {
  auto window = program.WaitForWindow(StartWindow.title);
  if (!window || !Session->Click(*window, Middle(StartWindow.button))) return std::nullopt;
  for (size_t q = 0; q + 1 < question; ++q) {
    const Window& shown = QuestionWindows[q];
    window = program.WaitForWindow(shown.title);
    if (!window || !Session->Click(*window, Middle(shown.button))) return std::nullopt;
    if (!AnswerBox(program, Dismiss::Enter, QStringLiteral("verdict")) || !Session->Click(*window, Middle(shown.next))) return std::nullopt;
  }
  return program.WaitForWindow(question <= QuestionWindows.size() ? QuestionWindows[question - 1].title
                                                                    : ResultWindow.title);
}

class OnX : public testing::Test {
 protected:
  static void SetUpTestSuite() { Session = new XSession; }
  static void TearDownTestSuite() {
    delete Session;
    Session = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(Session->Ready()) << Session->Failure().toStdString(); }
};

struct Answer {
  QString text;
  bool accepted;
  bool checkWithKeys;  // Tab to "Kész" and space, instead of a click
};

const std::array<Answer, 11> MixedAnswers{{
    {QStringLiteral("billentyűzet"), true, false},
    {QStringLiteral("cd író"), true, true},
    {QStringLiteral("fülhallgató"), true, false},
    {QStringLiteral("hajlékonylemez"), true, false},
    {QStringLiteral("útvonaltervező"), false, true},
    {QStringLiteral("merevlemez egység"), true, false},
    {QStringLiteral("botkormány"), true, false},
    {QStringLiteral("képernyő"), true, true},
    {QStringLiteral("nyomtató"), true, false},
    {QStringLiteral("kézi számítógép"), false, false},
    {QStringLiteral("tömör tároló"), false, true},
}};

TEST_F(OnX, ACompleteRunGoesThroughEveryWindowInItsPlaceAndEndsWithStatusZero) {
  Program program;
  std::optional<unsigned long> window = program.WaitForWindow(StartWindow.title);
  ASSERT_TRUE(window) << "no start window";
  CheckPlaceAndMoveAway(StartWindow, *window);
  const QImage start = SettledShot(*window, QStringLiteral("start"));
  EXPECT_EQ(start.pixel(4, 4), qRgb(58, 110, 165)) << "the start window's background";
  ASSERT_TRUE(Session->Click(*window, Middle(StartWindow.button)));

  const std::array ways{Dismiss::Enter, Dismiss::Space, Dismiss::Escape, Dismiss::ClickOk};
  std::vector<int> acceptedWidths, rejectedWidths;
  for (size_t q = 0; q < QuestionWindows.size(); ++q) {
    const Window& shown = QuestionWindows[q];
    const Answer& answer = MixedAnswers[q];
    const int question = static_cast<int>(q) + 1;
    window = program.WaitForWindow(shown.title);
    ASSERT_TRUE(window) << "no window " << shown.title.toStdString();
    EXPECT_EQ(WaitForPlace(*window, shown.place), QRect(shown.place, FrameSize)) << shown.title.toStdString();
    if (PictureBoxes.contains(question)) CheckPicture(question, *window);
    ASSERT_TRUE(WaitUntilActive(*window)) << shown.title.toStdString() << " does not take the keys";
    ASSERT_TRUE(Session->Type(answer.text));
    if (answer.checkWithKeys)
      ASSERT_TRUE(Session->Key(QStringLiteral("Tab")) && Session->Key(QStringLiteral("space")));
    else
      ASSERT_TRUE(Session->Click(*window, Middle(shown.button)));
    const std::optional<QImage> look =
        AnswerBox(program, ways[q % ways.size()], QStringLiteral("verdict%1").arg(question, 2, 10, QChar('0')));
    ASSERT_TRUE(look) << "question " << question;
    (answer.accepted ? acceptedWidths : rejectedWidths).push_back(look->width());
    CheckPlaceAndMoveAway(shown, *window);
    ASSERT_TRUE(Session->Click(*window, Middle(shown.next)));
  }

  window = program.WaitForWindow(ResultWindow.title);
  ASSERT_TRUE(window) << "no result window";
  EXPECT_EQ(WaitForPlace(*window, ResultWindow.place), QRect(ResultWindow.place, FrameSize));
  SettledShot(*window, QStringLiteral("result"));
  EXPECT_FALSE(program.SawTwoWindows()) << "two windows of the program were shown at once";
  ASSERT_TRUE(Session->Click(*window, Middle(ResultWindow.button)));
  EXPECT_EQ(program.WaitForExit(), 0);

  // The box fits its text: every rejected answer's box ("nem jó válasz")
  // is wider than every accepted answer's ("jó válasz").
  ASSERT_FALSE(acceptedWidths.empty());
  ASSERT_FALSE(rejectedWidths.empty());
  EXPECT_GT(std::ranges::min(rejectedWidths), std::ranges::max(acceptedWidths));
}

struct ClosedWindow {
  size_t question;  // 0: the start window, 12: the result window
  bool withAltF4;   // else asked through wmctrl
};

class ClosingThroughTheWindowManager : public OnX, public testing::WithParamInterface<ClosedWindow> {};

TEST_P(ClosingThroughTheWindowManager, EndsTheProgramWithStatusZero) {
  Program program;
  const std::optional<unsigned long> window = GetParam().question == 0
                                                  ? program.WaitForWindow(StartWindow.title)
                                                  : GoToWindow(program, GetParam().question);
  ASSERT_TRUE(window);
  if (GetParam().withAltF4) {
    ASSERT_TRUE(WaitUntilActive(*window));
    ASSERT_TRUE(Session->Key(QStringLiteral("alt+F4")));
  } else {
    ASSERT_TRUE(Session->Close(*window));
  }
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_TRUE(program.Windows().empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosingThroughTheWindowManager,
                         testing::Values(ClosedWindow{0, true}, ClosedWindow{0, false}, ClosedWindow{1, false},
                                         ClosedWindow{6, true}, ClosedWindow{12, false}),
                         [](const testing::TestParamInfo<ClosedWindow>& named) {
                           return "Window" + std::to_string(named.param.question) +
                                  (named.param.withAltF4 ? "WithAltF4" : "WithWmctrl");
                         });

TEST(WithoutADisplay, TheProgramSaysSoInOneLineAndExitsWithOne) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  Background program(QStringLiteral(SZAMITOGEP_PATH), {}, environment);
  EXPECT_EQ(program.WaitForExit(), 1);
  const QString output = QString::fromUtf8(program.Process().readAll());
  EXPECT_EQ(output.count('\n'), 1) << output.toStdString();
  EXPECT_TRUE(output.startsWith(QStringLiteral("szamitogep: cannot open the display ("))) << output.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
