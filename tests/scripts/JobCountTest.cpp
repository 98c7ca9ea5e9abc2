// The scripts' job count, as scripts/jobs.sh reads it from SHOALCAST_JOBS.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// Sources the job count helper in a fresh shell under different values of SHOALCAST_JOBS and
// checks either the count it sets or the error it stops with.
struct Outcome {
  int exitCode;
  std::string output;
};

Outcome runShell(const std::string& command) {
  FILE* shell = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  char buffer[256];
  while (shell && fgets(buffer, sizeof buffer, shell)) output += buffer;
  const int status = shell ? pclose(shell) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Sources the helper in a fresh shell with SHOALCAST_JOBS set to value (unset when null).
Outcome jobsWith(const char* value) {
  std::string command = "cd '" SHOALCAST_SOURCE_DIR "' && ";
  // For null the variable is removed with env -u, so a value inherited from the test's own
  // environment cannot reach the helper.
  command += value ? "SHOALCAST_JOBS='" + std::string(value) + "' " : "env -u SHOALCAST_JOBS ";
  return runShell(command + "bash -c 'source scripts/jobs.sh && echo \"$jobs\"'");
}

TEST(JobCountTest, ComesFromTheEnvironmentElseEveryCore) {
  EXPECT_EQ(jobsWith("3").output, "3\n");
  EXPECT_EQ(jobsWith("12").output, "12\n");
  const std::string everyCore = runShell("nproc").output;
  EXPECT_EQ(jobsWith(nullptr).output, everyCore);
  // An empty value counts as not set and also gives every core.
  EXPECT_EQ(jobsWith("").output, everyCore);
}

TEST(JobCountTest, AnythingButACountStopsTheScript) {
  // A leading zero is refused as well, and 100000 is over the limit of 9999.
  for (const char* bad : {"0", "-2", "four", "2.5", "3 4", "012", "100000"}) {
    const Outcome outcome = jobsWith(bad);
    EXPECT_EQ(outcome.exitCode, 2) << bad;
    // The whole output is compared, so the echo after the helper must not have run.
    EXPECT_EQ(outcome.output,
              "error: SHOALCAST_JOBS must be a whole number from 1 to 9999, got \"" + std::string(bad) + "\"\n");
  }
}

}  // namespace
