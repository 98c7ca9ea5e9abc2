// The finger a controller or the keyboard stands in for: what it does frame by frame.

#include "fisherman/PadAim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pad_aim_test {

using Brindle::Gameplay::PadAim;

constexpr sc::Vec2 kScreen{540.0f, 960.0f};
constexpr float kFrame = 0.1f;

// The controls are the stick, whether the button went down in this frame, and whether it is down
// now. A step also says whether the net is in the hand, as the same button throws or pulls
// depending on that.
struct Step {
  PadAim::Controls controls;
  bool netInHand = true;
  // What the finger did: 'p' pressed, 'h' held, 'r' released, '-' nothing.
  std::string expected;
};

// The letters come in a fixed order, so a finger that goes down and is held in the same frame
// reads "ph".
std::string describe(const PadAim::Finger& finger) {
  std::string text;
  if (finger.pressed) text += 'p';
  if (finger.held) text += 'h';
  if (finger.released) text += 'r';
  return text.empty() ? "-" : text;
}

struct Case {
  const char* name;
  std::vector<Step> steps;
};

constexpr sc::Vec2 kUp{0.0f, 1.0f};
constexpr sc::Vec2 kRest{0.0f, 0.0f};

TEST(PadAimTest, StandsInForTheFingerAsTheControlsGo) {
  const std::vector<Case> cases = {
      {"stick aims, a press throws",
       {{{kUp, false, false}, true, "ph"}, {{kUp, false, false}, true, "h"}, {{kRest, false, false}, true, "h"},
        {{kRest, true, true}, true, "r"}, {{kRest, false, true}, false, "-"}}},
      {"held button aims, letting go throws",
       {{{kRest, true, true}, true, "ph"}, {{kUp, false, true}, true, "h"}, {{kRest, false, false}, true, "r"}}},
      {"the button pulls while held in the water",
       {{{kRest, true, true}, false, "ph"}, {{kRest, false, true}, false, "h"}, {{kRest, false, false}, false, "r"},
        {{kRest, false, false}, false, "-"}}},
      {"a net gone from the hand lets the aim go",
       {{{kUp, false, false}, true, "ph"}, {{kUp, false, false}, false, "r"}}},
      {"nothing touched, nothing done", {{{kRest, false, false}, true, "-"}, {{kUp, false, false}, false, "-"}}},
  };
  for (const Case& c : cases) {
    // One pad lives through all steps of a case, because the answer depends on earlier frames: a
    // stick at rest keeps an aim already begun, yet starts none. In the first case the button that
    // threw is still down afterwards and must not begin a pull.
    PadAim pad;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      EXPECT_EQ(describe(pad.follow(step.controls, step.netInHand, kFrame, kScreen)), step.expected)
          << c.name << ", step " << i;
    }
  }
}

TEST(PadAimTest, TheStickDragsTheFingerFromTheScreensMiddle) {
  PadAim pad;
  const PadAim::Finger down = pad.follow({kUp, false, false}, true, kFrame, kScreen);
  EXPECT_EQ(down.position, kScreen * 0.5f);
  const PadAim::Finger moved = pad.follow({{1.0f, 0.0f}, false, false}, true, kFrame, kScreen);
  // Sideways movement is measured in screen heights too, so the stick is equally fast both ways.
  // The first frame only puts the finger down in the middle: its upward stick moves nothing, and y
  // is still at half height after the second.
  const float step = PadAim::kScreenHeightsPerSecond * kScreen.y * kFrame;
  EXPECT_FLOAT_EQ(moved.position.x, kScreen.x * 0.5f + step);
  EXPECT_FLOAT_EQ(moved.position.y, kScreen.y * 0.5f);
}

}  // namespace pad_aim_test
