#include "core/SeaBedAnimationHandler.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

namespace Brindle::Gameplay {

sc::Animator* SeaBedAnimationHandler::animator() {
  if (!m_Animator) m_Animator = gameObject().getComponent<sc::Animator>();
  return m_Animator.get();
}

void SeaBedAnimationHandler::OnCreate() {
  listen(GameController::OnLevelComplete, [this] {
    if (sc::Animator* bed = animator()) bed->setBool(kFlat, true);
  });
  listen(GameController::OnLevelStarted, [this] {
    if (sc::Animator* bed = animator()) {
      bed->setBool(kInstaFlat, false);
      bed->setBool(kFlat, false);
    }
  });
}

void SeaBedAnimationHandler::OnEnable() {
  // Built with its scene, the bed asks once the scene is up: the game controller reads the level
  // number when it is created, which may be after the bed.
  const sc::Ref<SeaBedAnimationHandler> self(*this);
  world().afterConstruction([self] {
    if (SeaBedAnimationHandler* handler = self.get()) handler->FlattenPastTheFirstLevel();
  });
}

void SeaBedAnimationHandler::FlattenPastTheFirstLevel() {
  if (GameController::_currentUILevel <= 1) return;
  if (sc::Animator* bed = animator()) bed->setBool(kInstaFlat, true);
}

}  // namespace Brindle::Gameplay
