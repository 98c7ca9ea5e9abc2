/*
 * Checks the art templates as a world uses them: objects are made by name, then their meshes,
 * materials and renderer properties are read back. The fixture registers the templates in a fresh
 * World, which has to happen before a name can be instantiated. Wave time, bobbing and particles
 * are read only after world.step has run, because they change as game time passes. Sharing is
 * tested by comparing mesh and material pointers, not their contents.
 */
#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/art/ArtTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sc::art {
namespace {

class ArtTemplatesTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so no objects carry over between tests. The
  // world member is constructed before this body runs, although it is declared below it.
  ArtTemplatesTest() { registerArtTemplates(world); }
  World world;
};

TEST_F(ArtTemplatesTest, EveryTemplateBuildsSomethingReadyToDraw) {
  const auto names = artTemplateNames();
  // The loop further down can only test names that are listed, so a template that dropped out of
  // the list would go unnoticed without this sample.
  for (const char* expected : {"Art/Fisherman", "Art/Fish/Slim", "Art/Fish/Long", "Art/Rubbish/Boot", "Art/Barrel",
                               "Art/Table/Shop", "Art/Decoration/Chest", "Art/Net", "Art/Confetti"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  // A set drops duplicates, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "names are unique";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(name.rfind("Art/", 0), 0u);
    GameObject* object = world.instantiate(name);
    ASSERT_NE(object, nullptr);
    const auto renderers = object->getComponentsInChildren<MeshRenderer>();
    // An object without any mesh still counts as drawable if it, or a child, has a line or a
    // particle effect.
    const bool drawsOtherwise = object->getComponentInChildren<LineRenderer>() || object->getComponentInChildren<ParticleEffect>();
    EXPECT_TRUE(!renderers.empty() || drawsOtherwise);
    for (const MeshRenderer* r : renderers) {
      // ASSERT rather than EXPECT, since the next line dereferences the mesh. A failure here ends
      // the whole test, so later names are not tried.
      ASSERT_NE(r->mesh(), nullptr);
      EXPECT_TRUE(art_test::isWellFormed(*r->mesh()));
      ASSERT_NE(r->material(), nullptr);
      EXPECT_TRUE(r->isActiveAndEnabled());
    }
  }
  // A couple of frames with everything live: behaviours run, the render system gathers them.
  world.step(1.0f / 60.0f);
  world.step(1.0f / 60.0f);
  // The objects from the loop all stay in the world, so the gathered renderers add up over the
  // templates. It is a lower bound because one object may bring several renderers.
  EXPECT_GE(world.system<RenderSystem>().meshRenderers().size(), names.size());
}

TEST_F(ArtTemplatesTest, MeshesAreSharedExceptThoseThatMove) {
  // Takes the first MeshRenderer found in the object or its children, so it may only be used on
  // templates that have one. The result is compared by identity: two equal but separate meshes
  // count as different.
  const auto meshOf = [](GameObject* o) { return o->getComponentInChildren<MeshRenderer>()->mesh(); };
  EXPECT_EQ(meshOf(world.instantiate("Art/Fish/Slim")), meshOf(world.instantiate("Art/Fish/Slim")));
  EXPECT_NE(meshOf(world.instantiate("Art/Fish/Slim")), meshOf(world.instantiate("Art/Fish/Round")));
  // Two objects from the same template must still get separate meshes here, unlike the two slim
  // fish above.
  EXPECT_NE(meshOf(world.instantiate("Art/Water")), meshOf(world.instantiate("Art/Water")));
  // Only the colours differ from the default slim look, so a different mesh shows that colour, and
  // not just shape, decides what is shared.
  FishLook red = defaultFishLook(FishShape::Slim);
  red.colors = FishColors::fromMain(Color(0.9f, 0.1f, 0.1f));
  EXPECT_NE(meshOf(&buildFish(world, nullptr, red)), meshOf(world.instantiate("Art/Fish/Slim"))) << "a species of its own colour";
}

// The shader moves the waves by the moment the renderer is given; the mesh is left as built.
TEST_F(ArtTemplatesTest, TheWaterMovesWithGameTime) {
  GameObject* water = world.instantiate("Art/Water");
  const MeshRenderer& renderer = *water->getComponent<MeshRenderer>();
  // A copy, not a reference: it has to keep the vertices as they were before the steps for the
  // comparison below to mean anything.
  const std::vector<Vec3> before = renderer.mesh()->vertices();
  // The 30 steps hand in 0.5 s altogether. With a scale of 2 the game clock should run ahead of
  // that, so a wave time summed from the raw steps would not match world.time().time.
  world.setTimeScale(2.0f);
  for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);
  EXPECT_NEAR(renderer.propertyBlock().floatValue("_WaveTime"), world.time().time, 1e-4);
  // The amplitude of a wave travels to the shader in the w component of its vector.
  EXPECT_FLOAT_EQ(renderer.propertyBlock().vector("_Wave0").w, WaterSettings::defaultWaves()[0].amplitude);
  EXPECT_EQ(renderer.mesh()->vertices(), before);
  EXPECT_EQ(renderer.material()->shader(), "Water");
  EXPECT_TRUE(renderer.material()->transparent());
}

// Only what lies under the water's own area takes on its colour: other places in the world (the
// aquarium's tank, far off) stay as they are.
TEST_F(ArtTemplatesTest, UnderTheWaterIsItsAreaBelowItsRestLevel) {
  GameObject& holder = world.createObject("Sea");
  // The expected values follow from this position. The water sits 1 above the holder, so its level
  // is -1 + 1 = 0. Its 80 by 60 area is centred on x = 5 and z = 30, giving x from 5 - 40 = -35 to
  // 45 and z from 30 - 30 = 0 to 60; the Vec2 corners hold x and z.
  holder.transform().setPosition({5.0f, -1.0f, 30.0f});
  WaterSettings surface;
  surface.size = {80.0f, 60.0f};
  buildWater(world, &holder.transform(), surface).transform().setLocalPosition({0.0f, 1.0f, 0.0f});
  // Called after the water has been built and moved, and given the holder rather than the water,
  // so the level and area have to come from the child's place in the world. The settings are read
  // at once, without a step.
  colourUnderWater(world, holder);
  const UnderwaterSettings& water = world.system<RenderSystem>().settings().underwater;
  EXPECT_TRUE(water.enabled);
  EXPECT_FLOAT_EQ(water.surfaceLevel, 0.0f);
  EXPECT_EQ(water.areaMin, Vec2(-35.0f, 0.0f));
  EXPECT_EQ(water.areaMax, Vec2(45.0f, 60.0f));
  EXPECT_EQ(water.color, surface.body);
  EXPECT_FLOAT_EQ(water.density, surface.murk);
}

TEST_F(ArtTemplatesTest, FloatingThingsKeepTheirRootForTheGame) {
  for (const char* name : {"Art/Barrel", "Art/Boat", "Art/Rubbish/Tire", "Art/Fish/Long"}) {
    GameObject* object = world.instantiate(name, Vec3(4.0f, 0.0f, 9.0f), identityRotation());
    // The root carries no renderer of its own; what is drawn hangs below the child named Visual,
    // which can then move without moving the root.
    EXPECT_EQ(object->getComponent<MeshRenderer>(), nullptr) << name;
    ASSERT_NE(object->transform().find("Visual"), nullptr) << name;
  }
  for (int i = 0; i < 20; ++i) world.step(1.0f / 60.0f);
  // The object is looked up by its own name, which differs from the template name Art/Barrel.
  GameObject* barrel = world.findObject("EnergyBarrel");
  // Compared exactly rather than nearly, so even a tiny drift of the root would fail.
  EXPECT_EQ(barrel->transform().position(), Vec3(4.0f, 0.0f, 9.0f)) << "bobbing moves only the visual";
  EXPECT_NE(barrel->transform().find("Visual")->localPosition().y, 0.0f);
}

TEST_F(ArtTemplatesTest, ConfettiWaitsUntilPlayedThenBurstsUpwards) {
  GameObject* confetti = world.instantiate("Art/Confetti");
  const auto effects = confetti->getComponentsInChildren<ParticleEffect>();
  ASSERT_EQ(effects.size(), confettiColors().size());
  world.step(1.0f / 60.0f);
  // A step has already passed, so effects that started by themselves would show particles here.
  for (const ParticleEffect* e : effects) EXPECT_EQ(e->particleCount(), 0);
  playConfetti(*confetti);
  world.step(1.0f / 60.0f);
  world.step(1.0f / 60.0f);
  for (const ParticleEffect* e : effects) {
    // Without this the velocity loop could pass by having nothing to look at. Only two steps have
    // gone since the start, so all the particles must still be rising.
    ASSERT_GT(e->particleCount(), 0);
    for (const Particle& p : e->particles()) EXPECT_GT(p.velocity.y, 0.0f);
  }
}

TEST(ArtLibraryTest, MaterialsAreSharedPerWorldAndSeeThroughWhereTheyShouldBe) {
  // A plain test with its own world: the library is fetched as a world system, with no templates
  // registered.
  World world;
  ArtLibrary& library = world.system<ArtLibrary>();
  // Asking twice for the same kind must give the same material object, not an equal copy.
  EXPECT_EQ(library.material(ArtMaterial::Opaque), library.material(ArtMaterial::Opaque));
  EXPECT_FALSE(library.material(ArtMaterial::Opaque)->transparent());
  for (const ArtMaterial kind : {ArtMaterial::Glass, ArtMaterial::Water, ArtMaterial::Net, ArtMaterial::Particle})
    EXPECT_TRUE(library.material(kind)->transparent());
  EXPECT_LT(library.material(ArtMaterial::Water)->renderQueue(), library.material(ArtMaterial::Glass)->renderQueue())
      << "the sea is drawn before what is seen through it";
  EXPECT_EQ(library.material(ArtMaterial::Net)->texture("_MainTex"), "Art/NetWeave");
}

}  // namespace
}  // namespace sc::art
