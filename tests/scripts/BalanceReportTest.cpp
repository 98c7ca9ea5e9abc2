// scripts/balance.sh on a short run: every level of every seed becomes a row, the levels are
// averaged, the summary gives the curve and the charts are drawn, and the rows alone draw the same
// report again; a bad count stops it at once.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace balance_report_test {
namespace {

// Runs the balance script as a user would, through a shell, and checks its exit code, its messages
// and the files it writes. ReportFolder gives a run a temporary folder, balance() builds the
// command line and runShell() collects the outcome, while readCsv() and read() load the results.
// The main test first plays a short run, then deletes everything made from the rows and has the
// report drawn again, so the second half depends on the files of the first.
struct Outcome {
  int exitCode;
  std::string output;
};

// Owns a temporary folder for as long as it lives. The path stays empty when the folder cannot be
// made, so a test has to check it before use.
class ReportFolder {
 public:
  ReportFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shoalcast-balance-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern is the real path only
    // after it succeeds.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ReportFolder() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw; a failed
    // removal is ignored.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Reads until the command closes its output and only then collects its status. The result is -1
// when the shell cannot be started or the command does not end by a normal exit.
Outcome runShell(const std::string& command) {
  FILE* shell = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  char buffer[256];
  while (shell && fgets(buffer, sizeof buffer, shell)) output += buffer;
  const int status = shell ? pclose(shell) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The arguments go into the command line as they are and the shell splits them, so a caller has to
// quote a path itself.
Outcome balance(const std::string& arguments) {
  return runShell("cd '" SHOALCAST_SOURCE_DIR "' && SHOALCAST_JOBS=2 SHOALCAST_GAME='" SHOALCAST_EXECUTABLE
                  "' bash scripts/balance.sh " +
                  arguments);
}

// Splits at each comma and knows no quoting. An empty last cell is dropped, which would make a row
// shorter than the header, and a file that cannot be opened gives no rows.
std::vector<std::vector<std::string>> readCsv(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream cellsOf(line);
    for (std::string cell; std::getline(cellsOf, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// Reads the bytes unchanged, as the charts need; a file that cannot be opened gives an empty
// string.
std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BalanceReportTest, TwoSeedsOfThreeLevelsGiveSixRowsThreeLevelsAndTheCharts) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the script is the same whatever the build; the plain build runs it, a sanitized game only slower";
#endif
  const ReportFolder out;
  ASSERT_FALSE(out.path().empty());
  const Outcome outcome = balance("--out '" + out.path().string() + "' 3 2");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_EQ(outcome.output.find("warning"), std::string::npos) << outcome.output;

  const auto runs = readCsv(out.path() / "runs.csv");
  // The header and 2 * 3 rows make 7. The rows run seed by seed, so row 4 is seed 2 at level (4 -
  // 1) % 3 + 1 = 1.
  ASSERT_EQ(runs.size(), 7u) << read(out.path() / "runs.csv");
  EXPECT_EQ(runs[0].front(), "seed");
  for (std::size_t i = 1; i < runs.size(); ++i) {
    ASSERT_EQ(runs[i].size(), runs[0].size()) << i;
    EXPECT_EQ(runs[i][0], i <= 3 ? "1" : "2");
    EXPECT_EQ(runs[i][1], std::to_string((i - 1) % 3 + 1));
    EXPECT_GE(std::stoi(runs[i][2]), 1) << "attempts";
    EXPECT_GE(std::stoi(runs[i][3]), 1) << "throws";
    EXPECT_GT(std::stod(runs[i][7]), 0.0) << "seconds";
  }
  const auto levels = readCsv(out.path() / "levels.csv");
  ASSERT_EQ(levels.size(), 4u);
  for (std::size_t i = 1; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i][0], std::to_string(i));
    EXPECT_EQ(levels[i][1], "2") << "runs averaged";
  }
  const std::string summary = read(out.path() / "summary.txt");
  // rfind with position 0 can match only at the very start, so this checks how the summary begins.
  EXPECT_EQ(summary.rfind("standard: 3 levels, 2 seeds\nattempts per level ", 0), 0u) << summary;
  EXPECT_EQ(summary.find("throws per level 0.00"), std::string::npos) << summary;
  EXPECT_NE(summary.find("out of line:"), std::string::npos) << summary;
  // A PNG starts with a fixed signature of eight bytes. A missing chart reads as empty and fails
  // here too.
  for (const char* chart : {"attempts-throws.png", "money.png", "time.png"})
    EXPECT_EQ(read(out.path() / chart).substr(0, 8), "\x89PNG\r\n\x1a\n") << chart;

  // Drawn again from the rows alone, the report comes out the same.
  const std::string levelsBefore = read(out.path() / "levels.csv");
  // runs.csv stays, so whatever appears afterwards was made from the rows alone.
  for (const char* made : {"levels.csv", "summary.txt", "attempts-throws.png", "money.png", "time.png"})
    std::filesystem::remove(out.path() / made);
  const Outcome replot = balance("--replot --out '" + out.path().string() + "'");
  ASSERT_EQ(replot.exitCode, 0) << replot.output;
  EXPECT_EQ(read(out.path() / "levels.csv"), levelsBefore);
  EXPECT_EQ(read(out.path() / "summary.txt"), summary);
  EXPECT_TRUE(std::filesystem::exists(out.path() / "money.png"));
}

TEST(BalanceReportTest, ABadCountOrProfileStopsItBeforeAnythingIsPlayed) {
  // The list covers zero and non-numeric counts, one count too many, a missing profile, an unknown
  // option, and a replot with a count or without its folder. Each must end with code 2.
  for (const char* arguments :
       {"0", "ten", "3 0", "3 2 1", "--services /no/such/profile.json 3", "--bogus", "--replot 3", "--replot --out /no/such"}) {
    const Outcome outcome = balance(arguments);
    EXPECT_EQ(outcome.exitCode, 2) << arguments << ": " << outcome.output;
    EXPECT_EQ(outcome.output.find("Balance:"), std::string::npos) << arguments;
  }
}

}  // namespace
}  // namespace balance_report_test
