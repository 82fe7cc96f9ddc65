#pragma once

#include <cstdint>

#include "Controls.h"
#include "Forms.h"

// The start window; the main window, and the keeper of the score.
class TForm1 : public TForm {
 public:
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  std::int32_t Score = 0;

  void Button1Click(TObject* Sender);
};

extern TForm1* Form1;
