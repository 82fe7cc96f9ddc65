#pragma once

#include "NotForWindowUnits.h"

#include <string>
#include <string_view>

// The window code speaks UTF-8, Win32 UTF-16: each text crosses here,
// every character kept.
std::wstring Wide(std::string_view text);
std::string Utf8(std::wstring_view text);
