/*
 * Places fish in the tank and moves the target they are given to steer by. SetSpawnPoint comes
 * first: it sets the sphere that SpawnBoid draws positions from and the point that
 * ResetGlobalTargetPosition returns to. SpawnBoid then makes one fish from its species' template,
 * and SpawnXBoid repeats that and gathers the results.
 */
#include "fishtank/Spawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "fishtank/FishData.h"
#include "fishtank/boids/Boid.h"

#include <glm/geometric.hpp>

namespace Kestrel::FishTank {

void Spawner::SetSpawnPoint(std::pair<sc::Vec3, float> area) {
  spawnPosition = defaultTargetPos = area.first;
  if (sc::Transform* target = m_Target.get()) target->setPosition(area.first);
  spawnRadius = area.second;
}

void Spawner::SetGlobalTargetPositionTo(sc::Vec3 point) {
  if (sc::Transform* target = m_Target.get()) target->setPosition(point);
}

void Spawner::ResetGlobalTargetPosition() { SetGlobalTargetPositionTo(defaultTargetPos); }

Boid* Spawner::SpawnBoid(const std::shared_ptr<FishData>& species) {
  if (!species) return nullptr;
  sc::GameObject* fish = world().instantiate(species->BoidSpawnData.m_Prefab);
  Boid* boid = fish ? fish->getComponent<Boid>() : nullptr;
  if (!boid) {
    sc::log::warn("the tank cannot spawn {}: its template \"{}\" makes no swimming fish", species->assetName,
                  species->BoidSpawnData.m_Prefab);
    // A template that yields an object without a Boid must not leave that object behind in the
    // world.
    if (fish) world().destroyImmediately(*fish);
    return nullptr;
  }
  boid->Initialize(species, species->BoidSpawnData.m_Settings, m_Target.get());
  sc::RandomSource& random = world().random();
  constexpr int kDraws = 32;
  sc::Vec3 place = spawnPosition + random.insideUnitSphere() * spawnRadius;
  // The first draw is made above, so there are at most 32 in all; if none lands inside the glass,
  // the sphere's centre is used.
  for (int draw = 1; draw < kDraws && !m_InsideGlass(place); ++draw)
    place = spawnPosition + random.insideUnitSphere() * spawnRadius;
  if (!m_InsideGlass(place)) place = spawnPosition;
  fish->transform().setPosition(place);
  sc::Vec3 facing = random.insideUnitSphere();
  // A vector of almost no length cannot be normalized, so the fish then faces along +z.
  if (!(glm::length(facing) > 1.0e-4f)) facing = {0.0f, 0.0f, 1.0f};
  fish->transform().setForward(glm::normalize(facing));
  boid->position = fish->transform().position();
  boid->forward = fish->transform().forward();
  // The starting speed is midway between the limits: 2 and 5 give 3.5.
  boid->velocity = boid->forward * ((boid->settings.minSpeed + boid->settings.maxSpeed) * 0.5f);
  return boid;
}

std::vector<Boid*> Spawner::SpawnXBoid(int count, const std::shared_ptr<FishData>& species) {
  std::vector<Boid*> spawned;
  // Failed spawns are left out, so the list can be shorter than count; zero or less gives an empty
  // one.
  for (int i = 0; i < count; ++i)
    if (Boid* boid = SpawnBoid(species)) spawned.push_back(boid);
  return spawned;
}

}  // namespace Kestrel::FishTank
