/*
 * Tells the fisherman's objects from others by comparing the layer id.
 */
#include "core/LayersUtility.h"

#include "engine/core/GameObject.h"

namespace Brindle::Gameplay {

bool LayersUtility::IsInPlayerMainLayer(const sc::GameObject& object) { return object.layer() == playerLayerId; }

}  // namespace Brindle::Gameplay
