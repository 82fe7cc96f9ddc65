/*
 * Walks the quiz program through its windows on a test's own X session, checking what the X server
 * and window manager tell of their frames, looks and focus. OnX publishes the session through the
 * global Session, which the rest reads, so the steps belong between SetUp and TearDown. GoToWindow
 * is the main path: it finds a window by PID and title through Program, checks its frame, lets it
 * settle, sends input and hands the verdict box to AnswerBox. Measurements go through Note into
 * the test's report. A wrong frame is reported and the walk goes on; a missing window or box ends
 * it with no value.
 */
#include "ProgramOnX.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "BoxTitle.h"

const QString BoxTitle = QString::fromUtf8(facts::BoxTitle);

namespace {

QString CurrentTestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  QString name = test ? QString::fromStdString(std::string(test->test_suite_name()) + "." + test->name())
                      : QStringLiteral("session");
  // The name becomes a file name, and gtest puts slashes into the names of parameterised tests,
  // which would point into folders that do not exist.
  return name.replace('/', '-');
}

}  // namespace

QString ArtifactsFolder() {
  // A folder for each row of the window manager table, so that runs under different desktops do
  // not overwrite each other's shots; "none" serves calls made while no session is up.
  const QString folder = QStringLiteral(ARTIFACTS_DIR "/") + (Session ? Session->Manager().name : QStringLiteral("none"));
  QDir().mkpath(folder);
  return folder;
}

namespace {

// Goes through QRectF because QRect::center() rounds to whole pixels: for a width of 1024 from 0
// it gives 511, this gives 512. The centring check in AnswerBox allows just 2 pixels, so the
// halves matter.
QPointF Centre(const QRect& rect) { return QRectF(rect).center(); }

std::string Text(QPointF point) { return QStringLiteral("%1,%2").arg(point.x()).arg(point.y()).toStdString(); }

}  // namespace

QString Title(const DesignedWindow& designed) { return QString::fromUtf8(designed.caption); }

QPoint Middle(QPoint button) {
  return button + QPoint(facts::ButtonSize.width() / 2, facts::ButtonSize.height() / 2);
}

// Borrowed from the running OnX fixture, which owns the session; null outside a test.
XSession* Session = nullptr;

void OnX::SetUp() {
  session_ = std::make_unique<XSession>();
  // Set before the check below, which reads the failure through it.
  Session = session_.get();
  ASSERT_TRUE(Session->Ready()) << Session->Failure().toStdString();
}

void OnX::TearDown() {
  // Cleared before the session is destroyed, so that the global does not point at a session that
  // is being taken down.
  Session = nullptr;
  session_.reset();
}

void Note(const QString& line) {
  const QString noted = Session->Manager().name + QStringLiteral(": ") + line;
  std::printf("%s\n", noted.toUtf8().constData());
  // Opened to append, so the lines of one test gather in one file, and a second run adds to what
  // the first left there. If it cannot be opened, the line is still printed.
  QFile report(ArtifactsFolder() + QStringLiteral("/") + CurrentTestName() + QStringLiteral(".txt"));
  if (report.open(QIODevice::Append)) report.write((noted + QStringLiteral("\n")).toUtf8());
}

std::string Text(const QRect& rect) {
  return QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

std::string Text(const QRectF& rect) {
  return QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

std::string Text(const QMargins& margins) {  // in the order of _NET_FRAME_EXTENTS
  return QStringLiteral("%1,%2,%3,%4")
      .arg(margins.left())
      .arg(margins.right())
      .arg(margins.top())
      .arg(margins.bottom())
      .toStdString();
}

QString ArtifactPath(const QString& name) { return ArtifactsFolder() + QStringLiteral("/") + name + QStringLiteral(".png"); }

Program::Program(const QStringList& settings)
    : process_(QStringLiteral(SZAMITOGEP_PATH), {}, With(settings)) {}

// Static, since it runs while process_ is still being constructed from its result.
QProcessEnvironment Program::With(const QStringList& settings) {
  QProcessEnvironment environment = Session->ProgramEnvironment();
  // Splits at the first '=' and leaves later ones in the value: A=b=c sets A to "b=c". A setting
  // replaces what the session's environment has under that name.
  for (const QString& setting : settings) environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
  return environment;
}

std::vector<XWindow> Program::Windows() const {
  std::vector<XWindow> own;
  for (const XWindow& window : Session->Windows())
    if (window.pid == process_.Pid()) own.push_back(window);
  return own;
}

std::optional<unsigned long> Program::WaitForWindow(const DesignedWindow& designed) {
  const QString title = Title(designed);
  std::optional<unsigned long> found;
  // The window counts as found once it is the program's sole window besides boxes, so one that is
  // still closing delays the result. Two at once are remembered in sawTwoWindows_ for good, though
  // an overlap shorter than the gap between two polls can go unseen.
  WaitUntil([&] {
    std::vector<XWindow> shown = Windows();
    std::erase_if(shown, [](const XWindow& window) { return window.title == BoxTitle; });
    if (shown.size() > 1) sawTwoWindows_ = true;
    if (shown.size() == 1 && shown.front().title == title) found = shown.front().id;
    return found.has_value();
  });
  return found;
}

std::optional<unsigned long> Program::WaitForBox() const {
  std::optional<unsigned long> found;
  WaitUntil([&] {
    for (const XWindow& window : Windows())
      if (window.title == BoxTitle) found = window.id;
    return found.has_value();
  });
  return found;
}

bool Program::WaitUntilNoBox() const {
  // Holds at once if no box has come up yet, and also if the program has ended, so wait for the
  // box first.
  return WaitUntil([&] { return std::ranges::none_of(Windows(), [](const XWindow& w) { return w.title == BoxTitle; }); });
}

bool WaitUntilActive(unsigned long window) {
  return WaitUntil([&] { return Session->ActiveWindow() == window; });
}

QRectF DesignedFrame(const DesignedWindow& designed) {
  const QRect primary = Session->PrimaryMonitor();
  // The work area spans the whole screen, also where that is split into monitors; the part on the
  // primary is what the frame has to fit.
  const QRect area = Session->WorkArea().intersected(primary);
  QRectF frame(primary.topLeft() + QPointF(designed.place) * Session->Scale(), QSizeF(facts::FrameSize) * Session->Scale());
  // Pulls the frame back from the right edge, then from the left. With an area from 0 to 1024, a
  // frame 900 wide at 200 goes to min(200, 124) = 124; one 1100 wide gets max(0, -76) = 0, so a
  // frame too large keeps its top-left corner in view. The far edge is left plus width because
  // QRect::right() is one pixel less.
  frame.moveLeft(std::max<qreal>(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width())));
  frame.moveTop(std::max<qreal>(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height())));
  return frame;
}

bool Near(const std::optional<QRect>& frame, const QRectF& wanted) {
  // Scaled sizes may round either way: scale 1.25 allows 1 pixel, scale 2 allows 2.
  const qreal tolerance = std::max<qreal>(1, std::floor(Session->Scale()));
  if (!frame) return false;
  // Converted first, so that right and bottom are left plus width and top plus height, as in
  // `wanted`; QRect's own are one less.
  const QRectF seen(*frame);
  return std::abs(seen.left() - wanted.left()) <= tolerance && std::abs(seen.top() - wanted.top()) <= tolerance &&
         std::abs(seen.right() - wanted.right()) <= tolerance &&
         std::abs(seen.bottom() - wanted.bottom()) <= tolerance;
}

void CheckFrame(const DesignedWindow& designed, unsigned long window) {
  const QRectF wanted = DesignedFrame(designed);
  std::optional<QRect> frame;
  // The assignment keeps the last frame read, so that after a timeout the note and the failure
  // tell where the window really stood.
  WaitUntil([&] { return Near(frame = Session->Frame(window), wanted); }, 15s);
  const QMargins extents = Session->FrameExtents(window).value_or(QMargins());
  Note(QStringLiteral("window %1: frame %2, extents %3, designed %4")
           .arg(Title(designed), QString::fromStdString(frame ? Text(*frame) : "none"),
                QString::fromStdString(Text(extents)), QString::fromStdString(Text(wanted))));
  EXPECT_TRUE(Near(frame, wanted)) << designed.caption << ": frame "
                                   << (frame ? Text(*frame) : "none") << " (extents " << Text(extents)
                                   << "), designed " << Text(wanted);
}

namespace {

// Follows the box's frame from its first mapping until it has taken the
// keys and stood still for a while; returns every frame it stood at.
std::vector<QRect> BoxFrames(unsigned long box, bool& movedWhenActive) {
  std::vector<QRect> frames;
  const auto look = [&] {
    const std::optional<QRect> frame = Session->Frame(box);
    // Records a frame just when it differs from the last one, so a box that goes from A to B and
    // back to A gives three entries.
    if (frame && (frames.empty() || frames.back() != *frame)) frames.push_back(*frame);
    return frame.has_value();
  };
  EXPECT_TRUE(WaitUntil(look)) << "the verdict box is never framed";
  EXPECT_TRUE(WaitUntil([&] {
    // Looks before asking for the focus, so that moves made on the way to activation are counted
    // as such.
    look();
    return Session->ActiveWindow() == box;
  })) << "the verdict box does not take the keys";
  const size_t whenActive = frames.size();
  // Looks again once the program has handled all it was told of the box
  // (its frame, its activation), unless it goes.
  if (Session->CaughtUp(box)) look();
  // An entry added by the last look means a move after activation. If the box went or did not
  // answer, that look is left out and this stays false.
  movedWhenActive = frames.size() != whenActive;
  return frames;
}

// What a dialog's frame offers: to close it, never to maximise it, nor to
// minimise it but where the window manager offers that for every dialog.
// Where the window manager tells none, nothing is checked.
void CheckAllowedActions(unsigned long box, const QString& shotName) {
  const std::optional<QStringList> actions = Session->AllowedActions(box);
  Note(QStringLiteral("box %1: allowed actions %2").arg(shotName, actions ? actions->join(' ') : QStringLiteral("not told")));
  if (!actions) return;
  EXPECT_TRUE(actions->contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions->join(' ').toStdString();
  QStringList refused{QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"), QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")};
  if (!Session->Manager().minimisesDialogs) refused << QStringLiteral("_NET_WM_ACTION_MINIMIZE");
  for (const QString& action : refused)
    EXPECT_FALSE(actions->contains(action)) << "the verdict box's frame offers " << action.toStdString();
}

}  // namespace

std::optional<QImage> AnswerBox(Program& program, unsigned long window, Dismiss way, const QString& shotName) {
  const std::optional<unsigned long> box = program.WaitForBox();
  EXPECT_TRUE(box) << "no verdict box";
  if (!box) return std::nullopt;
  bool movedWhenActive = false;
  const std::vector<QRect> frames = BoxFrames(*box, movedWhenActive);
  if (frames.empty()) return std::nullopt;
  // Taken around the program's window rather than the box, so a box on the wrong monitor fails the
  // centring checks.
  const QRect area = Session->WorkAreaAround(Session->Frame(window).value_or(QRect()));
  const QPointF centre = Centre(frames.back());
  QStringList seen;
  for (const QRect& frame : frames) seen << QString::fromStdString(Text(frame));
  Note(QStringLiteral("box %1: frames %2, extents %3, frame window %4, centre %5, work area %6 centre %7")
           .arg(shotName, seen.join(QStringLiteral(" then ")),
                QString::fromStdString(Text(Session->FrameExtents(*box).value_or(QMargins()))),
                QString::fromStdString(Text(Session->FrameWindow(*box).value_or(QRect()))),
                QString::fromStdString(Text(centre)), QString::fromStdString(Text(area)),
                QString::fromStdString(Text(Centre(area)))));
  // Two entries are one move, from where the box was first framed to its final place.
  EXPECT_LE(frames.size(), 2u) << "the verdict box moved more than once: " << seen.join(' ').toStdString();
  EXPECT_FALSE(movedWhenActive) << "the verdict box moved after it had taken the keys: " << seen.join(' ').toStdString();
  EXPECT_LE(std::abs(centre.x() - Centre(area).x()), 2.0) << "box frame " << Text(frames.back()) << ", work area " << Text(area);
  EXPECT_LE(std::abs(centre.y() - Centre(area).y()), 2.0) << "box frame " << Text(frames.back()) << ", work area " << Text(area);
  // The box's font is the application's, as here.
  const qreal titleRoom = BoxTitleRoom(QGuiApplication::font(), BoxTitle) * Session->Scale();
  EXPECT_GE(frames.back().width(), titleRoom) << "the verdict box is too narrow for its title: frame " << Text(frames.back());
  CheckAllowedActions(*box, shotName);
  // Comes before any input, so that the box has been shown and stands still when it is dismissed.
  const QImage look = SettledShot(*box, shotName);
  // The box with its frame and title, where the screen can be read.
  if (const QImage framed = Session->CaptureScreen(frames.back()); !framed.isNull())
    framed.save(ArtifactPath(shotName + QStringLiteral("-framed")));
  // Back to unscaled units, as Click multiplies by the scale itself. At scale 2 a client of
  // 600x300 becomes 300x150, OK is clicked at (255, 128), and the pointer goes to pixel (510,
  // 256).
  const QSize client = (QSizeF(Session->Client(*box).value_or(QRect()).size()) / Session->Scale()).toSize();
  switch (way) {
    case Dismiss::Enter: Session->Key(QStringLiteral("Return")); break;
    case Dismiss::Space: Session->Key(QStringLiteral("space")); break;
    case Dismiss::Escape: Session->Key(QStringLiteral("Escape")); break;
    // OK stands at the bottom right.
    case Dismiss::ClickOk: Session->Click(*box, QPoint(client.width() - 45, client.height() - 22)); break;
    case Dismiss::CloseFrame: Session->Close(*box); break;
  }
  EXPECT_TRUE(program.WaitUntilNoBox()) << "the verdict box stays after dismissal " << static_cast<int>(way);
  return look;
}

std::optional<unsigned long> GoToWindow(Program& program, size_t number,
                                        const std::function<QString(int question)>& answer, const StepsOnX& steps) {
  // Ends by a return alone, so `number` has to be an index into AllWindows.
  for (size_t shown = 0;; ++shown) {
    const DesignedWindow& designed = facts::AllWindows[shown];
    // The start window is number 0, so a question's number is that of its window.
    const int question = static_cast<int>(shown);
    const std::optional<unsigned long> window = program.WaitForWindow(designed);
    if (!window) {
      ADD_FAILURE() << "no window " << designed.caption << " (the program: "
                    << program.Process().Ending().toStdString() << ")";
      return std::nullopt;
    }
    if (steps.found) steps.found(shown, *window);
    CheckFrame(designed, *window);
    if (steps.checked) steps.checked(shown, *window);
    Settled(*window);
    // The target window is found, checked and settled, but not answered; that is left to the
    // caller.
    if (shown == number) return window;
    if (shown == 0) {
      if (!Session->Click(*window, Middle(designed.button))) return std::nullopt;
      continue;
    }
    if (answer) {
      // Typed keys go to whichever window has the focus, so typing waits for this one to get it.
      if (!WaitUntilActive(*window)) {
        ADD_FAILURE() << designed.caption << " does not take the keys";
        return std::nullopt;
      }
      if (!Session->Type(answer(question))) return std::nullopt;
    }
    if (!(steps.check ? steps.check(question, *window) : Session->Click(*window, Middle(designed.button))))
      return std::nullopt;
    const std::optional<QImage> look = AnswerBox(program, *window, steps.dismiss ? steps.dismiss(question) : Dismiss::Enter,
                                                 QStringLiteral("verdict%1").arg(question, 2, 10, QChar('0')));
    if (!look) return std::nullopt;
    if (steps.judged) steps.judged(question, *window, *look);
    if (!Session->Click(*window, Middle(designed.next))) return std::nullopt;
  }
}

namespace {

bool SameLook(const QImage& one, const QImage& other) {
  // Two null images pass as the same, both being of size zero, so Settled asks for null shots
  // separately.
  if (one.size() != other.size()) return false;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x)
      if (one.pixel(x, y) != other.pixel(x, y)) return false;
  return true;
}

}  // namespace

QImage Settled(unsigned long window) {
  QImage shot, last;
  WaitUntil([&] {
    // The former shot moves to `last` as the new one is taken. In the first round `last` is null,
    // so it takes at least two captures to settle.
    last = std::exchange(shot, Session->Capture(window));
    if (shot.isNull() || last.isNull() || !SameLook(shot, last)) return false;
    const QImage screen = Session->CaptureScreen(window);
    // Where the screen cannot be read, as under a compositor, two equal shots of the window are
    // enough.
    return screen.isNull() || SameLook(screen, shot);
  });
  // After a timeout this is the latest shot, settled or not, and null if that capture failed.
  return shot;
}

QImage SettledShot(unsigned long window, const QString& name) {
  const QImage shot = Settled(window);
  shot.save(ArtifactPath(name));
  return shot;
}
