/*
 * Supplies the rock slot's name key and its place between the clip planes.
 */
#include "fishtank/FTD_Rock.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "ui/localization/LocKeys.h"

namespace Kestrel::FishTank {

std::string FTD_Rock::DecorationName() const { return std::string(Kestrel::Distribution::LocKeys::Minerals); }

void FTD_Rock::SetPosition() {
  const ClipPoints& n = m_NearClipPlane;
  const ClipPoints& f = m_FarClipPlane;
  // Depth is 80% of the way back: near z 10 and far z 20 give 18.
  transform().setPosition({sc::lerp(f.UpperLeft.x, f.UpperRight.x, 0.8f), (n.UpperRight.y + f.LowerLeft.y) * 0.5f,
                           sc::lerp(n.UpperLeft.z, f.UpperRight.z, 0.8f)});
}

}  // namespace Kestrel::FishTank
