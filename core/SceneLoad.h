#pragma once
// Scene changes asked for by the interface's controls, and the choice of the game scene at the end
// of start-up.

#include "core/GameVariant.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace Brindle::Gameplay {

class SceneLoad : public sc::Behaviour {
 public:
  static constexpr std::string_view kLoaderScene = "Loader";
  static constexpr std::string_view kGlobalObjectsScene = "GlobalGameObjectInit";
  static constexpr std::string_view kMainScene = "Main";
  static constexpr std::string_view kIdleArcadeScene = "Main_Idle_Arcade";
  static constexpr std::string_view kDynamicControlScene = "Main_DynamicControl";

  // Loads the named scene at the end of the frame.
  void LoadScene(const std::string& name);

  // The game scene of a variant.
  static std::string_view GameSceneName(GameVariant variant);
};

}  // namespace Brindle::Gameplay
