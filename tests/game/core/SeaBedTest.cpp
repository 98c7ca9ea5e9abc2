// The fishing level's sea bed through a level: flat when won, ridged again when the next starts,
// flat at once when it comes into view past the first level; flattening keeps the bed's depth.

#include "core/GameController.h"
#include "core/SeaBedAnimationHandler.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/art/Scenery.h"
#include "engine/art/SeaBedMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::SeaBedAnimationHandler;
namespace states = sc::art::sea_bed_states;

constexpr float kFrame = 1.0f / 60.0f;

class SeaBedTest : public sc::test::FreshStaticState {
 protected:
  ~SeaBedTest() override { world.shutdown(); }

  sc::GameObject& buildBed(int level) {
    GameController::_currentUILevel = level;
    sc::GameObject& made = sc::art::buildSeaBed(world);
    made.transform().setPosition({0.0f, 0.0f, 5.0f});
    made.addComponent<SeaBedAnimationHandler>();
    bed = &made;
    return made;
  }
  void runSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) world.step(kFrame);
  }
  const std::string& state() { return bed->getComponent<sc::Animator>()->currentState(); }
  float relief() { return bed->getComponent<sc::art::SeaBedMotion>()->relief(); }
  // Where the bed's mean depth lies in the world.
  sc::Vec3 meanDepthPoint() { return bed->transform().transformPoint({0.0f, -sc::art::SeaBedSettings{}.depth, 0.0f}); }

  sc::World world;
  sc::GameObject* bed = nullptr;
};

TEST_F(SeaBedTest, TheFirstLevelsBedSettlesWhenWonAndRisesWhenTheNextStarts) {
  buildBed(1);
  runSeconds(0.5f);
  EXPECT_EQ(state(), states::kRidged);
  EXPECT_FLOAT_EQ(relief(), 1.0f);
  const sc::Vec3 depth = meanDepthPoint();

  GameController::OnLevelComplete.raise();
  runSeconds(0.3f);
  EXPECT_EQ(state(), states::kSettling);
  EXPECT_LT(relief(), 1.0f);
  EXPECT_GT(relief(), sc::art::SeaBedMotion::kFlatRelief);
  runSeconds(sc::art::SeaBedMotion::kSettleSeconds);
  EXPECT_EQ(state(), states::kFlat);
  EXPECT_FLOAT_EQ(relief(), sc::art::SeaBedMotion::kFlatRelief);
  EXPECT_LT(glm::distance(meanDepthPoint(), depth), 1e-4f) << "the bed flattens where it lies";

  GameController::OnLevelStarted.raise();
  runSeconds(sc::art::SeaBedMotion::kSettleSeconds + 0.2f);
  EXPECT_EQ(state(), states::kRidged);
  EXPECT_FLOAT_EQ(relief(), 1.0f);
  EXPECT_LT(glm::distance(meanDepthPoint(), depth), 1e-4f);
}

TEST_F(SeaBedTest, PastTheFirstLevelTheBedComesIntoViewFlatUntilTheLevelStarts) {
  buildBed(4);
  runSeconds(2.0f * kFrame);
  EXPECT_EQ(state(), states::kFlat);
  EXPECT_FLOAT_EQ(relief(), sc::art::SeaBedMotion::kFlatRelief);

  GameController::OnLevelStarted.raise();
  runSeconds(sc::art::SeaBedMotion::kSettleSeconds + 0.2f);
  EXPECT_EQ(state(), states::kRidged);

  // Switched off and on again while the level number is above 1: flat at once, not settling.
  bed->setActive(false);
  bed->setActive(true);
  runSeconds(2.0f * kFrame);
  EXPECT_EQ(state(), states::kFlat);
}

TEST_F(SeaBedTest, BuiltWithItsSceneTheBedReadsTheLevelOnceTheSceneIsUp) {
  {
    sc::ConstructionScope scope(world);
    buildBed(1);
    // The game controller, made after the bed, reads the stored level number.
    GameController::_currentUILevel = 6;
  }
  runSeconds(2.0f * kFrame);
  EXPECT_EQ(state(), states::kFlat);
}

}  // namespace
