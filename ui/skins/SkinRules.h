#pragma once
// What the skins' screens agree on. At displayed level L, skin i is locked while L is below its
// UnlockLevel (never skin 0), claimed once "BOUGHT_SKIN_<i>" is stored (skin 0 always), and the
// equipped one is "SKIN_INDEX" (skin 0 when nothing is stored). The progress bar of the game scene
// runs towards the first skin whose level lies above L, from the level of the skin before it.

#include "data/SkinData.h"

#include <vector>

namespace sc {
class KeyValueStore;
}

namespace Brindle::UI {

struct SkinRules {
  static constexpr int kNoSkin = -1;

  static bool IsLocked(const std::vector<Data::SkinData>& skins, int index, int level);
  static bool IsClaimed(const sc::KeyValueStore& store, int index);
  static int EquippedIndex(const sc::KeyValueStore& store);
  // Stores the claim (1 under "BOUGHT_SKIN_<index>").
  static void Claim(sc::KeyValueStore& store, int index);

  // The first skin in list order whose UnlockLevel is above level, or kNoSkin.
  static int NextToUnlock(const std::vector<Data::SkinData>& skins, int level);
  // How far level has come from the previous skin's UnlockLevel to the target's, within 0..1.
  static float Progress(const std::vector<Data::SkinData>& skins, int target, int level);
  // Some skin past the first can be claimed now: unlocked and not claimed yet.
  static bool HasSkinsToUnlock(const std::vector<Data::SkinData>& skins, const sc::KeyValueStore& store, int level);
};

}  // namespace Brindle::UI
