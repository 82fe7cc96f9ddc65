/*
 * Declares a form of four labels and a single button, with no entry field.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// The result window.
class TForm13 : public TForm {
 public:
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TButton* Button1 = nullptr;

  // Must not run before the labels are assigned.
  void Button1Click(TObject* Sender);
};

extern TForm13* Form13;
