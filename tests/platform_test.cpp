// The platform: layout files, the main-window rule, the verdict and error
// boxes, and start-up without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Application.h"
#include "BoxTitle.h"
#include "Dialogs.h"
#include "Display.h"
#include "FormLoader.h"
#include "Graphics.h"
#include "Layout.h"
#include "Measures.h"
#include "Window.h"
#include "support/Driver.h"
#include "PublishedProbe.h"
#include "support/Probe.h"
#include "support/QuizFacts.h"

void TProbe::Button1Click(TObject*) {
  ++clicks;
  throw std::runtime_error("Valami elromlott.");
}

namespace {

using namespace driver;

// Gives a fresh copy of the text each time, so a test may edit it freely. A missing resource
// throws here rather than passing on as an empty layout, which would look like a parsing fault.
std::string ProbeLayout() {
  QFile file(":/layouts/Probe.layout");
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no probe layout");
  return file.readAll().toStdString();
}

TEST(Layout, BindsControlsAndHandlersByName) {
  TProbe probe;
  LoadLayout(probe, Published<TProbe>(), ProbeLayout(), "Probe.layout", AsTheProgramDoes);
  ASSERT_NE(probe.Label1, nullptr);
  ASSERT_NE(probe.Button1, nullptr);
  EXPECT_EQ(probe.Label1->Caption(), "It's");
  EXPECT_EQ(Widget(probe.Label1)->pos(), QPoint(10, 20));
  EXPECT_EQ(Widget(probe.Button1)->geometry(), QRect(30, 40, 75, 25));
  EXPECT_EQ(Widget(&probe)->windowTitle(), "Próba");
  EXPECT_EQ(probe.DesignedFrame(), (placement::Rect{100, 50, 696, 480}));
  EXPECT_EQ(Widget(&probe)->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Highlight));
}

TEST(Layout, EveryColourNameStandsForAColour) {
  for (std::string_view name : design::ColourNames) EXPECT_TRUE(ColorByName(name)) << name;
}

// One edit to the probe layout and the message it must cause. The edit replaces the first
// occurrence of `replace`, which may be part of a line or run over several, so the text must occur
// first at the place that is meant.
struct Fault {
  std::string replace;  // a line of the probe layout ...
  std::string with;     // ... and what stands there instead
  std::string error;    // what start-up says
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.error; }

class LayoutFault : public testing::TestWithParam<Fault> {};

TEST_P(LayoutFault, NamesTheFileAndLine) {
  std::string text = ProbeLayout();
  const auto at = text.find(GetParam().replace);
  ASSERT_NE(at, std::string::npos) << GetParam().replace;
  text.replace(at, GetParam().replace.size(), GetParam().with);
  TProbe probe;
  try {
    LoadLayout(probe, Published<TProbe>(), text, "Probe.layout", AsTheProgramDoes);
    ADD_FAILURE() << "no error for " << GetParam().with;
  } catch (const layout::Error& error) {
    EXPECT_EQ(std::string(error.what()), "Probe.layout:" + GetParam().error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutFault,
    testing::Values(
        Fault{"object Label1: TLabel", "object Label1: TLabelle", "8: unknown control class TLabelle"},
        Fault{"object Label1: TLabel", "object Label9: TLabel", "8: TProbe has no control named Label9"},
        Fault{"object Label1: TLabel", "object Label1: TButton", "8: Label1 is a TLabel* in TProbe, not a TButton"},
        Fault{"  Color = clMenuHighlight", "  Colour = clMenuHighlight", "7: unknown property Colour of TProbe"},
        Fault{"  Color = clMenuHighlight", "  Color = clPurple", "7: unknown colour clPurple"},
        Fault{"  Color = clMenuHighlight", "  Color = 'clSilver'", "7: Color: a name expected"},
        Fault{"  Left = 100", "  Left = abc", "2: Left: a whole number expected"},
        Fault{"  Left = 100", "  Left = 99999999999", "2: a whole number from -2147483648 to 2147483647 expected"},
        Fault{"  Left = 100", "  Left = 100\n  Left = 100", "3: Left is given twice"},
        Fault{"  Left = 100", "  Left 100", "2: '=' expected"},
        Fault{"  Top = 50", "", "1: Probe has no Top"},
        Fault{"    OnClick = Button1Click", "    OnClick = Button9Click",
              "28: TProbe has no handler Button9Click(TObject* Sender)"},
        Fault{"    Caption = 'Hiba'", "    Caption = 'Hiba", "26: a string is not closed on its line"},
        Fault{"    Font.Height = -13", "    Font.Height = 13", "16: Font.Height: a negative character height expected"},
        Fault{"    Font.Style = [fsItalic]", "    Font.Style = [fsSlanted]", "18: unknown font style fsSlanted"},
        Fault{"    Font.Style = [fsItalic]", "", "8: Label1 has no Font.Style"},
        Fault{"    Font.Charset = EASTEUROPE_CHARSET", "    Font.Charset = KLINGON_CHARSET",
              "14: unknown character set KLINGON_CHARSET"},
        Fault{"    ParentFont = False", "    ParentFont = Maybe", "19: ParentFont: True or False expected"},
        Fault{"object Probe: TProbe", "object Form1: TForm1", "1: this layout is of TForm1, not of TProbe"},
        Fault{"  object Button1: TButton\n", "  object Button2: TButton\n", "21: TProbe has no control named Button2"},
        Fault{"  object Button1: TButton\n    Left = 30\n    Top = 40\n    Width = 75\n    Height = 25\n"
              "    Caption = 'Hiba'\n    TabOrder = 0\n    OnClick = Button1Click\n  end\n",
              "", "1: TProbe's control Button1 is not in the layout"},
        Fault{"    OnClick = Button1Click\n  end\nend", "    OnClick = Button1Click\n  end\n", "30: 'end' missing for object Probe"},
        Fault{"  end\nend\n", "  end\nend\nend\n", "31: text after the last 'end'"},
        Fault{"    Caption = 'It''s'", "    Picture = 'q01.jpg'", "13: unknown property Picture of TLabel"},
        Fault{"    Caption = 'It''s'", "    Caption = 'It''s' 'x'", "13: unexpected ''x'' at the end of the line"}));

// A missing or faulty layout stops the program in one line, with status 1:
// the main window's at once, a later window's once the main window has
// been painted and the program is first idle.
struct Stop {
  const char* layout;
  // When true, a sound Probe window is created first and becomes the main one, so the layout under
  // test belongs to the second window.
  bool later;
  // EXPECT_EXIT takes this as a regular expression and looks for it anywhere in standard error, so
  // a dot here matches any character.
  const char* line;
};

void PrintTo(const Stop& stop, std::ostream* out) {
  *out << stop.layout << (stop.later ? " of a later window" : " of the main window");
}

class LayoutStops : public testing::TestWithParam<Stop> {};

TEST_P(LayoutStops, TheProgramWithStatusOne) {
  // The block runs in a child process, so its exit does not end the test program. The timer is the
  // way out if nothing stops the program: after 5 seconds the loop ends, the block runs to its
  // end, and the test fails instead of hanging. Both pointers are declared outside the `if`
  // because CreateForm may fill them only later, inside Run.
  EXPECT_EXIT(
      {
        TProbe* main = nullptr;
        TProbe* probe = nullptr;
        if (GetParam().later) Application->CreateForm(main, "Probe.layout");
        Application->CreateForm(probe, GetParam().layout);
        QTimer::singleShot(5000, [] { Application->Terminate(); });
        Application->Run();
      },
      testing::ExitedWithCode(1), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    MainOrLater, LayoutStops,
    testing::Values(Stop{"Missing.layout", false, "Missing.layout: no such layout in the program"},
                    Stop{"Faulty.layout", false, "Faulty.layout:2: Left: a whole number expected"},
                    Stop{"Missing.layout", true, "Missing.layout: no such layout in the program"},
                    Stop{"Faulty.layout", true, "Faulty.layout:2: Left: a whole number expected"}),
    [](const testing::TestParamInfo<Stop>& test) {
      // GoogleTest allows no dot in a test name, so the extension is cut off: Missing.layout for a
      // later window gives LaterMissing.
      return std::string(test.param.later ? "Later" : "Main") + QString(test.param.layout).section('.', 0, 0).toStdString();
    });

TEST(Application, ClosingTheMainWindowEndsTheLoopOthersOnlyHide) {
  TProbe* main = nullptr;
  TProbe* other = nullptr;
  Application->CreateForm(main, "Probe.layout");
  Application->CreateForm(other, "Probe.layout");
  // The first window created becomes the main one, so the order of the CreateForm calls matters.
  EXPECT_EQ(Application->MainForm(), main);
  const int status = RunLoop([&] {
    EXPECT_TRUE(Widget(main)->isVisible());
    EXPECT_FALSE(Widget(other)->isVisible());
    // While the main window shows, closing another one must only hide it; the script could not go
    // on as it does if that ended the loop.
    other->Show();
    other->Close();
    EXPECT_FALSE(Widget(other)->isVisible());
    // The main window is hidden and the other shown before the close, so the loop's end depends on
    // which window is closed and not on whether one is still visible.
    main->SetVisible(false);
    other->SetVisible(true);
    main->Close();
    EXPECT_TRUE(Widget(other)->isVisible()) << "closing the main window ends the loop only after the handler";
  });
  EXPECT_EQ(status, 0);
  // CreateForm keeps hold of the variable it is given and the pointer is reset when the window
  // goes, so anything needed from a window must be read before the loop ends.
  EXPECT_EQ(main, nullptr) << "the windows are destroyed after the loop";
  EXPECT_EQ(other, nullptr);
}

// Lets events through until `done` holds, for five seconds at most.
bool ProcessUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// What a window left for another still held of the window system when the
// other was first painted.
struct HeldAtFirstPaint : QObject {
  const QWidget* left = nullptr;
  std::optional<bool> nativeWindow;
  QSize backingStore;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !nativeWindow) {
      nativeWindow = left->testAttribute(Qt::WA_WState_Created);
      backingStore = left->backingStore() ? left->backingStore()->size() : QSize();
    }
    return false;
  }
};

// The main window, a window that the pupil leaves and the next one, and
// what the one left still held when the next was first painted.
struct LeavingAWindow {
  TProbe* main = nullptr;
  TProbe* left = nullptr;
  TProbe* next = nullptr;
  HeldAtFirstPaint held;

  LeavingAWindow() {
    Application->CreateForm(main, "Probe.layout");
    Application->CreateForm(left, "Probe.layout");
    Application->CreateForm(next, "Probe.layout");
  }
  void Step() {
    held.left = Widget(left);
    Widget(next)->installEventFilter(&held);
    left->Close();
    next->SetVisible(true);
  }
  bool LeftHasItsNativeWindow() const { return Widget(left)->testAttribute(Qt::WA_WState_Created); }
  // Lets events through until the window left has given its native window
  // back, and checks that it had kept it until the next was painted.
  void ExpectNativeWindowKeptUntilTheNextPaint() {
    ASSERT_TRUE(ProcessUntil([&] { return !LeftHasItsNativeWindow(); })) << "the window left kept its native window";
    ASSERT_TRUE(held.nativeWindow) << "the next window was not painted first";
    EXPECT_TRUE(*held.nativeWindow) << "the native window went before the next window was painted";
  }
};

// A window left for another gives its backing store back before the other
// is painted, and its native window once the other has been: the step from
// one to the other waits for neither.
TEST(Application, AWindowLeftGivesBackItsStoreFirstAndItsNativeWindowAfterTheNextPaint) {
  LeavingAWindow windows;
  const int status = RunLoop([&] {
    QWidget* left = Widget(windows.left);
    windows.left->Show();
    ASSERT_TRUE(ProcessUntil([&] { return left->backingStore()->size() == left->size(); }))
        << "the window left was never painted";
    windows.Step();
    EXPECT_TRUE(windows.LeftHasItsNativeWindow()) << "torn down inside the step";
    windows.ExpectNativeWindowKeptUntilTheNextPaint();
    EXPECT_EQ(windows.held.backingStore, QSize(1, 1))
        << "the backing store was still whole when the next window was painted";
    windows.main->Close();
  });
  EXPECT_EQ(status, 0);
}

// Takes `step` once the window watched has been painted, from the paint's
// own event: ahead of the work that the program posts after that paint.
struct StepOnFirstPaint : QObject {
  std::function<void()> step;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(this, step, Qt::QueuedConnection);
    }
    return false;
  }
};

// Left for another as soon as it has been painted, before the program has
// done what follows that paint, a window still keeps its native window
// until the other has been painted.
TEST(Application, AWindowLeftRightAfterItsFirstPaintKeepsItsNativeWindowUntilTheNextPaint) {
  LeavingAWindow windows;
  bool stepped = false;
  StepOnFirstPaint stepOnFirstPaint;
  stepOnFirstPaint.step = [&] {
    windows.Step();
    stepped = true;
  };
  const int status = RunLoop([&] {
    windows.left->Show();
    Widget(windows.left)->installEventFilter(&stepOnFirstPaint);
    ASSERT_TRUE(ProcessUntil([&] { return stepped; })) << "the window left was never painted";
    windows.ExpectNativeWindowKeptUntilTheNextPaint();
    windows.main->Close();
  });
  EXPECT_EQ(status, 0);
}

// Hidden and shown again right after its first paint, before the program
// has done what follows that paint, a window waits for its paint as shown
// again before the window left for it goes.
TEST(Application, AWindowShownAgainRightAfterItsFirstPaintIsPaintedAgainBeforeTheWindowLeftGoes) {
  LeavingAWindow windows;
  HeldAtFirstPaint heldAtPaintAgain;
  bool shownAgain = false;
  StepOnFirstPaint stepOnFirstPaint;
  stepOnFirstPaint.step = [&] {
    windows.next->SetVisible(false);
    heldAtPaintAgain.left = Widget(windows.left);
    Widget(windows.next)->installEventFilter(&heldAtPaintAgain);
    windows.next->SetVisible(true);
    shownAgain = true;
  };
  const int status = RunLoop([&] {
    QWidget* left = Widget(windows.left);
    windows.left->Show();
    ASSERT_TRUE(ProcessUntil([&] { return left->backingStore()->size() == left->size(); }))
        << "the window left was never painted";
    Widget(windows.next)->installEventFilter(&stepOnFirstPaint);
    windows.Step();
    ASSERT_TRUE(ProcessUntil([&] { return shownAgain; })) << "the next window was never painted";
    ASSERT_TRUE(ProcessUntil([&] { return !windows.LeftHasItsNativeWindow(); }))
        << "the window left kept its native window";
    ASSERT_TRUE(heldAtPaintAgain.nativeWindow) << "the next window was not painted again first";
    EXPECT_TRUE(*heldAtPaintAgain.nativeWindow)
        << "the native window went before the next window, shown again, was painted";
    windows.main->Close();
  });
  EXPECT_EQ(status, 0);
}

// The windows after the main one are made once its first paint has gone to
// the screen, not after a paint into an image.
TEST(Application, MakesTheOtherWindowsAfterTheMainWindowsFirstPaintOnTheScreen) {
  TProbe* main = nullptr;
  TProbe* other = nullptr;
  Application->CreateForm(main, "Probe.layout");
  Application->CreateForm(other, "Probe.layout");
  // Only the main window is made at once; creation of this one waits for the loop, and the pointer
  // stays null until then.
  ASSERT_EQ(other, nullptr);
  // Watches the main window's events and notes, at its first paint while exposed, whether the
  // other window exists yet. It holds a reference to the pointer, not a copy, because the pointer
  // changes after the filter is set up.
  struct FirstPaintOnScreen : QObject {
    TProbe*& other;
    bool seen = false;
    bool otherMadeBefore = false;
    explicit FirstPaintOnScreen(TProbe*& watched) : other(watched) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      // A paint into an image can come before the window is exposed on the screen; such a paint
      // must not count as the first. The cast holds because the filter is installed on a widget
      // only.
      if (event->type() == QEvent::Paint && !seen && static_cast<QWidget*>(watched)->windowHandle()->isExposed()) {
        seen = true;
        // A filter runs before the widget handles the event, so this is the state just before that
        // paint.
        otherMadeBefore = other != nullptr;
      }
      // False lets the event go on to the window; true would swallow the paint.
      return false;
    }
  } paint(other);
  // Installed before the loop starts, so that the first paint cannot be missed.
  Widget(main)->installEventFilter(&paint);
  const int status = RunLoop([&] {
    EXPECT_TRUE(paint.seen);
    EXPECT_FALSE(paint.otherMadeBefore);
    EXPECT_NE(other, nullptr) << "made once the program was idle after that paint";
    main->Close();
  });
  EXPECT_EQ(status, 0);
}

TEST(VerdictBox, HasOneOkButtonNoIconTheProgramsTitleAndIsCentredAndModal) {
  std::vector<Box> boxes;
  for (Dismiss way : {Dismiss::Enter, Dismiss::Escape, Dismiss::ClickOk}) {
    // The answer is arranged first because ShowMessage does not return until its box is closed.
    // Each round adds one entry to `boxes`.
    AnswerNextBox(way, &boxes);
    ShowMessage(facts::Accepted);
  }
  ASSERT_EQ(boxes.size(), 3u);
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  for (const Box& box : boxes) {
    EXPECT_EQ(box.text, facts::Accepted);
    EXPECT_EQ(box.title, QCoreApplication::applicationName());
    // Without this, an empty title would pass the comparison above if the application had no name
    // either.
    EXPECT_FALSE(box.title.isEmpty());
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_FALSE(box.hasIcon);
    EXPECT_FALSE(box.buttonHasIcon);
    EXPECT_TRUE(box.applicationModal);
    // The centres are whole pixels, rounded for even sizes, so a small distance is allowed.
    EXPECT_LE((box.frame.center() - screenCentre).manhattanLength(), 2);
  }
}

// The title shows whole in a title bar's largest font, DejaVu Sans Bold at
// 16 pixels, between three frame buttons of 24 pixels on either side.
TEST(VerdictBox, IsWideEnoughForItsTitleInTheLargestTitleBarFont) {
  QFont titleBar(QStringLiteral("DejaVu Sans"));
  titleBar.setBold(true);
  titleBar.setPixelSize(16);
  const int titleRoom = QFontMetrics(titleBar).horizontalAdvance(facts::BoxTitle) + 2 * 3 * 24;
  const int least = BoxTitleRoom(QApplication::font(), facts::BoxTitle);
  EXPECT_GE(least, titleRoom);
  std::vector<Box> boxes;
  AnswerNextBox(Dismiss::Enter, &boxes);
  ShowMessage(facts::Accepted);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_GE(boxes[0].frame.width(), least);
}

TEST(ErrorBox, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
  TProbe* probe = nullptr;
  Application->CreateForm(probe, "Probe.layout");
  std::vector<Box> boxes;
  int clicks = 0;
  const int status = RunLoop([&] {
    AnswerNextBox(Dismiss::Enter, &boxes);
    Click(probe->Button1);
    // Each call answers one box only, so the second exception needs its own. That exception is
    // raised from the keyboard, the first by a click.
    AnswerNextBox(Dismiss::Enter, &boxes);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Widget(probe)->isVisible());
    // Copied while the loop runs, because the window is destroyed once it ends.
    clicks = probe->clicks;
    Widget(probe)->close();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Valami elromlott.");
  EXPECT_TRUE(boxes[0].hasIcon);
}

// Runs the real program with `arguments`, the variables `unset` removed from
// its environment and `set` ("NAME=value") set; its status and what it
// wrote to standard error.
std::pair<int, QString> RunWithEnvironmentChanged(const QStringList& unset, const QStringList& set = {},
                                                  const QStringList& arguments = {}) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : unset) environment.remove(name);
  for (const QString& pair : set) environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
  program.setProcessEnvironment(environment);
  program.start(SZAMITOGEP_PATH, arguments);
  if (!program.waitForFinished(20000)) {
    program.kill();
    program.waitForFinished();
    return {-1, "did not end"};
  }
  if (program.exitStatus() != QProcess::NormalExit) return {-2, "crashed"};
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

// The one line names the real reason, and no notice of Qt's plugin loader
// (Qt 6.8 names a library it would need on every failure). "--" alone
// starts the quiz as no argument does.
TEST(StartUp, WithoutADisplayTheProgramSaysWhyInOneLineAndExitsWithOne) {
  const QStringList display{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  struct Case {
    QStringList set;
    QStringList arguments;
    QString reason;
  };
  const std::vector<Case> table{
      {{}, {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {{}, {"--"}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {{"DISPLAY=:97531"}, {}, "could not connect to display :97531"},
      {{"DISPLAY=:97531"}, {"--"}, "could not connect to display :97531"},
      {{"QT_QPA_PLATFORM=xcb"}, {}, "could not connect to display "},
      {{"WAYLAND_DISPLAY=no-such-compositor", "XDG_RUNTIME_DIR=" + QDir::tempPath()}, {},
       display::HasWaylandPlugin() ? "Failed to create wl_display (No such file or directory)"
                          : "only a Wayland display is set, and Qt's Wayland plugin is missing: install the package "
                            "qt6-wayland, or run the program under X"},
  };
  for (const auto& [set, arguments, reason] : table) {
    const auto [status, output] = RunWithEnvironmentChanged(display, set, arguments);
    EXPECT_EQ(status, 1) << output.toStdString();
    EXPECT_EQ(output, "szamitogep: cannot open the display (" + reason + ")\n")
        << (set + arguments).join(' ').toStdString();
  }
}

// Refused before the display is opened; taken, the run on the offscreen
// platform would show the start window and not end.
TEST(StartUp, AnUnknownMeasureInSzamitogepUntunedIsRefusedWithTheKnownOnes) {
  std::string known;
  for (const std::string_view name : tuning::MeasureNames) known += std::string(name) + ", ";
  for (const QString untuned : {"paint-ahaed", "fontconfig,paint-ahaed,trim"}) {
    const auto [status, output] = RunWithEnvironmentChanged({}, {"QT_QPA_PLATFORM=offscreen", "SZAMITOGEP_UNTUNED=" + untuned});
    EXPECT_EQ(status, 1) << untuned.toStdString();
    EXPECT_EQ(output.toStdString(),
              "szamitogep: SZAMITOGEP_UNTUNED names no tuning measure \"paint-ahaed\" (the measures: " + known +
                  "or all)\n");
  }
}

TEST(StartUp, QtsDebuggingOutputAskedForPassesThroughBeforeTheOneLine) {
  const auto [status, output] = RunWithEnvironmentChanged({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                                          {"DISPLAY=:97531", "QT_DEBUG_PLUGINS=1"});
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(output.contains("qt.core.plugin.")) << output.toStdString();
  const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.back(), "szamitogep: cannot open the display (could not connect to display :97531)");
}

}  // namespace

