/*
 * Checks the reader and player of input scripts, which hold one JSON object per line with a time
 * and a single action. Parsing either gives a script or fills in an error that names file, line
 * and what was expected. A parsed script is then played into a World: playDue queues what is due
 * at the given time, and the following step makes it visible as input. The error cases are a
 * table, and the rest are single tests.
 */
#include "app/ScriptPlayer.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

// A script that must not parse. The message is compared in full, so a change of wording in the
// parser has to be made here too.
struct BadScript {
  std::string text;
  std::string expected;  // the whole message
};

class ScriptParseErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptParseErrorTest, NamesTheFileLineAndWhatWasExpected) {
  std::string error;
  EXPECT_FALSE(ScriptPlayer::parse(GetParam().text, "run.jsonl", error));
  EXPECT_EQ(error, GetParam().expected);
}

const std::string kGoodLine = "{\"t\":0.5,\"down\":[1,2]}\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParseErrorTest,
    ::testing::Values(
        BadScript{"{\"t\":1,\"up\":true",
                  "run.jsonl:1: expected a JSON object like {\"t\":1.5,\"tap\":\"PlayButton\"}"},
        BadScript{kGoodLine + "[1,2]", "run.jsonl:2: expected a JSON object like {\"t\":1.5,\"tap\":\"PlayButton\"}"},
        BadScript{kGoodLine + "\n  \n{\"up\":true}", "run.jsonl:4: expected a time \"t\" in seconds"},
        BadScript{"{\"t\":-1,\"up\":true}", "run.jsonl:1: expected \"t\" to be a number of seconds, 0 or more"},
        BadScript{"{\"t\":\"1\",\"up\":true}", "run.jsonl:1: expected \"t\" to be a number of seconds, 0 or more"},
        BadScript{kGoodLine + "{\"t\":0.25,\"up\":true}",
                  "run.jsonl:2: expected \"t\" of 0.5 or more: times may not go backwards"},
        BadScript{"{\"t\":1}", "run.jsonl:1: expected an action: down, move, up, tap, key, quit or tappable"},
        BadScript{"{\"t\":1,\"up\":true,\"quit\":true}",
                  "run.jsonl:1: expected one action, got both \"quit\" and \"up\""},
        BadScript{"{\"t\":1,\"jump\":true}",
                  "run.jsonl:1: unexpected field \"jump\"; expected one of down, move, up, tap, key, quit, tappable"},
        BadScript{"{\"t\":1,\"down\":[1]}", "run.jsonl:1: expected \"down\" to be [x, y] in pixels"},
        BadScript{"{\"t\":1,\"move\":\"1,2\"}", "run.jsonl:1: expected \"move\" to be [x, y] in pixels"},
        BadScript{"{\"t\":1,\"up\":1}", "run.jsonl:1: expected \"up\" to be true"},
        BadScript{"{\"t\":1,\"quit\":false}", "run.jsonl:1: expected \"quit\" to be true"},
        BadScript{"{\"t\":1,\"tap\":7}", "run.jsonl:1: expected \"tap\" to be an element's name"},
        BadScript{"{\"t\":1,\"key\":true}",
                  "run.jsonl:1: expected \"key\" to be a key name: Escape, Space, Enter, F11, Left, Right, Up, Down"},
        BadScript{
            "{\"t\":1,\"key\":\"Back\"}",
            "run.jsonl:1: unknown key \"Back\"; expected one of Escape, Space, Enter, F11, Left, Right, Up, Down"}));

// The text mixes an empty line, a Windows line ending and two actions at the same time 0, all of
// which are allowed.
TEST(ScriptPlayerTest, ReadsEveryActionWithItsLine) {
  std::string error;
  auto script = ScriptPlayer::parse(
      "{\"t\":0,\"down\":[270,300]}\n\n{\"t\":0,\"move\":[1.5,2]}\r\n{\"t\":2,\"up\":true}\n"
      "{\"t\":3,\"tap\":\"PlayButton\"}\n{\"t\":4,\"key\":\"Escape\"}\n{\"t\":9,\"quit\":true}\n",
      "s", error);
  ASSERT_TRUE(script) << error;
  const auto& a = script->actions();
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a[0].kind, ScriptAction::Kind::Down);
  EXPECT_EQ(a[0].position, Vec2(270, 300));
  EXPECT_EQ(a[1].kind, ScriptAction::Kind::Move);
  EXPECT_EQ(a[1].position, Vec2(1.5f, 2.0f));
  EXPECT_EQ(a[1].line, 3);
  EXPECT_EQ(a[2].kind, ScriptAction::Kind::Up);
  EXPECT_EQ(a[3].element, "PlayButton");
  EXPECT_EQ(a[4].key, Key::Escape);
  EXPECT_EQ(a[5].kind, ScriptAction::Kind::Quit);
  EXPECT_EQ(a[5].time, 9.0);
  EXPECT_EQ(a[5].line, 7);
}

// Scripts are written for a screen of 540 by 960. At 1080 by 1920 the scale is 2, so 270 becomes
// 540; at 720 by 1280 it is 4/3, so 540 becomes 720.
TEST(ScriptPlayerTest, ScalesReferencePixelsToTheScreen) {
  EXPECT_EQ(ScriptPlayer::toScreen({270, 480}, {540, 960}), Vec2(270, 480));
  EXPECT_EQ(ScriptPlayer::toScreen({270, 480}, {1080, 1920}), Vec2(540, 960));
  EXPECT_EQ(ScriptPlayer::toScreen({540, 960}, {720, 1280}), Vec2(720, 1280));
}

TEST(ScriptPlayerTest, QueuesActionsWhenTheirTimeComes) {
  std::string error;
  auto script = ScriptPlayer::parse(
      "{\"t\":0.5,\"down\":[10,20]}\n{\"t\":1,\"key\":\"Escape\"}\n{\"t\":1,\"quit\":true}", "s", error);
  ASSERT_TRUE(script) << error;
  World world;
  // Each round calls playDue before step, since the step is what turns queued input into the
  // frame's state. At 0.49 the action for 0.5 is not due yet.
  ASSERT_TRUE(script->playDue(world, 0.49));
  world.step(0.49f);
  EXPECT_FALSE(world.input().pointerHeld());

  // An action is due at exactly its own time, not only after it.
  ASSERT_TRUE(script->playDue(world, 0.5));
  world.step(0.01f);
  EXPECT_TRUE(world.input().pointerPressed());
  EXPECT_EQ(world.input().pointerPosition(), Vec2(10, 20));
  EXPECT_FALSE(world.quitRequested());
  EXPECT_FALSE(script->finished());

  // Two actions share the time 1, and this one call has to queue both.
  ASSERT_TRUE(script->playDue(world, 1.0));
  world.step(0.5f);
  EXPECT_TRUE(world.input().backPressed());
  EXPECT_TRUE(world.quitRequested());
  EXPECT_FALSE(script->finished());  // the frame after the last action has not run yet
  // Nothing is left to queue; this further call is what lets the script count as finished.
  ASSERT_TRUE(script->playDue(world, 1.1));
  EXPECT_TRUE(script->finished());
}

}  // namespace
}  // namespace sc
