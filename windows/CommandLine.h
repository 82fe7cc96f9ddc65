#pragma once

#include <optional>

// Answers --help and --version and rejects any other argument, all before a
// display is opened. Returns the exit status when the program is to end
// there, nothing when the quiz is to start.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
