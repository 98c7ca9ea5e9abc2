/*
 * Supplies the ground slot's name key and its place between the clip planes.
 */
#include "fishtank/FTD_Ground.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "ui/localization/LocKeys.h"

namespace Kestrel::FishTank {

std::string FTD_Ground::DecorationName() const { return std::string(Kestrel::Distribution::LocKeys::Ground); }

void FTD_Ground::SetPosition() {
  const ClipPoints& n = m_NearClipPlane;
  const ClipPoints& f = m_FarClipPlane;
  // Height is 40% up the far plane's left edge: from -5 to 5 that gives -1.
  transform().setPosition({sc::lerp(f.LowerLeft.x, f.LowerRight.x, 0.5f), sc::lerp(f.LowerLeft.y, f.UpperLeft.y, 0.4f),
                           sc::lerp(n.UpperLeft.z, f.UpperLeft.z, 0.5f)});
}

}  // namespace Kestrel::FishTank
