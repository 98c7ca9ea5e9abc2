/*
 * Tests what a net can catch: fish, rubbish and the energy barrel, from the way physics finds them
 * to their looks, prices and movement in a net or towards a magnet. The fixture loads the designer
 * data and registers the flock templates, after which targets are created by template name and the
 * world is stepped frame by frame. Feature switches and the current level are static state, set
 * before the spawn when they decide how a target looks. Transforms moved by hand must be synced to
 * physics before a query. The last tests cover the view check, scattered fields and the wobble of
 * floating objects.
 */
#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/AssetDatabase.h"
#include "fishtank/FishData.h"
#include "flock/EnergyBarrelController.h"
#include "flock/FishFlockController.h"
#include "flock/FlockTemplates.h"
#include "flock/HideFish.h"
#include "flock/RandomMotion.h"
#include "flock/RubbishController.h"
#include "flock/TargetSphereController.h"
#include "flock/TargetsFieldController.h"
#include "tests/support/FreshStaticState.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace catchables_test {
namespace {

using namespace Brindle::Gameplay;
using Kestrel::FishTank::FishData;

constexpr float kFrame = 1.0f / 60.0f;

// A net that holds its content at a fixed point.
class StillNet : public sc::Behaviour, public NetContentHolder {
 public:
  // A fixed point lets a test work out exactly where a held target must come to rest.
  sc::Vec3 content{0.0f, 0.0f, 8.0f};
  sc::Vec3 NetContentPoint() const override { return content; }
};

class CatchablesTest : public sc::test::FreshStaticState {
 protected:
  CatchablesTest() : binding(world, assets) {
    // Drops species remembered from an earlier test, so that lookups go to the database loaded
    // next.
    FishData::ForgetLoaded();
    // An EXPECT, because GoogleTest's ASSERT macros return from the function and cannot be used in
    // a constructor.
    EXPECT_TRUE(assets.load(SHOALCAST_SOURCE_DIR "/assets"));
    FishFlock::FlockTemplates::Register(world, assets);
  }
  ~CatchablesTest() override {
    // The world goes first, while the catalogue entries its targets refer to are still loaded.
    world.shutdown();
    FishData::ForgetLoaded();
  }

  // Creates a template's object without rotation and returns its T. Rubbish and barrels are also
  // found as TargetSphereController, so the default type serves for them when nothing special is
  // needed.
  template <typename T = TargetSphereController>
  T& spawn(std::string_view name, sc::Vec3 at = {0.0f, 0.0f, 0.0f}) {
    sc::GameObject* object = world.instantiate(name, at, sc::Quat(1, 0, 0, 0));
    EXPECT_NE(object, nullptr) << name;
    T* target = object->getComponent<T>();
    EXPECT_NE(target, nullptr) << name;
    return *target;
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }

  sc::World world;
  sc::AssetDatabase assets;
  RuntimeBinding binding;
};

TEST_F(CatchablesTest, TargetsInsideASphereAreFoundByOverlapWhereverTheyMoved) {
  spawn("Sardine", {0.0f, 0.0f, 0.0f});
  TargetSphereController& leaving = spawn("Sardine", {1.0f, 0.0f, 0.5f});
  spawn<RubbishController>("Rubbish_Can", {-0.5f, 0.0f, 1.0f});
  TargetSphereController& arriving = spawn("Perch", {6.0f, 0.0f, 0.0f});
  spawn<EnergyBarrelController>("EnergyBarrel", {0.0f, 0.0f, -7.0f});
  // Looks for the base component on each collider's object, so all kinds of catchable count. The
  // names are sorted because the comparison should not depend on the order in which the query
  // reports them.
  const auto foundNear = [this] {
    std::vector<std::string> found;
    for (sc::Collider* collider : world.system<sc::PhysicsWorld>().overlapSphere({0.0f, 0.0f, 0.0f}, 2.0f))
      if (auto* target = collider->gameObject().getComponent<TargetSphereController>())
        found.push_back(target->gameObject().name());
    std::sort(found.begin(), found.end());
    return found;
  };
  run(1);
  // The second sardine and the can are each about 1.12 from the centre and so inside the radius of
  // 2; the perch at 6 and the barrel at 7 are outside.
  EXPECT_EQ(foundNear(), (std::vector<std::string>{"Rubbish_Can", "Sardine", "Sardine"}));
  // Schools move their fish every frame; once synced, the query sees where they are now.
  leaving.transform().setPosition({9.0f, 0.0f, 9.0f});
  arriving.transform().setPosition({0.5f, 0.0f, -0.5f});
  world.system<sc::PhysicsWorld>().syncTransforms();
  EXPECT_EQ(foundNear(), (std::vector<std::string>{"Perch", "Rubbish_Can", "Sardine"}));
}

// Fish and rubbish are drawn larger than their schools make them, and a net must still reach them
// exactly as far as a body of radius r and length l at the school's scale.
TEST_F(CatchablesTest, ANetReachesCatchablesAsFarAsTheirBodiesAtTheSchoolsScaleWhateverTheirDrawnSize) {
  constexpr float kSchoolScale = 0.3f;
  constexpr float kReach = 0.5f;
  constexpr float kSlack = 0.01f;
  const struct {
    const char* name;
    float radius;
    float length;
  } cases[] = {{"Sardine", 0.2f, 1.0f}, {"Tuna", 0.2f, 1.0f}, {"Rubbish_Tire", 0.3f, 0.8f}, {"Rubbish_Can", 0.3f, 0.8f}};
  for (const auto& c : cases) {
    TargetSphereController& target = spawn(c.name);
    // Multiplies the template's own scale, as a school does, rather than replacing it; the drawn
    // size is part of that scale.
    target.transform().setLocalScale(target.transform().localScale() * kSchoolScale);
    world.system<sc::PhysicsWorld>().syncTransforms();
    // Looks for this target's own collider among the results, so another body in reach cannot pass
    // for it.
    const auto reaches = [&](sc::Vec3 centre) {
      const std::vector<sc::Collider*> found = world.system<sc::PhysicsWorld>().overlapSphere(centre, kReach);
      return std::find(found.begin(), found.end(), target.Collider()) != found.end();
    };
    // For the sardine, half the length is 0.5 * 1.0 * 0.3 = 0.15, so the net's reach ends 0.65
    // ahead of the centre: 0.64 must touch and 0.66 must not. To the side the limit is 0.06 + 0.5
    // = 0.56.
    const float halfLength = 0.5f * c.length * kSchoolScale;
    const float radius = c.radius * kSchoolScale;
    EXPECT_TRUE(reaches({0.0f, 0.0f, halfLength + kReach - kSlack})) << c.name << " nose";
    EXPECT_FALSE(reaches({0.0f, 0.0f, halfLength + kReach + kSlack})) << c.name << " nose";
    EXPECT_TRUE(reaches({radius + kReach - kSlack, 0.0f, 0.0f})) << c.name << " side";
    EXPECT_FALSE(reaches({radius + kReach + kSlack, 0.0f, 0.0f})) << c.name << " side";
    // Every case spawns at the origin, so the body is removed at once to leave the place free for
    // the next.
    world.destroyImmediately(target.gameObject());
  }
}

TEST_F(CatchablesTest, SpeciesTemplatesCarryTheirCatalogueEntry) {
  TargetSphereController& tuna = spawn("Tuna");
  ASSERT_TRUE(tuna.m_FishData);
  // The same object, not an equal copy: targets share the catalogue's entry.
  EXPECT_EQ(tuna.m_FishData, FishData::Find(assets, "Tuna"));
  EXPECT_TRUE(tuna.IsRare());
  EXPECT_GT(tuna.MinNetLevelToCatch(), 0.0f);
  EXPECT_NE(tuna.Collider(), nullptr);
  EXPECT_NE(tuna.MeshRenderer(), nullptr);
  EXPECT_TRUE(tuna.IsInFreeWater());
}

TEST_F(CatchablesTest, RubbishAndTheBarrelShowTheirItemIcons) {
  const std::pair<const char*, const char*> cases[] = {
      {"Rubbish_Bottle", "icons/items/Bottle"}, {"Rubbish_Can", "icons/items/Can"},
      {"Rubbish_Tire", "icons/items/Tire"},     {"Rubbish_Bag", "icons/items/Bag"},
      {"Rubbish_Boot", "icons/items/Boot"},     {"EnergyBarrel", "icons/items/Barrel"},
  };
  for (const auto& [name, icon] : cases) {
    EXPECT_EQ(spawn(name).GetLevelLoopSprite(0), icon) << name;
    // Asked at loop 0 and again at 3, since these icons must not change with the loop.
    EXPECT_EQ(spawn(name).GetLevelLoopSprite(3), icon) << name;
  }
}

TEST_F(CatchablesTest, LoopVariantsWrapAroundTheirLists) {
  TargetSphereController& target = world.createObject("Plain").addComponent<TargetSphereController>();
  // Empty lists are allowed and give no material and an empty name, so the wrapping must not
  // divide by a length of zero.
  EXPECT_EQ(target.GetLevelLoopMaterialVariant(3), nullptr);
  EXPECT_EQ(target.GetLevelLoopSprite(3), "");
  for (const char* name : {"A", "B", "C"}) {
    target.variationMaterials.push_back(std::make_shared<sc::Material>("Standard", name));
    target.variationSprites.push_back(std::string("Icon") + name);
  }
  EXPECT_EQ(target.GetLevelLoopMaterialVariant(0)->name(), "A");
  // The index is taken modulo the length: 4 % 3 = 1 gives B, and 5 % 3 = 2 gives the third icon.
  EXPECT_EQ(target.GetLevelLoopMaterialVariant(4)->name(), "B");
  EXPECT_EQ(target.GetLevelLoopSprite(5), "IconC");
}

TEST_F(CatchablesTest, ANewFishWearsTheVariantOfTheCurrentLoop) {
  // Set before the spawn, because a fish takes its variant when it is created.
  GameController::_currentUILevel = 40;
  const int loop = GameController::CalculateLoopIterationId(40);
  TargetSphereController& fish = spawn("Sardine");
  ASSERT_FALSE(fish.variationMaterials.empty());
  EXPECT_EQ(fish.MeshRenderer()->materials().front(), fish.GetLevelLoopMaterialVariant(loop));
}

TEST_F(CatchablesTest, UndiscoveredSpeciesShowTheirSilhouetteOnlyWhenTheCatalogueIsInUse) {
  TargetSphereController& plain = spawn("Herring");
  EXPECT_FALSE(plain.IsDiscoverable());
  EXPECT_TRUE(plain.IsUndiscovered());
  // Undiscovered but drawn normally: the silhouette also needs the catalogue switched on.
  EXPECT_NE(plain.MeshRenderer()->materials().front(), plain.m_UndiscoveredMaterial);

  // Switched on between the spawns; the fish created from here on choose their materials with the
  // catalogue in use.
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  TargetSphereController& hidden = spawn("Herring");
  TargetSphereController& known = spawn("Sardine");  // a default species
  EXPECT_TRUE(hidden.IsDiscoverable());
  // Every material slot must be replaced, or part of the fish would give the species away.
  for (const auto& material : hidden.MeshRenderer()->materials()) EXPECT_EQ(material, hidden.m_UndiscoveredMaterial);
  EXPECT_FALSE(known.IsUndiscovered());
  EXPECT_NE(known.MeshRenderer()->materials().front(), known.m_UndiscoveredMaterial);
}

TEST_F(CatchablesTest, PriceAndColourComeFromTheCatalogueOnlyWhenItIsInUse) {
  TargetSphereController& cod = spawn("Cod");
  const std::shared_ptr<FishData> species = FishData::Find(assets, "Cod");
  EXPECT_EQ(cod.SellPrice(), cod.sellPrice);
  EXPECT_EQ(cod.FishMainColor(), sc::Color::white());
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  // The same cod, spawned before the switch, now answers with the catalogue's values, so price and
  // colour are looked up at each call and not stored at creation.
  EXPECT_EQ(cod.SellPrice(), species->SellPrice);
  EXPECT_EQ(cod.FishMainColor(), species->FishMainColor);
  // Rubbish and barrels stay out of discovery even with the catalogue on.
  EXPECT_FALSE(spawn<RubbishController>("Rubbish_Boot").IsDiscoverable());
  EXPECT_FALSE(spawn<EnergyBarrelController>("EnergyBarrel").IsDiscoverable());
}

TEST_F(CatchablesTest, AHeldTargetFollowsTheNetTurnsAndThenShakes) {
  TargetSphereController& fish = spawn("Snapper", {2.0f, 0.0f, 4.0f});
  StillNet& net = world.createObject("Net").addComponent<StillNet>();
  net.transform().setPosition({0.0f, 0.0f, 8.0f});
  run(1);
  // The model's rotation, taken before the net, for comparison with the turned and shaken one at
  // the end.
  const sc::Quat modelAtRest = fish.MeshRenderer()->transform().localRotation();
  fish.EnterNet(net, {0.0f, 3.0f, -2.0f});
  EXPECT_FALSE(fish.IsInFreeWater());
  EXPECT_LE(glm::length(fish.randomOffset()), 1.0f);
  // The resting place is the net's content point, shifted by the mesh offset, one unit down, and
  // by 0.4 of the random offset. That offset is at most 1 long, so targets in one net spread by no
  // more than 0.4 around the common point.
  const sc::Vec3 goal = net.content + fish.meshSizeOffset() + sc::Vec3(0.0f, -1.0f, 0.0f) + fish.randomOffset() * 0.4f;
  const sc::Vec3 start = fish.transform().position();
  run(1);
  // The first frame covers half the distance to the goal, so the fish stands at the midpoint of
  // start and goal.
  EXPECT_LT(glm::length(fish.transform().position() - (start + goal) * 0.5f), 1e-4f);
  run(120);
  EXPECT_LT(glm::length(fish.transform().position() - goal), 1e-3f);
  EXPECT_NE(fish.MeshRenderer()->transform().localRotation(), modelAtRest);
}

TEST_F(CatchablesTest, ABarrelInTheNetNeitherTurnsNorShakes) {
  EnergyBarrelController& barrel = spawn<EnergyBarrelController>("EnergyBarrel", {3.0f, 0.0f, 6.0f});
  StillNet& net = world.createObject("Net").addComponent<StillNet>();
  run(1);
  const sc::Quat rotation = barrel.transform().rotation();
  barrel.EnterNet(net, {0.0f, 0.0f, -2.0f});
  run(120);
  // Compared exactly: the barrel's rotation must not be touched at all, while its position settles
  // by the same formula as a fish's.
  EXPECT_EQ(barrel.transform().rotation(), rotation);
  EXPECT_LT(glm::length(barrel.transform().position() -
                        (net.content + barrel.meshSizeOffset() + sc::Vec3(0, -1, 0) + barrel.randomOffset() * 0.4f)),
            1e-3f);
}

TEST(RubbishPullTest, PullSpeedGrowsUpToThreeTimesNearTheMagnet) {
  // From 3 units outwards the speed stays at its base of 1.5. Closer in it rises, up to 3 * 1.5 =
  // 4.5 at the magnet itself.
  EXPECT_FLOAT_EQ(RubbishController::AttractorSpeedAt(1.5f, 12.0f), 1.5f);
  EXPECT_FLOAT_EQ(RubbishController::AttractorSpeedAt(1.5f, 3.0f), 1.5f);
  EXPECT_FLOAT_EQ(RubbishController::AttractorSpeedAt(1.5f, 0.0f), 4.5f);
  EXPECT_GT(RubbishController::AttractorSpeedAt(1.5f, 0.75f), 1.5f);
}

TEST_F(CatchablesTest, AMagnetTakesRubbishOutOfItsSchoolAndTheNetTakesItFromTheMagnet) {
  sc::GameObject& schoolObject = world.createObject("School");
  auto& school = schoolObject.addComponent<FishFlock::FishFlockController>();
  // The test needs real objects with components, which it reads from fishesTransforms after the
  // first frame.
  school.renderingMode = FishFlock::FlockRenderingMode::OBJECTS;
  school.gfxProfile = std::make_shared<FishFlock::FlockGfxProfile>();
  school.gfxProfile->fishesCount = 3;
  school.gfxProfile->fishDatas.push_back({"Rubbish_Can", 1, 1.0f, 0});
  // The magnet detaches the rubbish from the schools the level lists.
  auto& level = world.createObject("Level").addComponent<Brindle::Gameplay::LevelData>();
  level.FishFlockControllers = {school};
  GameController::_thisLevel = level;
  run(1);
  // The middle one of three, so that the check on entry 0 below shows that its neighbour was left
  // in the school.
  auto* can = school.fishesTransforms()[1]->getComponent<RubbishController>();
  ASSERT_NE(can, nullptr);
  sc::GameObject& magnet = world.createObject("Magnet");
  // At 12 units the pull is still at its base speed, which makes the step below predictable.
  magnet.transform().setPosition(can->transform().position() + sc::Vec3(12.0f, 0.0f, 0.0f));
  can->SetAttractor(&magnet.transform());
  EXPECT_TRUE(can->HasAttractor());
  EXPECT_FALSE(school.fishesData()[1].isFollowFlock);
  EXPECT_TRUE(school.fishesData()[0].isFollowFlock);
  const float before = glm::length(magnet.transform().position() - can->transform().position());
  run(1);
  const float after = glm::length(magnet.transform().position() - can->transform().position());
  // One frame at 1.5 units per second is 1.5 / 60 = 0.025. An exact match also shows that the
  // school no longer moves the can.
  EXPECT_NEAR(before - after, 1.5f * kFrame, 1e-4f);

  StillNet& net = world.createObject("Net").addComponent<StillNet>();
  can->EnterNet(net, {0.0f, 0.0f, -2.0f});
  EXPECT_FALSE(can->HasAttractor());
  run(120);
  // A loose limit, because the resting place lies off the content point by the mesh offset, the
  // unit down and the random part.
  EXPECT_LT(glm::length(can->transform().position() - net.content), 3.0f);
}

TEST(HideFishTest, TheViewHasAMarginAndOpenEdges) {
  struct Case {
    sc::Vec3 point;
    bool visible;
  };
  // Sideways the limits themselves are outside: -0.19 is seen, -0.2 and 1.2 are not. The vertical
  // band sits higher, since 0.1 is already out while 1.09 is still in.
  const Case cases[] = {{{0.5f, 0.5f, 5.0f}, true},  {{-0.19f, 0.5f, 1.0f}, true}, {{1.2f, 0.5f, 1.0f}, false},
                        {{-0.2f, 0.5f, 1.0f}, false}, {{0.5f, 0.1f, 1.0f}, false}, {{0.5f, 1.09f, 1.0f}, true}};
  for (const Case& c : cases) EXPECT_EQ(HideFish::IsInView(c.point), c.visible) << c.point.x << ", " << c.point.y;
}

TEST_F(CatchablesTest, AFieldScattersItsTargetsWithinItsBounds) {
  sc::GameObject& fieldObject = world.createObject("Field");
  fieldObject.transform().setPosition({10.0f, 1.0f, 0.0f});
  auto& field = fieldObject.addComponent<TargetsFieldController>();
  field.targetTemplate = "Rubbish_Bag";
  field.targetsAmount = 6;
  field.widthBounds = {-2.0f, 2.0f};
  // Despite the name these bounds spread the targets along z. Around a field at (10, 1, 0), x runs
  // from 8 to 12 and z from 0 to 3, while y stays at the field's own 1.
  field.heightBounds = {0.0f, 3.0f};
  // The field creates its targets during this first frame, so its settings must be complete before
  // it.
  run(1);
  ASSERT_EQ(field.targetSphereControllers.size(), 6u);
  for (const auto& target : field.targetSphereControllers) {
    const sc::Vec3 at = target->transform().position();
    EXPECT_GE(at.x, 8.0f);
    EXPECT_LE(at.x, 12.0f);
    EXPECT_GE(at.z, 0.0f);
    EXPECT_LE(at.z, 3.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    EXPECT_EQ(target->transform().parent(), &fieldObject.transform());
  }
}

TEST_F(CatchablesTest, RandomMotionWobblesAroundWhereItWasEnabled) {
  sc::GameObject& buoy = world.createObject("Buoy");
  // Placed before the component is added, since the motion takes the position at enabling as its
  // base.
  buoy.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
  buoy.addComponent<RandomMotion>();
  std::vector<sc::Vec3> seen;
  for (int i = 0; i < 300; ++i) {
    run(1);
    const sc::Vec3 offset = buoy.transform().localPosition() - sc::Vec3(1.0f, 2.0f, 3.0f);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(offset[axis], -1e-5f);
      // The wobble goes one way from the base on each axis: from 0 up to 0.5 * 4 / 3, about 0.667,
      // with a small margin for rounding.
      EXPECT_LE(offset[axis], 0.5f * 4.0f / 3.0f + 1e-5f);
    }
    seen.push_back(offset);
  }
  // An object that never moved would pass all the bounds above, so the first and last offsets must
  // differ.
  EXPECT_NE(seen.front(), seen.back());
}

}  // namespace
}  // namespace catchables_test
