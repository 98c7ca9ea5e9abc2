/*
 * Keeps the trash icon in step with GameController: level events show or hide it, and a picked
 * piece raises OnRubbishCollected and moves the fill towards the mission's present share. The fill
 * is recomputed from GameController's count and mission, so the icon holds no count of its own.
 * The first close of the mission panel is handled apart: the icon starts at the bin, grows there
 * and then slides to its place.
 */
#include "goals/TrashIconController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "goals/FirstTimeRubbishMissionController.h"
#include "goals/RubbishMissionProgress.h"

namespace Brindle::UI {

namespace {

using Gameplay::GameController;

constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;

float currentFill() {
  return Data::MissionFillFraction(GameController::CurrentCollectedRubbish(), GameController::СurrentRubbishMission);
}

}  // namespace

// Both conditions must hold. With an appear level of 5, level 5 qualifies, but without the stored
// key the icon stays hidden at level start.
bool TrashIconController::IsShownAtLevelStart() {
  return GameController::_currentUILevel >= GameController::RubbishAppearLevel &&
         Gameplay::Runtime::store().hasKey(Data::PrefsKeys::FirstTimeRubbishPanel);
}

void TrashIconController::OnCreate() {
  startPosition = transform().localPosition();
  listen(GameController::OnLevelStarted, [this] { ListenLevelStarted(); });
  listen(GameController::OnLevelComplete, [this] { setShown(false); });
  listen(GameController::OnLevelRestarted, [this] { setShown(false); });
  // Kept as a separate connection because the handler drops it after the first close, while the
  // level events stay connected.
  panelClosed_ = FirstTimeRubbishMissionController::OnMissionPanelClosed.subscribe(
      [this](sc::Vec3 binPosition) { ListenMissionPanelClosed(binPosition); });
  setShown(false);
}

// After the game flow has counted the piece.
void TrashIconController::OnStart() { listen(GameController::OnRubbishPicked, [this] { ListenRubbishPicked(); }); }

void TrashIconController::OnDestroy() {
  panelClosed_.disconnect();
  killAnimations();
}

void TrashIconController::ListenLevelStarted() {
  setShown(IsShownAtLevelStart());
  if (sc::Image* fill = fillImage.get()) fill->setFillAmount(currentFill());
}

void TrashIconController::ListenRubbishPicked() {
  OnRubbishCollected.raise();
  sc::Image* fill = fillImage.get();
  if (!fill) return;
  auto& tweens = world().system<sc::TweenSystem>();
  // The running fill tween must go first, or two would write the same fill amount when pieces land
  // within fillDuration of each other.
  tweens.killAllOf(*fill);
  sc::Ref<sc::Image> fillRef(fill);
  tweens.tweenValue(
      *fill, [fillRef] { return fillRef ? fillRef->fillAmount() : 0.0f; },
      [fillRef](float value) {
        if (sc::Image* image = fillRef.get()) image->setFillAmount(value);
      },
      currentFill(), fillDuration);
  const auto& mission = GameController::СurrentRubbishMission;
  // Equality makes the wobble a single event: with an amount of 5 the fifth piece triggers it and
  // a sixth would not. The delay lets the fill finish first.
  if (mission && GameController::CurrentCollectedRubbish() == mission->Amount)
    tweens
        .punch(transform(), sc::TransformPart::Rotation, {0.0f, 0.0f, kWobbleDegrees}, kWobbleDuration, kPunchVibrato,
               kPunchElasticity)
        .setDelay(fillDuration);
}

void TrashIconController::ListenMissionPanelClosed(sc::Vec3 binPosition) {
  panelClosed_.disconnect();
  killAnimations();
  transform().setLocalScale(sc::Vec3(0.0f));
  transform().setPosition(binPosition);
  // Tests the level only, not the stored key that IsShownAtLevelStart also asks for.
  setShown(GameController::_currentUILevel >= GameController::RubbishAppearLevel);
  if (sc::Image* fill = fillImage.get()) fill->setFillAmount(currentFill());
  auto& tweens = world().system<sc::TweenSystem>();
  sc::Ref<TrashIconController> self(this);
  tweens.scaleTo(transform(), sc::Vec3(1.0f), kPopInDuration).onComplete([self] {
    TrashIconController* icon = self.get();
    sc::RectTransform* rect = icon ? icon->gameObject().getComponent<sc::RectTransform>() : nullptr;
    if (!rect) return;
    sc::Ref<sc::RectTransform> rectRef(rect);
    // Starts only once the icon has grown to full size, and ends at anchored position zero, not at
    // startPosition.
    icon->world().system<sc::TweenSystem>().tweenValue(
        *rect, [rectRef] { return rectRef ? rectRef->anchoredPosition() : sc::Vec2(0.0f); },
        [rectRef](sc::Vec2 position) {
          if (sc::RectTransform* r = rectRef.get()) r->setAnchoredPosition(position);
        },
        sc::Vec2(0.0f), kSlideDuration);
  });
}

void TrashIconController::setShown(bool shown) { gameObject().setActive(shown); }

void TrashIconController::killAnimations() {
  auto& tweens = world().system<sc::TweenSystem>();
  tweens.killAllOf(gameObject());
  if (sc::Image* fill = fillImage.get()) tweens.killAllOf(*fill);
}

// Back as a new process finds them (sc::StaticState).
namespace {
// The event is static and outlives the icons, so its subscribers have to be cleared on a reset.
[[maybe_unused]] const bool kTrashIconControllerStaticsOwned = sc::StaticState::registerReset("TrashIconController", [] {
  TrashIconController::OnRubbishCollected.clear();
});
}  // namespace

}  // namespace Brindle::UI
