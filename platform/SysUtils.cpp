/*
 * Writes integers as text; the longest, -2147483648, fills 11 of the buffer's 12 characters.
 */
#include "SysUtils.h"

#include <array>
#include <charconv>

std::string IntToStr(std::int32_t value) {
  std::array<char, 12> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return {digits.data(), end};
}
