// The offers that interrupt a level, on their real layouts: the out-of-energy revive, once per
// attempt, and the net-too-small upgrade with its late back button.

#include "fisherman/InputController.h"
#include "fisherman/PlayerController.h"
#include "goals/NetTooSmallPopup.h"
#include "goals/OfferPopups.h"
#include "goals/RV_NetTooSmallPopup.h"
#include "goals/RV_OutOfEnergyPanelController.h"
#include "tests/game/offers/OfferFixture.h"
#include "ui/localization/LocKeys.h"
#include "ui/screens/UIController.h"
#include "upgrades/UpgradeUIController.h"

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::UI::RV_NetTooSmallPopup;
using Brindle::UI::RV_OutOfEnergyPanelController;
using Kestrel::Distribution::Localization;
using offers_test::OfferFixture;
namespace Keys = Kestrel::Distribution::LocKeys;

// Plays the offers that interrupt a level and checks what they leave behind: the buttons, the
// fisherman's energy and input, and the level's flags. The constructor builds the popups in a
// scene with a fisherman, ties the static events to the counters and lets the services start, so a
// test begins with a rewarded video ready. A test then opens a popup and either settles its video
// with answerVideo or presses the back key through real input frames. Time passes through
// world.step, so delays are counted in frames.
class InterruptionOffersTest : public OfferFixture {
 protected:
  InterruptionOffersTest() {
    {
      sc::ConstructionScope scope(world);
      fisherman = &world.createObject("Fisherman").addComponent<PlayerController>();
      // The back button reaches the popups through the scene's input controller.
      world.createObject("InputController").addComponent<Brindle::Gameplay::InputController>();
      Brindle::UI::buildOfferPopups(world, buildCanvas());
    }
    outOfEnergy = world.findObjectOfType<RV_OutOfEnergyPanelController>();
    netTooSmall = world.findObjectOfType<RV_NetTooSmallPopup>();
    // The popup hands the wanted net level to this hook; raising the event carries it to the
    // listener below, which keeps it in forcedNets.
    netTooSmall->forceUpgradeNet = [](int level) { Brindle::UI::UpgradeUIController::OnForceUpgradeNet.raise(level); };
    listen(RV_OutOfEnergyPanelController::OnRevived, [this] { ++revives; });
    listen(Brindle::UI::UpgradeUIController::OnForceUpgradeNet, [this](int level) { forcedNets.push_back(level); });
    listen(Brindle::UI::UIController::OnUIButtonClick, [this] { ++clicks; });
    // Comes last, with the listeners in place; without these frames no video would be ready and
    // the video buttons would not be interactable.
    startServices();
  }

  // The level as the fisherman leaves it when the energy runs out.
  void failForLackOfEnergy() {
    // The flags stand as after a lost level, so a test can tell a revive, which turns both back,
    // from a refusal, which leaves LevelFinished true.
    GameController::IsDuringGameplay(false);
    GameController::LevelFinished = true;
    outOfEnergy->Show();
  }

  // Down and up go in separate frames, so the next call is a new press and not a key still held.
  // The two frames, about 0.03 s, count towards a popup's delay.
  void pressBack() {
    world.input().queueKeyDown(sc::Key::Escape);
    world.step(offers_test::kFrame);
    world.input().queueKeyUp(sc::Key::Escape);
    world.step(offers_test::kFrame);
  }

  PlayerController* fisherman = nullptr;
  RV_OutOfEnergyPanelController* outOfEnergy = nullptr;
  RV_NetTooSmallPopup* netTooSmall = nullptr;
  int revives = 0;
  int clicks = 0;
  std::vector<int> forcedNets;
};

TEST_F(InterruptionOffersTest, TheReviveIsOfferedOncePerAttemptAndAgainAfterANewStart) {
  GameController::_currentUILevel = 4;
  failForLackOfEnergy();
  EXPECT_TRUE(shown(outOfEnergy->requestVideoButton.get()));
  EXPECT_TRUE(shown(outOfEnergy->skipRewardButton.get()));
  EXPECT_FALSE(shown(outOfEnergy->tryAgainButton.get()));
  EXPECT_FALSE(shown(outOfEnergy->upgradeButton.get()));
  EXPECT_EQ(outOfEnergy->_description->text(), Localization::GetTranslation(Keys::RvReviveCopy));
  EXPECT_TRUE(outOfEnergy->requestVideoButton->interactable());

  const float energyBefore = fisherman->currentEnergy();
  outOfEnergy->RequestVideo();
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos.back().placement, "Revive");
  answerVideo(true);
  EXPECT_EQ(revives, 1);
  EXPECT_FALSE(outOfEnergy->IsShown());
  EXPECT_FLOAT_EQ(fisherman->currentEnergy(), energyBefore + outOfEnergy->EnergyIncreaseAmount());
  // With an amount of zero the sum above would hold even if the revive gave nothing.
  EXPECT_GT(outOfEnergy->EnergyIncreaseAmount(), 0.0f);
  EXPECT_TRUE(GameController::IsDuringGameplay());
  EXPECT_FALSE(GameController::LevelFinished);

  // No level start came between, so this is the same attempt: the revive is spent and the other
  // pair of buttons takes its place.
  failForLackOfEnergy();
  EXPECT_FALSE(shown(outOfEnergy->requestVideoButton.get()));
  EXPECT_FALSE(shown(outOfEnergy->skipRewardButton.get()));
  EXPECT_TRUE(shown(outOfEnergy->tryAgainButton.get()));
  EXPECT_TRUE(shown(outOfEnergy->upgradeButton.get())) << "the advice to upgrade leads to the upgrades";
  EXPECT_EQ(outOfEnergy->_description->text(), Localization::GetTranslation(Keys::UpgradeToThrowMore));

  outOfEnergy->Hide();
  GameController::OnLevelStarted.raise();
  failForLackOfEnergy();
  EXPECT_TRUE(shown(outOfEnergy->requestVideoButton.get()));
  EXPECT_FALSE(shown(outOfEnergy->tryAgainButton.get()));
  EXPECT_FALSE(shown(outOfEnergy->upgradeButton.get()));
}

// The video is still unanswered when the win arrives. Its late success must find the revive
// withdrawn, or a level already won would be put back into play.
TEST_F(InterruptionOffersTest, AWinThatFollowsTheFailureClosesTheRevive) {
  failForLackOfEnergy();
  outOfEnergy->RequestVideo();
  GameController::OnLevelComplete.raise();
  EXPECT_FALSE(outOfEnergy->IsShown());
  answerVideo(true);
  EXPECT_EQ(revives, 0);
  EXPECT_TRUE(GameController::LevelFinished);
}

TEST_F(InterruptionOffersTest, AFailedReviveVideoLeavesThePanelOpenWithItsButtons) {
  failForLackOfEnergy();
  const float energyBefore = fisherman->currentEnergy();
  outOfEnergy->RequestVideo();
  EXPECT_FALSE(outOfEnergy->requestVideoButton->interactable()) << "asked twice while the video plays";
  outOfEnergy->LeaveForUpgrades();
  EXPECT_TRUE(outOfEnergy->IsShown()) << "left while the video plays";
  answerVideo(false);
  EXPECT_TRUE(outOfEnergy->IsShown());
  EXPECT_TRUE(shown(outOfEnergy->requestVideoButton.get()));
  EXPECT_TRUE(shown(outOfEnergy->skipRewardButton.get()));
  EXPECT_TRUE(outOfEnergy->requestVideoButton->interactable());
  EXPECT_EQ(revives, 0);
  EXPECT_FLOAT_EQ(fisherman->currentEnergy(), energyBefore);
  EXPECT_TRUE(GameController::LevelFinished);
}

TEST_F(InterruptionOffersTest, TheBackButtonAnswersNoThanksOnlyAfterTwoSeconds) {
  fisherman->IsBlockedInput(true);
  netTooSmall->Show(3, 1);
  EXPECT_EQ(netTooSmall->UpgradeAmount(), 2);
  runSeconds(1.0f);
  pressBack();
  EXPECT_TRUE(netTooSmall->IsShown());
  EXPECT_TRUE(fisherman->IsBlockedInput());

  // The first press fell at about 1.02 s. With the two frames it used and this further second, the
  // next one falls at about 2.05 s, just past the delay.
  runSeconds(1.0f);
  pressBack();
  EXPECT_FALSE(netTooSmall->IsShown());
  EXPECT_FALSE(fisherman->IsBlockedInput());
  EXPECT_TRUE(GameController::IsDuringGameplay());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(forcedNets.empty());

  // Closed, it no longer listens; opened again, the two seconds start over.
  pressBack();
  netTooSmall->Show(2, 1);
  // The press comes about 1.52 s after this opening; a delay kept from the first opening would
  // already be over and let it close the popup.
  runSeconds(1.5f);
  pressBack();
  EXPECT_TRUE(netTooSmall->IsShown());
}

TEST_F(InterruptionOffersTest, TheNetVideoRaisesTheNetToTheFishOrLeavesThePopupOpen) {
  fisherman->IsBlockedInput(true);
  netTooSmall->Show(3, 1);
  netTooSmall->RequestVideo();
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos.back().placement, "IncreaseNetSize");
  answerVideo(false);
  EXPECT_TRUE(netTooSmall->IsShown());
  EXPECT_TRUE(forcedNets.empty());
  EXPECT_TRUE(fisherman->IsBlockedInput());

  netTooSmall->RequestVideo();
  answerVideo(true);
  EXPECT_FALSE(netTooSmall->IsShown());
  // The event carries the net level to reach, 3, and not the 2 levels that are missing.
  EXPECT_EQ(forcedNets, std::vector<int>{3});
  EXPECT_TRUE(GameController::IsDuringGameplay());
}

TEST_F(InterruptionOffersTest, AVideoThatBecomesReadyWhileAPopupIsOpenMakesItsButtonInteractable) {
  // The stand-in has no video while one is playing; it announces the next when that one ends.
  bool watched = false;
  // Asked of the service directly and not through a popup; the ad's own duration ends this video,
  // so answerVideo is not used.
  world.system<Kestrel::Distribution::PylonSdk>().ShowRewardedVideo([&watched](bool ok) { watched = ok; }, "Other");
  netTooSmall->Show(2, 1);
  failForLackOfEnergy();
  EXPECT_FALSE(netTooSmall->_requestVideoButton->interactable());
  EXPECT_FALSE(outOfEnergy->requestVideoButton->interactable());
  runSeconds(Kestrel::Distribution::ServicesConfig::kDefaultAdDuration + 0.1f);
  EXPECT_TRUE(watched);
  // Neither popup was shown again in between, so the change comes from the video becoming ready
  // while they were open.
  EXPECT_TRUE(netTooSmall->_requestVideoButton->interactable());
  EXPECT_TRUE(outOfEnergy->requestVideoButton->interactable());
}

TEST_F(InterruptionOffersTest, ThePlainNetPopupsBackButtonPressesTheButtonShownAndOnlyAClosingClicks) {
  auto* plain = world.findObjectOfType<Brindle::UI::NetTooSmallPopup>();
  ASSERT_NE(plain, nullptr);
  // The popup has not been shown yet, so this Hide closes nothing and must not click.
  plain->Hide();
  EXPECT_EQ(clicks, 0) << "hidden again at a level change";
  for (const bool affordable : {true, false}) {
    plain->Show(affordable);
    EXPECT_EQ(shown(plain->_upgradeButton.get()), affordable);
    EXPECT_EQ(shown(plain->_lockedUpgradeButton.get()), !affordable);
    pressBack();
    EXPECT_FALSE(plain->IsShown()) << affordable;
  }
  EXPECT_EQ(clicks, 2);
}

}  // namespace
