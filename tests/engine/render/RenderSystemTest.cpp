/*
 * Steps a small world and checks what the render system hands to its backend: which renderers each
 * camera gets, in what order, and with which lights and settings. The fixture installs a backend
 * that draws nothing and records a summary of each frame, so a test sets up objects, calls
 * world.step() and then reads the newest summary. Instanced draws are queued on the system before
 * the step that shows them. Compute kernels and buffers are tested without any drawing.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sc {
namespace {

// Keeps a summary of every frame it is handed.
class RecordingBackend final : public RenderBackend {
 public:
  // Holds copies and plain pointers, so a test can look at it after drawFrame has returned. The
  // same index in cameraDepths, meshes and instanced stands for the same camera.
  struct Seen {
    std::vector<float> cameraDepths;
    std::vector<std::vector<const MeshRenderer*>> meshes;
    std::vector<std::size_t> instanced;
    std::size_t lights = 0;
    float shadowDistance = 0.0f;
  };

  std::string_view name() const override { return "recording"; }
  void drawFrame(const FrameDescription& frame) override {
    Seen& seen = frames.emplace_back();
    for (const CameraView& view : frame.cameras) {
      seen.cameraDepths.push_back(view.camera->depth());
      // This reference lasts until the next camera grows the outer vector, so it must not outlive
      // one turn of the loop.
      auto& meshes = seen.meshes.emplace_back();
      for (const MeshDraw& draw : view.meshes) meshes.push_back(draw.renderer);
      seen.instanced.push_back(view.instanced.size());
    }
    seen.lights = frame.lights.size();
    seen.shadowDistance = frame.settings.shadowDistance;
  }
  // The kernel test switches to the headless backend first, so nothing here asks for a kernel.
  std::unique_ptr<ComputeKernel> createKernel(std::string_view name) override { return nullptr; }

  std::vector<Seen> frames;
};

class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() {
    auto recording = std::make_unique<RecordingBackend>();
    // Taken before the move, which leaves the unique_ptr empty. The system owns the backend from
    // then on, and this pointer only observes it.
    backend = recording.get();
    system().setBackend(std::move(recording));
  }
  RenderSystem& system() { return world.system<RenderSystem>(); }

  Camera& camera(float depth, std::uint32_t mask = Camera::kEveryLayer) {
    Camera& c = world.createObject("Camera").addComponent<Camera>();
    c.setDepth(depth);
    c.setCullingMask(mask);
    return c;
  }
  MeshRenderer& box(Vec3 position, int layer = 0) {
    GameObject& object = world.createObject("Box");
    object.transform().setPosition(position);
    object.setLayer(layer);
    return object.addComponent<MeshRenderer>(mesh, material);
  }
  // Needs at least one world.step() before it, because back() on an empty vector is undefined.
  const RecordingBackend::Seen& lastSeen() const { return backend->frames.back(); }

  World world;
  RecordingBackend* backend = nullptr;
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(Mesh::box());
  std::shared_ptr<Material> material = std::make_shared<Material>();
};

TEST_F(RenderSystemTest, EachCameraSeesWhatItsLayerMaskAndViewAllow) {
  // Created in the opposite order of their depths, so the order of the frame's cameras shows
  // sorting and not creation. The mask 1u << 3 has just bit 3 set and lets through layer 3 alone.
  camera(5.0f, 1u << 3);
  camera(-2.0f);
  MeshRenderer& ahead = box({0, 0, 10});
  MeshRenderer& behind = box({0, 0, -10});
  MeshRenderer& onLayerThree = box({1, 0, 10}, 3);
  MeshRenderer& straddlingTheEdge = box({3.5f, 0, 10});
  box({0, 0, 10}).setMesh(nullptr);

  world.step(1.0f / 60);
  ASSERT_EQ(backend->frames.size(), 1u);
  EXPECT_EQ(lastSeen().cameraDepths, (std::vector<float>{-2.0f, 5.0f})) << "lowest depth draws first";
  // Vectors compare element by element, so this also fixes the order in which the boxes were
  // created. The box without a mesh appears in neither list.
  EXPECT_EQ(lastSeen().meshes[0], (std::vector<const MeshRenderer*>{&ahead, &onLayerThree, &straddlingTheEdge}));
  EXPECT_EQ(lastSeen().meshes[1], (std::vector<const MeshRenderer*>{&onLayerThree}));
  EXPECT_TRUE(ahead.isVisible());
  EXPECT_FALSE(behind.isVisible());

  ahead.setEnabled(false);
  behind.transform().setPosition({0, 0, 20});
  world.step(1.0f / 60);
  EXPECT_EQ(lastSeen().meshes[0], (std::vector<const MeshRenderer*>{&behind, &onLayerThree, &straddlingTheEdge}));
  EXPECT_FALSE(ahead.isVisible());
  EXPECT_TRUE(behind.isVisible());

  world.destroy(behind.gameObject());
  world.step(1.0f / 60);
  world.step(1.0f / 60);
  // The two left are onLayerThree and straddlingTheEdge, as ahead is still disabled.
  EXPECT_EQ(lastSeen().meshes[0].size(), 2u);
}

TEST_F(RenderSystemTest, FrameCarriesSettingsLightsAndEveryKindOfRenderer) {
  camera(0.0f);
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
  Light& light = sun.addComponent<Light>();
  system().settings().setShadowsEnabled(false);
  system().settings().fogEnabled = true;

  LineRenderer& rope = world.createObject("Rope").addComponent<LineRenderer>();
  rope.setPoints({{0, 0, 5}, {1, 1, 5}});
  world.createObject("Lonely point").addComponent<LineRenderer>().setPoints({{0, 0, 5}});
  GameObject& icon = world.createObject("Icon");
  icon.transform().setPosition({0, 0, 4});
  icon.addComponent<SpriteRenderer>("Coin");
  // No one calls play(), so the default settings have to start this effect. The frame lists
  // effects and not particles, which is why a burst of 3 counts as one entry below.
  ParticleSettings splash;
  splash.burstCount = 3;
  world.createObject("Splash").addComponent<ParticleEffect>(splash);

  world.step(1.0f / 60);
  EXPECT_EQ(lastSeen().lights, 1u);
  EXPECT_FLOAT_EQ(lastSeen().shadowDistance, 0.0f);
  // The recorder keeps only a summary; the lists of lines, sprites and particles are read from the
  // system's own copy of the frame.
  const FrameDescription& frame = system().lastFrame();
  EXPECT_TRUE(frame.settings.fogEnabled);
  EXPECT_EQ(frame.lights.at(0), &light);
  EXPECT_NEAR(glm::length(light.direction() - sun.transform().forward()), 0.0f, 1e-6f);
  ASSERT_EQ(frame.cameras.size(), 1u);
  EXPECT_EQ(frame.cameras[0].lines, (std::vector<const LineRenderer*>{&rope})) << "a line needs two points";
  EXPECT_EQ(frame.cameras[0].sprites.size(), 1u);
  EXPECT_EQ(frame.cameras[0].particles.size(), 1u);

  system().settings().setShadowsEnabled(true);
  world.step(1.0f / 60);
  EXPECT_FLOAT_EQ(lastSeen().shadowDistance, RenderSettings::kShadowDistanceOn);
}

TEST_F(RenderSystemTest, InstancedDrawsLastOneFrameAndBadOnesAreDropped) {
  camera(0.0f);
  auto instances = std::make_shared<ComputeBuffer>(64, static_cast<int>(sizeof(Mat4)), "fish");
  // Asks for 100 instances from a buffer of 64, so it is drawn with 64 and the cut is logged. The
  // second draw is well formed but its bounds lie behind the camera, so it is left out of the
  // view.
  IndirectInstancedDraw school{mesh, material, instances, 100, Bounds{{0, 0, 10}, Vec3(2.0f)}};
  IndirectInstancedDraw offScreen{mesh, material, instances, 10, Bounds{{0, 0, -50}, Vec3(2.0f)}};

  log::Capture capture;
  system().drawInstancedIndirect(school);
  system().drawInstancedIndirect(offScreen);
  // Neither of these two can be drawn, one lacking a material and the other having no instances,
  // yet together they add just one "was dropped" line to the log.
  system().drawInstancedIndirect({mesh, nullptr, instances, 10, Bounds{}});
  system().drawInstancedIndirect({mesh, material, instances, 0, Bounds{}});
  world.step(1.0f / 60);
  EXPECT_EQ(lastSeen().instanced, (std::vector<std::size_t>{1}));
  EXPECT_EQ(capture.count("cut to the 64"), 1);
  EXPECT_EQ(capture.count("was dropped"), 1) << "reported once, not every frame";

  world.step(1.0f / 60);
  // The queue was emptied by the step before; a draw has to be handed in again for each frame.
  EXPECT_EQ(lastSeen().instanced, (std::vector<std::size_t>{0}));
}

TEST_F(RenderSystemTest, HeadlessBackendComesBackAndHandsOutUnavailableKernels) {
  system().setBackend(nullptr);
  EXPECT_EQ(system().backend().name(), "headless");
  world.step(1.0f / 60);
  EXPECT_EQ(static_cast<HeadlessBackend&>(system().backend()).framesDrawn(), 1);

  std::unique_ptr<ComputeKernel> kernel = system().createKernel("BoidsStep");
  ASSERT_NE(kernel, nullptr);
  EXPECT_EQ(kernel->name(), "BoidsStep");
  EXPECT_FALSE(kernel->available());
  auto buffer = std::make_shared<ComputeBuffer>(4, 4);
  kernel->setBuffer("boids", buffer);
  kernel->setInt("count", 4);
  kernel->setFloat("deltaTime", 0.02f);
  kernel->setVector("bounds", {1, 2, 3, 0});
  // An unavailable kernel refuses to run but still keeps what was set on it, which the reads below
  // rely on. Names that were never set give nullopt or null.
  EXPECT_FALSE(kernel->dispatch(1));
  EXPECT_EQ(kernel->buffer("boids"), buffer.get());
  EXPECT_EQ(kernel->intUniform("count"), 4);
  EXPECT_EQ(kernel->floatUniform("deltaTime"), 0.02f);
  EXPECT_EQ(kernel->vectorUniform("bounds"), Vec4(1, 2, 3, 0));
  EXPECT_EQ(kernel->intUniform("missing"), std::nullopt);
  EXPECT_EQ(kernel->buffer("missing"), nullptr);

  // Capturing starts after the first dispatch, so the one line counted belongs to the group count
  // of zero.
  log::Capture capture;
  EXPECT_FALSE(kernel->dispatch(0, 1, 1));
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(ComputeBuffer, DataRoundTripsAndMismatchedWritesAreRefused) {
  struct Boid {
    Vec3 position;
    Vec3 velocity;
  };
  ComputeBuffer buffer(3, static_cast<int>(sizeof(Boid)), "boids");
  EXPECT_EQ(buffer.byteSize(), 3 * sizeof(Boid));
  const std::vector<Boid> two{{{1, 2, 3}, {0, 0, 1}}, {{4, 5, 6}, {1, 0, 0}}};
  // Two elements written from index 1 fill slots 1 and 2; slot 0 was never written and reads as
  // zeros.
  ASSERT_TRUE(buffer.setData(two, 1));
  const auto revision = buffer.revision();
  const std::vector<Boid> all = buffer.data<Boid>();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].position, Vec3(0.0f));
  EXPECT_EQ(all[2].position, Vec3(4, 5, 6));

  log::Capture capture;
  // Starting at 2, two elements would need a fourth slot. The next write has an element size other
  // than the buffer's, and the read after it starts at a negative index. Each refusal logs the
  // buffer's name and leaves the revision as it was.
  EXPECT_FALSE(buffer.setData(two, 2)) << "runs past the end";
  EXPECT_FALSE(buffer.setData(std::vector<float>{1.0f}));
  std::vector<Boid> out(1);
  EXPECT_FALSE(buffer.getData(std::span<Boid>(out), -1));
  EXPECT_EQ(capture.count("'boids'"), 3);
  EXPECT_EQ(buffer.revision(), revision);

  // A negative count and a zero stride make an empty buffer instead of a huge size.
  ComputeBuffer broken(-1, 0);
  EXPECT_EQ(broken.count(), 0);
  EXPECT_EQ(broken.byteSize(), 0u);
}

}  // namespace
}  // namespace sc
