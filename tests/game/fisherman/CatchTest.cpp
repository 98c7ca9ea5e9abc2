/*
 * Drops a net among catchable objects and checks what it holds, which texts appear over it and
 * what is counted once it is home. The helpers follow the path of a throw without the aiming:
 * addCatchable places an object, land puts the net in the water, and pullHome holds the pointer
 * until the net is back. Tests run a frame between adding objects and landing. What is held can be
 * read right after land, while the counts by name and the next net are read after pullHome.
 */
#include "tests/game/fisherman/FishermanFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fisherman/FishermanRig.h"
#include "fisherman/OverNetTexts.h"
#include "flock/RubbishController.h"
#include "flock/TargetSphereController.h"
#include "fishtank/FishData.h"

#include <chrono>
#include <cmath>
#include <set>
#include <memory>

namespace fisher_test {
namespace {

using Brindle::Gameplay::TargetSphereController;

// The net is dropped at kLanding; its catch sphere is centred one unit lower and half a unit
// further out, with radius 1.25 for a net of size 1.
constexpr sc::Vec3 kLanding{0.0f, 0.3f, 6.0f};
// Follows from kLanding: 0.3 - 1 = -0.7 in height and 6 + 0.5 = 6.5 outward, so the two must
// change together. Tests place objects as offsets from here, and an offset under 1.25 is within
// reach.
constexpr sc::Vec3 kSphereCentre{0.0f, -0.7f, 6.5f};

class CatchTest : public FishermanFixture {
 protected:
  // Player data and energy are set before the first frame runs. That frame puts the first net in
  // hand, and land needs it there.
  CatchTest() : fisherman(Brindle::Gameplay::FishermanRig::Build(world, assets)) {
    fisherman.initialPlayerData = data;
    fisherman.currentEnergy(10.0f);
    GameController::IsDuringGameplay(true);
    runFrames(1);
    // Both events are static, so these listeners also hear the nets that later replace the first
    // one.
    listen(NetTransformController::OnTooBigFish, [this](int required, int level) { tooBig.emplace_back(required, level); });
    listen(NetTransformController::OnCaughtFish, [this] { ++caughtFirst; });
  }

  // Makes a trigger collider with a target of type T on it; pass RubbishController for rubbish.
  // The object's name is the key under which the catch is counted. A requiredNetLevel of 0 lets
  // the starting net hold it.
  template <typename T = TargetSphereController>
  T& addCatchable(const std::string& name, sc::Vec3 position, float requiredNetLevel = 0.0f) {
    sc::ConstructionScope scope(world);
    sc::GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    auto& collider = object.addComponent<sc::CapsuleCollider>(0.2f, 0.6f);
    collider.setTrigger(true);
    T& target = object.addComponent<T>();
    target._collider = collider;
    target.minNeLevelToCatch = requiredNetLevel;
    return target;
  }

  // Skips aiming and flight by moving the net to kLanding itself. The catch is made inside
  // EnterWater, so tests can look at it without running a frame. After pullHome the fisherman has
  // another net, so the returned reference should not be used past that point.
  NetTransformController& land() {
    NetTransformController& net = *fisherman.CurrentNet();
    net.transform().setPosition(kLanding);
    net.EnterWater();
    return net;
  }

  // The net moves only while the pointer is down, so the press is held for 360 frames, enough to
  // bring it home from kLanding.
  void pullHome() {
    world.input().queuePointerDown({270, 300});
    runFrames(6 * 60);
    world.input().queuePointerUp();
    runFrames(1);
  }

  PlayerController& fisherman;
  std::vector<std::pair<int, int>> tooBig;
  int caughtFirst = 0;
};

TEST_F(CatchTest, TheLandingHoldsWhatTheNetCanCarryAndShowsWhatIsTooBig) {
  TargetSphereController& cod = addCatchable("Cod", kSphereCentre + sc::Vec3(0.3f, 0.0f, 0.0f));
  TargetSphereController& whale = addCatchable("Whale", kSphereCentre + sc::Vec3(-0.9f, 0.0f, 0.0f), 2.5f);
  // 1.6 from the centre is beyond the radius of 1.25, and the small collider does not close the
  // gap of 0.35.
  TargetSphereController& faraway = addCatchable("Cod", kSphereCentre + sc::Vec3(0.0f, 0.0f, 1.6f));
  addCatchable<Brindle::Gameplay::RubbishController>("Boot", kSphereCentre + sc::Vec3(0.0f, 0.0f, -0.8f), 4.0f);
  runFrames(1);

  NetTransformController& net = land();
  ASSERT_EQ(net.CatchedSphereControllers().size(), 1u);
  EXPECT_EQ(net.CatchedSphereControllers()[0].get(), &cod);
  EXPECT_EQ(cod.Net(), &net);
  EXPECT_EQ(whale.Net(), nullptr);
  EXPECT_EQ(faraway.Net(), nullptr);
  EXPECT_EQ(caughtFirst, 1);
  // The too-big rubbish is left alone; the too-big fish asks for the offer and blocks the input.
  EXPECT_EQ(tooBig, (std::vector<std::pair<int, int>>{{3, 0}}));
  EXPECT_TRUE(fisherman.isBlockedInput);
  // Only the held Cod adds mass; the whale, the boot and the far Cod add nothing.
  EXPECT_FLOAT_EQ(net.CachedFishMass(), 1.0f);
}

TEST_F(CatchTest, TheLandingRaisesTextsOverTheCatchInTheOverlayThatRiseAndGoBackToThePool) {
  sc::GameObject& eye = world.createObject("MainCamera");
  eye.setTag("MainCamera");
  eye.transform().setPosition({0.0f, 8.0f, -8.0f});
  // Looking at the catch sphere keeps the catch on screen, where its texts are placed.
  eye.transform().setRotation(sc::lookRotation(kSphereCentre - eye.transform().position()));
  const sc::Camera& camera = eye.addComponent<sc::Camera>();
  sc::Canvas& canvas = world.createObject("GameCanvas").addComponent<sc::Canvas>();
  Brindle::Gameplay::OverNetTexts& texts = Brindle::Gameplay::OverNetTexts::Build(world, canvas.rectTransform());
  TargetSphereController& cod = addCatchable("Cod", kSphereCentre);
  addCatchable("Cod", kSphereCentre + sc::Vec3(0.4f, 0.0f, 0.0f));
  addCatchable("Whale", kSphereCentre + sc::Vec3(-0.6f, 0.0f, 0.0f), 2.0f);
  runFrames(1);

  land();
  runFrames(1);
  std::multiset<std::string> shown;
  const sc::Text* price = nullptr;
  for (const sc::Text* text : texts.gameObject().getComponentsInChildren<sc::Text>()) {
    shown.insert(text->text());
    // The price kept may belong to either Cod; the 120 allowed sideways below leaves room for
    // that.
    if (text->text() == "+1" && !price) price = text;
  }
  // Two prices, one greeting for the new kind, the whale too big; the overlay has nothing else.
  EXPECT_EQ(shown.count("+1"), 2u);
  EXPECT_EQ(texts.ShownCount(), 4);
  ASSERT_NE(price, nullptr);
  // Each text stands where the camera sees its point of the world, and rises from there.
  const sc::Vec3 below = camera.worldToScreenPoint(cod.transform().position());
  runFrames(30);
  const sc::Vec3 onScreen = price->gameObject().transform().position();
  EXPECT_GT(onScreen.y, below.y - 300.0f);
  EXPECT_LT(std::abs(onScreen.x - below.x), 120.0f);
  const float halfWay = onScreen.y;
  runFrames(20);
  EXPECT_GT(price->gameObject().transform().position().y, halfWay) << "still rising";
  // 71 frames have now run since the landing: the texts were still rising at 51 and are gone here.
  // They are switched off and kept for reuse, so the pointer to the price can still be read.
  runFrames(20);
  EXPECT_EQ(texts.ShownCount(), 0);
  EXPECT_FALSE(price->gameObject().activeSelf()) << "back in the pool";
}

// Six Cod stand in two rows of three, 0.15 and 0.3 apart, all within the net's reach. Being of one
// kind, they bring six prices but a single greeting.
TEST_F(CatchTest, ANewFishGreetingStandsClearOfThePricesAllTheWayUp) {
  sc::GameObject& eye = world.createObject("MainCamera");
  eye.setTag("MainCamera");
  eye.transform().setPosition({0.0f, 8.0f, -8.0f});
  eye.transform().setRotation(sc::lookRotation(kSphereCentre - eye.transform().position()));
  eye.addComponent<sc::Camera>();
  sc::Canvas& canvas = world.createObject("GameCanvas").addComponent<sc::Canvas>();
  Brindle::Gameplay::OverNetTexts& texts = Brindle::Gameplay::OverNetTexts::Build(world, canvas.rectTransform());
  // A tight school: the greeting's fish is among others whose prices rise around it, one unit up.
  for (int i = 0; i < 6; ++i)
    addCatchable("Cod", kSphereCentre + sc::Vec3(0.15f * static_cast<float>(i % 3), 0.0f, 0.3f * static_cast<float>(i / 3)));
  runFrames(1);
  land();
  // Looks every 5 frames up to frame 50, while all the texts are still up.
  for (int frame = 0; frame < 50; frame += 5) {
    runFrames(5);
    std::vector<const sc::Text*> prices;
    const sc::Text* greeting = nullptr;
    for (const sc::Text* text : texts.gameObject().getComponentsInChildren<sc::Text>()) {
      // Nothing here is too big for the net, so a text without a leading plus can only be the
      // greeting.
      if (text->text().starts_with("+")) prices.push_back(text);
      else greeting = text;
    }
    ASSERT_NE(greeting, nullptr);
    ASSERT_EQ(prices.size(), 6u);
    // sizeDelta is in canvas units while the positions compared below are in screen pixels; the
    // scale factor brings the height to pixels.
    const sc::Vec2 size = greeting->gameObject().getComponent<sc::RectTransform>()->sizeDelta() * canvas.scaleFactor();
    const sc::Vec3 at = greeting->gameObject().transform().position();
    for (const sc::Text* price : prices) {
      const sc::Vec3 other = price->gameObject().transform().position();
      EXPECT_GE(at.y - other.y, size.y) << "frame " << frame << ": the greeting covers a price";
    }
    // A later sibling is drawn on top, so the greeting must come after the last price.
    EXPECT_GT(greeting->gameObject().transform().siblingIndex(), prices.back()->gameObject().transform().siblingIndex())
        << "drawn over the prices";
  }
}

// The upgrade level picks the material by its place in the list. With three materials level 2
// takes the last, and level 7 falls back to that one instead of reading past the end.
TEST_F(CatchTest, TheNetWearsTheMaterialOfItsLevelAndTheLastOneAboveTheList) {
  NetTransformController& net = *fisherman.CurrentNet();
  net.upgradeNetMaterials.clear();
  for (const char* name : {"Net0", "Net1", "Net2"})
    net.upgradeNetMaterials.push_back(std::make_shared<sc::Material>("Standard", name));
  for (const auto& [level, material] : {std::pair{0, "Net0"}, {2, "Net2"}, {7, "Net2"}}) {
    fisherman.currentNetUpgradeLevel = level;
    net.ChangeNetMaterialDependsOnLevel();
    ASSERT_NE(net.meshRenderer->material(), nullptr);
    EXPECT_EQ(net.meshRenderer->material()->name(), material) << "level " << level;
  }
}

// A net already inside the water's volume when thrown (a walker at the water's edge with a long
// rope) meets no edge of it on the way: it lands at the end of its flight all the same.
TEST_F(CatchTest, ANetThrownFromInsideTheWaterLandsAtTheEndOfItsFlight) {
  NetTransformController& net = *fisherman.CurrentNet();
  // Just under the surface, past the water's near face, and flying on under it.
  net.transform().setPosition({0.0f, -0.3f, 1.0f});
  // Being inside the water is not a landing by itself: the net has not been thrown yet and must
  // not count as in the water.
  runFrames(2);
  ASSERT_FALSE(net.IsInWater());
  // Half a second is 30 frames at sixty a second, so the net still flies after 20 frames and has
  // landed after 40.
  net.ThrowNet({0.0f, 0.0f, 1.0f}, {{0.0f, -0.3f, 3.0f}, {0.0f, -0.3f, 6.0f}}, 0.5f);
  runFrames(20);
  EXPECT_FALSE(net.IsInWater()) << "still flying";
  runFrames(20);
  EXPECT_TRUE(net.IsInWater());
}

// OnCaughtFish depends on the first collider found, not on whether anything was caught. The Whale
// is added first and stands nearest the centre, and it is too big; the Cod is held, but no event
// is raised.
TEST_F(CatchTest, AFirstColliderNotHeldDoesNotAnnounceTheCatch) {
  addCatchable("Whale", kSphereCentre, 5.0f);
  addCatchable("Cod", kSphereCentre + sc::Vec3(0.0f, 0.0f, 1.0f));
  runFrames(1);
  NetTransformController& net = land();
  EXPECT_EQ(net.CatchedSphereControllers().size(), 1u);
  EXPECT_EQ(caughtFirst, 0);
}

TEST_F(CatchTest, APulledCatchIsCountedByNameAndTheNetIsReplaced) {
  addCatchable("Cod", kSphereCentre);
  addCatchable("Cod", kSphereCentre + sc::Vec3(0.5f, 0.0f, 0.0f));
  addCatchable<Brindle::Gameplay::RubbishController>("Boot", kSphereCentre + sc::Vec3(-0.5f, 0.0f, 0.0f));
  runFrames(1);
  NetTransformController* first = &land();
  int netsBack = 0;
  listen(GameController::OnNetPulledFrowWater, [&netsBack] { ++netsBack; });
  pullHome();
  EXPECT_EQ(netsBack, 1);
  // Counts go by object name, and rubbish is counted in the same table as fish.
  EXPECT_EQ(fisherman.CatchedFishes()["Cod"], 2);
  EXPECT_EQ(fisherman.CatchedFishes()["Boot"], 1);
  ASSERT_NE(fisherman.CurrentNet(), nullptr);
  EXPECT_NE(fisherman.CurrentNet(), first);
  EXPECT_FALSE(fisherman.CurrentNet()->IsThrowed());
  EXPECT_EQ(world.findObject("Cod"), nullptr);  // held objects leave the water with the net
}

TEST_F(CatchTest, AFirstCatchOfASpeciesStoresItsDateOnceAndLaterCatchesKeepIt) {
  // A fixed start lets the stored date be compared as exact text; it comes back with the month
  // first.
  world.clock().setFixedStart(sc::Clock::parseIso8601("2026-03-04T05:06:07Z")->first, std::chrono::seconds(0));
  auto species = std::make_shared<Kestrel::FishTank::FishData>();
  species->assetName = "Cod";
  TargetSphereController& cod = addCatchable("Cod", kSphereCentre);
  cod.m_FishData = species;
  // Both fish share one species record, so the second one in the same landing meets a species that
  // is already caught.
  addCatchable("Cod", kSphereCentre + sc::Vec3(0.4f, 0.0f, 0.0f)).m_FishData = species;
  runFrames(1);
  land();
  // A copy taken straight after the landing: the species is marked as caught before the net is
  // pulled home.
  const Kestrel::FishTank::PersistentFishData first = species->SaveInfo();
  EXPECT_TRUE(first.IsCaught);
  EXPECT_EQ(first.CatchDate, "03/04/2026 05:06:07");

  pullHome();
  // An hour on, a date stored a second time would differ from the first, so the unchanged text at
  // the end shows that it was kept.
  world.clock().advance(3600.0);
  addCatchable("Cod", kSphereCentre).m_FishData = species;
  runFrames(1);
  fisherman.CatchedFishes().clear();  // a new level: the kind is new again, the species is not
  land();
  EXPECT_EQ(species->SaveInfo().CatchDate, "03/04/2026 05:06:07");
}

}  // namespace
}  // namespace fisher_test
