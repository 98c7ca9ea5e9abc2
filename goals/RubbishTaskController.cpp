/*
 * Shows a rubbish mission's progress at a level's end and lets the player claim it.
 * ShowMissionProgress draws the saved count first, then animateProgress tweens the bar and the
 * number up to the live count, and only the end of that tween can reveal the claim button. Claim
 * raises the money event and then the completed event, and redraws from the mission the game holds
 * afterwards. Mission and counts live in GameController and the store; the panel keeps no copy, so
 * each step reads them afresh.
 */
#include "goals/RubbishTaskController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TweenSystem.h"
#include "goals/RubbishMissionProgress.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

#include <memory>
#include <string>

namespace Brindle::UI {

namespace {

using Gameplay::GameController;
using Kestrel::Distribution::Localization;
namespace LocKeys = Kestrel::Distribution::LocKeys;

constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;

void setText(const sc::Ref<sc::Text>& text, std::string value) {
  if (sc::Text* t = text.get()) t->setText(std::move(value));
}

}  // namespace

void RubbishTaskController::OnCreate() {
  // Subscribed before the panel may switch itself off below, because this event is what switches
  // it on again.
  listen(GameController::OnLevelComplete, [this] { ShowMissionProgress(); });
  if (sc::Button* button = claimButton.get()) listen(button->onClick, [this] { Claim(); });
  setClaimButtonShown(false);
  // A screen built hidden brings the panel to life only when it first opens, at a level's end.
  if (GameController::LevelFinished && !GameController::IsDuringGameplay())
    ShowMissionProgress();
  else
    gameObject().setActive(false);
}

void RubbishTaskController::ShowMissionProgress() {
  // A fill or punch left from an earlier showing would go on writing over the values set below.
  killAnimations();
  setClaimButtonShown(false);
  const std::optional<Data::RubbishMission>& mission = GameController::СurrentRubbishMission;
  const bool shown = mission && GameController::_currentUILevel >= GameController::RubbishAppearLevel;
  gameObject().setActive(shown);
  if (!shown) return;
  setText(cleanTheOceanText, Localization::GetTranslation(LocKeys::CleanTitle));
  // The game state was last saved just before the end-of-level interstitial: what came after that
  // (the recycler's haul, say) is what the fill shows arriving.
  const int previous = Gameplay::Runtime::store().getInt(Data::PrefsKeys::CollectedRubbish, 0);
  // Must come before animateProgress: the tween starts from whatever fill the image holds at that
  // time, so this call sets its starting point.
  showMission(previous, *mission);
  animateProgress(previous, GameController::CurrentCollectedRubbish(), *mission);
}

void RubbishTaskController::showMission(int collected, const Data::RubbishMission& mission) {
  if (sc::Image* fill = trashFillImage.get()) fill->setFillAmount(Data::MissionFillFraction(collected, mission.Amount));
  setText(amountText, Data::MissionProgressText(collected, mission.Amount));
  setText(rewardsText, std::to_string(mission.Reward));
}

void RubbishTaskController::animateProgress(int previous, int collected, const Data::RubbishMission& mission) {
  sc::Image* fill = trashFillImage.get();
  if (!fill) return;
  auto& tweens = world().system<sc::TweenSystem>();
  sc::Ref<sc::Image> fillRef(fill);
  sc::Ref<RubbishTaskController> self(this);
  // Shared by pointer so that the count survives from one update to the next, even if the callback
  // is copied.
  auto elapsed = std::make_shared<float>(0.0f);
  const int amount = mission.Amount;
  const float duration = fillDuration;
  tweens
      .tweenValue(
          *fill, [fillRef] { return fillRef ? fillRef->fillAmount() : 0.0f; },
          [fillRef](float value) {
            if (sc::Image* image = fillRef.get()) image->setFillAmount(value);
          },
          Data::MissionFillFraction(collected, amount), duration)
      .setDelay(kFillDelay)
      .onUpdate([self, elapsed, previous, collected, amount, duration] {
        RubbishTaskController* panel = self.get();
        if (!panel) return;
        *elapsed += panel->world().time().deltaTime;
        // With 5 saved, 12 collected, an amount of 20 and a duration of 0.5, the bar goes from
        // 0.25 to 0.6. After 0.25 seconds the number is 8.5, cut to "8/20". A duration of zero
        // takes the final count at once instead of dividing by it.
        const float shown = sc::lerp(static_cast<float>(previous), static_cast<float>(collected),
                                     duration > 0.0f ? *elapsed / duration : 1.0f);
        setText(panel->amountText, Data::MissionProgressText(static_cast<int>(shown), amount));
      })
      .onComplete([self, collected, amount] {
        RubbishTaskController* panel = self.get();
        if (!panel) return;
        // Writes the exact count, since the cut to a whole number above may have stopped one
        // short.
        setText(panel->amountText, Data::MissionProgressText(collected, amount));
        // Decided with the count taken when the animation began; Claim checks the live count
        // again.
        if (collected >= amount) panel->showClaimButton();
      });
}

void RubbishTaskController::showClaimButton() {
  setClaimButtonShown(true);
  sc::Image* fill = trashFillImage.get();
  // The fill's parent is turned rather than the fill, so the whole bar swings with everything in
  // it.
  sc::Transform* holder = fill ? fill->transform().parent() : nullptr;
  if (!holder) return;
  world().system<sc::TweenSystem>().punch(*holder, sc::TransformPart::Rotation, {0.0f, 0.0f, kClaimPunchDegrees},
                                          kClaimPunchDuration, kPunchVibrato, kPunchElasticity);
}

void RubbishTaskController::Claim() {
  // A copy, because the completed event below may replace the mission while its reward is still
  // needed here.
  const std::optional<Data::RubbishMission> claimed = GameController::СurrentRubbishMission;
  // One claim per completed mission, however quickly the button is tapped again.
  if (!claimed || GameController::CurrentCollectedRubbish() < claimed->Amount) return;
  setClaimButtonShown(false);
  // The reward is raised before the mission is completed, so listeners to the money event still
  // find the finished mission as the current one.
  GameController::OnClaimRubbishMoney.raise(claimed->Reward);
  GameController::OnRubbishMissionCompleted.raise();
  // Read only after the completed event, when the game has moved on; it may be empty if no mission
  // follows.
  const std::optional<Data::RubbishMission>& next = GameController::СurrentRubbishMission;
  killAnimations();
  if (sc::Image* fill = trashFillImage.get()) {
    sc::Ref<sc::Image> fillRef(fill);
    // Drains the bar from its current level in a quarter of the fill time: 0.125 seconds at the
    // default 0.5.
    world().system<sc::TweenSystem>().tweenValue(
        *fill, [fillRef] { return fillRef ? fillRef->fillAmount() : 0.0f; },
        [fillRef](float value) {
          if (sc::Image* image = fillRef.get()) image->setFillAmount(value);
        },
        0.0f, fillDuration / 4.0f);
  }
  setText(cleanTheOceanText, Localization::GetTranslation(LocKeys::NextMission));
  // With no next mission there is nothing to show, so the amount and reward texts stay as they
  // were.
  if (next) {
    setText(amountText, Data::MissionProgressText(0, next->Amount));
    setText(rewardsText, std::to_string(next->Reward));
  }
}

void RubbishTaskController::setClaimButtonShown(bool shown) {
  if (sc::Button* button = claimButton.get()) button->gameObject().setActive(shown);
}

void RubbishTaskController::killAnimations() {
  if (sc::Image* fill = trashFillImage.get()) {
    auto& tweens = world().system<sc::TweenSystem>();
    // These two objects are the targets of all the tweens this panel starts: the image for fills,
    // its parent for the claim punch.
    tweens.killAllOf(*fill);
    if (sc::Transform* holder = fill->transform().parent()) tweens.killAllOf(*holder);
  }
}

}  // namespace Brindle::UI
