/*
 * Declares a form holding pointers to its controls, with a click handler for either button.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// Question window 7.
class TForm8 : public TForm {
 public:
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TEdit* Edit1 = nullptr;
  TImage* Image1 = nullptr;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

// Including this header creates no form, only access to the pointer.
extern TForm8* Form8;
