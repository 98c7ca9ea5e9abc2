// The fisher's progression popup as the game lays it out beside the experienced fisher's upgrade
// panel: opened from the fisher card's popup button, opened by a fisher purchase with its level-up
// slide, and the free level by video; and the rewards handed out as a level is reached.

#include "core/PrefsKeys.h"
#include "core/ZoningController.h"
#include "engine/ui/Button.h"
#include "fishtank/FishInventory.h"
#include "fisherman/PlayerController.h"
#include "tests/game/offers/OfferFixture.h"
#include "upgrades/FisherProgressPopup.h"
#include "upgrades/FisherProgressPopupBuilder.h"
#include "upgrades/FisherProgression.h"
#include "upgrades/UpgradeButtonController.h"
#include "upgrades/UpgradePanelBuilder.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradeUIHub.h"

#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::UI::FisherProgressPopup;
using Brindle::UI::FisherProgressUnit;
using Brindle::UI::UpgradeUIController;
namespace Keys = Brindle::Data::PrefsKeys;
using offers_test::kFrame;

// Drives the fisher's popup through the same button events the game raises and reads back its
// cards, labels and stored levels. Each test first calls build() with a fisher level, which stores
// the progress, creates inventory, places, panels and popup, and connects the popup to the hub. A
// purchase then goes through the fisher card or the popup's video button, and the popup and the
// rewards follow from it. Stored levels are one below the numbers shown: a stored 3 reads as "4".
class FisherProgressPopupTest : public offers_test::OfferFixture {
 protected:
  FisherProgressPopupTest() {
    // Chosen before build(), because this setting decides which of the two panels the hub makes
    // active.
    RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
    Brindle::Gameplay::PlayerController::economyMultiplierFactor = 4;
  }

  // The game's catalogue and places, the panels and the popup, wired as the game interface does,
  // at the fisher level given.
  void build(int fisherLevel) {
    // Stored before the panels exist, so they start from this level and no purchase is needed to
    // reach it.
    store().setInt(Keys::FisherUpgrade, fisherLevel);
    store().setInt(Keys::NetUpgrade, 1);
    store().setInt(Keys::BestCollectAmount, 1250);
    {
      sc::ConstructionScope scope(world);
      auto& inventory = world.createObject("FishInventory").addComponent<Kestrel::FishTank::FishInventory>();
      // Species and places are loaded before the popup is built, and the reward checks below index
      // into both lists.
      inventory.LoadCatalogues(assets);
      world.createObject("ZoningController").addComponent<Brindle::Gameplay::ZoningController>().m_Zonings =
          Brindle::Gameplay::ZoningController::ReadZonings(assets);
      sc::RectTransform& canvas = buildCanvas();
      hub = &Brindle::UI::buildUpgradePanel(world, canvas);
      // Both panels get the money counter, whichever of them is active.
      for (UpgradeUIController* panel : {hub->m_UiController.get(), hub->m_UiControllerNew.get()})
        panel->statusMoneyController = money;
      popup = &Brindle::UI::buildFisherProgressPopup(world, canvas);
      Brindle::UI::connectFisherProgressPopup(*hub, *popup);
    }
    // Plenty for the single fisher level a test buys, so a missing level is never a matter of
    // price.
    money->MoneyAmount(100000);
    startServices();
  }

  // Asks the hub on each call, so the card is that of the active panel.
  Brindle::UI::UpgradeButtonController& fisherCard() {
    return *hub->UpgradeUIController()->ButtonOf(Brindle::kFisherTrack);
  }

  // Returns the labels in card order, the first card being level 1 with the label "2".
  std::vector<std::string> cardTexts() const {
    std::vector<std::string> texts;
    for (const auto& unit : popup->Units()) texts.push_back(unit->m_Text->text());
    return texts;
  }

  // A missing label becomes "(none)", so the comparison fails with a readable text and no null is
  // followed.
  static std::string text(const sc::Ref<sc::Text>& label) { return label ? label->text() : std::string("(none)"); }

  Brindle::UI::UpgradeUIHub* hub = nullptr;
  FisherProgressPopup* popup = nullptr;
};

TEST_F(FisherProgressPopupTest, OpenedFromTheFisherCardAtLevelThreeItShowsWhereTheFisherStands) {
  build(3);
  ASSERT_FALSE(popup->IsShown()) << "hidden until asked for";
  // Stops the test here if the card has no popup button, as the next line follows the reference.
  ASSERT_TRUE(fisherCard().buttonPopup);
  fisherCard().buttonPopup->onClick.raise();
  runSeconds(0.7f);

  ASSERT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->CurrentLevel(), 4);
  EXPECT_EQ(cardTexts(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7"})) << "levels 1 to 6";
  // Cards start at level 1, so index 2 is level 3.
  ASSERT_EQ(popup->HighlightedUnit(), popup->Units()[2].get());
  EXPECT_TRUE(popup->HighlightedUnit()->IsHighlighted()) << "level 3 is where the fisher stands";
  EXPECT_EQ(popup->HighlightedUnit()->transform().localScale(), sc::Vec3(1.3f));
  // Indices 3 to 5 are levels 4 to 6, all above the fisher's level 3.
  for (int i : {3, 4, 5}) {
    EXPECT_EQ(text(popup->Units()[i]->m_QuestionMark), "?") << "card " << i << " is locked";
    EXPECT_EQ(popup->Units()[i]->m_Icon->color(), sc::Color(0.0f, 0.0f, 0.0f, 1.0f)) << "card " << i;
  }
  EXPECT_EQ(text(popup->m_CurrentLevelText), "4");
  EXPECT_EQ(text(popup->m_NbSpeciesText), "3") << "the three species seen from the start";
  EXPECT_FALSE(popup->m_UnlockText->m_CanvasGroup->alpha() > 0.0f) << "no unlock line when only looking";
  EXPECT_EQ(popup->m_Container->anchoredPosition().x, 0.0f);
  EXPECT_TRUE(popup->m_UpgradeButton->gameObject().activeSelf()) << "fisher levels are left to buy";
}

TEST_F(FisherProgressPopupTest, BuyingLevelFourOpensItWithTheLevelUpAndHandsOutTheRewards) {
  build(3);
  fisherCard().button->onClick.raise();
  ASSERT_EQ(store().getInt(Keys::FisherUpgrade, 0), 4);
  // Longer than the 0.7 s of a plain opening, since the slide to the next card has to finish too.
  runSeconds(1.2f);

  ASSERT_TRUE(popup->IsShown());
  // The cards keep their levels during a level-up; the container moves by one card and the
  // highlight passes from index 2 to index 3.
  EXPECT_EQ(cardTexts(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7"})) << "levels 1 to 6";
  EXPECT_EQ(text(popup->m_CurrentLevelText), "5");
  EXPECT_FLOAT_EQ(popup->m_Container->anchoredPosition().x, -popup->UnitWidth()) << "slid on by one card";
  // With a width of zero the slide check above would hold without any movement.
  EXPECT_GT(popup->UnitWidth(), 0.0f);
  EXPECT_FALSE(popup->Units()[2]->IsHighlighted());
  EXPECT_TRUE(popup->Units()[3]->IsHighlighted()) << "level 4 is highlighted now";
  EXPECT_EQ(text(popup->m_UnlockText->m_Text), "New Fish Discovered! Let's Fish It!");

  // Level 4 brings the fisherman's sixth species (Snapper) into the water.
  const auto& catalogue = Kestrel::FishTank::FishInventory::Instance()->Fishes();
  EXPECT_TRUE(catalogue[5]->SaveInfo().IsVisibleInGame) << catalogue[5]->assetName;
  // The seventh species must stay hidden: one level brings in one species, not the rest of the
  // list.
  EXPECT_FALSE(catalogue[6]->SaveInfo().IsVisibleInGame) << catalogue[6]->assetName;
}

TEST_F(FisherProgressPopupTest, AWatchedVideoBuysTheNextLevelFreeAndAnUnfinishedOneNothing) {
  build(3);
  fisherCard().buttonPopup->onClick.raise();
  runSeconds(0.7f);
  // Read once the popup is open, so the later comparison covers only the video purchase.
  const int moneyBefore = money->MoneyAmount();

  popup->m_UpgradeButton->onClick.raise();
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos.back().placement, "RV_UpgradeFishermanPopup");
  // An unfinished video leaves level 3 in place, and the second tap below shows that the button
  // can still ask for another.
  answerVideo(false);
  EXPECT_EQ(store().getInt(Keys::FisherUpgrade, 0), 3);

  popup->m_UpgradeButton->onClick.raise();
  answerVideo(true);
  runSeconds(1.2f);
  EXPECT_EQ(store().getInt(Keys::FisherUpgrade, 0), 4);
  EXPECT_EQ(money->MoneyAmount(), moneyBefore) << "free";
  EXPECT_EQ(text(popup->m_CurrentLevelText), "5") << "reopened with the level-up";
}

TEST_F(FisherProgressPopupTest, ReachingLevelFiveUnlocksTheSecondPlaceAndCountsIt) {
  build(4);
  Brindle::Gameplay::ZoningController* places = Brindle::Gameplay::ZoningController::Instance();
  // Guards the index 1 used below.
  ASSERT_GE(places->Zonings().size(), 2u);
  // Locked at stored level 4, so the unlocking below can only come from the purchase.
  EXPECT_FALSE(places->Zonings()[1].SaveInfo.IsUnlocked);
  fisherCard().button->onClick.raise();
  // No frame runs after the tap: the place is unlocked within the click event itself.
  EXPECT_TRUE(places->Zonings()[1].SaveInfo.IsUnlocked);
  EXPECT_EQ(store().getInt(Keys::NbPlacesVisited, 0), 2);
  // Compares addresses, so the unlocked list has to point into the controller's own places and not
  // at copies.
  EXPECT_EQ(places->GetUnlockedZonings().back(), &places->Zonings()[1]) << "the next level is played there";
}

}  // namespace
