// The mixer path, run for real on SDL's dummy driver so that no sound card is needed. Sounds
// there play in real time, so these tests wait for them.

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace sc {
namespace {

using audio_test::clipOfSeconds;
using audio_test::runUntil;

// Longest wait in real seconds for a sound to end. runUntil returns as soon as its condition
// holds, so the size of this value costs time only when a test is failing.
constexpr double kPatience = 10.0;

// Members are built before the constructor body runs, so the world already exists when the driver
// variable changes. The tests rely on the audio output being opened after that point.
class MixerOutputTest : public ::testing::Test {
 protected:
  // The value is copied into a string at once, since the pointer from getenv may stop being valid
  // after setenv.
  MixerOutputTest() {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) savedDriver_ = driver;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Puts the variable back as it was, removing it if it was unset before, so later tests in the
  // same process see the original environment.
  ~MixerOutputTest() override {
    if (savedDriver_)
      setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

  // Takes the world as a parameter so that a test can also place a source in a second world. The
  // reference lasts as long as the component does.
  AudioSource& makeSource(World& in, std::string name, std::shared_ptr<const AudioClip> clip) {
    return in.createObject(std::move(name)).addComponent<AudioSource>(std::move(clip));
  }

 private:
  // Empty optional means the variable was not set, which is different from being set to an empty
  // string.
  std::optional<std::string> savedDriver_;

 protected:
  World world;
};

TEST_F(MixerOutputTest, WithTheDummyDriverTheSoundCardOpensAsTheSilentMixer) {
  log::Capture capture;
  EXPECT_EQ(world.system<AudioSystem>().output(), AudioOutput::SilentMixer);
  EXPECT_TRUE(capture.contains("sound card unavailable; output is silent mixer"));
}

TEST_F(MixerOutputTest, TheSilentMixerIsChosenWhateverTheEnvironmentSays) {
  // Replaces the fixture's "dummy" value; the fixture's destructor undoes this too.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(world.system<AudioSystem>().open(AudioOutput::SilentMixer), AudioOutput::SilentMixer);
}

TEST_F(MixerOutputTest, AClipStopsAfterItsLengthUnlessItLoops) {
  AudioSource& once = makeSource(world, "Once", clipOfSeconds(0.1));
  AudioSource& looping = makeSource(world, "Looping", clipOfSeconds(0.1));
  looping.setLoops(true);
  once.play();
  looping.play();
  EXPECT_EQ(world.system<AudioSystem>().output(), AudioOutput::SilentMixer);
  EXPECT_TRUE(once.isPlaying());
  // The clip lasts 0.1 s of real time, which is why runUntil sleeps between its steps.
  EXPECT_TRUE(runUntil(world, [&] { return !once.isPlaying(); }, kPatience));
  // Several lengths of the clip later, the loop still sounds.
  EXPECT_FALSE(runUntil(world, [&] { return !looping.isPlaying(); }, 0.4));
}

TEST_F(MixerOutputTest, EachSourceHasItsOwnChannel) {
  AudioSource& a = makeSource(world, "A", clipOfSeconds(5.0));
  AudioSource& b = makeSource(world, "B", clipOfSeconds(5.0));
  AudioSource& c = makeSource(world, "C", clipOfSeconds(5.0));
  AudioSource& d = makeSource(world, "D", clipOfSeconds(5.0));
  for (AudioSource* s : {&a, &b, &c, &d}) s->play();
  // In SDL_mixer, channel -1 means all channels, so this counts what is playing across the whole
  // mixer. The 5 s clips are long enough not to end by themselves during the test.
  EXPECT_EQ(Mix_Playing(-1), 4);

  b.stop();
  EXPECT_EQ(Mix_Playing(-1), 3);
  EXPECT_TRUE(a.isPlaying() && c.isPlaying() && d.isPlaying());

  c.setClip(clipOfSeconds(5.0, "other"));
  c.play();
  EXPECT_EQ(Mix_Playing(-1), 3) << "the new clip took the place of the old one";

  // Destruction takes effect at the end of the frame, so a step is needed before the count drops
  // from 3 to 2.
  world.destroy(d.gameObject());
  world.step(1.0f / 60.0f);
  EXPECT_EQ(Mix_Playing(-1), 2) << "a destroyed source is silenced";
}

TEST_F(MixerOutputTest, VolumeReachesTheMixerChannel) {
  AudioSystem& audio = world.system<AudioSystem>();
  AudioSource& source = makeSource(world, "Source", clipOfSeconds(5.0));
  source.setVolume(0.5f);
  source.play();
  // SDL_mixer stores a channel's volume as a whole number from 0 to 128. One step is about 0.008,
  // which the tolerance of 0.01 covers.
  EXPECT_NEAR(audio.outputVolume(source), 0.5f, 0.01f);
  audio.setMasterVolume(0.5f);
  // Source and master volumes multiply: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(audio.outputVolume(source), 0.25f, 0.01f);
  audio.setMuted(true);
  EXPECT_EQ(audio.outputVolume(source), 0.0f);
}

// At pitch 2 the 0.3 s clip lasts about 0.15 s, and at pitch 0.5 about 0.6 s. That gap is what
// lets the slow one still be playing when the fast one is seen to end.
TEST_F(MixerOutputTest, PitchChangesHowLongTheClipLasts) {
  AudioSource& slow = makeSource(world, "Slow", clipOfSeconds(0.3));
  slow.setPitch(0.5f);
  AudioSource& fast = makeSource(world, "Fast", clipOfSeconds(0.3));
  fast.setPitch(2.0f);
  slow.play();
  fast.play();
  EXPECT_TRUE(runUntil(world, [&] { return !fast.isPlaying(); }, kPatience));
  EXPECT_TRUE(slow.isPlaying());
  EXPECT_TRUE(runUntil(world, [&] { return !slow.isPlaying(); }, kPatience));
}

TEST_F(MixerOutputTest, ASecondWorldFallsBackToNoOutputWhileTheFirstHoldsTheMixer) {
  EXPECT_EQ(world.system<AudioSystem>().output(), AudioOutput::SilentMixer);
  {
    World second;
    log::Capture capture;
    EXPECT_EQ(second.system<AudioSystem>().open(AudioOutput::SilentMixer), AudioOutput::None);
    EXPECT_TRUE(capture.contains("already in use"));
    AudioSource& source = makeSource(second, "Source", clipOfSeconds(0.1));
    source.play();
    // A source counts as playing even in a world that has no output.
    EXPECT_TRUE(source.isPlaying());
  }
  World third;
  // The first world must give up the mixer before the third asks for it, or the third would be
  // refused like the second.
  world.system<AudioSystem>().open(AudioOutput::None);
  EXPECT_EQ(third.system<AudioSystem>().open(AudioOutput::SilentMixer), AudioOutput::SilentMixer)
      << "the mixer is free again once its world lets go";
}

}  // namespace
}  // namespace sc
