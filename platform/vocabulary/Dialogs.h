#pragma once

#include <string_view>

// The standard message box: the text, one "OK" button that Enter and
// Escape also press, no icon, the program's name as its title, centred on
// its window's monitor; modal to the active window, whose box it is.
// Returns once the user has closed it.
void ShowMessage(std::string_view text);

// The standard error box, as ShowMessage but with the error sign.
void ShowErrorBox(std::string_view text);
