// The upgrade panels as the game lays them out, with the real track data: restoring the bought
// levels, paid, discounted and free purchases, what each announces and stores, the tutorial hand
// of both layouts and the purchase bursts.

#include "core/PrefsKeys.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "fisherman/EnergyReward.h"
#include "fisherman/PlayerController.h"
#include "tests/game/offers/OfferFixture.h"
#include "ui/widgets/MainPlayButton.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "upgrades/FishermanUpgradeAnimation.h"
#include "upgrades/UpgradeButtonController.h"
#include "upgrades/UpgradeFXController.h"
#include "upgrades/UpgradePanelBuilder.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradeUIHub.h"

#include <algorithm>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::UI::UpgradeButtonController;
using Brindle::UI::UpgradeUIController;
using Brindle::UI::UpgradeUIHub;
namespace Keys = Brindle::Data::PrefsKeys;

// Opens the upgrade panels on the real track data, buys levels by tap, video or request, and
// compares money, stored levels and announcements. The fixture listens to the game's static events
// from its constructor on, so it also hears what a panel restores when it starts. heard keeps the
// announcements of upgrades and notices the purchase notices, both in order of arrival. Settings,
// stored levels and the play button have to be in place before the panels are built; open() then
// empties both lists, so a test sees only what it caused. The numbers here are the track numbers
// the events and ButtonOf use.
constexpr int kNet = 0, kRope = 1, kSpeed = 2, kEnergy = 3, kFisher = 4;

// One upgrade event in a common form for all tracks. Equality compares the sums exactly, which
// suits 0 and 1; computed sums are checked with a tolerance instead.
struct Announcement {
  int track;
  int level;
  float sum;
  bool withFx;
  bool operator==(const Announcement&) const = default;
};

class UpgradePanelTest : public offers_test::OfferFixture {
 protected:
  UpgradePanelTest() {
    // Prices below are the track's cost times this 4, apart from the first net.
    Brindle::Gameplay::PlayerController::economyMultiplierFactor = 4;
    listen(GameController::OnNetUpgraded, [this](int l, float s, bool fx) { heard.push_back({kNet, l, s, fx}); });
    listen(GameController::OnRopeUpgraded, [this](int l, float s, bool fx) { heard.push_back({kRope, l, s, fx}); });
    listen(GameController::OnSpeedUpgraded, [this](int l, float s, bool fx) { heard.push_back({kSpeed, l, s, fx}); });
    // The energy event carries two sums and no level, so -1 stands in the level's place and the
    // second sum is kept apart.
    listen(GameController::OnEnergyUpgraded, [this](float s, float all, bool fx) {
      heard.push_back({kEnergy, -1, s, fx});
      energyAllSum = all;
    });
    listen(GameController::OnFisherUpgraded, [this](int l, float s, bool fx) { heard.push_back({kFisher, l, s, fx}); });
    // Kept out of heard: it reports the fisher level a panel starts with, and fisherInit stays -1
    // as long as no such event comes.
    listen(GameController::OnFisherupgradeInit, [this](int l, float, bool) { fisherInit = l; });
    // This notice names no track and is noted as -1, so {-1, 1} reads as the general notice
    // followed by the rope's.
    listen(GameController::OnUpgradeButtonClick, [this] { notices.push_back(-1); });
    listen(UpgradeUIController::OnUpgradeButtonClicked, [this](int track) { notices.push_back(track); });
  }

  // Builds the game's panels and lets the active one start. The money is set before the panel
  // starts, as the header has it by then.
  UpgradeUIController& open(int moneyHeld = 0) {
    buildPanels();
    money->MoneyAmount(moneyHeld);
    // The panel starts in this frame and announces the restored levels, which the next two lines
    // drop.
    world.step(offers_test::kFrame);
    heard.clear();
    notices.clear();
    return *hub->UpgradeUIController();
  }

  // Looks the track up in the active panel, so the same call serves both layouts.
  UpgradeButtonController& track(int number) { return *hub->UpgradeUIController()->ButtonOf(number); }
  // Raises the click event itself, so no pointer position or frame is involved.
  void tap(int number) { track(number).button->onClick.raise(); }
  bool handShown() const { return hub->UpgradeUIController()->tutorialHand->gameObject().activeSelf(); }
  bool playShown() const { return hub->UpgradeUIController()->PlayButton()->activeSelf(); }
  // A play button like the between-levels screen's, handed to the panels as the game interface does.
  void addPlayButton() {
    sc::ConstructionScope scope(world);
    // To be called before the panels are built, because buildPanels hands each panel the reference
    // as it is then.
    playButton = world.createObject("PlayButton");
    playButton->addComponent<Brindle::UI::MainPlayButton>();
  }
  // The game's panels under the header's money counter, wired as the game interface wires them.
  void buildPanels() {
    sc::ConstructionScope scope(world);
    hub = &Brindle::UI::buildUpgradePanel(world, buildCanvas());
    for (UpgradeUIController* panel : {hub->m_UiController.get(), hub->m_UiControllerNew.get()}) {
      panel->statusMoneyController = money;
      panel->playbutton = playButton;
    }
  }

  UpgradeUIHub* hub = nullptr;
  sc::Ref<sc::GameObject> playButton;
  std::vector<Announcement> heard;
  std::vector<int> notices;
  float energyAllSum = 0.0f;
  int fisherInit = -1;
};

TEST_F(UpgradePanelTest, AFreshInstallRestoresEveryTrackAtZeroAndTheFirstPurchaseStoresOne) {
  // Not open(), which would clear the restore announcements checked here.
  buildPanels();
  world.step(offers_test::kFrame);
  const std::vector<Announcement> restored = {
      {kNet, 0, 0.0f, false}, {kRope, 0, 0.0f, false}, {kSpeed, 0, 0.0f, false}, {kEnergy, -1, 0.0f, false}};
  EXPECT_EQ(heard, restored);
  // The second energy sum covers all the levels there are, so it is above zero even with none
  // bought.
  EXPECT_FLOAT_EQ(energyAllSum, track(kEnergy).GetAllUpgradesValueSummary());
  EXPECT_GT(energyAllSum, 0.0f);
  EXPECT_EQ(fisherInit, -1) << "the classic panel has no fisher track";
  for (int t : {kNet, kRope, kSpeed, kEnergy}) EXPECT_EQ(track(t).CurrentUpgradeLevel(), 0);

  for (const auto& [number, key] : {std::pair{kNet, Keys::NetUpgrade}, {kRope, Keys::RopeUpgrade},
                                    {kSpeed, Keys::SpeedUpgrade}, {kEnergy, Keys::EnergyUpgrade}}) {
    // Refilled for each track, so an earlier purchase cannot leave too little for the next.
    money->MoneyAmount(100000);
    tap(number);
    // The default -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(store().getInt(key, -1), 1) << key;
  }
}

TEST_F(UpgradePanelTest, APaidPurchaseChargesTheShownPriceAndAnnouncesTheNewSum) {
  store().setInt(Keys::RopeUpgrade, 2);
  open(1000);
  UpgradeButtonController& rope = track(kRope);
  // Read before the tap, since the price moves on to the next level with the purchase.
  const int price = rope.Price();
  EXPECT_EQ(rope.CostText()->text(), UpgradeButtonController::FormatPrice(price));
  // The entry for the next purchase is indexed by the current level: at level 2 the price is entry
  // 2 times 4.
  EXPECT_EQ(price, rope.UpgradeData().upgradeDatas[2].upgradeCost * 4);
  tap(kRope);
  EXPECT_EQ(money->MoneyAmount(), 1000 - price);
  EXPECT_EQ(store().getInt(Keys::RopeUpgrade, -1), 3);
  // Three levels at the first entry's value: the rope's first three levels are taken to add the
  // same amount each.
  const float sum = rope.UpgradeData().upgradeDatas[0].upgradeValue * 3;
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].track, kRope);
  EXPECT_EQ(heard[0].level, 3);
  EXPECT_NEAR(heard[0].sum, sum, 1e-4f);
  EXPECT_TRUE(heard[0].withFx);
  EXPECT_EQ(notices, (std::vector<int>{-1, kRope}));
  // The label is one ahead of the stored level: 3 reads as "LVL 4".
  EXPECT_EQ(rope.levelTxt->text(), "LVL 4");
}

TEST_F(UpgradePanelTest, TheFirstNetIsSoldAtItsBaseCostAndTheNetNoticeComesFirst) {
  open(500);
  UpgradeButtonController& net = track(kNet);
  const int base = net.UpgradeData().upgradeDatas[0].upgradeCost;
  // The first net goes without the factor 4; once it is bought, the next price is entry 1 times 4
  // again.
  EXPECT_EQ(net.Price(), base);
  tap(kNet);
  EXPECT_EQ(money->MoneyAmount(), 500 - base);
  // The other way round from the rope, where the general notice comes before the track's own.
  EXPECT_EQ(notices, (std::vector<int>{kNet, -1}));
  EXPECT_EQ(net.Price(), net.UpgradeData().upgradeDatas[1].upgradeCost * 4);
}

TEST_F(UpgradePanelTest, ATapWithoutEnoughMoneySellsNothing) {
  open(10);
  tap(kSpeed);
  EXPECT_EQ(money->MoneyAmount(), 10);
  EXPECT_EQ(track(kSpeed).CurrentUpgradeLevel(), 0);
  // Not even a 0 may be written by a refused tap.
  EXPECT_FALSE(store().hasKey(Keys::SpeedUpgrade));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(notices.empty());
}

TEST_F(UpgradePanelTest, TheDiscountedPurchaseWaitsForTheVideoAndChargesTheDiscountPrice) {
  startServices();
  // Level and services are set before the panel opens, so it starts with both in place.
  GameController::_currentUILevel = 3;
  open(0);
  UpgradeButtonController& speed = track(kSpeed);
  const int discount = speed.DiscountPrice();
  // Exactly the discount price: the purchase has to end at 0, and a higher price could not be
  // paid.
  money->MoneyAmount(discount);
  ASSERT_TRUE(speed.IsDiscountLabelShown());

  speed.OnDiscountButtonClick();
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos[0].placement, "Speed discount RV");
  // An unfinished video must leave money, level and announcements alone, and the offer must still
  // answer the second click.
  answerVideo(false);
  EXPECT_EQ(money->MoneyAmount(), discount);
  EXPECT_EQ(speed.CurrentUpgradeLevel(), 0);
  EXPECT_TRUE(heard.empty());

  speed.OnDiscountButtonClick();
  answerVideo(true);
  EXPECT_EQ(money->MoneyAmount(), 0);
  EXPECT_EQ(speed.CurrentUpgradeLevel(), 1);
  EXPECT_EQ(store().getInt(Keys::SpeedUpgrade, -1), 1);
  EXPECT_EQ(notices, (std::vector<int>{-1, kSpeed}));
}

TEST_F(UpgradePanelTest, AVideoThatEndsAfterTheMoneyWasSpentSellsNothing) {
  startServices();
  GameController::_currentUILevel = 3;
  open(0);
  UpgradeButtonController& rope = track(kRope);
  money->MoneyAmount(rope.DiscountPrice());
  rope.OnDiscountButtonClick();
  // The money was enough at the click and is gone before the video ends, so it has to be checked
  // again when the answer arrives.
  money->MoneyAmount(0);
  answerVideo(true);
  EXPECT_EQ(rope.CurrentUpgradeLevel(), 0);
  EXPECT_EQ(money->MoneyAmount(), 0);
}

TEST_F(UpgradePanelTest, FreeLevelsAreNotChargedAndSkipThePaidNotice) {
  // Set before open(), as it selects the panel that has a fisher track.
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  open(1000);
  // All three requests in this test pass true, yet only net and fisher come free; the rope request
  // further down is charged.
  UpgradeUIController::OnRequestUpgrade.raise(kNet, true);
  UpgradeUIController::OnRequestUpgrade.raise(kFisher, true);
  EXPECT_EQ(money->MoneyAmount(), 1000);
  EXPECT_EQ(store().getInt(Keys::NetUpgrade, -1), 1);
  EXPECT_EQ(store().getInt(Keys::FisherUpgrade, -1), 1);
  // The general notice, -1, is missing for both free levels.
  EXPECT_EQ(notices, (std::vector<int>{kNet, kFisher}));
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], (Announcement{kFisher, 1, 1.0f, true}));

  // Without force a request runs the normal, paid purchase.
  UpgradeUIController::OnRequestUpgrade.raise(kRope, true);
  // Taken from entry 0 directly, because the rope's Price() has already moved on to level 2.
  EXPECT_EQ(money->MoneyAmount(), 1000 - track(kRope).UpgradeData().upgradeDatas[0].upgradeCost * 4);
}

TEST_F(UpgradePanelTest, AForcedNetLevelIsAnnouncedButNotStored) {
  store().setInt(Keys::NetUpgrade, 1);
  open(0);
  UpgradeUIController::OnForceUpgradeNet.raise(3);
  ASSERT_EQ(heard.size(), 1u);
  // Level 3 is announced without effects while the stored level stays 1, so a new start would
  // restore 1.
  EXPECT_EQ(heard[0].level, 3);
  EXPECT_FALSE(heard[0].withFx);
  // The announced sum has to match the one the button reports after the forced level, so both work
  // from level 3.
  EXPECT_NEAR(heard[0].sum, track(kNet).GetUpgradeValueSummary(), 1e-6f);
  EXPECT_EQ(store().getInt(Keys::NetUpgrade, -1), 1);
  EXPECT_TRUE(notices.empty());
}

TEST_F(UpgradePanelTest, AnEnergyRewardStoresOneMoreLevelSilently) {
  store().setInt(Keys::EnergyUpgrade, 2);
  open(0);
  // The reward reaches the panel only through this event; the stored level goes from 2 to 3 and
  // nothing is announced.
  Brindle::Gameplay::EnergyReward::OnEnergyUpgradeRequested.raise();
  EXPECT_EQ(store().getInt(Keys::EnergyUpgrade, -1), 3);
  EXPECT_TRUE(heard.empty());
}

TEST_F(UpgradePanelTest, AStoredLevelBelowZeroIsReadAsZero) {
  // A stored -4 must not become an index into the level data, which starts at 0.
  store().setInt(Keys::NetUpgrade, -4);
  open(0);
  EXPECT_EQ(track(kNet).CurrentUpgradeLevel(), 0);
}

TEST_F(UpgradePanelTest, TheIdleArcadeYardStartsEveryLoadFromScratchButKeepsTheFisher) {
  RemoteConfigLoader::IdleArcadeConfig.IsEnabled = true;
  store().setInt(Keys::NetUpgrade, 4);
  store().setInt(Keys::RopeUpgrade, 2);
  store().setInt(Keys::FisherUpgrade, 3);
  // The start's announcements are wanted here, so open() is not used.
  buildPanels();
  world.step(offers_test::kFrame);
  EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), [](const Announcement& a) { return a.track == kNet; }))
      << "the yard's restore does not announce the net";
  // Stored levels 4 and 2 are still there, but the yard does not read them into the tracks.
  EXPECT_EQ(track(kNet).CurrentUpgradeLevel(), 0);
  EXPECT_EQ(track(kRope).CurrentUpgradeLevel(), 0);

  money->MoneyAmount(100000);
  tap(kRope);
  // The purchase counts from the reset level, so 1 replaces the stored 2.
  EXPECT_EQ(store().getInt(Keys::RopeUpgrade, -1), 1);
  heard.clear();
  // A level load resets the tracks again and, unlike the start above, announces the net as well.
  GameController::OnLevelLoaded.raise(2);
  EXPECT_EQ(track(kRope).CurrentUpgradeLevel(), 0);
  const std::vector<Announcement> reset = {
      {kNet, 0, 0.0f, false}, {kRope, 0, 0.0f, false}, {kSpeed, 0, 0.0f, false}, {kEnergy, -1, 0.0f, false}};
  EXPECT_EQ(heard, reset);
  heard.clear();
  // A restart has to give the same four announcements in the same order as a load.
  GameController::OnLevelRestarted.raise();
  EXPECT_EQ(heard, reset);
}

TEST_F(UpgradePanelTest, TheExperiencedFishersFisherLevelStaysAsStoredInTheYard) {
  RemoteConfigLoader::IdleArcadeConfig.IsEnabled = true;
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  store().setInt(Keys::FisherUpgrade, 3);
  open(0);
  GameController::OnLevelLoaded.raise(1);
  EXPECT_EQ(track(kFisher).CurrentUpgradeLevel(), 3);
  // open() clears heard and notices but not fisherInit, so the level announced at the start still
  // counts here.
  EXPECT_EQ(fisherInit, 3);
}

TEST_F(UpgradePanelTest, TheClassicHandWaitsForTheSecondLevelAndGoesWithTheFirstPurchase) {
  // Before open(), so that the panel receives the button and can hide it while the hand is shown.
  addPlayButton();
  GameController::_levelSet = {"First", "Second", "Third"};
  GameController::_currentUILevel = 1;
  open(0);
  EXPECT_FALSE(handShown());
  EXPECT_TRUE(playShown());

  GameController::_currentUILevel = 2;
  // The panel looks at level and money again on this event; changing the static level alone would
  // not update the hand.
  GameController::OnLevelLoaded.raise(1);
  EXPECT_FALSE(handShown()) << "without the money for the net the player may go on playing";
  EXPECT_TRUE(playShown());

  // On the second level with money for the net, the hand comes and the play button goes, so the
  // player buys first.
  money->MoneyAmount(100000);
  GameController::OnLevelLoaded.raise(1);
  EXPECT_TRUE(handShown());
  EXPECT_FALSE(playShown());

  tap(kEnergy);  // energy is no reason to drop the hint on the next load...
  EXPECT_FALSE(handShown());
  EXPECT_TRUE(playShown());
  // Loads once more to see whether the hint returns: it does after energy and stays away after
  // speed.
  GameController::OnLevelLoaded.raise(1);
  EXPECT_TRUE(handShown());
  tap(kSpeed);  // ...but speed is
  GameController::OnLevelLoaded.raise(1);
  EXPECT_FALSE(handShown());
  EXPECT_TRUE(playShown());
}

TEST_F(UpgradePanelTest, TheExperiencedFisherIsGuidedToTheNetThenToTheFisher) {
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  addPlayButton();
  GameController::_currentUILevel = 2;
  // Starts with 50, so the exact amount checked below shows that the tutorial itself sets the
  // money for the net.
  UpgradeUIController& panel = open(50);
  panel.TryToShowTutorial();  // as on the next level load
  EXPECT_EQ(money->MoneyAmount(), UpgradeUIController::kTutorialNetMoney);
  auto shown = [this](int t) { return track(t).gameObject().activeSelf(); };
  EXPECT_TRUE(shown(kNet));
  EXPECT_FALSE(shown(kRope));
  EXPECT_FALSE(shown(kSpeed));
  EXPECT_FALSE(shown(kFisher));
  EXPECT_TRUE(handShown());
  EXPECT_FALSE(playShown());
  // The hand is moved under the card it points at, so its parent tells which track is being
  // taught.
  EXPECT_EQ(panel.tutorialHand->transform().parent(), &track(kNet).transform());

  tap(kNet);
  // Less than the fisher's amount has to be left, or the equality after the load would not prove a
  // top-up.
  ASSERT_LT(money->MoneyAmount(), UpgradeUIController::kTutorialFisherMoney);
  GameController::OnLevelLoaded.raise(2);
  EXPECT_EQ(money->MoneyAmount(), UpgradeUIController::kTutorialFisherMoney);
  EXPECT_TRUE(shown(kFisher));
  EXPECT_FALSE(shown(kRope));
  EXPECT_EQ(panel.tutorialHand->transform().parent(), &track(kFisher).transform());
  // A negative x scale turns the hand round for the fisher card. A second load must leave that
  // sign alone, where flipping it on each load would turn the hand back.
  const float mirrored = panel.tutorialHandVisual->transform().localScale().x;
  EXPECT_LT(mirrored, 0.0f);
  GameController::OnLevelLoaded.raise(2);
  EXPECT_FLOAT_EQ(panel.tutorialHandVisual->transform().localScale().x, mirrored) << "still mirrored, not flipped back";

  // With net and fisher both bought the guide is over: the hidden cards and the play button
  // return.
  tap(kFisher);
  GameController::OnLevelLoaded.raise(2);
  for (int t : {kNet, kRope, kSpeed, kFisher}) EXPECT_TRUE(shown(t)) << t;
  EXPECT_FALSE(handShown());
  EXPECT_TRUE(playShown());
}

TEST_F(UpgradePanelTest, InAMirroredLayoutTheGuideHandComesFromTheOtherSide) {
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  addPlayButton();
  GameController::_currentUILevel = 2;
  // Set before the panels are built and mirrored, so the whole layout sees a right-to-left
  // language.
  Kestrel::Distribution::Localization::forcedLanguage = "AR";
  {
    sc::ConstructionScope scope(world);
    // The canvas is kept by name because the mirroring runs on it after the panels are in, which
    // open() has no step for.
    sc::RectTransform& canvas = buildCanvas();
    hub = &Brindle::UI::buildUpgradePanel(world, canvas);
    Brindle::UI::RightToLeftLayout::Apply(canvas);
  }
  money->MoneyAmount(50);
  world.step(offers_test::kFrame);
  UpgradeUIController& panel = *hub->UpgradeUIController();
  panel.TryToShowTutorial();
  // Reset ahead of the ASSERT, which leaves the test at once when it fails.
  Kestrel::Distribution::Localization::forcedLanguage.clear();
  ASSERT_EQ(panel.tutorialHand->transform().parent(), &track(kNet).transform());
  // The hand's x offset from the net card is negated and its picture mirrored, so it points at the
  // card from the other side.
  EXPECT_FLOAT_EQ(panel.tutorialHand->anchoredPosition().x, -panel.netHandPosition.x);
  EXPECT_LT(panel.tutorialHandVisual->transform().localScale().x, 0.0f) << "pointing the other way";
}

TEST_F(UpgradePanelTest, TheExperiencedFishersButtonsTakeTheColourOfWhatTheMoneyAllows) {
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  startServices();
  GameController::_currentUILevel = 3;
  // With net and fisher already at level 1 the guide does not hide the rope card examined here.
  store().setInt(Keys::NetUpgrade, 1);
  store().setInt(Keys::FisherUpgrade, 1);
  open(0);
  UpgradeButtonController& rope = track(kRope);
  struct Case {
    int money;
    sc::Color background;
    bool iconShown;
    bool bumping;
  };
  // From full price to discount price to nothing: the first colour comes with the bump and the
  // sweep, the second means only the discount is affordable, and grey also hides the icon.
  const Case cases[] = {{rope.Price(), {0.98039216f, 0.6784314f, 0.2509804f, 1.0f}, true, true},
                        {rope.DiscountPrice(), {0.41568628f, 0.8901961f, 0.49411765f, 1.0f}, true, false},
                        {0, {0.5377358f, 0.5377358f, 0.5377358f, 1.0f}, false, false}};
  for (const Case& c : cases) {
    // The button follows the money change at once; no frame runs before the checks.
    money->MoneyAmount(c.money);
    EXPECT_EQ(rope.backgroundColor->color(), c.background) << c.money;
    EXPECT_EQ(rope.UpgradeImage()->enabled(), c.iconShown) << c.money;
    EXPECT_EQ(rope.m_PurchaseAnimation->IsBumping(), c.bumping) << c.money;
    EXPECT_EQ(rope.m_PurchaseAnimation->IsSweeping(), c.bumping) << c.money;
  }
}

TEST_F(UpgradePanelTest, OnlyTheActivePanelAnswersRequests) {
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  open(0);
  // Both panels are built, but only the one matching the setting is switched on.
  EXPECT_FALSE(hub->m_UiController->gameObject().activeSelf());
  EXPECT_TRUE(hub->m_UiControllerNew->gameObject().activeSelf());
  EXPECT_EQ(hub->UpgradeUIController(), hub->m_UiControllerNew.get());
  UpgradeUIController::OnRequestUpgrade.raise(kNet, true);
  EXPECT_EQ(store().getInt(Keys::NetUpgrade, -1), 1);
  // Both panels exist at this point, so a second listener would show up as a second entry.
  EXPECT_EQ(notices, (std::vector<int>{kNet})) << "one panel, one purchase";
}

TEST_F(UpgradePanelTest, APurchasePlaysOnlyItsOwnTracksBurst) {
  open(100000);
  tap(kSpeed);
  // Goes through the effects of all tracks, so one that plays on another track's purchase fails as
  // well as a silent speed effect.
  for (Brindle::UpgradeFXController* fx : world.findObjectsOfType<Brindle::UpgradeFXController>())
    EXPECT_EQ(fx->_particleSystem->isPlaying(), fx->upgradeType == kSpeed) << fx->upgradeType;
}

}  // namespace
