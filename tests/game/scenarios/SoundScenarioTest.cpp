// Sound in a whole run of the game: a scripted throw and pull on the first level, with two
// anchovies put where the net lands, plays the throw, the landing and the catch in the order they
// happen, with haptics silent on a fresh install. Headless, by what the sources play; in a window,
// by what reaches the speakers: SDL's disk driver records the mix, and the clips are found in it.

#include "app/GameApp.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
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
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
  // In a window the sea's loop is left out, so that the recording holds the effects alone.
  std::vector<std::string> play(const std::string& script, std::vector<std::string>& log, bool headless = true) {
    sc::LaunchOptions options;
    options.headless = headless;
    options.seconds = 17.0;
    options.saveDir = (folder.path() / "save").string();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.scriptFile = folder.write("script.jsonl", script);
    std::vector<std::string> heard;
    sc::log::Capture capture;
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      connections.emplace_back(world.sceneLoaded.subscribe([&world, &heard, headless](sc::Scene& scene) {
        if (scene.name() != "Main") return;
        world.createObject("SoundRecorder").addComponent<SoundRecorder>().heard = &heard;
        if (sc::GameObject* sea = world.findObject("AmbiantSound"); sea && !headless) world.destroyImmediately(*sea);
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

// ------------------------------------------------------------------ what reaches the speakers

// The mixer's output format (the backend asks the device for it) and the rate the clips are
// looked for at: an eighth of it, low enough for a plain search of a whole run.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kSearchDecimation = 8;

// The throw and pull of the headless runs, with every step at least 0.4 s of game time after the
// last: a window's frames follow the wall clock and, on a busy machine, last up to a third of a
// second each, so no two steps may share a frame (a press and its drag in one frame aim nowhere).
constexpr const char* kThrowAndPullFrameByFrame = R"({"t":2.0,"down":[270,300]}
{"t":2.4,"move":[270,500]}
{"t":2.8,"move":[270,700]}
{"t":3.2,"up":true}
{"t":5.6,"down":[270,400]}
{"t":15.0,"up":true}
)";

// Sets an environment variable for its lifetime.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  ~ScopedEnvironment() { unsetenv(name_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
};

// The recorded mix, 16-bit stereo frames, as mono at the search rate.
std::vector<float> recordingAtSearchRate(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples;
  std::int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  const std::size_t group = static_cast<std::size_t>(kDeviceChannels * kSearchDecimation);
  std::vector<float> mono(samples.size() / group);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    float sum = 0.0f;
    for (std::size_t k = 0; k < group; ++k) sum += samples[i * group + k];
    mono[i] = sum / static_cast<float>(group);
  }
  return mono;
}

// A clip as the search sees it: mono, averaged down to the search rate.
std::vector<float> clipAtSearchRate(const sc::AudioClip& clip) {
  const int perSample = clip.sampleRate() * kSearchDecimation / kDeviceRate;
  EXPECT_EQ(perSample * kDeviceRate, clip.sampleRate() * kSearchDecimation) << clip.name();
  const std::size_t group = static_cast<std::size_t>(perSample * clip.channels());
  std::vector<float> mono(clip.samples().size() / group);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    float sum = 0.0f;
    for (std::size_t k = 0; k < group; ++k) sum += clip.samples()[i * group + k];
    mono[i] = sum / static_cast<float>(group);
  }
  return mono;
}

struct Found {
  std::size_t at = 0;  // in search-rate samples from the start of the recording
  float likeness = 0.0f;  // normalised correlation, 1 for the very clip
};

// Where in the recording the clip is most alike, over every place loud enough to hold it.
Found bestPlace(const std::vector<float>& recording, const std::vector<float>& clip) {
  Found best;
  if (clip.empty() || recording.size() < clip.size()) return best;
  double clipEnergy = 0.0;
  for (const float v : clip) clipEnergy += static_cast<double>(v) * v;
  std::vector<double> energyBefore(recording.size() + 1, 0.0);
  for (std::size_t i = 0; i < recording.size(); ++i)
    energyBefore[i + 1] = energyBefore[i] + static_cast<double>(recording[i]) * recording[i];
  for (std::size_t at = 0; at + clip.size() <= recording.size(); ++at) {
    const double energy = energyBefore[at + clip.size()] - energyBefore[at];
    if (energy < 0.01 * clipEnergy) continue;
    float dot = 0.0f;
    for (std::size_t k = 0; k < clip.size(); ++k) dot += clip[k] * recording[at + k];
    const float likeness = static_cast<float>(dot / std::sqrt(energy * clipEnergy));
    if (likeness > best.likeness) best = {at, likeness};
  }
  return best;
}

// Finds each clip in the recording, the most alike first: a found clip is taken out of the
// recording (at the loudness it was heard at) before the others are looked for, so that clips
// heard over each other are each found whole. In the order the clips were given.
std::vector<Found> findEach(std::vector<float> recording, const std::vector<std::vector<float>>& clips) {
  std::vector<Found> found(clips.size());
  std::vector<bool> done(clips.size(), false);
  for (std::size_t round = 0; round < clips.size(); ++round) {
    std::size_t pick = clips.size();
    for (std::size_t i = 0; i < clips.size(); ++i) {
      if (done[i]) continue;
      found[i] = bestPlace(recording, clips[i]);
      if (pick == clips.size() || found[i].likeness > found[pick].likeness) pick = i;
    }
    done[pick] = true;
    const std::vector<float>& clip = clips[pick];
    if (found[pick].likeness <= 0.0f) continue;
    double dot = 0.0, energy = 0.0;
    for (std::size_t k = 0; k < clip.size(); ++k) {
      dot += static_cast<double>(clip[k]) * recording[found[pick].at + k];
      energy += static_cast<double>(clip[k]) * clip[k];
    }
    const float loudness = static_cast<float>(dot / energy);
    for (std::size_t k = 0; k < clip.size(); ++k) recording[found[pick].at + k] -= loudness * clip[k];
  }
  return found;
}

TEST_F(SoundScenarioTest, AWindowedRunsRecordedOutputHoldsTheThrowTheLandingAndTheCatchInOrder) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "needs a display";
  const std::filesystem::path recording = folder.path() / "speakers.raw";
  std::vector<std::string> log;
  {
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnvironment file("SDL_DISKAUDIOFILE", recording.string());
    play(kThrowAndPullFrameByFrame, log, false);
  }
  ASSERT_TRUE(std::filesystem::exists(recording)) << "SDL's disk driver wrote no recording";
  const std::vector<float> speakers = recordingAtSearchRate(recording);
  ASSERT_GT(speakers.size(), static_cast<std::size_t>(10 * kDeviceRate / kSearchDecimation)) << "ten seconds at least";

  const std::filesystem::path sounds = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets" / "sounds";
  const auto clip = [&sounds](const std::string& name) {
    const std::shared_ptr<const sc::AudioClip> loaded = sc::AudioClip::loadWav(sounds / (name + ".wav"));
    EXPECT_NE(loaded, nullptr) << name;
    return loaded ? clipAtSearchRate(*loaded) : std::vector<float>{};
  };
  const std::vector<Found> heard = findEach(speakers, {clip("net throw"), clip("net land"), clip("caught fish")});
  for (const Found& each : heard) EXPECT_GT(each.likeness, 0.9f);
  EXPECT_LT(heard[0].at, heard[1].at) << "the throw before the landing";
  EXPECT_LT(heard[1].at, heard[2].at) << "the landing before the catch";
  // A clip that was never played is nowhere near as alike anywhere.
  EXPECT_LT(bestPlace(speakers, clip("out of energy")).likeness, 0.6f);
}

}  // namespace
