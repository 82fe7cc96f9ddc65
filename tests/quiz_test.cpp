// The quiz rules: the catalogue, the exact answer check, the verdicts
// and the rating.
#include <gtest/gtest.h>
#include <iconv.h>

#include <climits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Rules.h"

namespace {

using quiz::AcceptedAnswers;
using quiz::IsAcceptedAnswer;
using quiz::QuestionCount;

// The text in Windows-1250, or nullopt when it has a character outside it.
std::optional<std::string> ToWindows1250(std::string_view utf8) {
  iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no WINDOWS-1250 in iconv");
  std::string in(utf8), out(utf8.size() * 2 + 1, '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const auto rc = iconv(cd, &src, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

struct Answer {
  int question;
  std::string text;
  std::size_t windows1250Length;
};

const std::vector<Answer> AllAnswers = {
    {1, "billentyűzet", 12},   {1, "keyboard", 8},
    {2, "CD olvasó", 9},       {2, "CD-ROM", 6},
    {2, "cd olvasó", 9},       {2, "CD-ROM drive", 12},
    {2, "CD író", 6},          {2, "cd író", 6},
    {3, "fejhallgató", 11},    {3, "fülhallgató", 11},
    {4, "floppy", 6},          {4, "hajlékonylemez", 14},
    {5, "gps", 3},             {5, "GPS", 3},
    {6, "winchester", 10},     {6, "merevlemez egység", 17},
    {6, "merevlemezegység", 16},
    {7, "joystick", 8},        {7, "botkormány", 10},
    {8, "monitor", 7},         {8, "képernyő", 8},
    {9, "nyomtató", 8},        {9, "printer", 7},
    {10, "pda", 3},            {10, "PDA", 3},
    {11, "pendrive", 8},       {11, "toll egység", 11},
    {11, "pen drive", 9},
};

TEST(Catalogue, HoldsEveryQuestionsAnswersInOrderOfComparison) {
  std::vector<Answer> listed;
  for (int q = 1; q <= QuestionCount; ++q)
    for (auto text : AcceptedAnswers(q)) listed.push_back({q, std::string(text), 0});
  ASSERT_EQ(listed.size(), AllAnswers.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].question, AllAnswers[i].question) << i;
    EXPECT_EQ(listed[i].text, AllAnswers[i].text) << i;
  }
}

TEST(Catalogue, CountsAnswersPerQuestion) {
  const std::vector<std::size_t> counts{2, 6, 2, 2, 2, 3, 2, 2, 2, 2, 3};
  for (int q = 1; q <= QuestionCount; ++q)
    EXPECT_EQ(AcceptedAnswers(q).size(), counts[static_cast<std::size_t>(q - 1)]) << "question " << q;
}

TEST(Catalogue, HasNoNumberOutsideOneToEleven) {
  for (int q : {0, -1, 12, INT32_MIN, INT32_MAX}) EXPECT_TRUE(AcceptedAnswers(q).empty()) << q;
}

TEST(Catalogue, TextsAreUniqueAndCleanlySpaced) {
  std::set<std::string_view> seen;
  for (int q = 1; q <= QuestionCount; ++q) {
    for (auto text : AcceptedAnswers(q)) {
      EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
      ASSERT_FALSE(text.empty());
      EXPECT_NE(text.front(), ' ') << text;
      EXPECT_NE(text.back(), ' ') << text;
      EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
    }
  }
}

TEST(Catalogue, EveryTextHasItsLengthInWindows1250) {
  for (const auto& answer : AllAnswers) {
    const auto encoded = ToWindows1250(answer.text);
    ASSERT_TRUE(encoded) << answer.text;
    EXPECT_EQ(encoded->size(), answer.windows1250Length) << answer.text;
  }
}

TEST(Catalogue, DoubleAcuteLettersBecomeTheirWindows1250Bytes) {
  EXPECT_EQ(ToWindows1250("képernyő")->back(), '\xF5');
  EXPECT_EQ(ToWindows1250("billentyűzet")->at(8), '\xFB');
}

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

TEST(Verdict, NamesBothOutcomes) {
  EXPECT_EQ(quiz::VerdictMessage(true), "jó válasz");
  EXPECT_EQ(quiz::VerdictMessage(false), "nem jó válasz");
}

TEST(Rating, FollowsTheRatingTable) {
  const std::vector<std::pair<std::int32_t, std::string>> table{
      {INT32_MIN, "Ez elég gyenge eredmény!"}, {-1, "Ez elég gyenge eredmény!"},
      {0, "Ez elég gyenge eredmény!"},        {7, "Ez elég gyenge eredmény!"},
      {8, "Gyakorolj még!"},                  {9, "Gyakorolj még!"},
      {10, "Jó eredmény"},                    {11, "Kiváló"},
      {12, ""},                               {INT32_MAX, ""},
  };
  for (const auto& [score, rating] : table) EXPECT_EQ(quiz::RatingText(score), rating) << score;
}

}  // namespace
