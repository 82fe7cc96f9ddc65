/*
 * Judges question 9, one less than the window's number, then leads on to Form11.
 */
#include "Unit10.h"
#include "Unit11.h"
#include "QuestionSteps.h"

TForm10* Form10 = nullptr;

void TForm10::Button1Click(TObject*) { JudgeAnswer(9, *Edit1, *Button1, *Button2, *Label2); }

void TForm10::Button2Click(TObject*) {
  GoToQuestion(*Form10, *Form11, *Form11->Edit1, *Form11->Label2);
}
