/*
 * Creates the windows by expanding EACH_WINDOW with a macro that calls CreateForm.
 */
#include "Program.h"

#include "Application.h"
#include "WindowList.h"

void CreateWindows() {
#define CREATE_FORM(Class, reference, layout) Application->CreateForm(reference, layout);
  EACH_WINDOW(CREATE_FORM)
#undef CREATE_FORM
}
