/*
 * Looks over the screen a few times a second, picks at most one button and queues a tap on it.
 * answer holds the timing: a choice must stay the same for a while before it is tapped. choose
 * holds the ranking, with popups and offers ahead of upgrades and the play button. What must
 * outlast a call is kept in the fields, such as the button being looked at and the level whose
 * video was taken.
 */
#include "app/ScreenAnswerer.h"

#include "app/AutoPlayReport.h"
#include "core/GameController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiEventSystem.h"
#include "services/sdk/PylonSdk.h"

#include <cstring>

namespace sc {

namespace {

constexpr const char* kLevelCompleteVideo = "LevelCompleteVideoButton";
constexpr const char* kLevelCompleteSkip = "LevelCompleteSkipButton";
constexpr const char* kLevelCompleteNext = "LevelCompleteNextButton";
// Must stay the common start of the button names in outOfEnergyChoice, or answer no longer notices
// that the panel was answered.
constexpr const char* kOutOfEnergyPrefix = "OutOfEnergy";

}  // namespace

bool ScreenAnswerer::tappable(World& world, const char* button) {
  return world.system<UiEventSystem>().findTappable(button).has_value();
}

// The order of the list is the priority: the first button that can be tapped wins.
std::optional<ScreenAnswerer::Choice> ScreenAnswerer::firstTappable(World& world,
                                                                    std::initializer_list<Choice> choices) const {
  for (const Choice& choice : choices)
    if (tappable(world, choice.button)) return choice;
  return std::nullopt;
}

std::optional<ScreenAnswerer::Choice> ScreenAnswerer::levelCompleteChoice(World& world, const AutoPlayReport& report,
                                                                          double now) {
  if (tappable(world, kLevelCompleteNext)) return Choice{kLevelCompleteNext, {}};
  // Once tapped for this level the video no longer counts, so a button still on the screen is not
  // tapped again.
  const bool video = tappable(world, kLevelCompleteVideo) && videoTakenForLevel_ != report.levelNumber();
  const bool skip = tappable(world, kLevelCompleteSkip);
  if (!video && !skip) return std::nullopt;
  // The patience clock starts when the offer is first seen for a level; later looks leave it
  // running.
  if (offerLevel_ != report.levelNumber()) {
    offerLevel_ = report.levelNumber();
    offerSeenSince_ = now;
  }
  const Choice watch{kLevelCompleteVideo, "Autoplay: level-complete offer answered: watched the video"};
  // Every other win takes the multiplier; the others wait for the skip button.
  const bool wantsVideo = report.levelsWon() % 2 == 0;
  if (video && wantsVideo) return watch;
  if (skip) return Choice{kLevelCompleteSkip, "Autoplay: level-complete offer answered: skipped"};
  // With 3 wins, a video first seen at 20.0 s and no skip button, this holds back until 26.0 s.
  // answer then adds its reading time, so the tap comes at 26.5 s or later.
  if (video && now - offerSeenSince_ >= kSkipPatienceSeconds) return watch;
  return std::nullopt;
}

// With 1 failure in a row and the upgrade and try-again buttons showing, the upgrade is chosen;
// with 2, try again. Both orders name all four buttons, so whichever shows is answered.
std::optional<ScreenAnswerer::Choice> ScreenAnswerer::outOfEnergyChoice(World& world, const AutoPlayReport& report) const {
  const Choice revive{"OutOfEnergyVideoButton", "Autoplay: out-of-energy panel answered: revive video"};
  const Choice tryAgain{"OutOfEnergyTryAgainButton", "Autoplay: out-of-energy panel answered: try again"};
  const Choice skip{"OutOfEnergySkipButton", "Autoplay: out-of-energy panel answered: skip, to the upgrades"};
  const Choice upgrade{"OutOfEnergyUpgradeButton", "Autoplay: out-of-energy panel answered: to the upgrades"};
  // Try again restarts at once and the upgrades are never seen: every other attempt at a level
  // failed before leaves for them instead of reviving or trying again.
  if (report.failuresInARow() % 2 == 1) return firstTappable(world, {skip, upgrade, revive, tryAgain});
  return firstTappable(world, {revive, tryAgain, upgrade, skip});
}

std::optional<ScreenAnswerer::Choice> ScreenAnswerer::choose(World& world, const AutoPlayReport& report) {
  const double now = world.time().unscaledTime;
  // A stand-in advertisement that asks: watched to the end, so that its reward follows.
  if (auto ad = firstTappable(world, {{"AdFinishButton", "Autoplay: advertisement answered: finished"}})) return ad;
  if (auto popup = firstTappable(world, {{"NetTooSmallVideoButton", "Autoplay: net-too-small popup answered: video"},
                                         {"NetTooSmallNoThanksButton", "Autoplay: net-too-small popup answered: no thanks"}}))
    return popup;
  if (auto panel = outOfEnergyChoice(world, report)) return panel;
  if (auto offer = levelCompleteChoice(world, report, now)) return offer;
  if (auto mission = firstTappable(world, {{"RubbishMissionClaimButton", "Autoplay: rubbish mission reward claimed"},
                                           {"RubbishMissionCloseButton", "Autoplay: rubbish mission introduction closed"}}))
    return mission;
  // The questions above are answered during a level too. From here on a running level ends the
  // search, unless the fisherman is at the upgrade table.
  const bool playing = Brindle::Gameplay::GameController::IsDuringGameplay();
  if (playing && !atUpgradeTable_) return std::nullopt;
  // The system may be absent, hence the null test below; that counts as no advertisement shown.
  const auto* sdk = world.findSystem<Kestrel::Distribution::PylonSdk>();
  if (auto fisher = fisherProgress_.choose([&world](const char* button) { return tappable(world, button); },
                                           report.levelNumber(), sdk && sdk->AdShown().has_value()))
    return Choice{fisher->button, fisher->logLine};
  // The track that widens the catch first, then the one that allows more throws.
  if (auto upgrade = firstTappable(world, {{"UpgradeButton_Net", "Autoplay: bought a net upgrade"},
                                           {"UpgradeButton_Energy", "Autoplay: bought an energy upgrade"},
                                           {"UpgradeButton_Rope", "Autoplay: bought a rope upgrade"},
                                           {"UpgradeButton_Fisher", "Autoplay: bought a fisher upgrade"},
                                           {"UpgradeButton_Speed", "Autoplay: bought a speed upgrade"}}))
    return upgrade;
  // At the upgrade table the level goes on: nothing else on the panel is for now.
  if (playing) return std::nullopt;
  // Reached only when none of the upgrades can be tapped, so the next level starts after the
  // buying is done.
  return firstTappable(world, {{"AquariumNextButton", "Autoplay: level aquarium answered: next"}, {"PlayButton", {}}});
}

bool ScreenAnswerer::answer(World& world, const AutoPlayReport& report) {
  const double now = world.time().unscaledTime;
  if (now - lastLook_ < kLookSeconds) return false;
  lastLook_ = now;
  const std::optional<Choice> choice = choose(world, report);
  if (!choice) {
    lookingAt_.clear();
    return false;
  }
  // A different button starts the reading time afresh, and so does a look that finds nothing, by
  // clearing the name.
  if (lookingAt_ != choice->button) {
    lookingAt_ = choice->button;
    lookingSince_ = now;
    return false;
  }
  // A button first seen at 10.0 s is tapped on the first look from 10.5 s on, if the last tap was
  // at least 0.4 s before.
  if (now - lookingSince_ < kReadingSeconds || now - lastTap_ < kBetweenTapsSeconds) return false;
  const std::optional<Vec2> centre = world.system<UiEventSystem>().findTappable(choice->button);
  if (!centre) return false;
  Input& input = world.input();
  input.queuePointerDown(*centre);
  input.queuePointerUp();
  lastTap_ = now;
  // Cleared so that a button still there after the tap must be read again before the next one.
  lookingAt_.clear();
  if (std::strcmp(choice->button, kLevelCompleteVideo) == 0) videoTakenForLevel_ = report.levelNumber();
  fisherProgress_.tapped(choice->button, report.levelNumber());
  if (std::strncmp(choice->button, kOutOfEnergyPrefix, std::strlen(kOutOfEnergyPrefix)) == 0)
    outOfEnergyAnswered_ = true;
  // The time lets a tester find the moment again in a run that repeats exactly.
  if (!choice->logLine.empty()) log::info("{} (at {:.2f} s)", choice->logLine, now);
  return true;
}

}  // namespace sc
