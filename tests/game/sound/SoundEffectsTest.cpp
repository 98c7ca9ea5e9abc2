// The sound effects as the game plays them: the designer's list, the cool-down and the sounds
// that always play, the round of audio sources, the delayed catch sound on real time, sound off,
// and which event plays which sound. The world runs on its own clock with the audio null device,
// which keeps a clip playing for its length.

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "fishtank/FTPC_Upgrade.h"
#include "fishtank/FishTankDecorationData.h"
#include "fishtank/HungryFishPopupPanel.h"
#include "fishtank/InTankSelectionButton.h"
#include "goals/FishTargetController.h"
#include "goals/RV_CohortLevelCompleteController.h"
#include "goals/RV_OutOfEnergyPanelController.h"
#include "goals/StatusMoneyController.h"
#include "goals/TargetsAmountController.h"
#include "goals/TrashIconController.h"
#include "map/LevelAquarium.h"
#include "tests/game/sound/TankSlotStandIn.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/shop/ChangingRoomController.h"
#include "ui/skins/SkinUnlockPopupController.h"
#include "ui/sound/AmbiantSound.h"
#include "ui/sound/SFXController.h"
#include "ui/sound/SFXScriptableObject.h"
#include "ui/sound/SoundNames.h"
#include "ui/widgets/ScreenEvents.h"
#include "upgrades/UpgradeUIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sound_effects_test {
namespace {

using Brindle::Gameplay::GameController;
using Brindle::UI::SFXController;
namespace SoundNames = Brindle::UI::SoundNames;

constexpr float kFrame = 1.0f / 60.0f;
// The assets of the source tree, so these tests run against the real sound list and clips, not a
// made-up set.
const std::filesystem::path kAssets = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";

// Loads the assets, opens the null audio device and adds one live controller to the world. Tests
// then raise a game event or call the controller, step the world, and read from the controller's
// audio sources what was started.
class SoundEffectsTest : public sc::test::FreshStaticState {
 protected:
  SoundEffectsTest() {
    assets.load(kAssets);
    audio().setSoundsFolder(kAssets / "sounds");
    audio().open(sc::AudioOutput::None);
    // Well past the start, so that the first sound is not within a cool-down of time zero.
    runSeconds(1.0f);
    sfx = &world.createObject("SFXController").addComponent<SFXController>();
  }
  // The world is shut down while the assets and the binding are still alive, since the body of a
  // destructor runs before its members are destroyed.
  ~SoundEffectsTest() override { world.shutdown(); }

  sc::AudioSystem& audio() { return world.system<sc::AudioSystem>(); }

  void runSeconds(float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) world.step(kFrame);
  }

  // For each source in the round, the clip it was last given, or "" while it has played none. A
  // source gets its clip as it starts to play it.
  std::vector<std::string> started() const {
    std::vector<std::string> names;
    for (const auto& source : sfx->audioSources()) names.push_back(source->clip() ? source->clip()->name() : "");
    return names;
  }
  // Counts the sources that have been used, not the sounds played: a source that is given a second
  // clip still counts once, so the result never exceeds the size of the round.
  int startedCount() const {
    int count = 0;
    for (const std::string& name : started()) count += name.empty() ? 0 : 1;
    return count;
  }

  // Kept ahead of the world so that the assets are destroyed after it; the binding refers to both
  // and goes first.
  sc::AssetDatabase assets;
  sc::World world;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  // Owned by the world; this pointer only observes it.
  SFXController* sfx = nullptr;
};

TEST_F(SoundEffectsTest, TheShippedListHasAClipForEverySoundTheGamePlays) {
  std::vector<sc::AssetProblem> problems;
  const auto list = Brindle::UI::SFXScriptableObject::Load(assets, problems);
  // The message is evaluated only when the check fails, that is when the list has a first problem,
  // so front() is never called on an empty vector.
  EXPECT_TRUE(problems.empty()) << problems.front().describe();
  // The waits in the other tests rest on this value: 0.05 s falls inside the cool-down, while 0.11
  // s and 0.15 s fall past it.
  EXPECT_FLOAT_EQ(list._delay, 0.1f);
  for (std::string_view name : SoundNames::kAll) {
    const auto* entry = list.find(name);
    // Has to be an ASSERT, as the next line reads through the pointer.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_NE(entry->sound, nullptr) << name;
  }
}

TEST_F(SoundEffectsTest, TheValidatorNamesAMissingSoundAndAClipWithoutAFile) {
  sc::test::TempDirectory folder;
  std::filesystem::create_directories(folder.path() / "config");
  // All the real clips are copied, so the only faults the loader can find are the two put into the
  // list below.
  std::filesystem::copy(kAssets / "sounds", folder.path() / "sounds", std::filesystem::copy_options::recursive);
  std::string entries;
  // Each sound gets an entry whose clip has the sound's own name, such as {"name":"count
  // fish","sound":"count fish"}, with two exceptions: the upgrade sound is left out, and the cash
  // sound points to a clip for which there is no file.
  for (std::string_view name : SoundNames::kAll)
    if (name != SoundNames::Upgrade)
      entries += std::string(entries.empty() ? "" : ",") + R"({"name":")" + std::string(name) + R"(","sound":")" +
                 (name == SoundNames::CountCash ? "cash register" : std::string(name)) + R"("})";
  folder.write("config/SFX.json", R"({"_delay":0.1,"soundClips":[)" + entries + "]}");
  sc::AssetDatabase other;
  other.load(folder.path());
  std::vector<sc::AssetProblem> problems;
  const auto list = Brindle::UI::SFXScriptableObject::Load(other, problems);
  // An ASSERT, because both elements are indexed next. The order is fixed too: the clip without a
  // file comes first, the name missing from the list second.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].message.find("cash register.wav"), std::string::npos) << problems[0].describe();
  EXPECT_NE(problems[1].message.find("'upgrade'"), std::string::npos) << problems[1].describe();
  // A clip that cannot be loaded does not remove its entry. Whoever looks up a sound must
  // therefore check both the entry and its clip for null.
  ASSERT_NE(list.find(SoundNames::CountCash), nullptr);
  EXPECT_EQ(list.find(SoundNames::CountCash)->sound, nullptr);
}

// Counted from the first event, the raises come at 0, 0.05, 0.10, 0.15 and about 0.27 s. The
// first, third and last are heard.
TEST_F(SoundEffectsTest, RapidEventsShareOneCoolDownThatTheImportantSoundsGetPast) {
  Brindle::UI::FishTargetController::OnFishCollected.raise();
  runSeconds(0.05f);
  Brindle::UI::FishTargetController::OnFishCollected.raise();
  EXPECT_EQ(started(), (std::vector<std::string>{"count fish", "", ""})) << "two counts 0.05 s apart play once";

  runSeconds(0.05f);
  Brindle::UI::FishTargetController::OnTargetComplete.raise();
  runSeconds(0.05f);
  // The first count is 0.15 s old by now and its cool-down has run out, so it is the target's
  // sound, 0.05 s ago, that silences this one.
  Brindle::UI::FishTargetController::OnFishCollected.raise();
  // The target's sound always plays, and it starts the cool-down again for the count after it.
  EXPECT_EQ(started(), (std::vector<std::string>{"count fish", "target complete", ""}));

  runSeconds(0.11f);
  Brindle::UI::FishTargetController::OnFishCollected.raise();
  // The third source is used although this is the fifth event: a sound held back by the cool-down
  // does not move the round on.
  EXPECT_EQ(started()[2], "count fish") << "past the cool-down the next count plays";
}

TEST_F(SoundEffectsTest, TheFourthSoundOnThreeSourcesCutsOffTheFirst) {
  ASSERT_EQ(sfx->audioSources().size(), 3u);
  // All four are asked for in the same frame, which works because PlayAlways does not wait for the
  // cool-down. The fourth has index 3, and 3 % 3 = 0 brings it back to the first source, whose
  // clip it replaces.
  for (std::string_view name :
       {SoundNames::LevelComplete, SoundNames::Upgrade, SoundNames::RareFishPopup, SoundNames::CollectReward})
    sfx->PlayAlways(name);
  EXPECT_EQ(started(), (std::vector<std::string>{"collect reward", "upgrade", "rare fish popup"}));
  for (const auto& source : sfx->audioSources()) EXPECT_TRUE(source->isPlaying()) << source->clip()->name();
}

TEST_F(SoundEffectsTest, ACatchSoundsFourTenthsOfARealSecondLaterWhileTheGameIsPaused) {
  // A time scale of zero stops game time, while each step still adds a frame of real time.
  world.setTimeScale(0.0f);
  const double gameTime = world.time().time;
  Brindle::Gameplay::NetTransformController::OnCaughtFish.raise();
  runSeconds(0.35f);
  EXPECT_EQ(startedCount(), 0);
  // 0.07 s comes to 4 frames. With the 21 frames before them that makes 25, or about 0.417 s, just
  // past the delay of 0.4 s.
  runSeconds(0.07f);
  EXPECT_EQ(started()[0], "caught fish");
  // Exact comparison is right here, since a paused world must not add even a rounding error.
  EXPECT_EQ(world.time().time, gameTime) << "the game stood still all along";
}

TEST_F(SoundEffectsTest, TheDelayedCatchSoundMeetsTheCoolDownWhenItPlays) {
  Brindle::Gameplay::NetTransformController::OnCaughtFish.raise();
  runSeconds(0.35f);
  // Played at 0.35 s, this count begins a cool-down that is still running when the catch sound
  // falls due at 0.4 s. The cool-down is thus tested when the delay ends, not when the fish is
  // caught; at the catch nothing had been played that could block it.
  Brindle::UI::FishTargetController::OnFishCollected.raise();
  runSeconds(0.1f);
  EXPECT_EQ(started(), (std::vector<std::string>{"count fish", "", ""}));
}

TEST_F(SoundEffectsTest, AnUnknownNameIsReportedPlaysNothingAndStillTakesTheCoolDown) {
  sc::log::Capture log;
  // Differs from the listed name only in its capitals, so the lookup is case-sensitive.
  sfx->PlaySound("Count Fish");
  // A valid name, asked for in the same frame. It stays silent only because the failed request
  // before it has already started the cool-down.
  sfx->PlaySound(SoundNames::CountFish);
  EXPECT_TRUE(log.contains("sound with name 'Count Fish' was not found in the list."));
  EXPECT_EQ(startedCount(), 0);
}

TEST_F(SoundEffectsTest, WithSoundOffNothingPlaysNorTakesTheCoolDownAndEverySourceIsMuted) {
  sc::GameObject& ambience = world.createObject("AmbiantSound");
  auto& ambient = ambience.addComponent<Brindle::UI::AmbiantSound>();
  // Gives the ambient component some frames to start its loop, so that there is something audible
  // to mute.
  runSeconds(0.1f);
  ASSERT_TRUE(ambient.m_AudioSource->isPlaying());
  EXPECT_GT(audio().outputVolume(*ambient.m_AudioSource), 0.0f);

  SFXController::SetSoundActive(false);
  // Even the call that ignores the cool-down has to respect the sound setting.
  sfx->PlayAlways(SoundNames::LevelComplete);
  EXPECT_EQ(startedCount(), 0);
  EXPECT_EQ(audio().outputVolume(*ambient.m_AudioSource), 0.0f) << "the loop, and anything else, falls silent";

  SFXController::SetSoundActive(true);
  // No frame has passed since the silent request, so this sound could not play if that request had
  // taken the cool-down.
  sfx->PlaySound(SoundNames::CountFish);
  EXPECT_EQ(started()[0], "count fish");
  EXPECT_GT(audio().outputVolume(*ambient.m_AudioSource), 0.0f);
}

TEST_F(SoundEffectsTest, AScenesLoopStartsOnlyWithSoundOn) {
  for (const bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    // Set before the component exists, because the choice is looked at when the loop would start.
    SFXController::SetSoundActive(soundOn);
    sc::GameObject& ambience = world.createObject("AmbiantSound");
    auto& ambient = ambience.addComponent<Brindle::UI::AmbiantSound>();
    runSeconds(0.1f);
    // The source, its clip and its looping are set up in both passes; only whether it plays
    // depends on the setting.
    ASSERT_TRUE(ambient.m_AudioSource);
    EXPECT_EQ(ambient.m_AudioSource->clip()->name(), "ambient loop");
    EXPECT_TRUE(ambient.m_AudioSource->loops());
    EXPECT_EQ(ambient.m_AudioSource->isPlaying(), soundOn);
    // Removes the loop so that the next pass starts with a fresh component.
    world.destroyImmediately(ambience);
  }
}

TEST_F(SoundEffectsTest, EachGameEventPlaysItsSound) {
  // One row of the table: the label shown on a failure, a function that raises the event, and the
  // name expected on the next source of the round.
  struct Case {
    const char* event;
    std::function<void()> raise;
    std::string_view sound;
  };
  using namespace Brindle::UI;
  using namespace Brindle::Gameplay;
  const std::vector<Case> cases = {
      {"level complete", [] { GameController::OnLevelComplete.raise(); }, SoundNames::LevelComplete},
      {"level fail", [] { GameController::OnLevelFail.raise(); }, SoundNames::OutOfEnergy},
      {"rubbish reward", [] { GameController::OnClaimRubbishMoney.raise(50); }, SoundNames::CollectReward},
      {"net thrown", [] { PlayerController::OnNetThrown.raise(); }, SoundNames::NetThrow},
      {"net hit water", [] { NetTransformController::OnNetHitWater.raise(); }, SoundNames::NetLand},
      {"too big fish", [] { NetTransformController::OnTooBigFish.raise(3, 1); }, SoundNames::BigFishPopup},
      {"fish collected", [] { FishTargetController::OnFishCollected.raise(); }, SoundNames::CountFish},
      {"target complete", [] { FishTargetController::OnTargetComplete.raise(); }, SoundNames::TargetComplete},
      {"rare fish", [] { TargetsAmountController::OnRareFishCaught.raise(); }, SoundNames::RareFishPopup},
      {"money changed", [] { StatusMoneyController::OnMoneyChanged.raise(120); }, SoundNames::CountCash},
      {"coins multiplied", [] { RV_CohortLevelCompleteController::OnCoinMultiply.raise(); }, SoundNames::CollectReward},
      {"rubbish collected", [] { TrashIconController::OnRubbishCollected.raise(); }, SoundNames::CountFish},
      {"revived", [] { RV_OutOfEnergyPanelController::OnRevived.raise(); }, SoundNames::Upgrade},
      {"upgrade bought", [] { UpgradeUIController::OnUpgradeButtonClicked.raise(0); }, SoundNames::Upgrade},
      {"fish unlocked", [] { LevelAquarium::OnFishUnlock.raise(); }, SoundNames::FishUnlock},
      {"aquarium unlocked", [] { LevelAquarium::OnAquariumUnlock.raise(); }, SoundNames::AquariumUnlock},
      {"button", [] { ScreenEvents::OnUIButtonClick.raise(); }, SoundNames::ButtonClick},
      {"skin claimed in the changing room", [] { Brindle::Shop::ChangingRoomController::OnSkinBought.raise(2); }, SoundNames::Upgrade},
      {"skin claimed in the unlock popup", [] { SkinUnlockPopupController::OnSkinBought.raise(1); }, SoundNames::Upgrade},
      {"tank button", [] { Kestrel::FishTank::InTankSelectionButton::OnFishtankButtonClicked.raise(); }, SoundNames::ButtonClick},
      {"tank made bigger", [] { Kestrel::FishTank::FTPC_Upgrade::OnFishTankCapacityUpgrade.raise(); }, SoundNames::Upgrade},
      {"ordinary food bought", [] { HungryFishPopupPanel::OnDefaultFoodThrow.raise(); }, SoundNames::Upgrade},
      {"fancy food bought", [] { HungryFishPopupPanel::OnFancyFoodThrow.raise(); }, SoundNames::Upgrade},
  };
  // Follows the controller's round, so the event at index 4, the net hitting the water, is looked
  // for on source 4 % 3 = 1. This holds only if each event plays exactly one sound; one too many
  // or too few puts those after it on the wrong source.
  int source = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    c.raise();
    EXPECT_EQ(started()[source], c.sound);
    source = (source + 1) % SFXController::kAudioSourceCount;
    // Nine frames, longer than the cool-down of 0.1 s, so that no event is silenced by the one
    // before it.
    runSeconds(0.15f);
  }
}

// The tank raises a purchase as a choice of an option it does not own yet.
TEST_F(SoundEffectsTest, AChosenDecorationClicksWhenOwnedAndSoundsLikeAPurchaseWhenBought) {
  using Kestrel::FishTank::FishTankDecorationData;
  auto& slot = world.createObject("Slot").addComponent<sound_test_support::TankSlotStandIn>();
  FishTankDecorationData owned;
  owned.SaveInfo.IsUnlocked = true;
  FishTankDecorationData forSale;
  FishTankDecorationData::OnDecorationDataChanged.raise(owned, slot, 1);
  // Raised in the same frame as the first choice, so the purchase is heard without any wait after
  // the click.
  FishTankDecorationData::OnDecorationDataChanged.raise(forSale, slot, 2);
  EXPECT_EQ(started(), (std::vector<std::string>{"button click", "upgrade", ""}));
}

TEST_F(SoundEffectsTest, ASecondControllerGivesWayToTheLiveOne) {
  sc::GameObject& second = world.createObject("SFXController");
  second.addComponent<SFXController>();
  // After one frame the second controller is gone from the world, which is why no reference to it
  // is kept.
  runSeconds(kFrame);
  EXPECT_EQ(SFXController::Instance(), sfx);
  EXPECT_EQ(world.findObjectsOfType<SFXController>().size(), 1u);
  GameController::OnLevelComplete.raise();
  EXPECT_EQ(startedCount(), 1) << "one controller hears the event";
}

}  // namespace
}  // namespace sound_effects_test
