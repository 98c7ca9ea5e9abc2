#pragma once
// The commands that print data (prefs, save) send the log to standard error while they run, so
// what they print stays what was asked for.

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace sc {

// Sends the log to standard error while it lives.
class LogToStandardError {
 public:
  LogToStandardError() : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("shoalcast", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("%v");
    spdlog::set_default_logger(std::move(logger));
  }
  ~LogToStandardError() { spdlog::set_default_logger(previous_); }
  LogToStandardError(const LogToStandardError&) = delete;
  LogToStandardError& operator=(const LogToStandardError&) = delete;

 private:
  std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace sc
