/*
 * Checks how a world swaps scenes, which objects outlive a swap, and how finds by name, tag and
 * type follow the objects. The fixture registers three scenes whose builders each make one marked
 * object, and the markers write creation and destruction into a shared journal. A load is
 * requested at once but happens at the end of the next step, so a request is followed by a step
 * before its effect is checked. The last test leaves scene loading aside and checks how being
 * active passes down through parents.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

class Marker : public Behaviour {
 public:
  explicit Marker(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  void OnCreate() override { journal_.push_back("create " + gameObject().name()); }
  void OnDestroy() override { journal_.push_back("destroy " + gameObject().name()); }

 private:
  std::vector<std::string>& journal_;
};

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::string name : {"Loader", "Main", "Tank"}) {
      // The name is captured by value because the builder runs later, when the loop variable is
      // gone. The order of registration gives the indices: Loader 0, Main 1, Tank 2.
      world.addScene(name, [this, name](World& w, Scene&) {
        w.createObject(name + "Root").addComponent<Marker>(journal);
      });
    }
  }
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
};

TEST_F(SceneFixture, LoadsByNameAndIndexAtTheEndOfTheFrame) {
  log::Capture captured;
  EXPECT_EQ(world.buildIndexOf("Main"), 1);
  EXPECT_EQ(world.sceneNameAt(2), "Tank");

  ASSERT_TRUE(world.loadScene("Loader"));
  EXPECT_EQ(world.activeScene().name(), "Untitled") << "loading waits for the end of the frame";
  world.step(0.016f);
  EXPECT_EQ(world.activeScene().name(), "Loader");

  ASSERT_TRUE(world.loadScene(1));
  world.step(0.016f);
  EXPECT_EQ(world.activeScene().name(), "Main");
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  // The old scene's objects are destroyed before the new scene is built, and one step is enough
  // for both.
  EXPECT_EQ(journal, (std::vector<std::string>{"create LoaderRoot", "destroy LoaderRoot", "create MainRoot"}));
  EXPECT_EQ(captured.count("Scene loaded: "), 2);
  EXPECT_TRUE(captured.contains("Scene loaded: Main"));

  // An unknown name or an index past the last scene is refused with false, and the active scene
  // stays as it was.
  EXPECT_FALSE(world.loadScene("Nowhere"));
  EXPECT_FALSE(world.loadScene(7));
  world.step(0.016f);
  EXPECT_EQ(world.activeScene().name(), "Main");
}

TEST_F(SceneFixture, KeptObjectsSurviveAndUnloadIsAnnounced) {
  std::vector<std::string> unloaded;
  auto connection = world.sceneUnloaded.subscribe([&](const Scene& s) {
    unloaded.push_back(s.name());
    EXPECT_EQ(s.objectCount(), 0u) << "objects are gone before the notice";
  });
  world.loadScene("Loader");
  world.step(0.016f);
  GameObject& services = world.createObject("Services");
  GameObject& child = world.createObject("Child", &services.transform());
  // Moves the whole hierarchy: the child follows its parent into the kept scene.
  world.keepAcrossLoads(services);
  Ref<GameObject> childRef(child);

  world.loadScene("Main");
  world.step(0.016f);
  EXPECT_TRUE(childRef);
  EXPECT_EQ(&childRef->scene(), &world.keptScene());
  EXPECT_EQ(world.findObject("Services"), &services);
  EXPECT_EQ(world.findObject("LoaderRoot"), nullptr);
  // The world starts in a scene named Untitled, so the first load already unloads one.
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Untitled", "Loader"}));
}

TEST_F(SceneFixture, FindsSkipInactiveUnlessAsked) {
  GameObject& hidden = world.createObject("Hidden");
  hidden.addComponent<Marker>(journal);
  hidden.setActive(false);
  world.createObject("Shown").setTag("Player");
  EXPECT_EQ(world.findObject("Hidden"), nullptr);
  EXPECT_EQ(world.findObject("Hidden", true), &hidden);
  EXPECT_EQ(world.findObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(world.findObjectsOfType<Marker>(true).size(), 1u);
  ASSERT_NE(world.findWithTag("Player"), nullptr);
  EXPECT_EQ(world.findWithTag("Player")->name(), "Shown");
}

// An interface a component takes on beside its base, so the typed finds must hand out the
// interface's own part of the object.
class Tappable {
 public:
  virtual ~Tappable() = default;
  virtual std::string tapName() const = 0;
};

class TappableMarker : public Marker, public Tappable {
 public:
  using Marker::Marker;
  std::string tapName() const override { return gameObject().name(); }
};

std::vector<std::string> namesOfMarkers(const World& world, bool includeInactive = false) {
  std::vector<std::string> names;
  for (const Marker* marker : world.findObjectsOfType<Marker>(includeInactive))
    names.push_back(marker->gameObject().name());
  return names;
}

TEST_F(SceneFixture, FindsOfATypeFollowTheScenesAsObjectsComeGoAndMove) {
  using Names = std::vector<std::string>;
  GameObject& a = world.createObject("A");
  GameObject& b = world.createObject("B");
  GameObject& c = world.createObject("C");
  b.addComponent<Marker>(journal);
  c.addComponent<TappableMarker>(journal);
  EXPECT_EQ(namesOfMarkers(world), (Names{"B", "C"}));

  // A gets its marker after B and C but comes first, as its object was created first.
  a.addComponent<Marker>(journal);
  b.addComponent<Marker>(journal);
  EXPECT_EQ(namesOfMarkers(world), (Names{"A", "B", "B", "C"})) << "by the object's place, then the component's";

  world.keepAcrossLoads(b);
  world.createObject("D").addComponent<Marker>(journal);
  EXPECT_EQ(namesOfMarkers(world), (Names{"A", "C", "D", "B", "B"})) << "the kept scene comes last";

  GameObject& parent = world.createObject("Parent");
  parent.setActive(false);
  a.transform().setParent(&parent.transform());
  EXPECT_EQ(namesOfMarkers(world), (Names{"C", "D", "B", "B"})) << "under an inactive parent";
  EXPECT_EQ(namesOfMarkers(world, true), (Names{"A", "C", "D", "B", "B"}));
  parent.setActive(true);
  // Parent was created before neither C nor D, yet A keeps its place at the front once it is a
  // child.
  EXPECT_EQ(namesOfMarkers(world), (Names{"A", "C", "D", "B", "B"}));

  // Leaves the finds on request, even those that include inactive objects, though it exists until
  // the step ends.
  world.destroy(c);
  EXPECT_EQ(namesOfMarkers(world, true), (Names{"A", "D", "B", "B"})) << "destroy pending";
  world.step(0.016f);
  EXPECT_EQ(world.findObjectsOfType<Tappable>().size(), 0u);
  world.createObject("E").addComponent<TappableMarker>(journal);
  ASSERT_NE(world.findObjectOfType<Tappable>(), nullptr);
  EXPECT_EQ(world.findObjectOfType<Tappable>()->tapName(), "E");

  // A, D, E and Parent go with the old scene; B is in the kept scene and brings both its markers
  // along.
  world.loadScene("Main");
  world.step(0.016f);
  EXPECT_EQ(namesOfMarkers(world), (Names{"MainRoot", "B", "B"}));
}

TEST(ActiveInHierarchy, FollowsTheParentChainThroughMovesAndDestroys) {
  World world;
  GameObject& root = world.createObject("Root");
  GameObject& middle = world.createObject("Middle", &root.transform());
  GameObject& leaf = world.createObject("Leaf", &middle.transform());
  GameObject& elsewhere = world.createObject("Elsewhere");

  root.setActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  // The leaf comes along under middle, so its state must change although nothing was switched on
  // or off.
  middle.transform().setParent(&elsewhere.transform());
  EXPECT_TRUE(leaf.activeInHierarchy()) << "moved from under an inactive root";
  middle.setActive(false);
  root.setActive(true);
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_TRUE(root.activeInHierarchy());
  // Takes the leaf out from under middle, so the later destruction of elsewhere and its children
  // does not reach it.
  leaf.transform().setParent(&root.transform());
  EXPECT_TRUE(leaf.activeInHierarchy());
  elsewhere.setActive(false);
  EXPECT_FALSE(middle.activeInHierarchy());
  world.destroy(elsewhere);
  world.step(0.016f);
  EXPECT_TRUE(leaf.activeInHierarchy());
}

}  // namespace
}  // namespace sc
