/*
 * Picks the autoplayer's next tap among three fisher buttons, by fixed priority and by what can be
 * tapped now. Choosing changes nothing; the caller must report the tap through tapped, or the free
 * level would be chosen again.
 */
#include "app/FisherProgressAnswers.h"

#include "core/RemoteConfigLoader.h"

#include <cstring>

namespace sc {

namespace {

constexpr const char* kFreeLevelButton = "FisherProgressUpgradeButton";
constexpr const char* kCloseButton = "FisherProgressCloseButton";
constexpr const char* kFisherButton = "UpgradeButton_Fisher";

}  // namespace

std::optional<FisherProgressAnswers::Tap> FisherProgressAnswers::choose(const Tappable& tappable, int levelNumber,
                                                                       bool adShowing) {
  if (!Brindle::Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled || adShowing) return std::nullopt;
  // After a video in level 7, level 7 falls through to the close button, and level 8 may take a
  // video again.
  if (tappable(kFreeLevelButton) && videoTakenForLevel_ != levelNumber)
    return Tap{kFreeLevelButton, "Autoplay: fisher progress popup answered: a free level by video"};
  if (tappable(kCloseButton)) return Tap{kCloseButton, "Autoplay: fisher progress popup answered: closed"};
  if (tappable(kFisherButton)) return Tap{kFisherButton, "Autoplay: bought a fisher upgrade"};
  return std::nullopt;
}

void FisherProgressAnswers::tapped(const char* button, int levelNumber) {
  if (std::strcmp(button, kFreeLevelButton) == 0) videoTakenForLevel_ = levelNumber;
}

}  // namespace sc
