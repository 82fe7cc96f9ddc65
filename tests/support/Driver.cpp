#include "Driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <utility>

#include "Application.h"
#include "JPEGImage.h"
#include "Program.h"
#include "WindowList.h"

namespace driver {

namespace {

// Lets the window system's events through, as after a user's action: a
// window just shown becomes active before the next action.
void Settle() {
  QCoreApplication::processEvents();
  if (const auto visible = VisibleWindows(); visible.size() == 1 && !QApplication::activeModalWidget())
    if (!QTest::qWaitForWindowActive(Widget(visible.front()), 2000))
      ADD_FAILURE() << "the window did not become active";
}

}  // namespace

void AsTheProgramDoes(const std::function<void()>& handler) { Application->Dispatch(handler); }

int RunProgram(const std::function<void()>& script) {
  CreateWindows();
  return RunLoop(script);
}

int RunLoop(const std::function<void()>& script) {
  QTimer start;
  QTimer leftRunning;
  start.setSingleShot(true);
  leftRunning.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    // As a user would: once the start window is on the screen and the
    // program has had its first idle moment, when it makes the others.
    if (TForm* main = Application->MainForm(); main && !QTest::qWaitForWindowExposed(Widget(main)))
      ADD_FAILURE() << "the start window was not shown";
    QCoreApplication::processEvents();
    Settle();
    script();
    // Fires only while the loop still runs: the script left it going.
    leftRunning.start(0);
  });
  QObject::connect(&leftRunning, &QTimer::timeout, [] {
    ADD_FAILURE() << "the program is still running after the script";
    Application->Terminate();
  });
  start.start(0);
  return Application->Run();
}

void Click(TButton* button) {
  QPushButton* widget = Widget(button);
  ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not visible";
  QTest::mouseClick(widget, Qt::LeftButton);
  Settle();
}

namespace {

QWidget* KeyTarget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

}  // namespace

void Type(const QString& text) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr) << "nothing holds the focus";
  for (const QChar c : text) {
    // QTest::keyClicks cannot map every accented letter to a key; a key
    // event with its text is what the keyboard sends anyway.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }
  Settle();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr) << "no window is active";
  QTest::keyClick(target, key, modifiers);
  Settle();
}

void AnswerNextBox(Dismiss dismiss, std::vector<Box>* boxes, std::function<void()> inspect) {
  auto attempts = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  // The pending timer holds the poll; the poll holds itself only weakly.
  *poll = [=, self = std::weak_ptr(poll)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
      if (++*attempts < 1000) QTimer::singleShot(1, [next = self.lock()] { (*next)(); });
      else ADD_FAILURE() << "no box appeared";
      return;
    }
    if (boxes) {
      Box seen;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.hasIcon = box->icon() != QMessageBox::NoIcon;
      for (QAbstractButton* button : box->buttons()) {
        seen.buttons << button->text();
        seen.buttonHasIcon = seen.buttonHasIcon || !button->icon().isNull();
      }
      seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
      seen.frame = box->frameGeometry();
      boxes->push_back(seen);
    }
    if (inspect) inspect();
    switch (dismiss) {
      case Dismiss::Enter: QTest::keyClick(box, Qt::Key_Return); break;
      case Dismiss::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
      case Dismiss::Space: QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Space); break;
      case Dismiss::ClickOk: QTest::mouseClick(box->buttons().front(), Qt::LeftButton); break;
      case Dismiss::CloseFrame: box->close(); break;
    }
    if (box->isVisible()) ADD_FAILURE() << "the box stayed open";
  };
  QTimer::singleShot(0, [poll] { (*poll)(); });
}

namespace {

// The controls of a question window, the one kind of window with a
// picture; nothing for another. Question windows differ in class but share
// their controls' names, Unit3's entry (edit1) apart.
template <class Form>
std::optional<Question> Controls(Form* form) {
  if constexpr (requires { form->Image1; }) {
    if (!form) return Question{};
    TEdit* entry = nullptr;
    if constexpr (requires { form->edit1; }) entry = form->edit1;
    else entry = form->Edit1;
    return Question{form, entry, form->Button1, form->Button2, form->Label2, form->Label1, form->Image1};
  } else {
    return std::nullopt;
  }
}

}  // namespace

Question QuestionWindow(int question) {
  std::vector<Question> questions;
#define ADD_QUESTION(Class, reference, layout) \
  if (const auto controls = Controls(reference)) questions.push_back(*controls);
  EACH_WINDOW(ADD_QUESTION)
#undef ADD_QUESTION
  if (question < 1 || question > static_cast<int>(questions.size()))
    throw std::out_of_range("no question " + std::to_string(question));
  return questions[static_cast<std::size_t>(question - 1)];
}

std::vector<TForm*> Windows() {
#define REFERENCE(Class, reference, layout) reference,
  return {EACH_WINDOW(REFERENCE)};
#undef REFERENCE
}

std::vector<TForm*> VisibleWindows() {
  std::vector<TForm*> visible;
  for (TForm* form : Windows())
    if (form && Widget(form)->isVisible()) visible.push_back(form);
  return visible;
}

namespace {

// Presses "Kész" and closes the verdict box with `dismiss`, after
// `whileOpen`; returns the box's text.
QString Check(const Question& window, Dismiss dismiss, std::function<void()> whileOpen = {}) {
  std::vector<Box> boxes;
  AnswerNextBox(dismiss, &boxes, std::move(whileOpen));
  Click(window.check);
  return boxes.empty() ? QString() : boxes.front().text;
}

}  // namespace

QString Answer(int question, const QString& text, Dismiss dismiss) {
  const Question window = QuestionWindow(question);
  Type(text);
  return Check(window, dismiss);
}

void WalkThroughQuiz(const std::function<QString(int question)>& answer, const Steps& steps) {
  Click(Form1->Button1);
  for (int q = 1; q <= 11; ++q) {
    const Question window = QuestionWindow(q);
    if (steps.arrived) steps.arrived(q, window);
    Type(answer(q));
    if (steps.typed) steps.typed(q, window);
    std::function<void()> whileOpen;
    if (steps.boxOpen) whileOpen = [&] { steps.boxOpen(q, window); };
    const QString verdict = Check(window, steps.dismiss ? steps.dismiss(q) : Dismiss::Enter, whileOpen);
    if (steps.judged) steps.judged(q, window, verdict);
    Click(window.next);
  }
  if (steps.atResult) steps.atResult();
  Click(Form13->Button1);
}

}  // namespace driver
