// Which tuning measures SZAMITOGEP_UNTUNED switches off.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Measures.h"

namespace {

using tuning::SwitchedOff;

// Sets one bit per measure at its Index(), apart from SwitchedOff's parsing, so the two sets can
// be compared whole. A measure listed twice still sets one bit.
tuning::Measures Only(const std::vector<tuning::Measure>& measures) {
  tuning::Measures set;
  for (const tuning::Measure measure : measures) set.set(measure.Index());
  return set;
}

TEST(Untuned, SwitchesOffTheMeasuresItNames) {
  struct Case {
    std::string_view untuned;
    std::vector<tuning::Measure> off;
  };
  // The last two rows pin down edge cases: a name given twice counts once, and a trailing comma is
  // neither a name nor an error.
  const std::vector<Case> table{
      {"", {}},
      {"trim", {"trim"}},
      {"fontconfig,cached-rows,trim", {"fontconfig", "cached-rows", "trim"}},
      {"screen-pixels,screen-pixels", {"screen-pixels"}},
      {"paint-ahead,", {"paint-ahead"}},
  };
  for (const auto& [untuned, off] : table) EXPECT_EQ(SwitchedOff(untuned), Only(off)) << untuned;
}

TEST(Untuned, AllSwitchesOffEveryMeasure) {
  EXPECT_TRUE(SwitchedOff("all").all());
  // "all" counts wherever it stands in the list, not only alone.
  EXPECT_TRUE(SwitchedOff("trim,all").all());
}

// The refusal names the unknown name, as given, and every known one.
TEST(Untuned, ANameOfNoMeasureIsRefusedWithTheKnownOnes) {
  struct Case {
    std::string_view untuned;
    std::string unknown;
  };
  // Names must match exactly: case matters, and a space after a comma belongs to the name, so "
  // trim" is refused.
  const std::vector<Case> table{
      {"paint-ahaed", "paint-ahaed"},
      {"fontconfig,paint-ahaed,trim", "paint-ahaed"},
      {"Trim", "Trim"},
      {"fontconfig, trim", " trim"},
      {"none", "none"},
  };
  for (const auto& [untuned, unknown] : table) {
    try {
      SwitchedOff(untuned);
      // Reached only when nothing was thrown; the remaining rows still run.
      ADD_FAILURE() << untuned << " was taken";
    } catch (const std::invalid_argument& refusal) {
      std::string known;
      for (const std::string_view name : tuning::MeasureNames) known += std::string(name) + ", ";
      EXPECT_EQ(refusal.what(), "SZAMITOGEP_UNTUNED names no tuning measure \"" + unknown +
                                    "\" (the measures: " + known + "or all)");
    }
  }
}

}  // namespace
