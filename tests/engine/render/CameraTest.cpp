/*
 * Checks how a camera converts between world, viewport and screen points, builds rays and
 * projections, limits its settings and is picked as main camera. The parameterised tests put a
 * camera at several poses through a shared fixture and express test points in the camera's own
 * axes, so one expected value fits each pose. The plain tests use simple placements where pixels
 * can be worked out by hand. The expected numbers rest on a new World having a 540 by 960 screen,
 * with pixel y growing upwards and z holding the distance along the view direction.
 */
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace sc {
namespace {

::testing::AssertionResult near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  // The tolerance is a straight-line distance over the three components together, and a difference
  // equal to it still passes. A NaN makes the comparison false, so it falls through to the failure
  // message.
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

struct Pose {
  const char* name;
  Vec3 position;
  Vec3 euler;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Pose. Without it, failures would show the parameter as raw bytes.
void PrintTo(const Pose& pose, std::ostream* out) { *out << pose.name; }

class CameraTest : public ::testing::TestWithParam<Pose> {
 protected:
  // Each call adds another object to the fixture's world, so a test may ask for several cameras.
  // The returned reference points at a component of that world and is good only while its object
  // lives.
  Camera& makeCamera(const Pose& pose) {
    GameObject& object = world.createObject("Camera");
    object.transform().setPosition(pose.position);
    object.transform().setEulerAngles(pose.euler);
    return object.addComponent<Camera>();
  }
  World world;
};

TEST_P(CameraTest, PointStraightAheadMapsToScreenCentreAtItsDistance) {
  Camera& camera = makeCamera(GetParam());
  const Vec3 ahead = camera.transform().position() + camera.transform().forward() * 7.0f;
  // Half of 540 by 960 is (270, 480). The third value is the 7 units walked along forward,
  // whatever the pose.
  EXPECT_TRUE(near(camera.worldToScreenPoint(ahead), {270.0f, 480.0f, 7.0f}));
}

TEST_P(CameraTest, CameraRightMapsRightAndCameraUpMapsUp) {
  Camera& camera = makeCamera(GetParam());
  const Vec3 ahead = camera.transform().position() + camera.transform().forward() * 10.0f;
  // One unit sideways at distance 10 moves the point by an amount that depends on the field of
  // view, so only the direction is checked, while the other axis must stay on the centre line. A
  // mirrored axis or a leaked roll would fail here.
  const Vec3 right = camera.worldToScreenPoint(ahead + camera.transform().right());
  const Vec3 up = camera.worldToScreenPoint(ahead + camera.transform().up());
  EXPECT_GT(right.x, 270.0f);
  EXPECT_NEAR(right.y, 480.0f, 1e-3f);
  EXPECT_GT(up.y, 480.0f);
  EXPECT_NEAR(up.x, 270.0f, 1e-3f);
}

TEST_P(CameraTest, WorldToScreenToWorldRoundTrips) {
  for (bool orthographic : {false, true}) {
    Camera& camera = makeCamera(GetParam());
    camera.setOrthographic(orthographic);
    const Transform& t = camera.transform();
    // Offsets are right, up and forward amounts, so offset.z is also the expected screen depth.
    // The points mix signs and distances, down to half a unit from the eye.
    for (const Vec3 offset : {Vec3(1.5f, -2.0f, 8.0f), Vec3(-4.0f, 3.0f, 20.0f), Vec3(0.2f, 0.1f, 0.5f)}) {
      const Vec3 world = t.position() + t.right() * offset.x + t.up() * offset.y + t.forward() * offset.z;
      const Vec3 screen = camera.worldToScreenPoint(world);
      // Depth comes back in world units in both projections, not as a depth-buffer value.
      // screenToWorldPoint relies on that to find the point again.
      EXPECT_NEAR(screen.z, offset.z, 1e-3f);
      EXPECT_TRUE(near(camera.screenToWorldPoint(screen), world)) << "orthographic " << orthographic;
      EXPECT_TRUE(near(camera.viewportToWorldPoint(camera.worldToViewportPoint(world)), world));
    }
  }
}

TEST_P(CameraTest, ScreenPointRayStartsOnNearPlaneAndPassesThroughThePoint) {
  Camera& camera = makeCamera(GetParam());
  // A pixel well away from the centre, so in perspective the ray cannot simply equal the camera's
  // forward.
  const Vec2 pixel(100.0f, 700.0f);
  const Ray ray = camera.screenPointToRay(pixel);
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  // The origin lies at the near clip distance rather than at the eye, so distances along the ray
  // are counted from the near plane.
  EXPECT_NEAR(camera.worldToScreenPoint(ray.origin).z, camera.nearClip(), 1e-4f);
  // A point 25 units along must still project to the same pixel. The tolerance is in pixels and
  // looser than for the origin, as rounding errors grow with distance.
  const Vec3 along = camera.worldToScreenPoint(ray.pointAt(25.0f));
  EXPECT_NEAR(along.x, pixel.x, 1e-2f);
  EXPECT_NEAR(along.y, pixel.y, 1e-2f);
}

// The poses go from no rotation, through pitch with yaw, to one that adds roll, which exposes a
// wrong rotation order. The names become part of the test names, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Poses, CameraTest,
                         ::testing::Values(Pose{"origin", Vec3(0.0f), Vec3(0.0f)},
                                           Pose{"tilted", {3.0f, 2.0f, -5.0f}, {20.0f, 45.0f, 0.0f}},
                                           Pose{"steep", {-1.0f, 12.0f, 4.0f}, {60.0f, -130.0f, 10.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, PerspectiveEdgesFollowFieldOfViewAndScreenAspect) {
  World world;
  Camera& camera = world.createObject("Camera").addComponent<Camera>();
  camera.setFieldOfView(90.0f);
  const float aspect = 540.0f / 960.0f;
  EXPECT_FLOAT_EQ(camera.aspect(), aspect);
  // At distance 1 a 90-degree view is 1 unit tall each side of centre.
  EXPECT_TRUE(near(camera.worldToScreenPoint({0.0f, 1.0f, 1.0f}), {270.0f, 960.0f, 1.0f}));
  // Half the width at distance 1 is the aspect, 540 / 960 = 0.5625, so this point is the bottom
  // left corner, pixel (0, 0).
  EXPECT_TRUE(near(camera.worldToScreenPoint({-aspect, -1.0f, 1.0f}), {0.0f, 0.0f, 1.0f}));
  // At distance 2 the half width doubles to 1.125, which puts this point on the right edge, x =
  // 540.
  EXPECT_TRUE(near(camera.worldToScreenPoint({2.0f * aspect, 0.0f, 2.0f}), {540.0f, 480.0f, 2.0f}));
}

TEST(Camera, ProjectionMapsClipPlanesToDepthMinusOneAndOne) {
  World world;
  Camera& camera = world.createObject("Camera").addComponent<Camera>();
  camera.setClipPlanes(0.5f, 80.0f);
  for (bool orthographic : {false, true}) {
    camera.setOrthographic(orthographic);
    const Mat4 toClip = camera.projectionMatrix() * camera.viewMatrix();
    // The camera is left at its starting place, looking along +z, so the world z of these points
    // is their distance from it.
    const Vec4 nearPoint = toClip * Vec4(0.0f, 0.0f, 0.5f, 1.0f);
    const Vec4 farPoint = toClip * Vec4(0.0f, 0.0f, 80.0f, 1.0f);
    // Clip coordinates need the division by w before they can be compared. In perspective w varies
    // with distance; in orthographic it stays 1.
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
  }
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeightAndRaysRunForward) {
  World world;
  GameObject& object = world.createObject("Camera");
  object.transform().setEulerAngles({90.0f, 0.0f, 0.0f});  // looking straight down
  object.transform().setPosition({0.0f, 20.0f, 0.0f});
  Camera& camera = object.addComponent<Camera>();
  camera.setOrthographic(true);
  camera.setOrthographicSize(4.0f);
  // Looking down, screen up is world +z.
  EXPECT_TRUE(near(camera.worldToScreenPoint({0.0f, 0.0f, 4.0f}), {270.0f, 960.0f, 20.0f}));
  // The leftmost pixel at mid height. Orthographic rays share one direction and differ in origin:
  // half the width is 4 * 0.5625 = 2.25, so this one starts at x = -2.25.
  const Ray ray = camera.screenPointToRay({0.0f, 480.0f});
  EXPECT_TRUE(near(ray.direction, {0.0f, -1.0f, 0.0f}, 1e-5f));
  EXPECT_NEAR(ray.origin.x, -4.0f * 540.0f / 960.0f, 1e-4f);
}

TEST(Camera, ViewportRectShapesPixelRectAspectAndViewportPoints) {
  World world;
  Camera& camera = world.createObject("Camera").addComponent<Camera>();
  // The viewport is given in fractions of the screen: x is 0.5 * 540 = 270, the width 270 and the
  // height 0.5 * 960 = 480.
  camera.setViewport({0.5f, 0.0f, 0.5f, 0.5f});
  EXPECT_EQ(camera.pixelRect(), (Rect{270.0f, 0.0f, 270.0f, 480.0f}));
  EXPECT_FLOAT_EQ(camera.aspect(), 270.0f / 480.0f);
  // Viewport points are relative to the pixel rect, not the screen: (405 - 270) / 270 = 0.5 and
  // 120 / 480 = 0.25. The depth passes through unchanged.
  EXPECT_TRUE(near(camera.screenToViewportPoint({405.0f, 120.0f, 3.0f}), {0.5f, 0.25f, 3.0f}));
  EXPECT_TRUE(near(camera.viewportToScreenPoint({1.0f, 1.0f, 0.0f}), {540.0f, 480.0f, 0.0f}));
  EXPECT_TRUE(near(camera.worldToScreenPoint({0.0f, 0.0f, 5.0f}), {405.0f, 240.0f, 5.0f}));

  // An aspect set by hand wins over the pixel rect until followScreenAspect is called. On the
  // doubled screen the rect is 540 by 960, so reading 0.5625 shows that the 2.0 is gone.
  camera.setAspect(2.0f);
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  camera.followScreenAspect();
  world.input().setScreenSize({1080.0f, 1920.0f});
  EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
}

TEST(Camera, BadSettingsAreCorrected) {
  World world;
  Camera& camera = world.createObject("Camera").addComponent<Camera>();
  // Both values are negative and far lies below near. Whatever they are corrected to, near must be
  // positive and far beyond it, or the projection would divide by zero or flip.
  camera.setClipPlanes(-1.0f, -5.0f);
  EXPECT_GT(camera.nearClip(), 0.0f);
  EXPECT_GT(camera.farClip(), camera.nearClip());
  camera.setFieldOfView(400.0f);
  EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
  // NaN fails ordinary range comparisons, so it is tried apart from the too-large value. The angle
  // still reads 179, as after the call before.
  camera.setFieldOfView(NAN);
  EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
  // The culling mask has 32 bits, so layers run from 0 to 31. Shifting by 32 or by -1 would be
  // undefined in C++, so such layers must simply read as unseen.
  EXPECT_FALSE(camera.seesLayer(32));
  EXPECT_FALSE(camera.seesLayer(-1));
  // A point in the eye's own plane stays finite.
  const Vec3 beside = camera.worldToScreenPoint({1.0f, 0.0f, 0.0f});
  EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
}

TEST(Camera, MainCameraIsTheLiveTaggedOneElseTheLowestDepth) {
  World world;
  EXPECT_EQ(Camera::findMain(world), nullptr);
  Camera& low = world.createObject("Low").addComponent<Camera>();
  low.setDepth(-1.0f);
  Camera& other = world.createObject("Other").addComponent<Camera>();
  other.setDepth(-5.0f);
  GameObject& mainObject = world.createObject("Main");
  mainObject.setTag("MainCamera");
  Camera& tagged = mainObject.addComponent<Camera>();
  // The highest depth of the three, so the tag alone can make this camera the main one.
  tagged.setDepth(3.0f);

  EXPECT_EQ(Camera::findMain(world), &tagged);
  // A disabled camera loses its claim despite the tag. The choice then goes by depth, where -5
  // comes before -1.
  tagged.setEnabled(false);
  EXPECT_EQ(Camera::findMain(world), &other);
  other.gameObject().setActive(false);
  EXPECT_EQ(Camera::findMain(world), &low);
  // With this object gone, the two cameras left are disabled or on an inactive object, so none
  // qualifies. The reference low must not be used after this call.
  world.destroyImmediately(low.gameObject());
  EXPECT_EQ(Camera::findMain(world), nullptr);
}

}  // namespace
}  // namespace sc
