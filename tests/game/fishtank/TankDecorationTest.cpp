/*
 * Plays through the tank's decorations by tapping hotspots and buttons and stepping the world,
 * then reads the result from the popup page, the store and the scene. A test opens the tank, opens
 * a slot's page through its hotspot, buys or chooses there, and may reopen the tank to see what
 * was kept. Values the tank should start with go into the store before it is opened. Objects
 * inside the tank are looked up again after a reopening, because the main scene has been loaded in
 * between.
 */
#include "TankSceneFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishtank/DecorationButtonIcon.h"
#include "fishtank/FTD_Alguas.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FTD_WaterColor.h"
#include "fishtank/FTPC_GridSelection.h"
#include "fishtank/FTPC_Upgrade.h"
#include "fishtank/FishTank.h"
#include "fishtank/FishTankExitButton.h"
#include "fishtank/FishTankPopup.h"
#include "fishtank/InTankSelectionController.h"
#include "services/PylonHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace tank_test {
namespace {

using namespace Kestrel::FishTank;

// Starts each test with 5000 money, enough for the listed prices of 250 and 900, so a test about
// being short of money has to lower the amount itself.
class TankDecorations : public TankSceneFixture {
 protected:
  TankDecorations() {
    Brindle::Gameplay::Runtime::store().setInt("Money_Amount", 5000);
    // Every video asked for is watched to its end.
    videos = Kestrel::Distribution::PylonHandler::OnRewardedRequested.subscribe(
        [this](const std::function<void(bool)>& watched, const std::string& placement) {
          // The placement is noted before the answer goes back, so it is on record by the time the
          // reward takes effect. The answer is given inside the request, so no stepping is needed
          // to wait for a video.
          placements.push_back(placement);
          watched(true);
        });
  }

  // Finds the slot by its type: the pointer's type picks the decoration and the call fills it in.
  // Call it again after reopenTank instead of holding on to the reference.
  template <class Slot>
  Slot& slot() {
    Slot* found = nullptr;
    EXPECT_TRUE(manager().FishTank()->GetDecorationOfType(found));
    return *found;
  }
  // Opens the popup through the slot's hotspot.
  FishTankPopupContent* open(const FishTankDecoration& slot) {
    EXPECT_TRUE(tap("TankHotspot_" + slot.gameObject().name()));
    // Gives the popup time to finish appearing before its buttons are tapped. The returned content
    // is of the base type, so callers cast it to the page they expect, and a null cast means
    // another page opened.
    stepSeconds(0.4f);
    return FishTankPopup::Instance()->m_PopupContent.get();
  }
  // Turns the options into one text apiece, in button order. The active buy button decides: an
  // option for sale reads "buy" plus its price, such as "buy 250", and an owned one gives its
  // label, such as "EQUIPPED" or "CHOOSE".
  std::vector<std::string> labels(FTPC_GridSelection& grid) {
    std::vector<std::string> texts;
    for (const auto& button : grid.Buttons()) {
      const DecorationButtonIcon& option = *button.get();
      texts.push_back(option.m_BuyButton->gameObject().activeSelf() ? "buy " + option.m_BuyText->text()
                                                                     : option.m_Label->text());
    }
    return texts;
  }
  // Declared before the subscription that writes to it. Members are destroyed in reverse order, so
  // the connection goes first and its handler cannot reach a destroyed list.
  std::vector<std::string> placements;
  sc::ScopedConnection videos;

  // Leaves through the main scene and enters again, so that what the tank shows afterwards comes
  // from saved state and not from the objects of the earlier visit.
  void reopenTank() {
    world.loadScene(std::string(Brindle::Gameplay::SceneLoad::kMainScene));
    step();
    openTank();
    step();
  }
};

TEST_F(TankDecorations, FirstVisitShowsEachSlotsFirstOptionEquippedAndTheOthersPriced) {
  openTank();
  step();
  // The selection controller has as many buttons as the tank has decorations.
  EXPECT_EQ(world.findObjectOfType<InTankSelectionController>()->Buttons().size(),
            manager().FishTank()->FishTankDecorations.size());
  auto* grid = dynamic_cast<FTPC_GridSelection*>(open(slot<FTD_Alguas>()));
  ASSERT_NE(grid, nullptr);
  // The second option costs 250, the third is offered for a video and the fourth costs 900. Later
  // tests count on the 250 option being the first one still for sale.
  EXPECT_EQ(labels(*grid), (std::vector<std::string>{"EQUIPPED", "buy 250", "buy FREE", "buy 900"}));
}

// The slots' options show their painted pictures; a water colour shows itself as a swatch.
TEST_F(TankDecorations, OptionsShowTheirPicturesAndWaterColoursTheirSwatches) {
  openTank();
  step();
  // Opens a slot's page, collects one entry per option and closes the popup again, so it can be
  // called for one slot after another.
  const auto shown = [this](const FishTankDecoration& slot) {
    std::vector<std::string> pictures;
    auto* grid = dynamic_cast<FTPC_GridSelection*>(open(slot));
    EXPECT_NE(grid, nullptr);
    if (!grid) return pictures;
    for (const auto& button : grid->Buttons()) {
      const DecorationButtonIcon& option = *button.get();
      // A swatch needs both signs: text in the glyph and an icon colour other than white. An
      // option with only one of them is reported by its sprite name and would fail the comparison
      // with "swatch".
      const bool swatch = option.m_IconGlyph->text() != "" && option.m_Icon->color() != sc::Color::white();
      pictures.push_back(swatch ? "swatch" : option.m_Icon->sprite().name);
      if (!swatch) {
        // The size limit applies to painted pictures only. A swatch is a plain colour and may be
        // drawn at whatever size.
        EXPECT_LE(option.m_Icon->gameObject().getComponent<sc::RectTransform>()->rect().width,
                  DecorationButtonIcon::kPictureSize * 1.5f)
            << "drawn much larger than painted, it blurs";
      }
    }
    // Hides the popup and waits it out, so the next slot's hotspot is tapped with the tank in view
    // again.
    FishTankPopup::Instance()->Display(false);
    stepSeconds(0.4f);
    return pictures;
  };
  EXPECT_EQ(shown(slot<FTD_Alguas>()),
            (std::vector<std::string>{"icons/decorations/Meadow", "icons/decorations/Reeds", "icons/decorations/Coral",
                                      "icons/decorations/Garden"}));
  EXPECT_EQ(shown(slot<FTD_WaterColor>()), std::vector<std::string>(5, "swatch"));
}

TEST_F(TankDecorations, ABoughtOptionIsShownAtOncePopsInAndStaysOwnedAfterTheGameIsReopened) {
  openTank();
  step();
  auto* grid = dynamic_cast<FTPC_GridSelection*>(open(slot<FTD_Alguas>()));
  ASSERT_NE(grid, nullptr);
  int purchases = 0;
  // Declared after the counter it refers to, so it is dropped before the counter goes out of
  // scope.
  const sc::ScopedConnection bought = FishTankDecorationData::OnDecorationPurchased.subscribe(
      [&purchases](FishTankDecorationData&) { ++purchases; });
  // Several options may carry a button of this name. The first option is equipped and its buy
  // button is inactive, so the tap lands on the second one, at 250.
  ASSERT_TRUE(tap("DecorationBuyButton"));
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(Brindle::Gameplay::Runtime::store().getInt("Money_Amount"), 5000 - 250);
  // The option equipped before stays owned and turns to "CHOOSE", while the two unbought ones keep
  // their prices. The same grid is read again, so the page must refresh without being reopened.
  EXPECT_EQ(labels(*grid), (std::vector<std::string>{"CHOOSE", "EQUIPPED", "buy FREE", "buy 900"}));
  EXPECT_LT(slot<FTD_Alguas>().transform().localScale().x, 1.6f) << "popping in";
  // Half a second is enough for the pop-in to end at the normal scale of exactly 1.
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(slot<FTD_Alguas>().transform().localScale().x, 1.0f);
  EXPECT_EQ(slot<FTD_Alguas>().m_CurrentDecoration->name(), "Reed");

  // Both the equipped index and the unlocked flag must survive. Checking only the index would miss
  // an option that is shown but offered for sale again.
  reopenTank();
  EXPECT_EQ(slot<FTD_Alguas>().CurrentIndex(), 1);
  EXPECT_TRUE(slot<FTD_Alguas>().m_Decorations[1]->SaveInfo.IsUnlocked);
}

TEST_F(TankDecorations, TooLittleMoneyBuysNothing) {
  // Replaces the fixture's 5000 before the tank opens. With 100 the cheapest priced option, at
  // 250, is out of reach.
  Brindle::Gameplay::Runtime::store().setInt("Money_Amount", 100);
  openTank();
  step();
  auto* grid = dynamic_cast<FTPC_GridSelection*>(open(slot<FTD_Alguas>()));
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(tap("DecorationBuyButton"));
  EXPECT_EQ(slot<FTD_Alguas>().CurrentIndex(), 0);
  EXPECT_EQ(Brindle::Gameplay::Runtime::store().getInt("Money_Amount"), 100);
  // Index 1 is the option that was tapped. Its buy button wears the inactive colour because the
  // money does not cover the price.
  EXPECT_EQ(grid->Buttons()[1].get()->m_BuyBackground->color(), DecorationButtonIcon::kInactiveColor);
}

TEST_F(TankDecorations, ChoosingAWaterColourTintsTheFogTheBackdropAndTheCamera) {
  openTank();
  step();
  FTD_WaterColor& water = slot<FTD_WaterColor>();
  ASSERT_NE(dynamic_cast<FTPC_GridSelection*>(open(water)), nullptr);
  ASSERT_TRUE(tap("DecorationBuyButton"));
  // The tint is taken from the second option's own data, so the test holds whatever colour that
  // option is given. Fog, camera background and backdrop must all match it, or a seam would show
  // between them.
  const sc::Color tint = water.m_Decorations[1]->m_Color;
  EXPECT_EQ(world.system<sc::RenderSystem>().settings().fogColor, tint);
  EXPECT_EQ(sc::Camera::findMain(world)->backgroundColor(), tint);
  EXPECT_EQ(world.findObject("WaterBackdrop")->getComponent<sc::MeshRenderer>()->propertyBlock().color("_BaseColor"), tint);
}

// Level 2 is paid with money, 3 and 99 are multiples of three and go by video, and 100 is the cap
// with nothing left to buy. The cases share one world, so money spent and placements add up across
// them.
TEST_F(TankDecorations, TheCapacityPagePricesByMoneyThenEveryThirdLevelByVideoUpToOneHundred) {
  struct Case {
    int level;
    bool byVideo;
    bool offered;
  };
  for (const Case c : {Case{2, false, true}, Case{3, true, true}, Case{99, true, true}, Case{100, false, false}}) {
    // Stored before the tank is reopened, so that the tag on the model and the page both start
    // from this level.
    Brindle::Gameplay::Runtime::store().setInt(FTD_WaterCleaner::c_UpgradeLevelKey, c.level);
    reopenTank();
    const sc::Text* tag = slot<FTD_WaterCleaner>().m_InGameValue.get();
    ASSERT_NE(tag, nullptr) << "the model shows its level";
    EXPECT_EQ(tag->text(), std::to_string(c.level));
    auto* page = dynamic_cast<FTPC_Upgrade*>(open(slot<FTD_WaterCleaner>()));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_BuyButton->gameObject().activeSelf(), c.offered) << "level " << c.level;
    // At the cap the page has a closing message in place of an offer, so the purchase steps below
    // are skipped.
    if (!c.offered) {
      EXPECT_EQ(page->m_Description->text(), "Your fish tank is fully upgraded. Well done!");
      continue;
    }
    // Asks the page's own price rule for the expected amount, so this checks that the text follows
    // the rule and not what the rule charges.
    const std::string price = std::to_string(FTPC_Upgrade::PriceAfter(c.level, &slot<FTD_WaterCleaner>()));
    EXPECT_EQ(page->m_BuyText->text(), c.byVideo ? "FREE" : price) << "level " << c.level;
    ASSERT_TRUE(tap("TankUpgradeBuyButton"));
    EXPECT_EQ(FTD_WaterCleaner::StoredUpgradeLevel(), c.level + 1) << "level " << c.level;
    // The tag was fetched before the purchase and must change in place, without the tank being
    // reopened.
    EXPECT_EQ(tag->text(), std::to_string(c.level + 1));
  }
  // The popup is still open from the last case, level 100, so its page can be read once more.
  auto* page = dynamic_cast<FTPC_Upgrade*>(FishTankPopup::Instance()->m_PopupContent.get());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_Description->text(), "Your fish tank is fully upgraded. Well done!");
  EXPECT_EQ(FTPC_Upgrade::PriceAfter(1, nullptr), 100) << "a page on another slot prices at 100";
  // Two entries, from levels 3 and 99. The money purchase at level 2 must not ask for a video.
  EXPECT_EQ(placements, (std::vector<std::string>{"RV_FT_Upgrade", "RV_FT_Upgrade"}));
}

TEST_F(TankDecorations, TheFishCareLevelTagSitsOnTheSlotsModel) {
  Brindle::Gameplay::Runtime::store().setInt(FTD_WaterCleaner::c_UpgradeLevelKey, 12);
  openTank();
  const FTD_WaterCleaner& cleaner = slot<FTD_WaterCleaner>();
  ASSERT_NE(cleaner.m_InGameValue.get(), nullptr);
  EXPECT_EQ(cleaner.m_InGameValue->text(), "12");
  const sc::Camera* camera = sc::Camera::findMain(world);
  ASSERT_NE(camera, nullptr);
  // The model stands in the world and the tag in the interface, so the model's position is
  // projected to the screen before the two are compared.
  const sc::Vec3 model = camera->worldToScreenPoint(cleaner.transform().position());
  const auto* tag = world.findObject("TankCapacityTag")->getComponent<sc::RectTransform>();
  EXPECT_TRUE(tag->screenRect().contains({model.x, model.y}));
}

TEST_F(TankDecorations, TheEditButtonShowsAndHidesTheHotspotsAndTheChoiceIsKept) {
  openTank();
  step();
  // Looks the controller up at every call, so the same check works on the new one after the tank
  // is reopened. Being interactable stands for being shown.
  const auto shown = [this] { return world.findObjectOfType<InTankSelectionController>()->m_CanvasGroup->interactable(); };
  EXPECT_TRUE(shown()) << "shown on the first visit";
  ASSERT_TRUE(tap("TankEditButton"));
  EXPECT_FALSE(shown());
  reopenTank();
  EXPECT_FALSE(shown());
  ASSERT_TRUE(tap("TankEditButton"));
  EXPECT_TRUE(shown());
}

TEST_F(TankDecorations, TheExitButtonReturnsToTheGameSceneOfThePlayersVariant) {
  openTank();
  ASSERT_TRUE(tap("TankExitButton"));
  step();
  EXPECT_EQ(world.activeScene().name(), "Main");
  // One switch is on at a time, so each scene name is tied to its own setting. The first is turned
  // off again before the second is turned on.
  Brindle::Gameplay::RemoteConfigLoader::IdleArcadeConfig.IsEnabled = true;
  EXPECT_EQ(FishTankExitButton::GameSceneName(), "Main_Idle_Arcade");
  Brindle::Gameplay::RemoteConfigLoader::IdleArcadeConfig.IsEnabled = false;
  Brindle::Gameplay::RemoteConfigLoader::DynamicControlConfig.IsEnabled = true;
  EXPECT_EQ(FishTankExitButton::GameSceneName(), "Main_DynamicControl");
}

}  // namespace
}  // namespace tank_test
