/*
 * Judges question 7 in Form8, then closes it and moves on to Form9.
 */
#include "Unit8.h"
#include "Unit9.h"
#include "QuestionSteps.h"

TForm8* Form8 = nullptr;

void TForm8::Button1Click(TObject*) { JudgeAnswer(7, *Edit1, *Button1, *Button2, *Label2); }

void TForm8::Button2Click(TObject*) {
  GoToQuestion(*Form8, *Form9, *Form9->Edit1, *Form9->Label2);
}
