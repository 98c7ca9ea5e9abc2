// One steering step of a school, in each way a school can compute it: on the main thread
// (CPU), on the school's worker (time from the wake-up to the finished step), and through the
// "CSMain" kernel on the GPU (upload, dispatch and read-back, as the school does every frame).
// Without an OpenGL 4.3 context the GPU figure is the kernel's CPU copy, and its label says so.
//
// Arguments: fish in the school, the situation: 0 settled (neighbour radius 4, the fish spread
// through the default 25 x 20 x 25 swimming box, denser the more fish), 1 gathering (radius still
// 0.05 early in a level, so hardly a fish has neighbours to stop the scan early); then the steps
// run before timing starts (600 are ten seconds of a level: the fish have drawn together round
// the anchor, and those near the predator flee at up to five times their speed).

#include "engine/core/World.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/math/RandomSource.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/RenderSystem.h"
#include "flock/FishFlockController.h"
#include "flock/FlockKernelGrid.h"
#include "flock/FlockKernelReference.h"
#include "flock/FlockKernelSource.h"
#include "flock/SchoolState.h"
#include "flock/ThreadManager.h"
#include "flock/ThreadProcess.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace FishFlock;

constexpr float kFrame = 1.0f / 60.0f;

float radiusOf(const benchmark::State& state) { return state.range(1) == 0 ? 4.0f : 0.05f; }

std::vector<FishData> schoolOf(int count) {
  sc::RandomSource random(42);
  std::vector<FishData> fishes(static_cast<std::size_t>(count));
  for (FishData& fish : fishes) {
    fish.position = {random.range(-12.5f, 12.5f), random.range(-10.0f, 10.0f), random.range(-12.5f, 12.5f)};
    fish.velocity = glm::normalize(random.insideUnitSphere() + sc::Vec3(0.0f, 0.0f, 0.01f));
    fish.speed = random.range(2.58f, 6.58f);
    fish.rot_speed = random.range(1.88f, 6.14f);
    fish.scale = random.range(0.2f, 0.4f);
    fish.speed_offset = random.value() * 10.0f;
  }
  return fishes;
}

void prepare(SchoolState& school, const benchmark::State& state) {
  school.fishes = schoolOf(static_cast<int>(state.range(0)));
  school.settings.neighbourDistance = 4.0f;
  school.settings.rampedNeighbourDistance = radiusOf(state);
  school.settings.deltaTime = kFrame;
  school.collisions = {CollisionArea::make({-2.0f, -2.0f, -2.0f}, {4.0f, 4.0f, 4.0f}, CollisionArea::kBox)};
  school.predators = {PredatorData::make({6.0f, 0.0f, 0.0f}, 3.0f)};
  for (std::int64_t step = 0; step < state.range(2); ++step) school.RunStep();
  school.stepsRun = 0;
}

void perFish(benchmark::State& state) {
  state.counters["ns/fish"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SteeringOnTheMainThread(benchmark::State& state) {
  SchoolState school;
  prepare(school, state);
  for (auto _ : state) school.RunStep();
  perFish(state);
}

void BM_SteeringOnTheWorker(benchmark::State& state) {
  auto school = std::make_shared<SchoolState>();
  prepare(*school, state);
  std::shared_ptr<ThreadProcess> worker = ThreadProcess::Start([school] { school->RunStep(); }, ThreadManager::Pool());
  auto stepsRun = [&school] {
    std::lock_guard<std::mutex> guard(school->lock);
    return school->stepsRun;
  };
  // The task runs twice on its own at start; wait for both before timing wake-ups.
  while (stepsRun() < 2) std::this_thread::yield();
  for (auto _ : state) {
    const int before = stepsRun();
    worker->AutoEvt.set();
    while (stepsRun() == before) std::this_thread::yield();
  }
  worker->Stop();
  worker->AutoEvt.set();
  while (!worker->finished()) std::this_thread::yield();
  perFish(state);
}

// The kernel on a GL context when one can be made, else its CPU copy.
class KernelHost {
 public:
  explicit KernelHost(benchmark::State& state) {
    std::string whyNot;
    context_ = sc::OffscreenGlContext::create(16, 16, &whyNot);
    if (context_) {
      world_.system<sc::RenderSystem>().setBackend(std::make_unique<sc::GlBackend>(world_, context_->surface()));
      FlockKernelSource::Register(world_);
      kernel_ = world_.system<sc::RenderSystem>().createKernel(FishFlockController::kKernelName);
    }
    if (kernel_ && kernel_->available()) {
      state.SetLabel("GPU");
      return;
    }
    kernel_ = std::make_unique<FlockKernelReference>();
    state.SetLabel("no GPU kernel (" + (whyNot.empty() ? std::string("kernel not built") : whyNot) +
                   "): the kernel's CPU copy");
  }
  // The world goes while its context is current.
  ~KernelHost() {
    kernel_.reset();
    world_.shutdown();
  }

  sc::ComputeKernel& kernel() { return *kernel_; }

 private:
  std::unique_ptr<sc::OffscreenGlContext> context_;
  sc::World world_;
  std::unique_ptr<sc::ComputeKernel> kernel_;
};

void BM_SteeringThroughTheKernel(benchmark::State& state) {
  KernelHost host(state);
  sc::ComputeKernel& kernel = host.kernel();
  SchoolState school;
  prepare(school, state);
  std::vector<GpuFish> records;
  for (const FishData& fish : school.fishes) records.push_back(GpuFish::from(fish));
  const int count = static_cast<int>(records.size());
  auto fishBuffer = std::make_shared<sc::ComputeBuffer>(count, static_cast<int>(sizeof(GpuFish)), "fishBuffer");
  auto collisionBuffer = std::make_shared<sc::ComputeBuffer>(1, static_cast<int>(sizeof(CollisionArea)), "collisionBuffer");
  auto predatorsBuffer = std::make_shared<sc::ComputeBuffer>(1, static_cast<int>(sizeof(PredatorData)), "predatorsBuffer");
  fishBuffer->setData(records);
  collisionBuffer->setData(school.collisions);
  predatorsBuffer->setData(school.predators);
  kernel.setInt("movementMode", 0);
  kernel.setFloat("deltaTime", kFrame);
  kernel.setVector("target", sc::Vec4(0.0f));
  kernel.setFloat("neighbourDistance", radiusOf(state));
  kernel.setFloat("neighbourRadius", 4.0f);
  kernel.setInt("fishesCount", count);
  kernel.setFloat("collisionForce", 20.0f);
  kernel.setInt("collisionCount", 1);
  kernel.setInt("predatorsCount", 1);
  kernel.setFloat("lookAheadSteps", 3.0f);
  kernel.setBuffer("collisionBuffer", collisionBuffer);
  kernel.setBuffer("predatorsBuffer", predatorsBuffer);
  kernel.setBuffer("fishBuffer", fishBuffer);
  // The school files its fish for the GPU before every dispatch, from the records it read back.
  FlockKernelGrid grid;
  std::vector<sc::Vec3> positions(records.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < records.size(); ++i)
      positions[i] = {records[i].position[0], records[i].position[1], records[i].position[2]};
    grid.bind(PositionSpan(positions), radiusOf(state), kernel);
    fishBuffer->setData(records);
    kernel.dispatch(count / FishFlockController::GROUP_SIZE + 1);
    fishBuffer->getData(std::span<GpuFish>(records));
  }
  perFish(state);
}

void schoolSizes(benchmark::internal::Benchmark* bench) {
  bench->ArgsProduct({{30, 300, 3000, 10000}, {0, 1}, {0, 600}})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_SteeringOnTheMainThread)->Apply(schoolSizes);
BENCHMARK(BM_SteeringOnTheWorker)->Apply(schoolSizes)->UseRealTime();
BENCHMARK(BM_SteeringThroughTheKernel)->Apply(schoolSizes)->UseRealTime();

}  // namespace
