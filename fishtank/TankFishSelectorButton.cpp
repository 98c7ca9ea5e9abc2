/*
 * Shows one species as a button and moves it in or out of the tank. Init binds the species and the
 * click; a click raises onTapped and then goes to SwitchFishState, which either calls Switch or
 * opens the capacity page with Switch as its follow-up. The species' saved record is the shared
 * state: Switch writes it, UpdateState redraws from it, and OnFishStateChanged tells the rest of
 * the tank.
 */
#include "fishtank/TankFishSelectorButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FishButtonAnimation.h"
#include "fishtank/FishData.h"
#include "fishtank/FishTank.h"
#include "fishtank/FishTankPopup.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/ScreenWidgets.h"

namespace Kestrel::FishTank {

namespace {

using Kestrel::Distribution::Localization;
namespace LocKeys = Kestrel::Distribution::LocKeys;

constexpr sc::Color kSilhouette{0.0f, 0.0f, 0.0f, 1.0f};

void setShown(sc::Component* part, bool shown) {
  if (part) part->gameObject().setActive(shown);
}

}  // namespace

void TankFishSelectorButton::Init(std::shared_ptr<FishData> species) {
  m_Data = std::move(species);
  if (!m_Data) return;
  // Scripts and the built-in player tap a species by its name.
  if (sc::Button* button = m_Button.get()) button->gameObject().setName(ButtonName(*m_Data));
  if (sc::Image* icon = m_FishIcon.get()) {
    sc::UiSprite sprite;
    sprite.name = "icons/species/" + m_Data->m_Icon;
    sprite.size = {128.0f, 128.0f};
    icon->setSprite(sprite);
  }
  // The tap is announced even when SwitchFishState then does nothing because an animation is
  // running, so the first-visit hint ends on any tap of a caught fish.
  if (sc::Button* button = m_Button.get()) listen(button->onClick, [this] {
      onTapped.raise();
      SwitchFishState();
    });
  UpdateState(*m_Data);
}

std::string TankFishSelectorButton::ButtonName(const FishData& species) { return "TankFishButton_" + species.assetName; }

void TankFishSelectorButton::UpdateState(const FishData& species) {
  const auto record = species.SaveInfo();
  // Both flags are needed: a species not caught never shows as being in the tank, whatever its
  // record says.
  const bool inTank = record.IsCaught && record.IsInTank;
  if (sc::Image* icon = m_FishIcon.get()) icon->setColor(record.IsCaught ? sc::Color::white() : kSilhouette);
  if (sc::Image* outline = m_Outline.get()) outline->setColor(inTank ? m_OutlineActiveColor : m_OutlineIdleColor);
  setShown(m_TickImg.get(), inTank);
  if (sc::Text* mark = m_QuestionMark.get()) {
    mark->gameObject().setActive(!record.IsCaught);
    mark->setText(record.IsCaught ? std::string() : "?");
  }
  if (sc::Button* button = m_Button.get()) button->setInteractable(record.IsCaught);
  if (sc::Text* footer = m_FooterText.get()) {
    if (record.IsCaught) {
      footer->setText(Localization::GetTranslation(inTank ? LocKeys::TakeBack : LocKeys::ThrowIn));
    } else {
      // Without a lookup function the level is 0, which leaves the footer empty.
      const int level = m_LevelWhereItSwims ? m_LevelWhereItSwims(species) : 0;
      footer->setText(level > 0 ? Localization::GetTranslationWith(LocKeys::SwimsAtLevel, std::to_string(level))
                                : std::string());
    }
  }
  // The hint under a species still to catch says where to look; the others need none.
  setShown(m_FooterTransform.get(), !record.IsCaught);
  Bump();
}

void TankFishSelectorButton::Bump() {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  sc::Transform& body = transform();
  // A new bump may come during the last one. Stopping the old tweens and resetting the scale keeps
  // them from fighting over it and starts the bump from normal size.
  tweens.killAllOf(body);
  body.setLocalScale(sc::Vec3(1.0f));
  sc::SequenceHandle bump = tweens.sequence(*this);
  bump.append(tweens.scaleTo(body, sc::Vec3(1.3f), 0.15f));
  bump.append(tweens.scaleTo(body, sc::Vec3(1.0f), 0.15f));
}

void TankFishSelectorButton::SwitchFishState() {
  if (FishButtonAnimation::IsAnimationInProgress || !m_Data) return;
  BoidManager* manager = BoidManager::Instance();
  const Kestrel::FishTank::FishTank* tank = manager ? manager->FishTank() : nullptr;
  FTD_WaterCleaner* capacity = nullptr;
  // The lookup fills in capacity, so it must come before the block that uses it. A fish already in
  // the tank skips the limit, as taking it out needs no room; without a tank or this decoration no
  // limit applies.
  if (tank && tank->GetDecorationOfType(capacity) && !m_Data->SaveInfo().IsInTank) {
    const int level = capacity->UpgradeLevel();
    // The upgrade level is the number of species allowed: at level 3 with three inside, a fourth
    // opens the page.
    if (manager->NbSpeciesInTank() >= level) {
      FishTankPopup* popup = FishTankPopup::Instance();
      if (!popup) return;
      // The popup may call back after the button or the decoration is gone, so the callbacks hold
      // references they can test instead of raw pointers.
      const sc::Ref<FTD_WaterCleaner> slot(*capacity);
      const sc::Ref<TankFishSelectorButton> self(*this);
      popup->InitToCondition(
          *capacity,
          [slot, level] {
            const FTD_WaterCleaner* raised = slot.get();
            // Compared with the level at the time of the tap: from 3, the condition is met at 4.
            return raised && raised->UpgradeLevel() >= level + 1;
          },
          [self] {
            if (FishTankPopup* shown = FishTankPopup::Instance()) shown->Display(false);
            // Goes straight to Switch, as the raised level has just made the room that
            // SwitchFishState would check for.
            if (TankFishSelectorButton* button = self.get()) button->Switch();
          });
      popup->Display(true);
      return;
    }
  }
  Switch();
}

void TankFishSelectorButton::Switch() {
  if (!m_Data) return;
  // The record is changed as a local value and handed back through the setter; UpdateState must
  // follow, since it reads the saved record.
  auto record = m_Data->SaveInfo();
  record.IsInTank = !record.IsInTank;
  m_Data->SaveInfo(record);
  UpdateState(*m_Data);
  const std::shared_ptr<FishData> species = m_Data;
  // Holds the species by shared pointer, so it stays alive until the announcement is made, which
  // with an animation may be later than this call.
  const auto announce = [species] { FishData::OnFishStateChanged.raise(*species); };
  if (FishButtonAnimation* animation = m_3DAnimation.get())
    animation->AnimateFish3D(species, announce);
  else
    announce();
}

}  // namespace Kestrel::FishTank
