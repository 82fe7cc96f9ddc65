/*
 * Starts the quiz by swapping the start window for Form2.
 */
#include "Unit1.h"

#include "Unit2.h"

TForm1* Form1 = nullptr;

void TForm1::Button1Click(TObject*) {
  // Hidden, not closed: Form13 closes it at the end.
  Form1->SetVisible(false);
  Form2->Show();
}
