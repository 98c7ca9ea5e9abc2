#pragma once
// Plays an input script: JSON lines, each with a time "t" (game seconds since start, unscaled, so a
// paused game still gets its input) and one action:
//   {"t":2.5,"down":[270,300]}  {"t":2.7,"move":[270,600]}  {"t":3.0,"up":true}
//   {"t":5,"tap":"PlayButton"}  {"t":6,"key":"Escape"}       {"t":9,"quit":true}
//   {"t":4,"tappable":true}
// Pointer positions are pixels of the 540x960 reference window, origin bottom-left, scaled to the
// actual screen. A tap presses and releases on the centre of the first active, touchable interface
// element of that object name; a tap on a name nothing answers to fails the script, naming what
// could be tapped then. "tappable" logs the names that can be tapped at that moment. Blank lines
// are skipped.
//
// The whole script is read before the game starts, so a typo never surfaces halfway through a run.

#include "engine/core/Input.h"
#include "engine/math/Types.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class World;

struct ScriptAction {
  enum class Kind { Down, Move, Up, Tap, Key, Quit, ListTappable };

  double time = 0.0;
  Kind kind = Kind::Quit;
  Vec2 position{0.0f, 0.0f};  // down, move: reference-window pixels
  std::string element;        // tap
  Key key = Key::Unknown;     // key
  int line = 0;
};

class ScriptPlayer {
 public:
  static constexpr Vec2 kReferenceScreen{540.0f, 960.0f};

  // Reads a script file. On the first bad line: nullopt, and error reads "FILE:LINE: <what was
  // expected>".
  static std::optional<ScriptPlayer> load(const std::filesystem::path& file, std::string& error);
  // The same for script text; sourceName stands for the file in messages.
  static std::optional<ScriptPlayer> parse(std::string_view text, const std::string& sourceName, std::string& error);

  // Call before each frame with the unscaled game time that frame will reach: queues into the
  // world's input every action due by then. False when an action cannot be played (a tap on an
  // element that is not there); failure() then says why and nothing more is played.
  bool playDue(World& world, double frameTime);

  // Every action has been played and the frame after the last one has run, so a tap's release
  // has landed too.
  bool finished() const;
  const std::string& failure() const { return failure_; }
  const std::vector<ScriptAction>& actions() const { return actions_; }

  static Vec2 toScreen(Vec2 referencePosition, Vec2 screenSize);

 private:
  ScriptPlayer(std::string sourceName, std::vector<ScriptAction> actions);
  bool play(World& world, const ScriptAction& action);

  std::string sourceName_;
  std::vector<ScriptAction> actions_;
  std::size_t next_ = 0;
  int framesSinceLastAction_ = 0;
  std::string failure_;
};

}  // namespace sc
