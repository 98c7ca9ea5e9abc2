// The target panel's cells at a level start, locked and undisclosed targets, and the
// target-complete celebration with its pause and interstitial.

#include "data/RemoteConfigRecords.h"
#include "tests/game/goals/TargetPanelFixture.h"

namespace goals_test {
namespace {

class TargetPanelTest : public TargetPanelFixture {};

// Reads the text drawn in the cell. The tally behind it can differ, so the tests look at
// CatchedAmount() separately.
std::string countOf(FishTargetController& cell) { return cell.amountText->text(); }

// Sets the level up step by step because the earlier catch has to be in the tally after the
// targets are built and before the start event makes the cells read it.
TEST_F(TargetPanelTest, CellsFollowTheTargetOrderFromTheirPoolsAndCountWhatIsLeft) {
  buildScene();
  fisherman->BuildTargets({fishTarget("Cod", 4), fishTarget("Koi", 2, true), fishTarget("Tuna", 777)});
  // One Cod of the 4 is already caught, so the cell asks for the remaining 3 and starts at "0/3",
  // not at "1/4".
  fisherman->CatchedFishes()["Cod"] = 1;  // caught before this start (a continued attempt)
  GameController::_currentUILevel = 2;
  GameController::OnLevelStarted.raise();

  const auto& used = panel().currentFishTargetControllers;
  ASSERT_EQ(used.size(), 3u);
  // Each pool hands out its cells by its own index while the list in use keeps the target order:
  // Cod takes ordinary cell 0, Koi rare cell 0, and Tuna ordinary cell 1.
  EXPECT_EQ(used[0], panel().defaultFishTargetControllers[0]);
  EXPECT_EQ(used[1], panel().rareFishTargetControllers[0]);
  EXPECT_EQ(used[2], panel().defaultFishTargetControllers[1]);
  EXPECT_EQ(countOf(cell(0)), "0/3");
  EXPECT_EQ(countOf(cell(1)), "0/2");
  EXPECT_EQ(countOf(cell(2)), "0/?") << "777 is a target not disclosed";
  EXPECT_EQ(cell(1).iconImage->sprite().name, "icons/species/Icon_Koi");
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(cell(i).gameObject().activeSelf());
  EXPECT_FALSE(panel().defaultFishTargetControllers[2]->gameObject().activeSelf()) << "unused cells are put away";
  EXPECT_FALSE(panel().IsCurrentFishTargetTheLastCompleted());

  cell(0).CatchedAmount(3);
  EXPECT_EQ(countOf(cell(0)), "3/3");
  EXPECT_EQ(cell(0).backgroundImage->color(), FishTargetController::kCompletedBackground);
  // The drawn count is the smaller of tally and target, here 3 out of 6 and 3, while the getter
  // still returns 6.
  cell(0).CatchedAmount(6);
  EXPECT_EQ(countOf(cell(0)), "3/3") << "a count over its target reads as the target met";
  EXPECT_EQ(cell(0).CatchedAmount(), 6) << "the tally itself keeps every fish";
  // 900 lies above the 777 given as the target, yet it is drawn in full, so the cap must not be
  // applied to this kind of target.
  cell(2).CatchedAmount(900);
  EXPECT_EQ(countOf(cell(2)), "900/?") << "an undisclosed target has no cap to show";
}

// Koi, Tuna and Eel use up the three rare cells. Lionfish, the fourth rare target, moves on to
// ordinary cell 0, which pushes Cod to ordinary cell 1.
TEST_F(TargetPanelTest, ARareTargetBeyondTheRareCellsStillShowsInAnOrdinaryCell) {
  buildScene();
  startLevel({fishTarget("Koi", 2, true), fishTarget("Tuna", 2, true), fishTarget("Eel", 2, true),
              fishTarget("Lionfish", 2, true), fishTarget("Cod", 3)});
  const auto& used = panel().currentFishTargetControllers;
  ASSERT_EQ(used.size(), 5u) << "no target is dropped";
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(used[i], panel().rareFishTargetControllers[i]);
  EXPECT_EQ(used[3], panel().defaultFishTargetControllers[0]);
  EXPECT_EQ(used[4], panel().defaultFishTargetControllers[1]);
  EXPECT_EQ(cell(3).iconImage->sprite().name, "icons/species/Icon_Lionfish");
  EXPECT_EQ(countOf(cell(3)), "0/2");
}

TEST_F(TargetPanelTest, ALockedCellIsCompleteFromTheStartAndLosesItsLockedLookWhenReusedOpen) {
  buildScene();
  startLevel({fishTarget("Cod", 2)});
  // The colours of an open cell are noted before the locked level recolours it, so that the reuse
  // further down can be compared with them.
  const sc::Color outline = cell(0).m_RoundRect->color();
  const sc::Color counter = cell(0).amountText->color();
  TargetSource hidden = fishTarget("Koi", 3);
  // Clearing isVisible is what locks the cell. Its 3 Koi are then not counted on screen, and the
  // cell is complete with none of them caught.
  hidden.isVisible = false;
  startLevel({hidden});
  FishTargetController& locked = cell(0);
  EXPECT_TRUE(locked.IsLocked());
  EXPECT_TRUE(locked.IsCompleted());
  EXPECT_EQ(countOf(locked), "Level up to unlock");
  EXPECT_EQ(locked.questionMarkText->text(), "?");
  EXPECT_EQ(locked.iconImage->color(), sc::Color::black());
  EXPECT_EQ(locked.m_RoundRect->color(), locked.m_OutlineColor);

  startLevel({fishTarget("Cod", 2)});
  // The reference was taken on the level before, so the checks below mean something only if the
  // panel hands out that same cell again. Each part of the locked look has to be undone by the new
  // start: counter text, question mark, icon tint, outline and counter colour.
  ASSERT_EQ(&cell(0), &locked) << "the same cell comes back for the next level's first target";
  EXPECT_FALSE(locked.IsLocked());
  EXPECT_EQ(countOf(locked), "0/2");
  EXPECT_EQ(locked.questionMarkText->text(), "");
  EXPECT_EQ(locked.iconImage->color(), sc::Color::white());
  EXPECT_EQ(locked.m_RoundRect->color(), outline);
  EXPECT_EQ(locked.amountText->color(), counter);
}

// The celebration has to advance while the time scale is 0, or the interstitial would not be asked
// for. It is due 0.09 + 1.3 = 1.39 s after the catch, so the checks at 1.3 s and 1.45 s fall on
// either side of it.
TEST_F(TargetPanelTest, MeetingTheFirstOfTwoTargetsPausesForTheCelebrationUntilTheInterstitialEnds) {
  buildScene();
  startLevel({fishTarget("Cod", 1), fishTarget("Tuna", 1)});
  cell(0).CatchedAmount(1);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  // The image grows for 0.09 s and stays 1.3 s before the interstitial is asked for.
  runSeconds(1.3);
  EXPECT_TRUE(interstitials_.empty());
  runSeconds(0.15);
  EXPECT_EQ(interstitials_, std::vector<std::string>{"Target complete"});
  EXPECT_EQ(panel().superRareText->text(), "Target complete!");
  runSeconds(1.0);
  EXPECT_EQ(world.time().timeScale, 0.0f) << "paused until the interstitial is over";
  // The test ends the interstitial itself by raising the event. Another second of running had not
  // lifted the pause, so the resume hangs on this event.
  Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.raise();
  EXPECT_EQ(world.time().timeScale, 1.0f);

  // With the first target met, this one is the last. Meeting it must neither pause the game nor
  // add a second entry to the interstitials.
  cell(1).CatchedAmount(1);
  runSeconds(2.0);
  EXPECT_EQ(world.time().timeScale, 1.0f) << "the last target leaves the stage to the level's end";
  EXPECT_EQ(interstitials_.size(), 1u);
}

// Same timing as on a later level, but at 1.39 s the time scale goes back to 1 with no completion
// event raised. Waiting for that event here would leave the game paused, since no interstitial is
// asked for.
TEST_F(TargetPanelTest, OnLevelOneTheCelebrationResumesByItselfWithoutAnInterstitial) {
  buildScene();
  startLevel({fishTarget("Cod", 1), fishTarget("Tuna", 1)}, 1);
  cell(0).CatchedAmount(1);
  runSeconds(1.3);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  runSeconds(0.15);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_TRUE(interstitials_.empty());
}

// The panel goes away 0.5 s into the celebration, and the time scale must be back before another
// frame runs. The 2 s that follow outlast the 0.89 s still to go, so a step left running would
// show up as an interstitial or a new pause.
TEST_F(TargetPanelTest, APanelPutAwayDuringTheCelebrationLeavesTheGameRunning) {
  buildScene();
  startLevel({fishTarget("Cod", 1), fishTarget("Tuna", 1)});
  cell(0).CatchedAmount(1);
  runSeconds(0.5);
  ASSERT_EQ(world.time().timeScale, 0.0f);
  panel().gameObject().setActive(false);
  EXPECT_EQ(world.time().timeScale, 1.0f) << "the celebration was cut short";
  runSeconds(2.0);
  EXPECT_TRUE(interstitials_.empty()) << "nothing of the celebration goes on while the panel is away";
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

// A celebration needs an interstitial to show. With the video offers on it also needs energy left
// for another throw: an energy of 1 stops it in the second row, but not in the third, where the
// offers are off.
TEST_F(TargetPanelTest, NoCelebrationWithoutAnInterstitialToShowOrEnergyForTheNextThrowUnderTheVideoOffers) {
  struct Case {
    const char* what;
    bool interstitialReady;
    bool rvOffers;
    float energy;
    bool celebrates;
  };
  const Case cases[] = {
      {"ready, enough energy", true, true, 5.0f, true},
      {"ready, last throw spent, offers on", true, true, 1.0f, false},
      {"ready, last throw spent, offers off", true, false, 1.0f, true},
      {"no interstitial to show", false, false, 5.0f, false},
  };
  buildScene();
  for (const Case& c : cases) {
    RemoteConfigLoader::RvMultiplierAndRvNetUpgradeConfig.IsEnabled = c.rvOffers;
    // Every case writes its own services file and configures the services again. The frames after
    // that let them run before the level starts and the target is met.
    world.system<Kestrel::Distribution::PylonSdk>().configure(
        {folder.write("services.json", std::string(R"({"initDelay": 0, "ads": {"interstitial": ")") +
                                           (c.interstitialReady ? "shown" : "none") + R"("}})"),
         {}, true, false});
    runFrames(2);
    startLevel({fishTarget("Cod", 1), fishTarget("Tuna", 1)});
    fisherman->currentEnergy(c.energy);
    cell(0).CatchedAmount(1);
    EXPECT_EQ(world.time().timeScale == 0.0f, c.celebrates) << c.what;
    // Raised here before the 1.39 s are over and again after 2 s, so the pause is ended whichever
    // moment it waits for. All cases share one scene, and the next one must begin with the time
    // scale at 1.
    Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.raise();
    runSeconds(2.0);
    Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.raise();
    EXPECT_EQ(world.time().timeScale, 1.0f) << c.what;
  }
}

// A target of 0 is met at the start, before any catch. Tuna is still open, so the rule about the
// last target is not what keeps the celebration away.
TEST_F(TargetPanelTest, AStartWithATargetOfNothingShowsItMetWithoutCelebrating) {
  buildScene();
  startLevel({fishTarget("Cod", 0), fishTarget("Tuna", 2)});
  EXPECT_EQ(countOf(cell(0)), "0/0");
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(TargetPanelTest, TheHubShowsTheLayoutInUseDuringALevelAndPutsBothAwayWhenOneIsLoaded) {
  buildScene();
  TargetsAmountController* classic = hub->m_UiController.get();
  TargetsAmountController* experienced = hub->m_UiControllerNew.get();
  // Loading a level hides both layouts, and the start that follows shows only the classic one. Its
  // cells have to be filled although the panel was inactive when the start began.
  GameController::OnLevelLoaded.raise(3);
  EXPECT_FALSE(classic->gameObject().activeSelf());
  EXPECT_FALSE(experienced->gameObject().activeSelf());
  startLevel({fishTarget("Cod", 2)});
  EXPECT_TRUE(classic->gameObject().activeSelf());
  EXPECT_FALSE(experienced->gameObject().activeSelf());
  EXPECT_EQ(countOf(cell(0)), "0/2") << "a panel put away still set up its cells";
  // On completion the check is on the holder inside the classic panel, not on the panel object
  // itself.
  GameController::OnLevelComplete.raise();
  EXPECT_FALSE(classic->targetsHolder->gameObject().activeSelf());
}

}  // namespace
}  // namespace goals_test
