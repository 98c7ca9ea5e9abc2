// The fisherman's skin and his walking mode, driven as the variants and the shop drive them.

#include "tests/game/fisherman/FishermanFixture.h"

#include "core/PrefsKeys.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/storage/KeyValueStore.h"
#include "fisherman/FishermanRig.h"

#include <glm/geometric.hpp>

namespace fisher_test {
namespace {

class SkinAndWalkTest : public FishermanFixture {
 protected:
  SkinAndWalkTest() : fisherman(Brindle::Gameplay::FishermanRig::Build(world, assets)) {
    fisherman.initialPlayerData = data;
    fisherman.currentEnergy(10.0f);
    // Skins from the art kit's figure in other clothes.
    for (const char* skin : {"Skin0", "Skin1"})
      world.templates().add(skin, [skin](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
        // The builder runs for each instance made from the template. It names the model after its
        // skin, which is how a test tells the skins apart.
        sc::art::FishermanLook look;
        look.shirt = {0.2f, 0.7f, 0.4f};
        sc::GameObject& model = sc::art::buildFisherman(w, parent, look);
        model.setName(skin);
        return model;
      });
    // These entries are the template names registered above, and the stored skin index selects one
    // by position.
    fisherman.skinVisuals = {"Skin0", "Skin1"};
    GameController::IsDuringGameplay(true);
    runFrames(1);
  }

  PlayerController& fisherman;
};

TEST_F(SkinAndWalkTest, TheStoredSkinDressesTheFishermanAndAnIndexOutsideTheListKeepsHisLook) {
  const sc::Transform* first = fisherman.PlayerCharacter();
  // Index 7 is outside a list of two, so the current model must stay the very same object, not an
  // equal rebuild.
  Brindle::Gameplay::Runtime::store().setInt(Brindle::Data::PrefsKeys::SkinIndex, 7);
  fisherman.SetPlayerSkin(false);
  EXPECT_EQ(fisherman.PlayerCharacter(), first);

  Brindle::Gameplay::Runtime::store().setInt(Brindle::Data::PrefsKeys::SkinIndex, 1);
  fisherman.danceDuration = 0.5f;
  // The argument true also asks for the dance. Its flag has to land on the animator of the new
  // model, so _animator must be rebound during the swap.
  fisherman.SetPlayerSkin(true);
  ASSERT_NE(fisherman.PlayerCharacter(), nullptr);
  EXPECT_EQ(fisherman.PlayerCharacter()->gameObject().name(), "Skin1");
  EXPECT_EQ(fisherman.PlayerCharacter()->parent(), fisherman.playerVisualHolder.get());
  ASSERT_NE(fisherman._animator.get(), nullptr);
  EXPECT_TRUE(fisherman._animator->boolValue("LevelCompleted")) << "the new skin dances";
  runFrames(40);
  EXPECT_FALSE(fisherman._animator->boolValue("LevelCompleted"));
}

TEST_F(SkinAndWalkTest, WalkingFollowsTheFingersOffsetPastTheDeadZoneAtUpToFullSpeed) {
  fisherman.EnterWalkMode();
  struct Case {
    // Horizontal distance in pixels between the press and the held finger.
    float offset;
    // Expected share of moveSpeed, from 0 to 1; 50 / 99.5 is about 0.503.
    float speedShare;
  };
  // With the defaults: 0.4 pixels stay in the dead zone, 50 walk at 50 / 99.5, 200 at full speed.
  for (const Case& c : {Case{0.4f, 0.0f}, Case{50.0f, 50.0f / 99.5f}, Case{200.0f, 1.0f}}) {
    SCOPED_TRACE(c.offset);
    // Taken anew for each case, because the fisherman goes on from where the last case left him.
    const sc::Vec3 before = fisherman.transform().position();
    world.input().queuePointerDown({270.0f, 300.0f});
    // A frame between press and move lets the press be read at x = 270 before the finger is
    // dragged away from it.
    runFrames(1);
    world.input().queuePointerMove({270.0f + c.offset, 300.0f});
    runFrames(60);
    world.input().queuePointerUp();
    runFrames(1);
    const float walked = glm::distance(fisherman.transform().position(), before);
    // Sixty held frames are expected to count, so neither the press frame nor the release frame
    // may add noticeable distance.
    EXPECT_NEAR(walked, c.speedShare * fisherman.moveSpeed * 60.0f * kFrame, 0.01f);
    EXPECT_FALSE(fisherman._animator->boolValue("Walking")) << "lifting the finger stops him";
  }
  EXPECT_EQ(fisherman.CurrentNet()->IsThrowed(), false) << "a walk throws nothing";
  fisherman.EnterCastMode();
  EXPECT_FALSE(fisherman.isMoving);
}

}  // namespace
}  // namespace fisher_test
