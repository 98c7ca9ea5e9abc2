/*
 * Builds the spdlog default logger from a standard-output sink and an optional file sink, and lets
 * a Capture record what passes through it. configure() replaces the default logger, while a
 * Capture adds its sink to the logger that is current at that moment, so configure the log before
 * creating one.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>

namespace sc::log {

namespace {

constexpr const char* kPattern = "%v";

std::shared_ptr<spdlog::logger> makeLogger(std::vector<spdlog::sink_ptr> sinks) {
  auto logger = std::make_shared<spdlog::logger>("shoalcast", sinks.begin(), sinks.end());
  logger->set_pattern(kPattern);
  // Levels below info are dropped; anything from info up is flushed at once.
  logger->set_level(spdlog::level::info);
  logger->flush_on(spdlog::level::info);
  return logger;
}

bool configured = false;

}  // namespace

void ensureConfigured() {
  if (!configured) configure();
}

bool configure(const std::string& filePath) {
  std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stdout_sink_mt>()};
  bool ok = true;
  if (!filePath.empty()) {
    try {
      // The true argument empties an existing file instead of appending to it.
      sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(filePath, true));
    } catch (const spdlog::spdlog_ex&) {
      ok = false;
    }
  }
  spdlog::set_default_logger(makeLogger(std::move(sinks)));
  configured = true;
  // Reported after the new logger is installed, so the message reaches standard output through it.
  if (!ok) spdlog::error("error: cannot open log file {}", filePath);
  return ok;
}

struct Capture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<std::string> lines;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is a view that is valid just during this call, so the text is copied.
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

Capture::Capture() : sink_(std::make_shared<Sink>()) {
  // Must come first: a later first-time configure() would replace the logger that receives this
  // sink.
  ensureConfigured();
  spdlog::default_logger()->sinks().push_back(sink_);
}

Capture::~Capture() {
  auto& sinks = spdlog::default_logger()->sinks();
  // Compares pointers, so other captures on the same logger stay attached.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

const std::vector<std::string>& Capture::lines() const { return sink_->lines; }

bool Capture::contains(std::string_view fragment) const { return count(fragment) > 0; }

// Counts matching lines, not occurrences: a line containing the fragment twice adds one.
int Capture::count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(sink_->lines.begin(), sink_->lines.end(), [&](const std::string& l) {
    return l.find(fragment) != std::string::npos;
  }));
}

}  // namespace sc::log
