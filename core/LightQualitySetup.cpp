/*
 * Switches the renderer's shadows by the stored quality flag when the component is created.
 */
#include "core/LightQualitySetup.h"

#include "core/PlayerPrefsUtils.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace Brindle::Gameplay {

void LightQualitySetup::ApplyQuality(sc::World& world, bool high) {
  world.system<sc::RenderSystem>().settings().setShadowsEnabled(high);
}

void LightQualitySetup::OnCreate() {
  using Kestrel::Visual::UI::PlayerPrefsUtils;
  const char* key = Data::PrefsKeys::QualityActive;
  // Stored before the read below, so a first start finds false and never reaches the fallback of
  // true.
  if (!Runtime::store().hasKey(key)) PlayerPrefsUtils::SetBool(key, false);
  ApplyQuality(world(), PlayerPrefsUtils::GetBool(key, true));
}

}  // namespace Brindle::Gameplay
