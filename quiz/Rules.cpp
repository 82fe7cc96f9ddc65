/*
 * Judges an answer by exact search in the catalogue's list and turns outcomes and scores into
 * fixed texts, keeping no state between calls.
 */
#include "Rules.h"

#include <algorithm>

#include "Catalogue.h"

namespace quiz {

bool IsAcceptedAnswer(int question, std::string_view text) {
  const auto answers = AcceptedAnswers(question);
  return std::find(answers.begin(), answers.end(), text) != answers.end();
}

std::string_view VerdictMessage(bool accepted) {
  return accepted ? "jó válasz" : "nem jó válasz";
}

std::string_view RatingText(std::int32_t score) {
  // Four independent tests, as on the rating sheet; above 11 none holds.
  std::string_view rating;
  if (score < 8) rating = "Ez elég gyenge eredmény!";
  // The ranges do not overlap: 7 or less keeps the first text, 8 and 9 take this one.
  if (score > 7 && score < 10) rating = "Gyakorolj még!";
  if (score == 10) rating = "Jó eredmény";
  if (score == 11) rating = "Kiváló";
  return rating;
}

}  // namespace quiz
