/*
 * Runs the tank's single popup, whose visibility is the canvas group's alpha. Display shows or
 * hides the panel, while the Init calls fill it through MakeContent, so opening it takes both.
 * Reset is the shared clean-up: hiding and each new content go through it, so at most one tracked
 * content and its waiting routine exist at a time.
 */
#include "fishtank/FishTankPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishtank/FishTankDecoration.h"
#include "fishtank/FishTankPopupContent.h"
#include "ui/localization/Localization.h"

namespace Kestrel::FishTank {

namespace {

// Both functions are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller has returned.
sc::Routine waitFor(std::function<bool()> condition, std::function<void()> callback) {
  co_await sc::waitUntil(condition);
  if (callback) callback();
}

}  // namespace

void FishTankPopup::OnCreate() {
  // The group must be found before Display(false) below, which uses it to start the popup hidden.
  if (!m_CanvasGroup) m_CanvasGroup = gameObject().getComponent<sc::CanvasGroup>();
  if (sc::Button* exit = m_ExitButton.get()) listen(exit->onClick, [this] { Display(false); });
  Display(false);
}

void FishTankPopup::OnUpdate() {
  if (IsShown() && world().input().backPressed()) Display(false);
}

FishTankPopupContent* FishTankPopup::MakeContent(const std::string& contentTemplate, const std::string& titleKey) {
  Reset();
  sc::RectTransform* parent = m_Content.get();
  sc::GameObject* made = world().instantiate(contentTemplate, parent ? &parent->transform() : &transform());
  if (sc::Text* title = m_PopUpTitle.get())
    title->setText(titleKey.empty() ? std::string() : Kestrel::Distribution::Localization::GetTranslation(titleKey));
  // A template without a FishTankPopupContent gives null, and the Init calls then skip the
  // content's own Init.
  FishTankPopupContent* content = made ? made->getComponent<FishTankPopupContent>() : nullptr;
  m_PopupContent = content;
  return content;
}

void FishTankPopup::Init(FishTankDecoration& slot) {
  if (FishTankPopupContent* content = MakeContent(slot.m_PopUpContent, slot.DecorationName())) content->Init(&slot);
}

void FishTankPopup::Init(const std::string& contentTemplate, const std::string& titleKey) {
  if (FishTankPopupContent* content = MakeContent(contentTemplate, titleKey)) content->Init(nullptr);
}

void FishTankPopup::InitToCondition(FishTankDecoration& slot, std::function<bool()> condition,
                                    std::function<void()> callback) {
  // Init has to come before startRoutine: it runs Reset, which stops all routines and would end
  // the new wait at once.
  Init(slot);
  startRoutine(waitFor(std::move(condition), std::move(callback)));
}

bool FishTankPopup::IsShown() const {
  const sc::CanvasGroup* group = m_CanvasGroup.get();
  return group && group->alpha() > 0.0f;
}

void FishTankPopup::Display(bool shown) {
  if (sc::CanvasGroup* group = m_CanvasGroup.get()) {
    group->setAlpha(shown ? 1.0f : 0.0f);
    group->setInteractable(shown);
    group->setBlocksRaycasts(shown);
  }
  // Hiding drops the content, so showing the popup again needs another Init.
  if (!shown) {
    Reset();
    return;
  }
  sc::RectTransform* panel = m_Popup.get();
  if (!panel) return;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // Stops a pop still in progress, then restarts from 0: up to 1.2 and back to 1, 0.3 seconds in
  // all.
  tweens.killAllOf(panel->transform());
  panel->transform().setLocalScale(sc::Vec3(0.0f));
  sc::SequenceHandle pop = tweens.sequence(*this);
  pop.append(tweens.scaleTo(panel->transform(), sc::Vec3(1.2f), 0.15f));
  pop.append(tweens.scaleTo(panel->transform(), sc::Vec3(1.0f), 0.15f));
}

void FishTankPopup::Reset() {
  if (FishTankPopupContent* content = m_PopupContent.get()) world().destroyImmediately(content->gameObject());
  m_PopupContent = nullptr;
  stopAllRoutines();
}

}  // namespace Kestrel::FishTank
