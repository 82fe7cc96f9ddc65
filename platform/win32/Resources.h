#pragma once

#include "NotForWindowUnits.h"

#include <optional>
#include <span>
#include <string>

// A file built into the program as RCDATA under its own name, such as
// "Unit1.layout" or "q01.jpg": read in place, where the loader mapped it.
std::optional<std::span<const unsigned char>> ProgramResource(const std::string& name);
