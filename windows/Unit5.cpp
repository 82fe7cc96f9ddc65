/*
 * Judges question 4 in Form5, then closes it and moves on to Form6.
 */
#include "Unit5.h"
#include "Unit6.h"
#include "QuestionSteps.h"

TForm5* Form5 = nullptr;

void TForm5::Button1Click(TObject*) { JudgeAnswer(4, *Edit1, *Button1, *Button2, *Label2); }

void TForm5::Button2Click(TObject*) {
  GoToQuestion(*Form5, *Form6, *Form6->Edit1, *Form6->Label2);
}
