/*
 * Runs at start and looks at the first child alone, so a "fish_visual" placed at a later index
 * stays.
 */
#include "fishtank/DeleteFishVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Kestrel::FishTank {

void DeleteFishVisual::OnStart() {
  if (transform().childCount() == 0) return;
  sc::Transform* first = transform().child(0);
  if (first && first->gameObject().name() == kFishVisual) world().destroy(first->gameObject());
}

}  // namespace Kestrel::FishTank
