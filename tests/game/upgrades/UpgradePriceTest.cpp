// The price rules of one upgrade track and how its button shows them: the economy factor, the
// first level at its base price, the discount offer, the full track and the short price texts.

#include "fisherman/PlayerController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/offers/OfferFixture.h"
#include "ui/localization/LocKeys.h"
#include "upgrades/UpgradeButtonController.h"

namespace {

using Brindle::Data::UpgradeData;
using Brindle::Data::UpgradeScriptableObject;
using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::UI::UpgradeButtonController;

// Builds upgrade tracks from plain cost lists, puts them on hand-wired buttons and checks what the
// controller computes and shows. Each level made here is worth 0.5 until a test changes it, and
// the fixture's button() links the controller to the texts and labels that it updates. A test then
// passes a level and a balance to SetUpgradeLevel and reads back the price, the labels and the
// button state. The economy factor, the current UI level and the forced language are static, so a
// test sets them before the call that reads them.
UpgradeScriptableObject trackOf(std::vector<int> costs, float discountIndex = 0.5f) {
  UpgradeScriptableObject track;
  track.discountIndex = discountIndex;
  for (int cost : costs) track.upgradeDatas.push_back({cost, 0.5f});
  return track;
}

class UpgradePriceTest : public offers_test::OfferFixture {
 protected:
  UpgradeButtonController& button(UpgradeScriptableObject track, bool firstAtBasePrice = false) {
    sc::ConstructionScope scope(world);
    sc::RectTransform& root = buildCanvas().addChild("UpgradeButton_Test");
    sc::RectTransform& price = root.addChild("Price");
    sc::RectTransform& offer = root.addChild("Offer");
    auto& controller = root.gameObject().addComponent<UpgradeButtonController>();
    controller.button = root.gameObject().addComponent<sc::Button>();
    controller.costText = price.gameObject().addComponent<sc::Text>();
    controller.levelTxt = root.addChild("Level").gameObject().addComponent<sc::Text>();
    controller.discountText = offer.gameObject().addComponent<sc::Text>();
    // The label objects are the same ones that carry the two texts, so switching a label off hides
    // its text with it.
    controller.priceLabel = &price.gameObject();
    controller.rvForDiscountLabel = &offer.gameObject();
    controller.upgradeData = std::move(track);
    controller.decreasePriceIfRVGroup = firstAtBasePrice;
    return controller;
  }
};

TEST(UpgradePriceTextTest, PricesFromAThousandOnShowAsThousands) {
  // Thousands keep only the decimals they need: 12000 gives "12k", 2500 gives "2.5k" and 1250
  // gives "1.25k", while 999 is still written in full.
  const std::pair<int, const char*> cases[] = {{0, "0"},       {999, "999"},     {1000, "1k"},
                                               {1500, "1.5k"}, {2500, "2.5k"},   {12000, "12k"},
                                               {1250, "1.25k"}, {250000, "250k"}};
  for (const auto& [price, text] : cases) EXPECT_EQ(UpgradeButtonController::FormatPrice(price), text) << price;
}

TEST_F(UpgradePriceTest, TheFirstLevelOfATrackMarkedForItSellsAtItsBaseCost) {
  PlayerController::economyMultiplierFactor = 3;
  UpgradeButtonController& net = button(trackOf({50, 60}), true);
  // With the mark set, the factor of 3 is left out on level 0, so the price stays 50; on level 1
  // it applies again and 60 becomes 180.
  net.SetUpgradeLevel(0, 0);
  EXPECT_EQ(net.Price(), 50);
  EXPECT_EQ(net.costText->text(), "50");
  EXPECT_FALSE(net.IsUpgradeAvailable(49));
  EXPECT_TRUE(net.IsUpgradeAvailable(50));
  net.SetUpgradeLevel(1, 0);
  EXPECT_EQ(net.Price(), 180);
  EXPECT_EQ(net.costText->text(), "180");

  // Without the mark the first level is multiplied as well, 50 * 3 = 150. No level has been set on
  // this button, so a fresh controller starts at level 0.
  UpgradeButtonController& rope = button(trackOf({50, 60}));
  EXPECT_EQ(rope.Price(), 150);
  PlayerController::economyMultiplierFactor = 0;  // counts as 1
  // The same button gives a new price with no SetUpgradeLevel in between, because the factor is
  // read when Price() is called and is not stored with the track.
  EXPECT_EQ(rope.Price(), 50);
}

TEST_F(UpgradePriceTest, AHugeCostTimesTheFactorStopsAtTheBalanceLimit) {
  PlayerController::economyMultiplierFactor = 40;
  // 100,000,000 * 40 is 4,000,000,000, more than an int holds, so the price must stop at
  // 2,147,483,647 and not wrap round to a wrong or negative number.
  UpgradeButtonController& track = button(trackOf({100'000'000}));
  EXPECT_EQ(track.Price(), 2147483647);
  EXPECT_FALSE(track.IsUpgradeAvailable(2147483646));
}

TEST_F(UpgradePriceTest, TheDiscountIsOfferedOnlyToAPlayerShortOfMoneyWithAVideoPastLevelOne) {
  startServices();
  UpgradeButtonController& track = button(trackOf({75, 75, 75}));
  // Half of 75 is 37.5 and the fraction is dropped, so the offer costs 37.
  EXPECT_EQ(track.DiscountPrice(), 37);
  struct Case {
    int money;
    int uiLevel;
    bool offered;
  };
  // The offer's window runs from 37 to 74: at 36 the player cannot pay even the reduced price, and
  // at 75 he can pay in full. The last case has money inside the window but is still on level 1.
  const Case cases[] = {{36, 2, false}, {37, 2, true}, {74, 2, true}, {75, 2, false}, {74, 1, false}};
  for (const Case& c : cases) {
    // The level goes in before SetUpgradeLevel, since that call is what brings the offer up to
    // date.
    GameController::_currentUILevel = c.uiLevel;
    track.SetUpgradeLevel(0, c.money);
    EXPECT_EQ(track.IsDiscountLabelShown(), c.offered) << c.money << " on level " << c.uiLevel;
    // The button itself answers to the full price alone, so it stays off at 37 and 74 although the
    // offer is showing.
    EXPECT_EQ(track.button->interactable(), c.money >= 75) << c.money;
    if (c.offered) {
      EXPECT_EQ(track.discountText->text(), "37");
    }
  }
}

TEST_F(UpgradePriceTest, WithoutARewardedVideoAShortPlayerSeesTheTrackLocked) {
  GameController::_currentUILevel = 5;
  UpgradeButtonController& track = button(trackOf({75}));
  // 50 lies between 37 and 75 and level 5 is past the first, so the offer's other conditions are
  // met; the services are not started in this test.
  track.SetUpgradeLevel(0, 50);
  EXPECT_FALSE(track.IsDiscountLabelShown());
  EXPECT_TRUE(track.IsDisabled());
}

TEST_F(UpgradePriceTest, AFullTrackShowsMaxSumsEveryLevelAndOffersNothing) {
  startServices();
  GameController::_currentUILevel = 4;
  UpgradeButtonController& track = button(trackOf({10, 20, 30, 40, 50}));
  // One level gets a different value so that a sum over equal levels cannot pass by luck: 4 * 0.5
  // + 1.25 = 3.25.
  track.upgradeData.upgradeDatas[2].upgradeValue = 1.25f;
  // The level counts the upgrades already bought, so 5 is one past the last index of this track.
  track.SetUpgradeLevel(5, 100);
  EXPECT_TRUE(track.IsFull());
  EXPECT_FLOAT_EQ(track.GetUpgradeValueSummary(), 3.25f);
  EXPECT_FLOAT_EQ(track.GetUpgradeValueSummary(), track.GetAllUpgradesValueSummary());
  // On a full track the current data stays at the last entry and does not run past the end of the
  // list.
  EXPECT_EQ(track.GetCurrentLevelUpgradeData().upgradeCost, 50);
  EXPECT_FALSE(track.IsUpgradeAvailable(1000));
  // Rich enough for the discounted last price, yet nothing is left to sell.
  EXPECT_FALSE(track.IsDiscountLabelShown());
  EXPECT_FALSE(track.button->interactable());
  EXPECT_FALSE(track.priceLabel->activeSelf());
  EXPECT_EQ(track.levelTxt->text(), Kestrel::Distribution::Localization::GetTranslation(
                                        Kestrel::Distribution::LocKeys::Max));

  track.SetUpgradeLevel(2, 100);  // back below the top, as a forced net level can do
  EXPECT_TRUE(track.priceLabel->activeSelf());
  // The label counts from one, so level 2 reads as 3.
  EXPECT_EQ(track.levelTxt->text(), "LVL 3");
  // Only the two bought levels count, 0.5 + 0.5; the third, worth 1.25, is the next one for sale.
  EXPECT_FLOAT_EQ(track.GetUpgradeValueSummary(), 1.0f);
  Kestrel::Distribution::Localization::forcedLanguage = "RU";
  track.SetUpgradeLevel(2, 100);
  // The label was written during SetUpgradeLevel, so the static language can be cleared before the
  // check and does not carry over into later tests.
  Kestrel::Distribution::Localization::forcedLanguage.clear();
  EXPECT_EQ(track.levelTxt->text(), "УР. 3") << "the level label is translated";
}

TEST_F(UpgradePriceTest, ATrackWithoutLevelsIsFullFromTheStart) {
  UpgradeButtonController& track = button(trackOf({}));
  // Level 0 already equals the number of levels. The price of 0 must not be taken for a free
  // upgrade, which is why availability is checked as well.
  track.SetUpgradeLevel(0, 1000);
  EXPECT_TRUE(track.IsFull());
  EXPECT_EQ(track.Price(), 0);
  EXPECT_FALSE(track.IsUpgradeAvailable(1000));
  EXPECT_FLOAT_EQ(track.GetAllUpgradesValueSummary(), 0.0f);
}

TEST_F(UpgradePriceTest, EveryChangeOfTheBalanceReevaluatesTheButton) {
  UpgradeButtonController& track = button(trackOf({40, 80}));
  track.SetUpgradeLevel(0, 0);
  EXPECT_FALSE(track.button->interactable());
  // Nothing calls SetUpgradeLevel again here, so the button has to react to the balance change by
  // itself, in both directions.
  money->MoneyAmount(40);
  EXPECT_TRUE(track.button->interactable());
  money->MoneyAmount(39);
  EXPECT_FALSE(track.button->interactable());
}

}  // namespace
