// One complete run from "Kezd" to "Vége", the one memcheck watches: every
// window, every picture drawn, both verdicts, the box closed every way.
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/QuizFacts.h"
#include "Unit1.h"
#include "Unit13.h"

namespace {

using namespace driver;

TEST(Memcheck, CompleteRunFromKezdToVege) {
  // Every answer right but a wrong one and an empty one.
  const auto answer = [](int q) {
    return q == 3 ? QStringLiteral("rossz") : q == 6 ? QString() : facts::CorrectAnswer(q);
  };
  const Dismiss ways[] = {Dismiss::Enter, Dismiss::Escape, Dismiss::Space, Dismiss::ClickOk, Dismiss::CloseFrame};
  QString score;
  const int status = RunProgram([&] {
    WalkThroughQuiz(answer, {.atResult = [&] { score = QString::fromStdString(Form13->Label2->Caption()); },
                             .dismiss = [&](int q) { return ways[q % 5]; }});
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(score, "9");
}

}  // namespace
