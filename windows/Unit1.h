#pragma once

#include <cstdint>

#include "Controls.h"
#include "Forms.h"

// The start window; the main window, and the keeper of the score.
class TForm1 : public TForm {
  Q_OBJECT
  Q_PROPERTY(TLabel* Label1 MEMBER Label1)
  Q_PROPERTY(TLabel* Label2 MEMBER Label2)
  Q_PROPERTY(TButton* Button1 MEMBER Button1)

 public:
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  std::int32_t Score = 0;

 public slots:
  void Button1Click(TObject* Sender);
};

extern TForm1* Form1;
