/*
 * Shows or changes the preferences kept in a save directory, returning 0 on success and 1 when the
 * store cannot be opened or written. Both commands first point the default log at standard error,
 * then open a store of their own for that one call.
 */
#include "app/PrefsCommand.h"

#include "engine/storage/KeyValueStore.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace sc {

namespace {

constexpr int kStoreFailedExitCode = 1;

// Sends the log to standard error while it lives.
class LogToStandardError {
 public:
  LogToStandardError() : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("shoalcast", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // The bare message, without spdlog's usual time and level in front.
    logger->set_pattern("%v");
    spdlog::set_default_logger(std::move(logger));
  }
  ~LogToStandardError() { spdlog::set_default_logger(previous_); }
  LogToStandardError(const LogToStandardError&) = delete;
  LogToStandardError& operator=(const LogToStandardError&) = delete;

 private:
  // Held so that the destructor can restore it on every return path.
  std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace

int PrefsCommand::show(const std::filesystem::path& saveDir, std::ostream& out) {
  LogToStandardError quietOutput;
  // With an error code exists() does not throw: a directory that cannot be examined counts as
  // having no store.
  std::error_code error;
  // Looking must not leave a store behind where there was none.
  if (!std::filesystem::exists(saveDir / KeyValueStore::kFileName, error)) {
    out << "{}\n";
    return 0;
  }
  KeyValueStore store;
  if (!store.open(saveDir)) return kStoreFailedExitCode;
  out << store.toJson().dump() << '\n';
  return 0;
}

int PrefsCommand::set(const LaunchOptions& options, std::ostream& errors) {
  LogToStandardError quietOutput;
  KeyValueStore store;
  if (!store.open(options.saveDir)) return kStoreFailedExitCode;
  // An integer wins over a text; with neither, the key gets an empty text.
  if (options.prefInt)
    store.setInt(options.prefKey, *options.prefInt);
  else
    store.setText(options.prefKey, options.prefText.value_or(""));
  if (!store.save()) {
    errors << "shoalcast: cannot write the save store " << store.path().string() << '\n';
    return kStoreFailedExitCode;
  }
  return 0;
}

}  // namespace sc
