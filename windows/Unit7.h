/*
 * Declares the window for question 6, where Button1 judges the entry and Button2 leads on to
 * Form8.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// Question window 6.
class TForm7 : public TForm {
  Q_OBJECT
  Q_PROPERTY(TImage* Image1 MEMBER Image1)
  Q_PROPERTY(TLabel* Label1 MEMBER Label1)
  Q_PROPERTY(TLabel* Label2 MEMBER Label2)
  Q_PROPERTY(TButton* Button1 MEMBER Button1)
  Q_PROPERTY(TButton* Button2 MEMBER Button2)
  Q_PROPERTY(TEdit* Edit1 MEMBER Edit1)

 public:
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  // Shows the running score, set by GoToQuestion on arrival and again by JudgeAnswer after the
  // verdict.
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TEdit* Edit1 = nullptr;

 public slots:
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

extern TForm7* Form7;
