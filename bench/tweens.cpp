// Per-frame cost of many running tweens: 10,000 objects, each with its own endless move
// (default ease).
// TweenAdvance times the tween stage alone; the WorldStep pair times whole frames with and
// without the tweens, so their difference is what the tweens add to a frame.

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<sc::World> makeWorld(int objects, bool withTweens) {
  auto world = std::make_unique<sc::World>();
  auto& tweens = world->system<sc::TweenSystem>();
  for (int i = 0; i < objects; ++i) {
    sc::Transform& t = world->createObject("mover").transform();
    t.setPosition({static_cast<float>(i), 0.0f, 0.0f});
    if (withTweens)
      tweens.moveTo(t, {static_cast<float>(i), 5.0f, 1.0f}, 1.0f + static_cast<float>(i % 7) * 0.1f)
          .setLoops(-1, sc::LoopMode::Yoyo);
  }
  world->step(kFrame);
  return world;
}

void TweenAdvance(benchmark::State& state) {
  auto world = makeWorld(static_cast<int>(state.range(0)), true);
  auto& tweens = world->system<sc::TweenSystem>();
  for (auto _ : state) tweens.afterRoutines(*world);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweenAdvance)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void WorldStepWithTweens(benchmark::State& state) {
  auto world = makeWorld(static_cast<int>(state.range(0)), true);
  for (auto _ : state) world->step(kFrame);
}
BENCHMARK(WorldStepWithTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void WorldStepWithoutTweens(benchmark::State& state) {
  auto world = makeWorld(static_cast<int>(state.range(0)), false);
  for (auto _ : state) world->step(kFrame);
}
BENCHMARK(WorldStepWithoutTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
