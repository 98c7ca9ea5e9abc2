#pragma once
// The program's command line:
//   shoalcast [--headless] [--frames N | --seconds S] [--save-dir DIR] [--services FILE] [--seed N]
//             [--script FILE] [--autoplay] [--now ISO8601] [--language CODE] [--window WxH]
//             [--screenshot FILE --screenshot-frame N[,M...]] [--log FILE] [--debug-config]
//   shoalcast prefs [--save-dir DIR]
//   shoalcast prefs set KEY (--int N | --text S) [--save-dir DIR]
//   shoalcast save export FILE [--save-dir DIR]
//   shoalcast save import FILE [--save-dir DIR]
//   shoalcast validate [--assets DIR]
// A bad command line is answered with one line naming the option or file at fault.

#include "app/LaunchOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sc {

class CommandLine {
 public:
  static constexpr int kUsageExitCode = 2;

  struct Result {
    // Set when the program should go on; otherwise it exits with exitCode after printing message.
    std::optional<LaunchOptions> options;
    int exitCode = 0;
    // The help text (exit code 0) or the error line (exit code 2).
    std::string message;
  };

  static Result parse(int argc, const char* const argv[]);
  // The arguments after the program's name.
  static Result parse(const std::vector<std::string>& arguments);

  // $XDG_DATA_HOME/shoalcast, else ~/.local/share/shoalcast, else ./shoalcast-data.
  static std::filesystem::path defaultSaveDir();
};

}  // namespace sc
