/*
 * Declares the result window, whose score and rating are written by GoToResult after it is made
 * visible.
 */
#pragma once

#include "Controls.h"
#include "Forms.h"

// The result window.
class TForm13 : public TForm {
  Q_OBJECT
  Q_PROPERTY(TLabel* Label1 MEMBER Label1)
  Q_PROPERTY(TLabel* Label2 MEMBER Label2)
  Q_PROPERTY(TLabel* Label3 MEMBER Label3)
  Q_PROPERTY(TLabel* Label4 MEMBER Label4)
  Q_PROPERTY(TButton* Button1 MEMBER Button1)

 public:
  TLabel* Label1 = nullptr;
  // Receives the final score as text.
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  // Receives the rating text chosen from that score.
  TLabel* Label4 = nullptr;
  TButton* Button1 = nullptr;

 public slots:
  void Button1Click(TObject* Sender);
};

extern TForm13* Form13;
