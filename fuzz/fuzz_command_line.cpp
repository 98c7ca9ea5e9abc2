// The command line: arguments are the input split at NUL bytes. Any of them gives options or one
// line naming the fault, never an exception.
#include "app/CommandLine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments;
  std::string_view rest = sc::fuzz::text(data, size);
  while (!rest.empty() && arguments.size() < 64) {
    const std::size_t end = rest.find('\0');
    arguments.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  const sc::CommandLine::Result result = sc::CommandLine::parse(arguments);
  if (result.options) {
    sc::fuzz::require(result.exitCode == 0, "options go on with exit code 0");
    sc::fuzz::require(!result.options->saveDir.empty(), "a run has a save folder");
  } else if (result.exitCode != 0) {
    sc::fuzz::require(result.exitCode == sc::CommandLine::kUsageExitCode, "a bad command line exits with 2");
    sc::fuzz::require(result.message.find('\n') == std::string::npos, "the fault is told in one line");
  }
  return 0;
}
