#pragma once

#include <cstdint>
#include <string_view>

namespace quiz {

// True when `text` equals one of the question's accepted answers exactly:
// byte for byte, with no trimming, case folding or normalisation.
bool IsAcceptedAnswer(int question, std::string_view text);

// The message of the verdict box for an outcome of the answer check.
std::string_view VerdictMessage(bool accepted);

// The rating line of a final score; empty where no rating applies.
std::string_view RatingText(std::int32_t score);

}  // namespace quiz
