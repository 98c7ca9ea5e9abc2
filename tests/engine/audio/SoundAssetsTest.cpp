// The game's sound files: one for every sound name the game plays, short and clean, and exactly
// what the sound kit makes.

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sc {
namespace {

const std::filesystem::path kSoundsFolder = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets" / "sounds";
const std::filesystem::path kSoundKit = std::filesystem::path(SHOALCAST_BINARY_DIR) / "tools" / "soundkit" / "soundkit";

// The ambient loop is left out because it has its own length limits; the folder check counts it as
// one more file. A new effect needs a name here as well as a file, or that count is off by one.
const std::vector<std::string> kEffectNames = {
    "level complete", "out of energy", "collect reward", "net throw", "net land",
    "big fish popup", "caught fish", "count fish", "target complete", "rare fish popup",
    "count cash", "upgrade", "button click", "fish unlock", "aquarium unlock"};

// Binary mode keeps the bytes untranslated, and a file that cannot be opened reads as an empty
// string.
std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SoundAssetsTest : public ::testing::Test {
 protected:
  SoundAssetsTest() { audio.setSoundsFolder(kSoundsFolder); }

  World world;
  // Bound from world, so it must stay declared after it: members are initialised in declaration
  // order.
  AudioSystem& audio = world.system<AudioSystem>();
};

TEST_F(SoundAssetsTest, EverySoundEffectIsAShortCleanMonoClip) {
  for (const std::string& name : kEffectNames) {
    auto clip = audio.clip(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_EQ(clip->sampleRate(), 22050) << name;
    EXPECT_GE(clip->duration(), 0.1) << name;
    EXPECT_LE(clip->duration(), 1.5) << name;
    const auto& s = clip->samples();
    EXPECT_EQ(s.front(), 0) << name << " starts without a click";
    EXPECT_EQ(s.back(), 0) << name << " ends without a click";
    // Picks the peak by magnitude, so a negative swing counts too: of -9000 and 4000 it finds
    // -9000, where a plain maximum would give 4000.
    const auto loudest = std::max_element(s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
    EXPECT_LT(std::abs(*loudest), 32000) << name << " leaves headroom";
    EXPECT_GT(std::abs(*loudest), 3000) << name << " is audible";
  }
}

TEST_F(SoundAssetsTest, TheAmbientLoopJoinsWithoutASeam) {
  auto clip = audio.clip("ambient loop");
  ASSERT_NE(clip, nullptr);
  EXPECT_GE(clip->duration(), 8.0);
  EXPECT_LE(clip->duration(), 12.0);
  // Played as a loop, the last sample is followed by the first: that step must look like the
  // steps around it, not like a click.
  const auto& s = clip->samples();
  constexpr std::size_t kNeighbourhood = 200;
  int largestNearbyStep = 0;
  // Measures 199 steps at each end of the clip. i starts at 1 because a step needs the sample
  // before it: the first pass takes s[1] - s[0] and the last sample minus its neighbour.
  for (std::size_t i = 1; i < kNeighbourhood; ++i) {
    largestNearbyStep = std::max(largestNearbyStep, std::abs(s[i] - s[i - 1]));
    largestNearbyStep = std::max(largestNearbyStep, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
  }
  EXPECT_LE(std::abs(s.front() - s.back()), largestNearbyStep);
}

TEST_F(SoundAssetsTest, AnUnknownSoundIsReportedOnceAndGivesNull) {
  // Has to be listening before the first request, as that is the one expected to log; the second
  // must stay silent and still give null.
  log::Capture capture;
  EXPECT_EQ(audio.clip("no such sound"), nullptr);
  EXPECT_EQ(audio.clip("no such sound"), nullptr);
  EXPECT_EQ(capture.count("no sound file for 'no such sound'"), 1);
  EXPECT_EQ(audio.clip("net land"), audio.clip("net land")) << "a known clip is loaded once";
}

TEST(SoundKitTest, RegeneratesTheCommittedFilesByteForByte) {
  ASSERT_TRUE(std::filesystem::exists(kSoundKit)) << "build the soundkit target first: " << kSoundKit;
  audio_test::TempFolder out;
  // The quotes keep paths with spaces whole for the shell, and the kit's own output is thrown
  // away, so the exit status alone tells success.
  const std::string command = fmt::format("\"{}\" --out \"{}\" > /dev/null", kSoundKit.string(), out.path().string());
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::vector<std::string> made;
  for (const auto& entry : std::filesystem::directory_iterator(out.path())) made.push_back(entry.path().filename());
  std::vector<std::string> committed;
  for (const auto& entry : std::filesystem::directory_iterator(kSoundsFolder))
    if (entry.path().extension() == ".wav") committed.push_back(entry.path().filename());
  // A directory is listed in no fixed order, so both lists are sorted before they are compared.
  std::sort(made.begin(), made.end());
  std::sort(committed.begin(), committed.end());
  EXPECT_EQ(made, committed);
  EXPECT_EQ(made.size(), kEffectNames.size() + 1) << "every effect and the ambient loop";
  // Compares with == inside EXPECT_TRUE so that a mismatch prints the file name and not two whole
  // sound files.
  for (const std::string& file : made)
    EXPECT_TRUE(readBytes(out.path() / file) == readBytes(kSoundsFolder / file)) << file << " differs";
}

}  // namespace
}  // namespace sc
