/*
 * Fills a place with props once, when it starts, drawing count, template, offset, turn and size in
 * that order from the world's shared random source.
 */
#include "core/Zoning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

namespace Brindle::Gameplay {

void Zoning::OnStart() {
  if (m_Props.empty()) {
    sc::log::warn("warning: the place \"{}\" has no props to scatter", gameObject().name());
    return;
  }
  sc::RandomSource& random = world().random();
  const int count = random.range(kMinProps, kMaxPropsExclusive);
  for (int i = 0; i < count; ++i) {
    const std::string& prop = m_Props[static_cast<std::size_t>(random.range(0, static_cast<int>(m_Props.size())))];
    sc::GameObject* placed = world().instantiate(prop, &transform());
    // A prop that could not be created still uses up its turn, so fewer than count may appear.
    if (!placed) continue;
    const sc::Vec3 offset = random.insideUnitSphere();
    sc::Transform& t = placed->transform();
    // Leaving out the offset's y flattens the sphere to a disc.
    t.setPosition({m_PropAreaCenter.x + offset.x * m_Radius, m_PropAreaCenter.y, m_PropAreaCenter.z + offset.z * m_Radius});
    t.setRotation(sc::rotationAboutAxis(random.range(0.0f, 360.0f), sc::kUp));
    t.setLocalScale(sc::Vec3(random.range(0.6f, 1.3f)));
  }
}

}  // namespace Brindle::Gameplay
