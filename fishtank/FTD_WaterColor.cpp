/*
 * Leaves the choosing to the base class, then passes the resulting option's colour on to the fog
 * setting and to the event's listeners.
 */
#include "fishtank/FTD_WaterColor.h"

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "ui/localization/LocKeys.h"

namespace Kestrel::FishTank {

std::string FTD_WaterColor::DecorationName() const { return std::string(Kestrel::Distribution::LocKeys::WaterColor); }

void FTD_WaterColor::SetCurrentDecorationAs(int index, bool animated) {
  FishTankDecoration::SetCurrentDecorationAs(index, animated);
  // Read after the base call, so it is the option current by then; with none, the fog keeps its
  // colour and no event goes out.
  const std::shared_ptr<FishTankDecorationData> option = CurrentDecoration();
  if (!option) return;
  world().system<sc::RenderSystem>().settings().fogColor = option->m_Color;
  OnWaterColorChanged.raise(option->m_Color);
}

namespace {
[[maybe_unused]] const bool kFTD_WaterColorStaticsOwned =
    sc::StaticState::registerReset("FTD_WaterColor", [] { FTD_WaterColor::OnWaterColorChanged.clear(); });
}  // namespace

}  // namespace Kestrel::FishTank
