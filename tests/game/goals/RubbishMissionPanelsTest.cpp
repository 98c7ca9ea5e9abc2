// The three faces of a rubbish mission: the one-time introduction, the trash icon in the level and
// the mission panel of the level-complete screen with its claim.

#include "core/PrefsKeys.h"
#include "engine/ui/Button.h"
#include "goals/FirstTimeRubbishMissionController.h"
#include "goals/RubbishTaskController.h"
#include "goals/RubbishTaskPanelBuilder.h"
#include "goals/TrashIconController.h"
#include "tests/game/goals/TargetPanelFixture.h"

namespace goals_test {
namespace {

using Brindle::Data::RubbishMission;
using Brindle::UI::FirstTimeRubbishMissionController;
using Brindle::UI::RubbishTaskController;
using Brindle::UI::TrashIconController;
namespace Keys = Brindle::Data::PrefsKeys;

// The two missions differ in both amount and reward, so a panel still showing the old one is
// noticed in either text.
const std::vector<RubbishMission> kMissions{{10, 100}, {20, 250}};

// Adds the mission counters to the panel fixture. They are static members of GameController, which
// the base class resets before this constructor runs and again after each test.
class RubbishMissionPanelsTest : public TargetPanelFixture {
 protected:
  RubbishMissionPanelsTest() {
    GameController::RubbishAppearLevel = 3;
    GameController::СurrentRubbishMission = kMissions[0];
    // The game flow's side of the counters.
    listen(GameController::OnRubbishMissionCompleted, [this] {
      // The count is cleared and the next mission made current, wrapping round at the end of the
      // list. After the first completion the panels read 0 pieces of {20, 250}, and a second would
      // bring {10, 100} back.
      GameController::currentCollectedRubbish = 0;
      GameController::СurrentRubbishMission = kMissions[++missionIndex % kMissions.size()];
    });
  }

  // The search includes inactive objects, since the introduction and the icon are hidden for much
  // of a test. The result is dereferenced at once, so buildScene has to come first.
  FirstTimeRubbishMissionController& intro() { return *world.findObjectOfType<FirstTimeRubbishMissionController>(true); }
  TrashIconController& trash() { return *world.findObjectOfType<TrashIconController>(true); }
  sc::KeyValueStore& store() { return Brindle::Gameplay::Runtime::store(); }

  // A piece lands on the trash icon: the game flow counts it first.
  void pickRubbish() {
    ++GameController::currentCollectedRubbish;
    // The event carries no count. Listeners read the static counter, so it has to be raised after
    // the increment.
    GameController::OnRubbishPicked.raise();
  }

  // Puts the mission panel on a canvas of its own, apart from the scene's interface. Call it
  // before raising OnLevelComplete, which the panel has to hear; the one frame runs before the
  // caller gets the panel.
  RubbishTaskController& buildTaskPanel() {
    sc::GameObject& screen = world.createObject("LevelCompleteScreen");
    sc::Canvas& canvas = screen.addComponent<sc::Canvas>();
    RubbishTaskController& task = Brindle::UI::buildRubbishTaskPanel(world, canvas.rectTransform());
    runFrames(1);
    return task;
  }

  // Counts completions and keeps growing; it is reduced to a valid index only where it is used.
  std::size_t missionIndex = 0;
};

TEST_F(RubbishMissionPanelsTest, TheIntroductionOpensOnceAtTheLevelWhereRubbishAppearsAndHoldsPlayUntilClosed) {
  buildScene();
  std::vector<sc::Vec3> closedAt;
  listen(FirstTimeRubbishMissionController::OnMissionPanelClosed, [&closedAt](sc::Vec3 bin) { closedAt.push_back(bin); });

  startLevel({fishTarget("Cod", 2)}, 2);
  EXPECT_FALSE(intro().gameObject().activeSelf()) << "not before the level where rubbish appears";
  EXPECT_FALSE(store().hasKey(Keys::FirstTimeRubbishPanel));

  // Set to true first, so that the false expected below can only come from the introduction
  // opening.
  GameController::IsDuringGameplay(true);
  startLevel({fishTarget("Cod", 2)}, 3);
  ASSERT_TRUE(intro().gameObject().activeSelf());
  EXPECT_FALSE(GameController::IsDuringGameplay());
  // The key is written when the introduction opens, not when it is closed, so leaving it open
  // still counts as shown.
  EXPECT_EQ(store().getInt(Keys::FirstTimeRubbishPanel, 0), 1);
  EXPECT_EQ(intro().targetAmountText->text(), "0/10");
  EXPECT_EQ(intro().rewardText->text(), "100");

  intro().closeButton->onClick.raise();
  EXPECT_FALSE(intro().gameObject().activeSelf());
  EXPECT_TRUE(GameController::IsDuringGameplay());
  ASSERT_EQ(closedAt.size(), 1u);
  EXPECT_EQ(closedAt[0], intro().binImage->transform().position());
  EXPECT_TRUE(trash().gameObject().activeSelf()) << "the trash icon comes out of the bin";

  // The same level starts again with the key in the store, and that key is what keeps the
  // introduction closed.
  startLevel({fishTarget("Cod", 2)}, 3);
  EXPECT_FALSE(intro().gameObject().activeSelf()) << "once per installation";
}

TEST_F(RubbishMissionPanelsTest, TheTrashIconShowsFromTheMissionsLevelAndFillsAsPiecesLandButCountsBelowIt) {
  buildScene();
  // Marks the introduction as already seen, so that it does not open at level 3 and hold play.
  store().setInt(Keys::FirstTimeRubbishPanel, 1);
  startLevel({fishTarget("Cod", 2)}, 2);
  EXPECT_FALSE(trash().gameObject().activeSelf());
  pickRubbish();
  EXPECT_EQ(GameController::CurrentCollectedRubbish(), 1) << "pieces count before the icon shows";

  std::vector<int> collected;
  // Subscribed after the first piece, so 11 entries are expected below although 12 pieces are
  // counted in all.
  listen(TrashIconController::OnRubbishCollected, [&collected] { collected.push_back(GameController::currentCollectedRubbish); });
  startLevel({fishTarget("Cod", 2)}, 3);
  ASSERT_TRUE(trash().gameObject().activeSelf());
  // The one piece picked on level 2 is already in the fill: 1 of 10 gives 0.1.
  EXPECT_FLOAT_EQ(trash().fillImage->fillAmount(), 0.1f);
  runFrames(2);  // the icon hears the pieces from its first frame on
  // One earlier piece and these eleven make 12, and 12 / 10 = 1.2 is held at a full 1.
  for (int i = 0; i < 11; ++i) pickRubbish();
  runSeconds(0.5);
  EXPECT_EQ(collected.size(), 11u);
  EXPECT_FLOAT_EQ(trash().fillImage->fillAmount(), 1.0f) << "12 of 10 stays full";

  GameController::OnLevelComplete.raise();
  EXPECT_FALSE(trash().gameObject().activeSelf());
}

TEST_F(RubbishMissionPanelsTest, TheMissionPanelFillsFromTheLastSaveAndOffersTheClaimOnlyAfterItsFill) {
  buildScene();
  RubbishTaskController& task = buildTaskPanel();
  // The store holds the count of the last save and the static counter the current one. The panel
  // therefore opens at 6 / 10 = 0.6 and fills up to 10 / 10.
  store().setInt(Keys::CollectedRubbish, 6);
  GameController::currentCollectedRubbish = 10;
  GameController::_currentUILevel = 4;
  GameController::OnLevelComplete.raise();
  ASSERT_TRUE(task.gameObject().activeSelf());
  EXPECT_EQ(task.cleanTheOceanText->text(), "Clean the sea!");
  EXPECT_EQ(task.amountText->text(), "6/10");
  EXPECT_FLOAT_EQ(task.trashFillImage->fillAmount(), 0.6f);
  EXPECT_EQ(task.rewardsText->text(), "100");

  // At 1.25 s the fill is still on its way, and at 1.55 s it is done. A change to the panel's
  // timing has to keep these two moments on either side of the end.
  runSeconds(1.25);
  EXPECT_GT(task.trashFillImage->fillAmount(), 0.6f);
  EXPECT_LT(task.trashFillImage->fillAmount(), 1.0f);
  EXPECT_FALSE(task.claimButton->gameObject().activeSelf()) << "not before the fill is done";
  runSeconds(0.3);
  EXPECT_EQ(task.amountText->text(), "10/10");
  EXPECT_TRUE(task.claimButton->gameObject().activeSelf());

  std::vector<int> claimed;
  listen(GameController::OnClaimRubbishMoney, [&claimed](int reward) { claimed.push_back(reward); });
  // The claim completes the mission, so the listener in the constructor clears the count and moves
  // on to {20, 250}. The second call must pay nothing, or the reward would reach the player twice.
  task.claimButton->onClick.raise();
  task.Claim();  // a second tap before the panel has caught up
  EXPECT_EQ(claimed, std::vector<int>{100});
  EXPECT_FALSE(task.claimButton->gameObject().activeSelf());
  EXPECT_EQ(task.cleanTheOceanText->text(), "Next mission");
  EXPECT_EQ(task.amountText->text(), "0/20");
  EXPECT_EQ(task.rewardsText->text(), "250");
  // The texts change at once, but the emptied fill is checked only after a short wait.
  runSeconds(0.2);
  EXPECT_FLOAT_EQ(task.trashFillImage->fillAmount(), 0.0f);
}

// The fill is limited but the text is not: 12 / 10 shows as a full icon next to "12/10". The claim
// is offered for more than the amount as well as for exactly it.
TEST_F(RubbishMissionPanelsTest, PiecesBeyondTheMissionKeepTheFillFullAndCountOn) {
  buildScene();
  RubbishTaskController& task = buildTaskPanel();
  GameController::currentCollectedRubbish = 12;
  GameController::_currentUILevel = 4;
  GameController::OnLevelComplete.raise();
  runSeconds(1.6);
  EXPECT_EQ(task.amountText->text(), "12/10");
  EXPECT_FLOAT_EQ(task.trashFillImage->fillAmount(), 1.0f);
  EXPECT_TRUE(task.claimButton->gameObject().activeSelf());
}

TEST_F(RubbishMissionPanelsTest, BelowTheMissionsLevelThePanelStaysHidden) {
  buildScene();
  RubbishTaskController& task = buildTaskPanel();
  // Twelve pieces would be enough for a claim, so the level is the only thing that keeps the panel
  // hidden. The wait matches the test above, in which the claim has appeared by then.
  GameController::currentCollectedRubbish = 12;
  GameController::_currentUILevel = 2;
  GameController::OnLevelComplete.raise();
  runSeconds(1.6);
  EXPECT_FALSE(task.gameObject().activeSelf());
}

}  // namespace
}  // namespace goals_test
