// The panel's coins outside a pull: rubbish mission rewards paid in coins of ten, coins that wait
// out of sight while a celebration holds the game still, and the recycler's rubbish flown to the
// trash icon at the level's end.

#include "engine/ui/CanvasGroup.h"
#include "flock/RubbishController.h"
#include "tests/game/goals/TargetPanelFixture.h"

namespace goals_test {
namespace {

class CatchTallyTest : public TargetPanelFixture {};

TEST_F(CatchTallyTest, AMissionRewardIsPaidInWholeTensOneCoinAtATime) {
  struct Case {
    int reward;
    int paid;
    int coins;
  };
  buildScene();
  int landed = 0;
  listen(GameController::OnUIPunchScale, [&landed] { ++landed; });
  for (const Case& c : {Case{9, 0, 0}, Case{10, 10, 1}, Case{25, 20, 2}}) {
    money->MoneyAmount(100);
    landed = 0;
    GameController::OnClaimRubbishMoney.raise(c.reward);
    EXPECT_EQ(money->MoneyAmount(), 100) << "nothing lands at once, reward " << c.reward;
    runSeconds(1.5);
    EXPECT_EQ(money->MoneyAmount(), 100 + c.paid) << "reward " << c.reward;
    // Each coin punches the counter's icon as it lands (and each write punches the number).
    EXPECT_GE(landed, c.coins) << "reward " << c.reward;
  }
}

TEST_F(CatchTallyTest, OnlyThePanelInUsePaysAReward) {
  buildScene();
  money->MoneyAmount(0);
  GameController::OnClaimRubbishMoney.raise(30);
  runSeconds(1.5);
  EXPECT_EQ(money->MoneyAmount(), 30) << "two layouts in the scene, one payment";
}

TEST_F(CatchTallyTest, CoinsInFlightFadeOutWhileACelebrationHoldsTheGameStillAndLandOnceItGoesOn) {
  buildScene();
  startLevel({fishTarget("Cod", 1), fishTarget("Tuna", 1)}, 1);
  money->MoneyAmount(100);
  GameController::OnClaimRubbishMoney.raise(20);
  runSeconds(0.5);
  cell(0).CatchedAmount(1);
  ASSERT_EQ(world.time().timeScale, 0.0f);
  sc::CanvasGroup& coins = *panel().flyingCoinsGroup;
  EXPECT_EQ(coins.gameObject().getComponentsInChildren<sc::Image>().size(), 2u) << "two coins on their way";
  runSeconds(0.5);
  EXPECT_EQ(coins.alpha(), 0.0f) << "no coin hangs still over the header";
  EXPECT_EQ(money->MoneyAmount(), 100) << "the coins wait with the game";

  // On level one the celebration ends by itself 1.39 s in; the coins come back and land.
  runSeconds(1.0);
  ASSERT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(coins.alpha(), 1.0f);
  runSeconds(0.6);
  EXPECT_EQ(money->MoneyAmount(), 120) << "each coin paid once";
  EXPECT_TRUE(coins.gameObject().getComponentsInChildren<sc::Image>().empty());
}

TEST_F(CatchTallyTest, TheRecyclersRubbishIsHiddenAndEachPieceCountsWhenItLandsOnTheTrashIcon) {
  buildScene();
  startLevel({fishTarget("Cod", 2)});
  std::vector<sc::Ref<Brindle::Gameplay::RubbishController>> haul;
  for (int i = 0; i < 2; ++i)
    haul.emplace_back(world.createObject("Rubbish_Can").addComponent<Brindle::Gameplay::RubbishController>());
  std::vector<double> picked;
  listen(GameController::OnRubbishPicked, [this, &picked] { picked.push_back(world.time().time); });
  const double start = world.time().time;
  panel().VisualizeRubbishCaughtInRecycler(haul);
  for (const auto& piece : haul) EXPECT_FALSE(piece->gameObject().activeSelf());
  runSeconds(1.5);
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_NEAR(picked[0] - start, 1.0, 0.02);
  EXPECT_NEAR(picked[1] - start, 1.1, 0.02);
}

}  // namespace
}  // namespace goals_test
