/*
 * Connects static game events to named sounds and plays them on a ring of audio sources. The hook
 * methods route each event to PlaySound, which tests the sound switch, then the cool-down, then
 * the list, or to PlayAlways, which clears the cool-down before taking the same path. Creation
 * settles first whether this is the one live controller, then applies the stored switch, loads the
 * list, makes the sources and connects the events.
 */
#include "ui/sound/SFXController.h"

#include "core/GameController.h"
#include "core/PlayerPrefsUtils.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "fishtank/FTPC_Upgrade.h"
#include "fishtank/FishData.h"
#include "fishtank/FishTankDecorationData.h"
#include "fishtank/HungryFishPopupPanel.h"
#include "fishtank/InTankSelectionButton.h"
#include "goals/FishTargetController.h"
#include "goals/RV_CohortLevelCompleteController.h"
#include "goals/RV_OutOfEnergyPanelController.h"
#include "goals/StatusMoneyController.h"
#include "goals/TargetsAmountController.h"
#include "goals/TrashIconController.h"
#include "map/LevelAquarium.h"
#include "ui/shop/ChangingRoomController.h"
#include "ui/skins/SkinUnlockPopupController.h"
#include "ui/widgets/ScreenEvents.h"
#include "upgrades/UpgradeUIController.h"

#include <string>

namespace Brindle::UI {

namespace {
const bool kStaticsOwned = sc::StaticState::registerReset("SFXController", &SFXController::ResetStaticState);
}  // namespace

void SFXController::ResetStaticState() {
  s_IsSoundActive = true;
  // Without this, a controller left from before could make the next one created count as a
  // duplicate.
  instance_ = {};
}

void SFXController::SetSoundActive(bool active) {
  s_IsSoundActive = active;
  // With no runtime bound there is no audio system to reach, and only the flag changes.
  if (Gameplay::Runtime::isBound()) Gameplay::Runtime::world().system<sc::AudioSystem>().setMuted(!active);
}

void SFXController::OnCreate() {
  // A second controller, as when a scene holding one loads again, removes its object and returns
  // before it listens to anything; otherwise two controllers would answer each event.
  if (SFXController* live = Instance(); live && live != this) {
    world().destroy(gameObject());
    return;
  }
  instance_ = sc::Ref<SFXController>(*this);
  world().keepAcrossLoads(gameObject());
  // The player's choice from the settings, sound on until one is stored.
  SetSoundActive(Kestrel::Visual::UI::PlayerPrefsUtils::GetBool(Data::PrefsKeys::SoundActive, true));
  sfxList = SFXScriptableObject::Load(Gameplay::Runtime::assets());
  createAudioSources();
  hookSoundEvents();
  hookFishTankEvents();
  hookSkinEvents();
}

void SFXController::OnDestroy() {
  dropListeners();
  // A duplicate being destroyed must not clear the reference to the live controller, hence the
  // comparison.
  if (instance_.get() == this) instance_ = {};
}

void SFXController::createAudioSources() {
  for (int i = 0; i < kAudioSourceCount; ++i) {
    // The sources are children of this object, each on its own, so that three sounds can overlap.
    // They are named "SFX source 1" to "SFX source 3".
    sc::GameObject& child = world().createObject("SFX source " + std::to_string(i + 1), &transform());
    _audiosource.emplace_back(child.addComponent<sc::AudioSource>());
  }
}

void SFXController::PlaySound(std::string_view name) {
  if (!s_IsSoundActive) return;
  const double now = world().time().time;
  // A dropped request does not move the mark: with a cool-down of 0.1 and a sound at 3.00, a
  // request at 3.05 is dropped and one at 3.12 plays.
  if (_lastSFXTime && now - *_lastSFXTime < sfxList._delay) return;
  _lastSFXTime = now;
  const ClipWithName* entry = sfxList.find(name);
  // Covers both a name that is not in the list and an entry whose file gave no clip. The ring does
  // not advance, so no source is passed over for a sound that cannot play.
  if (!entry || !entry->sound) {
    sc::log::warn("sound with name '{}' was not found in the list.", name);
    return;
  }
  if (_audiosource.empty()) return;
  if (sc::AudioSource* source = _audiosource[static_cast<std::size_t>(_index)].get()) {
    source->setClip(entry->sound);
    source->play();
  }
  // With three sources the index runs 0, 1, 2, 0. It advances even when the source at its place is
  // gone, so that one lost source cannot block the ring.
  _index = (_index + 1) % static_cast<int>(_audiosource.size());
}

void SFXController::PlayAlways(std::string_view name) {
  // An empty mark lets the cool-down test in PlaySound pass, while the sound switch there still
  // applies.
  _lastSFXTime.reset();
  PlaySound(name);
}

void SFXController::OnDecorationChosen(bool alreadyOwned) {
  PlayAlways(alreadyOwned ? SoundNames::ButtonClick : SoundNames::Upgrade);
}

void SFXController::playCaughtFishLater() {
  // Checked again when the delay ends, as the controller may be gone by then.
  sc::Ref<SFXController> self(*this);
  world().system<sc::TweenSystem>().delayedCall(
      *this, kCaughtFishDelaySeconds,
      [self] {
        if (SFXController* controller = self.get()) controller->PlaySound(SoundNames::CaughtFish);
      },
      /*unscaled=*/true);
}

void SFXController::hookSoundEvents() {
  using Gameplay::GameController;
  // Each of these two makes a handler for a name, ignoring the event's arguments. The name is
  // captured as a view, so its text must live as long as the listener, as the SoundNames constants
  // do.
  const auto always = [this](std::string_view name) { return [this, name](auto&&...) { PlayAlways(name); }; };
  const auto sound = [this](std::string_view name) { return [this, name](auto&&...) { PlaySound(name); }; };

  listen(GameController::OnLevelComplete, always(SoundNames::LevelComplete));
  listen(GameController::OnLevelFail, always(SoundNames::OutOfEnergy));
  listen(GameController::OnClaimRubbishMoney, always(SoundNames::CollectReward));
  listen(Gameplay::PlayerController::OnNetThrown, sound(SoundNames::NetThrow));
  listen(Gameplay::NetTransformController::OnNetHitWater, sound(SoundNames::NetLand));
  listen(Gameplay::NetTransformController::OnTooBigFish, always(SoundNames::BigFishPopup));
  listen(Gameplay::NetTransformController::OnCaughtFish, [this] { playCaughtFishLater(); });
  listen(FishTargetController::OnFishCollected, sound(SoundNames::CountFish));
  listen(FishTargetController::OnTargetComplete, always(SoundNames::TargetComplete));
  listen(TargetsAmountController::OnRareFishCaught, always(SoundNames::RareFishPopup));
  listen(StatusMoneyController::OnMoneyChanged, sound(SoundNames::CountCash));
  listen(RV_CohortLevelCompleteController::OnCoinMultiply, always(SoundNames::CollectReward));
  listen(TrashIconController::OnRubbishCollected, sound(SoundNames::CountFish));
  listen(RV_OutOfEnergyPanelController::OnRevived, always(SoundNames::Upgrade));
  listen(UpgradeUIController::OnUpgradeButtonClicked, always(SoundNames::Upgrade));
  listen(Gameplay::LevelAquarium::OnFishUnlock, sound(SoundNames::FishUnlock));
  listen(Gameplay::LevelAquarium::OnAquariumUnlock, sound(SoundNames::AquariumUnlock));
  listen(ScreenEvents::OnUIButtonClick, sound(SoundNames::ButtonClick));
}

// A skin claimed in the changing room or in the game scene's unlock popup is a purchase.
void SFXController::hookSkinEvents() {
  listen(Shop::ChangingRoomController::OnSkinBought, [this](int) { OnPurchase(); });
  // The popup raises this only after a video watched to success, so a failed one, which raises
  // OnSkinLost, makes no purchase sound.
  listen(SkinUnlockPopupController::OnSkinBought, [this](int) { OnPurchase(); });
}

// The tank's buttons click; its decorations click when chosen and sound like a purchase when
// bought (the option is not owned yet as its choice is raised); a bigger tank and a meal bought
// are purchases.
void SFXController::hookFishTankEvents() {
  using namespace Kestrel::FishTank;
  // Several fish changing state at the same moment give one sound, since the cool-down, when above
  // zero, drops the rest.
  listen(FishData::OnFishStateChanged, [this](FishData&) { PlaySound(SoundNames::NetLand); });
  listen(InTankSelectionButton::OnFishtankButtonClicked, [this] { OnFishtankButtonClicked(); });
  listen(FishTankDecorationData::OnDecorationDataChanged,
         [this](FishTankDecorationData& option, FishTankDecoration&, int) { OnDecorationChosen(option.SaveInfo.IsUnlocked); });
  listen(FTPC_Upgrade::OnFishTankCapacityUpgrade, [this] { OnPurchase(); });
  listen(HungryFishPopupPanel::OnDefaultFoodThrow, [this] { OnPurchase(); });
  listen(HungryFishPopupPanel::OnFancyFoodThrow, [this] { OnPurchase(); });
}

}  // namespace Brindle::UI
