/*
 * Leaves the change to LightQualitySetup, handing it the world to act on.
 */
#include "ui/settings/QualityToggle.h"

#include "core/LightQualitySetup.h"

namespace Kestrel::Visual::UI {

void QualityToggle::SetQualitySystem(bool isActive) { Brindle::Gameplay::LightQualitySetup::ApplyQuality(world(), isActive); }

}  // namespace Kestrel::Visual::UI
