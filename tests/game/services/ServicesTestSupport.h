/*
 * Writes the given JSON into a temporary folder, points the services system of a new world at it,
 * headless and with its saves under the same folder, and lets a test advance that world in frames
 * of a sixtieth of a second.
 */
#pragma once
// A world with the services stand-in configured from a services file written for the test.

#include "engine/core/World.h"
#include "services/sdk/PylonSdk.h"
#include "tests/support/TempDirectory.h"

#include <string>

namespace services_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class ServicesWorld {
 public:
  explicit ServicesWorld(const std::string& servicesJson, bool developmentBuild = false) {
    Kestrel::Distribution::ServicesSettings settings;
    settings.servicesFile = folder.write("services.json", servicesJson);
    settings.saveDir = folder.path() / "save";
    settings.headless = true;
    settings.developmentBuild = developmentBuild;
    sdk().configure(settings);
  }

  Kestrel::Distribution::PylonSdk& sdk() { return world.system<Kestrel::Distribution::PylonSdk>(); }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }
  void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

  // Declared before the world so that the folder outlives it: members are destroyed in reverse
  // order.
  sc::test::TempDirectory folder;
  sc::World world;
};

}  // namespace services_test
