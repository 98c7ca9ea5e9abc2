/*
 * Builds and drives a small scene for tests of the target panel. Construction loads the data and
 * configures the services, but the scene itself exists only after buildScene, and the cells of a
 * level only after startLevel. From then on a test raises events or changes a cell and steps the
 * world in fixed frames to see what follows. Handlers added through listen stay connected until
 * the fixture goes, and one of them gathers the placements of requested interstitials.
 */
#pragma once
// A bare world bound to the game's runtime and designer data, with the services stand-in ready to show
// interstitials, a fisherman, a money counter in a header, and the target panel with its trash
// icon and mission introduction built the way the game interface builds them.

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "goals/StatusMoneyController.h"
#include "goals/TargetAmountControllerHUB.h"
#include "goals/TargetsAmountController.h"
#include "goals/TargetsPanelBuilder.h"
#include "services/PylonHandler.h"
#include "services/sdk/PylonSdk.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationLanguageCode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace goals_test {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::Gameplay::TargetSource;
using Brindle::UI::FishTargetController;
using Brindle::UI::StatusMoneyController;
using Brindle::UI::TargetsAmountController;

inline constexpr float kFrame = 1.0f / 60.0f;

// The icon's name is derived from the fish's, so "Cod" asks for "Icon_Cod". The stock of 1000 is
// far above the amounts tests ask for.
inline TargetSource fishTarget(const std::string& name, int amount, bool rare = false) {
  TargetSource source;
  source.name = name;
  source.icon = "Icon_" + name;
  source.targetAmount = amount;
  source.isRare = rare;
  source.fishOfThisKind = 1000;
  return source;
}

class TargetPanelFixture : public sc::test::FreshStaticState {
 protected:
  // The argument is pasted between quotes into the services JSON, so it must be a plain word
  // without quotes or backslashes. The binding already refers to the asset database by the time
  // the body fills it.
  explicit TargetPanelFixture(const std::string& interstitials = "shown") {
    // The game's translations, in English.
    Kestrel::Distribution::LocalizationLanguageCode::SetDeviceLanguage("en");
    assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
    Kestrel::Distribution::ServicesSettings settings;
    settings.servicesFile =
        folder.write("services.json", R"({"initDelay": 0, "ads": {"interstitial": ")" + interstitials + R"("}})");
    settings.headless = true;
    world.system<Kestrel::Distribution::PylonSdk>().configure(settings);
    Brindle::Gameplay::NetTransformController::RegisterTemplate(world);
    listen(Kestrel::Distribution::PylonHandler::OnInterstitialRequested,
           [this](const std::string& placement) { interstitials_.push_back(placement); });
  }
  // Handlers go first: they may capture locals of a test body that has already ended, so an event
  // raised during shutdown must not reach them. The world is then shut down while the binding and
  // assets still exist.
  ~TargetPanelFixture() override {
    connections.clear();
    world.shutdown();
  }

  // The handler must not outlive what it captures for as long as events can be raised, since there
  // is no way here to drop a single connection early.
  template <typename... Args, typename F>
  void listen(sc::Event<Args...>& event, F&& handler) {
    connections.emplace_back(event.subscribe(std::forward<F>(handler)));
  }

  // The scene's interface with a fisherman and a money counter; the first frames run.
  void buildScene() {
    {
      // The scope covers both creating the objects and wiring them together, and closes before the
      // first frames run, so no frame sees a half-connected header or panel.
      sc::ConstructionScope scope(world);
      fisherman = &world.createObject("Fisherman").addComponent<PlayerController>();
      sc::GameObject& canvasObject = world.createObject("GameCanvas");
      sc::Canvas& canvas = canvasObject.addComponent<sc::Canvas>();
      sc::RectTransform& overlay = canvas.rectTransform().addChild("Overlay");
      sc::RectTransform& popups = canvas.rectTransform().addChild("Popups");
      sc::RectTransform& header = canvas.rectTransform().addChild("Header");
      sc::RectTransform& icon = header.addChild("CoinIcon");
      sc::Text& number = header.addChild("Number").gameObject().addComponent<sc::Text>();
      money = &header.gameObject().addComponent<StatusMoneyController>();
      money->moneyStatusImage = icon.gameObject().addComponent<sc::Image>();
      money->moneyAmountText = number;
      hub = &Brindle::UI::buildTargetsPanel(world, overlay, popups);
      // The game interface hands both layouts the header's money counter.
      hub->m_UiController->statusMoneyController = hub->m_UiControllerNew->statusMoneyController = money;
    }
    runFrames(2);
  }

  // Needs buildScene to have run, as hub is null before it. The hub is asked anew on each call, so
  // the answer follows its choice between the two layouts.
  TargetsAmountController& panel() { return *hub->TargetsAmountController(); }
  // An index beyond the current targets throws from at() and fails the test instead of reading
  // past the end.
  FishTargetController& cell(std::size_t i) { return *panel().currentFishTargetControllers.at(i); }

  // What the game does at a level start, after the fisherman has built the level's targets.
  void startLevel(const std::vector<TargetSource>& targets, int levelNumber = 2) {
    // The level number and the targets are in place before the event is raised, so that its
    // listeners find the new level and not the last one. The default of 2 avoids level one, where
    // a celebration ends by itself.
    GameController::_currentUILevel = levelNumber;
    fisherman->BuildTargets(targets);
    GameController::OnLevelStarted.raise();
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }
  // Rounds to the nearest whole frame: 0.5 s is 30 frames, and 1.39 s comes to 83.9 and is cut to
  // 83. The frames are stepped even while the game's time scale is 0.
  void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

  // The order of these members matters: the binding is built from the world and the assets, so it
  // must follow them and be destroyed before them.
  sc::test::TempDirectory folder;
  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  std::vector<sc::ScopedConnection> connections;
  // These three stay null until buildScene fills them, and they point at components that belong to
  // the world.
  PlayerController* fisherman = nullptr;
  StatusMoneyController* money = nullptr;
  Brindle::UI::TargetAmountControllerHUB* hub = nullptr;
  std::vector<std::string> interstitials_;
};

}  // namespace goals_test
