// Window code with names of its own and of the standard library that begin
// with Q or q, for the layer check to let pass.
#include <queue>

#include "Unit2.h"

struct Question {
  int Number();
};

int Question::Number() { return 2; }

int ShowQueued(TForm2& form) {
  std::queue<Question> questions;
  questions.push(Question{});
  form.Show();
  return questions.front().Number();
}
