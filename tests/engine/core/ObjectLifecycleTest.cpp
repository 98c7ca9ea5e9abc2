/*
 * Checks when a behaviour's hooks run as its object is created, switched on and off, stepped and
 * destroyed. A recording component writes each hook as a line into a journal that the test owns,
 * and the tests compare that journal with the expected order. On an active object outside a
 * construction scope, the create and enable hooks run while the component is being added; inside
 * one they wait until the outermost scope closes. Destruction is requested first and carried out
 * at the end of a step, so the world is stepped before the result is checked.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

// Records every hook it sees into a shared journal.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& journal, std::string label = "r")
      : journal_(journal), label_(std::move(label)) {}

  std::function<void()> onCreate;

 protected:
  void OnCreate() override {
    note("create");
    // Runs after the line is noted, so a journal read from inside the callback already holds this
    // create.
    if (onCreate) onCreate();
  }
  void OnEnable() override { note("enable"); }
  void OnStart() override { note("start"); }
  void OnUpdate() override { note("update"); }
  void OnLateUpdate() override { note("late"); }
  void OnDisable() override { note("disable"); }
  void OnDestroy() override { note("destroy"); }

 private:
  void note(const char* hook) { journal_.push_back(label_ + ":" + hook); }
  std::vector<std::string>& journal_;
  std::string label_;
};

TEST(ObjectLifecycle, HooksRunInDocumentedOrder) {
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
  GameObject& object = world.createObject("fisher");
  object.addComponent<Recorder>(journal);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:enable"}));

  world.step(1.0f / 60);
  world.step(1.0f / 60);
  object.setActive(false);
  object.setActive(true);
  world.destroy(object);
  EXPECT_EQ(journal.back(), "r:enable") << "destroy waits for the end of the frame";
  world.step(1.0f / 60);

  // Start appears once, although the object was switched off and on again, and the last step adds
  // neither update nor late because the object was already waiting to be destroyed.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:update", "r:late", "r:update",
                                               "r:late", "r:disable", "r:enable", "r:disable", "r:destroy"}));
}

TEST(ObjectLifecycle, InactiveObjectWaitsForActivationBeforeCreate) {
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
  GameObject& object = world.createObject("hidden");
  // Switched off before the component is added; the other way round the create and enable hooks
  // would already have run.
  object.setActive(false);
  auto& recorder = object.addComponent<Recorder>(journal);
  world.step(0.1f);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(recorder.isActiveAndEnabled());

  object.setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:enable"}));
}

TEST(ObjectLifecycle, ConstructionScopeDefersHooksUntilWholeTemplateExists) {
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
  bool sawSibling = false;
  world.templates().add("Boat", [&](World& w, Transform* parent) -> GameObject& {
    GameObject& root = w.createObject("Boat", parent);
    auto& first = root.addComponent<Recorder>(journal, "a");
    // Can still be set after addComponent because the hook is held back until the builder has
    // returned, by which time the mast exists.
    first.onCreate = [&] { sawSibling = root.transform().find("Mast") != nullptr; };
    GameObject& mast = w.createObject("Mast", &root.transform());
    mast.addComponent<Recorder>(journal, "b");
    EXPECT_TRUE(journal.empty());
    return root;
  });

  GameObject* boat = world.instantiate("Boat", Vec3(1, 2, 3), identityRotation());
  ASSERT_NE(boat, nullptr);
  EXPECT_TRUE(sawSibling);
  // The hooks go component by component, create then enable, and not all creates first.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
  EXPECT_EQ(boat->transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(world.instantiate("NoSuchTemplate"), nullptr);
}

TEST(ObjectLifecycle, WhatAHookBuildsGetsItsHooksRightAfterThatHookReturns) {
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
  world.templates().add("Splash", [&](World& w, Transform* parent) -> GameObject& {
    GameObject& root = w.createObject("Splash", parent);
    root.addComponent<Recorder>(journal, "built");
    return root;
  });
  std::vector<std::string> seenByPool;
  std::vector<std::string> seenAfterConstruction;
  {
    ConstructionScope scene(world);
    auto& pool = world.createObject("Pool").addComponent<Recorder>(journal, "pool");
    pool.onCreate = [&] {
      // A prewarm: what it builds waits until this OnCreate has returned.
      ASSERT_NE(world.instantiate("Splash"), nullptr);
      seenByPool = journal;
      // Registered while hooks are still being run, so it sits out the rest: the journal it copies
      // holds all six lines.
      world.afterConstruction([&] { seenAfterConstruction = journal; });
    };
    GameObject& later = world.createObject("Later");
    {
      // Closes while the outer scope is still open, so no hook runs at its end.
      ConstructionScope builder(world);
      later.addComponent<Recorder>(journal, "later");
    }
    EXPECT_TRUE(journal.empty()) << "a scope inside another leaves its objects to the outer one";
  }
  EXPECT_EQ(seenByPool, (std::vector<std::string>{"pool:create"}));
  const std::vector<std::string> order{"pool:create", "pool:enable", "built:create", "built:enable", "later:create",
                                       "later:enable"};
  EXPECT_EQ(journal, order);
  EXPECT_EQ(seenAfterConstruction, order) << "actions wait until the whole construction has had its hooks";

  bool ranAtOnce = false;
  world.afterConstruction([&] { ranAtOnce = true; });
  EXPECT_TRUE(ranAtOnce) << "with nothing under construction an action runs at once";
}

TEST(ObjectLifecycle, ObjectsThatExistAlreadyChangeAtOnceInsideAScope) {
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
  GameObject& lamp = world.createObject("lamp");
  lamp.addComponent<Recorder>(journal);
  GameObject& hidden = world.createObject("hidden");
  hidden.setActive(false);
  hidden.addComponent<Recorder>(journal, "h");
  journal.clear();
  // Stays open through the checks, and is declared after the world so that it closes while the
  // world still exists.
  ConstructionScope scope(world);
  lamp.setActive(false);
  EXPECT_EQ(journal, std::vector<std::string>{"r:disable"});
  hidden.setActive(true);
  EXPECT_EQ(journal, std::vector<std::string>{"r:disable"}) << "a first OnCreate still waits for the scope";
}

TEST(ObjectLifecycle, AComponentThatPutsItsObjectAwayInOnCreateIsNotEnabled) {
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
  GameObject* popup = nullptr;
  Recorder* recorder = nullptr;
  {
    ConstructionScope scope(world);
    popup = &world.createObject("popup");
    recorder = &popup->addComponent<Recorder>(journal);
    // Set inside the scope, before the create hook runs. Switching the object off from that hook
    // cancels the enable that would have followed, and the later activation gives the enable alone
    // because create has already happened.
    recorder->onCreate = [&] { popup->setActive(false); };
  }
  world.step(0.016f);
  EXPECT_EQ(journal, std::vector<std::string>{"r:create"});
  EXPECT_FALSE(recorder->isActiveAndEnabled());
  popup->setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:enable"}));
}

TEST(ObjectLifecycle, RefReadsNullAfterDestructionAndDestroyTakesChildren) {
  std::vector<std::string> journal;
  World world;
  GameObject& parent = world.createObject("parent");
  GameObject& child = world.createObject("child", &parent.transform());
  auto& recorder = child.addComponent<Recorder>(journal);
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> childRef(child);
  Ref<Recorder> recorderRef(recorder);

  world.destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the end of the frame";
  // The child is marked together with its parent, before the step that removes both.
  EXPECT_TRUE(childRef->isDestroyPending());
  world.step(0.016f);

  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(recorderRef.get(), nullptr);
  EXPECT_EQ(journal.back(), "r:destroy");

  // A new object may reuse the slot; old handles must not see it.
  GameObject& fresh = world.createObject("fresh");
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST(ObjectLifecycle, DelayedDestroyWaitsForScaledGameTime) {
  World world;
  GameObject& object = world.createObject("bubble");
  Ref<GameObject> ref(object);
  world.destroy(object, 0.5f);
  world.setTimeScale(0.5f);
  for (int i = 0; i < 50; ++i) world.step(0.01f);  // 0.25 s of game time
  EXPECT_TRUE(ref);
  // Brings the total to 102 steps of 0.01 s at half speed, 0.51 s of game time against a delay of
  // 0.5 s; the spare steps leave room for rounding in the sum.
  for (int i = 0; i < 52; ++i) world.step(0.01f);
  EXPECT_FALSE(ref);
}

TEST(ObjectLifecycle, DestroyingOneComponentKeepsTheObject) {
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
  GameObject& object = world.createObject("net");
  // Asked before the component exists, so that the lookup after adding it would expose a
  // remembered miss.
  EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
  auto& recorder = object.addComponent<Recorder>(journal);
  EXPECT_EQ(object.getComponent<Recorder>(), &recorder) << "asked again once it joined";
  world.destroy(recorder);
  EXPECT_EQ(object.getComponent<Recorder>(), nullptr) << "from the request on";
  // The transform cannot be taken from its object, and the check after the step shows that it is
  // still there.
  world.destroy(object.transform());  // refused
  world.step(0.016f);
  EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(&object.transform(), object.getComponent<Transform>());
  EXPECT_EQ(journal.back(), "r:destroy");
  auto& second = object.addComponent<Recorder>(journal);
  EXPECT_EQ(object.getComponent<Recorder>(), &second);
}

TEST(ObjectLifecycle, UpdatesFollowCreationOrder) {
  std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
  World world;
  for (const char* name : {"first", "second", "third"})
    world.createObject(name).addComponent<Recorder>(journal, name);
  // Clears the create and enable lines; the step then adds start, update and late lines, of which
  // the update lines are picked out.
  journal.clear();
  world.step(0.016f);
  std::vector<std::string> updates;
  for (auto& line : journal)
    if (line.ends_with(":update")) updates.push_back(line);
  EXPECT_EQ(updates, (std::vector<std::string>{"first:update", "second:update", "third:update"}));
}

}  // namespace
}  // namespace sc
