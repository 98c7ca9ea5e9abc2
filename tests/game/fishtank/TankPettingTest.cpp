/*
 * Plays petting through the built tank scene, with queued pointer input and stepped frames in
 * place of a player. Two event subscriptions record what happens: one appends the count of pets
 * left at each completion, the other counts the frames in which a fish waits at the spot. A usual
 * run catches a species, opens the tank, waits for the chosen fish, holds past the dead zone and
 * the three seconds of petting, then releases. The waiting count carries over from one pet to the
 * next, so tests that wait again must zero it in between.
 */
#include "TankSceneFixture.h"

#include "core/GameController.h"
#include "engine/core/Transform.h"
#include "fishtank/FTInput_Hold.h"
#include "fishtank/HappinessController.h"
#include "fishtank/PetCircleButton.h"
#include "fishtank/PetFishAction.h"
#include "fishtank/PetFishData.h"
#include "engine/ui/Text.h"
#include "ui/tutorials/HoldHandTutorial.h"

#include <glm/geometric.hpp>

#include <functional>
#include <vector>

namespace tank_test {
namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;
using Kestrel::FishTank::Boid;
using Kestrel::FishTank::FTInput_Hold;
using Kestrel::FishTank::PetFishAction;
using Kestrel::FishTank::PetFishData;

class TankPetting : public TankSceneFixture {
 protected:
  TankPetting() {
    sc::GameObject& holder = world.createObject("PetFishData");
    holder.addComponent<PetFishData>();
    // openTank loads the scene anew, so the holder is kept for the allowance to carry over from
    // one visit to the next.
    world.keepAcrossLoads(holder);
    // Subscribed here, before openTank builds the scene, so nothing raised in the tank's first
    // frames is missed.
    completed = PetFishAction::OnPetCompleted.subscribe([this](int remaining) { completions.push_back(remaining); });
    waiting = PetFishAction::WhileWaitForPetStart.subscribe([this](Boid&) { ++waitingFrames; });
  }

  void openTankWithSardines() {
    // Must be on before the tank opens: with it off no fish is chosen and the holds are not heard.
    RemoteConfigLoader::HappinessConfig.IsEnabled = true;
    setCaught("Sardine", true);
    openTank();
  }

  PetFishAction& petting() { return *world.findObjectOfType<PetFishAction>(); }
  Boid* chosen() { return petting().m_CurrentPettedBoid.get(); }
  int remaining() { return PetFishData::Instance()->NbPetRemaining; }

  // Tests the condition before each frame, so one that already holds costs no frame, and once more
  // after the last. The time is a limit, not a wait: 20 seconds allow about 1200 frames.
  bool stepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  // The chosen fish reaches the pet spot and stands there.
  ::testing::AssertionResult waitForFishAtSpot() {
    // Any earlier count satisfies this at once, so a second wait means something only after
    // waitingFrames is set back to 0.
    if (!stepUntil([this] { return waitingFrames > 0; }, 20.0f))
      return ::testing::AssertionFailure() << "no fish came to wait at the pet spot";
    return ::testing::AssertionSuccess();
  }
  // Leaves the finger down; a release must follow before the next press. The time includes about
  // one second of dead zone, so 4.5 seconds make 1 of dead zone, 3 of petting and half a second to
  // spare.
  void hold(float seconds, sc::Vec2 at = kWater) {
    world.input().queuePointerDown(at);
    stepSeconds(seconds);
  }
  // The two frames let the lifted finger be handled and the next fish be chosen before a test
  // looks.
  void release() {
    world.input().queuePointerUp();
    step(2);
  }

  std::vector<int> completions;
  int waitingFrames = 0;
  // Declared last and so destroyed first: the handlers write to the two members above, and the
  // base destructor shuts the world down after that.
  sc::ScopedConnection completed, waiting;
};

TEST_F(TankPetting, AChosenFishSwimsToTheSpotFollowsTheFingerAndAfterThreeSecondsTheHeartsBurst) {
  openTankWithSardines();
  Boid* fish = chosen();
  ASSERT_NE(fish, nullptr) << "a fish is chosen as the tank opens";
  ASSERT_TRUE(fish->localTarget.has_value());
  EXPECT_EQ(*fish->localTarget, petting().PetSpot());
  EXPECT_EQ(fish->TargetWeight(), fish->settings.maxSpeed);
  ASSERT_TRUE(waitForFishAtSpot());
  EXPECT_LT(glm::distance(fish->position, petting().PetSpot()), PetFishAction::kStopDistance);
  EXPECT_FALSE(fish->IsMovingAllowed()) << "it stands still at the spot";
  // Copied now, because localTarget moves to the finger once the pet starts.
  const sc::Vec3 spot = *fish->localTarget;

  // The dead zone of the hold, then the pet starts: the fish is surprised.
  hold(1.2f);
  EXPECT_TRUE(petting().m_IsPetting);
  EXPECT_NE(world.findObject("Exclamation"), nullptr);
  step(3);
  ASSERT_TRUE(fish->localTarget.has_value());
  EXPECT_GT(glm::distance(*fish->localTarget, spot), 1.0f) << "the fish now makes for the finger";
  world.input().queuePointerMove({300.0f, 900.0f});
  step(2);
  const sc::Vec3 followed = *fish->localTarget;
  EXPECT_GT(glm::distance(followed, spot), 1.0f);
  EXPECT_TRUE(completions.empty()) << "not yet three seconds";

  // With the 1.2 seconds and five frames already held, this comes to about 4.3 seconds, past the
  // dead zone and the full pet. The event carries the pets left: 2 less this one gives 1.
  stepSeconds(3.0f);
  ASSERT_EQ(completions, std::vector<int>{1});
  EXPECT_EQ(remaining(), 1);
  EXPECT_NE(world.findObject("LoveBurst"), nullptr) << "the hearts burst";
  EXPECT_FALSE(fish->localTarget.has_value()) << "the petted fish swims off";
  EXPECT_EQ(fish->TargetWeight(), fish->settings.targetWeight);
  EXPECT_TRUE(fish->IsMovingAllowed());
  EXPECT_EQ(chosen(), nullptr) << "no new fish while the finger stays down";
  stepSeconds(2.5f);
  EXPECT_EQ(world.findObject("LoveBurst"), nullptr) << "the effect goes after two seconds";
  release();
  EXPECT_NE(chosen(), nullptr) << "lifting the finger draws the next fish";
}

TEST_F(TankPetting, TwoPetsPerLevelPlayedTheSecondAddingNoHappinessAndAThirdOnlyOnceALevelHasEnded) {
  sc::GameObject& happy = world.createObject("HappinessController");
  auto& happiness = happy.addComponent<Kestrel::FishTank::HappinessController>();
  world.keepAcrossLoads(happy);
  happiness.HappinessLevel(50);
  openTankWithSardines();
  std::vector<int> levels;
  for (int pet = 0; pet < 2; ++pet) {
    ASSERT_TRUE(waitForFishAtSpot()) << "pet " << pet + 1;
    hold(4.5f);
    release();
    levels.push_back(happiness.HappinessLevel());
    // Without this the next wait would succeed on frames counted for the fish just petted.
    waitingFrames = 0;
  }
  EXPECT_EQ(completions, (std::vector<int>{1, 0}));
  // Both samples are 50 plus one reward: the first pet raised the level and the second left it
  // there.
  EXPECT_EQ(levels, (std::vector<int>{50 + happiness.m_HappinessPerPetAction, 50 + happiness.m_HappinessPerPetAction}))
      << "the first pet of a level adds happiness, the second nothing";
  EXPECT_FALSE(petting().IsListeningToHold()) << "no pets left: the holds are not heard";
  EXPECT_EQ(chosen(), nullptr);
  stepSeconds(2.0f);
  EXPECT_EQ(waitingFrames, 0) << "no fish waits";
  hold(4.5f);
  release();
  EXPECT_EQ(completions.size(), 2u) << "a third pet is impossible";

  struct Ending {
    const char* what;
    sc::Event<>& event;
  };
  for (const Ending& ending : {Ending{"a completed level", GameController::OnLevelComplete}, Ending{"a failed level", GameController::OnLevelFail}}) {
    // Emptied before each ending, so the failed level has to refill the allowance itself and
    // cannot pass on what the completed one restored.
    PetFishData::Instance()->NbPetRemaining = 0;
    ending.event.raise();
    EXPECT_EQ(remaining(), PetFishData::kPetsPerLevel) << ending.what;
  }
  openTank();
  ASSERT_NE(chosen(), nullptr) << "back in the tank after a level, a fish waits again";
  ASSERT_TRUE(waitForFishAtSpot());
  hold(4.5f);
  release();
  EXPECT_EQ(completions.back(), 1);
}

TEST_F(TankPetting, LiftingTheFingerTwoSecondsIntoAPetAbandonsIt) {
  openTankWithSardines();
  ASSERT_TRUE(waitForFishAtSpot());
  Boid* first = chosen();
  // One second of dead zone and two of petting, a second short of completion.
  hold(1.0f + 2.0f);
  ASSERT_TRUE(petting().m_IsPetting);
  release();
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(remaining(), 2) << "the allowance is unchanged";
  EXPECT_FALSE(petting().m_IsPetting);
  ASSERT_NE(chosen(), nullptr) << "another (perhaps the same) fish is chosen";
  // If the same fish is drawn again it rightly has a target and may be standing still, so only a
  // different choice shows that the first was let go.
  if (chosen() != first) {
    EXPECT_FALSE(first->localTarget.has_value());
    EXPECT_TRUE(first->IsMovingAllowed());
  }
}

TEST_F(TankPetting, APetStartsAtOnceWhileTheFishIsStillOnItsWay) {
  openTankWithSardines();
  ASSERT_EQ(waitingFrames, 0) << "the fish is still swimming to the spot";
  hold(1.1f);
  EXPECT_TRUE(petting().m_IsPetting);
  // Together with the 1.1 seconds above this makes 4.6, enough for a whole pet though the fish had
  // not arrived when the finger went down.
  stepSeconds(3.5f);
  release();
  EXPECT_EQ(completions, std::vector<int>{1});
}

TEST_F(TankPetting, TheAllowanceAtZeroStopsListeningAndOnePetLeftKeepsOneSubscription) {
  openTankWithSardines();
  // The one taken off is the petting's own subscription, which leaves the listeners that should
  // stay constant. This holds only while petting is listening, as asserted just below.
  const std::size_t heardByOthers = FTInput_Hold::IsTriggered.listenerCount() - 1;
  const std::size_t endingsHeardByOthers = FTInput_Hold::IsEnding.listenerCount() - 1;
  ASSERT_TRUE(petting().IsListeningToHold());
  Boid* fish = chosen();
  ASSERT_NE(fish, nullptr);

  ASSERT_TRUE(waitForFishAtSpot());
  hold(4.5f);
  release();
  EXPECT_EQ(FTInput_Hold::IsTriggered.listenerCount(), heardByOthers + 1) << "exactly one subscription after a pet";
  EXPECT_EQ(FTInput_Hold::IsEnding.listenerCount(), endingsHeardByOthers + 1);

  Boid* next = chosen();
  ASSERT_NE(next, nullptr);
  // The setter acts at once: subscriptions, choice and target are checked without a frame in
  // between.
  petting().NbPetRemaining(0);
  EXPECT_FALSE(petting().IsListeningToHold());
  EXPECT_EQ(FTInput_Hold::IsTriggered.listenerCount(), heardByOthers);
  EXPECT_EQ(FTInput_Hold::IsEnding.listenerCount(), endingsHeardByOthers);
  EXPECT_EQ(chosen(), nullptr);
  EXPECT_FALSE(next->localTarget.has_value()) << "the chosen fish is let go";
  petting().NbPetRemaining(2);
  EXPECT_EQ(FTInput_Hold::IsTriggered.listenerCount(), heardByOthers + 1);
  EXPECT_NE(chosen(), nullptr);
}

TEST_F(TankPetting, NothingIsChosenWithoutHappinessOrFishAndTheFirstSpeciesThrownInBringsPetting) {
  setCaught("Sardine", false);
  openTank();
  EXPECT_EQ(chosen(), nullptr) << "happiness off";
  EXPECT_FALSE(petting().IsListeningToHold());

  RemoteConfigLoader::HappinessConfig.IsEnabled = true;
  // Opened again so that the scene is built with happiness on; the sardine is still kept out.
  openTank();
  EXPECT_EQ(chosen(), nullptr) << "an empty tank";
  hold(4.5f);
  release();
  EXPECT_TRUE(completions.empty());

  ASSERT_TRUE(tapFish("Sardine"));
  ASSERT_TRUE(stepUntil([this] { return !population().empty(); }, 3.0f));
  EXPECT_NE(chosen(), nullptr);
  EXPECT_TRUE(petting().IsListeningToHold());
  ASSERT_TRUE(waitForFishAtSpot());
  hold(4.5f);
  release();
  EXPECT_EQ(completions, std::vector<int>{1});
}

TEST_F(TankPetting, TheCounterShowsThePetsLeftAndNothingAtZero) {
  openTankWithSardines();
  auto* counter = world.findObjectOfType<Kestrel::FishTank::PetCircleButton>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->m_Text->text(), "2");
  // The allowance goes 2, 1, 0, and zero is shown as an empty text.
  for (const char* expected : {"1", ""}) {
    ASSERT_TRUE(waitForFishAtSpot());
    const std::size_t before = completions.size();
    // Pressed by hand rather than through hold, so that stepping stops as soon as the pet
    // completes and the bump can be caught six frames later.
    world.input().queuePointerDown(kWater);
    ASSERT_TRUE(stepUntil([&] { return completions.size() > before; }, 5.0f));
    step(6);
    EXPECT_EQ(counter->m_Text->text(), expected);
    EXPECT_GT(counter->transform().localScale().x, 1.0f) << "it bumps";
    release();
    waitingFrames = 0;
  }
}

TEST_F(TankPetting, APressOnThePetCounterNeverPets) {
  openTankWithSardines();
  ASSERT_TRUE(waitForFishAtSpot());
  // The same 4.5 seconds over open water would complete a pet, so the place of the press makes the
  // difference.
  hold(4.5f, *world.system<sc::UiEventSystem>().findTappable("PetCircleButton"));
  release();
  EXPECT_TRUE(completions.empty());
}

TEST_F(TankPetting, TheHandPointsAtTheWaitingFishUntilAHoldStartsAndRetiresAfterTwoPets) {
  using Brindle::UI::HoldHandTutorial;
  openTankWithSardines();
  auto* tutorial = world.findObjectOfType<HoldHandTutorial>();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->IsArmed()) << "a fresh install";
  EXPECT_FALSE(tutorial->IsHandShown()) << "no fish waits yet";
  for (int pet = 1; pet <= 2; ++pet) {
    ASSERT_TRUE(waitForFishAtSpot());
    // One more frame, so the tutorial has had an update since the fish was first seen waiting.
    step();
    EXPECT_TRUE(tutorial->IsHandShown()) << "pet " << pet;
    hold(1.2f);
    EXPECT_FALSE(tutorial->IsHandShown()) << "a hold puts the hand away";
    stepSeconds(3.3f);
    release();
    waitingFrames = 0;
    EXPECT_EQ(HoldHandTutorial::NbPetAction(), pet);
  }
  openTank();
  // Looked up again because the earlier pointer belonged to the scene just replaced.
  tutorial = world.findObjectOfType<HoldHandTutorial>();
  EXPECT_FALSE(tutorial->IsArmed()) << "two pets done: the player knows";
}

}  // namespace
}  // namespace tank_test
