/*
 * Declares a form whose control pointers all start null, plus its global pointer.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// Question window 2.
class TForm3 : public TForm {
 public:
  TImage* Image1 = nullptr;
  // Lower-case "e", unlike Edit1 in Unit10.h; C++ treats them as different names.
  TEdit* edit1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

extern TForm3* Form3;
