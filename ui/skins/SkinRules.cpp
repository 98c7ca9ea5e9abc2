/*
 * Answers questions about skins from the list, a level and the store, and keeps no state of its
 * own. Locks and progress follow from levels alone, while claims and the equipped skin come from
 * the store, so a skin can be unlocked without being claimed. Claim is the only writer, and it
 * leaves the flush to its caller.
 */
#include "ui/skins/SkinRules.h"

#include "core/PrefsKeys.h"
#include "engine/math/MathUtil.h"
#include "engine/storage/KeyValueStore.h"

namespace Brindle::UI {

namespace Keys = Data::PrefsKeys;

bool SkinRules::IsLocked(const std::vector<Data::SkinData>& skins, int index, int level) {
  // An index outside the list counts as not locked.
  if (index <= 0 || index >= static_cast<int>(skins.size())) return false;
  return level < skins[static_cast<std::size_t>(index)].UnlockLevel;
}

bool SkinRules::IsClaimed(const sc::KeyValueStore& store, int index) {
  return index == 0 || store.hasKey(Keys::boughtSkin(index));
}

int SkinRules::EquippedIndex(const sc::KeyValueStore& store) {
  return store.hasKey(Keys::SkinIndex) ? store.getInt(Keys::SkinIndex) : 0;
}

void SkinRules::Claim(sc::KeyValueStore& store, int index) { store.setInt(Keys::boughtSkin(index), 1); }

int SkinRules::NextToUnlock(const std::vector<Data::SkinData>& skins, int level) {
  for (std::size_t i = 0; i < skins.size(); ++i)
    if (skins[i].UnlockLevel > level) return static_cast<int>(i);
  return kNoSkin;
}

float SkinRules::Progress(const std::vector<Data::SkinData>& skins, int target, int level) {
  if (target < 0 || target >= static_cast<int>(skins.size())) return 0.0f;
  const int to = skins[static_cast<std::size_t>(target)].UnlockLevel;
  // The first skin has no predecessor, so its bar runs from level 0.
  const int from = target > 0 ? skins[static_cast<std::size_t>(target - 1)].UnlockLevel : 0;
  // Two skins of one level: the bar stays empty until that level, then it is full.
  if (to <= from) return level >= to ? 1.0f : 0.0f;
  // Between UnlockLevels 5 and 10, level 7 gives 2 / 5 = 0.4; below 5 the result is held at 0,
  // above 10 at 1.
  return sc::clamp01(static_cast<float>(level - from) / static_cast<float>(to - from));
}

bool SkinRules::HasSkinsToUnlock(const std::vector<Data::SkinData>& skins, const sc::KeyValueStore& store, int level) {
  // Starts at 1, since skin 0 counts as claimed from the start.
  for (int i = 1; i < static_cast<int>(skins.size()); ++i)
    if (!IsLocked(skins, i, level) && !IsClaimed(store, i)) return true;
  return false;
}

}  // namespace Brindle::UI
