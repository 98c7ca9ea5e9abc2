/*
 * Keeps one target's count and turns each change into what the player sees. Initialize resets the
 * cell for a level, and later writes through CatchedAmount replace the count; both run through
 * refresh, which sends a locked cell to Lock and otherwise updates the text, punches it and
 * compares count with target. A met target may go on to celebrateIfOthersOpen, which looks through
 * the panel's other cells. Initialize has to set lock state, target and count before refreshing,
 * since refresh reads all three.
 */
#include "goals/FishTargetController.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/PlayerController.h"
#include "goals/CatchIconSprite.h"
#include "goals/TargetsAmountController.h"
#include "services/PylonHandler.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

#include <algorithm>

namespace Brindle::UI {

namespace {

constexpr float kCountPunch = 0.1f;
constexpr float kCountPunchDuration = 0.1f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
constexpr float kScaleBackSeconds = 1.0f;

void setColor(const sc::Ref<sc::Image>& image, sc::Color color) {
  if (sc::Image* i = image.get()) i->setColor(color);
}

void setText(const sc::Ref<sc::Text>& text, std::string value) {
  if (sc::Text* t = text.get()) t->setText(std::move(value));
}

}  // namespace

// Has to run before Initialize, which may lock the cell: colours read after that would be the
// locked ones.
void FishTargetController::OnCreate() {
  if (sc::Image* icon = iconImage.get()) normalIconColor_ = icon->color();
  if (sc::Image* outline = m_RoundRect.get()) normalOutlineColor_ = outline->color();
  if (sc::Text* text = amountText.get()) normalTextColor_ = text->color();
}

// The tweens run in the world's system, not in the cell, so they have to be stopped by hand.
void FishTargetController::OnDestroy() { killAnimations(); }

void FishTargetController::Initialize(TargetsAmountController& targetsAmountController, const std::string& icon,
                                      int amount, bool _IsLocked) {
  _targetsAmountController = targetsAmountController;
  icon_ = icon;
  maxValue = amount;
  catchedAmount = 0;
  isInterstitialRequested = false;
  isLocked = _IsLocked;
  if (sc::Image* image = iconImage.get()) image->setSprite(CatchIconSprite(icon));
  setColor(backgroundImage, sc::Color::white());
  if (!isLocked) restoreUnlockedLook();
  // The level has only begun: a target of nothing is shown as met, but nothing is celebrated.
  refresh(false);
}

void FishTargetController::restoreUnlockedLook() {
  setColor(iconImage, normalIconColor_);
  setColor(m_RoundRect, normalOutlineColor_);
  setText(questionMarkText, "");
  if (sc::Text* text = amountText.get()) text->setColor(normalTextColor_);
}

// The zero target makes IsCompleted true (0 >= 0), so other cells do not wait for a locked one.
// Each refresh of a locked cell comes through here and raises OnTargetComplete again.
void FishTargetController::Lock() {
  setColor(iconImage, sc::Color::black());
  setColor(backgroundImage, m_BackgroundColor);
  setText(amountText, Kestrel::Distribution::Localization::GetTranslation(Kestrel::Distribution::LocKeys::LevelUpToUnlock));
  setText(questionMarkText, "?");
  if (sc::Text* text = amountText.get()) text->setColor(m_TextColor);
  if (sc::Text* text = questionMarkText.get()) text->setColor(m_TextColor);
  setColor(m_RoundRect, m_OutlineColor);
  maxValue = 0;
  OnTargetComplete.raise();
}

void FishTargetController::CatchedAmount(int value) {
  catchedAmount = value;
  refresh(true);
}

void FishTargetController::UpdateAmount() { refresh(true); }

// With a target of 5, a count of 4 leaves the background white, 5 turns it green and raises
// OnTargetComplete, and 6 is green without raising it.
void FishTargetController::refresh(bool mayCelebrate) {
  if (isLocked) {
    Lock();
    return;
  }
  showCount();
  punchCount();
  OnFishCollected.raise();
  if (catchedAmount < maxValue) {
    setColor(backgroundImage, sc::Color::white());
    return;
  }
  setColor(backgroundImage, kCompletedBackground);
  if (catchedAmount == maxValue) OnTargetComplete.raise();
  if (mayCelebrate) celebrateIfOthersOpen();
}

// For a target of 5, a count of 7 reads "5/5" and -1 reads "0/5". The inner max keeps the upper
// bound from falling below 0, as std::clamp needs its bounds in order.
void FishTargetController::showCount() {
  // More fish than the target (a full net lands all it holds) reads as the target met.
  if (maxValue == kUndisclosedTarget) {
    setText(amountText, std::to_string(std::max(catchedAmount, 0)) + "/?");
    return;
  }
  setText(amountText, std::to_string(std::clamp(catchedAmount, 0, std::max(maxValue, 0))) + "/" + std::to_string(maxValue));
}

void FishTargetController::punchCount() {
  sc::Text* text = amountText.get();
  if (!text) return;
  auto& tweens = world().system<sc::TweenSystem>();
  // Fish can land faster than the punch and the slow return play out. Stopping both and resetting
  // the scale lets each punch start from normal size instead of adding up.
  tweens.killAllOf(text->gameObject());
  text->transform().setLocalScale(sc::Vec3(1.0f));
  // The text may be gone by the time the punch completes, so the callback holds a Ref and checks
  // it.
  sc::Ref<sc::Transform> counter(text->transform());
  tweens
      .punch(text->transform(), sc::TransformPart::Scale, sc::Vec3(kCountPunch), kCountPunchDuration, kPunchVibrato,
             kPunchElasticity)
      .onComplete([counter, &tweens] {
        if (sc::Transform* t = counter.get()) tweens.scaleTo(*t, sc::Vec3(1.0f), kScaleBackSeconds);
      });
}

// The last target to be met never celebrates: the level's end takes over.
void FishTargetController::celebrateIfOthersOpen() {
  if (isInterstitialRequested || !anotherTargetOpen()) return;
  // Set before the checks below, so a chance they turn down is used up too; Initialize gives the
  // cell a new one.
  isInterstitialRequested = true;
  TargetsAmountController* panel = _targetsAmountController.get();
  if (!panel || !Kestrel::Distribution::PylonHandler::IsInterstitialWillShow()) return;
  if (Gameplay::RemoteConfigLoader::RvMultiplierAndRvNetUpgradeConfig.IsEnabled) {
    const Gameplay::PlayerController* fisherman = Gameplay::PlayerController::Instance();
    if (!fisherman || !fisherman->WillHaveEnergyForNextThrow()) return;
  }
  panel->ShowTargetCompleteForFS(icon_);
}

// Locked cells count as completed; empty references and the cell itself are skipped. Without a
// panel the answer is no, hence no celebration.
bool FishTargetController::anotherTargetOpen() const {
  const TargetsAmountController* panel = _targetsAmountController.get();
  if (!panel) return false;
  return std::any_of(panel->currentFishTargetControllers.begin(), panel->currentFishTargetControllers.end(),
                     [this](const sc::Ref<FishTargetController>& cell) {
                       return cell && cell.get() != this && !cell->IsCompleted();
                     });
}

// Looks at this cell alone, not at the others: with 3 of 5 caught, adding 2 answers yes (2 + 3 >=
// 5) and adding 1 no. On level 1, or once the chance is used, the answer is no.
bool FishTargetController::IsInterstitialWillBeRequested(int cathcedAmountToAdd) const {
  return !isInterstitialRequested && Gameplay::GameController::_currentUILevel != 1 &&
         cathcedAmountToAdd + catchedAmount >= maxValue;
}

void FishTargetController::killAnimations() {
  auto& tweens = world().system<sc::TweenSystem>();
  if (sc::Text* text = amountText.get()) tweens.killAllOf(text->gameObject());
  if (sc::Image* icon = iconImage.get()) tweens.killAllOf(icon->gameObject());
}

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kFishTargetControllerStaticsOwned = sc::StaticState::registerReset("FishTargetController", [] {
  FishTargetController::OnFishCollected.clear();
  FishTargetController::OnTargetComplete.clear();
});
}  // namespace

}  // namespace Brindle::UI
