// Windows closed through their frame, as the window manager closes them,
// in every state of the quiz: the program ends with status 0 and leaves no
// window behind; the verdict box closed so goes on as after its "OK".
#include <gtest/gtest.h>

#include <QApplication>

#include "support/Driver.h"
#include "support/QuizFacts.h"
#include "Unit1.h"
#include "Unit13.h"

namespace {

using namespace driver;

// Looks at every top-level widget of the application, not only at forms, so a message box left
// open counts too.
std::vector<QWidget*> VisibleTopLevels() {
  std::vector<QWidget*> visible;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) visible.push_back(widget);
  return visible;
}

// The order matters: Name uses the value as an index into its array of names.
enum class State { Start, AwaitingAnswer, Answered, Result };

struct Closing {
  State state;
  int question;  // the window closed: 0 the start window, 12 the result window
};

// Gives 24 cases: the start window, two states for each of the 11 questions, and the result
// window.
std::vector<Closing> EveryState() {
  std::vector<Closing> states{{State::Start, 0}};
  for (int q = 1; q <= 11; ++q) {
    states.push_back({State::AwaitingAnswer, q});
    states.push_back({State::Answered, q});
  }
  states.push_back({State::Result, 12});
  return states;
}

// The question number keeps the names unique, as googletest requires: question 3 gives
// "AwaitingAnswer3" and "Answered3".
std::string Name(const testing::TestParamInfo<Closing>& info) {
  const char* names[] = {"Start", "AwaitingAnswer", "Answered", "Result"};
  return names[static_cast<int>(info.param.state)] + std::to_string(info.param.question);
}

// googletest finds this by argument-dependent lookup and uses it to print the parameter of a
// failed case.
void PrintTo(const Closing& closing, std::ostream* out) {
  *out << "state " << static_cast<int>(closing.state) << " of window " << closing.question;
}

class FrameClose : public testing::TestWithParam<Closing> {};

TEST_P(FrameClose, EndsTheProgramWithStatusZeroAndNoWindowLeft) {
  const Closing closing = GetParam();
  const int status = RunProgram([&] {
    TForm* closed = Form1;
    if (closing.state != State::Start) {
      Click(Form1->Button1);
      // For question 5 awaiting its answer, 1 to 4 are answered and "next" is clicked after each;
      // once answered, 5 is judged too but not left. The result state carries 12, capped at 11 in
      // the loop, and as 11 < 12 the last "next" is clicked as well.
      const int answered = closing.state == State::AwaitingAnswer ? closing.question - 1 : closing.question;
      for (int q = 1; q <= std::min(answered, 11); ++q) {
        Answer(q, facts::CorrectAnswer(q));
        if (q < closing.question) Click(QuestionWindow(q).next);
      }
      // Text typed but not submitted must not hold up the closing.
      if (closing.state == State::AwaitingAnswer) Type("félig");
      closed = closing.state == State::Result ? static_cast<TForm*>(Form13) : QuestionWindow(closing.question).form;
    }
    // A failed ASSERT returns from this lambda only; the checks after RunProgram still run.
    ASSERT_EQ(VisibleWindows(), std::vector<TForm*>{closed});
    Widget(closed)->close();
    // The main window goes with the loop, once this handler has returned.
    if (closed != Form1) {
      EXPECT_TRUE(VisibleWindows().empty());
    }
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(VisibleTopLevels().empty());
  EXPECT_EQ(Form1, nullptr) << "the windows are destroyed when the program ends";
}

INSTANTIATE_TEST_SUITE_P(EveryState, FrameClose, testing::ValuesIn(EveryState()), Name);

// What each question window shows once its verdict box is closed.
std::vector<std::string> RunClosingEachBox(Dismiss dismiss, int& status) {
  // Takes six entries per question, then the score shown in the result window as the last one.
  std::vector<std::string> seen;
  status = RunProgram([&] {
    // Odd questions are answered correctly and even ones wrongly, so both verdicts occur and the
    // final score is 6 (1, 3, 5, 7, 9, 11).
    const auto answer = [](int q) { return q % 2 ? facts::CorrectAnswer(q) : QStringLiteral("rossz"); };
    WalkThroughQuiz(
        answer,
        {.judged =
             [&](int, const Question& window, const QString& verdict) {
               seen.push_back(verdict.toStdString());
               seen.push_back(window.score->Caption());
               seen.push_back(Widget(window.check)->isVisible() ? "Kész shown" : "Kész hidden");
               seen.push_back(Widget(window.next)->isVisible() ? "Tovább shown" : "Tovább hidden");
               // No widget may have the focus, in which case the pointer is null.
               seen.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                          : "none");
               seen.push_back(std::to_string(VisibleTopLevels().size()) + " windows");
             },
         .atResult = [&] { seen.push_back(Form13->Label2->Caption()); },
         .dismiss = [&](int) { return dismiss; }});
  });
  return seen;
}

TEST(VerdictBoxFrameClose, GoesOnExactlyAsAfterOk) {
  int okStatus = -1;
  int frameStatus = -1;
  const auto afterOk = RunClosingEachBox(Dismiss::ClickOk, okStatus);
  const auto afterFrame = RunClosingEachBox(Dismiss::CloseFrame, frameStatus);
  EXPECT_EQ(afterFrame, afterOk);
  // Stops the test here on an empty record, as back() and the indexing below need elements.
  ASSERT_FALSE(afterOk.empty());
  EXPECT_EQ(afterOk.back(), "6");
  EXPECT_EQ(afterOk[0], facts::Accepted);
  // Index 6 is the first of question 2's six entries: its verdict, a rejection.
  EXPECT_EQ(afterOk[6], facts::Rejected);
  EXPECT_EQ(okStatus, 0);
  EXPECT_EQ(frameStatus, 0);
  EXPECT_TRUE(VisibleTopLevels().empty());
}

}  // namespace
