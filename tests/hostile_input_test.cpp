// Hostile typing in every question window: huge pastes, control and
// invisible characters, text outside Windows-1250, input while the verdict
// box is open, a double click on "Kész", Tab and Enter storms. Each window
// gives one verdict, the score rises at most once a window, and the quiz
// runs on to "Vége".
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>

#include "support/Driver.h"
#include "support/QuizFacts.h"
#include "Unit1.h"
#include "Unit13.h"

namespace {

using namespace driver;
using facts::CorrectAnswer;

// The question whose window is showing; 0 when none is.
int CurrentQuestion() {
  for (int q = 1; q <= 11; ++q)
    if (Widget(QuestionWindow(q).form)->isVisible()) return q;
  return 0;
}

void Paste(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  Press(Qt::Key_V, Qt::ControlModifier);
}

// What a user does on the window system's side: through the window, so
// that a modal box blocks it.
void ClickThroughWindow(QWidget* widget) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    widget->mapTo(widget->window(), widget->rect().center()));
}
void TypeThroughWindow(QWidget* window, const QString& keys) {
  for (const QChar c : keys) QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// One key whose text is more than one UTF-16 unit, as an input method sends it.
void TypeOneKey(const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(QApplication::focusWidget(), &press);
  QApplication::sendEvent(QApplication::focusWidget(), &release);
}

struct Verdict {
  int question;
  QString text;
  int scoreBefore;
};

// Closes every box that opens with Enter, noting its verdict; `whileOpen`
// runs first, with the question window the box belongs to.
class BoxCloser {
 public:
  explicit BoxCloser(std::function<void(const Question&)> whileOpen) : whileOpen_(std::move(whileOpen)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { CloseOpenBox(); });
    poll_.start(1);
  }
  const std::vector<Verdict>& Verdicts() const { return verdicts_; }

 private:
  void CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == handling_) return;
    // A second box opened from inside this one is noted and closed too.
    QMessageBox* const outer = std::exchange(handling_, box);
    const int q = CurrentQuestion();
    verdicts_.push_back({q, box->text(), Form1->Score});
    if (whileOpen_ && q > 0) whileOpen_(QuestionWindow(q));
    QTest::keyClick(box, Qt::Key_Return);
    if (box->isVisible()) ADD_FAILURE() << "the verdict box stayed open";
    handling_ = outer;
  }

  std::function<void(const Question&)> whileOpen_;
  QTimer poll_;
  std::vector<Verdict> verdicts_;
  QMessageBox* handling_ = nullptr;
};

struct Hostile {
  const char* name;
  // Done in each question window that arrives, from its entry; "Kész" is
  // clicked after it unless it was pressed already.
  std::function<void(int question, const Question&)> act;
  // The verdict every window must give, where the input decides it.
  std::optional<bool> accepted;
  std::function<void(const Question&)> whileBoxOpen = {};
  // What the entry must hold once the window has given its verdict.
  std::function<QString(int question)> entryAfter = {};
};

// Keys pressed while a question window shows; a storm stops at "Vége".
void Storm(int times, const std::function<void(int)>& keys) {
  for (int i = 0; i < times && CurrentQuestion() != 0; ++i) keys(i);
}

const Hostile Cases[] = {
    {"PasteOf100000Characters", [](int, const Question&) { Paste(QString(100000, QChar(0x00E9))); }, false, {},
     [](int) { return QString(100000, QChar(0x00E9)); }},
    {"PasteOfTheAnswer", [](int q, const Question&) { Paste(CorrectAnswer(q)); }, true},
    {"TypedControlCharacters", [](int, const Question&) { Type(QString::fromLatin1("\x01\x02\x07\x08\x1b\x7fx")); },
     false},
    {"PastedControlCharacters",
     [](int q, const Question&) { Paste(QChar(0) + CorrectAnswer(q) + QString::fromLatin1("\x01\t\x1b")); }, false},
    {"RightToLeftMarkBeforeTheAnswer", [](int q, const Question&) { Type(QChar(0x200F) + CorrectAnswer(q)); }, false},
    {"RightToLeftOverrideAfterTheAnswer",
     [](int q, const Question&) { Paste(CorrectAnswer(q) + QChar(0x202E) + "xyz"); }, false},
    {"EmojiTypedAsOneKey",
     [](int q, const Question&) {
       Type(CorrectAnswer(q));
       TypeOneKey(QString::fromUtf8("\xF0\x9F\x98\x80"));
     },
     false},
    // Halves of a pair, each a key of its own, are not text: the entry keeps the answer.
    {"EmojiTypedAsSurrogateHalves",
     [](int q, const Question&) { Type(CorrectAnswer(q) + QString::fromUtf8("\xF0\x9F\x98\x80")); }, true, {},
     CorrectAnswer},
    {"PastedEmojiWithJoiners",
     [](int, const Question&) {
       Paste(QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB\xEF\xB8\x8F"));
     },
     false},
    {"TextOutsideWindows1250", [](int, const Question&) { Type(QString::fromUtf8("клавиатура 键盘 ĉ ß ﬁ")); }, false},
    {"LoneSurrogatePasted", [](int q, const Question&) { Paste(CorrectAnswer(q) + QChar(0xD800)); }, false},
    {"TypingAndClicksWhileTheBoxIsOpen", [](int q, const Question&) { Type(CorrectAnswer(q)); }, true,
     [](const Question& w) {
       Type("zzz");
       TypeThroughWindow(Widget(w.form), "zzz");
       ClickThroughWindow(Widget(w.check));
       ClickThroughWindow(Widget(w.entry));
       QCoreApplication::processEvents();
     },
     CorrectAnswer},
    {"DoubleClickOnKesz",
     [](int q, const Question& w) {
       Type(CorrectAnswer(q));
       QTest::mouseDClick(Widget(w.check), Qt::LeftButton);
       QCoreApplication::processEvents();
     },
     true},
    {"DoubleClickOnKeszThroughTheWindow",
     [](int q, const Question& w) {
       Type(CorrectAnswer(q));
       QPushButton* check = Widget(w.check);
       QTest::mouseDClick(Widget(w.form)->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          check->mapTo(check->window(), check->rect().center()));
       QCoreApplication::processEvents();
     },
     true},
    {"EnterStormInTheEntry",
     [](int q, const Question&) {
       Type(CorrectAnswer(q));
       Storm(30, [](int) {
         Press(Qt::Key_Return);
         Press(Qt::Key_Enter, Qt::KeypadModifier);
       });
     },
     true},
    {"TabAndEnterStorm",
     [](int q, const Question&) {
       Type(CorrectAnswer(q));
       Storm(25, [](int) {
         Press(Qt::Key_Tab);
         Press(Qt::Key_Return);
       });
     },
     std::nullopt},
    {"TabStormThenSpace",
     [](int, const Question&) {
       Storm(40, [](int i) { Press(i % 3 ? Qt::Key_Tab : Qt::Key_Backtab); });
       Press(Qt::Key_Space);
     },
     false},
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

class HostileInput : public testing::TestWithParam<Hostile> {};

TEST_P(HostileInput, EachWindowGivesOneVerdictAndTheQuizRunsOnToVege) {
  const Hostile& hostile = GetParam();
  std::vector<Verdict> verdicts;
  QString scoreShown;
  const int status = RunProgram([&] {
    BoxCloser closer(hostile.whileBoxOpen);
    Click(Form1->Button1);
    for (int q = 1; q <= 11; ++q) {
      // A storm may have moved past this window already.
      if (CurrentQuestion() != q) continue;
      const Question window = QuestionWindow(q);
      hostile.act(q, window);
      if (CurrentQuestion() != q) continue;
      if (Widget(window.check)->isVisible()) Click(window.check);
      if (hostile.entryAfter) {
        EXPECT_EQ(Widget(window.entry)->text(), hostile.entryAfter(q)) << "question " << q;
      }
      if (CurrentQuestion() == q) Click(window.next);
    }
    ASSERT_EQ(VisibleWindows(), std::vector<TForm*>{Form13});
    scoreShown = QString::fromStdString(Form13->Label2->Caption());
    Click(Form13->Button1);
    verdicts = closer.Verdicts();
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(VisibleWindows().empty());

  ASSERT_EQ(verdicts.size(), 11u) << "one verdict a window";
  int score = 0;
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    const Verdict& v = verdicts[i];
    EXPECT_EQ(v.question, static_cast<int>(i) + 1);
    ASSERT_TRUE(v.text == facts::Accepted || v.text == facts::Rejected) << v.text.toStdString();
    if (hostile.accepted) {
      EXPECT_EQ(v.text == facts::Accepted, *hostile.accepted) << "question " << v.question;
    }
    EXPECT_EQ(v.scoreBefore, score) << "question " << v.question;
    score += v.text == facts::Accepted ? 1 : 0;
  }
  EXPECT_EQ(scoreShown, QString::number(score));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileInput, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Hostile>& param) { return param.param.name; });

}  // namespace
