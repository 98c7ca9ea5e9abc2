/*
 * Stamps the current second onto the file's full path, then probes the disk for a free variant;
 * nothing is created here.
 */
#include "engine/storage/SetAsideName.h"

#include <ctime>
#include <string>

namespace sc {

namespace {

std::string localTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, so concurrent calls share no static buffer.
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::filesystem::path unusedSetAsideName(const std::filesystem::path& file, std::string_view reason) {
  const std::string base = file.string() + "." + std::string(reason) + "-" + localTimeStamp();
  std::filesystem::path candidate(base);
  std::error_code error;
  // Each suffix is added to base, not to the last candidate, giving "-3" rather than "-2-3".
  for (int attempt = 2; std::filesystem::exists(candidate, error); ++attempt) candidate = base + "-" + std::to_string(attempt);
  return candidate;
}

}  // namespace sc
