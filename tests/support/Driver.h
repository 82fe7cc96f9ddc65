#pragma once

// Drives the real windows as a user would: clicks, typed text and keys,
// sent to whatever holds the focus, with the message loop running.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "Forms.h"
#include "JPEGImage.h"
#include "QtSide.h"
#include "QuizFacts.h"

namespace driver {

// The Qt widget behind a window or a control, to look at it from outside.
template <class Object>
auto* Widget(Object* object) {
  return &QtSide::Of(*object);
}

// Runs a click's handler as the program's windows do: through the
// application object.
void AsTheProgramDoes(const std::function<void()>& handler);

// Creates the thirteen windows, runs the message loop with `script` started
// inside it once the start window has been painted and the program has
// been idle, and returns the loop's exit status. A script that leaves the
// program running is a failure; the loop is then ended for it.
int RunProgram(const std::function<void()>& script);
// The same with whatever windows the test has created itself.
int RunLoop(const std::function<void()>& script);

void Click(TButton* button);
// Types the text into the focused widget, one key event a character.
void Type(const QString& text);
// Presses and releases a key on the focused widget, or on the active window.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What a verdict or error box showed.
struct Box {
  QString title;
  QString text;
  bool hasIcon = false;
  bool buttonHasIcon = false;
  QStringList buttons;
  bool applicationModal = false;
  QRect frame;
};

using facts::Dismiss;

// Arms an answer for the next modal box to appear: `inspect` runs while it
// is open, then it is closed as `dismiss` says. The box is appended to
// `boxes` when given.
void AnswerNextBox(Dismiss dismiss, std::vector<Box>* boxes = nullptr,
                   std::function<void()> inspect = {});

// The controls of question window 1 to 11.
struct Question {
  TForm* form;
  TEdit* entry;
  TButton* check;
  TButton* next;
  TLabel* score;
  TLabel* caption;
  TImage* image;
};
Question QuestionWindow(int question);

// The thirteen windows, Form1 first.
std::vector<TForm*> Windows();
// The windows of the program that are visible.
std::vector<TForm*> VisibleWindows();

// Answers question `question` by typing `text` and pressing "Kész"; the
// verdict box is closed with `dismiss` and its text returned.
QString Answer(int question, const QString& text, Dismiss dismiss = Dismiss::Enter);

// What a walk through the quiz does besides answering; each step is optional.
struct Steps {
  // In each question window as it is shown.
  std::function<void(int question, const Question& window)> arrived = {};
  // Once the answer is typed, before "Kész".
  std::function<void(int question, const Question& window)> typed = {};
  // While the verdict box is open.
  std::function<void(int question, const Question& window)> boxOpen = {};
  // Once the box is closed, with its text, before "Tovább".
  std::function<void(int question, const Question& window, const QString& verdict)> judged = {};
  // In the result window, before "Vége".
  std::function<void()> atResult = {};
  // How the box of each question is closed; with Enter when not given.
  std::function<Dismiss(int question)> dismiss = {};
};

// Runs the whole quiz from "Kezd" to "Vége": in each question window types
// `answer(question)`, presses "Kész", closes the verdict box and presses
// "Tovább", doing `steps` on the way.
void WalkThroughQuiz(const std::function<QString(int question)>& answer, const Steps& steps = {});
// The answer of a walk that types nothing.
inline QString EmptyAnswer(int) { return {}; }

}  // namespace driver
