/*
 * Ties one point of the rope to this object's transform and moves that transform between the hand
 * and the level. OnCreate stores the starting parent first, because ListenLevelComplete detaches
 * the point and ListenLevelLoaded needs that parent to put it back. Without a fisherman above it,
 * neither listener is registered.
 */
#include "fisherman/RopeAttachmentController.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RopeBody.h"
#include "fisherman/PlayerController.h"

namespace Brindle::Gameplay {

void RopeAttachmentController::OnCreate() {
  startParent = transform().parent();
  PlayerController* fisherman = gameObject().getComponentInParent<PlayerController>();
  if (!fisherman) return;
  playerController = fisherman;
  const int attachment = isRight ? fisherman->MiddleAndEndAttach() : fisherman->BetweenMiddleAndEndAttach();
  if (sc::RopeBody* rope = fisherman->Rope(); rope && attachment >= 0)
    rope->setAttachmentTarget(attachment, transform());
  listen(GameController::OnLevelComplete, [this] { ListenLevelComplete(); });
  listen(GameController::OnLevelLoaded, [this](int) { ListenLevelLoaded(); });
}

void RopeAttachmentController::ListenLevelComplete() {
  PlayerController* fisherman = playerController.get();
  if (!fisherman) return;
  transform().setParent(nullptr);
  const sc::Transform* model = fisherman->PlayerCharacter();
  // Placed after the detach, so the hand's movement no longer carries the point along.
  transform().setPosition(model ? model->position() : fisherman->transform().position());
}

void RopeAttachmentController::ListenLevelLoaded() {
  transform().setParent(startParent.get(), false);
  transform().setLocalPosition(sc::Vec3(0.0f));
}

}  // namespace Brindle::Gameplay
