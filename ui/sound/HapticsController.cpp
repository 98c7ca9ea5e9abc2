/*
 * Connects game events to two ways of playing: playHeavy always sends its pattern, while playLight
 * gives way to whatever played just before, and both note the game time. The connections sit in
 * hooks_, to be dropped and made again as a group, while the listener for the developer switch
 * stays outside it. The stored setting works apart from the hooks: it enables the haptics system
 * itself.
 */
#include "ui/sound/HapticsController.h"

#include "core/GameController.h"
#include "core/PlayerPrefsUtils.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "fishtank/FishData.h"
#include "fishtank/FishTankDecorationData.h"
#include "goals/CoinMultiplierController.h"

namespace Brindle::UI {

namespace {
const bool kStaticsOwned = sc::StaticState::registerReset("HapticsController", &HapticsController::ResetStaticState);

bool within(const std::optional<double>& last, double now, double seconds) { return last && now - *last < seconds; }
}  // namespace

void HapticsController::ResetStaticState() { HapticsEnabledStateChanged.clear(); }

void HapticsController::OnCreate() {
  applyStoredSwitch();
  listen(HapticsEnabledStateChanged, [this](bool enabled) { HandleHapticsEnabledStateChanged(enabled); });
  HookHapticEvents();
}

void HapticsController::OnDestroy() {
  UnHookHapticEvents();
  dropListeners();
}

void HapticsController::applyStoredSwitch() {
  using Kestrel::Visual::UI::PlayerPrefsUtils;
  const char* key = Data::PrefsKeys::HapticActive;
  if (!Gameplay::Runtime::store().hasKey(key)) PlayerPrefsUtils::SetBool(key, false);
  world().system<sc::Haptics>().setEnabled(PlayerPrefsUtils::GetBool(key, false));
}

void HapticsController::HandleHapticsEnabledStateChanged(bool enabled) {
  if (enabled)
    HookHapticEvents();
  else
    UnHookHapticEvents();
}

void HapticsController::HookHapticEvents() {
  using Gameplay::GameController;
  // Dropping the old hooks first makes a repeated call harmless; otherwise each event would be
  // connected twice and play twice.
  UnHookHapticEvents();
  // The generic parameters take and ignore whatever an event carries, so one handler shape fits
  // events of different signatures.
  const auto heavy = [this](sc::HapticPattern pattern) { return [this, pattern](auto&&...) { playHeavy(pattern); }; };
  const auto light = [this](auto&&...) { playLight(); };
  hooks_.emplace_back(GameController::OnLevelComplete.subscribe(heavy(sc::HapticPattern::Success)));
  hooks_.emplace_back(GameController::OnNetEnteredWater.subscribe(light));
  hooks_.emplace_back(GameController::OnUIPunchScale.subscribe(heavy(sc::HapticPattern::RigidImpact)));
  hooks_.emplace_back(GameController::OnUpgradeButtonClick.subscribe(heavy(sc::HapticPattern::Failure)));
  hooks_.emplace_back(Gameplay::CoinMultiplierController::OnMultiplyChanged.subscribe(heavy(sc::HapticPattern::RigidImpact)));
  hooks_.emplace_back(Kestrel::FishTank::FishData::OnFishStateChanged.subscribe(light));
  hooks_.emplace_back(Kestrel::FishTank::FishTankDecorationData::OnDecorationDataChanged.subscribe(light));
}

// Destroying the scoped connections is what disconnects the handlers.
void HapticsController::UnHookHapticEvents() { hooks_.clear(); }

void HapticsController::playLight() {
  const double now = world().time().time;
  // A skipped impact leaves both times alone: after a heavy pattern at 5.00, a light one at 5.05
  // is dropped and one at 5.12 plays.
  if (within(_lastLightHapticTime, now, _delay) || within(_lastHeavyapticTime, now, _delay)) return;
  _lastLightHapticTime = now;
  world().system<sc::Haptics>().play(sc::HapticPattern::LightImpact);
}

void HapticsController::playHeavy(sc::HapticPattern pattern) {
  // The time is noted without being tested, so a heavy pattern never waits but holds back the
  // light ones after it.
  _lastHeavyapticTime = world().time().time;
  world().system<sc::Haptics>().play(pattern);
}

}  // namespace Brindle::UI
