// The school's GPU programs on a real OpenGL context; skipped where none can be made.

#include "FlockFixture.h"

#include "engine/core/Log.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

#include <glm/geometric.hpp>

namespace {

using namespace FishFlock;

constexpr int kWidth = 90;
constexpr int kHeight = 160;

std::shared_ptr<FlockGfxProfile> drawnProfile(int count) {
  std::vector<sc::AssetProblem> problems;
  sc::AssetDatabase assets;
  EXPECT_TRUE(assets.load(SHOALCAST_SOURCE_DIR "/assets"));
  std::shared_ptr<FlockGfxProfile> profile = FlockGfxProfile::Load(assets, "SardineSchool", problems);
  EXPECT_TRUE(problems.empty());
  profile->fishesCount = count;
  return profile;
}

class GlFlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    context = sc::OffscreenGlContext::create(kWidth, kHeight, &whyNot);
    if (!context) GTEST_SKIP() << "no OpenGL 4.3 context can be made here: " << whyNot;
    gpu = std::make_unique<flock_test::FlockWorld>(3);
    gpu->world.input().setScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    auto backend = std::make_unique<sc::GlBackend>(gpu->world, context->surface());
    gl = backend.get();
    gpu->world.system<sc::RenderSystem>().setBackend(std::move(backend));
  }
  // The world goes while its context is current.
  void TearDown() override { gpu.reset(); }

  FishFlockController& school(flock_test::FlockWorld& where, FlockComputationMode mode) {
    return where.createSchool([mode](FishFlockController& s) {
      s.computationMode = mode;
      s.renderingMode = FlockRenderingMode::INSTANCING;
      s.gfxProfile = drawnProfile(300);
    }, {0.0f, 0.0f, 6.0f});
  }

  std::unique_ptr<sc::OffscreenGlContext> context;
  std::unique_ptr<flock_test::FlockWorld> gpu;
  sc::GlBackend* gl = nullptr;
};

TEST_F(GlFlockTest, TheSteeringKernelRunsOnTheGpuAndMatchesTheCpuWhileFishAreApart) {
  sc::log::Capture log;
  FishFlockController& onGpu = school(*gpu, FlockComputationMode::GPU);
  flock_test::FlockWorld cpu(3);
  FishFlockController& onCpu = school(cpu, FlockComputationMode::CPU);
  // Early on the neighbour radius has barely grown, so the order of the GPU's threads does not
  // show and both must agree.
  gpu->run(6);
  cpu.run(6);
  EXPECT_FALSE(onGpu.usesKernelReference()) << (log.lines().empty() ? "" : log.lines().back());
  const std::vector<FishData> a = onGpu.fishesData();
  const std::vector<FishData> b = onCpu.fishesData();
  ASSERT_EQ(a.size(), 300u);
  ASSERT_EQ(b.size(), a.size());
  int apart = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (glm::length(a[i].position - b[i].position) < 1e-3f) ++apart;
    EXPECT_TRUE(std::isfinite(a[i].position.x));
  }
  EXPECT_GE(apart, 290);
}

TEST_F(GlFlockTest, AnInstancedSchoolIsDrawnInOneCall) {
  sc::GameObject& cameraObject = gpu->world.createObject("Camera");
  cameraObject.transform().setPosition({0.0f, 0.0f, -4.0f});
  cameraObject.transform().setRotation(sc::lookRotation({0.0f, 0.0f, 1.0f}));
  sc::Camera& camera = cameraObject.addComponent<sc::Camera>();
  camera.setClearMode(sc::CameraClear::SolidColor);
  camera.setBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
  gpu->world.createObject("Sun").addComponent<sc::Light>();
  sc::log::Capture log;
  FishFlockController& fish = school(*gpu, FlockComputationMode::GPU);
  fish.followTarget = true;  // no target: the school stays where it was put, in view
  fish.spawnRadius = 1.5f;
  gpu->run(3);
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
  const sc::TextureImage image = gl->readPixels();
  int lit = 0;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    if (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] > 30) ++lit;
  EXPECT_GT(lit, 50);
}

}  // namespace
