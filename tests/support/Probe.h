#pragma once

#include "Controls.h"
#include "Forms.h"

// A window class of the tests' own, laid out by tests/layouts/Probe.layout;
// its handler counts its clicks and throws.
class TProbe : public TForm {
 public:
  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  int clicks = 0;

  void Button1Click(TObject* Sender);
};
