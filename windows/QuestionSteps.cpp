/*
 * Carries the quiz from one window to the next, with the running score kept in Form1->Score and
 * copied into each window's label when needed.
 */
#include "QuestionSteps.h"

#include "Unit1.h"
#include "Unit13.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "Rules.h"

void JudgeAnswer(int question, const TEdit& entry, TButton& check, TButton& next, TLabel& score) {
  const bool accepted = quiz::IsAcceptedAnswer(question, entry.Text());
  ShowMessage(quiz::VerdictMessage(accepted));
  if (accepted) Form1->Score += 1;
  // With "Kész" hidden, the same answer can't be judged again for a second point.
  check.Hide();
  next.Show();
  score.SetCaption(IntToStr(Form1->Score));
}

void GoToQuestion(TForm& current, TForm& next, TEdit& nextEntry, TLabel& nextScore) {
  current.Close();
  next.SetVisible(true);
  nextEntry.SetFocus();  // only once the window is visible
  // The label was not updated while earlier questions were judged.
  nextScore.SetCaption(IntToStr(Form1->Score));
}

void GoToResult(TForm& current) {
  current.Close();
  Form13->SetVisible(true);
  Form13->Label2->SetCaption(IntToStr(Form1->Score));
  Form13->Label4->SetCaption(quiz::RatingText(Form1->Score));
}
