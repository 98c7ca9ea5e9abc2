// Sources on the backend without a mixer, where play state follows game time exactly.

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sc {
namespace {

using audio_test::clipOfSeconds;

// Each test gets its own world and audio system. The reference is bound from the world, so world
// must be declared first; both are ready when the constructor body opens the output.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { EXPECT_EQ(audio.open(AudioOutput::None), AudioOutput::None); }

  AudioSource& makeSource(std::string name, std::shared_ptr<const AudioClip> clip) {
    return world.createObject(std::move(name)).addComponent<AudioSource>(std::move(clip));
  }
  // Steps the world in sixtieths of a second, so 60 frames are one second of unscaled time.
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
  }

  World world;
  AudioSystem& audio = world.system<AudioSystem>();
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAfterItsLength) {
  AudioSource& source = makeSource("Splash", clipOfSeconds(0.5));
  source.play();
  EXPECT_TRUE(source.isPlaying());
  // Half a second is 30 frames: the clip must still play after 29 and have ended after the 30th.
  runFrames(29);
  EXPECT_TRUE(source.isPlaying());
  runFrames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingUntilStopped) {
  AudioSource& source = makeSource("Sea", clipOfSeconds(0.5));
  source.setLoops(true);
  source.play();
  // Two seconds, four times the clip's length.
  runFrames(120);
  EXPECT_TRUE(source.isPlaying());
  source.stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LengthIsUnscaledTimeStretchedByPitch) {
  // Were sounds timed by the scaled clock, 30 frames would count as only 0.125 s and the normal
  // clip would still be playing at the end.
  world.setTimeScale(0.25f);
  AudioSource& normal = makeSource("Normal", clipOfSeconds(0.5));
  AudioSource& fast = makeSource("Fast", clipOfSeconds(0.5));
  fast.setPitch(2.0f);
  normal.play();
  fast.play();
  // At pitch 2 the half second takes 0.25 s, which is these 15 frames. The normal clip needs
  // another 15.
  runFrames(15);
  EXPECT_FALSE(fast.isPlaying());
  EXPECT_TRUE(normal.isPlaying());
  runFrames(15);
  EXPECT_FALSE(normal.isPlaying()) << "a slowed game does not slow its sounds";
}

TEST_F(AudioSourceTest, StoppingOneSourceLeavesTheOthersPlaying) {
  AudioSource& a = makeSource("A", clipOfSeconds(1.0));
  AudioSource& b = makeSource("B", clipOfSeconds(1.0));
  AudioSource& c = makeSource("C", clipOfSeconds(1.0));
  a.play();
  b.play();
  c.play();
  b.stop();
  EXPECT_TRUE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
  EXPECT_TRUE(c.isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainOrAnotherClipStartsOver) {
  AudioSource& source = makeSource("Counter", clipOfSeconds(0.5));
  source.play();
  runFrames(20);
  source.play();
  // 40 frames have passed since the first play, more than the clip's 30, so it can only still be
  // playing if the second play began again from the start.
  runFrames(20);
  EXPECT_TRUE(source.isPlaying()) << "the second play restarted the clip";

  source.setClip(clipOfSeconds(0.2, "short"));
  EXPECT_FALSE(source.isPlaying()) << "changing the clip cuts off the old one";
  source.play();
  // The new clip's 0.2 s are exactly 12 frames.
  runFrames(12);
  EXPECT_FALSE(source.isPlaying()) << "only the new, shorter clip was playing";
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsTheSound) {
  AudioSource& disabled = makeSource("Disabled", clipOfSeconds(1.0));
  AudioSource& deactivated = makeSource("Deactivated", clipOfSeconds(1.0));
  AudioSource& survivor = makeSource("Survivor", clipOfSeconds(1.0));
  // All three start together, so the survivor shows that stopping the others reaches only their
  // own sounds.
  for (AudioSource* s : {&disabled, &deactivated, &survivor}) s->play();

  disabled.setEnabled(false);
  deactivated.gameObject().setActive(false);
  runFrames(1);
  EXPECT_FALSE(disabled.isPlaying());
  EXPECT_FALSE(deactivated.isPlaying());
  EXPECT_TRUE(survivor.isPlaying());

  disabled.setEnabled(true);
  // Enabling does not bring the sound back, so code that re-enables a source must call play()
  // again.
  EXPECT_FALSE(disabled.isPlaying()) << "coming back does not resume the sound";
  disabled.play();
  EXPECT_TRUE(disabled.isPlaying());
}

TEST_F(AudioSourceTest, PlaysOnCreateOnlyTheFirstTimeItGoesLive) {
  GameObject& object = world.createObject("Ambience");
  // The object is made inactive before the component is added, so the flag can be set before the
  // source first goes live.
  object.setActive(false);
  AudioSource& source = object.addComponent<AudioSource>(clipOfSeconds(1.0));
  source.setPlaysOnCreate(true);
  source.setLoops(true);
  EXPECT_FALSE(source.isPlaying());
  object.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  object.setActive(false);
  object.setActive(true);
  // The second activation is not a first start, so even a looping source stays silent until it is
  // played again.
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, RequestsThatCannotPlayAreLoggedAndIgnored) {
  AudioSource& empty = makeSource("Empty", nullptr);
  AudioSource& asleep = makeSource("Asleep", clipOfSeconds(1.0));
  asleep.gameObject().setActive(false);
  // Capturing starts after the setup, so only messages from the two play() calls below are
  // collected.
  log::Capture capture;
  empty.play();
  asleep.play();
  EXPECT_FALSE(empty.isPlaying());
  EXPECT_FALSE(asleep.isPlaying());
  EXPECT_TRUE(capture.contains("'Empty' has no clip"));
  // The message names both the object and the clip, which lets a reader of the log find the
  // source.
  EXPECT_TRUE(capture.contains("'Asleep' cannot play 'test clip' while it is inactive"));
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClampedToTheirRanges) {
  AudioSource& source = makeSource("Source", clipOfSeconds(1.0));
  struct Case {
    float given, volume, pitch;
  };
  // The same number goes to volume, pitch and master volume, whose ranges differ: 2 is cut to 1 as
  // a volume but kept as a pitch. NaN compares false with everything and would slip through a
  // plain clamp, so it is expected to end at the lowest value.
  const Case cases[] = {{-1.0f, 0.0f, AudioSource::kMinimumPitch},
                        {0.5f, 0.5f, 0.5f},
                        {2.0f, 1.0f, 2.0f},
                        {10.0f, 1.0f, AudioSource::kMaximumPitch},
                        {std::nanf(""), 0.0f, AudioSource::kMinimumPitch}};
  for (const Case& c : cases) {
    source.setVolume(c.given);
    source.setPitch(c.given);
    audio.setMasterVolume(c.given);
    EXPECT_EQ(source.volume(), c.volume) << c.given;
    EXPECT_EQ(source.pitch(), c.pitch) << c.given;
    EXPECT_EQ(audio.masterVolume(), c.volume) << c.given;
  }
}

TEST_F(AudioSourceTest, MasterVolumeAndMuteReachSoundsAlreadyPlaying) {
  AudioSource& quiet = makeSource("Quiet", clipOfSeconds(1.0));
  AudioSource& loud = makeSource("Loud", clipOfSeconds(1.0));
  quiet.setVolume(0.5f);
  quiet.play();
  loud.play();
  // What is heard is the source's volume times the master volume, here 0.5 * 1. Halving the master
  // below brings it to 0.25 without another play().
  EXPECT_FLOAT_EQ(audio.outputVolume(quiet), 0.5f);

  audio.setMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(audio.outputVolume(quiet), 0.25f);
  EXPECT_FLOAT_EQ(audio.outputVolume(loud), 0.5f);

  audio.setMuted(true);
  EXPECT_EQ(audio.outputVolume(quiet), 0.0f);
  EXPECT_TRUE(quiet.isPlaying()) << "muting silences, it does not stop";
  // A volume set while muted is kept but not heard. After unmuting it gives 0.8 * 0.5 = 0.4, so
  // muting changes neither the source's volume nor the master's.
  loud.setVolume(0.8f);
  EXPECT_EQ(audio.outputVolume(loud), 0.0f);

  audio.setMuted(false);
  EXPECT_FLOAT_EQ(audio.outputVolume(loud), 0.4f);
}

}  // namespace
}  // namespace sc
