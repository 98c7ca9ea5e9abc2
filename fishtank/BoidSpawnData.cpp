/*
 * Builds a species' spawn data from its asset fields, deriving the template name from the species
 * and setting the obstacle mask in code.
 */
#include "fishtank/BoidSpawnData.h"

#include "core/LayersUtility.h"

namespace Kestrel::FishTank {

BoidSpawnData BoidSpawnData::Read(std::string_view species, sc::FieldReader& reader,
                                  std::vector<sc::AssetProblem>& problems) {
  BoidSpawnData data;
  data.m_Prefab = std::string(kTemplatePrefix) + std::string(species);
  data.m_MaxPerTank = reader.integer("maxPerTank", data.m_MaxPerTank, 1, 100);
  sc::FieldReader boids = reader.object("boids");
  // This replaces the whole settings object, so the mask must be set afterwards.
  data.m_Settings = BoidSettings::Read(boids, problems);
  // The fish keep inside the glass.
  data.m_Settings.obstacleMask = Brindle::Gameplay::LayersUtility::tankGlassLayerMask;
  boids.reportUnreadFields();
  return data;
}

}  // namespace Kestrel::FishTank
