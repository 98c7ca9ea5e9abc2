// The game scene as the real program builds it: the interface's panels are handed every other
// object they work with by the scene's builders (nothing finds them by looking through the
// scene), and the controls handed the level flow act on it.

#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "goals/RV_CohortLevelCompleteController.h"
#include "goals/RV_NetTooSmallPopup.h"
#include "goals/RV_OutOfEnergyPanelController.h"
#include "goals/TargetsAmountController.h"
#include "map/Aquarium.h"
#include "scenes/SceneList.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/screens/UIController.h"
#include "ui/widgets/MainHeader.h"
#include "ui/widgets/MainHeaderHub.h"
#include "upgrades/UpgradeUIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Brindle::UI;
using Brindle::Gameplay::Aquarium;
using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;

// Each test passes inGameScene a function holding its checks. The helper runs the whole program
// headless on a temporary save folder and calls that function from the world's sceneLoaded event,
// inside app.run(), while the scene's objects are alive. Pointers found there must not be kept for
// after the run. A fatal assertion inside the function leaves only that function, and the program
// still runs to its end.
class InterfaceWiringScenarioTest : public sc::test::FreshStaticState {
 protected:
  // Starts the program and calls look with the game scene's world once it stands.
  void inGameScene(const std::function<void(sc::World&)>& look) {
    // Declared before the app, so the folder is destroyed after it and the program has its save
    // directory for its whole life.
    sc::test::TempDirectory folder;
    sc::LaunchOptions options;
    options.headless = true;
    // No script or quit request ends this run, so the time limit does.
    options.seconds = 1.0;
    options.saveDir = folder.path().string();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    bool looked = false;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      world.sceneLoaded.subscribe([&](sc::Scene& scene) {
        // Other scenes raise the same event, and the flag keeps a second load of the game scene
        // from repeating the checks.
        if (scene.name() != "Main" || looked) return;
        looked = true;
        look(world);
      });
    });
    EXPECT_EQ(app.run(), 0);
    // The checks live in a callback, so a run that did not reach the game scene would otherwise
    // pass without having checked anything.
    EXPECT_TRUE(looked) << "the game scene never stood";
  }
};

TEST_F(InterfaceWiringScenarioTest, EveryPanelIsHandedWhatItWorksWith) {
  inGameScene([](sc::World& world) {
    const GameController* game = world.findObjectOfType<GameController>(true);
    const UIController* screens = world.findObjectOfType<UIController>(true);
    const RV_CohortLevelCompleteController* levelComplete = world.findObjectOfType<RV_CohortLevelCompleteController>(true);
    const RV_OutOfEnergyPanelController* outOfEnergy = world.findObjectOfType<RV_OutOfEnergyPanelController>(true);
    const Aquarium* aquarium = world.findObjectOfType<Aquarium>(true);
    // The table below dereferences these pointers while it is being built, so a missing object has
    // to stop the checks here.
    ASSERT_TRUE(game && screens && levelComplete && outOfEnergy && aquarium);

    // Where the expected object is at hand the row compares identity, so a link to a different
    // instance of the right type fails too. The other rows only ask that something was handed
    // over.
    const std::vector<std::pair<const char*, bool>> handed = {
        {"screens: the level flow", screens->gameController.get() == game},
        {"screens: the level-complete offer", screens->_rvCohortLevelComplete.get() == levelComplete},
        {"screens: the out-of-energy offer", screens->_rvOutOfEnergyPopup.get() == outOfEnergy},
        {"screens: the plain net-too-small popup", screens->_netTooSmallPopup.get() != nullptr},
        {"screens: the net-too-small offer", screens->_rvNetTooSmallPopup.get() != nullptr},
        {"screens: the aquarium", screens->_aquarium.get() == aquarium},
        {"screens: the header hub", screens->_headerHub.get() != nullptr},
        {"screens: the upgrade hub", screens->_upgradeUIHub.get() != nullptr},
        {"screens: the targets hub", screens->targetsPanels.get() != nullptr},
        {"level complete: the level flow", levelComplete->gameController.get() == game},
        {"level complete: the header", levelComplete->header.get() == screens->_headerHub.get()},
        {"level complete: the targets hub", levelComplete->targetsPanels.get() == screens->targetsPanels.get()},
        {"out of energy: the level flow", outOfEnergy->gameController.get() == game},
        {"aquarium: the go-fishing button's action", static_cast<bool>(aquarium->goFishing)},
        {"net-too-small offer: the forced net upgrade",
         screens->_rvNetTooSmallPopup && static_cast<bool>(screens->_rvNetTooSmallPopup->forceUpgradeNet)},
    };
    // Non-fatal checks let one run list every broken link by its name.
    for (const auto& [what, ok] : handed) EXPECT_TRUE(ok) << what;
    for (const UpgradeUIController* panel : world.findObjectsOfType<UpgradeUIController>(true)) {
      // Equality alone would also hold if both sides were null. The header hub row in the table
      // above rules that out.
      EXPECT_EQ(panel->header.get(), screens->_headerHub.get()) << panel->gameObject().name();
      EXPECT_NE(panel->playbutton.get(), nullptr) << panel->gameObject().name();
    }
    for (const TargetsAmountController* panel : world.findObjectsOfType<TargetsAmountController>(true)) {
      EXPECT_EQ(panel->header.get(), screens->_headerHub.get()) << panel->gameObject().name();
      // As with the header, the targets hub row above makes sure this does not compare null with
      // null.
      EXPECT_EQ(panel->hub.get(), screens->targetsPanels.get()) << panel->gameObject().name();
    }
  });
}

// Raises the click event of the restart button in each of the two header layouts directly, without
// a simulated tap, and counts how often the level flow announces a restart.
TEST_F(InterfaceWiringScenarioTest, EachRestartButtonRestartsTheLevelOnce) {
  inGameScene([](sc::World& world) {
    const MainHeaderHub* header = world.findObjectOfType<MainHeaderHub>(true);
    ASSERT_NE(header, nullptr);
    int restarts = 0;
    sc::Connection counting = GameController::OnLevelRestarted.subscribe([&restarts] { ++restarts; });
    for (const sc::Ref<MainHeader>& layout : {header->m_Header, header->m_HeaderNew}) {
      ASSERT_TRUE(layout && layout->RestartButton());
      // Cleared for each layout. Without it the second button's single restart would read as 2.
      restarts = 0;
      layout->RestartButton()->onClick.raise();
      // A count of 0 would mean the button is not connected to the restart, and 2 that one click
      // reaches it twice.
      EXPECT_EQ(restarts, 1) << layout->gameObject().name();
    }
    // The handler refers to the local counter and the event is static, so the connection has to
    // end before the counter goes out of scope.
    counting.disconnect();
  });
}

}  // namespace
