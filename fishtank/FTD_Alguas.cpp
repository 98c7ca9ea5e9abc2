/*
 * Supplies the plant slot's name key and its place between the clip planes.
 */
#include "fishtank/FTD_Alguas.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "ui/localization/LocKeys.h"

namespace Kestrel::FishTank {

std::string FTD_Alguas::DecorationName() const { return std::string(Kestrel::Distribution::LocKeys::Vegetation); }

void FTD_Alguas::SetPosition() {
  const ClipPoints& n = m_NearClipPlane;
  const ClipPoints& f = m_FarClipPlane;
  // With a far top edge from x -10 to 10, 0.3 gives -4; y and z are midpoints.
  transform().setPosition({sc::lerp(f.UpperLeft.x, f.UpperRight.x, 0.3f), (n.UpperRight.y + f.LowerLeft.y) * 0.5f,
                           (n.UpperRight.z + f.LowerLeft.z) * 0.5f});
}

}  // namespace Kestrel::FishTank
