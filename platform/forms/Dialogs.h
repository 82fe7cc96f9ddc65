#pragma once

#include <string_view>

// The standard message box: the text, one "OK" button that Enter and
// Escape also press, no icon, centred on the monitor of the active window,
// whose box it is; modal for the whole application; wide enough for its
// title to show whole in the window manager's frame. Returns once the user
// has closed it.
void ShowMessage(std::string_view text);

// The standard error box, as ShowMessage but with the error sign.
void ShowErrorBox(std::string_view text);
