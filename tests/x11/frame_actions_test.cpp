// What a user does to a window through its frame: maximise and restore,
// resize, minimise and bring back. The quiz goes on, and the next window
// comes at its own designed frame.
#include <ostream>

#include "ProgramOnX.h"

namespace {

enum class FrameAction { MaximiseAndRestore, GoOnMaximised, Resize, MinimiseAndBringBack };

struct ActionCase {
  FrameAction action;
  size_t number;  // the window it is done to, of facts::AllWindows
};


std::string Name(const ActionCase& acted) {
  constexpr std::array names{"MaximiseAndRestore", "GoOnMaximised", "Resize", "MinimiseAndBringBack"};
  return names[static_cast<size_t>(acted.action)] + ("OnWindow" + std::to_string(acted.number));
}

void PrintTo(const ActionCase& acted, std::ostream* out) {
  *out << Name(acted);
}

constexpr QSize UserSize{760, 540};  // a client area larger than any designed one

bool Maximised(unsigned long window) {
  const QStringList states = Session->States(window);
  return states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
         states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

bool Minimised(unsigned long window) { return Session->States(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")); }

// The frame covers the work area and the client area lies within it (icewm
// puts the borders of a maximised window beyond the work area's edges).
bool FillsWorkArea(unsigned long window, std::optional<QRect>& frame) {
  frame = Session->Frame(window);
  const QRect area = Session->WorkAreaAround(frame.value_or(QRect()));
  const std::optional<QRect> client = Session->Client(window);
  return frame && client && frame->contains(area) && area.contains(*client);
}

// A program that undoes the user's action does so as it handles the
// action: once it has handled all it was sent (twice over, for what it
// does at its next turn), the window is as it will stay.
void WatchAWhile(unsigned long window) {
  EXPECT_TRUE(Session->CaughtUp(window) && Session->CaughtUp(window)) << "the program does not answer";
}

void Maximise(unsigned long window) {
  const QRect area = Session->WorkAreaAround(Session->Frame(window).value_or(QRect()));
  ASSERT_TRUE(Session->Maximise(window, true));
  std::optional<QRect> frame;
  EXPECT_TRUE(WaitUntil([&] { return Maximised(window) && FillsWorkArea(window, frame); }))
      << "not maximised: frame " << (frame ? Text(*frame) : "none") << ", work area " << Text(area);
  WatchAWhile(window);
  const bool stayed = Maximised(window) && FillsWorkArea(window, frame);
  Note(QStringLiteral("maximised: frame %1, work area %2")
           .arg(QString::fromStdString(frame ? Text(*frame) : "none"), QString::fromStdString(Text(area))));
  EXPECT_TRUE(stayed) << "the maximised window did not stay so: frame " << (frame ? Text(*frame) : "none");
}

void Restore(const DesignedWindow& designed, unsigned long window) {
  ASSERT_TRUE(Session->Maximise(window, false));
  EXPECT_TRUE(WaitUntil([&] { return !Maximised(window) && Near(Session->Frame(window), DesignedFrame(designed)); }));
  WatchAWhile(window);
  CheckFrame(designed, window);
  EXPECT_FALSE(Maximised(window));
}

void Resize(unsigned long window) {
  ASSERT_TRUE(Session->ResizeClient(window, UserSize));
  std::optional<QRect> client;
  EXPECT_TRUE(WaitUntil([&] { return (client = Session->Client(window)) && client->size() == UserSize; }))
      << "not resized: client " << (client ? Text(*client) : "none");
  WatchAWhile(window);
  client = Session->Client(window);
  Note(QStringLiteral("resized: client %1").arg(QString::fromStdString(client ? Text(*client) : "none")));
  EXPECT_TRUE(client && client->size() == UserSize)
      << "the user's size was undone: client " << (client ? Text(*client) : "none");
}

void MinimiseAndBringBack(const DesignedWindow& designed, unsigned long window) {
  // A compositing window manager (mutter) keeps a minimised window mapped.
  ASSERT_TRUE(Session->Minimise(window));
  EXPECT_TRUE(WaitUntil([&] { return Minimised(window); })) << "not minimised";
  WatchAWhile(window);
  EXPECT_TRUE(Minimised(window)) << "the minimised window came back by itself";
  ASSERT_TRUE(Session->Activate(window));
  EXPECT_TRUE(WaitUntil([&] { return !Minimised(window) && Session->ActiveWindow() == window; }))
      << "not brought back";
  CheckFrame(designed, window);
  // Clicked once it is shown again, as a user does: mutter 48 (Debian 13)
  // drops a click that comes while it still animates the window back.
  Settled(window);
}

// Answers the window (the start window is only left) and checks the next
// one's frame.
void GoOn(Program& program, size_t number, unsigned long window) {
  const DesignedWindow& designed = facts::AllWindows[number];
  if (number > 0) {
    ASSERT_TRUE(WaitUntilActive(window)) << designed.caption << " does not take the keys";
    ASSERT_TRUE(Session->Type(facts::CorrectAnswer(static_cast<int>(number))));
  }
  ASSERT_TRUE(Session->Click(window, Middle(designed.button)));
  if (number > 0) {
    ASSERT_TRUE(AnswerBox(program, window, Dismiss::Enter, QStringLiteral("verdict")));
    ASSERT_TRUE(Session->Click(window, Middle(designed.next)));
  }
  const DesignedWindow& following = facts::AllWindows[number + 1];
  const std::optional<unsigned long> next = program.WaitForWindow(following);
  ASSERT_TRUE(next) << "no window " << following.caption << " after " << designed.caption;
  CheckFrame(following, *next);
  EXPECT_FALSE(Maximised(*next)) << following.caption << " came maximised";
  ASSERT_TRUE(Session->Close(*next));
  EXPECT_EQ(program.Process().WaitForExit(), 0) << program.Process().Ending().toStdString();
}

class AFrameAction : public OnX, public testing::WithParamInterface<ActionCase> {};

TEST_P(AFrameAction, IsKeptAndTheQuizGoesOnWithTheNextWindowAtItsOwnFrame) {
  Program program;
  const size_t number = GetParam().number;
  const DesignedWindow& designed = facts::AllWindows[number];
  const std::optional<unsigned long> window = GoToWindow(program, number);
  ASSERT_TRUE(window) << "no window " << designed.caption;
  switch (GetParam().action) {
    case FrameAction::MaximiseAndRestore:
      Maximise(*window);
      Restore(designed, *window);
      break;
    case FrameAction::GoOnMaximised: Maximise(*window); break;
    case FrameAction::Resize: Resize(*window); break;
    case FrameAction::MinimiseAndBringBack: MinimiseAndBringBack(designed, *window); break;
  }
  GoOn(program, number, *window);
}

INSTANTIATE_TEST_SUITE_P(Frame, AFrameAction,
                         testing::Values(ActionCase{FrameAction::MaximiseAndRestore, 0},
                                         ActionCase{FrameAction::GoOnMaximised, 1},
                                         ActionCase{FrameAction::Resize, 0},
                                         ActionCase{FrameAction::MinimiseAndBringBack, 1}),
                         [](const testing::TestParamInfo<ActionCase>& named) { return Name(named.param); });

}  // namespace
