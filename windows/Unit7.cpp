/*
 * Judges question 6 in Form7, then closes it and moves on to Form8.
 */
#include "Unit7.h"
#include "Unit8.h"
#include "QuestionSteps.h"

TForm7* Form7 = nullptr;

void TForm7::Button1Click(TObject*) { JudgeAnswer(6, *Edit1, *Button1, *Button2, *Label2); }

void TForm7::Button2Click(TObject*) {
  GoToQuestion(*Form7, *Form8, *Form8->Edit1, *Form8->Label2);
}
