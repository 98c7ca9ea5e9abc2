// Overlap-sphere queries among 1,000 static colliders (half spheres, half boxes) spread over a
// 100 x 10 x 100 m area, the way the net's landing looks for catchable fish. Time is per query.

#include "engine/core/World.h"
#include "engine/math/RandomSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kColliders = 1000;

// The physics reference is bound through world while the members are initialised, so world must
// stay declared above it. The fixed seed gives each Field the same colliders and probes, which
// keeps runs comparable.
struct Field {
  sc::World world;
  sc::PhysicsWorld& physics = world.system<sc::PhysicsWorld>();
  std::vector<sc::Vec3> probes;

  Field() {
    sc::RandomSource random(7);
    for (int i = 0; i < kColliders; ++i) {
      sc::GameObject& object = world.createObject("fish " + std::to_string(i));
      object.transform().setPosition(
          {random.range(-50.0f, 50.0f), random.range(-10.0f, 0.0f), random.range(-50.0f, 50.0f)});
      // Layer and kind both follow from i: layer 0 holds trigger spheres, layer 2 spheres set as
      // non-triggers, and layers 1 and 3 boxes. For example, i = 6 is a non-trigger sphere on
      // layer 2.
      object.setLayer(i % 4);
      if (i % 2 == 0)
        object.addComponent<sc::SphereCollider>(random.range(0.2f, 0.8f)).setTrigger(i % 4 == 0);
      else
        object.addComponent<sc::BoxCollider>(sc::Vec3(random.range(0.4f, 1.5f)));
    }
    world.step(world.time().fixedDeltaTime);
    for (int i = 0; i < 256; ++i)
      probes.push_back({random.range(-50.0f, 50.0f), random.range(-10.0f, 0.0f), random.range(-50.0f, 50.0f)});
  }
};

void overlapSphere(benchmark::State& state) {
  Field field;
  const float radius = static_cast<float>(state.range(0));
  std::size_t probe = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<sc::Collider*> hits = field.physics.overlapSphere(field.probes[probe], radius);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
    // Walks round the 256 probes, so the average does not hang on how crowded one spot is.
    probe = (probe + 1) % field.probes.size();
  }
  // kAvgIterations divides the total by the iterations, so the counter reads as mean hits per
  // query.
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(overlapSphere)->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

// The mask keeps the 250 boxes with i = 1, 5, 9 up to 997.
void overlapSphereMasked(benchmark::State& state) {
  Field field;
  std::size_t probe = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        field.physics.overlapSphere(field.probes[probe], 3.0f, sc::layerBit(1), sc::QueryTriggers::Ignore));
    probe = (probe + 1) % field.probes.size();
  }
}
BENCHMARK(overlapSphereMasked)->Unit(benchmark::kMicrosecond);

}  // namespace
