#pragma once
// The designer's list of sound effects, read from assets/config/SFX.json: each entry names a sound
// the game asks for and the clip in assets/sounds that answers it, plus the global cool-down that
// keeps rapid events from stacking. The game looks an entry up by its exact name.

#include "engine/audio/AudioClip.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::UI {

struct ClipWithName {
  std::string name;
  std::shared_ptr<const sc::AudioClip> sound;  // null when its file is missing or unreadable
};

struct SFXScriptableObject {
  static constexpr std::string_view kAssetName = "SFX";

  std::vector<ClipWithName> soundClips;
  float _delay = 0.1f;

  // The first entry of that exact name, or null.
  const ClipWithName* find(std::string_view name) const;

  // Faults go to problems: a missing asset, an entry without a name, a clip file that is missing
  // or holds no sound, and every sound the game plays that the list lacks.
  static SFXScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                  std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static SFXScriptableObject Load(const sc::AssetDatabase& assets, std::string_view assetName = kAssetName);
};

void validateSoundEffects(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::UI
