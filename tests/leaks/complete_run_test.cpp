// One complete run from "Kezd" to "Vége", the one memcheck watches: every
// window, every picture drawn, both verdicts, the box closed every way.
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "windows/Unit1.h"
#include "windows/Unit13.h"

namespace {

using namespace driver;

TEST(Memcheck, CompleteRunFromKezdToVege) {
  const QString answers[11] = {"billentyűzet", "cd író", "rossz", "floppy", "GPS", "",
                               "botkormány", "képernyő", "nyomtató", "PDA", "pen drive"};
  const Dismiss ways[] = {Dismiss::Enter, Dismiss::Escape, Dismiss::Space, Dismiss::ClickOk, Dismiss::CloseFrame};
  QString score;
  const int status = RunProgram([&] {
    Click(Form1->Button1);
    for (int q = 1; q <= 11; ++q) {
      Answer(q, answers[q - 1], ways[q % 5]);
      Click(QuestionWindow(q).next);
    }
    score = QString::fromStdString(Form13->Label2->Caption());
    Click(Form13->Button1);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(score, "9");
}

}  // namespace
