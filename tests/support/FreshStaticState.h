#pragma once
// The fixture of every test that touches the game's statics: it starts and ends with every class's
// statics as a new process finds them (sc::StaticState), so no test resets them by hand.

#include "engine/core/StaticState.h"

#include <gtest/gtest.h>

namespace sc::test {

class FreshStaticState : public ::testing::Test {
 protected:
  FreshStaticState() { StaticState::resetAll(); }
  ~FreshStaticState() override { StaticState::resetAll(); }
};

}  // namespace sc::test
