/*
 * Looks each assist up in the stored preferences when asked and keeps no copy of its own; the only
 * state is the list of Changed subscribers, which the registered reset empties.
 */
#include "core/AssistOptions.h"

#include "core/PlayerPrefsUtils.h"
#include "core/PrefsKeys.h"
#include "engine/core/StaticState.h"

namespace Brindle::Gameplay {

using Kestrel::Visual::UI::PlayerPrefsUtils;

bool AssistOptions::HoldFreePulling() { return PlayerPrefsUtils::GetBool(Data::PrefsKeys::HoldFreePulling, false); }
bool AssistOptions::LeftHanded() { return PlayerPrefsUtils::GetBool(Data::PrefsKeys::LeftHanded, false); }
bool AssistOptions::ReducedMotion() { return PlayerPrefsUtils::GetBool(Data::PrefsKeys::ReducedMotion, false); }

// With reduced motion, 2 seconds become 0.6.
float AssistOptions::CelebrationSeconds(float seconds) {
  return ReducedMotion() ? seconds * kReducedCelebrationShare : seconds;
}

// Back as a new process finds it (sc::StaticState).
namespace {
// The constant is there for its initializer, which registers the reset; its value isn't read.
[[maybe_unused]] const bool kAssistOptionsStaticsOwned =
    sc::StaticState::registerReset("AssistOptions", [] { AssistOptions::Changed.clear(); });
}  // namespace

}  // namespace Brindle::Gameplay
