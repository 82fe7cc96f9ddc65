/*
 * Holds the accepted answers as constant arrays and hands out views into them by question number.
 * Nothing is copied, and a returned span stays valid for the whole run.
 */
#include "Catalogue.h"

#include <array>

namespace quiz {
namespace {

using namespace std::string_view_literals;

constexpr std::array Question1{"billentyűzet"sv, "keyboard"sv};
// Case variants are entries of their own, since the comparison in Rules.cpp is exact.
constexpr std::array Question2{"CD olvasó"sv, "CD-ROM"sv, "cd olvasó"sv,
                               "CD-ROM drive"sv, "CD író"sv, "cd író"sv};
constexpr std::array Question3{"fejhallgató"sv, "fülhallgató"sv};
constexpr std::array Question4{"floppy"sv, "hajlékonylemez"sv};
constexpr std::array Question5{"gps"sv, "GPS"sv};
constexpr std::array Question6{"winchester"sv, "merevlemez egység"sv, "merevlemezegység"sv};
constexpr std::array Question7{"joystick"sv, "botkormány"sv};
constexpr std::array Question8{"monitor"sv, "képernyő"sv};
constexpr std::array Question9{"nyomtató"sv, "printer"sv};
constexpr std::array Question10{"pda"sv, "PDA"sv};
constexpr std::array Question11{"pendrive"sv, "toll egység"sv, "pen drive"sv};

// Question n sits at index n - 1, so the order here is the numbering.
constexpr std::array<std::span<const std::string_view>, QuestionCount> Catalogue{
    Question1, Question2, Question3, Question4, Question5,  Question6,
    Question7, Question8, Question9, Question10, Question11,
};

}  // namespace

std::span<const std::string_view> AcceptedAnswers(int question) {
  // Checked before the subtraction below: 0 or 12 gives an empty span, in which no answer is
  // found.
  if (question < 1 || question > QuestionCount) return {};
  return Catalogue[static_cast<std::size_t>(question - 1)];
}

}  // namespace quiz
