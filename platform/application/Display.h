#pragma once

#include <string>

class QApplication;

// The display the windows go to, and what the program says when it has
// none or loses it.
namespace display {

// Chooses the window system and opens the display for Qt's application
// object; without one, says why in one line and exits with 1. Once it is
// open, losing it ends the program the same way.
QApplication* Open();

// Whether Qt's Wayland platform plugin is installed.
bool HasWaylandPlugin();

// Says `line` after the program's name on the standard error and exits
// with 1.
[[noreturn]] void Stop(const std::string& line);

}  // namespace display
