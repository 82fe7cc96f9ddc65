#pragma once

#include <cstdint>
#include <string>

// Decimal text of an integer: digits only, a minus sign only when negative.
std::string IntToStr(std::int32_t value);
