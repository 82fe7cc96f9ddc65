/*
 * Judges question 11, the last, so Button2 leads to the result window.
 */
#include "Unit12.h"
#include "QuestionSteps.h"

TForm12* Form12 = nullptr;

void TForm12::Button1Click(TObject*) { JudgeAnswer(11, *Edit1, *Button1, *Button2, *Label2); }

void TForm12::Button2Click(TObject*) { GoToResult(*Form12); }
