/*
 * Checks that the pool hands out active objects, takes them back inactive and builds new ones only
 * when too few are waiting. A template registered with the world counts its builds, which tells
 * reuse from creation, and a probe records where the built objects stood when enabled. The later
 * tests cover objects or the root being destroyed outside the pool, and requests it must refuse.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/GameObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace sc {
namespace {

// Notes where its object stood each time it was enabled.
class EnableProbe : public Behaviour {
 public:
  explicit EnableProbe(std::vector<Vec3>& seen) : seen_(seen) {}

 protected:
  void OnEnable() override { seen_.push_back(transform().position()); }

 private:
  std::vector<Vec3>& seen_;
};

class GameObjectPoolTest : public ::testing::Test {
 protected:
  GameObjectPoolTest() {
    // Registered in the constructor body, after the pool member already exists, so the pool has to
    // look the template up when it builds, not when it is constructed.
    world.templates().add("Splash", [this](World& w, Transform* parent) -> GameObject& {
      ++built;
      GameObject& object = w.createObject("Splash", parent);
      object.addComponent<EnableProbe>(enabledAt);
      return object;
    });
  }
  World world;
  int built = 0;
  std::vector<Vec3> enabledAt;
  GameObjectPool pool{world, "Splash"};
};

TEST_F(GameObjectPoolTest, ReleasedObjectIsDeactivatedKeptUnderTheRootAndReused) {
  GameObject* first = pool.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeInHierarchy());
  ASSERT_NE(pool.root(), nullptr);
  EXPECT_EQ(pool.root()->name(), "Splash Pool");
  EXPECT_EQ(first->transform().parent(), &pool.root()->transform());

  first->transform().setParent(nullptr);
  pool.release(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform().parent(), &pool.root()->transform()) << "brought back under the root";
  EXPECT_EQ(pool.freeCount(), 1);
  EXPECT_EQ(pool.inUseCount(), 0);

  // If the repeat were counted, the same object could be handed out twice.
  pool.release(*first);
  EXPECT_EQ(pool.freeCount(), 1) << "a second release changes nothing";

  EXPECT_EQ(pool.get(), first);
  EXPECT_TRUE(first->activeSelf());
  GameObject* second = pool.get();
  EXPECT_NE(second, first) << "grows on demand";
  EXPECT_EQ(built, 2);
  EXPECT_EQ(pool.inUseCount(), 2);
}

TEST_F(GameObjectPoolTest, PrewarmBuildsInactiveObjectsThatGetHandsOut) {
  pool.prewarm(3);
  EXPECT_EQ(built, 3);
  EXPECT_EQ(pool.freeCount(), 3);
  for (Transform* child : pool.root()->transform().children()) EXPECT_FALSE(child->gameObject().activeSelf());
  // The argument is a total to have waiting, not a number to add: with three free, asking for two
  // builds nothing.
  pool.prewarm(2);
  EXPECT_EQ(built, 3) << "enough are waiting already";

  // Drops whatever was recorded during prewarming, so the next entry comes from get alone.
  enabledAt.clear();
  GameObject* placed = pool.get({4.0f, 0.0f, 2.0f}, identityRotation());
  EXPECT_EQ(built, 3);
  EXPECT_EQ(placed->transform().position(), Vec3(4.0f, 0.0f, 2.0f));
  EXPECT_EQ(enabledAt, (std::vector<Vec3>{{4.0f, 0.0f, 2.0f}})) << "placed before it is enabled";

  // These two take the last of the three prewarmed objects, so the get after them has to build a
  // fourth.
  pool.get();
  pool.get();
  pool.get({1.0f, 1.0f, 1.0f}, identityRotation());
  EXPECT_EQ(built, 4);
  EXPECT_EQ(enabledAt.back(), Vec3(1.0f, 1.0f, 1.0f));
}

TEST_F(GameObjectPoolTest, NeverHandsOutADestroyedObject) {
  GameObject* a = pool.get();
  GameObject* b = pool.get();
  pool.release(*a);
  pool.release(*b);
  world.destroy(*b);
  // The free count leaves the object out as soon as it is marked for destruction, before the next
  // step.
  EXPECT_EQ(pool.freeCount(), 1) << "on its way out already";
  EXPECT_EQ(pool.get(), a);
  world.step(0.1f);

  GameObject* fresh = pool.get();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(built, 3);

  world.destroy(*fresh);
  // An object already due for destruction is not put back. It also leaves the in-use count, so the
  // 1 below is the object from the first get.
  pool.release(*fresh);
  world.step(0.1f);
  EXPECT_EQ(pool.freeCount(), 0);
  EXPECT_EQ(pool.inUseCount(), 1);
}

TEST_F(GameObjectPoolTest, RootThatWentWithItsSceneIsMadeAgain) {
  world.addScene("Level", nullptr);
  pool.prewarm(2);
  // The prewarmed objects hang under the root, so replacing the scene takes both. The next get
  // makes a new root in the scene that is then active.
  world.loadScene("Level");
  world.step(0.1f);
  EXPECT_EQ(pool.root(), nullptr);
  EXPECT_EQ(pool.freeCount(), 0);
  GameObject* object = pool.get();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->transform().parent(), &pool.root()->transform());
  EXPECT_EQ(&pool.root()->scene(), &world.activeScene());
}

TEST_F(GameObjectPoolTest, ForeignObjectsAndMissingTemplatesAreReported) {
  log::Capture capture;
  GameObject& stranger = world.createObject("Stranger");
  pool.release(stranger);
  EXPECT_TRUE(stranger.activeSelf());
  EXPECT_EQ(pool.freeCount(), 0);

  GameObjectPool nothing(world, "Nothing");
  EXPECT_EQ(nothing.get(), nullptr);
  // Reports once for the whole call, not once per object; with the report from get that makes the
  // two counted below.
  nothing.prewarm(3);
  EXPECT_EQ(nothing.freeCount(), 0);
  EXPECT_TRUE(capture.contains("Stranger"));
  EXPECT_EQ(capture.count("\"Nothing\""), 2);
}

}  // namespace
}  // namespace sc
