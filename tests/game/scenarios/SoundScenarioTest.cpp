// Sound in a whole headless run of the game: a scripted throw and pull on the first level, with
// two anchovies put where the net lands, plays the throw, the landing and the catch in the order
// they happen, with haptics silent on a fresh install.

#include "app/GameApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/TrajectoryPredictor.h"
#include "fisherman/PlayerController.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/sound/SFXController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Brindle::UI::SFXController;

// Notes every sound the controller starts, by the change of what its sources play.
class SoundRecorder final : public sc::Behaviour {
 public:
  std::vector<std::string>* heard = nullptr;

 protected:
  void OnLateUpdate() override {
    SFXController* sfx = SFXController::Instance();
    if (!sfx) return;
    const auto& sources = sfx->audioSources();
    last_.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const sc::AudioSource* source = sources[i].get();
      const sc::AudioClip* now = source && source->isPlaying() ? source->clip().get() : nullptr;
      if (now && now != last_[i]) heard->push_back(now->name());
      last_[i] = now;
    }
  }

 private:
  std::vector<const sc::AudioClip*> last_;
};

class SoundScenarioTest : public sc::test::FreshStaticState {
 protected:
  std::vector<std::string> play(const std::string& script, std::vector<std::string>& log) {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 16.0;
    options.saveDir = (folder.path() / "save").string();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.scriptFile = folder.write("script.jsonl", script);
    std::vector<std::string> heard;
    sc::log::Capture capture;
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      connections.emplace_back(world.sceneLoaded.subscribe([&world, &heard](sc::Scene& scene) {
        if (scene.name() == "Main") world.createObject("SoundRecorder").addComponent<SoundRecorder>().heard = &heard;
      }));
      connections.emplace_back(Brindle::Gameplay::PlayerController::OnNetThrown.subscribe([&world] {
        const auto& hit = Brindle::Gameplay::PlayerController::Instance()->trajectoryPredictor->hit();
        if (!hit) return;
        for (const float side : {-0.2f, 0.2f})
          world.instantiate("Anchovy", hit->point + sc::Vec3(side, -1.0f, 0.3f), sc::identityRotation());
      }));
    });
    EXPECT_EQ(app.run(), 0);
    log = capture.lines();
    return heard;
  }

  sc::test::TempDirectory folder;
};

// Whether `sounds` holds `expected` in this order, other sounds in between.
bool inOrder(const std::vector<std::string>& sounds, const std::vector<std::string>& expected) {
  auto at = sounds.begin();
  for (const std::string& name : expected) {
    at = std::find(at, sounds.end(), name);
    if (at == sounds.end()) return false;
    ++at;
  }
  return true;
}

TEST_F(SoundScenarioTest, AThrowAndCatchPlayTheirSoundsInOrderAndAFreshInstallFeelsNoHaptic) {
  std::vector<std::string> log;
  const std::vector<std::string> heard = play(scenario::kThrowAndPull, log);
  std::string all;
  for (const std::string& name : heard) all += "'" + name + "' ";
  EXPECT_TRUE(inOrder(heard, {"net throw", "net land", "caught fish"})) << all;
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("Haptic: "); }), 0);
}

}  // namespace
