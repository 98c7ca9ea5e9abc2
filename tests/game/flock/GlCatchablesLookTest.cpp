// The catchables in the fishing water as the game sets it up, drawn on a real OpenGL context
// (skipped where none can be made): what swims under the surface must show through it.

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/StaticState.h"
#include "engine/storage/AssetDatabase.h"
#include "fishtank/FishData.h"
#include "flock/FlockTemplates.h"
#include "flock/TargetSphereController.h"
#include "tests/engine/gl/GlSceneFixture.h"

#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

using namespace Brindle::Gameplay;
using sc::gl_test::pixelAt;
using sc::gl_test::pixelOf;
using sc::gl_test::Rgb;

// The game's view over the water and its daylight.
constexpr sc::Vec3 kEye{0.0f, 14.0f, -9.0f};
constexpr sc::Color kSky{0.55f, 0.78f, 0.93f};
// Schools pick their fish's scale between 0.2 and 0.4 and swim this deep.
constexpr float kSchoolScale = 0.3f;
constexpr float kSwimmingDepth = 0.3f;

int difference(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class GlCatchablesLookTest : public sc::gl_test::GlSceneTest {
 protected:
  void SetUp() override {
    openSurface(540, 960);
    if (!context) return;
    sc::StaticState::resetAll();
    Kestrel::FishTank::FishData::ForgetLoaded();
    ASSERT_TRUE(assets.load(SHOALCAST_SOURCE_DIR "/assets"));
    binding = std::make_unique<RuntimeBinding>(*world, assets);
    FishFlock::FlockTemplates::Register(*world, assets);
    buildWater();
  }

  void TearDown() override {
    if (world) world->shutdown();
    binding.reset();
    GlSceneTest::TearDown();
    Kestrel::FishTank::FishData::ForgetLoaded();
    sc::StaticState::resetAll();
  }

  void buildWater() {
    view = &camera(kEye, kEye + sc::rotationFromEuler({50.0f, 0.0f, 0.0f}) * sc::kForward, kSky);
    sun(sc::rotationFromEuler({50.0f, -30.0f, 0.0f}) * sc::kForward, 1.1f);
    render().settings().ambientColor = {0.42f, 0.46f, 0.52f};
    // Shadows on the bed would count as part of a catchable's mark.
    render().settings().setShadowsEnabled(false);
    sc::art::WaterSettings surface;
    surface.size = {80.0f, 60.0f};
    water = &sc::art::buildWater(*world, nullptr, surface);
    water->transform().setPosition({0.0f, 0.0f, 30.0f});
    sc::art::colourUnderWater(*world, *water);
    sc::art::buildSeaBed(*world).transform().setPosition({0.0f, 0.0f, 1.0f});
  }

  // The same moment of the waves every time.
  sc::TextureImage still() {
    world->step(0.0f);
    return backend->readPixels();
  }

  // How much of the mark the catchable at `at`, drawn at `scale`, leaves on the picture around it
  // still shows through the water: 1 where the water hid nothing.
  float showingThrough(std::string_view name, sc::Vec3 at, float scale) {
    sc::GameObject* object = world->instantiate(name, at, sc::Quat(1, 0, 0, 0));
    if (!object) {
      ADD_FAILURE() << "no template " << name;
      return 0.0f;
    }
    object->transform().setLocalScale(object->transform().localScale() * scale);
    const sc::TextureImage seen = still();
    object->setActive(false);
    const sc::TextureImage open = still();
    water->setActive(false);
    render().settings().underwater.enabled = false;
    const sc::TextureImage bed = still();
    object->setActive(true);
    const sc::TextureImage bare = still();
    water->setActive(true);
    render().settings().underwater.enabled = true;
    world->destroyImmediately(*object);

    // Over the pixels the catchable covers: its contrast with the open water as the water shows
    // it, against that contrast where the water hid nothing.
    const auto [cx, cy] = pixelOf(*view, at);
    int through = 0;
    int own = 0;
    for (int y = cy - kWindow; y <= cy + kWindow; ++y)
      for (int x = cx - kWindow; x <= cx + kWindow; ++x) {
        if (pixelAt(bare, x, y) == pixelAt(bed, x, y)) continue;
        through += difference(pixelAt(seen, x, y), pixelAt(open, x, y));
        own += difference(pixelAt(bare, x, y), pixelAt(open, x, y));
      }
    EXPECT_GT(own, 2000) << name << " hardly differs from the water even where nothing hides it";
    return own > 0 ? static_cast<float>(through) / static_cast<float>(own) : 0.0f;
  }

  // The mean colour of a sardine lying on the dry bed with the water taken away, wearing its
  // variant of level loop `loop`, as 0-255 values.
  sc::Vec3 sardineOnTheBed(int loop) {
    const sc::Vec3 at{0.0f, -1.5f, 2.5f};
    water->setActive(false);
    render().settings().underwater.enabled = false;
    const sc::TextureImage bed = still();
    sc::GameObject* object = world->instantiate("Sardine", at, sc::Quat(1, 0, 0, 0));
    TargetSphereController* fish = object->getComponent<TargetSphereController>();
    fish->MeshRenderer()->setMaterial(fish->GetLevelLoopMaterialVariant(loop));
    const sc::TextureImage bare = still();
    world->destroyImmediately(*object);
    water->setActive(true);
    render().settings().underwater.enabled = true;
    const auto [cx, cy] = pixelOf(*view, at);
    sc::Vec3 sum(0.0f);
    int count = 0;
    for (int y = cy - kWindow; y <= cy + kWindow; ++y)
      for (int x = cx - kWindow; x <= cx + kWindow; ++x) {
        const Rgb c = pixelAt(bare, x, y);
        if (c == pixelAt(bed, x, y)) continue;
        sum += sc::Vec3(c.r, c.g, c.b);
        ++count;
      }
    EXPECT_GT(count, 20);
    return count > 0 ? sum / static_cast<float>(count) : sum;
  }

  // Pixels either side of a catchable's centre that take in all of it.
  static constexpr int kWindow = 24;

  sc::AssetDatabase assets;
  std::unique_ptr<RuntimeBinding> binding;
  sc::Camera* view = nullptr;
  sc::GameObject* water = nullptr;
};

TEST_F(GlCatchablesLookTest, FishAndRubbishJustUnderTheSurfaceAndTheBarrelOnItShowThrough) {
  struct Case {
    std::string_view name;
    sc::Vec3 at;
    float scale;
    float least;
    float most;  // below 1 for what is under water: a touch of the sea's colour
  };
  // A pale and a blue fish and dark and green rubbish where the first level's school swims; the
  // barrel floats where it crosses the water, at its own size.
  const Case cases[] = {
      {"Sardine", {0.0f, -kSwimmingDepth, 3.5f}, kSchoolScale, 0.33f, 0.9f},
      {"Tang", {0.0f, -kSwimmingDepth, 3.5f}, kSchoolScale, 0.33f, 0.9f},
      {"Rubbish_Tire", {0.0f, -kSwimmingDepth, 3.5f}, kSchoolScale, 0.33f, 0.9f},
      {"Rubbish_Bottle", {0.0f, -kSwimmingDepth, 3.5f}, kSchoolScale, 0.33f, 0.9f},
      {FishFlock::FlockTemplates::kEnergyBarrel, {1.5f, 0.0f, 6.0f}, 1.0f, 0.6f, 1.0f},
  };
  for (const Case& c : cases) {
    const float share = showingThrough(c.name, c.at, c.scale);
    EXPECT_GT(share, c.least) << c.name;
    EXPECT_LE(share, c.most) << c.name;
  }
}

// A sardine is blue-grey; its variant of the second level loop is violet (redder than green).
TEST_F(GlCatchablesLookTest, FishOfALaterLoopWearTheirVariantColour) {
  const sc::Vec3 first = sardineOnTheBed(0);
  const sc::Vec3 second = sardineOnTheBed(1);
  EXPECT_LT(first.x, first.y) << "red " << first.x << ", green " << first.y;
  EXPECT_GT(second.x, second.y) << "red " << second.x << ", green " << second.y;
}

}  // namespace
