/*
 * Judges question 1, then leads on to Form3, whose entry field is edit1.
 */
#include "Unit2.h"
#include "Unit3.h"
#include "QuestionSteps.h"

TForm2* Form2 = nullptr;

void TForm2::Button1Click(TObject*) { JudgeAnswer(1, *Edit1, *Button1, *Button2, *Label2); }

void TForm2::Button2Click(TObject*) {
  GoToQuestion(*Form2, *Form3, *Form3->edit1, *Form3->Label2);
}
