#pragma once

#include "Controls.h"
#include "Forms.h"

// A window of the tests' own with one picture box, laid out by
// tests/layouts/PictureProbe.layout.
class TPictureProbe : public TForm {
 public:
  TImage* Image1 = nullptr;
};
