// The eleven question windows: the answer check, the score, the focus and
// the hand-over from window to window, from "Kezd" to "Vége".
#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>

#include "QtPlacement.h"
#include "support/Driver.h"
#include "support/QuizFacts.h"
#include "Unit1.h"
#include "Unit13.h"

namespace {

using namespace driver;

// The accepted count does two jobs: it is how many questions are answered correctly and the score
// the result window must then show.
struct Run {
  int accepted;
  QString rating;
};

class CompleteRun : public testing::TestWithParam<Run> {};

// Walks the whole quiz once for each Run and compares what the result window showed with the
// expected score and rating.
TEST_P(CompleteRun, EndsWithTheScoreAndItsRatingAndStatusZero) {
  const int accepted = GetParam().accepted;
  QString scoreShown, ratingShown;
  const int status = RunProgram([&] {
    // The right answers come first and wrong ones fill the rest: Run{7} answers questions 1 to 7
    // correctly and 8 to 11 with a wrong text, so the score must be 7.
    const auto answer = [&](int q) { return q <= accepted ? facts::CorrectAnswer(q) : QStringLiteral("nem tudom"); };
    WalkThroughQuiz(answer, {.atResult = [&] {
                      EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{Form13});
                      // Copied here because the captions must be read while the result window is
                      // still up; the walk presses its button next, which ends the program, and
                      // the comparisons run after the loop has returned.
                      scoreShown = QString::fromStdString(Form13->Label2->Caption());
                      ratingShown = QString::fromStdString(Form13->Label4->Caption());
                      EXPECT_EQ(QApplication::focusWidget(), Widget(Form13->Button1));
                    }});
    EXPECT_TRUE(VisibleWindows().empty());
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(scoreShown, QString::number(accepted));
  EXPECT_EQ(ratingShown, GetParam().rating);
}

// The values sit on both sides of each change of rating: 7 and 8, 9 and 10, 10 and 11, with 0 as
// the lowest score.
INSTANTIATE_TEST_SUITE_P(FinalScores, CompleteRun,
                         testing::Values(Run{0, facts::WeakRating}, Run{7, facts::WeakRating},
                                         Run{8, facts::PracticeRating}, Run{9, facts::PracticeRating},
                                         Run{10, facts::GoodRating}, Run{11, facts::ExcellentRating}));

struct Verdict {
  int question;
  QString text;
  bool accepted;
};

// The text typed reaches the check as it is: no trimming, no change of
// case or spaces, accented letters kept. One walk of what a window could
// get wrong; the whole table of near misses is the rules' own (quiz_test).
TEST(QuestionWindows, JudgeTheTextTypedExactly) {
  // Question 4 has no case here: caseOf gives null for it, nothing is typed and the judged step
  // returns without checking.
  const std::vector<Verdict> cases{
      {1, "", false},         {2, "CD-ROM drive", true},        {3, "fejhallgató", true},
      {5, "Gps", false},      {6, "merevlemez  egység", false}, {7, "joystick", true},
      {8, " monitor", false}, {9, "keyboard", false},           {10, "pda", true},
      {11, "pendrive", true},
  };
  const auto caseOf = [&](int q) -> const Verdict* {
    // The pointer leads into cases, which outlives the walk, so it stays valid in every step.
    for (const Verdict& v : cases)
      if (v.question == q) return &v;
    return nullptr;
  };
  RunProgram([&] {
    int before = 0;
    const auto answer = [&](int q) { return caseOf(q) ? caseOf(q)->text : QString(); };
    // The score is noted anew in each window, so the later check measures this answer's change
    // alone and doesn't depend on how earlier ones were judged.
    WalkThroughQuiz(answer, {.arrived = [&](int, const Question&) { before = Form1->Score; },
                             .judged = [&](int q, const Question&, const QString& verdict) {
                               const Verdict* v = caseOf(q);
                               if (!v) return;
                               EXPECT_EQ(verdict, v->accepted ? facts::Accepted : facts::Rejected)
                                   << "\"" << v->text.toStdString() << "\"";
                               EXPECT_EQ(Form1->Score, before + (v->accepted ? 1 : 0));
                             }});
  });
}

// Takes three readings in each window: on arrival, while the verdict box is open, and after it has
// closed. The middle one must equal the first; only the last may be one higher.
TEST(QuestionWindows, ScoreChangesOnlyOnceTheVerdictBoxIsClosed) {
  RunProgram([] {
    int before = 0;
    std::string labelBefore;
    // No score is ever -1, so if the step for the open box didn't run, the comparison with the
    // score on arrival would fail instead of passing on a stale value.
    int scoreWhileOpen = -1;
    std::string labelWhileOpen;
    bool checkVisibleWhileOpen = false;
    WalkThroughQuiz(facts::CorrectAnswer,
                    {.arrived =
                         [&](int q, const Question& window) {
                           before = Form1->Score;
                           labelBefore = window.score->Caption();
                           // The first window's label is still empty, as nothing has been judged;
                           // a later one already shows the score so far, such as "1" in question
                           // 2.
                           EXPECT_EQ(labelBefore, q == 1 ? "" : std::to_string(before));
                           scoreWhileOpen = -1;
                           labelWhileOpen.clear();
                           checkVisibleWhileOpen = false;
                         },
                     .boxOpen =
                         [&](int, const Question& window) {
                           scoreWhileOpen = Form1->Score;
                           labelWhileOpen = window.score->Caption();
                           checkVisibleWhileOpen =
                               Widget(window.check)->isVisible() && !Widget(window.next)->isVisible();
                         },
                     .judged =
                         [&](int q, const Question& window, const QString&) {
                           // Checked here rather than in the open box, so that a box step that
                           // never ran is noticed too.
                           EXPECT_EQ(scoreWhileOpen, before) << "question " << q;
                           EXPECT_EQ(labelWhileOpen, labelBefore) << "question " << q;
                           EXPECT_TRUE(checkVisibleWhileOpen) << "question " << q;
                           EXPECT_EQ(Form1->Score, before + 1);
                           EXPECT_EQ(window.score->Caption(), std::to_string(before + 1));
                           EXPECT_FALSE(Widget(window.check)->isVisible());
                           EXPECT_TRUE(Widget(window.next)->isVisible());
                         },
                     // Two digits: the label has grown to the right of its fixed left edge.
                     .atResult = [] { EXPECT_GT(Widget(Form13->Label2)->width(), 15); }});
  });
}

TEST(QuestionWindows, EachArrivesAloneAtItsPlaceWithTheFocusInItsEntry) {
  RunProgram([] {
    WalkThroughQuiz([](int) { return QStringLiteral("x"); },
                    {.arrived =
                         [](int q, const Question& window) {
                           EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{window.form}) << "question " << q;
                           // Questions count from 1 and the table from 0.
                           const QPoint place = facts::QuestionWindows[q - 1].place;
                           // The designed frame is what the layout asks for; the next check looks
                           // at where the widget really stands.
                           EXPECT_EQ(placement::ToQt(window.form->DesignedFrame()), QRect(place, facts::FrameSize)) << "question " << q;
                           EXPECT_EQ(Widget(window.form)->frameGeometry().topLeft(), place) << "question " << q;
                           EXPECT_EQ(QApplication::focusWidget(), Widget(window.entry)) << "question " << q;
                         },
                     .judged =
                         [](int q, const Question& window, const QString&) {
                           EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{window.form}) << "question " << q;
                         },
                     .atResult = [] { EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{Form13}); }});
  });
}

// Transient for its window and modal: a compositor that puts a dialog over
// its window puts the box there.
TEST(QuestionWindows, TheVerdictBoxBelongsToTheWindowItJudges) {
  RunProgram([] {
    // The step runs while the box is open, the only time there is an active modal widget to
    // examine.
    WalkThroughQuiz(EmptyAnswer, {.boxOpen = [](int q, const Question& window) {
                      const QWidget* box = QApplication::activeModalWidget();
                      ASSERT_NE(box, nullptr) << "question " << q;
                      EXPECT_EQ(box->windowHandle()->transientParent(), Widget(window.form)->windowHandle())
                          << "question " << q;
                    }});
  });
}

TEST(QuestionWindows, EnterInTheEntryPressesNothing) {
  RunProgram([] {
    // Runs between typing and "Kész", with the focus still in the entry, so both the main Enter
    // key and the keypad's go there.
    WalkThroughQuiz(facts::CorrectAnswer, {.typed = [](int q, const Question& window) {
                      Press(Qt::Key_Return);
                      Press(Qt::Key_Enter, Qt::KeypadModifier);
                      EXPECT_TRUE(Widget(window.check)->isVisible()) << "question " << q;
                      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "question " << q;
                      // All earlier answers were right and this one is not judged yet, hence q -
                      // 1: in question 3 the score is 2.
                      EXPECT_EQ(Form1->Score, q - 1);
                    }});
  });
}

TEST(QuestionWindows, AfterKeszTabReachesTheFirstVisibleControlInTabOrder) {
  RunProgram([&] {
    WalkThroughQuiz(EmptyAnswer, {.judged = [&](int q, const Question& window, const QString&) {
                      EXPECT_EQ(QApplication::focusWidget(), Widget(window.form))
                          << "no control holds the focus in question " << q;
                      Press(Qt::Key_Tab);
                      // The cast gives both branches one pointer type, as the button's and the
                      // entry's widgets differ in class.
                      QWidget* expected = facts::QuestionWindows[q - 1].nextFirst ? static_cast<QWidget*>(Widget(window.next))
                                                                                  : Widget(window.entry);
                      EXPECT_EQ(QApplication::focusWidget(), expected) << "question " << q;
                    }});
  });
}

TEST(QuestionWindows, TextTypedAfterKeszChangesNothing) {
  RunProgram([] {
    WalkThroughQuiz([](int) { return QStringLiteral("rossz"); },
                    {.judged =
                         [](int q, const Question& window, const QString&) {
                           // Typing goes to whatever holds the focus, so the entry must get it
                           // back first; it is then emptied so that the correct answer stands
                           // there alone.
                           window.entry->SetFocus();
                           Widget(window.entry)->clear();
                           Type(facts::CorrectAnswer(q));
                           Press(Qt::Key_Return);
                           // Every answer given before "Kész" is wrong, so the score stays 0
                           // through all eleven windows.
                           EXPECT_EQ(Form1->Score, 0);
                           EXPECT_EQ(window.score->Caption(), "0");
                         },
                     .atResult = [] { EXPECT_EQ(Form13->Label2->Caption(), "0"); }});
  });
}

TEST(QuestionWindows, TovabbIsPressedBySpaceAndTheVerdictBoxByEveryMeans) {
  const Dismiss ways[] = {Dismiss::Enter, Dismiss::Escape, Dismiss::Space, Dismiss::ClickOk, Dismiss::CloseFrame};
  const int status = RunProgram([&] {
    Press(Qt::Key_Space);
    for (int q = 1; q <= 11; ++q) {
      // The remainder picks the way to close the box: question 1 uses Escape, question 5 Enter.
      // Eleven questions use each of the five ways at least twice.
      EXPECT_EQ(Answer(q, facts::CorrectAnswer(q), ways[q % 5]), facts::Accepted);
      Press(Qt::Key_Tab);
      QWidget* const next = Widget(QuestionWindow(q).next);
      // Where the entry comes before "Tovább" in the tab order, the first Tab stops at the entry
      // and a second is needed.
      if (QApplication::focusWidget() != next) Press(Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), next);
      // Odd questions go on with Space, even ones with Return; the next window must then have the
      // focus in its entry, because the next answer is typed there.
      Press(q % 2 ? Qt::Key_Space : Qt::Key_Return);
    }
    EXPECT_EQ(Form1->Score, 11);
    EXPECT_EQ(Form13->Label4->Caption(), facts::ExcellentRating);
    Press(Qt::Key_Space);
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
