/*
 * Shows the pets left as text, read from PetFishData at the start and taken from OnPetCompleted
 * after each pet. The event carries the new number, so the listener does not read the data again.
 * With happiness off, OnStart switches the object off before the first number is written.
 */
#include "fishtank/PetCircleButton.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fishtank/FishTankPopup.h"
#include "ui/localization/LocKeys.h"
#include "engine/ui/Text.h"
#include "fishtank/PetFishAction.h"
#include "fishtank/PetFishData.h"

#include <string>

namespace Kestrel::FishTank {

void PetCircleButton::OnCreate() {
  listen(PetFishAction::OnPetCompleted, [this](int remaining) {
    Refresh(remaining);
    Bump();
  });
  if (sc::Button* button = m_Button.get()) listen(button->onClick, [this] { ShowInfo(); });
}

void PetCircleButton::ShowInfo() {
  FishTankPopup* popup = FishTankPopup::Instance();
  if (!popup) return;
  popup->Init(kInfoContent, std::string(Kestrel::Distribution::LocKeys::Petting));
  popup->Display(true);
}

void PetCircleButton::OnStart() {
  if (!Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled) {
    gameObject().setActive(false);
    return;
  }
  const PetFishData* data = PetFishData::Instance();
  Refresh(data ? data->NbPetRemaining : 0);
}

void PetCircleButton::Refresh(int remaining) {
  if (sc::Text* text = m_Text.get()) text->setText(remaining > 0 ? std::to_string(remaining) : std::string());
}

void PetCircleButton::Bump() {
  sc::Transform* target = m_Transform ? m_Transform.get() : &transform();
  if (!target) return;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // A pet completed during the last bump would leave two sequences scaling the same target. The
  // old one is stopped and the scale put back to 1, so each bump grows from normal size: 0.3
  // seconds up, 0.2 back.
  bump_.kill();
  target->setLocalScale(sc::Vec3(1.0f));
  bump_ = tweens.sequence(*this);
  bump_.append(tweens.scaleTo(*target, sc::Vec3(1.2f), 0.3f));
  bump_.append(tweens.scaleTo(*target, sc::Vec3(1.0f), 0.2f));
}

}  // namespace Kestrel::FishTank
