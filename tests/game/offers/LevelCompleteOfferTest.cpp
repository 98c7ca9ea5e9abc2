// The level-complete multiplier offer on its real layout: the payout split over the coins, the
// settlement whatever the moment the player moves on, the skip button's delay and the bar.

#include "core/PrefsKeys.h"
#include "goals/CoinMultiplierController.h"
#include "goals/LevelCompletePayout.h"
#include "goals/LevelCompleteScreen.h"
#include "goals/MultiplierBar.h"
#include "goals/RV_CohortLevelCompleteController.h"
#include "tests/game/offers/OfferFixture.h"

#include <climits>

namespace {

using Brindle::Gameplay::CoinMultiplierController;
using Brindle::UI::LevelCompletePayout;
using Brindle::UI::RV_CohortLevelCompleteController;
using offers_test::OfferFixture;

// Follows the level-complete offer from its arithmetic to the player's balance. The first test
// checks the split of the bonus as plain numbers; the others run the screen against the money
// counter in the fixture's header. There the path is Show with the earned amount, a multiplier
// from the bar, the video and its answer, then coins that raise the balance as they land, until
// Settle pays at once whatever is still outstanding.
TEST(LevelCompletePayoutTest, SplitsTheBonusOverTenCoinsPerMultiplierStep) {
  struct Case {
    int earned, multiply;
    LevelCompletePayout expected;
  };
  // The expected values are total, bonus, coins, per coin and remainder. 57 x3 gives 171, a bonus
  // of 171 - 57 = 114, 3 * 10 coins of 114 / 30 = 3, and 114 - 90 = 24 left over. A negative
  // amount counts as nothing, and a total past INT_MAX stops there, which leaves no bonus.
  const Case cases[] = {
      {57, 3, {171, 114, 30, 3, 24}},
      {0, 2, {0, 0, 20, 0, 0}},
      {10, 5, {50, 40, 50, 0, 40}},
      {100, 2, {200, 100, 20, 5, 0}},
      {-8, 2, {0, 0, 20, 0, 0}},
      {INT_MAX, 3, {INT_MAX, 0, 30, 0, 0}},
  };
  for (const Case& c : cases) {
    const LevelCompletePayout p = LevelCompletePayout::of(c.earned, c.multiply);
    SCOPED_TRACE(std::to_string(c.earned) + " x" + std::to_string(c.multiply));
    EXPECT_EQ(p.extraEarnedMoney, c.expected.extraEarnedMoney);
    EXPECT_EQ(p.bonus, c.expected.bonus);
    EXPECT_EQ(p.coins, c.expected.coins);
    EXPECT_EQ(p.perCoin, c.expected.perCoin);
    EXPECT_EQ(p.remainder, c.expected.remainder);
    int paid = 0;
    for (int i = 0; i < p.coins; ++i) paid += p.coinValue(i);
    EXPECT_EQ(paid, p.bonus);
  }
  // The last coin carries the remainder: 3 + 24.
  EXPECT_EQ(LevelCompletePayout::of(57, 3).coinValue(29), 27);
}

class LevelCompleteOfferTest : public OfferFixture {
 protected:
  LevelCompleteOfferTest() {
    offer = &Brindle::UI::buildLevelCompleteScreen(world, buildCanvas());
    offer->statusMoneyController = money;
    listen(RV_CohortLevelCompleteController::OnCoinMultiply, [this] { ++multiplied; });
    startServices();
  }

  // Opens the screen for `earned`, lets the bar point at `multiply` and asks for the video.
  void watchVideo(int earned, int multiply, bool watched) {
    offer->Show(earned);
    // No frame runs between these calls, so the bar cannot move the multiplier off the raised
    // value before the video is asked for.
    CoinMultiplierController::OnMultiplyChanged.raise(multiply);
    offer->RequestVideo();
    answerVideo(watched);
  }

  int best() { return store().getInt(Brindle::Data::PrefsKeys::BestCollectAmount, 0); }

  RV_CohortLevelCompleteController* offer = nullptr;
  int multiplied = 0;
};

TEST_F(LevelCompleteOfferTest, TheBalanceEndsOneBonusHigherWheneverThePlayerMovesOn) {
  struct Case {
    const char* name;
    int earned, multiply;
    float secondsBeforeNext;
    // The gain is the bonus alone, while the best is the whole multiplied amount.
    int gain, best;
  };
  // 57 x3: 30 coins of 3, 24 more on the last, staggered by 0.1 s and flying 1 s each.
  const Case cases[] = {
      {"nothing earned", 0, 2, 4.0f, 0, 0},
      {"waits for every coin", 57, 3, 4.5f, 114, 171},
      {"next at once", 57, 3, 0.0f, 114, 171},
      {"next while coins fly", 57, 3, 1.5f, 114, 171},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rounds share one store: a best of 171 left from the round before would hide a missing
    // write.
    store().setInt(Brindle::Data::PrefsKeys::BestCollectAmount, 0);
    money->MoneyAmount(1000);
    watchVideo(c.earned, c.multiply, true);
    ASSERT_TRUE(shown(offer->nextLevelButton.get()));
    EXPECT_FALSE(shown(offer->requestVideoButton.get()));
    EXPECT_EQ(offer->CoinsInFlight(), c.multiply * 10);
    // The last of 30 coins leaves at 2.9 s and lands at 3.9 s, so 4.5 s sees them all down, while
    // 1.5 s cuts the flight short.
    runSeconds(c.secondsBeforeNext);
    const int landedBeforeNext = money->MoneyAmount() - 1000;
    EXPECT_LE(landedBeforeNext, c.gain);
    offer->Settle();
    EXPECT_EQ(offer->CoinsInFlight(), 0);
    EXPECT_EQ(money->MoneyAmount(), 1000 + c.gain);
    // Longer than a coin's flight, so a coin that was settled but still flying would land and show
    // here.
    runSeconds(2.0f);
    EXPECT_EQ(money->MoneyAmount(), 1000 + c.gain) << "a coin paid twice";
    EXPECT_EQ(best(), c.best);
  }
}

TEST_F(LevelCompleteOfferTest, MoneyEarnedElsewhereWhileCoinsFlyIsKept) {
  money->MoneyAmount(1000);
  watchVideo(57, 3, true);
  runSeconds(1.5f);
  // A rubbish-mission reward lands meanwhile.
  money->MoneyAmount(money->MoneyAmount() + 50);
  // Settle must add the outstanding coins to the present balance; writing back a total worked out
  // at the start would lose the 50.
  offer->Settle();
  EXPECT_EQ(money->MoneyAmount(), 1000 + 114 + 50);
}

TEST_F(LevelCompleteOfferTest, AFailedVideoPaysNothingAndLeadsOnWithTheEarnedMoney) {
  money->MoneyAmount(500);
  watchVideo(57, 3, false);
  EXPECT_EQ(multiplied, 0);
  EXPECT_EQ(offer->CoinsInFlight(), 0);
  EXPECT_TRUE(shown(offer->nextLevelButton.get()));
  EXPECT_FALSE(shown(offer->skipRewardButton.get()));
  EXPECT_FALSE(offer->multiplyAnimator->gameObject().activeSelf());
  offer->Settle();
  // The earned 57 is not added to the balance here, yet it counts, unmultiplied, as the best
  // amount.
  EXPECT_EQ(money->MoneyAmount(), 500);
  EXPECT_EQ(best(), 57);
}

TEST_F(LevelCompleteOfferTest, TheSkipButtonShowsAfterItsDelayOnlyWithoutAVideoAskedFor) {
  offer->showSkipButtonDelay = 2.0f;
  offer->Show(40);
  EXPECT_FALSE(shown(offer->skipRewardButton.get()));
  EXPECT_FALSE(shown(offer->nextLevelButton.get()));
  runSeconds(1.9f);
  EXPECT_FALSE(shown(offer->skipRewardButton.get()));
  runSeconds(0.2f);
  EXPECT_TRUE(shown(offer->skipRewardButton.get()));

  offer->Show(40);
  runSeconds(1.0f);
  offer->RequestVideo();
  // This makes 3 s since Show, past the 2 s delay, yet the open request keeps the button away.
  runSeconds(2.0f);
  EXPECT_FALSE(shown(offer->skipRewardButton.get()));
  offer->NextLevel();
  EXPECT_TRUE(offer->IsShown()) << "left while the video plays";
  answerVideo(false);

  offer->Show(40);
  offer->Hide();
  offer->Show(40);
  runSeconds(1.0f);
  offer->Hide();
  runSeconds(2.0f);
  EXPECT_FALSE(shown(offer->skipRewardButton.get()));
}

TEST_F(LevelCompleteOfferTest, TheBarsMultiplierDrivesTheTextsUntilTheVideoStopsIt) {
  offer->Show(57);
  EXPECT_EQ(offer->CurrentMultiply(), 2);
  EXPECT_EQ(offer->claimAmountText->text(), "114");
  EXPECT_EQ(offer->skipText->text(), "57");
  EXPECT_NE(offer->claimMultiplyText->text().find("2x"), std::string::npos);

  // The pointer sweeps the sections 2, 3, 5, 3, 2: in one pass it reaches the 5.
  int highest = 0;
  listen(CoinMultiplierController::OnMultiplyChanged, [&highest](int v) { highest = std::max(highest, v); });
  runSeconds(offer->multiplyAnimator->sweepSeconds * 0.5f);
  EXPECT_EQ(highest, 5);
  EXPECT_EQ(offer->claimAmountText->text(), std::to_string(57 * offer->CurrentMultiply()));

  offer->RequestVideo();
  // Read once the request has stopped the bar; two seconds of frames must not move it, and the
  // number of coins follows from it.
  const int chosen = offer->CurrentMultiply();
  runSeconds(2.0f);
  EXPECT_EQ(offer->CurrentMultiply(), chosen);
  answerVideo(true);
  EXPECT_EQ(multiplied, 1);
  EXPECT_EQ(offer->CoinsInFlight(), chosen * 10);
}

TEST_F(LevelCompleteOfferTest, WithoutAKnownAmountNoVideoIsOffered) {
  // An unknown amount differs from 0, for which a video can still be asked: here the button stays
  // visible but cannot be pressed.
  offer->Show(std::nullopt);
  EXPECT_TRUE(shown(offer->requestVideoButton.get()));
  EXPECT_FALSE(offer->requestVideoButton->interactable());
  EXPECT_EQ(offer->claimAmountText->text(), "");
  offer->Show(57);
  EXPECT_TRUE(offer->requestVideoButton->interactable());
}

}  // namespace
