/*
 * Forwards the applied value to the haptics system of the toggle's own world.
 */
#include "ui/settings/HapticToggle.h"

#include "engine/core/World.h"
#include "engine/platform/Haptics.h"

namespace Kestrel::Visual::UI {

void HapticToggle::SetHapticSystem(bool isActive) { world().system<sc::Haptics>().setEnabled(isActive); }

}  // namespace Kestrel::Visual::UI
