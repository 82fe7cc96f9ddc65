/*
 * Declares a form that pairs an entry field with two buttons, each with its own click handler.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// Question window 10.
class TForm11 : public TForm {
 public:
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TEdit* Edit1 = nullptr;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

// Declaration only; one source file must define it.
extern TForm11* Form11;
