/*
 * Checks the gestures and the fish strip of the tank. Presses are queued on the input, the world
 * is stepped to let time pass, and the hold signals are counted or the strip's state is read. The
 * happiness feature switch changes both halves: it turns hold gestures on and sets the order of
 * the strip, so a test sets it before the behaviour it checks.
 */
#include "TankSceneFixture.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "fishtank/FTInput_Hold.h"
#include "fishtank/HoldingFeedback.h"

namespace tank_test {
namespace {

using Brindle::Gameplay::RemoteConfigLoader;
using Kestrel::FishTank::FTInput_Hold;

// Counts the start, trigger and end signals of the hold gesture. The counters are declared before
// the connections, so the connections are dropped first and cannot write to a counter that is
// gone.
class TankInput : public TankSceneFixture {
 protected:
  TankInput() {
    starts = FTInput_Hold::IsStarting.subscribe([this](FTInput_Hold&) { ++started; });
    triggers = FTInput_Hold::IsTriggered.subscribe([this](FTInput_Hold&) { ++triggered; });
    ends = FTInput_Hold::IsEnding.subscribe([this](FTInput_Hold&) { ++ended; });
  }
  const Kestrel::FishTank::HoldingFeedback& ring() { return *world.findObjectOfType<Kestrel::FishTank::HoldingFeedback>(); }

  int started = 0, triggered = 0, ended = 0;
  sc::ScopedConnection starts, triggers, ends;
};

// A short hold starts without triggering, a long one triggers and has lost its ring before
// release, and a press on a button never starts. The release still sends one end signal in all
// three cases.
TEST_F(TankInput, AHoldTriggersOnlyOnceItHasLastedASecondAndNeverFromAButton) {
  RemoteConfigLoader::HappinessConfig.IsEnabled = true;
  openTank();
  struct Case {
    const char* what;
    bool onButton;
    float seconds;
    int starts, triggers;
    bool ringShownBeforeRelease;
  };
  const Case cases[] = {
      {"0.9 s on the water", false, 0.9f, 1, 0, true},
      {"1.5 s on the water", false, 1.5f, 1, 1, false},
      {"2 s from the edit button", true, 2.0f, 0, 0, false},
  };
  for (const Case& c : cases) {
    // The cases share one tank, so counts from the case before must be cleared.
    started = triggered = ended = 0;
    const sc::Vec2 at = c.onButton ? *world.system<sc::UiEventSystem>().findTappable("TankEditButton") : kWater;
    world.input().queuePointerDown(at);
    stepSeconds(c.seconds);
    // Read while the finger is still down, because after the release the ring is gone in every
    // case.
    const bool ringShown = ring().IsShown();
    world.input().queuePointerUp();
    step(2);
    EXPECT_EQ(started, c.starts) << c.what;
    // Reduced to whether it triggered at all, so a signal repeated during one hold still passes.
    EXPECT_EQ(triggered > 0 ? 1 : 0, c.triggers) << c.what;
    EXPECT_EQ(ended, 1) << c.what;
    EXPECT_EQ(ringShown, c.ringShownBeforeRelease) << c.what;
    EXPECT_FALSE(ring().IsShown()) << c.what << ": the ring goes at release";
  }
}

TEST_F(TankInput, WithoutTheHappinessFeatureNoGestureIsRecognised) {
  openTank();
  world.input().queuePointerDown(kWater);
  stepSeconds(1.5f);
  world.input().queuePointerUp();
  step(2);
  // Even the end signal stays away here, unlike the press on a button with the feature on.
  EXPECT_EQ(started + triggered + ended, 0);
}

TEST_F(TankInput, OnTheFirstVisitAtLevelThreeTheStripStandsStillUntilAFishIsTapped) {
  Brindle::Gameplay::GameController::_currentUILevel = 3;
  setCaught("Sardine", false);
  openTank();
  auto* selector = world.findObjectOfType<Kestrel::FishTank::TankFishSelector>();
  // Long enough for the strip to come to rest, which is when it locks and the tapping hand
  // appears.
  stepSeconds(0.7f);
  EXPECT_TRUE(selector->m_TappingHandIcon->activeSelf());
  EXPECT_FALSE(selector->m_scroll->enabled()) << "the strip is locked once it stands still";
  ASSERT_TRUE(tapFish("Sardine"));
  EXPECT_TRUE(selector->m_scroll->enabled());
  EXPECT_FALSE(selector->m_TappingHandIcon->activeSelf());
  // This stored mark is what sets later visits apart from the first.
  EXPECT_EQ(Brindle::Gameplay::Runtime::store().getInt(Brindle::Data::PrefsKeys::EnteredFishTank), 1);

  world.loadScene(std::string(Brindle::Gameplay::SceneLoad::kMainScene));
  step();
  openTank();
  stepSeconds(0.7f);
  // Looked up again, since the earlier selector belonged to the scene that was left. After the
  // same 0.7 seconds the strip is now free and no hand is shown.
  selector = world.findObjectOfType<Kestrel::FishTank::TankFishSelector>();
  EXPECT_TRUE(selector->m_scroll->enabled());
  EXPECT_FALSE(selector->m_TappingHandIcon->activeSelf());
}

TEST_F(TankInput, TheStripListsSpeciesByFirstCatchWithTheHappinessFeatureAndInCatalogueOrderWithout) {
  // Changes a copy of the saved record and hands it back, which keeps the record's other fields.
  const auto caughtOn = [this](const char* name, const char* date) {
    auto record = species(name)->SaveInfo();
    record.IsCaught = true;
    record.CatchDate = date;
    species(name)->SaveInfo(record);
  };
  // Koi comes a day before Carp, so a correct order by date puts Koi first.
  caughtOn("Koi", "01/02/2026 10:00:00");
  caughtOn("Carp", "01/03/2026 10:00:00");
  const auto order = [this] {
    std::vector<std::string> names;
    for (const auto& fish : Kestrel::FishTank::TankFishSelector::Ordered(inventory->Fishes())) names.push_back(fish->assetName);
    return names;
  };
  // Sardine has no catch set here and still leads, so catch dates play no part while the feature
  // is off.
  EXPECT_EQ(order().front(), "Sardine");
  RemoteConfigLoader::HappinessConfig.IsEnabled = true;
  const std::vector<std::string> byCatch = order();
  EXPECT_EQ(byCatch[0], "Koi");
  EXPECT_EQ(byCatch[1], "Carp");
  EXPECT_EQ(byCatch[2], "Sardine") << "never-caught species follow in catalogue order";
}

}  // namespace
}  // namespace tank_test
