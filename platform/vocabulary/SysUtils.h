#pragma once

#include <cstdint>
#include <string>

// Decimal text of an integer: digits only, a minus sign only when negative.
inline std::string IntToStr(std::int32_t value) { return std::to_string(value); }
