// The footer as the game scene builds it: which bar a player gets, the stored open or closed
// choice, the slide and the arrow, and how far the hide button is lifted off the bottom edge.

#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenSafeArea.h"
#include "tests/support/FreshStaticState.h"
#include "ui/screens/GameFooterBuilder.h"
#include "ui/widgets/FooterHider.h"
#include "ui/widgets/FooterPositionCheck.h"
#include "ui/widgets/FeatureScenes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::UI::FooterHider;
using Brindle::UI::FooterPositionCheck;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kKey = "DefaultOpeningStateKey";

class FooterTest : public sc::test::FreshStaticState {
 protected:
  // The build list holds the tank's and the shop's scenes unless told otherwise.
  explicit FooterTest(bool featureScenes = true) {
    RemoteConfigLoader::FishTankConfig.IsEnabled = true;
    RemoteConfigLoader::ShopConfig.IsEnabled = true;
    world.input().setScreenSize({540.0f, 960.0f});
    if (!featureScenes) return;
    for (const char* scene : {Brindle::UI::FeatureScenes::kFishTank, Brindle::UI::FeatureScenes::kShop})
      world.addScene(scene, [](sc::World&, sc::Scene&) {});
  }
  ~FooterTest() override {
    world.shutdown();
  }

  void build(bool insideSafeArea = true) {
    sc::ConstructionScope scope(world);
    sc::Canvas& canvas = world.createObject("GameCanvas").addComponent<sc::Canvas>();
    canvas.setMatchWidthOrHeight(0.0f);
    sc::RectTransform& layer = canvas.rectTransform().addChild("Footer");
    layer.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layer.setSizeDelta({0.0f, 0.0f});
    if (insideSafeArea) layer.gameObject().addComponent<sc::SafeArea>();
    Brindle::UI::buildGameFooter(layer);
  }

  void runSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) world.step(kFrame);
  }
  void tapHider() {
    const sc::Vec2 centre = object("FooterHiderButton").getComponent<sc::RectTransform>()->screenRect().center();
    world.input().queuePointerDown(centre);
    world.step(kFrame);
    world.input().queuePointerUp();
    world.step(kFrame);
  }

  sc::GameObject& object(const char* name) {
    sc::GameObject* found = world.findObject(name, true);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  float barY() { return object("Bar").transform().localPosition().y; }
  float arrowDegrees() { return object("Arrow").transform().localEulerAngles().z; }
  sc::KeyValueStore& store() { return Brindle::Gameplay::Runtime::store(); }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
};

TEST_F(FooterTest, TheStoredChoiceDecidesHowTheFooterStarts) {
  struct Case {
    std::optional<int> stored;
    bool open;
  };
  for (const Case c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{5, false}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    if (c.stored) store().setInt(kKey, *c.stored);
    build();
    runSeconds(0.4f);
    EXPECT_FLOAT_EQ(barY(), c.open ? FooterHider::kShownY : FooterHider::kHiddenY);
    // The arrow points down while the footer is open (a press hides it), up while it is closed.
    EXPECT_NEAR(std::abs(arrowDegrees()), c.open ? 180.0f : 0.0f, 0.01f);
    world.destroyImmediately(object("GameCanvas"));
    store().deleteKey(kKey);
  }
}

TEST_F(FooterTest, APressFlipsTheStoredChoiceAndSlidesTheBar) {
  build();
  runSeconds(0.4f);
  tapHider();
  EXPECT_EQ(store().getInt(kKey, -1), 0);
  runSeconds(FooterHider::kMoveSeconds);
  EXPECT_FLOAT_EQ(barY(), FooterHider::kHiddenY);
  EXPECT_NEAR(arrowDegrees(), 0.0f, 0.01f);

  // A press while the bar is still on its way up first puts it at the top: it then heads down
  // from there, not from part way.
  tapHider();
  tapHider();
  EXPECT_EQ(store().getInt(kKey, -1), 0);
  EXPECT_GT(barY(), FooterHider::kShownY - 50.0f);
  runSeconds(FooterHider::kMoveSeconds);
  EXPECT_FLOAT_EQ(barY(), FooterHider::kHiddenY);
}

TEST_F(FooterTest, EachPlayerGetsTheBarOfTheirFeatures) {
  RemoteConfigLoader::HappinessConfig.IsEnabled = true;
  build();
  EXPECT_FALSE(object("FooterClassic").activeSelf());
  EXPECT_TRUE(object("FooterNew").activeSelf());
  world.destroyImmediately(object("GameCanvas"));

  RemoteConfigLoader::FishTankConfig.IsEnabled = false;
  RemoteConfigLoader::ShopConfig.IsEnabled = false;
  build();
  EXPECT_EQ(world.findObject("FooterHiderButton"), nullptr);  // nothing to show, nothing to hide
}

// A build whose list lacks the tank's and the shop's scenes: their buttons would open nothing.
class FooterOfABuildWithoutTheirScenesTest : public FooterTest {
 protected:
  FooterOfABuildWithoutTheirScenesTest() : FooterTest(false) {}
};

TEST_F(FooterOfABuildWithoutTheirScenesTest, NoButtonLeadsToAMissingScene) {
  build();
  EXPECT_EQ(world.findObject("FishTankButton", true), nullptr);
  EXPECT_EQ(world.findObject("ShopButton", true), nullptr);
  EXPECT_EQ(world.findObject("FooterHiderButton", true), nullptr);

  world.destroyImmediately(object("GameCanvas"));
  world.addScene(Brindle::UI::FeatureScenes::kFishTank, [](sc::World&, sc::Scene&) {});
  build();
  EXPECT_NE(world.findObject("FishTankButton", true), nullptr) << "shown once its scene is in the build";
}

TEST_F(FooterTest, TheShopHasADoorOfItsOwnOutsideTheBar) {
  RemoteConfigLoader::FishTankConfig.IsEnabled = false;
  build();
  EXPECT_EQ(world.findObject("ShopButton", true), nullptr);
  EXPECT_EQ(world.findObject("FooterHiderButton", true), nullptr);
}

TEST_F(FooterTest, TheHideButtonClearsTheBottomOfTheScreenOnce) {
  // 540 x 960 pixels show 1080 x 1920 canvas units: 40 pixels of home bar are 80 units.
  world.system<sc::ScreenSafeArea>().setRect({0.0f, 40.0f, 540.0f, 880.0f});
  for (const bool insideSafeArea : {true, false}) {
    SCOPED_TRACE(insideSafeArea ? "inside the safe area" : "on the bare canvas");
    build(insideSafeArea);
    sc::GameObject& tab = object("FooterHiderButton");
    EXPECT_FLOAT_EQ(tab.getComponent<FooterPositionCheck>()->Lift(),
                    insideSafeArea ? FooterPositionCheck::kClearance : 80.0f + FooterPositionCheck::kClearance);
    world.step(kFrame);
    EXPECT_FLOAT_EQ(tab.getComponent<sc::RectTransform>()->canvasRect().y,
                    80.0f + FooterPositionCheck::kClearance);
    world.destroyImmediately(object("GameCanvas"));
  }
}

}  // namespace
