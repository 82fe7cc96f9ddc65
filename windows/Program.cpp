#include "Program.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Application.h"

void CreateWindows() {
  Application->CreateForm(Form1, "Unit1.layout");
  Application->CreateForm(Form2, "Unit2.layout");
  Application->CreateForm(Form3, "Unit3.layout");
  Application->CreateForm(Form4, "Unit4.layout");
  Application->CreateForm(Form5, "Unit5.layout");
  Application->CreateForm(Form6, "Unit6.layout");
  Application->CreateForm(Form7, "Unit7.layout");
  Application->CreateForm(Form8, "Unit8.layout");
  Application->CreateForm(Form9, "Unit9.layout");
  Application->CreateForm(Form10, "Unit10.layout");
  Application->CreateForm(Form11, "Unit11.layout");
  Application->CreateForm(Form12, "Unit12.layout");
  Application->CreateForm(Form13, "Unit13.layout");
}
