#pragma once
// The standard scene's camera: a brain on the main camera that blends between virtual cameras,
// the gameplay view over the water always live underneath, and the upgrade and level-complete
// views close on the fisherman that CameraObjectsHolderController switches at the level's events.

namespace sc {
class Camera;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

class PlayerController;

void addStandardCameraViews(sc::World& world, sc::Camera& camera, PlayerController& fisherman);

}  // namespace Brindle::Gameplay
