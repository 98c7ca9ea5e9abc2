/*
 * Builds the aiming demonstration for the current level from the positions of the fisherman and
 * the first school. The checks come first, so nothing is created when it returns null.
 */
#include "ui/tutorials/LevelTutorial.h"

#include "core/GameController.h"
#include "core/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "fisherman/PlayerController.h"
#include "flock/FishFlockController.h"
#include "ui/tutorials/Tutorial.h"
#include "ui/tutorials/showHandCursor.h"

#include <glm/geometric.hpp>

namespace Brindle::UI {

namespace {

// Where a drag starts: the water's edge just in front of the fisherman, on the way to the school.
constexpr float kPropAheadOfFisherman = 2.0f;

bool hasTutorialAtWork(const sc::GameObject& level) {
  // A Tutorial that the player's touch has ended stays under the level with _isTutorial false, so
  // it does not block a new one.
  for (const Tutorial* tutorial : level.getComponentsInChildren<Tutorial>(true))
    if (tutorial->_isTutorial) return true;
  return false;
}

}  // namespace

Tutorial* showLevelTutorial(sc::World& world) {
  using Gameplay::GameController;
  Gameplay::LevelData* level = GameController::ThisLevel();
  const Gameplay::PlayerController* fisherman = world.findObjectOfType<Gameplay::PlayerController>();
  if (!level || !fisherman || hasTutorialAtWork(level->gameObject())) return nullptr;
  const FishFlock::FishFlockController* school = nullptr;
  for (const auto& candidate : level->FishFlockControllers)
    if ((school = candidate.get())) break;
  if (!school) return nullptr;
  const sc::Vec3 stand = fisherman->transform().position();
  const sc::Vec3 hole = school->transform().position();
  sc::Vec3 towards = hole - stand;
  towards.y = 0.0f;
  const float length = glm::length(towards);
  // The drag starts 2 units along the flat line to the school: at 8 units the factor is 2 / 8 =
  // 0.25 of the way. Within 2 units it starts at the fisherman, which avoids overshooting and a
  // division by zero.
  const sc::Vec3 prop = length > kPropAheadOfFisherman ? stand + towards * (kPropAheadOfFisherman / length) : stand;
  Tutorial& tutorial = Tutorial::Build(level->transform(), prop, hole);
  if (GameController::_currentUILevel == 1 && !level->gameObject().getComponentInChildren<showHandCursor>(true))
    showHandCursor::Build(level->transform(), false);
  return &tutorial;
}

}  // namespace Brindle::UI
