// The window's fullscreen mode: kept without a window, handed to one when it comes, and left as it
// was when the window refuses.

#include "engine/core/World.h"
#include "engine/platform/WindowMode.h"

#include <gtest/gtest.h>

#include <vector>

namespace window_mode_test {

TEST(WindowModeTest, AModeAskedForBeforeTheWindowIsHandedToItAndARefusalChangesNothing) {
  sc::World world;
  sc::WindowMode& mode = world.system<sc::WindowMode>();
  mode.setFullscreen(true);
  EXPECT_TRUE(mode.fullscreen());

  std::vector<bool> asked;
  bool accepts = true;
  mode.attach([&](bool fullscreen) {
    asked.push_back(fullscreen);
    return accepts;
  });
  EXPECT_EQ(asked, std::vector<bool>{true});
  mode.setFullscreen(true);  // no change, nothing asked
  EXPECT_EQ(asked.size(), 1u);

  accepts = false;
  mode.setFullscreen(false);
  EXPECT_TRUE(mode.fullscreen());
  accepts = true;
  mode.setFullscreen(false);
  EXPECT_FALSE(mode.fullscreen());
  EXPECT_EQ(asked, (std::vector<bool>{true, false, false}));
}

}  // namespace window_mode_test
