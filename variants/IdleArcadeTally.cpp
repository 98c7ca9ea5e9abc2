/*
 * Turns a catch report into flights on the targets panel and returns how long the caller should
 * allow for them. Room in the bucket is measured once, before any fish flies, and limits how many
 * are tallied. The bucket, cell count and earnings change later, in each flight's landing
 * callback, which first checks that the same level is still current.
 */
#include "variants/IdleArcadeTally.h"

#include "core/GameController.h"
#include "core/LevelData.h"
#include "engine/core/Log.h"
#include "goals/TargetsAmountController.h"
#include "variants/CatchBucket.h"

#include <limits>

namespace Brindle::IdleArcade {

int IdleArcadeTally::roomInBucket() {
  const auto* fishBucket = dynamic_cast<const Gameplay::CatchBucket*>(bucket.get());
  if (fishBucket) return fishBucket->MaxCapacity() - fishBucket->GetFishesCount();
  // The warning is given once per tally object, since this runs for every catch.
  if (!warnedNoBucket_) {
    sc::log::warn("warning: the idle-arcade tally has no bucket; fish are counted but stored nowhere");
    warnedNoBucket_ = true;
  }
  // With no bucket the limit is the largest int, so no fish is skipped for lack of room.
  return std::numeric_limits<int>::max();
}

float IdleArcadeTally::Tally(UI::TargetsAmountController& panel, const Gameplay::CatchReport& report) {
  const int room = roomInBucket();
  const sc::Vec3 from = panel.screenPointOf(report.fishermanPosition);
  int tallied = 0;
  bool rareShown = false;
  for (int b = 0; b < static_cast<int>(report.items.size()); ++b) {
    const Gameplay::CaughtItem& item = report.items[static_cast<std::size_t>(b)];
    if (item.isRubbish) {
      panel.flyRubbish(item.icon, from, panel.fishFlyDelay * static_cast<float>(b));
      continue;
    }
    // This skips instead of ending the loop, because rubbish further down the report must still
    // fly when the bucket is full.
    if (tallied >= room) continue;
    ++tallied;
    UI::FishTargetController* cell = panel.cellWithIcon(item.icon);
    sc::Ref<UI::FishTargetController> cellRef(cell);
    sc::Ref<UI::TargetsAmountController> panelRef(panel);
    sc::Ref<IdleArcadeTally> self(this);
    // A fish still flying when its level is restarted or left counts for nothing: the cells and
    // the bucket belong to the next attempt by then.
    sc::Ref<Gameplay::LevelData> level(Gameplay::GameController::ThisLevel());
    panel.flyFish(item, cell, from, b, item.isRare, false, [self, panelRef, cellRef, level, name = item.name, price = item.price] {
      if (Gameplay::GameController::ThisLevel() != level.get()) return;
      // The cell counts the fish even if the panel or the tally has gone; the money and the bucket
      // need both.
      if (UI::FishTargetController* c = cellRef.get()) c->CatchedAmount(c->CatchedAmount() + 1);
      UI::TargetsAmountController* landedOn = panelRef.get();
      IdleArcadeTally* tally = self.get();
      if (!landedOn || !tally) return;
      landedOn->addEarnedMoney(price);
      auto* landedIn = dynamic_cast<Gameplay::CatchBucket*>(tally->bucket.get());
      if (!landedIn) return;
      landedIn->TryAddFish(name, price);
      if (landedIn->GetFishesCount() >= landedIn->MaxCapacity() && tally->tryExitFromFishing) tally->tryExitFromFishing();
    });
    rareShown = rareShown || item.isRare;
  }
  // Four tallied fish give seven fly delays. A rare fish adds the rare moment's delay once,
  // however many rare ones were tallied.
  return panel.fishFlyDelay * static_cast<float>(tallied + 3) + (rareShown ? panel.rareMomentDelay() : 0.0f);
}

}  // namespace Brindle::IdleArcade
