/*
 * Turns the command line into an exit status, or into nothing when there is no argument to answer.
 * The first argument that is recognized or refused decides, and later ones are not looked at:
 * "--help --bad" prints the help and returns 0. Help and version text go to stdout, a refusal to
 * stderr with status 2.
 */
#include "CommandLine.h"

#include <getopt.h>

#include <cstdio>

namespace {

constexpr const char* Usage =
    "Usage: szamitogep [OPTION]\n"
    "Opens a picture quiz in Hungarian on the parts of a computer: eleven\n"
    "photographs, each to be named in an entry field.\n"
    "\n"
    "      --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "The keys, the exit status and the environment are in szamitogep(1).\n";

constexpr const char* Version =
    "szamitogep " SZAMITOGEP_VERSION "\n"
    "Copyright The Számítógép developers.\n"
    "Free software under the GNU GPL, version 3 or later; there is no warranty.\n";

int UsageError(const char* argument) {
  std::fprintf(stderr, "szamitogep: unrecognized argument '%s' (try 'szamitogep --help')\n", argument);
  return 2;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  static const option options[] = {
      {"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'v'}, {nullptr, 0, nullptr, 0}};
  opterr = 0;  // our own line instead of getopt's
  for (;;) {
    // "+": the options end at the first operand, so the argument read next
    // is always the one at optind.
    const int argument = optind;
    switch (getopt_long(argc, argv, "+", options, nullptr)) {
      case -1:
        // An operand is refused too: "szamitogep foo" returns 2. A lone "--" is skipped by
        // getopt_long, so it counts as no argument.
        if (optind < argc) return UsageError(argv[optind]);
        return std::nullopt;
      case 'h':
        std::fputs(Usage, stdout);
        return 0;
      case 'v':
        std::fputs(Version, stdout);
        return 0;
      default:
        // getopt_long has moved optind past the bad option by now, hence the index saved before
        // the call.
        return UsageError(argv[argument]);
    }
  }
}
