/*
 * Judges question 10 in Form11, then opens Form12 with the score carried over.
 */
#include "Unit11.h"
#include "Unit12.h"
#include "QuestionSteps.h"

TForm11* Form11 = nullptr;

void TForm11::Button1Click(TObject*) { JudgeAnswer(10, *Edit1, *Button1, *Button2, *Label2); }

void TForm11::Button2Click(TObject*) {
  GoToQuestion(*Form11, *Form12, *Form12->Edit1, *Form12->Label2);
}
