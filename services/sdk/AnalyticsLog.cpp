/*
 * Writes each event as one JSON line to the log and, when a directory is set, appends it to the
 * file there. A failed write loses only the file's copy and warns once until setDirectory is
 * called again.
 */
#include "services/sdk/AnalyticsLog.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

#include <fstream>
#include <system_error>

namespace Kestrel::Distribution {

void AnalyticsLog::setDirectory(const std::filesystem::path& saveDir) {
  file_ = saveDir.empty() ? std::filesystem::path() : saveDir / kFileName;
  warnedUnwritable_ = false;
}

void AnalyticsLog::record(const nlohmann::ordered_json& event) {
  const std::string line = sc::json_record::dump(event);
  sc::log::info("Analytics: {}", line);
  if (file_.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  // A failure to create the directory shows up here as a stream that cannot write.
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.flush();
  if (!out && !warnedUnwritable_) {
    warnedUnwritable_ = true;
    sc::log::warn("warning: cannot write {}; analytics are only logged", file_.string());
  }
}

}  // namespace Kestrel::Distribution
