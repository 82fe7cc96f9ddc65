/*
 * Declares the window for question 2, where Button1 judges the entry and Button2 leads on to
 * Form4.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// Question window 2.
class TForm3 : public TForm {
  Q_OBJECT
  Q_PROPERTY(TImage* Image1 MEMBER Image1)
  Q_PROPERTY(TEdit* edit1 MEMBER edit1)
  Q_PROPERTY(TButton* Button1 MEMBER Button1)
  Q_PROPERTY(TButton* Button2 MEMBER Button2)
  Q_PROPERTY(TLabel* Label1 MEMBER Label1)
  Q_PROPERTY(TLabel* Label2 MEMBER Label2)

 public:
  TImage* Image1 = nullptr;
  // Spelled in lower case, unlike Edit1 in the other question windows; Form2's step to this window
  // uses this name.
  TEdit* edit1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;

 public slots:
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

extern TForm3* Form3;
