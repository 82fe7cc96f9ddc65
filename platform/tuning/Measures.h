#pragma once

#include <bitset>
#include <cstddef>
#include <string_view>

#include "MeasureNames.h"

// Whether a tuning measure is on, in plain C++ for every part.
// SZAMITOGEP_UNTUNED=name,name (or "all") switches measures off, for
// `bash bench/run.sh --tuning` to measure them again; the names are those
// of measures.txt, which the bench reads too.
namespace tuning {

// A measure, named as in measures.txt: any other name does not compile.
class Measure {
 public:
  consteval Measure(const char* name) : index_(IndexOf(name)) {}
  std::size_t Index() const { return index_; }

 private:
  static consteval std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < MeasureNames.size(); ++i)
      if (MeasureNames[i] == name) return i;
    throw "no tuning measure of this name in platform/tuning/measures.txt";
  }

  std::size_t index_;
};

using Measures = std::bitset<MeasureNames.size()>;

// The measures that a value of SZAMITOGEP_UNTUNED switches off: names
// separated by commas, or "all"; none for an empty value. Throws
// std::invalid_argument, naming the name it does not know and those it
// knows.
Measures SwitchedOff(std::string_view untuned);

// False where SZAMITOGEP_UNTUNED switches the measure off. The first call,
// the start-up's (tuning::StartUp, before the display is opened), reads
// it; a name it does not know ends the program there, with that line on
// standard error and status 1.
bool On(Measure measure);

}  // namespace tuning
