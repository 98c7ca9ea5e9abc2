/*
 * Hands the switch's state to SFXController, on setup and on each press.
 */
#include "ui/settings/SoundToggle.h"

#include "ui/sound/SFXController.h"

namespace Kestrel::Visual::UI {

void SoundToggle::SetSoundSystem(bool isActive) { Brindle::UI::SFXController::SetSoundActive(isActive); }

}  // namespace Kestrel::Visual::UI
