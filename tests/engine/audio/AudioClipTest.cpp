/*
 * These tests cover the two ways to get a clip: from samples in memory and from a WAV file. Both
 * give a pointer that is null on failure, with the reason in the log, so each failing case checks
 * the result and the message together. WAV files are put together byte by byte in a temporary
 * folder, so the expected samples are known exactly.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

using audio_test::TempFolder;
using audio_test::wavBytes;

TEST(AudioClipTest, DurationCountsFramesNotSamples) {
  auto mono = AudioClip::fromSamples("mono", std::vector<std::int16_t>(11025, 0), 1, 22050);
  auto stereo = AudioClip::fromSamples("stereo", std::vector<std::int16_t>(44100, 0), 2, 44100);
  // Stops here if either clip was refused, before the pointers are followed.
  ASSERT_TRUE(mono && stereo);
  // 11025 mono samples at 22050 per second last 0.5 s. The stereo clip's 44100 samples are 22050
  // frames, and at 44100 per second they last 0.5 s too.
  EXPECT_DOUBLE_EQ(mono->duration(), 0.5);
  EXPECT_EQ(stereo->frameCount(), 22050u);
  EXPECT_DOUBLE_EQ(stereo->duration(), 0.5);
}

TEST(AudioClipTest, RejectsSamplesThatDoNotMakeASound) {
  struct Case {
    const char* what;
    std::size_t samples;
    int channels;
    int rate;
    const char* logged;
  };
  // The cases with a wrong channel count or rate have 6 samples, so the sample count is not what
  // gets them refused.
  const Case cases[] = {
      {"no samples", 0, 1, 22050, "has no samples"},
      {"half a stereo frame", 3, 2, 22050, "not a whole number"},
      {"three channels", 6, 3, 22050, "3 channels"},
      {"no channels", 6, 0, 22050, "0 channels"},
      {"rate too low", 6, 1, 100, "sample rate"},
      {"rate too high", 6, 1, 1000000, "sample rate"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an earlier message from satisfying a later check.
    log::Capture capture;
    EXPECT_EQ(AudioClip::fromSamples("bad", std::vector<std::int16_t>(c.samples, 0), c.channels, c.rate), nullptr)
        << c.what;
    EXPECT_TRUE(capture.contains(c.logged)) << c.what;
  }
}

TEST(AudioClipTest, LoadsSixteenBitStereoAsWritten) {
  TempFolder folder;
  std::string data;
  // The cast keeps the bits of negative samples: -1000 becomes 64536, stored as the bytes 18 FC in
  // hex.
  for (std::int16_t s : {1000, -1000, 2000, -2000, 32767, -32768})
    audio_test::appendLittleEndian(data, static_cast<std::uint16_t>(s), 2);
  auto clip = AudioClip::loadWav(folder.write("splash.wav", wavBytes(2, 44100, 16, data)));
  ASSERT_NE(clip, nullptr);
  // No name was passed, so the clip takes the file's name without its extension.
  EXPECT_EQ(clip->name(), "splash");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->sampleRate(), 44100);
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{1000, -1000, 2000, -2000, 32767, -32768}));
}

TEST(AudioClipTest, WidensEightBitSamplesAndKeepsTheRate) {
  TempFolder folder;
  // Unsigned 8-bit: 128 is silence, 255 near the top, 0 the bottom.
  const std::string data{static_cast<char>(128), static_cast<char>(255), static_cast<char>(0), static_cast<char>(128)};
  auto clip = AudioClip::loadWav(folder.write("beep.wav", wavBytes(1, 8000, 8, data)), "beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->sampleRate(), 8000);
  ASSERT_EQ(clip->samples().size(), 4u);
  EXPECT_EQ(clip->samples()[0], 0);
  // Taking off 128 and multiplying by 256 turns 255 into 32512 and 0 into -32768. The top has only
  // a lower bound, so a widening that reaches 32767 passes as well.
  EXPECT_GT(clip->samples()[1], 32000);
  EXPECT_EQ(clip->samples()[2], -32768);
  EXPECT_DOUBLE_EQ(clip->duration(), 4.0 / 8000.0);
}

TEST(AudioClipTest, MissingOrBrokenFilesGiveNullAndSayWhy) {
  TempFolder folder;
  struct Case {
    const char* what;
    std::filesystem::path file;
    const char* logged;
  };
  // The files are written while this array is built, so the folder must be declared before it. The
  // last case has a valid header but no sample data.
  const Case cases[] = {
      {"missing", folder.path() / "nowhere.wav", "no sound file for 'nowhere'"},
      {"not a WAV", folder.write("text.wav", "this is not a sound"), "is not a readable WAV file"},
      {"a folder", folder.path(), "no sound file"},
      {"no samples", folder.write("empty.wav", wavBytes(1, 22050, 16, "")), "holds no sound"},
  };
  for (const Case& c : cases) {
    log::Capture capture;
    EXPECT_EQ(AudioClip::loadWav(c.file), nullptr) << c.what;
    EXPECT_FALSE(capture.lines().empty()) << c.what;
    EXPECT_TRUE(capture.contains(c.logged)) << c.what;
  }
}

}  // namespace
}  // namespace sc
