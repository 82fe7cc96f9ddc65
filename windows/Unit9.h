/*
 * Declares a form and the global pointer through which other windows can reach its public
 * controls.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// Question window 8.
class TForm9 : public TForm {
 public:
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  // Public, so code outside the class can pass it on.
  TEdit* Edit1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

extern TForm9* Form9;
