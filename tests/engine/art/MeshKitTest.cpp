// Every mesh the kit builds is well formed, the size it says, placed where it says, and the same
// every time it is built.

#include "engine/art/FishBody.h"
#include "engine/art/FishermanFigure.h"
#include "engine/art/NetMesh.h"
#include "engine/art/Props.h"
#include "engine/art/Scenery.h"
#include "engine/art/TankPieces.h"
#include "engine/art/WaterSurface.h"
#include "tests/engine/art/ArtTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace sc::art {
namespace {

// Where a mesh must sit relative to its origin. Anywhere means that the placement is not checked.
enum class Rests { Centred, OnGround, Anywhere };

// One row of the table that the parameterised tests run over. The builder is stored rather than a
// mesh, so a test can call it again and compare the results.
struct MeshCase {
  std::string name;
  std::function<Mesh()> build;
  float smallest;  // the largest side of the bounds lies within [smallest, largest]
  float largest;
  Rests rests;
};

// gtest finds this through the argument's namespace and uses it to print the case by name in its
// messages.
void PrintTo(const MeshCase& c, std::ostream* out) { *out << c.name; }

// Sets the shape alone; colours and pattern keep their defaults.
FishLook shaped(FishShape shape) {
  FishLook look;
  look.shape = shape;
  return look;
}

// The names become gtest test names, so they must be unique and hold only letters, digits or
// underscores. The prefixes keep a fish and a school fish of the same shape apart. The lambdas
// capture their kind by value, because the loop variable is gone when they are called.
std::vector<MeshCase> meshCases() {
  std::vector<MeshCase> cases;
  for (const FishShape shape : kFishShapes)
    cases.push_back({"Fish" + std::string(fishShapeName(shape)), [shape] { return buildFishMesh(shaped(shape)); }, 0.85f, 1.05f,
                     Rests::Centred});
  for (const FishShape shape : kFishShapes)
    cases.push_back({"SchoolFish" + std::string(fishShapeName(shape)), [shape] { return buildSchoolFishMesh(shaped(shape)); },
                     0.85f, 1.05f, Rests::Centred});
  for (const RubbishKind kind : kRubbishKinds)
    cases.push_back({std::string(rubbishName(kind)), [kind] { return buildRubbishMesh(kind); }, 0.2f, 0.7f, Rests::Centred});
  for (const TableKind kind : kTableKinds)
    cases.push_back({std::string(tableName(kind)) + "Table", [kind] { return buildTableMesh(kind); }, 1.7f, 2.4f, Rests::OnGround});
  for (const Decoration d : kDecorations)
    cases.push_back({std::string(decorationName(d)), [d] { return buildDecorationMesh(d); }, 0.4f, 1.6f, Rests::OnGround});
  // The same index picks the rig entry for the name and the part to build, so a failure names the
  // right joint.
  for (int j = 0; j < kFishermanJointCount; ++j)
    cases.push_back({"Fisherman" + std::string(fishermanRig()[static_cast<std::size_t>(j)].name),
                     [j] { return buildFishermanPart(static_cast<FishermanJoint>(j)); }, 0.08f, 0.7f, Rests::Anywhere});
  cases.push_back({"Hat", [] { return buildFishermanHat(); }, 0.4f, 0.6f, Rests::Anywhere});
  cases.push_back({"Barrel", buildBarrelMesh, 0.6f, 0.8f, Rests::Centred});
  cases.push_back({"Bucket", buildBucketMesh, 0.45f, 0.8f, Rests::OnGround});
  cases.push_back({"Island", [] { return buildIslandMesh(); }, 7.0f, 9.0f, Rests::Anywhere});
  cases.push_back({"Boat", [] { return buildBoatMesh(); }, 2.8f, 3.3f, Rests::Anywhere});
  cases.push_back({"Shoreline", [] { return buildShorelineMesh(); }, 59.0f, 61.0f, Rests::Anywhere});
  cases.push_back({"SeaBed", [] { return buildSeaBedMesh(); }, 59.0f, 61.0f, Rests::Anywhere});
  cases.push_back({"Water", [] { return buildWaterSurface(); }, 59.0f, 61.0f, Rests::Anywhere});
  cases.push_back({"Net", [] { return buildNetMesh(); }, 2.9f, 3.1f, Rests::Centred});
  cases.push_back({"RimBall", buildRimBallMesh, 0.1f, 0.2f, Rests::Centred});
  cases.push_back({"TankGlass", [] { return buildTankGlassMesh(); }, 5.9f, 6.1f, Rests::OnGround});
  cases.push_back({"TankFrame", [] { return buildTankFrameMesh(); }, 6.0f, 6.2f, Rests::OnGround});
  return cases;
}

class MeshKitTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshKitTest, IsWellFormedSizedAndPlacedAsDocumented) {
  const MeshCase& c = GetParam();
  const Mesh mesh = c.build();
  EXPECT_TRUE(art_test::isWellFormed(mesh));
  const Vec3 size = mesh.bounds().size();
  // Only the longest side is held to the range in the table; the other two are free.
  const float longest = std::max({size.x, size.y, size.z});
  EXPECT_GE(longest, c.smallest);
  EXPECT_LE(longest, c.largest);
  // The allowance grows with the mesh: one that is 1 long may have its centre up to 0.15 from the
  // origin, one that is 0.2 long only 0.03. Standing on the ground has a fixed allowance of 0.02
  // instead.
  if (c.rests == Rests::Centred) {
    EXPECT_LT(glm::length(mesh.bounds().center), 0.15f * longest) << "centred on the origin";
  } else if (c.rests == Rests::OnGround) {
    EXPECT_NEAR(mesh.bounds().min().y, 0.0f, 0.02f) << "stands on y = 0";
  }
}

// Two builds are compared exactly, without a tolerance, so randomness that differs between calls
// or an unstable vertex order would fail.
TEST_P(MeshKitTest, BuildsTheSameMeshEveryTime) {
  const Mesh a = GetParam().build();
  const Mesh b = GetParam().build();
  EXPECT_EQ(a.vertices(), b.vertices());
  EXPECT_EQ(a.indices(), b.indices());
  EXPECT_TRUE(a.colors() == b.colors());
}

// Gives names such as Kit/MeshKitTest.BuildsTheSameMeshEveryTime/Barrel. Listing the cases builds
// no mesh; that happens inside the tests.
INSTANTIATE_TEST_SUITE_P(Kit, MeshKitTest, ::testing::ValuesIn(meshCases()),
                         [](const ::testing::TestParamInfo<MeshCase>& info) { return info.param.name; });

TEST(FishBodyTest, ShapesDifferInTheirProportions) {
  // In these sizes x is the width, y the height and z the length. Ratios are compared because the
  // table above holds all the shapes to nearly the same longest side.
  const auto proportions = [](FishShape shape) { return buildFishMesh(shaped(shape)).bounds().size(); };
  const Vec3 slim = proportions(FishShape::Slim), round = proportions(FishShape::Round);
  const Vec3 flat = proportions(FishShape::Flat), longFish = proportions(FishShape::Long);
  // Height over length, and width over height.
  EXPECT_GT(round.y / round.z, slim.y / slim.z);
  EXPECT_GT(flat.y / flat.z, slim.y / slim.z);
  // Being a little slimmer is not enough: the long fish must stay below 70% of the slim one's
  // height for its length.
  EXPECT_LT(longFish.y / longFish.z, slim.y / slim.z * 0.7f);
  // The flat fish must have less than 60% of the round one's width for its height.
  EXPECT_LT(flat.x / flat.y, round.x / round.y * 0.6f);
  for (const FishShape shape : kFishShapes) EXPECT_GT(proportions(shape).z, proportions(shape).x) << "swims along +z";
}

TEST(FishBodyTest, TakesItsColoursFromTheSpecies) {
  const Color main(0.1f, 0.3f, 0.9f);
  const Mesh mesh = buildFishMesh({FishShape::Round, FishColors::fromMain(main), FishPattern::Plain});
  int mainColoured = 0;
  // Exact equality, so a vertex with a shaded or blended colour is not counted. A mesh of 800
  // vertices needs at least 101 in the plain main colour.
  for (const Color& c : mesh.colors()) mainColoured += c == main ? 1 : 0;
  EXPECT_GT(mainColoured, mesh.vertexCount() / 8) << "the back and sides are in the main colour";
  const FishColors derived = FishColors::fromMain(main);
  // Red starts low, at 0.1, so a paler belly shows there; blue starts high, at 0.9, so darker
  // markings show there.
  EXPECT_GT(derived.belly.r, main.r) << "a paler belly";
  EXPECT_LT(derived.accent.b, main.b) << "darker markings";
}

TEST(FishermanFigureTest, PartsHangFromTheirJointsAndTheFeetReachTheGround) {
  // Limbs hang below their joint; the torso and head rise above theirs.
  for (const FishermanJoint limb : {FishermanJoint::UpperArmL, FishermanJoint::ForearmR, FishermanJoint::ThighL, FishermanJoint::ShinR})
    EXPECT_LT(buildFishermanPart(limb).bounds().center.y, 0.0f) << jointInfo(limb).name;
  // Part meshes are built around their own joint as origin, so the sign of the centre's y tells
  // whether a part rises or hangs.
  for (const FishermanJoint riser : {FishermanJoint::Torso, FishermanJoint::Head})
    EXPECT_GT(buildFishermanPart(riser).bounds().center.y, 0.0f) << jointInfo(riser).name;
  // The shin's joint is the knee. Its height in the default pose plus the lowest point of the shin
  // mesh gives the height of the sole: a knee at 0.4 needs a shin reaching down to -0.4. The sum
  // takes no turning of the joint into account.
  const Vec3 knee = jointPositions(FishermanPose{})[static_cast<std::size_t>(FishermanJoint::ShinL)];
  EXPECT_NEAR(knee.y + buildFishermanPart(FishermanJoint::ShinL).bounds().min().y, 0.0f, 0.01f) << "boots on y = 0";
}

}  // namespace
}  // namespace sc::art
