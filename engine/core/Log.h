#pragma once
// The program's log: plain lines on standard output (and optionally a file). Game code logs its
// developer messages verbatim, so the default pattern adds nothing to a line.

#include <spdlog/spdlog.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sc::log {

// Sends the log to standard output and, when path is not empty, also to that file.
// Returns false (and keeps logging to standard output) when the file cannot be opened.
bool configure(const std::string& filePath = {});
// Installs the plain-line log once if nobody configured it yet.
void ensureConfigured();

template <typename... Args>
void info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  spdlog::info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  spdlog::warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  spdlog::error(fmt, std::forward<Args>(args)...);
}
inline void line(std::string_view text) { spdlog::info("{}", text); }

// Collects every line logged while it lives; tests read what the game said.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<std::string>& lines() const;
  bool contains(std::string_view fragment) const;
  int count(std::string_view fragment) const;

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace sc::log
