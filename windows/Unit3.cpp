/*
 * Judges question 2 from edit1, then hands the focus to Form4's entry field.
 */
#include "Unit3.h"
#include "Unit4.h"
#include "QuestionSteps.h"

TForm3* Form3 = nullptr;

void TForm3::Button1Click(TObject*) { JudgeAnswer(2, *edit1, *Button1, *Button2, *Label2); }

void TForm3::Button2Click(TObject*) {
  GoToQuestion(*Form3, *Form4, *Form4->Edit1, *Form4->Label2);
}
