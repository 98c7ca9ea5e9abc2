#pragma once
// Where the simulated analytics go: one JSON object per line, appended to
// <save-dir>/analytics.jsonl, and the same line in the log as "Analytics: {...}".

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Kestrel::Distribution {

class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // An empty directory only logs.
  void setDirectory(const std::filesystem::path& saveDir);
  const std::filesystem::path& file() const { return file_; }

  void record(const nlohmann::ordered_json& event);

 private:
  std::filesystem::path file_;
  bool warnedUnwritable_ = false;
};

}  // namespace Kestrel::Distribution
