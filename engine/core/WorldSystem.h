#pragma once
// An engine service that takes part in the frame (physics, tweens, rendering, the interface's
// event routing). Systems run in the order they were created; each stage is called at the point
// of the frame its name gives (see World::step).

namespace sc {

class Scene;
class World;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  virtual void afterInput(World&) {}
  virtual void fixedStep(World&, float dt) {}
  virtual void afterRoutines(World&) {}
  virtual void render(World&) {}
  virtual void beforeCleanup(World&) {}
  virtual void sceneUnloaded(World&, Scene&) {}
};

}  // namespace sc
