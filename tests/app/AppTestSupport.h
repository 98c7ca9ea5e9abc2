#pragma once
// Helpers for the program's tests: a scratch folder, a command run in this process, and the built
// program run as a child process with its standard output read line by line.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "tests/support/TempDirectory.h"

namespace sc::app_test {

using TempDirectory = sc::test::TempDirectory;
using sc::test::readFile;

// What a command run through Program::run returned and printed.
struct ProgramOutcome {
  int exitCode;
  std::string out;
  std::string errors;
};

inline ProgramOutcome runProgram(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const int code = Program::run(arguments, out, errors);
  return {code, out.str(), errors.str()};
}

// The built program, started with arguments and an environment; its standard output and error are
// read through one pipe.
class ChildProgram {
 public:
  ChildProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      dup2(fds[1], STDERR_FILENO);
      close(fds[0]);
      close(fds[1]);
      std::vector<char*> argv{const_cast<char*>(SHOALCAST_EXECUTABLE)};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      std::vector<char*> envp;
      for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
      envp.push_back(nullptr);
      execve(SHOALCAST_EXECUTABLE, argv.data(), envp.data());
      _exit(127);
    }
    close(fds[1]);
    output_ = fds[0];
  }
  ~ChildProgram() {
    if (pid_ > 0 && !exitStatus_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool started() const { return pid_ > 0; }
  void signal(int signalNumber) const { kill(pid_, signalNumber); }

  // Reads until a line holding fragment arrives; false on end of output or after the timeout.
  bool waitForLine(const std::string& fragment, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        output += line + "\n";
        if (line.find(fragment) != std::string::npos) return true;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) return false;
    }
  }

  // Waits for the program to end and returns its exit code (-1 when a signal ended it); whatever it
  // printed is in output.
  int finish() {
    while (readSome(-1)) {
    }
    output += pending_;
    pending_.clear();
    int status = 0;
    waitpid(pid_, &status, 0);
    exitStatus_ = status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output;

 private:
  bool readSome(int timeoutMs) {
    pollfd fd{output_, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
  std::optional<int> exitStatus_;
};

// The environment of a child: HOME pointing somewhere harmless and no display.
inline std::vector<std::string> quietEnvironment(const std::filesystem::path& home) {
  return {"HOME=" + home.string(), "PATH=/usr/bin:/bin", "LANG=C"};
}

}  // namespace sc::app_test
