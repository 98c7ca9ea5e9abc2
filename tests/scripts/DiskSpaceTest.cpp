// The test run's disk check, scripts/disk-space.sh: a run without room for its build folders stops
// before building, with the figure it needs.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace disk_space_test {

struct CheckOutcome {
  int exitCode;
  std::string output;
};

// Sources the check in a fresh shell inside an empty folder, with SHOALCAST_DISK_GB set to value.
CheckOutcome checkWith(const std::string& value) {
  char pattern[] = "/tmp/shoalcast-disk-space-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  const std::string command = "cd '" + folder.string() + "' && SHOALCAST_DISK_GB='" + value +
                              "' bash -c 'set -euo pipefail; source \"" SHOALCAST_SOURCE_DIR
                              "/scripts/disk-space.sh\"; echo checked' 2>&1";
  FILE* shell = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  while (shell && fgets(buffer, sizeof buffer, shell)) output += buffer;
  const int status = shell ? pclose(shell) : -1;
  std::filesystem::remove_all(folder);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(DiskSpaceTest, ARunGoesOnWhenTheDiskHoldsTheFigure) {
  const CheckOutcome outcome = checkWith("0");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.output, "checked\n");
}

TEST(DiskSpaceTest, ARunWithoutRoomStopsAtOnceNamingTheFigure) {
  const CheckOutcome outcome = checkWith("999999");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.output.find("error: a full test run needs about 999999 GB of disk"), std::string::npos)
      << outcome.output;
  EXPECT_EQ(outcome.output.find("checked"), std::string::npos) << outcome.output;
}

TEST(DiskSpaceTest, AnythingButAWholeNumberOfGigabytesStopsTheScript) {
  for (const char* bad : {"-1", "ten", "1.5", "2 3", "012", "1000000"}) {
    const CheckOutcome outcome = checkWith(bad);
    EXPECT_EQ(outcome.exitCode, 2) << bad;
    EXPECT_EQ(outcome.output,
              "error: SHOALCAST_DISK_GB must be a whole number of gigabytes, got \"" + std::string(bad) + "\"\n");
  }
}

}  // namespace disk_space_test
