#pragma once

#include <string>
#include <string_view>

class TForm;

// Lays out a window from the text of its layout file: its own properties,
// then its controls, each bound to the window class's member of its name
// and its click event to the handler of the name given. Throws
// layout::Error naming the file and line of the first fault.
void LoadLayout(TForm& form, std::string_view text, const std::string& file);
