/*
 * Raises the game's static events by hand and checks how the rope, a hand's attachment point and
 * the energy bar react. Objects are built and wired inside a ConstructionScope, and the events
 * follow once that scope has closed. Most reactions are checked right after the raise, while an
 * animated energy change also needs runFrames before its end value can be read. The energy bar
 * tests share a small fixture that keeps a count of danger flashes.
 */
#include "tests/game/fisherman/FishermanFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "fisherman/EnergyBar.h"
#include "fisherman/RopeAttachmentController.h"
#include "fisherman/RopeController.h"
#include "ui/widgets/ScreenEvents.h"

namespace fisher_test {
namespace {

using Brindle::UI::EnergyBar;

TEST_F(FishermanFixture, TheRopeLooksItsLevelsWithTheLastEntryForHigherOnes) {
  PlayerController& fisherman = createFisherman();
  sc::LineRenderer* line = nullptr;
  Brindle::Gameplay::RopeController* rope = nullptr;
  {
    sc::ConstructionScope scope(world);
    sc::GameObject& ropeObject = world.createObject("Rope");
    line = &ropeObject.addComponent<sc::LineRenderer>();
    rope = &ropeObject.addComponent<Brindle::Gameplay::RopeController>();
    rope->ropeMeshRenderer = *line;
    rope->playerController = fisherman;
    for (const char* name : {"Rope0", "Rope1", "Rope2", "Rope3"})
      rope->ropeUpgradeMaterials.push_back(std::make_shared<sc::Material>("Standard", name));
    rope->ropeSpeedUpgradeTextures = {"Speed0", "Speed1"};
  }

  // Level 7 lies past the four materials, so the lookup stops at index 3, "Rope3". No speed level
  // has been raised yet, and the texture is that of level 0.
  GameController::OnRopeUpgraded.raise(7, 3.0f, false);
  ASSERT_NE(line->material(), nullptr);
  EXPECT_EQ(line->material()->name(), "Rope3");
  EXPECT_EQ(line->material()->texture("_BaseMap"), "Speed0");
  GameController::OnSpeedUpgraded.raise(1, -0.1f, false);
  EXPECT_EQ(line->material()->texture("_BaseMap"), "Speed1");
  // The speed texture went to the renderer's own material. The entry in the upgrade list must stay
  // untextured, or a speed change would leak into the shared list.
  EXPECT_EQ(rope->ropeUpgradeMaterials[3]->texture("_BaseMap"), "");
}

TEST_F(FishermanFixture, AHandPointFallsToTheFishermanWhileItDancesAndReturnsAtTheNextLevel) {
  PlayerController& fisherman = createFisherman();
  sc::GameObject* hand = nullptr;
  {
    sc::ConstructionScope scope(world);
    fisherman.transform().setPosition({3.0f, 0.0f, -2.0f});
    hand = &world.createObject("RightHand", &fisherman.transform());
    hand->transform().setLocalPosition({0.4f, 1.2f, 0.0f});
    hand->addComponent<Brindle::Gameplay::RopeAttachmentController>().isRight = true;
  }
  GameController::OnLevelComplete.raise();
  EXPECT_EQ(hand->transform().parent(), nullptr);
  // The hand stood at (3.4, 1.2, -2) in the world. Once detached it sits exactly on the
  // fisherman's origin, with its offset dropped.
  EXPECT_EQ(hand->transform().position(), sc::Vec3(3.0f, 0.0f, -2.0f));
  GameController::OnLevelLoaded.raise(1);
  EXPECT_EQ(hand->transform().parent(), &fisherman.transform());
  // The hand comes back with a zero local position, not with the (0.4, 1.2, 0) it was created
  // with.
  EXPECT_EQ(hand->transform().localPosition(), sc::Vec3(0.0f));
}

class EnergyBarTest : public FishermanFixture {
 protected:
  EnergyBarTest() {
    sc::ConstructionScope scope(world);
    sc::GameObject& root = world.createObject("EnergyBar");
    slider = &world.createObject("Slider", &root.transform()).addComponent<sc::Slider>();
    icon = &world.createObject("DangerIcon", &root.transform());
    bar = &root.addComponent<EnergyBar>();
    bar->_slider = *slider;
    bar->_dangerIcon = icon->transform();
    listen(EnergyBar::OnDangerFlashed, [this] { ++flashes; });
  }

  sc::Slider* slider = nullptr;
  sc::GameObject* icon = nullptr;
  EnergyBar* bar = nullptr;
  int flashes = 0;
};

TEST_F(EnergyBarTest, TheWarningFlashesBelowATenthAndAfterAnAnimatedDropBelowAFiftieth) {
  PlayerController::OnCurrentEnergyChange.raise(0.5f, false);
  EXPECT_FALSE(bar->DangerShown());
  PlayerController::OnCurrentEnergyChange.raise(0.08f, false);
  EXPECT_TRUE(bar->DangerShown());
  EXPECT_TRUE(icon->activeSelf());
  // The same value again while the warning is already up must not count as a second flash.
  PlayerController::OnCurrentEnergyChange.raise(0.08f, false);
  EXPECT_EQ(flashes, 1);

  // Animated from 0.5 to 0.07: the bar starts above a tenth, and ends above a fiftieth.
  PlayerController::OnCurrentEnergyChange.raise(0.5f, false);
  EXPECT_FALSE(bar->DangerShown());
  PlayerController::OnCurrentEnergyChange.raise(0.07f, true);
  EXPECT_FALSE(bar->DangerShown());
  runFrames(10);
  EXPECT_NEAR(slider->value(), 0.07f, 1e-4f);
  EXPECT_FALSE(bar->DangerShown());
  // The bar stands at 0.07, already below a tenth, so the warning comes at the start of the
  // animation. It is the second flash, after the one at 0.08; the drop from 0.5 to 0.07 added
  // none.
  PlayerController::OnCurrentEnergyChange.raise(0.03f, true);  // starts below a tenth
  EXPECT_TRUE(bar->DangerShown());
  runFrames(10);
  EXPECT_TRUE(bar->DangerShown());
  EXPECT_EQ(flashes, 2);
}

TEST_F(EnergyBarTest, TheBarShowsWhileALevelIsPlayedAndHidesWhenItEndsAndBehindTheOtherScreens) {
  using Brindle::UI::ScreenEvents;
  const auto shown = [this] { return bar->gameObject().activeSelf(); };
  // The warning is raised first so that its absence after the aquarium closes proves it was
  // cleared.
  PlayerController::OnCurrentEnergyChange.raise(0.05f, false);
  ASSERT_TRUE(bar->DangerShown());
  GameController::OnLevelComplete.raise();
  EXPECT_FALSE(shown());
  ScreenEvents::OnShowAquarium.raise();
  EXPECT_FALSE(shown());
  ScreenEvents::OnHideAquarium.raise();
  EXPECT_TRUE(shown()) << "back with the upgrade screen after the aquarium";
  EXPECT_FALSE(icon->activeSelf()) << "the warning of the last level is gone";
  ScreenEvents::OnShowSagaMap.raise();
  EXPECT_FALSE(shown());
  // The next level, and every one after it, is played with the bar.
  for (int level = 0; level < 3; ++level) {
    // Several rounds are needed: a bar that lost its subscriptions on being hidden could still
    // pass the first one.
    GameController::OnLevelStarted.raise();
    EXPECT_TRUE(shown()) << "level " << level;
    GameController::OnLevelComplete.raise();
    EXPECT_FALSE(shown());
  }
}

}  // namespace
}  // namespace fisher_test
