#pragma once

#include <filesystem>
#include <string_view>

namespace sc {

// The name a file is moved or copied aside to, beside it: "<file>.<reason>-<YYYYmmdd-HHMMSS>" in
// local time, with "-2", "-3", ... added when that name is taken already, so nothing kept aside
// earlier is ever overwritten.
std::filesystem::path unusedSetAsideName(const std::filesystem::path& file, std::string_view reason);

}  // namespace sc
