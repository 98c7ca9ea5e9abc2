// The school's GPU programs on a real OpenGL context; skipped where none can be made.

#include "FlockFixture.h"

#include "engine/core/Log.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "flock/FlockKernelGrid.h"
#include "flock/FlockKernelReference.h"
#include "flock/FlockKernelSource.h"

#include <glm/geometric.hpp>

namespace {

using namespace FishFlock;

// The same size serves the offscreen surface and, in SetUp, the input's screen size, so both
// describe one portrait picture of 14400 pixels.
constexpr int kWidth = 90;
constexpr int kHeight = 160;

// Any problem reported while the school's asset is read fails the calling test. The fish count is
// overridden after loading, so a test fixes the size of its school while the rest of the profile
// stays as the asset has it.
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
  // The context comes first because the backend is built on its surface. Where none can be made,
  // GTEST_SKIP leaves this method at once: gpu and gl stay null, the test body is not run, and
  // TearDown merely resets an empty pointer.
  void SetUp() override {
    std::string whyNot;
    context = sc::OffscreenGlContext::create(kWidth, kHeight, &whyNot);
    if (!context) GTEST_SKIP() << "no OpenGL 4.3 context can be made here: " << whyNot;
    gpu = std::make_unique<flock_test::FlockWorld>(3);
    gpu->world.input().setScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    auto backend = std::make_unique<sc::GlBackend>(gpu->world, context->surface());
    // Kept before the move below hands ownership to the render system; the raw pointer is good
    // only as long as the world behind gpu lives.
    gl = backend.get();
    gpu->world.system<sc::RenderSystem>().setBackend(std::move(backend));
  }
  // The world goes while its context is current.
  void TearDown() override { gpu.reset(); }

  // Everything but the computation mode is fixed here, profile, count and place alike, so two
  // schools made through it differ only in where their steering is computed.
  FishFlockController& school(flock_test::FlockWorld& where, FlockComputationMode mode) {
    return where.createSchool([mode](FishFlockController& s) {
      s.computationMode = mode;
      s.renderingMode = FlockRenderingMode::INSTANCING;
      s.gfxProfile = drawnProfile(300);
    }, {0.0f, 0.0f, 6.0f});
  }

  // Declared before gpu so that it is destroyed after it, which keeps the order TearDown relies
  // on.
  std::unique_ptr<sc::OffscreenGlContext> context;
  std::unique_ptr<flock_test::FlockWorld> gpu;
  sc::GlBackend* gl = nullptr;
};

TEST_F(GlFlockTest, TheSteeringKernelRunsOnTheGpuAndMatchesTheCpuWhileFishAreApart) {
  sc::log::Capture log;
  FishFlockController& onGpu = school(*gpu, FlockComputationMode::GPU);
  // Built with the same argument as the fixture's world, so that fish i of one school can be held
  // against fish i of the other.
  flock_test::FlockWorld cpu(3);
  FishFlockController& onCpu = school(cpu, FlockComputationMode::CPU);
  // Early on the neighbour radius has barely grown, so the order of the GPU's threads does not
  // show and both must agree.
  gpu->run(6);
  cpu.run(6);
  // Without this check the school could have fallen back to the CPU copy, and the comparison would
  // then pass without the GPU having steered anything. The last log line is added to help explain
  // a failure.
  EXPECT_FALSE(onGpu.usesKernelReference()) << (log.lines().empty() ? "" : log.lines().back());
  const std::vector<FishData> a = onGpu.fishesData();
  const std::vector<FishData> b = onCpu.fishesData();
  ASSERT_EQ(a.size(), 300u);
  ASSERT_EQ(b.size(), a.size());
  // Counts the fish whose two positions lie within 0.001 of each other. A NaN position fails that
  // comparison and is not counted. At least 290 of the 300 must agree, which leaves room for ten
  // that the thread order did affect.
  int apart = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (glm::length(a[i].position - b[i].position) < 1e-3f) ++apart;
    EXPECT_TRUE(std::isfinite(a[i].position.x));
  }
  EXPECT_GE(apart, 290);
}

// Clusters far apart, each one swimming fish among five resting ones (no speed, no turning), so
// no fish's step depends on whether the GPU ran its neighbours first; each cluster offers one
// more neighbour than the four that count.
std::vector<GpuFish> restingClusters(FishMovementAxis axis, float depth) {
  // Each cluster adds its swimmer and then its five resting fish, so the result holds 720 records
  // and the swimmers sit at indices 0, 6, 12 and so on.
  std::vector<GpuFish> records;
  for (int cluster = 0; cluster < 120; ++cluster) {
    // Ten clusters to a row and twelve rows, 20 units apart, far beyond the neighbour distance of
    // 2 that runKernel sets. The row relies on integer division: cluster 37 is column 7 of row 3
    // and lands at (140, -40, 5).
    sc::Vec3 centre(static_cast<float>(cluster % 10) * 20.0f, static_cast<float>(cluster / 10) * 20.0f - 100.0f, 5.0f);
    if (axis == FishMovementAxis::XY) centre.z = 0.0f;
    // The rows are laid along z and the whole sheet is put at the given depth: with depth 2.5,
    // cluster 37 moves to (140, -2.5, -40).
    if (axis == FishMovementAxis::XZ) centre = {centre.x, -depth, centre.y};
    FishData swimmer;
    swimmer.position = centre;
    // The middle component runs through -0.5, 0 and 0.5 from cluster to cluster before
    // normalising, so the swimmers start on three different headings.
    swimmer.velocity = glm::normalize(sc::Vec3(1.0f, 0.5f * static_cast<float>(cluster % 3) - 0.5f, 0.3f));
    swimmer.speed = 4.0f;
    swimmer.rot_speed = 3.0f;
    records.push_back(GpuFish::from(swimmer));
    // Four lie exactly 1 from the swimmer and the fifth about 0.99, all within the neighbour
    // distance. In XZ mode the second component is used as z, which keeps the cluster flat in its
    // plane.
    const sc::Vec3 offsets[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0.7f, 0.7f, 0}};
    for (const sc::Vec3& offset : offsets) {
      FishData resting;
      resting.position = centre + (axis == FishMovementAxis::XZ ? sc::Vec3(offset.x, 0.0f, offset.y) : offset);
      resting.velocity = {0.0f, 0.0f, 1.0f};
      records.push_back(GpuFish::from(resting));
    }
  }
  return records;
}

// Steps `records` three times through `kernel` with the uniforms and buffers a school sets.
std::vector<GpuFish> runKernel(sc::ComputeKernel& kernel, const std::vector<GpuFish>& records, FishMovementAxis axis,
                               float depth) {
  // Placed against the XYZ layout: the box is centred near cluster 1 at (20, -100, 5), the sphere
  // 2 units from cluster 13 at (60, -80, 5), and the predator below exactly on cluster 22 at (40,
  // -60, 5). A few swimmers thus meet an obstacle or a hunter while the others steer by neighbours
  // and target.
  const std::vector<CollisionArea> collisions = {
      CollisionArea::make({18.0f, -101.0f, 0.0f}, {4.0f, 4.0f, 10.0f}, CollisionArea::kBox),
      CollisionArea::make({62.0f, -80.0f, 5.0f}, {3.0f, 0.0f, 0.0f}, CollisionArea::kSphere)};
  const std::vector<PredatorData> predators = {PredatorData::make({40.0f, -60.0f, 5.0f}, 6.0f)};
  // One buffer serves all three steps, so each step starts from what the last one wrote, and the
  // result is read back from it at the end. The counts and strides must match the vectors copied
  // in.
  auto fishes = std::make_shared<sc::ComputeBuffer>(static_cast<int>(records.size()), static_cast<int>(sizeof(GpuFish)), "fishBuffer");
  auto obstacles = std::make_shared<sc::ComputeBuffer>(2, static_cast<int>(sizeof(CollisionArea)), "collisionBuffer");
  auto hunters = std::make_shared<sc::ComputeBuffer>(1, static_cast<int>(sizeof(PredatorData)), "predatorsBuffer");
  fishes->setData(records);
  obstacles->setData(collisions);
  hunters->setData(predators);
  kernel.setInt("movementMode", static_cast<int>(axis));
  kernel.setFloat("deltaTime", 1.0f / 30.0f);
  kernel.setVector("target", sc::Vec4(90.0f, -10.0f, 5.0f, 0.0f));
  kernel.setFloat("neighbourDistance", 2.0f);
  kernel.setFloat("neighbourRadius", 4.0f);
  kernel.setInt("fishesCount", static_cast<int>(records.size()));
  kernel.setFloat("collisionForce", 20.0f);
  kernel.setInt("collisionCount", 2);
  kernel.setInt("predatorsCount", 1);
  kernel.setFloat("lookAheadSteps", 3.0f);
  kernel.setFloat("depthOffset", depth);
  kernel.setFloat("timeMultiplier", 1.0f);
  kernel.setBuffer("fishBuffer", fishes);
  kernel.setBuffer("collisionBuffer", obstacles);
  kernel.setBuffer("predatorsBuffer", hunters);
  // Filed before every step from where the fish stand, as a school does.
  FlockKernelGrid grid;
  for (int step = 0; step < 3; ++step) {
    std::vector<sc::Vec3> positions;
    for (const GpuFish& fish : fishes->data<GpuFish>())
      positions.emplace_back(fish.position[0], fish.position[1], fish.position[2]);
    // The grid gets the same 2.0 that was set as neighbourDistance above; change the two together.
    grid.bind(PositionSpan(positions), 2.0f, kernel);
    // Integer division drops the remainder, so one more group is added to reach the last fish.
    // When the count divides evenly, that group is a spare one.
    EXPECT_TRUE(kernel.dispatch(static_cast<int>(records.size()) / FishFlockController::GROUP_SIZE + 1));
  }
  return fishes->data<GpuFish>();
}

TEST_F(GlFlockTest, TheGpuKernelAgreesWithItsCpuCopyInEveryMovementMode) {
  // The kernel is asked for by name below, so its source has to be registered with the world
  // first.
  FlockKernelSource::Register(gpu->world);
  for (const auto& [axis, depth] : {std::pair{FishMovementAxis::XYZ, 0.0f}, {FishMovementAxis::XY, 0.0f},
                                    {FishMovementAxis::XZ, 2.5f}}) {
    std::unique_ptr<sc::ComputeKernel> onGpu = gpu->world.system<sc::RenderSystem>().createKernel(FishFlockController::kKernelName);
    ASSERT_TRUE(onGpu && onGpu->available());
    FlockKernelReference onCpu;
    // Both kernels start from the same records and go through the same runKernel, so a difference
    // can only come from the steering code itself. The depth matters to the layout in XZ mode
    // alone.
    const std::vector<GpuFish> start = restingClusters(axis, depth);
    const std::vector<GpuFish> a = runKernel(*onGpu, start, axis, depth);
    const std::vector<GpuFish> b = runKernel(onCpu, start, axis, depth);
    ASSERT_EQ(a.size(), start.size());
    ASSERT_EQ(b.size(), start.size());
    int swerved = 0;
    for (std::size_t i = 0; i < start.size(); ++i) {
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(a[i].position[k], b[i].position[k], 1e-4f) << "fish " << i << " mode " << static_cast<int>(axis);
        EXPECT_NEAR(a[i].velocity[k], b[i].velocity[k], 1e-4f) << "fish " << i << " mode " << static_cast<int>(axis);
      }
      // Counted on the CPU result, which the checks above tie to the GPU's within 0.0001. The bar
      // of 60 is half the number of swimmers.
      if (std::abs(b[i].velocity[0] - start[i].velocity[0]) > 0.05f) ++swerved;
    }
    // The fish really steered: the comparison is not of fish that stood still.
    EXPECT_GT(swerved, 60);
  }
}

// Passes when nothing logged contains the lower-case word "error" and enough of the picture is
// lit. The camera stands at z -4 looking along +z, ten units in front of the school at z 6.
TEST_F(GlFlockTest, AnInstancedSchoolIsDrawnInOneCall) {
  sc::GameObject& cameraObject = gpu->world.createObject("Camera");
  cameraObject.transform().setPosition({0.0f, 0.0f, -4.0f});
  cameraObject.transform().setRotation(sc::lookRotation({0.0f, 0.0f, 1.0f}));
  sc::Camera& camera = cameraObject.addComponent<sc::Camera>();
  // With a plain black background, brightness in the picture has to come from the fish.
  camera.setClearMode(sc::CameraClear::SolidColor);
  camera.setBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
  gpu->world.createObject("Sun").addComponent<sc::Light>();
  // Opened before the school is made, so that messages from setting up its GPU programs are caught
  // as well.
  sc::log::Capture log;
  FishFlockController& fish = school(*gpu, FlockComputationMode::GPU);
  fish.followTarget = true;  // no target: the school stays where it was put, in view
  fish.spawnRadius = 1.5f;
  gpu->run(3);
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
  const sc::TextureImage image = gl->readPixels();
  // Four bytes a pixel, alpha ignored. A pixel counts as lit when its three channels add up to
  // more than 30 of a possible 765, which passes over near-black ones.
  int lit = 0;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    if (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] > 30) ++lit;
  EXPECT_GT(lit, 50);
}

}  // namespace
