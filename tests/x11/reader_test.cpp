// The quiz played by keyboard alone under Orca, a real screen reader, as a
// pupil who cannot see the screen plays it: what Orca says as each window
// comes, at the verdict box, once the box is closed, on the way to
// "Tovább", and when the pupil has it read the whole window.
#include <QCoreApplication>

#include "ProgramOnX.h"
#include "Orca.h"

namespace {

// The names the entry field and the picture boxes are given.
const QString Entry = QStringLiteral("Válasz");
const QString Picture = QStringLiteral("Kép");
const QString ScoreLine = QStringLiteral("Pontszámod:");

// The question answered wrongly, so that the run ends with 10 points.
constexpr int WrongQuestion = 5;

class UnderAScreenReader : public OnX {
 protected:
  void SetUp() override {
    OnX::SetUp();
    if (HasFatalFailure()) return;
    reader_ = std::make_unique<Orca>();
    ASSERT_TRUE(reader_->Ready()) << reader_->Failure().toStdString();
    Note(QStringLiteral("screen reader: ") + reader_->Version());
  }

  void TearDown() override {
    reader_.reset();
    OnX::TearDown();
  }

  // Checks that the reader says `texts`, in this order, at `step`, and
  // `control`, the one that takes the focus, before or after them, and
  // that it then falls silent; returns all it said.
  QStringList Hear(const QString& step, const QStringList& texts, const QString& control = {}) {
    EXPECT_TRUE(reader_->WaitToHear(texts) && (control.isEmpty() || reader_->WaitToHear({control})))
        << step.toStdString() << ": expected " << texts.join(QStringLiteral(" | ")).toStdString() << " and "
        << control.toStdString() << "; heard " << reader_->Heard().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(reader_->WaitUntilQuiet()) << step.toStdString() << ": the reader does not stop talking";
    const QStringList heard = reader_->Heard();
    reader_->EndStep(step);
    return heard;
  }

  // Waits a while for the reader to say `texts` and to fall silent, and
  // keeps what it said, without checking it.
  void Listen(const QString& step, const QStringList& texts) {
    reader_->WaitToHear(texts, 15s);
    reader_->WaitUntilQuiet();
    reader_->EndStep(step);
  }

  // Orca's "read the whole window": the keypad's plus, twice.
  void ReadWholeWindow(const QString& step, const QStringList& texts) {
    ASSERT_TRUE(Session->Key(QStringLiteral("KP_Add")) && Session->Key(QStringLiteral("KP_Add")));
    Hear(step, texts);
  }

 private:
  std::unique_ptr<Orca> reader_;
};

QString Score(int score) { return ScoreLine + QStringLiteral(" ") + QString::number(score); }

TEST_F(UnderAScreenReader, APupilHearsEveryWindowWholeAndEveryScore) {
  Program program;
  const std::optional<unsigned long> start = program.WaitForWindow(StartWindow);
  ASSERT_TRUE(start) << "no start window";
  Hear(QStringLiteral("the start window appears"),
       {Title(StartWindow), QStringLiteral("Nevezd meg a számítógép részeit!"),
        QStringLiteral("Csak kisbetűket használj! Ügyelj a helyesírásra!")},
       QStringLiteral("Kezd"));
  ASSERT_TRUE(WaitUntilActive(*start));
  Settled(*start);
  // Orca's "where am I" tells where the focus is, and the key stays Orca's.
  ASSERT_TRUE(Session->Key(QStringLiteral("KP_Enter")));
  Hear(QStringLiteral("where am I in the start window"), {QStringLiteral("Kezd")});
  EXPECT_EQ(program.Windows().size(), 1u) << "Orca's \"where am I\" key reached the program";

  int score = 0;
  for (int question = 1; question <= 11; ++question) {
    const DesignedWindow& designed = QuestionWindows[question - 1];
    const QString step = QStringLiteral("question %1: ").arg(question);
    ASSERT_TRUE(Session->Key(QStringLiteral("space")));  // "Kezd" or "Tovább"
    const std::optional<unsigned long> window = program.WaitForWindow(designed);
    ASSERT_TRUE(window) << "no window " << designed.caption;
    Hear(step + QStringLiteral("the window appears"),
         {Title(designed), question == 1 ? ScoreLine : Score(score)}, Entry);
    ASSERT_TRUE(WaitUntilActive(*window));
    Settled(*window);

    const bool right = question != WrongQuestion;
    ASSERT_TRUE(Session->Type(right ? facts::CorrectAnswer(question) : QStringLiteral("útvonaltervező")));
    // Tab goes from the entry to "Kész" in every window. Orca may still be
    // handling the keys typed and then cuts short what it says of "Kész",
    // so that is only waited for a while, not checked; the box is.
    ASSERT_TRUE(Session->Key(QStringLiteral("Tab")));
    Listen(step + QStringLiteral("Tab to Kész"), {QStringLiteral("Kész")});
    ASSERT_TRUE(Session->Key(QStringLiteral("space")));
    const QString verdict = QString::fromUtf8(right ? facts::Accepted : facts::Rejected);
    const QStringList box =
        Hear(step + QStringLiteral("the verdict box"), {QString::fromUtf8(facts::BoxTitle), verdict}, QStringLiteral("OK"));
    if (right) {
      EXPECT_FALSE(box.join(' ').contains(QString::fromUtf8(facts::Rejected))) << step.toStdString();
    }
    ASSERT_TRUE(Session->Key(QStringLiteral("Return")));
    ASSERT_TRUE(program.WaitUntilNoBox());
    score += right ? 1 : 0;
    const QStringList closed = Hear(step + QStringLiteral("the box is closed"), {Title(designed), Score(score)});
    // "Kész" is hidden by then, and the focus is on the window itself.
    EXPECT_FALSE(closed.join(' ').contains(QStringLiteral("Kész"))) << step.toStdString() << "the hidden Kész is said: "
                                                                    << closed.join(QStringLiteral(" | ")).toStdString();

    // The first Tab after "Kész" goes to the first of the entry and
    // "Tovább" in the tab order.
    ASSERT_TRUE(Session->Key(QStringLiteral("Tab")));
    if (!designed.nextFirst) {
      Hear(step + QStringLiteral("Tab to the entry"), {Entry});
      ASSERT_TRUE(Session->Key(QStringLiteral("Tab")));
    }
    Hear(step + QStringLiteral("Tab to Tovább"), {QStringLiteral("Tovább")});
    // Read once "Tovább" has the focus: Orca 43 was seen to move the focus
    // to the last control it read ("Kész" before the answer), where the
    // answer typed next would go.
    if (question == 2)
      ReadWholeWindow(step + QStringLiteral("read the whole window"),
                      {Picture, facts::CorrectAnswer(question), QStringLiteral("Tovább"), Score(score)});
  }

  ASSERT_TRUE(Session->Key(QStringLiteral("space")));
  const std::optional<unsigned long> result = program.WaitForWindow(ResultWindow);
  ASSERT_TRUE(result) << "no result window";
  const QStringList sentence{QStringLiteral("A maximális 11 pontból elértél"), QStringLiteral("10"),
                             QStringLiteral("pontot."), QString::fromUtf8(facts::GoodRating)};
  Hear(QStringLiteral("the result window appears"), QStringList{Title(ResultWindow)} + sentence,
       QStringLiteral("Vége"));
  ASSERT_TRUE(WaitUntilActive(*result));
  Settled(*result);
  ReadWholeWindow(QStringLiteral("the result window: read the whole window"), sentence + QStringList{QStringLiteral("Vége")});
  ASSERT_TRUE(Session->Key(QStringLiteral("space")));
  EXPECT_EQ(program.Process().WaitForExit(), 0) << program.Process().Ending().toStdString();
  // Nothing is printed, also with a screen reader asking the program things.
  EXPECT_EQ(program.Process().Process().readAllStandardError().toStdString(), "");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
