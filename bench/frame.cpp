// Cost of the frame itself: a headless World::step with many idle behaviours and the render
// system gathering a frame for the headless backend, and of raising an event to many listeners.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class IdleBehaviour final : public sc::Behaviour {
 protected:
  void OnUpdate() override {}
};

void addCameraAndLight(sc::World& world) {
  world.system<sc::RenderSystem>();
  world.createObject("Main Camera").addComponent<sc::Camera>();
  world.createObject("Sun").addComponent<sc::Light>();
}

void BM_HeadlessFrameWithIdleBehaviours(benchmark::State& state) {
  sc::World world;
  addCameraAndLight(world);
  for (int i = 0; i < state.range(0); ++i) world.createObject("Idle").addComponent<IdleBehaviour>();
  world.step(1.0f / 60.0f);
  for (auto _ : state) world.step(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessFrameWithIdleBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Half the boxes sit behind the camera, so culling has work to do.
void BM_HeadlessFrameWithMeshRenderers(benchmark::State& state) {
  sc::World world;
  addCameraAndLight(world);
  auto mesh = std::make_shared<sc::Mesh>(sc::Mesh::box());
  auto material = std::make_shared<sc::Material>();
  for (int i = 0; i < state.range(0); ++i) {
    sc::GameObject& object = world.createObject("Box");
    object.transform().setPosition({static_cast<float>(i % 20) - 10.0f, 0.0f, i % 2 ? 20.0f : -20.0f});
    object.addComponent<sc::MeshRenderer>(mesh, material);
  }
  world.step(1.0f / 60.0f);
  for (auto _ : state) world.step(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessFrameWithMeshRenderers)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EventRaise(benchmark::State& state) {
  sc::Event<int> event;
  int total = 0;
  std::vector<sc::Connection> connections;
  for (int i = 0; i < state.range(0); ++i) connections.push_back(event.subscribe([&total](int v) { total += v; }));
  for (auto _ : state) {
    event.raise(1);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_EventRaise)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
