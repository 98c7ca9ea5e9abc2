#pragma once
// A test scene's one behaviour: records the pointer and keys it sees, logs one line per frame
// with a random number (so the log shows whether two runs took the same course) and runs a
// test's own per-frame hook.

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace sc::app_test {

struct PointerEvent {
  std::string kind;
  int frame;
  Vec2 position;
  friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const PointerEvent& e) {
  return out << e.kind << "@" << e.frame << "(" << e.position.x << "," << e.position.y << ")";
}

// What the test scene saw, frame by frame.
struct Observed {
  std::vector<PointerEvent> pointer;
  int lastFrame = 0;
  std::function<void(World&)> onFrame;
};

class InputRecorder : public Behaviour {
 public:
  explicit InputRecorder(Observed& observed) : observed_(observed) {}

 protected:
  void OnUpdate() override {
    World& world = gameObject().world();
    const Input& input = world.input();
    const int frame = world.time().frameCount;
    observed_.lastFrame = frame;
    if (input.pointerPressed()) observed_.pointer.push_back({"down", frame, input.pointerPosition()});
    if (input.pointerHeld() && !input.pointerPressed() && input.pointerPosition() != heldAt_)
      observed_.pointer.push_back({"move", frame, input.pointerPosition()});
    if (input.pointerReleased()) observed_.pointer.push_back({"up", frame, input.pointerPosition()});
    if (input.backPressed()) observed_.pointer.push_back({"back", frame, {}});
    heldAt_ = input.pointerPosition();
    log::info("frame {} random {} pointer {} {}", frame, world.random().range(0, 1000000), input.pointerPosition().x,
              input.pointerPosition().y);
    if (observed_.onFrame) observed_.onFrame(world);
  }

 private:
  Observed& observed_;
  Vec2 heldAt_{-1.0f, -1.0f};
};

// Registers one scene, "Test", holding the recorder.
inline void registerTestScene(World& world, Observed& observed) {
  world.addScene("Test",
                 [&observed](World& w, Scene&) { w.createObject("Recorder").addComponent<InputRecorder>(observed); });
}

}  // namespace sc::app_test
