#pragma once
// Where the designer data lives when nobody says: $SHOALCAST_ASSETS when set; else the installed
// data folder at its place beside the executable's (bin/../share/shoalcast), so that a package
// unpacked anywhere finds its own; else the first assets/ folder found beside the executable or in
// one of its parent folders (a build tree sits inside the source tree); else the assets/ of the
// source tree the program was built from.

#include <filesystem>

namespace sc {

class AssetLocator {
 public:
  static constexpr const char* kEnvironmentVariable = "SHOALCAST_ASSETS";
  // The installed data folder relative to the installed executable's folder (../share/shoalcast).
  static std::filesystem::path installedRelativeToProgram();

  static std::filesystem::path defaultAssetsDir();
  // The search without the environment variable, starting from a given executable.
  static std::filesystem::path searchFrom(const std::filesystem::path& executable);
};

}  // namespace sc
