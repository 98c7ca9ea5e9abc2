// The tank's bonuses in a level, in a bare world: slow motion's ramp and when it acts, the schools
// reading its factor in every computation mode, and the recycler's two slots.

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "fisherman/PlayerController.h"
#include "fishtank/HappyBonusManager.h"
#include "fishtank/bonuses/RecyclerBonus.h"
#include "fishtank/RecyclerBonusConfigData.h"
#include "fishtank/bonuses/SlowMotionBonus.h"
#include "fishtank/SlowMotionBonusConfigData.h"
#include "flock/FishFlockController.h"
#include "flock/RubbishController.h"
#include "tests/game/flock/FlockFixture.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tank_bonuses_test {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::Gameplay::RubbishController;
using Kestrel::FishTank::FishTankBonusConfigData;
using Kestrel::FishTank::HappyBonusManager;
using Kestrel::FishTank::RecyclerBonus;
using Kestrel::FishTank::RecyclerBonusConfigData;
using Kestrel::FishTank::SlowMotionBonus;
using Kestrel::FishTank::SlowMotionBonusConfigData;

// With steps of a sixtieth of a second, frame counts read as time: 30 frames are half a second.
constexpr float kFrame = 1.0f / 60.0f;

// Without a happiness controller the tank's happiness reads 0, where only the list's first bonus
// is unlocked: a test unlocks a bonus by putting it first.
class TankBonusesTest : public sc::test::FreshStaticState {
 protected:
  // Places each test inside the happiness cohort: the feature is on and the current level equals
  // the first one it applies to. Tests that need to be outside it change one of these values.
  TankBonusesTest() : binding(world, assets) {
    RemoteConfigLoader::HappinessConfig.IsEnabled = true;
    RemoteConfigLoader::HappinessConfig.StartAtLevel = 3;
    GameController::_currentUILevel = 3;
    slowMotionData->TimeMultiplier = 0.33f;
    slowMotionData->ActivationTime = 0.5f;
  }
  // Shuts the world down before the binding and the shared bonus data are destroyed, since members
  // go after this body.
  ~TankBonusesTest() override { world.shutdown(); }

  // The order matters: the manager unlocks by position, and at happiness 0 the first entry alone
  // is open.
  void listBonuses(std::vector<std::shared_ptr<FishTankBonusConfigData>> bonuses) {
    world.createObject("Happiness").addComponent<HappyBonusManager>().m_Bonuses = std::move(bonuses);
  }

  // The data is set before the first frame. Each test that uses this helper then runs one frame
  // before raising the level's start.
  SlowMotionBonus& addSlowMotion() {
    SlowMotionBonus& bonus = world.createObject("SlowMotionBonus").addComponent<SlowMotionBonus>();
    bonus.m_data = slowMotionData;
    return bonus;
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  // The recycler goes to work a second after the level starts.
  void startLevelAndWaitForTheMagnet() {
    GameController::OnLevelStarted.raise();
    // Sixty-one frames are just over a second, so the result does not hang on rounding at exactly
    // sixty.
    run(61);
  }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding;
  std::shared_ptr<SlowMotionBonusConfigData> slowMotionData = std::make_shared<SlowMotionBonusConfigData>();
  std::shared_ptr<RecyclerBonusConfigData> recyclerData = std::make_shared<RecyclerBonusConfigData>();
};

// ------------------------------------------------------------------ slow motion

TEST_F(TankBonusesTest, SlowMotionRampsDownFromTheThrowAndBackUpWhenTheNetTouchesTheWater) {
  listBonuses({slowMotionData, recyclerData});
  SlowMotionBonus& bonus = addSlowMotion();
  run(1);
  GameController::OnLevelStarted.raise();
  PlayerController::OnNetThrown.raise();
  // The throw switches the bonus on at once, while the factor itself moves only as frames run.
  EXPECT_TRUE(bonus.IsActive);
  // A full change of the factor takes 0.5 s: a frame takes 1/30 of it.
  run(10);
  EXPECT_NEAR(bonus.TimeMultiplier, 1.0f - 10.0f / 30.0f, 1e-4f);
  // The ratio is the factor's place between its slowest value and 1: at 0.6667 it is 0.3367 /
  // 0.67, about 0.5.
  EXPECT_NEAR(bonus.TimeMultiplierRatio, (bonus.TimeMultiplier - 0.33f) / 0.67f, 1e-4f);
  // A second throw does not start the ramp over.
  PlayerController::OnNetThrown.raise();
  // From 1 down to 0.33 takes 0.67 times 30, or 20.1 frames, so frame 21 arrives and is held at
  // 0.33. Had the second throw restarted the ramp, 11 frames would have reached about 0.63.
  run(11);
  EXPECT_FLOAT_EQ(bonus.TimeMultiplier, 0.33f);
  EXPECT_FLOAT_EQ(bonus.TimeMultiplierRatio, 0.0f);
  EXPECT_FLOAT_EQ(SlowMotionBonus::CurrentTimeMultiplier(), 0.33f);

  GameController::OnNetEnteredWater.raise();
  EXPECT_FALSE(bonus.IsActive);
  // Upwards the same span applies: 20 frames give 0.33 + 0.667 = 0.997, just short of 1, and the
  // next one arrives and is held there.
  run(20);
  EXPECT_LT(bonus.TimeMultiplier, 1.0f);
  run(1);
  EXPECT_FLOAT_EQ(bonus.TimeMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(bonus.TimeMultiplierRatio, 1.0f);
}

TEST_F(TankBonusesTest, WithoutAnActivationTimeTheFactorJumps) {
  // A time of zero must not be divided by; the factor takes its target within one frame, in both
  // directions.
  slowMotionData->ActivationTime = 0.0f;
  listBonuses({slowMotionData});
  SlowMotionBonus& bonus = addSlowMotion();
  run(1);
  GameController::OnLevelStarted.raise();
  PlayerController::OnNetThrown.raise();
  run(1);
  EXPECT_FLOAT_EQ(bonus.TimeMultiplier, 0.33f);
  PlayerController::OnNetAbortAiming.raise();
  run(1);
  EXPECT_FLOAT_EQ(bonus.TimeMultiplier, 1.0f);
}

TEST_F(TankBonusesTest, SlowMotionActsOnlyInTheCohortOnceUnlockedAndWhileALevelIsPlayed) {
  struct Case {
    const char* what;
    bool happinessEnabled;
    int level;
    bool unlocked;
    bool slows;
  };
  const Case cases[] = {
      {"in the cohort and unlocked", true, 3, true, true},
      {"below the cohort's first level", true, 2, true, false},
      {"happiness switched off", false, 3, true, false},
      {"locked by the tank's happiness", true, 3, false, false},
  };
  for (const Case& c : cases) {
    // The factor, the level and the configuration are static, so each case starts from reset
    // values in a world of its own. StartAtLevel is not set again here: the cases rely on the
    // value the reset leaves, with level 3 in and level 2 out.
    sc::StaticState::resetAll();
    sc::World caseWorld;
    Brindle::Gameplay::RuntimeBinding caseBinding(caseWorld, assets);
    RemoteConfigLoader::HappinessConfig.IsEnabled = c.happinessEnabled;
    GameController::_currentUILevel = c.level;
    // The tank's happiness reads 0, so putting slow motion second is enough to lock it.
    caseWorld.createObject("Happiness").addComponent<HappyBonusManager>().m_Bonuses =
        c.unlocked ? std::vector<std::shared_ptr<FishTankBonusConfigData>>{slowMotionData, recyclerData}
                   : std::vector<std::shared_ptr<FishTankBonusConfigData>>{recyclerData, slowMotionData};
    SlowMotionBonus& bonus = caseWorld.createObject("SlowMotionBonus").addComponent<SlowMotionBonus>();
    bonus.m_data = slowMotionData;
    caseWorld.step(kFrame);
    GameController::OnLevelStarted.raise();
    PlayerController::OnNetThrown.raise();
    caseWorld.step(kFrame);
    EXPECT_EQ(bonus.IsActive, c.slows) << c.what;
    // One frame after the throw a working bonus stands at about 0.967, already below 1; in the
    // other cases the factor must not have moved at all.
    EXPECT_EQ(bonus.TimeMultiplier < 1.0f, c.slows) << c.what;
    // Ends the case's components while its binding is still alive; the binding is destroyed first
    // when the scope closes.
    caseWorld.shutdown();
  }
}

TEST_F(TankBonusesTest, AnAbortedAimOnlyEndsSlowMotionThatIsOnAndTheLevelsEndStopsListening) {
  listBonuses({slowMotionData});
  SlowMotionBonus& bonus = addSlowMotion();
  run(1);
  GameController::OnLevelStarted.raise();
  // An abort with no throw before it must neither switch the bonus on nor disturb the factor.
  PlayerController::OnNetAbortAiming.raise();
  run(1);
  EXPECT_FALSE(bonus.IsActive);
  EXPECT_FLOAT_EQ(bonus.TimeMultiplier, 1.0f);
  PlayerController::OnNetThrown.raise();
  run(3);
  PlayerController::OnNetAbortAiming.raise();
  EXPECT_FALSE(bonus.IsActive);

  GameController::OnLevelComplete.raise();
  // Lets the factor climb back to 1 first, so the next throw meets a bonus fully at rest. It has
  // to be ignored because the level is over.
  run(30);
  PlayerController::OnNetThrown.raise();
  EXPECT_FALSE(bonus.IsActive);
}

// A restart while the net flies leaves no slowed fish behind for the next attempt.
TEST_F(TankBonusesTest, ARestartedLevelEndsSlowMotion) {
  listBonuses({slowMotionData});
  SlowMotionBonus& bonus = addSlowMotion();
  run(1);
  GameController::OnLevelStarted.raise();
  PlayerController::OnNetThrown.raise();
  run(5);
  GameController::OnLevelRestarted.raise();
  EXPECT_FALSE(bonus.IsActive);
  // Five frames of slowing took the factor to about 0.83. Thirty frames are more than enough to
  // bring it back, provided the restart really turned the ramp around.
  run(30);
  EXPECT_FLOAT_EQ(bonus.TimeMultiplier, 1.0f);
}

// ------------------------------------------------------------------ the schools read the factor

using FishFlock::FishFlockController;
using FishFlock::FlockComputationMode;

// Fish 0 of a school one frame after it is built: how far it moved.
float firstFishStep(FlockComputationMode mode, float timeMultiplier) {
  flock_test::FlockWorld run(21);
  // The normal run has no bonus in the world at all, so it also covers schools that find no
  // instance to read.
  if (timeMultiplier != 1.0f) run.world.createObject("SlowMotionBonus").addComponent<SlowMotionBonus>();
  FishFlockController& school = run.createSchool([mode](FishFlockController& s) {
    s.computationMode = mode;
    s.renderingMode = FishFlock::FlockRenderingMode::INSTANCING;
  });
  run.run(1);
  // The factor is written directly, without a throw or a ramp, and after the school's first frame,
  // so it applies to the measured step alone.
  if (SlowMotionBonus* bonus = SlowMotionBonus::Instance()) bonus->TimeMultiplier = timeMultiplier;
  // A copy, not a reference, because the next frame moves the fish.
  const sc::Vec3 before = school.fishesData().at(0).position;
  run.run(1);
  return glm::length(school.fishesData().at(0).position - before);
}

TEST(TankBonusSchoolsTest, OnTheMainThreadAndInTheKernelEveryStepIsScaledByTheFactor) {
  for (FlockComputationMode mode : {FlockComputationMode::CPU, FlockComputationMode::GPU}) {
    const float normal = firstFishStep(mode, 1.0f);
    // Guards the division below and makes sure the fish swims at all, since two motionless runs
    // would prove nothing.
    ASSERT_GT(normal, 0.0f);
    EXPECT_NEAR(firstFishStep(mode, 0.33f) / normal, 0.33f, 1e-3f) << static_cast<int>(mode);
  }
}

TEST(TankBonusSchoolsTest, TheWorkerStepsWithTheFactorOfTheFrameThatWokeIt) {
  flock_test::FlockWorld run(21);
  SlowMotionBonus& bonus = run.world.createObject("SlowMotionBonus").addComponent<SlowMotionBonus>();
  FishFlockController& school = run.createSchool(
      [](FishFlockController& s) { s.computationMode = FlockComputationMode::CPU_AND_ONE_THREAD; });
  run.run(1);
  // With a factor of 0 any step taken with an older factor shows up as movement.
  bonus.TimeMultiplier = 0.0f;
  // Once this frame has published the factor, no step of the worker moves a fish.
  run.run(1);
  ASSERT_TRUE(school.threadProcess());
  // Copied before more frames run, so the later state is compared with a snapshot and not with
  // itself.
  const std::vector<FishFlock::FishData> frozen = school.fishesData();
  const int runsBefore = school.threadProcess()->runs();
  // Frames wake the worker and the sleep gives it time to step. The loop ends after three more
  // runs or after 20 frames, so a stalled thread cannot hang the test.
  for (int i = 0; i < 20 && school.threadProcess()->runs() < runsBefore + 3; ++i) {
    run.run(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One more run is enough to pass, which allows for a slow machine; with none, the comparison
  // below would show nothing.
  EXPECT_GE(school.threadProcess()->runs(), runsBefore + 1);
  const std::vector<FishFlock::FishData> after = school.fishesData();
  ASSERT_EQ(after.size(), frozen.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].position, frozen[i].position) << "fish " << i;
}

// ------------------------------------------------------------------ the recycler

class RecyclerTest : public TankBonusesTest {
 protected:
  // Positions are plain world coordinates, as the pieces have no parent.
  RubbishController& addRubbish(const std::string& name, sc::Vec3 position) {
    sc::GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    return object.addComponent<RubbishController>();
  }

  RecyclerBonus& addRecycler() {
    // The magnet is hidden below the cohort; the bonus lives on beside it.
    sc::GameObject& magnet = world.createObject("Magnet");
    // The bonus sits on an object of its own, not under the magnet: it has to keep hearing events
    // to show the magnet again later.
    RecyclerBonus& recycler = world.createObject("RecyclerBonus").addComponent<RecyclerBonus>();
    recycler.m_data = recyclerData;
    recycler.m_container = magnet;
    // The slots are children of the magnet, which stays at the origin, so their world positions
    // are x = -1 and x = 1.
    sc::GameObject& slot1 = world.createObject("Slot1", &magnet.transform());
    slot1.transform().setLocalPosition({-1.0f, 0.0f, 0.0f});
    sc::GameObject& slot2 = world.createObject("Slot2", &magnet.transform());
    slot2.transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    recycler.m_attractorSlot1 = slot1.transform();
    recycler.m_attractorSlot2 = slot2.transform();
    unlockText = world.createObject("UnlockText");
    recycler.m_unlockText = unlockText;
    return recycler;
  }

  static std::vector<std::string> namesOf(const std::vector<sc::Ref<RubbishController>>& rubbish) {
    std::vector<std::string> names;
    // A destroyed piece leaves an empty reference, which is reported as "gone" and not followed.
    for (const sc::Ref<RubbishController>& piece : rubbish) names.push_back(piece ? piece->gameObject().name() : "gone");
    return names;
  }

  sc::Ref<sc::GameObject> unlockText;
  // Built from the base class's world, which exists by the time this member is initialised.
  sc::GameObject& netObject = world.createObject("Net");
};

TEST_F(RecyclerTest, TheClosestFreePieceIsFoundAndOfTwoAtTheSameDistanceTheLaterOne) {
  RubbishController& near = addRubbish("Near", {1.0f, 0.0f, 0.0f});
  RubbishController& tie = addRubbish("Tie", {-1.0f, 0.0f, 0.0f});
  RubbishController& far = addRubbish("Far", {0.0f, 0.0f, 5.0f});
  RubbishController& held = addRubbish("InTheNet", {0.1f, 0.0f, 0.0f});
  // At 0.1 this piece is the closest of all, so any search that overlooks the net would return it.
  held.EnterNet(netObject.addComponent<sc::Behaviour>(), {0.0f, 0.0f, -2.0f});
  const std::vector<RubbishController*> all{&near, &tie, &far, &held};
  // Near and Tie are both 1 away. The comparison lets an equal distance replace the current best,
  // so the later entry wins, and the next line swaps the two to show it.
  EXPECT_EQ(RecyclerBonus::FindClosestRubbish(all, sc::Vec3(0.0f), {}), &tie);
  EXPECT_EQ(RecyclerBonus::FindClosestRubbish({&tie, &near, &far}, sc::Vec3(0.0f), {}), &near);
  // The third argument lists pieces to pass over. With both close ones excluded, the piece 5 away
  // is next.
  EXPECT_EQ(RecyclerBonus::FindClosestRubbish(all, sc::Vec3(0.0f), {&tie, &near}), &far);
  EXPECT_EQ(RecyclerBonus::FindClosestRubbish({&held}, sc::Vec3(0.0f), {}), nullptr);
  EXPECT_EQ(RecyclerBonus::FindClosestRubbish({}, sc::Vec3(0.0f), {}), nullptr);
}

TEST_F(RecyclerTest, TwoSlotsFillWithTheClosestPiecesAndAPieceTheNetTakesIsReplaced) {
  listBonuses({recyclerData, slowMotionData});
  RubbishController& left = addRubbish("Left", {-2.0f, 0.0f, 3.0f});
  RubbishController& right = addRubbish("Right", {2.0f, 0.0f, 3.0f});
  RubbishController& spare = addRubbish("Spare", {0.0f, 0.0f, 8.0f});
  RecyclerBonus& recycler = addRecycler();
  run(1);
  GameController::OnLevelStarted.raise();
  // One frame short of a second the magnet must still be idle, with no piece assigned.
  run(59);
  EXPECT_FALSE(recycler.IsActive);
  EXPECT_FALSE(left.HasAttractor());
  run(2);
  EXPECT_TRUE(recycler.IsActive);
  // From slot 1 Left is about 3.2 away, Right 4.2 and Spare 8.1, so it takes Left. Slot 2 then
  // picks the closest of the remaining pieces, Right.
  EXPECT_EQ(namesOf(recycler.GetRubbishCaught()), (std::vector<std::string>{"Left", "Right"}));
  EXPECT_EQ(left.m_attractor.get(), recycler.m_attractorSlot1.get());
  EXPECT_EQ(right.m_attractor.get(), recycler.m_attractorSlot2.get());
  EXPECT_FALSE(spare.HasAttractor());
  // Two seconds of pulling must bring the piece to rest on its slot.
  run(120);
  EXPECT_LT(glm::distance(left.transform().position(), recycler.m_attractorSlot1->position()), 0.01f);

  // The net takes the piece of slot 1 while it is in the water: the magnet rests meanwhile.
  GameController::OnNetEnteredWater.raise();
  left.EnterNet(netObject.addComponent<sc::Behaviour>(), {0.0f, 0.0f, -2.0f});
  // Slot 1 is empty now, but no replacement is sought while the net is in the water, or the magnet
  // would compete with it for the free pieces.
  run(2);
  EXPECT_FALSE(spare.HasAttractor());
  GameController::OnNetPulledFrowWater.raise();
  run(1);
  // The new piece goes into the slot that was vacated, and the list follows the slots: Spare in
  // slot 1, with Right undisturbed in slot 2.
  EXPECT_EQ(namesOf(recycler.GetRubbishCaught()), (std::vector<std::string>{"Spare", "Right"}));

  recycler.ClearRubbishCaught();
  EXPECT_TRUE(recycler.GetRubbishCaught().empty());
}

TEST_F(RecyclerTest, SlotTwoFillsOnlyWhileSlotOneHoldsAPiece) {
  listBonuses({recyclerData});
  // Four units from slot 1 and two from slot 2, so a choice by distance between the slots would
  // give it to the second.
  RubbishController& only = addRubbish("Only", {3.0f, 0.0f, 0.0f});
  RecyclerBonus& recycler = addRecycler();
  run(1);
  startLevelAndWaitForTheMagnet();
  // Closer to slot 2, yet slot 1 takes it.
  EXPECT_EQ(only.m_attractor.get(), recycler.m_attractorSlot1.get());
  // Just the filled slots are listed; the empty second one adds no entry.
  EXPECT_EQ(namesOf(recycler.GetRubbishCaught()), std::vector<std::string>{"Only"});
}

TEST_F(RecyclerTest, ALockedRecyclerSaysSoForThreeSecondsAndPullsNothing) {
  // The recycler's data stands second, which at happiness 0 leaves it locked while the level
  // itself is in the cohort.
  listBonuses({slowMotionData, recyclerData});
  RubbishController& piece = addRubbish("Piece", {0.0f, 0.0f, 2.0f});
  RecyclerBonus& recycler = addRecycler();
  run(1);
  EXPECT_FALSE(unlockText->activeSelf());
  GameController::OnLevelStarted.raise();
  // The notice appears with the event itself, before any frame has run.
  EXPECT_TRUE(unlockText->activeSelf());
  run(61);
  EXPECT_FALSE(recycler.IsActive);
  // One second has already passed. With the three seconds of the test's name this runs 2 x 60 + 2
  // = 122 more frames, and the extra two cover rounding at the limit.
  run(static_cast<int>((RecyclerBonus::kUnlockTextSeconds - 1.0f) * 60.0f) + 2);
  EXPECT_FALSE(unlockText->activeSelf());
  EXPECT_FALSE(piece.HasAttractor());
}

TEST_F(RecyclerTest, WithoutFreeRubbishOrBelowTheCohortTheRecyclerStaysIdle) {
  listBonuses({recyclerData});
  RecyclerBonus& recycler = addRecycler();
  run(1);
  // There is nothing to pull yet, so the magnet has no reason to start although it is unlocked.
  startLevelAndWaitForTheMagnet();
  EXPECT_FALSE(recycler.IsActive);

  // Now a free piece exists, but the level is below the cohort's first, so the level alone keeps
  // the recycler idle and its magnet hidden.
  GameController::_currentUILevel = 2;
  addRubbish("Piece", {0.0f, 0.0f, 2.0f});
  startLevelAndWaitForTheMagnet();
  EXPECT_FALSE(recycler.IsActive);
  EXPECT_FALSE(recycler.m_container->activeSelf());
  // The same recycler must recover: the conditions are checked anew at each level start, and the
  // hidden magnet is shown again.
  GameController::_currentUILevel = 3;
  startLevelAndWaitForTheMagnet();
  EXPECT_TRUE(recycler.IsActive);
  EXPECT_TRUE(recycler.m_container->activeSelf());
}

}  // namespace tank_bonuses_test
