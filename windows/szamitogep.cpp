/*
 * Runs the quiz unless the command line already settles the exit status.
 */
#include "CommandLine.h"
#include "Program.h"
#include "Application.h"

int main(int argc, char* argv[]) {
  // Tests whether a status is present, not its value, so 0 ends the program too.
  if (const auto status = AnswerCommandLine(argc, argv)) return *status;
  Application->Initialize();
  CreateWindows();
  return Application->Run();
}
