/*
 * Passes the toggle's value straight to the window mode system of the world it lives in.
 */
#include "ui/settings/FullscreenToggle.h"

#include "engine/core/World.h"
#include "engine/platform/WindowMode.h"

namespace Kestrel::Visual::UI {

void FullscreenToggle::SetFullscreen(bool isActive) { world().system<sc::WindowMode>().setFullscreen(isActive); }

}  // namespace Kestrel::Visual::UI
