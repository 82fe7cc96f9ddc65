// The quiz rules: the catalogue, the exact answer check, the verdicts
// and the rating.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Rules.h"
#include "support/QuizFacts.h"

namespace {

using quiz::AcceptedAnswers;
using quiz::IsAcceptedAnswer;
using quiz::QuestionCount;

// Checks the quiz rules by calling them directly, with no window or message loop. AllAnswers is a
// second copy of the catalogue: it is compared with AcceptedAnswers question by question, then
// used to try each answer in each question through IsAcceptedAnswer. The near misses cover what
// must be refused, and the last test covers RatingText. A change to the catalogue therefore needs
// the same change in AllAnswers.
struct Answer {
  int question;
  std::string text;
};

// Spellings that differ only in case, such as "gps" and "GPS", are separate entries because the
// check does not fold case.
const std::vector<Answer> AllAnswers = {
    {1, "billentyűzet"},   {1, "keyboard"},
    {2, "CD olvasó"},      {2, "CD-ROM"},
    {2, "cd olvasó"},      {2, "CD-ROM drive"},
    {2, "CD író"},         {2, "cd író"},
    {3, "fejhallgató"},    {3, "fülhallgató"},
    {4, "floppy"},         {4, "hajlékonylemez"},
    {5, "gps"},            {5, "GPS"},
    {6, "winchester"},     {6, "merevlemez egység"},
    {6, "merevlemezegység"},
    {7, "joystick"},       {7, "botkormány"},
    {8, "monitor"},        {8, "képernyő"},
    {9, "nyomtató"},       {9, "printer"},
    {10, "pda"},           {10, "PDA"},
    {11, "pendrive"},      {11, "toll egység"},
    {11, "pen drive"},
};

// In any order: the check that compares them returns only whether one is
// equal.
TEST(Catalogue, HoldsEveryQuestionsAnswers) {
  for (int q = 1; q <= QuestionCount; ++q) {
    // Multisets, so that an answer listed twice in the catalogue fails here; plain sets would hide
    // it.
    std::multiset<std::string> listed, want;
    for (auto text : AcceptedAnswers(q)) listed.emplace(text);
    for (const auto& answer : AllAnswers)
      if (answer.question == q) want.insert(answer.text);
    EXPECT_EQ(listed, want) << "question " << q;
  }
}

TEST(Catalogue, HasNoNumberOutsideOneToEleven) {
  // 0 and 12 are the nearest numbers outside the range; the extremes would catch arithmetic on q
  // that overflows, such as q - 1 at INT32_MIN.
  for (int q : {0, -1, 12, INT32_MIN, INT32_MAX}) EXPECT_TRUE(AcceptedAnswers(q).empty()) << q;
}

TEST(Catalogue, TextsAreUniqueAndCleanlySpaced) {
  // Kept across all questions, so a text shared by two questions fails as well. The views own
  // nothing: the catalogue's texts must outlive the call that returns them.
  std::set<std::string_view> seen;
  for (int q = 1; q <= QuestionCount; ++q) {
    for (auto text : AcceptedAnswers(q)) {
      EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
      // Stops the test here, since front() and back() on an empty text are undefined.
      ASSERT_FALSE(text.empty());
      EXPECT_NE(text.front(), ' ') << text;
      EXPECT_NE(text.back(), ' ') << text;
      EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
    }
  }
}

// Relies on no text belonging to two questions: "keyboard" must be accepted in question 1 and
// refused in the other ten.
TEST(AnswerCheck, AcceptsEveryAnswerInItsOwnQuestionOnly) {
  for (const auto& answer : AllAnswers)
    for (int q = 1; q <= QuestionCount; ++q)
      EXPECT_EQ(IsAcceptedAnswer(q, answer.text), q == answer.question)
          << "\"" << answer.text << "\" in question " << q;
}

struct NearMiss {
  int question;
  std::string text;
  const char* why;
};

class AnswerCheckNearMiss : public testing::TestWithParam<NearMiss> {};

TEST_P(AnswerCheckNearMiss, IsRejected) {
  EXPECT_FALSE(IsAcceptedAnswer(GetParam().question, GetParam().text)) << GetParam().why;
}

// The NUL case gives its length, 6, because a string built from the bare literal would end at
// "CD". Questions 0 and 12 are tried with answers of 1 and 11, which a number off by one would
// accept.
INSTANTIATE_TEST_SUITE_P(
    Table, AnswerCheckNearMiss,
    testing::Values(
        NearMiss{8, "Monitor", "capital first letter"}, NearMiss{8, "MONITOR", "all capitals"},
        NearMiss{1, "Keyboard", "capital first letter"}, NearMiss{8, " monitor", "leading space"},
        NearMiss{8, "monitor ", "trailing space"}, NearMiss{6, "merevlemez  egység", "double space"},
        NearMiss{8, "képernyö", "o with diaeresis for o with double acute"},
        NearMiss{8, "képernyõ", "o with tilde for o with double acute"},
        NearMiss{8, "ke\xCC\x81pernyo\xCC\x8B", "decomposed accents"},
        NearMiss{1, "billentyüzet", "u with diaeresis for u with double acute"},
        NearMiss{1, "billentyûzet", "u with circumflex for u with double acute"},
        NearMiss{5, "Gps", "mixed case"}, NearMiss{2, "cd-rom", "lower-case CD-ROM"},
        NearMiss{2, "CD-ROM\n", "trailing newline"}, NearMiss{2, std::string("CD\0ROM", 6), "embedded NUL"},
        NearMiss{11, "pendrive\t", "trailing tab"}, NearMiss{10, "", "empty text"},
        NearMiss{8, "", "empty text"}, NearMiss{9, "keyboard", "another question's answer"},
        NearMiss{0, "keyboard", "question 0"}, NearMiss{12, "pendrive", "question 12"},
        NearMiss{-1, "", "negative question"}));

// Both ends of each band are tried: 7 is still weak, 8 and 9 share a rating, 10 and 11 have their
// own. Negative scores rate as weak, while those above 11 give an empty text.
TEST(Rating, FollowsTheRatingTable) {
  const std::vector<std::pair<std::int32_t, std::string>> table{
      {INT32_MIN, facts::WeakRating}, {-1, facts::WeakRating},
      {0, facts::WeakRating},         {7, facts::WeakRating},
      {8, facts::PracticeRating},     {9, facts::PracticeRating},
      {10, facts::GoodRating},        {11, facts::ExcellentRating},
      {12, ""},                       {INT32_MAX, ""},
  };
  for (const auto& [score, rating] : table) EXPECT_EQ(quiz::RatingText(score), rating) << score;
}

}  // namespace
