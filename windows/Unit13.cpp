/*
 * Ends the quiz by closing the hidden start window, then itself.
 */
#include "Unit13.h"

#include "Unit1.h"

TForm13* Form13 = nullptr;

void TForm13::Button1Click(TObject*) {
  Form1->Close();
  Form13->Close();
}
