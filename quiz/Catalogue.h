#pragma once

#include <span>
#include <string_view>

namespace quiz {

inline constexpr int QuestionCount = 11;

// The names accepted for question 1 to 11, in the order of comparison.
// Any other number has none.
std::span<const std::string_view> AcceptedAnswers(int question);

}  // namespace quiz
