// Reads every window's layout with the program's own loader, as at
// start-up, so that a faulty layout fails the build instead of the
// program once its start window is up. Exits 1 naming the file and line.
#include "Program.h"
#include "Application.h"

int main() {
  Application->Initialize();
  CreateWindows();
  // A handler runs only once every window has been made.
  Application->Dispatch([] {});
  return 0;
}
