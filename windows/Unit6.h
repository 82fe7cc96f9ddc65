/*
 * Declares a form's controls and click handlers; the handler bodies are defined elsewhere.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// Question window 5.
class TForm6 : public TForm {
 public:
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  // Null at first, so dereference it only once assigned.
  TEdit* Edit1 = nullptr;
  TImage* Image1 = nullptr;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

extern TForm6* Form6;
