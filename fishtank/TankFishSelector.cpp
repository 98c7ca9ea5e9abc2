/*
 * Fills the strip with one button per species and runs the first-visit hint. OnStart passes the
 * inventory's fishes to Init, which orders them, sizes the strip and makes the buttons, then
 * either locks the strip or hides the hand. firstVisit_ ties the lock together: LockForFirstVisit
 * sets it, the waiting routine checks it, and the first tap clears it through EndFirstVisit.
 */
#include "fishtank/TankFishSelector.h"

#include "core/DateTimeText.h"
#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnappingScrollView.h"
#include "fishtank/FishData.h"
#include "fishtank/FishInventory.h"
#include "fishtank/TankFishSelectorButton.h"

#include <algorithm>

namespace Kestrel::FishTank {

namespace {

using Brindle::Data::DateTimeText;

// Waits for the strip to come to rest before disabling it, so that it does not freeze halfway
// through a movement. The lock is checked again after the wait: a tap may have ended the visit
// meanwhile, and disabling the strip then would leave it stuck.
sc::Routine lockWhenStill(sc::Ref<sc::SnappingScrollView> scroll, std::function<bool()> stillLocked) {
  co_await sc::waitSeconds(0.5f);
  co_await sc::waitUntil([scroll] {
    const sc::SnappingScrollView* strip = scroll.get();
    return !strip || !strip->isMoving();
  });
  if (sc::SnappingScrollView* strip = scroll.get(); strip && stillLocked()) strip->setEnabled(false);
}

}  // namespace

std::vector<std::shared_ptr<FishData>> TankFishSelector::Ordered(std::vector<std::shared_ptr<FishData>> species) {
  if (!Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled) return species;
  std::vector<std::pair<DateTimeText::Moment, std::shared_ptr<FishData>>> dated;
  // A species without a readable catch date gets the latest possible moment and so goes to the
  // end. The move is a mere cast until emplace_back runs, so the date can still be read from the
  // fish.
  for (auto& fish : species)
    dated.emplace_back(DateTimeText::ParseOr(fish->SaveInfo().CatchDate, DateTimeText::MaxValue()), std::move(fish));
  // Stable, so species with equal dates, such as those not yet caught, keep their catalogue order.
  std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  species.clear();
  for (auto& [moment, fish] : dated) species.push_back(std::move(fish));
  return species;
}

void TankFishSelector::OnStart() {
  const FishInventory* inventory = FishInventory::Instance();
  Init(inventory ? inventory->Fishes() : std::vector<std::shared_ptr<FishData>>{});
}

void TankFishSelector::Init(std::vector<std::shared_ptr<FishData>> species) {
  species = Ordered(std::move(species));
  sc::RectTransform* strip = m_Container.get();
  if (!strip) return;
  const float spacing = m_HorizontalLayout ? m_HorizontalLayout.get()->spacing() : 0.0f;
  // Three species with a spacing of 10 give (156 + 10) * 3 + 100 = 598.
  const float width = (m_IconWidth + spacing) * static_cast<float>(species.size()) + 100.0f;
  strip->setSizeDelta({width, m_IconSize});
  for (const std::shared_ptr<FishData>& fish : species) {
    sc::GameObject* made = world().instantiate(m_FishButtonPrefab, &strip->transform());
    auto* button = made ? made->getComponent<TankFishSelectorButton>() : nullptr;
    if (!button) continue;
    button->m_3DAnimation = m_Animation;
    button->m_LevelWhereItSwims = m_LevelWhereItSwims;
    button->Init(fish);
    m_FishButtons.emplace_back(*button);
  }
  // Called after the buttons are made, so that the scroll view can take them into account.
  if (sc::SnappingScrollView* scroll = m_scroll.get()) scroll->setup();
  const bool firstVisit = Brindle::Gameplay::GameController::_currentUILevel == kFirstVisitLevel &&
                          !Brindle::Gameplay::Runtime::store().hasKey(Brindle::Data::PrefsKeys::EnteredFishTank);
  if (firstVisit)
    LockForFirstVisit();
  else if (sc::GameObject* hand = m_TappingHandIcon.get())
    hand->setActive(false);
  if (auto* own = gameObject().getComponent<sc::RectTransform>()) own->setSizeDelta({own->sizeDelta().x, m_FooterHeight});
}

void TankFishSelector::LockForFirstVisit() {
  firstVisit_ = true;
  if (sc::GameObject* hand = m_TappingHandIcon.get()) hand->setActive(true);
  startRoutine(lockWhenStill(m_scroll, [this] { return firstVisit_; }));
  for (const sc::Ref<TankFishSelectorButton>& ref : m_FishButtons)
    if (TankFishSelectorButton* button = ref.get()) listen(button->onTapped, [this] { EndFirstVisit(); });
}

void TankFishSelector::EndFirstVisit() {
  // All the buttons listen, so later taps arrive here too and must not store the visit again.
  if (!firstVisit_) return;
  firstVisit_ = false;
  if (sc::GameObject* hand = m_TappingHandIcon.get()) hand->setActive(false);
  if (sc::SnappingScrollView* scroll = m_scroll.get()) scroll->setEnabled(true);
  Brindle::Gameplay::Runtime::store().setInt(Brindle::Data::PrefsKeys::EnteredFishTank, 1);
  // Flushed at once so that the finished visit is not lost if the game closes soon after.
  Brindle::Gameplay::Runtime::flushStore();
}

}  // namespace Kestrel::FishTank
