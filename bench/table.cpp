// Reads tab-separated lines from the benchmarks and prints the table.
//   row     LABEL UNIT REFERENCE GOAL [SECOND]   declares a figure
//   sample  LABEL VALUE                          one measurement of it
// REFERENCE is another figure's label, a number (a fixed budget) or "-".
// SECOND, another figure's label, is a second reference, shown beside the
// first without a goal.
// GOAL is "-" or STAT OP LIMIT: STAT is median/ref (ratio of the medians),
// max-ref (the maximum less the reference's median), max, or all (every
// sample); OP is <= or ==.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Figure {
  std::string label, unit, reference, goal, second;
  std::vector<double> samples;
  double median = 0, max = 0;
};

// Empty fields between tabs are kept, but getline yields none after a final tab: "a", tab, tab,
// "b" gives three fields, while "a", tab gives one.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  return fields;
}

// Pads to a width in characters, not bytes: the labels are UTF-8.
std::string Pad(const std::string& text, std::size_t width) {
  // Skips UTF-8 continuation bytes, whose top two bits are 10: "é" is two bytes but counts once.
  const auto characters = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  // Longer text is returned whole; the test keeps the unsigned subtraction from wrapping round.
  return text + std::string(width > characters ? width - characters : 0, ' ');
}

// Fewer decimals as the value grows: 1.234 gives "1.23", 12.34 gives "12.3" and 123.4 gives "123".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value);
  return text;
}

// Signs and exponents are not accepted, so the "-" that stands for no reference is not taken for a
// number.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

// What a second reference's label names, without the end it shares with
// the label of the figure it is the reference of (from a ", " on).
std::string Naming(const std::string& reference, const std::string& label) {
  for (auto at = reference.find(", "); at != std::string::npos; at = reference.find(", ", at + 1))
    if (label.ends_with(reference.substr(at))) return reference.substr(0, at);
  return reference;
}

// Any operator other than "==" is treated as "<=".
bool Holds(double value, const std::string& op, double limit) {
  return op == "==" ? value == limit : value <= limit;
}

// "yes", "NO" or "" when the figure has no goal.
std::string Verdict(const Figure& figure, const Figure* reference) {
  if (figure.goal == "-" || figure.samples.empty()) return "";
  // Finds the first character that is either < or =, so both operators split alike: "max<=16"
  // gives "max", "<=" and 16, and "all==0" gives "all", "==" and 0.
  const auto op = figure.goal.find_first_of("<=");
  const std::string stat = figure.goal.substr(0, op);
  const std::string comparison = figure.goal.substr(op, 2);
  const double limit = std::stod(figure.goal.substr(op + 2));
  bool held = false;
  // A statistic that needs a reference falls through to "?" when the reference is not a declared
  // figure, as does an unknown statistic.
  if (stat == "all")
    held = std::all_of(figure.samples.begin(), figure.samples.end(),
                       [&](double value) { return Holds(value, comparison, limit); });
  else if (stat == "max")
    held = Holds(figure.max, comparison, limit);
  else if (reference && stat == "median/ref")
    held = Holds(figure.median / reference->median, comparison, limit);
  else if (reference && stat == "max-ref")
    held = Holds(figure.max - reference->median, comparison, limit);
  else
    return "?";
  return held ? "yes" : "NO";
}

}  // namespace

int main() {
  std::vector<Figure> figures;
  std::map<std::string, std::size_t> index;
  for (std::string line; std::getline(std::cin, line);) {
    const auto fields = Fields(line);
    if ((fields.size() == 5 || fields.size() == 6) && fields[0] == "row" && !index.contains(fields[1])) {
      index[fields[1]] = figures.size();
      figures.push_back({fields[1], fields[2], fields[3], fields[4], fields.size() == 6 ? fields[5] : "", {}});
    } else if (fields.size() == 3 && fields[0] == "sample" && index.contains(fields[1])) {
      figures[index[fields[1]]].samples.push_back(std::stod(fields[2]));
    }
  }
  for (Figure& figure : figures) {
    auto& samples = figure.samples;
    if (samples.empty()) continue;
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    figure.median = samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
    figure.max = samples.back();
  }

  std::size_t width = 6;
  for (const Figure& figure : figures) width = std::max(width, Pad(figure.label, 0).size());
  width = std::min<std::size_t>(width, 80);
  std::printf("%s unit      runs   median      max   ratio  goal              holds  ratio 2\n",
              Pad("figure", width).c_str());
  int goals = 0, held = 0;
  std::vector<std::string> missed, seconds;
  const auto figureOf = [&](const std::string& label) {
    return index.contains(label) ? &figures[index[label]] : nullptr;
  };
  const auto medianRatio = [](const Figure& figure, const Figure* reference) {
    return reference && reference->median > 0 ? Number(figure.median / reference->median) : "";
  };
  for (const Figure& figure : figures) {
    const Figure* reference = figureOf(figure.reference);
    std::string ratio = medianRatio(figure, reference);
    if (!reference && IsNumber(figure.reference)) ratio = Number(figure.max / std::stod(figure.reference));
    const std::string ratio2 = medianRatio(figure, figureOf(figure.second));
    if (!figure.second.empty()) {
      const std::string naming = Naming(figure.second, figure.label);
      if (std::find(seconds.begin(), seconds.end(), naming) == seconds.end()) seconds.push_back(naming);
    }
    const std::string verdict = Verdict(figure, reference);
    if (!verdict.empty()) {
      ++goals;
      if (verdict == "yes") ++held;
      else missed.push_back(figure.label);
    }
    std::printf("%s %s %4zu %8s %8s %7s  %s %s  %7s\n", Pad(figure.label, width).c_str(),
                Pad(figure.unit, 8).c_str(), figure.samples.size(),
                figure.samples.empty() ? "-" : Number(figure.median).c_str(),
                figure.samples.empty() ? "-" : Number(figure.max).c_str(), ratio.c_str(),
                Pad(figure.goal == "-" ? "" : figure.goal, 16).c_str(), Pad(verdict, 5).c_str(), ratio2.c_str());
  }
  std::printf("\nratio: the median against the reference's median; against a fixed budget (16 ms), the maximum.\n");
  for (const std::string& naming : seconds)
    std::printf("ratio 2: the median against the same figure of %s.\n", naming.c_str());
  std::printf("goals held: %d of %d\n", held, goals);
  for (const std::string& label : missed) std::printf("  missed: %s\n", label.c_str());
  return 0;
}
