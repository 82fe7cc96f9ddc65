/*
 * Parses the list of measures to switch off into a bitset, one bit for each place in MeasureNames,
 * and tells whether a measure is on by testing its bit. The environment is read once, at the first
 * On(), and that answer holds until the program ends.
 */
#include "Measures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tuning {
namespace {

std::string Unknown(std::string_view name) {
  std::string known;
  for (const std::string_view measure : MeasureNames) known += std::string(measure) + ", ";
  return "SZAMITOGEP_UNTUNED names no tuning measure \"" + std::string(name) + "\" (the measures: " + known +
         "or all)";
}

}  // namespace

Measures SwitchedOff(std::string_view untuned) {
  Measures off;
  while (!untuned.empty()) {
    // Without a further comma the whole rest is the name, and clipping to size() here and below
    // lets the loop end: "a,b" gives "a", then "b", then nothing.
    const std::size_t comma = std::min(untuned.find(','), untuned.size());
    const std::string_view name = untuned.substr(0, comma);
    untuned.remove_prefix(std::min(comma + 1, untuned.size()));
    if (name.empty()) continue;
    if (name == "all") {
      off.set();
      // The loop goes on, so an unknown name after "all" is still refused.
      continue;
    }
    const auto known = std::find(MeasureNames.begin(), MeasureNames.end(), name);
    if (known == MeasureNames.end()) throw std::invalid_argument(Unknown(name));
    off.set(static_cast<std::size_t>(known - MeasureNames.begin()));
  }
  return off;
}

bool On(Measure measure) {
  static const Measures off = [] {
    const char* untuned = std::getenv("SZAMITOGEP_UNTUNED");
    try {
      return SwitchedOff(untuned ? untuned : "");
    } catch (const std::invalid_argument& refusal) {
      std::fprintf(stderr, "szamitogep: %s\n", refusal.what());
      std::fflush(stderr);
      std::_Exit(1);
    }
  }();
  return !off.test(measure.Index());
}

}  // namespace tuning
