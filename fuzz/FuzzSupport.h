#pragma once
// What every fuzz target shares: a quiet log (the targets feed the parsers nonsense on purpose, and
// the warnings would drown the fuzzer's own output), a scratch folder, and a check that stops the
// run at the first broken promise.

#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace sc::fuzz {

inline void silenceLog() {
  log::configure();
  spdlog::set_level(spdlog::level::off);
}

// A folder of its own under the temporary directory, made once per process.
inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "shoalcast-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

inline void emptyFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

// A broken promise is a finding: report it and abort, so libFuzzer keeps the input.
inline void require(bool holds, std::string_view promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
  std::abort();
}

inline std::string_view text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace sc::fuzz
