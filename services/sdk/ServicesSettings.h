#pragma once
// What the program tells the services stand-in before the first scene loads:
//   world.system<Kestrel::Distribution::PylonSdk>().configure(settings);

#include <filesystem>

namespace Kestrel::Distribution {

struct ServicesSettings {
  // --services FILE; empty: the built-in defaults.
  std::filesystem::path servicesFile;
  // Where analytics.jsonl is written; empty: analytics are only logged.
  std::filesystem::path saveDir;
  // Headless runs have nobody to watch a video, so rewarded videos default to paying at once.
  bool headless = false;
  // --debug-config: feature records come from the designer's debug asset.
  bool developmentBuild = false;
};

}  // namespace Kestrel::Distribution
