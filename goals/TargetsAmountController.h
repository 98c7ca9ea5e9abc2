#pragma once
// The target panel of a level: a row of target cells (ordinary and rare, taken from two pools at
// every level start) and the tally that animates each catch onto them. The fisherman hands it the
// report of what the net brought back: every fish flies as an icon from the fisherman to its cell
// and counts there, and sends a coin to the money counter that pays the fish's price as it lands;
// rubbish flies to the trash icon, and a rare fish first gets a moment of its own in the middle of
// the screen. The tally answers how long it takes; the fisherman's win check follows then. A met
// target other than the last one pauses the game for a short celebration and an interstitial.
//
// The same panel flies the rubbish the recycler collected at the level's end and pays rubbish
// mission rewards as coins of ten. A game variant may tally differently from the same pieces
// (the idle arcade fills a bucket instead of paying: variants/IdleArcadeTally).
//
// Timing of a pull of N items with the defaults (delay d = 0.1 s between items): item b leaves
// after d*b and lands 1 s later; its coin leaves after d*b + d*N; the win check runs after
// d*(N+2)*2. Once a rare fish has had its moment, later coins and the win check wait
// 2*punchDuration + rareFishDelay (1.58 s) longer. Coins fly on the game's clock, so a met
// target's celebration holds them where they are: they fade out for it and back in when the game
// goes on, rather than hang still over the header.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/platform/GameObjectPool.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fisherman/CatchReport.h"
#include "fisherman/PlayerController.h"
#include "flock/RubbishController.h"
#include "goals/FishTargetController.h"
#include "goals/StatusMoneyController.h"
#include "goals/TrashIconController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brindle::UI {

class MainHeaderHub;
class TargetAmountControllerHUB;

class TargetsAmountController : public sc::Behaviour {
 public:
  static constexpr float rareFishDelay = 1.4f;
  static constexpr float kCelebrationHold = 1.3f;
  static constexpr sc::Color kDimColor{0.23f, 0.046f, 0.4245f, 0.7f};

  static inline sc::Event<> OnRareFishCaught;

  // --- scene layout ---
  std::string catchedFishImageTemplate = "TargetsFlyingIcon";
  std::string coinImageTemplate = "TargetsFlyingCoin";
  sc::Ref<sc::Image> godRaysImage;
  sc::Ref<sc::Image> dimOverlay;
  sc::Ref<sc::Text> superRareText;
  sc::Ref<sc::RectTransform> catchedFishesHolder;
  sc::Ref<sc::RectTransform> moneyHolder;
  sc::Ref<sc::CanvasGroup> flyingCoinsGroup;  // on moneyHolder
  sc::Ref<sc::RectTransform> targetsHolder;
  std::vector<sc::Ref<FishTargetController>> defaultFishTargetControllers;
  std::vector<sc::Ref<FishTargetController>> rareFishTargetControllers;
  float cellSpacing = 0.0f;  // the horizontal spacing of the cells' row
  float catchedFishesMoveDuration = 1.0f;
  float moneyMoveDuration = 1.0f;
  float punchPower = 0.1f;
  float fishFlyDelay = 0.1f;
  float punchDuration = 0.09f;
  sc::Ref<StatusMoneyController> statusMoneyController;  // taken from the header when left empty
  sc::Ref<MainHeaderHub> header;
  sc::Ref<TargetAmountControllerHUB> hub;  // whose panel in use pays rubbish rewards
  sc::Ref<TrashIconController> trashIconController;
  sc::Ref<Gameplay::PlayerController> _playerController;

  // --- run-time state ---
  std::vector<sc::Ref<FishTargetController>> currentFishTargetControllers;

  int CurrentLevelEarnedMoney() const { return currentLevelEarnedMoney; }

  void UpdateTargets();
  // Answers the seconds of game time after which the tally is over and the win check is due.
  float VisualizeCathcedFishPicking(const Gameplay::CatchReport& report);
  void VisualizeRubbishCaughtInRecycler(const std::vector<sc::Ref<Gameplay::RubbishController>>& rubbishes);
  void ShowTargetCompleteForFS(const std::string& fishSprite);
  bool IsCurrentFishTargetTheLastCompleted() const;
  void ListenClaimRubbishMoney(int amount);

  // --- the pieces a tally is made of ---
  using Landing = std::function<void()>;
  sc::Vec3 screenPointOf(sc::Vec3 worldPosition);
  FishTargetController* cellWithIcon(const std::string& icon) const;
  // An icon from `from` to the trash icon, counted as rubbish picked when it lands.
  void flyRubbish(const std::string& icon, sc::Vec3 from, float delay);
  // An icon from `from` to the cell, the index-th of its catch; `counted` runs as it lands. A rare
  // moment first stops it in the middle of the screen (moved under the panel with `underPanel`).
  void flyFish(const Gameplay::CaughtItem& item, FishTargetController* cell, sc::Vec3 from, int index, bool rareMoment,
               bool underPanel, Landing counted);
  void addEarnedMoney(int price);
  float rareMomentDelay() const { return 2.0f * punchDuration + rareFishDelay; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Gameplay::PlayerController* fisherman();
  StatusMoneyController* moneyCounter();
  bool isPanelInUse() const;
  const std::string& rubbishIcon(const std::string& name);

  void assignCells(const std::vector<std::pair<std::string, Gameplay::FishCounterData>>& targets);
  FishTargetController* freeCell(const std::vector<sc::Ref<FishTargetController>>& pool) const;
  void fitCellSize(FishTargetController& cell, int cellsInUse) const;

  sc::Vec3 fishermanScreenPoint();
  sc::GameObject* spawnIcon(sc::GameObjectPool& pool, const sc::UiSprite& sprite, sc::Vec3 screenPoint);
  void fly(sc::GameObject& icon, sc::Transform& target, float duration, float delay, Landing landed);
  void land(sc::GameObject& icon, sc::GameObjectPool& pool, sc::Transform& target);
  void punchTarget(sc::Transform& target);

  sc::Routine playRareMoment(sc::Ref<sc::GameObject> iconRef, sc::Ref<sc::Transform> cellIconRef, float delay,
                             Landing landed);
  void flyCoin(int value, sc::Vec3 from, float delay);

  void showCelebrationLayer(std::string_view textKey, bool unscaled);
  void hideCelebrationLayer(bool unscaled);
  void fadeFlyingCoins(float alpha);
  sc::Routine celebrateTargetComplete(sc::Ref<sc::GameObject> imageRef);
  void finishTargetComplete();
  void resumeAfterTargetComplete();

  int currentLevelEarnedMoney = 0;
  std::unique_ptr<sc::GameObjectPool> catchImages_;
  std::unique_ptr<sc::GameObjectPool> coinImages_;
  sc::Connection interstitialCompleted_;
  bool pausedByCelebration_ = false;
  bool holdingCelebration_ = false;  // paused, with the game's resumption still to be decided
};

}  // namespace Brindle::UI
