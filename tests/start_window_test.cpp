// Start-up, the start window and "Kezd".
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <algorithm>

#include "QtPlacement.h"
#include "Application.h"
#include "support/Driver.h"
#include "support/QuizFacts.h"
#include "Program.h"
#include "Unit1.h"
#include "Unit13.h"
#include "Unit2.h"

namespace {

using namespace driver;

// The start window is made and painted first; the others exist, hidden and
// laid out, by the time a user can act.
TEST(StartUp, AllThirteenWindowsExistHiddenAndLaidOutOnceTheStartWindowIsUp) {
  const int status = RunProgram([] {
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), std::size(facts::AllWindows));
    for (std::size_t i = 0; i < windows.size(); ++i) {
      ASSERT_NE(windows[i], nullptr) << "Form" << i + 1;
      EXPECT_EQ(Widget(windows[i])->windowTitle(), facts::AllWindows[i].caption);
      EXPECT_EQ(placement::ToQt(windows[i]->DesignedFrame()), QRect(facts::AllWindows[i].place, facts::FrameSize));
    }
    EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{Form1});
    EXPECT_EQ(Form1->Score, 0);
    for (int q = 1; q <= 11; ++q) EXPECT_EQ(QuestionWindow(q).score->Caption(), "") << q;
    EXPECT_EQ(Form13->Label2->Caption(), "");
    EXPECT_EQ(Form13->Label4->Caption(), "");
    Widget(Form1)->close();
  });
  EXPECT_EQ(status, 0);
}

// Kezd may come before the program's first idle moment, when it makes the
// question windows: they are made before its handler runs.
TEST(StartUp, KezdBeforeTheFirstIdleMomentFindsQuestionWindowOneReady) {
  CreateWindows();
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr) << "made before the start window was painted";
  Widget(Form1->Button1)->click();
  EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{Form2});
  const auto windows = Windows();
  EXPECT_EQ(std::count(windows.begin(), windows.end(), nullptr), 0);
  Application->Terminate();
  EXPECT_EQ(Application->Run(), 0);
}

TEST(StartWindow, ShowsTheTaskInSilverBoldItalicBookman) {
  RunProgram([] {
    EXPECT_EQ(Form1->Label1->Caption(), "Nevezd meg a számítógép részeit!");
    EXPECT_EQ(Form1->Label2->Caption(), " Csak kisbetűket használj! Ügyelj a helyesírásra!");
    EXPECT_EQ(Widget(Form1->Button1)->text(), "Kezd");
    EXPECT_EQ(Widget(Form1->Label1)->pos(), facts::TaskPlace);
    EXPECT_EQ(Widget(Form1->Label2)->pos(), facts::HintPlace);
    EXPECT_EQ(Widget(Form1->Button1)->geometry(), QRect(facts::StartWindow.button, facts::ButtonSize));
    for (TLabel* label : {Form1->Label1, Form1->Label2}) {
      const QFontInfo face(Widget(label)->font());
      EXPECT_TRUE(face.family().startsWith("URW Bookman")) << face.family().toStdString();
      EXPECT_TRUE(face.bold() && face.italic());
      EXPECT_EQ(Widget(label)->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    }
    EXPECT_EQ(Widget(Form1->Label1)->font().pixelSize(), 24);
    EXPECT_EQ(Widget(Form1->Label2)->font().pixelSize(), 16);
    EXPECT_EQ(Widget(Form1->Button1)->font().pixelSize(), 15);
    EXPECT_EQ(Widget(Form1)->palette().color(QPalette::Window), QColor(facts::StartColour));
    // The labels have been drawn with real glyphs: silver pixels in their box.
    const QImage shot = Widget(Form1)->grab().toImage();
    int silver = 0;
    const QRect box = Widget(Form1->Label1)->geometry();
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) silver += shot.pixelColor(x, y) == QColor(192, 192, 192);
    EXPECT_GT(silver, 500) << "the task line was drawn without glyphs";
    EXPECT_GT(Widget(Form1->Label1)->width(), 350);
    Widget(Form1)->close();
  });
}

TEST(StartWindow, FocusIsOnKezdWhenShown) {
  RunProgram([] {
    EXPECT_EQ(QApplication::focusWidget(), Widget(Form1->Button1));
    Widget(Form1)->close();
  });
}

enum class Start { Click, Enter, Space };

class Kezd : public testing::TestWithParam<Start> {};

TEST_P(Kezd, HidesTheStartWindowAndShowsQuestionWindowOneWithTheFocusInItsEntry) {
  const int status = RunProgram([] {
    switch (GetParam()) {
      case Start::Click: Click(Form1->Button1); break;
      case Start::Enter: Press(Qt::Key_Return); break;
      case Start::Space: Press(Qt::Key_Space); break;
    }
    EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{Form2});
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(QApplication::focusWidget(), Widget(Form2->Edit1));
    EXPECT_EQ(Form2->Edit1->Text(), "");
    EXPECT_EQ(Form2->Label2->Caption(), "");
    EXPECT_EQ(Form1->Score, 0);
    // Closing a question window through its frame ends the program.
    Widget(Form2)->close();
    EXPECT_TRUE(VisibleWindows().empty());
  });
  EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(ByEveryMeans, Kezd, testing::Values(Start::Click, Start::Enter, Start::Space));

TEST(StartWindow, ClosedBeforeKezdEndsTheProgramWithNoQuestionShown) {
  bool questionShown = false;
  const int status = RunProgram([&] {
    Widget(Form1)->close();
    questionShown = !Widget(Form2)->isHidden() || Widget(Form2)->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // The close stops the message loop, which then destroys the windows;
    // until then the start window stays as it is.
    EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{Form1});
  });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(questionShown);
}

}  // namespace
