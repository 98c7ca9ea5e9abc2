#pragma once
// A world with its tween system and a few helpers shared by the tween tests.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

namespace sc {

class TweenTest : public ::testing::Test {
 protected:
  // Quarter seconds add up without rounding, so timeline positions in the tests are exact.
  static constexpr float kFrame = 0.25f;

  void steps(int count, float frame = kFrame) {
    for (int i = 0; i < count; ++i) world.step(frame);
  }
  Transform& makeObject(const char* name = "object", Vec3 position = Vec3(0.0f)) {
    Transform& t = world.createObject(name).transform();
    t.setPosition(position);
    return t;
  }
  float x(const Transform& t) const { return t.position().x; }

  World world;
  TweenSystem& tweens = world.system<TweenSystem>();
};

}  // namespace sc
