#include "app/AssetLocator.h"

#include <cstdlib>

namespace sc {

namespace {

// Enough to climb from build/<dir>/app/shoalcast to the source tree, not so far as to find
// somebody else's assets/ higher up.
constexpr int kParentsSearched = 4;

std::filesystem::path runningExecutable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace

std::filesystem::path AssetLocator::installedRelativeToProgram() { return SHOALCAST_INSTALLED_ASSETS; }

std::filesystem::path AssetLocator::defaultAssetsDir() {
  if (const char* fromEnvironment = std::getenv(kEnvironmentVariable); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  return searchFrom(runningExecutable());
}

std::filesystem::path AssetLocator::searchFrom(const std::filesystem::path& executable) {
  std::filesystem::path folder = executable.parent_path();
  {
    // A data folder is known by its config/ folder, not by its name alone.
    std::error_code error;
    const std::filesystem::path installed = (folder / installedRelativeToProgram()).lexically_normal();
    if (!folder.empty() && std::filesystem::is_directory(installed / "config", error)) return installed;
  }
  for (int i = 0; i <= kParentsSearched && !folder.empty(); ++i) {
    std::error_code error;
    if (std::filesystem::is_directory(folder / "assets", error)) return folder / "assets";
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
}

}  // namespace sc
