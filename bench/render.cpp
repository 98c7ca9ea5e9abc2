// Frame time of the GL renderer at the game's 540x960, offscreen on whatever GL the machine
// offers (llvmpipe in CI): a school of 5,000 fish drawn as one instanced draw (arguments: fish,
// shadows on, segments round the fish mesh), the same school as a school draws it (its own
// 40-byte fish records, placement and school fish mesh; arguments: fish, shadows on, the school
// casting shadows), and a level-like scene whose 200 fish are objects of their own (arguments:
// fish, shadows on). Shadows on and off are the game's quality setting. Each frame waits for the
// GPU, so the time is the whole frame's.

#include "engine/art/FishBody.h"
#include "engine/core/World.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/gl/ShaderLibrary.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "flock/FishData.h"
#include "flock/FlockGfxProfile.h"
#include "flock/FlockKernelSource.h"

#include <benchmark/benchmark.h>
#include <glm/ext/matrix_transform.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A stretched sphere: 6 segments round make a 48-triangle school fish, 12 a 192-triangle one.
std::shared_ptr<sc::Mesh> fishMesh(int segmentsAround) {
  auto mesh = std::make_shared<sc::Mesh>(sc::Mesh::sphere(0.5f, segmentsAround, segmentsAround * 2 / 3));
  std::vector<sc::Vec3> stretched = mesh->vertices();
  for (sc::Vec3& v : stretched) v *= sc::Vec3(0.25f, 0.35f, 1.0f);
  // The same number of vertices keeps the triangles and normals.
  mesh->setVertices(std::move(stretched));
  return mesh;
}

std::shared_ptr<sc::Material> colored(sc::Color color) {
  auto material = std::make_shared<sc::Material>();
  material->setColor("_BaseColor", color);
  return material;
}

// Camera, sun and water, as the game's levels have them; a GL backend drawing offscreen.
class RenderedWorld {
 public:
  explicit RenderedWorld(benchmark::State& state, bool shadows) {
    std::string whyNot;
    context_ = sc::OffscreenGlContext::create(kWidth, kHeight, &whyNot);
    if (!context_) {
      state.SkipWithError(("no OpenGL 4.3 context: " + whyNot).c_str());
      return;
    }
    world_ = std::make_unique<sc::World>();
    world_->input().setScreenSize({kWidth, kHeight});
    render().setBackend(std::make_unique<sc::GlBackend>(*world_, context_->surface()));
    render().settings().setShadowsEnabled(shadows);

    sc::GameObject& eye = world_->createObject("Main Camera");
    eye.transform().setPosition({0.0f, 14.0f, -16.0f});
    eye.transform().setRotation(sc::lookRotation(sc::Vec3(0.0f, -14.0f, 16.0f)));
    eye.addComponent<sc::Camera>().setClearMode(sc::CameraClear::SolidColor);
    sc::GameObject& sun = world_->createObject("Sun");
    sun.transform().setRotation(sc::rotationFromEuler(50.0f, -30.0f, 0.0f));
    sun.addComponent<sc::Light>();
    // Water takes shadows but casts none, as in the levels.
    world_->createObject("Water")
        .addComponent<sc::MeshRenderer>(std::make_shared<sc::Mesh>(sc::Mesh::grid(sc::Vec2(60.0f), 30, 30)),
                                        colored({0.1f, 0.4f, 0.6f}))
        .setCastsShadows(false);
  }
  ~RenderedWorld() {
    if (world_) glDeleteQueries(1, &fragmentQuery_);
    world_.reset();
  }

  bool ready() const { return world_ != nullptr; }
  sc::World& world() { return *world_; }
  sc::RenderSystem& render() { return world_->system<sc::RenderSystem>(); }

  void frame() {
    if (!fragmentQuery_) glGenQueries(1, &fragmentQuery_);
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS, fragmentQuery_);
    world_->step(1.0f / 60.0f);
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS);
    glFinish();
    GLuint64 fragments = 0;
    glGetQueryObjectui64v(fragmentQuery_, GL_QUERY_RESULT, &fragments);
    fragments_ += static_cast<double>(fragments);
    ++frames_;
  }

  // Fragment-shader runs per frame as a share of the screen: what overdraw costs, whatever the
  // machine's load.
  void reportOverdraw(benchmark::State& state) const {
    if (frames_ > 0) state.counters["overdraw"] = fragments_ / frames_ / (kWidth * kHeight);
  }

 private:
  std::unique_ptr<sc::OffscreenGlContext> context_;
  std::unique_ptr<sc::World> world_;
  GLuint fragmentQuery_ = 0;
  double fragments_ = 0.0;
  int frames_ = 0;
};

sc::Vec3 inShoal(sc::RandomSource& random) {
  return {random.range(-10.0f, 10.0f), random.range(-2.0f, 0.0f), random.range(-8.0f, 10.0f)};
}

void BM_InstancedSchool(benchmark::State& state) {
  RenderedWorld scene(state, state.range(1) != 0);
  if (!scene.ready()) return;
  const int count = static_cast<int>(state.range(0));
  sc::RandomSource random(7);
  std::vector<sc::InstanceTransform> records(static_cast<std::size_t>(count));
  for (sc::InstanceTransform& r : records) {
    r.localToWorld = glm::translate(sc::Mat4(1.0f), inShoal(random)) *
                     glm::mat4_cast(sc::rotationFromEuler(0.0f, random.range(0.0f, 360.0f), 0.0f));
    r.color = {1.0f, random.range(0.4f, 0.9f), 0.2f, 1.0f};
  }
  auto buffer = std::make_shared<sc::ComputeBuffer>(count, static_cast<int>(sizeof(sc::InstanceTransform)));
  buffer->setData(records);
  sc::IndirectInstancedDraw school;
  school.mesh = fishMesh(static_cast<int>(state.range(2)));
  school.material = colored(sc::Color::white());
  school.instances = buffer;
  school.instanceCount = count;
  school.bounds = {sc::Vec3(0.0f), sc::Vec3(500.0f)};
  for (auto _ : state) {
    scene.render().drawInstancedIndirect(school);
    scene.frame();
  }
  scene.reportOverdraw(state);
}
BENCHMARK(BM_InstancedSchool)
    ->Args({5000, 0, 6})
    ->Args({5000, 1, 6})
    ->Args({5000, 0, 12})
    ->Args({5000, 1, 12})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SchoolAsTheGameDrawsIt(benchmark::State& state) {
  RenderedWorld scene(state, state.range(1) != 0);
  if (!scene.ready()) return;
  FishFlock::FlockKernelSource::Register(scene.world());
  const int count = static_cast<int>(state.range(0));
  sc::RandomSource random(7);
  std::vector<FishFlock::GpuFish> records;
  for (int i = 0; i < count; ++i) {
    FishFlock::FishData fish;
    fish.position = inShoal(random);
    const float heading = random.range(0.0f, 6.2832f);
    fish.velocity = {std::sin(heading), 0.0f, std::cos(heading)};
    fish.scale = random.range(0.4f, 0.8f);
    records.push_back(FishFlock::GpuFish::from(fish));
  }
  auto buffer = std::make_shared<sc::ComputeBuffer>(count, static_cast<int>(sizeof(FishFlock::GpuFish)));
  buffer->setData(records);
  const sc::Mesh mesh = sc::art::buildSchoolFishMesh({});
  state.counters["triangles"] = static_cast<double>(mesh.indices().size() / 3);
  sc::IndirectInstancedDraw school;
  school.mesh = std::make_shared<sc::Mesh>(mesh);
  school.material = std::make_shared<sc::Material>(std::string(FishFlock::FlockGfxProfile::kInstancedShader), "School");
  school.instances = buffer;
  school.instanceCount = count;
  school.bounds = {sc::Vec3(0.0f), sc::Vec3(500.0f)};
  school.castsShadows = state.range(2) != 0;
  for (auto _ : state) {
    scene.render().drawInstancedIndirect(school);
    scene.frame();
  }
  scene.reportOverdraw(state);
}
BENCHMARK(BM_SchoolAsTheGameDrawsIt)
    ->Args({5000, 0, 0})
    ->Args({5000, 1, 0})
    ->Args({5000, 1, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ObjectFishLevel(benchmark::State& state) {
  RenderedWorld scene(state, state.range(1) != 0);
  if (!scene.ready()) return;
  sc::RandomSource random(7);
  auto mesh = fishMesh(12);
  const std::vector<std::shared_ptr<sc::Material>> looks = {colored({1.0f, 0.6f, 0.2f}), colored({0.9f, 0.9f, 0.3f}),
                                                            colored({0.8f, 0.3f, 0.3f})};
  for (int i = 0; i < state.range(0); ++i) {
    sc::GameObject& fish = scene.world().createObject("Fish");
    fish.transform().setPosition(inShoal(random));
    fish.transform().setRotation(sc::rotationFromEuler(0.0f, random.range(0.0f, 360.0f), 0.0f));
    fish.addComponent<sc::MeshRenderer>(mesh, looks[static_cast<std::size_t>(i) % looks.size()]);
  }
  // The boat, the pier and a few rocks.
  auto box = std::make_shared<sc::Mesh>(sc::Mesh::box());
  for (int i = 0; i < 12; ++i) {
    sc::GameObject& prop = scene.world().createObject("Prop");
    prop.transform().setPosition({random.range(-12.0f, 12.0f), 0.5f, random.range(-6.0f, 14.0f)});
    prop.transform().setLocalScale({random.range(1.0f, 3.0f), 1.0f, random.range(1.0f, 3.0f)});
    prop.addComponent<sc::MeshRenderer>(box, colored({0.5f, 0.4f, 0.3f}));
  }
  for (auto _ : state) scene.frame();
  scene.reportOverdraw(state);
}
BENCHMARK(BM_ObjectFishLevel)->Args({200, 1})->Args({200, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
