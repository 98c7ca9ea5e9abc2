/*
 * Keeps the balance, its saved copy and its display in step by sending every change through the
 * MoneyAmount setter. A raised OnVisualizeMoney spawns a coin that flies to the icon, and the
 * money is added on landing through AddedBalance and the setter. Tweens hold weak references,
 * because the counter, text or coin can be gone before they finish.
 */
#include "goals/StatusMoneyController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Brindle::UI {

namespace {

constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
constexpr float kScaleBackSeconds = 1.0f;

}  // namespace

void StatusMoneyController::OnCreate() {
  // Loading goes through the setter too, so a saved value out of range is corrected in the store
  // and listeners hear the first balance.
  MoneyAmount(Gameplay::Runtime::store().getInt(Data::PrefsKeys::MoneyAmount, 0));
  listen(OnVisualizeMoney, [this](sc::Vec3 screenPosition, int moneyToAdd) { visualizeMoney(screenPosition, moneyToAdd); });
}

void StatusMoneyController::OnDestroy() {
  auto& tweens = world().system<sc::TweenSystem>();
  // Icon and text may be objects apart from this one, so their tweens are stopped by name of the
  // object.
  if (sc::Image* icon = moneyStatusImage.get()) tweens.killAllOf(icon->gameObject());
  if (sc::Text* text = moneyAmountText.get()) tweens.killAllOf(text->gameObject());
}

// The order matters to listeners: when the event is raised, the new balance can already be read,
// is in the store and is on screen.
void StatusMoneyController::MoneyAmount(int value) {
  moneyAmount = std::clamp(value, 0, kMaxMoney);
  Gameplay::Runtime::store().setInt(Data::PrefsKeys::MoneyAmount, moneyAmount);
  refreshAmountText();
  OnMoneyChanged.raise(value);
}

int StatusMoneyController::AddedBalance(int balance, int amount) {
  // Added in 64 bits: 2147483600 plus 100 gives 2147483700, which is held at 2147483647, where an
  // int sum would overflow. A balance of 30 with -50 gives 0.
  const std::int64_t sum = std::int64_t{balance} + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMaxMoney));
}

void StatusMoneyController::refreshAmountText() {
  sc::Text* text = moneyAmountText.get();
  if (!text) return;
  text->setText(std::to_string(moneyAmount));
  auto& tweens = world().system<sc::TweenSystem>();
  // Quick changes would otherwise pile several punches onto one scale.
  tweens.killAllOf(text->gameObject());
  sc::Ref<sc::Transform> number(text->transform());
  tweens
      .punch(text->transform(), sc::TransformPart::Scale, sc::Vec3(punchPower), punchDuration, kPunchVibrato,
             kPunchElasticity)
      .onComplete([number, &tweens] {
        // A punch cut short can leave the number off its size; easing to exactly 1 keeps that from
        // adding up.
        if (sc::Transform* t = number.get()) tweens.scaleTo(*t, sc::Vec3(1.0f), kScaleBackSeconds);
      });
}

sc::Vec3 StatusMoneyController::coinDestination() const {
  if (sc::Image* icon = moneyStatusImage.get()) return icon->transform().position();
  return transform().position();
}

void StatusMoneyController::visualizeMoney(sc::Vec3 screenPosition, int moneyToAdd) {
  sc::GameObject* coin =
      world().instantiate(flyingCoinTemplate, screenPosition, sc::identityRotation(), transform().parent());
  if (!coin) {
    // Without a coin to fly the money is still the player's.
    sc::log::warn("flying coin template \"{}\" is missing; {} coins added at once", flyingCoinTemplate, moneyToAdd);
    MoneyAmount(AddedBalance(moneyAmount, moneyToAdd));
    Gameplay::GameController::OnUIPunchScale.raise();
    return;
  }
  sc::Ref<StatusMoneyController> self(this);
  sc::Ref<sc::GameObject> coinRef(*coin);
  world()
      .system<sc::TweenSystem>()
      .moveTo(coin->transform(), coinDestination(), visualizeMoveDuration)
      .onComplete([self, coinRef, moneyToAdd] {
        StatusMoneyController* counter = self.get();
        if (!counter) return;
        // The balance is read on landing, not at launch. With 100 and two coins of 5 in the air,
        // the landings give 105 and 110, and neither overwrites the other.
        counter->MoneyAmount(AddedBalance(counter->moneyAmount, moneyToAdd));
        Gameplay::GameController::OnUIPunchScale.raise();
        if (sc::GameObject* landed = coinRef.get()) counter->world().destroy(*landed);
      });
}

// Back as a new process finds them (sc::StaticState).
namespace {
// Both events are static and keep their handlers beyond any one counter, so the reset empties
// them.
[[maybe_unused]] const bool kStatusMoneyControllerStaticsOwned = sc::StaticState::registerReset("StatusMoneyController", [] {
  StatusMoneyController::OnMoneyChanged.clear();
  StatusMoneyController::OnVisualizeMoney.clear();
});
}  // namespace

}  // namespace Brindle::UI
