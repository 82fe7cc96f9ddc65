/*
 * Judges question 8 in Form9, then closes it and moves on to Form10.
 */
#include "Unit9.h"
#include "Unit10.h"
#include "QuestionSteps.h"

TForm9* Form9 = nullptr;

void TForm9::Button1Click(TObject*) { JudgeAnswer(8, *Edit1, *Button1, *Button2, *Label2); }

void TForm9::Button2Click(TObject*) {
  GoToQuestion(*Form9, *Form10, *Form10->Edit1, *Form10->Label2);
}
