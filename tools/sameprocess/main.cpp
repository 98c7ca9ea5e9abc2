// Runs the game several times in one process, one run after the other, each with its own
// arguments as the program takes them:
//
//   same-process ARGUMENTS [--next ARGUMENTS]...
//
// A later run must play exactly as if it had the process to itself; scripts/determinism.sh holds
// it to that. The exit code is the first run's that failed, or 0.

#include "app/Program.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSeparator = "--next";

std::vector<std::vector<std::string>> runsOf(int argc, char* argv[]) {
  std::vector<std::vector<std::string>> runs(1);
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == kSeparator)
      runs.emplace_back();
    else
      runs.back().emplace_back(argv[i]);
  }
  return runs;
}

}  // namespace

int main(int argc, char* argv[]) {
  int failed = 0;
  for (const std::vector<std::string>& arguments : runsOf(argc, argv)) {
    const int code = sc::Program::run(arguments, std::cout, std::cerr);
    if (code != 0 && failed == 0) failed = code;
  }
  return failed;
}
