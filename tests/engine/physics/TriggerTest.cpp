/*
 * Checks which overlaps produce trigger enter and exit hooks, when, and in what order. Journals
 * attached to the objects append lines to one shared vector, so comparing it with an expected list
 * checks the receivers, the number of calls and their order at once. Pool starts with the net
 * clear of the water and dipNet brings them together; a test clears the journal when it wants to
 * see only what follows.
 */
#include "PhysicsScene.h"

namespace sc {
namespace {

// Writes "<object> enter|exit <other object>" for every trigger hook it gets.
class TriggerJournal : public Behaviour {
 public:
  // Keeps a reference, so the vector has to outlive the component.
  explicit TriggerJournal(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  void OnTriggerEnter(Collider& other) override {
    journal_.push_back(gameObject().name() + " enter " + other.gameObject().name());
  }
  void OnTriggerExit(Collider& other) override {
    journal_.push_back(gameObject().name() + " exit " + other.gameObject().name());
  }

 private:
  std::vector<std::string>& journal_;
};

using Journal = std::vector<std::string>;

// A trigger pool of water and a kinematic net above it, both listening.
struct Pool : testing::PhysicsScene {
  explicit Pool(Journal& journal) {
    // The water reaches up to y = 0.5 and the net's lowest point is 4.5, so the two start apart.
    GameObject& water = box("water", {0, 0, 0}, {4, 1, 4});
    water.getComponent<BoxCollider>()->setTrigger(true);
    water.addComponent<TriggerJournal>(journal);
    kinematicBall("net", {0, 5, 0}).addComponent<TriggerJournal>(journal);
  }
  GameObject& water() { return *world.findObject("water"); }
  GameObject& net() { return *world.findObject("net"); }
  void dipNet() {
    // movePosition takes effect during a step, so the run is needed for the net to arrive. Two
    // steps are enough for the enter hooks to have been written when this returns.
    net().getComponent<RigidBody>()->movePosition({0, 0, 0});
    run(2);
  }
};

TEST(PhysicsTriggers, KinematicBodyEntersAndLeavesOnce) {
  Journal journal;  // outlives the world, whose shutdown may still write to it
  Pool pool(journal);
  pool.run(2);
  EXPECT_TRUE(journal.empty());

  pool.dipNet();
  // Staying inside for more steps must add no further enter lines.
  pool.run(3);
  EXPECT_EQ(journal, (Journal{"water enter net", "net enter water"}));

  journal.clear();
  pool.net().transform().setPosition({0, 5, 0});
  pool.run(2);
  EXPECT_EQ(journal, (Journal{"water exit net", "net exit water"}));
}

TEST(PhysicsTriggers, DestroyingOneSideTellsOnlyTheOther) {
  struct Case {
    const char* destroyed;
    Journal expected;
  };
  // The destroyed object gets no exit hook of its own; the one left behind gets exactly one.
  const Case cases[] = {{"net", {"water exit net"}}, {"water", {"net exit water"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destroyed);
    Journal journal;
    Pool pool(journal);
    pool.dipNet();
    journal.clear();
    pool.world.destroy(*pool.world.findObject(c.destroyed));
    pool.run(3);
    EXPECT_EQ(journal, c.expected);
  }
}

TEST(PhysicsTriggers, DisablingAColliderEndsItsContactsAndEnablingStartsThemAgain) {
  Journal journal;
  Pool pool(journal);
  pool.dipNet();
  journal.clear();

  auto* netCollider = pool.net().getComponent<SphereCollider>();
  netCollider->setEnabled(false);
  EXPECT_EQ(journal, (Journal{"water exit net", "net exit water"})) << "at once, not at the next step";
  // The steps that follow must not report the same exits a second time.
  pool.run(2);
  EXPECT_EQ(journal.size(), 2u);

  journal.clear();
  netCollider->setEnabled(true);
  // The net never left the water, so enabling its collider is what makes the overlap count as new,
  // and one step reports it.
  pool.run(1);
  EXPECT_EQ(journal, (Journal{"water enter net", "net enter water"}));
}

// Destroys whatever enters it, there and then.
class Drain : public Behaviour {
 protected:
  void OnTriggerEnter(Collider& other) override { world().destroyImmediately(other.gameObject()); }
};

TEST(PhysicsTriggers, AHookMayDestroyTheOtherObjectAtOnce) {
  Journal journal;
  Pool pool(journal);
  pool.water().addComponent<Drain>();
  pool.dipNet();
  EXPECT_EQ(pool.world.findObject("net"), nullptr);
  // The water's journal writes its enter line before Drain destroys the net. The net is gone
  // before its own enter hook and writes nothing, while the water is still told of the exit.
  EXPECT_EQ(journal, (Journal{"water enter net", "water exit net"}));
  pool.run(3);
  EXPECT_EQ(journal.size(), 2u);
}

TEST(PhysicsTriggers, ABodysObjectHearsAboutItsChildColliders) {
  Journal journal;
  Pool pool(journal);
  GameObject& hoop = pool.world.createObject("hoop", &pool.net().transform());
  hoop.addComponent<SphereCollider>(0.2f).setTrigger(true);
  hoop.addComponent<TriggerJournal>(journal);
  // The rock spans 2.5 to 3.5 in x and z and the water ends at 2, so the water stays out of the
  // result.
  GameObject& rock = pool.box("rock", {3, 0, 3}, Vec3(1.0f));
  rock.addComponent<TriggerJournal>(journal);

  pool.net().getComponent<RigidBody>()->movePosition({3, 0, 3});
  pool.run(2);
  // The hoop has no body of its own and counts as part of the net's. The net therefore hears of
  // the rock too, though its own sphere is solid, while the rock hears once, from the hoop.
  EXPECT_EQ(journal, (Journal{"hoop enter rock", "net enter rock", "rock enter hoop"}));
}

TEST(PhysicsTriggers, PairsNeedATriggerABodyAndCollidingLayers) {
  enum class Kind { StaticSolid, StaticTrigger, KinematicSolid, KinematicTrigger, DynamicSolid };
  struct Case {
    const char* name;
    Kind first;
    Kind second;
    bool layersCollide;
    bool reported;
  };
  const Case cases[] = {
      {"static trigger and static solid", Kind::StaticTrigger, Kind::StaticSolid, true, false},
      {"static trigger and kinematic solid", Kind::StaticTrigger, Kind::KinematicSolid, true, true},
      {"kinematic trigger and static solid", Kind::KinematicTrigger, Kind::StaticSolid, true, true},
      {"static trigger and dynamic solid", Kind::StaticTrigger, Kind::DynamicSolid, true, true},
      {"two solids", Kind::KinematicSolid, Kind::DynamicSolid, true, false},
      {"layers kept apart", Kind::StaticTrigger, Kind::KinematicSolid, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    testing::PhysicsScene scene;
    scene.physics.setLayerCollision(1, 2, c.layersCollide);
    int layer = 0;
    // The first kind goes on layer 1 and the second on layer 2, the pair whose collision was just
    // set. Both spheres sit at the origin, so the overlap is given and the pairing rules alone
    // decide.
    for (Kind kind : {c.first, c.second}) {
      ++layer;
      GameObject& o = scene.sphere(layer == 1 ? "a" : "b", {0, 0, 0}, 0.5f, layer);
      o.addComponent<TriggerJournal>(journal);
      o.getComponent<SphereCollider>()->setTrigger(kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger);
      // Static kinds stop here: having no RigidBody is what makes them static.
      if (kind == Kind::StaticSolid || kind == Kind::StaticTrigger) continue;
      auto& body = o.addComponent<RigidBody>();
      body.setKinematic(kind != Kind::DynamicSolid);
      body.setUseGravity(false);
    }
    scene.run(2);
    EXPECT_EQ(!journal.empty(), c.reported);
  }
}

}  // namespace
}  // namespace sc
