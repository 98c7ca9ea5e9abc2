// The skins in a whole headless run of the game with the shop on: from level 3 the built-in player
// wins its way to level 4, whose skin the unlock popup offers as the aquarium closes; the video
// claims it, the fisherman puts it on at once and dances, the changing room shows it claimed and
// worn, and back at the water the fisherman still wears it.

#include "app/GameApp.h"
#include "core/PrefsKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fisherman/PlayerController.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/shop/ChangingRoomController.h"
#include "ui/shop/ShopUIController.h"
#include "ui/shop/SkinButton.h"
#include "ui/skins/SkinUnlockPopupController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::PlayerController;

// Reads the outfit as the name of the object behind PlayerCharacter(). With no fisherman or no
// figure it gives an empty string, which the probe below takes as "not seen yet".
std::string wornBy(const PlayerController* fisherman) {
  const sc::Transform* figure = fisherman ? fisherman->PlayerCharacter() : nullptr;
  return figure ? figure->gameObject().name() : "";
}

class SkinsScenarioTest : public sc::test::FreshStaticState {
 protected:
  sc::test::TempDirectory folder;
};

TEST_F(SkinsScenarioTest, ASkinClaimedInThePopupIsWornAtOnceAndShowsClaimedAndWornInTheChangingRoom) {
  const std::string saveDir = (folder.path() / "save").string();
  // Stored before the app is built, so the run starts from it. Every later check depends on that
  // level, so a failed write ends the test here.
  ASSERT_TRUE(scenario::storeInt(saveDir, Brindle::Data::PrefsKeys::LevelUiNo, 3));
  sc::LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.seconds = 60.0;
  options.saveDir = saveDir;
  options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
  options.servicesFile = folder.write("services.json", R"({"remoteConfig": {"ShopConfig": {"IsEnabled": true}}})");

  // Filled by the callbacks during the run and checked after it. The defaults are values the
  // checks reject, so a step that never happens fails its expectation.
  struct Seen {
    std::vector<std::string> scenes;
    int claimed = -1;
    // Set by the claim event and taken by the next probe frame in Main, so the figure and the
    // dance are read once, right after the claim, and later frames can't overwrite them.
    bool claimPending = false;
    std::string wornAfterClaim;
    bool dancedAfterClaim = false;
    std::string onPodium;
    bool cardClaimed = false;
    bool cardWorn = false;
    std::string wornBackAtTheWater;
  } seen;
  sc::log::Capture capture;
  // Declared outside the setup lambda, so the subscriptions outlast it and are still live when the
  // events arrive.
  std::vector<sc::ScopedConnection> connections;
  sc::GameApp app(options, [&](sc::World& world) {
    registerScenes(world);
    connections.emplace_back(Brindle::UI::SkinUnlockPopupController::OnSkinBought.subscribe([&seen](int skin) {
      seen.claimed = skin;
      seen.claimPending = true;
    }));
    connections.emplace_back(world.sceneLoaded.subscribe([&world, &seen](sc::Scene& scene) {
      seen.scenes.push_back(scene.name());
      auto& probe = world.createObject("SkinProbe").addComponent<scenario::FrameProbe>();
      if (scene.name() == "Main") {
        // Worked out once per load, after the scene's own name is added. With Main, Shop, Main in
        // the list, the first Main gives false and the second true.
        const bool back = std::count(seen.scenes.begin(), seen.scenes.end(), "Shop") > 0;
        probe.onFrame = [&seen, back](sc::World&) {
          const PlayerController* fisherman = PlayerController::Instance();
          // Tries again each frame while the name is empty, then keeps the first figure seen after
          // the shop.
          if (back && seen.wornBackAtTheWater.empty()) seen.wornBackAtTheWater = wornBy(fisherman);
          if (!seen.claimPending) return;
          seen.claimPending = false;
          seen.wornAfterClaim = wornBy(fisherman);
          const sc::Animator* animator = fisherman ? fisherman->_animator.get() : nullptr;
          seen.dancedAfterClaim = animator && animator->boolValue("LevelCompleted");
        };
      } else if (scene.name() == "Shop") {
        probe.onFrame = [&seen](sc::World& shopWorld) {
          const auto* shop = shopWorld.findObjectOfType<Brindle::Shop::ShopUIController>();
          const auto* room = shopWorld.findObjectOfType<Brindle::Shop::ChangingRoomController>();
          // The skin number is also the index of its card, so skin 1 needs at least two buttons in
          // the list. Until the shop, the room and the card exist, the frame is passed over.
          if (!shop || !room || seen.claimed < 0 || shop->_skinButtons.size() <= static_cast<std::size_t>(seen.claimed)) return;
          const Brindle::Shop::SkinButton* card = shop->_skinButtons[static_cast<std::size_t>(seen.claimed)].get();
          if (!card) return;
          // A claimed card can be pressed and no longer shows its get-it button. These fields are
          // rewritten each frame, so the checks see the card as it last stood in the shop.
          seen.cardClaimed = card->_button->interactable() && !card->_getItButton->gameObject().activeSelf();
          seen.cardWorn = card->equippedImage->activeSelf();
          if (const sc::GameObject* figure = room->Character()) seen.onPodium = figure->name();
        };
      }
    }));
  });
  EXPECT_EQ(app.run(), 0);
  EXPECT_TRUE(capture.contains("Autoplay: took skin 1 with a video")) << ::testing::PrintToString(capture.lines());
  // The checks that follow are about this skin, so the test stops if none or another was claimed.
  ASSERT_EQ(seen.claimed, 1);
  EXPECT_EQ(seen.wornAfterClaim, "Skin/Sailor") << "put on the moment it is claimed";
  EXPECT_TRUE(seen.dancedAfterClaim);
  EXPECT_TRUE(capture.contains("Autoplay: opened the changing room"));
  EXPECT_TRUE(seen.cardClaimed);
  EXPECT_TRUE(seen.cardWorn);
  EXPECT_EQ(seen.onPodium, "Skin/Sailor");
  EXPECT_TRUE(capture.contains("Autoplay: left the changing room"));
  EXPECT_EQ(seen.wornBackAtTheWater, "Skin/Sailor");
}

}  // namespace
