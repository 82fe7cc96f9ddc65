/*
 * Judges question 3, one less than the window's number, then leads to Form5.
 */
#include "Unit4.h"
#include "Unit5.h"
#include "QuestionSteps.h"

TForm4* Form4 = nullptr;

void TForm4::Button1Click(TObject*) { JudgeAnswer(3, *Edit1, *Button1, *Button2, *Label2); }

void TForm4::Button2Click(TObject*) {
  GoToQuestion(*Form4, *Form5, *Form5->Edit1, *Form5->Label2);
}
