#pragma once
// A bare world bound to the game's runtime with the real designer data, an interface canvas with
// the header's money counter, the services stand-in, and a recorder of the rewarded videos asked
// for: a test answers them itself through answerVideo.

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/StatusMoneyController.h"
#include "services/PylonHandler.h"
#include "services/sdk/PylonSdk.h"
#include "tests/support/FreshStaticState.h"
#include "ui/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace offers_test {

using Brindle::Gameplay::GameController;
using Kestrel::Distribution::PylonHandler;

inline constexpr float kFrame = 1.0f / 60.0f;

struct VideoRequest {
  std::function<void(bool)> callback;
  std::string placement;
};

class OfferFixture : public sc::test::FreshStaticState {
 protected:
  OfferFixture() {
    assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
    world.system<Kestrel::Distribution::PylonSdk>();
    connections.emplace_back(PylonHandler::OnRewardedRequested.subscribe(
        [this](const std::function<void(bool)>& callback, const std::string& placement) {
          videos.push_back({callback, placement});
        }));
  }
  ~OfferFixture() override {
    connections.clear();
    world.shutdown();
  }

  // The connection is kept until the fixture is destroyed, so whatever a handler captures must
  // still exist whenever the event is raised before then.
  template <typename... Args, typename F>
  void listen(sc::Event<Args...>& event, F&& handler) {
    connections.emplace_back(event.subscribe(std::forward<F>(handler)));
  }

  // The canvas, and the money counter in a header at its top.
  sc::RectTransform& buildCanvas() {
    sc::GameObject& canvasObject = world.createObject("GameCanvas");
    sc::RectTransform& canvas = canvasObject.addComponent<sc::Canvas>().rectTransform();
    sc::RectTransform& header = canvas.addChild("Header");
    header.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    sc::RectTransform& icon = header.addChild("MoneyIcon");
    sc::RectTransform& number = header.addChild("MoneyNumber");
    money = &header.gameObject().addComponent<Brindle::UI::StatusMoneyController>();
    money->moneyStatusImage = icon.gameObject().addComponent<sc::Image>();
    money->moneyAmountText = number.gameObject().addComponent<sc::Text>();
    return canvas;
  }

  void runSeconds(float seconds) {
    // Rounds to the nearest whole frame, so that 1.9 s gives 114 frames even if the float division
    // falls just short; zero seconds steps nothing.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }

  // Past the services' start-up, so that a rewarded video is ready.
  void startServices() { runSeconds(0.5f); }

  void answerVideo(bool watched) {
    ASSERT_FALSE(videos.empty()) << "no rewarded video was asked for";
    // The request is copied and the list emptied before the callback runs, so a new request made
    // inside the callback is kept. Older unanswered requests are dropped.
    VideoRequest request = videos.back();
    videos.clear();
    request.callback(watched);
  }

  static bool shown(const sc::Button* button) { return button && button->gameObject().activeInHierarchy(); }

  sc::KeyValueStore& store() { return Brindle::Gameplay::Runtime::store(); }

  sc::World world;
  sc::AssetDatabase assets;
  // Declared after the world and the assets it is bound to, so it is built after them and
  // destroyed before them.
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  std::vector<sc::ScopedConnection> connections;
  std::vector<VideoRequest> videos;
  Brindle::UI::StatusMoneyController* money = nullptr;
};

}  // namespace offers_test
