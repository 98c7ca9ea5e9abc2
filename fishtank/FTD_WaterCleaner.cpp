/*
 * Keeps the tank's level in the key-value store rather than in a field, so reading it goes back to
 * the store. Raising it clamps, stores, announces and then redraws the number, in that order.
 * Showing an option swaps the model and leaves the level as it was.
 */
#include "fishtank/FTD_WaterCleaner.h"

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"

#include <algorithm>

namespace Kestrel::FishTank {

int FTD_WaterCleaner::StoredUpgradeLevel() {
  const sc::KeyValueStore& store = Brindle::Gameplay::Runtime::store();
  if (!store.hasKey(c_UpgradeLevelKey)) return 1;
  // A level edited out of range in the store counts as the nearest one the tank knows.
  return std::clamp(store.getInt(c_UpgradeLevelKey), 1, kMaxUpgrade);
}

std::string FTD_WaterCleaner::DecorationName() const { return std::string(Kestrel::Distribution::LocKeys::FishCare); }

void FTD_WaterCleaner::UpgradeLevel(int level) {
  // A request for 101 is stored as 100 and one for 0 as 1; listeners get the clamped value.
  const int stored = std::clamp(level, 1, kMaxUpgrade);
  Brindle::Gameplay::Runtime::store().setInt(c_UpgradeLevelKey, stored);
  OnFishTankUpgraded.raise(stored);
  ShowLevel();
}

void FTD_WaterCleaner::SetCurrentDecorationAs(int index, bool) {
  if (m_Decorations.empty()) return;
  ShowModel(*m_Decorations[static_cast<std::size_t>(WrappedIndex(index))]);
  // The level is written on the new model's own text; a model without one leaves m_InGameValue as
  // it was.
  if (sc::GameObject* model = m_CurrentDecoration.get())
    if (sc::Text* onModel = model->getComponentInChildren<sc::Text>(true)) m_InGameValue = onModel;
  ShowLevel();
}

void FTD_WaterCleaner::ShowLevel() {
  if (sc::Text* text = m_InGameValue.get()) text->setText(std::to_string(UpgradeLevel()));
}

void FTD_WaterCleaner::SetPosition() {
  const ClipPoints& f = m_FarClipPlane;
  transform().setPosition({sc::lerp(f.LowerLeft.x, f.LowerRight.x, 0.85f), sc::lerp(f.LowerLeft.y, f.UpperLeft.y, 0.8f),
                           f.UpperLeft.z});
}

namespace {
[[maybe_unused]] const bool kFTD_WaterCleanerStaticsOwned =
    sc::StaticState::registerReset("FTD_WaterCleaner", [] { FTD_WaterCleaner::OnFishTankUpgraded.clear(); });
}  // namespace

}  // namespace Kestrel::FishTank
