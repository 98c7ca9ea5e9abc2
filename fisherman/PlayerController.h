#pragma once
// The fisherman: one per game scene. One finger drives it during a level: a press starts an aim,
// dragging moves the target circle over the water within the rope's reach, releasing throws the
// net along the predicted arc, and pressing while the net is in the water pulls it back. When the
// net comes back the fisherman writes one catch report and hands it to the target panel's tally;
// when the tally has had its time, the catch book's verdict says whether the level is won, goes on
// or ends.
//
// It is the face the rest of the game talks to; the arithmetic lives in plain classes it feeds:
// AimDrag (the aim offset and launch velocity), WalkDrag (the walking joystick), EnergyMeter (the
// energy of the attempt) and CatchBook (targets, counts and the verdict).
//
// Energy: a throw costs ThrowEnergyUse and fails the level at once when it leaves the energy below
// zero; pulling costs DragEnergyUsePerSecond and never ends anything by itself; after a pull, an
// open target with less energy left than a throw costs ends the attempt (completed on a bonus
// level, failed otherwise). A level completes once, and only while it is being played.

#include "core/SingletonMB.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"
#include "fisherman/AimDrag.h"
#include "fisherman/PadAim.h"
#include "fisherman/AimView.h"
#include "fisherman/CatchBook.h"
#include "fisherman/CatchReport.h"
#include "fisherman/EnergyMeter.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "fisherman/TargetSource.h"
#include "fisherman/WalkDrag.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sc {
class Animator;
class GameObject;
class Input;
class MeshRenderer;
class ParticleEffect;
class RigidBody;
class RopeBody;
class TrajectoryPredictor;
class Transform;
}  // namespace sc

namespace FishFlock {
class FlockPredator;
}

namespace Brindle::Gameplay {

class LevelData;
class NetTransformController;
class RubbishController;

class PlayerController : public Kestrel::Pattern::SingletonMB<PlayerController> {
 public:
  static inline sc::Event<float, bool> OnCurrentEnergyChange;  // fraction of the full bar, animated
  static inline sc::Event<> OnNetStartAiming;
  static inline sc::Event<> OnNetAbortAiming;
  static inline sc::Event<> OnNetThrown;
  static inline sc::Event<> OnNetChanged;
  static inline int economyMultiplierFactor = 1;

  // --- scene layout ---
  Data::InitialPlayerDataScriptableObject initialPlayerData;
  std::string netTransformControllerPrefab = "Net";
  sc::Ref<sc::Transform> clothSolver;  // parent of every net
  sc::Ref<sc::TrajectoryPredictor> trajectoryPredictor;
  sc::Ref<FishFlock::FlockPredator> flockPredator;  // the point that fish flee
  sc::Ref<sc::Transform> aimObject;
  sc::Ref<sc::MeshRenderer> destinationCircle;
  sc::Ref<sc::Transform> targetFollower;
  sc::Ref<sc::Animator> _animator;
  sc::Ref<sc::Transform> playerCharacter;
  // The rope from the hands to the net and its three particle attachments (-1: none).
  sc::Ref<sc::RopeBody> rope;
  int startAttach = -1;
  int middleAndEndAttach = -1;
  int betweenMiddleAndEndAttach = -1;
  sc::Ref<sc::Transform> playerVisualHolder;  // parent of the character model
  // The character models of the skins, in skin order (the skin list's visuals); index 0 is the
  // model the scene starts with.
  std::vector<std::string> skinVisuals;
  sc::Ref<sc::ParticleEffect> netUpgradeParticles;
  sc::Ref<sc::ParticleEffect> rewardedEnergyParticles;
  float danceDuration = 2.0f;
  // Walking: the camera rig shown while walking, what hides meanwhile, where the rope hangs.
  sc::Ref<sc::GameObject> moveCamera;
  std::vector<sc::Ref<sc::GameObject>> moveDisable;
  sc::Ref<sc::Transform> ropeTarget;
  sc::Ref<sc::Transform> netTarget;
  sc::Ref<sc::RigidBody> body;
  sc::Vec3 inputOffset{0.0f};
  sc::Vec2 horizontalHideRange{-1.5f, 1.5f};
  sc::Vec2 verticalHideRange{-1.0f, 2.0f};
  float resizeSpeed = 10.0f;
  // The tally of a catch: it animates the report and answers how many seconds of game time it
  // takes, after which the win check runs. Without a tally the win check follows as soon as the
  // new net is in hand.
  std::function<float(const CatchReport&)> tallyCatch;
  // When a won level completes: hands over the rubbish the tank's recycler holds (and empties it),
  // and shows what it handed over; the completion is then announced kRecyclerHandInSeconds later.
  std::function<std::vector<sc::Ref<RubbishController>>()> takeRecycledRubbish;
  std::function<void(const std::vector<sc::Ref<RubbishController>>&)> showRecyclerRubbish;
  static constexpr float kRecyclerHandInSeconds = 2.0f;

  // World units of aim per pixel of drag; the scene tunes it to its screen.
  float inputSensitivity = 0.1f;
  // Where on the screen the target circle may stand.
  AimView aimView;
  float moveSpeed = 0.1f;
  float minAimTimeToThrow = 0.2f;
  float deadZoneSize = 0.5f;
  float joystickRadius = 100.0f;

  // --- upgrade state: the sums announced by the upgrade events ---
  float netUpgradeValue = 0.0f;
  float ropeUpgradeValue = 0.00001f;
  float speedUpgradeValue = 0.0f;
  int currentNetUpgradeLevel = 0;
  int currentRopeUpgradeLevel = 0;
  int currentSpeedUpgradeLevel = 0;
  float energyUpgradeValue() const { return energy_.levelStart(); }
  float allUpgradeEnergySummary() const { return energy_.allLevelsSum(); }

  // --- run-time state ---
  bool isMoving = false;
  bool moveTrigger = false;  // the walking set-up has been applied
  int currentWalkTrigger = 0;
  bool targetShown = false;
  bool isBlockedInput = false;
  sc::Vec3 destinationCircleStartScale{1.0f};
  // The finger's anchor in screen pixels: where a walk drag started, or the aim's last position;
  // zero when no drag is in progress.
  sc::Vec2 startClickPosition{0.0f};
  float currentEnergy() const { return energy_.current(); }
  void currentEnergy(float energy) { energy_.setCurrent(energy); }
  float startPullEnergy() const { return energy_.atPullStart(); }
  double lastAimTime() const { return aim_.startTime(); }
  sc::Vec3 destinationClickPosition() const { return aim_.offset(); }
  sc::Vec3 throwPredictVector() const { return aim_.launchVelocity(); }
  sc::Vec3 moveTargetClickPosition() const { return walk_.offset(); }

  // --- derived values ---
  float CurrentNetSize() const { return initialPlayerData.initialNetSize + netUpgradeValue; }
  float CurrentRopeLength() const { return initialPlayerData.initialRopeLength + ropeUpgradeValue; }
  float CurrentThrowDuration() const;
  float currentMaxEnergy() const { return energy_.max(); }
  sc::Vec3 NetStartPosition() const;
  const Data::InitialPlayerDataScriptableObject& InitialPlayerData() const { return initialPlayerData; }
  sc::RopeBody* Rope() const { return rope.get(); }
  int BetweenMiddleAndEndAttach() const { return betweenMiddleAndEndAttach; }
  int MiddleAndEndAttach() const { return middleAndEndAttach; }
  sc::Transform* PlayerCharacter() const { return playerCharacter.get(); }
  bool IsBlockedInput() const { return isBlockedInput; }
  void IsBlockedInput(bool blocked) { isBlockedInput = blocked; }
  int CurrentNetUpgradeLevel() const { return currentNetUpgradeLevel; }
  int CurrentRopeUpgradeLevel() const { return currentRopeUpgradeLevel; }
  int CurrentSpeedUpgradeLevel() const { return currentSpeedUpgradeLevel; }
  NetTransformController* CurrentNet() const;
  CatchTable& TargetFishes() { return catchBook_.targets(); }
  CatchTable& RubbishData() { return catchBook_.rubbish(); }
  std::map<std::string, int>& CatchedFishes() { return catchBook_.caught(); }

  // --- aim and throw ---
  void UnlockInput() { isBlockedInput = false; }
  NetTransformController* SpawnNewNet();
  sc::Routine ChangeNet(bool isCatched, bool withDelay);
  // Dresses the fisherman in the stored skin (nothing stored: the model it has); with effects the
  // upgrade sparkle plays and it dances for danceDuration.
  void SetPlayerSkin(bool withFX);
  // The full scale of the target circle for the current net size.
  sc::Vec3 fullCircleScale() const;

  // --- energy ---
  void DecreaseEnergy(float amount);
  void DecreaseEnergyByPulling();
  void CheckIfHasEnergyForNextThrow();
  void AddEnergy(float value);
  bool WillHaveEnergyForNextThrow() const { return energy_.canAffordThrow(); }
  bool IsLastThrowEnergy() const { return energy_.isLastThrow(); }
  void ListenEnergyUpgraded(float value, float allUpgradesSummary, bool withFX);

  // --- catch bookkeeping and level end ---
  virtual void ListenLevelLoaded(int levelIndex);
  void ListenBeforeNetPulledFromWater();
  // Judges the level after a pull's tally. A level that is not being played (not started yet,
  // already ended, or won by an earlier check) is left as it is.
  void CheckWinCondition();
  void CompleteLevel();
  void ListenInterstitialCompletedAfterLevelComplete();
  void ListenLevelCompleted();
  // Fills the target and rubbish tables from the level's school entries, in order, scaling the fish
  // targets for the loop iteration of the current level number and capping each at 90 % (rounded
  // up) of the fish of its kind.
  void BuildTargets(const std::vector<TargetSource>& sources);

  virtual void EnterCastMode();
  virtual void EnterWalkMode();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroySpecific() override;

  // What a walking variant (under variants/) changes; the fisherman on the beach does none of it.
  // He may aim behind himself.
  virtual bool aimsBehind() const { return false; }
  // Told where the aim's arc ends (hit: it met a collider); true when the aim is given up.
  virtual bool givesUpAim(bool /*hit*/) { return false; }
  // Told the circle's x scale before and after this frame's resize.
  virtual void circleResized(float /*before*/, float /*after*/) {}
  // A kind carried by several schools asks for the first school's amount only.
  virtual bool firstSchoolSetsTheTarget() const { return false; }
  // What a won level settles just before its completion is announced (a bucket's payout).
  virtual void settleBeforeCompletion() {}

 private:
  // Walking (idle-arcade and dynamic-control variants): the set-up applied or taken back when the
  // mode changes, and the floating joystick's drag.
  void applyWalkingSetUp();
  void startWalkDrag(sc::Vec2 pointer);
  void walkStep(sc::Vec2 pointer);
  void endWalkDrag();
  void bringRopeAndNetAlong();
  void ListenLevelStarted();
  sc::Routine dance();
  void handlePress(sc::Vec2 pointer);
  void handleHeld(sc::Vec2 pointer);
  void handleRelease();
  void predictAim(sc::Vec2 pointer);
  // The aim drawn back until the net would land inside the aim view (see AimView).
  sc::Vec2 keepLandingInView(sc::Vec2 horizontal);
  void throwNet();
  void followPad(const sc::Input& input);
  void startPulling();
  void stopPulling();
  bool aimInProgress() const { return startClickPosition != sc::Vec2(0.0f); }
  void placeCircle(bool hit);
  void setClothDamping(float damping);
  void subscribeToNet(NetTransformController& net);
  void unsubscribeFromNet();
  void ListenNetEnteredWater();
  void ListenNetUpgraded(int level, float value, bool withFx);
  void ListenLevelRestarted();
  void replaceNet(bool isCatched, bool withDelay);
  // The net's catch, counted in the book: fish and rubbish for the tally; barrels are taken out
  // and offer their energy here.
  CatchReport reportCatch();
  void offerEnergyForBarrel();
  void scheduleWinCheck(float seconds);
  sc::Routine settleCatch(bool isCatched);
  bool netOutOnThrow() const;
  bool startedLevelIsLoaded() const;
  bool levelInPlay() const;
  void announceVerdict(const CatchBook::Verdict& verdict);
  void endAttemptForLackOfEnergy(bool bonus);
  void requestLevelEnd();
  // The entries of the current level's school profiles, in school order.
  std::vector<TargetSource> levelTargetSources();
  void raiseEnergyFraction(float fraction, bool animated);
  sc::Transform* characterTransform() const;

  AimDrag aim_;
  PadAim padAim_;
  WalkDrag walk_;
  EnergyMeter energy_{initialPlayerData};
  CatchBook catchBook_;
  // The level instance being played and how far its end has come: a win check found every target
  // met (the end is under way), and the completion was announced.
  bool levelStartHeard_ = false;
  sc::Ref<LevelData> startedLevel_;
  bool levelWon_ = false;
  bool levelCompleted_ = false;
  sc::TweenHandle winCheck_;
  sc::TweenHandle recyclerHandIn_;
  sc::Ref<NetTransformController> currentNet;
  sc::Connection netPulledConnection_;
  sc::Connection netEnteredWaterConnection_;
  sc::Connection interstitialConnection_;
  std::vector<sc::Connection> connections_;
  sc::RoutineHandle danceRoutine_;
};

}  // namespace Brindle::Gameplay
