#pragma once

// The steps that all question windows share.

#include "Controls.h"
#include "Forms.h"

// "Kész": judges the entry's text in the verdict box, adds the point once
// the box is closed, then swaps "Kész" for "Tovább" and shows the score.
void JudgeAnswer(int question, const TEdit& entry, TButton& check, TButton& next, TLabel& score);

// "Tovább": leaves this window for the next question's, with the focus in
// its entry field and the score in its label.
void GoToQuestion(TForm& current, TForm& next, TEdit& nextEntry, TLabel& nextScore);

// "Tovább" of the last question: leaves it for the result window, filled in.
void GoToResult(TForm& current);
