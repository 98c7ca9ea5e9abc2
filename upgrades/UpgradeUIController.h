#pragma once
// One upgrade panel: a button per track, the play button and the tutorial hand. It restores the
// bought levels when it starts, announces them to the fisherman, and runs the purchases: a tap
// pays the price, a tap on a shown discount offer asks for a rewarded video and pays the discount
// price, and requests from the progression and the offers grant levels for free. Every purchase
// stores the track's new level and announces the track's new value sum.
//
// Two layouts exist, the classic panel and the experienced fisher's; only the hub's active one is
// ever created, so only one panel answers the static requests. A layout may leave out any track
// (the classic one has no fisher track); what is missing is skipped.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "upgrades/UpgradeType.h"

namespace sc {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace sc

namespace Brindle::UI {

class MainHeaderHub;
class StatusMoneyController;
class UpgradeButtonController;

class UpgradeUIController : public sc::Behaviour {
 public:
  static constexpr int kTrackCount = 5;
  static constexpr int kTutorialNetMoney = 200;
  static constexpr int kTutorialFisherMoney = 400;

  // (track, force): buy a level of the track; forced net and fisher levels are free.
  static inline sc::Event<int, bool> OnRequestUpgrade;
  // A free net level, not stored: the net-too-small offer's promise for the rest of the level.
  static inline sc::Event<int> OnForceUpgradeNet;
  // After every completed purchase, with the track's number.
  static inline sc::Event<int> OnUpgradeButtonClicked;

  // --- scene layout ---
  sc::Ref<sc::CanvasGroup> canvasGroup;
  sc::Ref<StatusMoneyController> statusMoneyController;  // taken from the header when left empty
  sc::Ref<MainHeaderHub> header;
  sc::Ref<UpgradeButtonController> netUpgradeButtonController;
  sc::Ref<UpgradeButtonController> ropeUpgradeButtonController;
  sc::Ref<UpgradeButtonController> speedUpgradeButtonController;
  sc::Ref<UpgradeButtonController> energyUpgradeButtonController;
  sc::Ref<UpgradeButtonController> fisherUpgradeButtonController;
  sc::Ref<sc::RectTransform> tutorialHand;
  sc::Ref<sc::RectTransform> tutorialHandVisual;
  sc::Ref<sc::GameObject> playbutton;
  bool isExperiencedFisherLayout = false;
  // Where the hand points, under the net and the fisher button of the experienced fisher's layout.
  sc::Vec2 netHandPosition{387.0f, -100.0f};
  sc::Vec2 fisherHandPosition{379.0f, 55.0f};

  // --- purchases ---
  void OnNetUpgradeClick() { onTrackClick(static_cast<int>(UpgradeType::Net)); }
  void OnRopeUpgradeClick() { onTrackClick(static_cast<int>(UpgradeType::Rope)); }
  void OnSpeedUpgradeClick() { onTrackClick(static_cast<int>(UpgradeType::Speed)); }
  void OnEnergyUpgradeClick() { onTrackClick(static_cast<int>(UpgradeType::Energy)); }
  void OnFisherUpgradeClick() { onTrackClick(kFisherTrack); }
  void RequestUpgrade(int track, bool force);
  void ForceUpgradeNet(int level);
  void OnEnergyUpgradeRequested();

  // --- tutorial ---
  bool IsRvDiscountEnabled() const;
  void GiveTutorialMoney(int minimum);
  void TryToShowTutorial();

  void ListenLevelLoaded(int levelIndex);
  void ListenLevelRestarted();

  // The button of a track number, or null when the layout has none.
  UpgradeButtonController* ButtonOf(int track) const;
  StatusMoneyController* MoneyController();
  sc::GameObject* PlayButton() const { return playbutton.get(); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void onTrackClick(int track);
  void buyWithMoney(int track);
  void requestDiscountedPurchase(int track);
  void finishDiscountedPurchase(int track, bool isSuccess);
  void buyForFree(int track);
  // Steps shared by every purchase: raise the level, store it, refresh, announce.
  void raiseLevel(UpgradeButtonController& button, int track);
  void announcePaidPurchase(int track);
  void announce(int track, bool withFx);
  void restoreLevels();
  void resetIdleArcadeTracks();
  void bindButtons();
  void showHand(sc::RectTransform* under, sc::Vec2 position, bool mirrored);
  void showPlayButton();
  void setTracksShown(bool rope, bool speed, bool fisher);
  int money();
  void setMoney(int value);

  bool started_ = false;
};

}  // namespace Brindle::UI
