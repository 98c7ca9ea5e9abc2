#pragma once
// The program as main() runs it: reads the command line and does what it asks.

#include <ostream>
#include <string>
#include <vector>

namespace sc {

class Program {
 public:
  static int main(int argc, const char* const argv[]);
  // The arguments after the program's name; what the commands print goes to out, command-line
  // errors and the commands' warnings to errors. A game's log goes to the log.
  static int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
};

}  // namespace sc
