/*
 * Declares a form with two click handlers, reachable from other units through one global pointer.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// Question window 9.
class TForm10 : public TForm {
 public:
  // Null until assigned after construction.
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* Edit1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TImage* Image1 = nullptr;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

extern TForm10* Form10;
