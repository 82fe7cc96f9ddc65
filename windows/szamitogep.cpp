#include "Program.h"
#include "platform/Application.h"

int main() {
  Application->Initialize();
  CreateWindows();
  return Application->Run();
}
