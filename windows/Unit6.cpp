/*
 * Judges question 5 in Form6, then closes it and moves on to Form7.
 */
#include "Unit6.h"
#include "Unit7.h"
#include "QuestionSteps.h"

TForm6* Form6 = nullptr;

void TForm6::Button1Click(TObject*) { JudgeAnswer(5, *Edit1, *Button1, *Button2, *Label2); }

void TForm6::Button2Click(TObject*) {
  GoToQuestion(*Form6, *Form7, *Form7->Edit1, *Form7->Label2);
}
