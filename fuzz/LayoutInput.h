#pragma once

#include <string>
#include <string_view>

// Lays out, from a layout of any content, a window of the class its top
// object names (the start window's where no window has that class), and
// destroys it again. Throws layout::Error, naming `file`, for the first
// fault the reader or the loader finds.
void LayOutWindowOf(std::string_view text, const std::string& file);
