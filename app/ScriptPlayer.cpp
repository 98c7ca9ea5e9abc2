/*
 * Reads a script of timed actions and feeds them into the world's input as their times come. parse
 * sends each line through readAction, which checks the time, the single action field and its value
 * in turn. These helpers return an empty text when content, else what they expected, and the first
 * complaint ends the parse. playDue, called once before each frame, then works through the actions
 * with next_ as its place in the list. A failed action ends all further play.
 */
#include "app/ScriptPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiEventSystem.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sc {

namespace {

// Game time accumulates in float steps; an action due "now" must not slip a frame on rounding.
constexpr double kDueTolerance = 1e-6;

// The fields a line may carry besides "t". A new name also needs a branch in readActionValue,
// whose last branch takes whatever is left as "key".
constexpr std::array<std::string_view, 7> kActionNames{"down", "move", "up", "tap", "key", "quit", "tappable"};
constexpr std::string_view kKnownKeys = "Escape, Space, Enter, F11, Left, Right, Up, Down";

bool isAction(std::string_view field) {
  for (std::string_view name : kActionNames)
    if (name == field) return true;
  return false;
}

std::string tappableNow(World& world) {
  const std::vector<std::string> names = world.system<UiEventSystem>().tappableNames();
  if (names.empty()) return "nothing can be tapped now";
  std::string list = "can be tapped now: ";
  for (const std::string& name : names) list += (&name == &names.front() ? "" : ", ") + name;
  return list;
}

// A carriage return counts as blank, so empty lines with Windows endings are skipped too.
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

std::string readTime(const nlohmann::json& json, double previousTime, ScriptAction& action) {
  const auto t = json.find("t");
  if (t == json.end()) return "expected a time \"t\" in seconds";
  if (!t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() < 0.0)
    return "expected \"t\" to be a number of seconds, 0 or more";
  action.time = t->get<double>();
  // Equal times are fine and play in file order. Going back is refused because playDue stops at
  // the first action not yet due, which would hold up an earlier one behind it.
  if (action.time < previousTime)
    return "expected \"t\" of " + nlohmann::json(previousTime).dump() + " or more: times may not go backwards";
  return {};
}

std::string findActionName(const nlohmann::json& json, std::string& actionName) {
  // The parsed object lists its keys sorted, so a line with "up" and "tap" is reported as having
  // both "tap" and "up", whatever their order in the file. actionName must come in empty.
  for (const auto& [field, value] : json.items()) {
    if (field == "t") continue;
    if (!isAction(field))
      return "unexpected field \"" + field + "\"; expected one of down, move, up, tap, key, quit, tappable";
    if (!actionName.empty()) return "expected one action, got both \"" + actionName + "\" and \"" + field + "\"";
    actionName = field;
  }
  if (actionName.empty()) return "expected an action: down, move, up, tap, key, quit or tappable";
  return {};
}

std::string readActionValue(const std::string& name, const nlohmann::json& value, ScriptAction& action) {
  if (name == "down" || name == "move") {
    const bool pair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number() &&
                      std::isfinite(value[0].get<double>()) && std::isfinite(value[1].get<double>());
    if (!pair) return "expected \"" + name + "\" to be [x, y] in pixels";
    action.kind = name == "down" ? ScriptAction::Kind::Down : ScriptAction::Kind::Move;
    action.position = {value[0].get<float>(), value[1].get<float>()};
  } else if (name == "up" || name == "quit" || name == "tappable") {
    // Only the JSON value true passes; 1 or the text "true" does not.
    if (value != true) return "expected \"" + name + "\" to be true";
    action.kind = name == "up"     ? ScriptAction::Kind::Up
                  : name == "quit" ? ScriptAction::Kind::Quit
                                   : ScriptAction::Kind::ListTappable;
  } else if (name == "tap") {
    if (!value.is_string() || value.get<std::string>().empty()) return "expected \"tap\" to be an element's name";
    action.kind = ScriptAction::Kind::Tap;
    action.element = value.get<std::string>();
  } else {
    if (!value.is_string()) return "expected \"key\" to be a key name: " + std::string(kKnownKeys);
    action.kind = ScriptAction::Kind::Key;
    action.key = keyFromName(value.get<std::string>());
    // Refused while reading, so play is never handed a key action without a real key.
    if (action.key == Key::Unknown)
      return "unknown key \"" + value.get<std::string>() + "\"; expected one of " + std::string(kKnownKeys);
  }
  return {};
}

// Fills action from one line, or returns what was expected instead.
std::string readAction(std::string_view line, double previousTime, ScriptAction& action) {
  // With exceptions switched off, a line that is not JSON comes back as a discarded value instead
  // of throwing.
  const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return "expected a JSON object like {\"t\":1.5,\"tap\":\"PlayButton\"}";
  if (std::string expected = readTime(json, previousTime, action); !expected.empty()) return expected;
  std::string name;
  if (std::string expected = findActionName(json, name); !expected.empty()) return expected;
  return readActionValue(name, json[name], action);
}

}  // namespace

std::optional<ScriptPlayer> ScriptPlayer::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    error = file.string() + ": cannot read the script";
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  // The temporary text lives until parse returns. The actions hold their own copies of names, so
  // nothing points into it afterwards.
  return parse(text.str(), file.string(), error);
}

std::optional<ScriptPlayer> ScriptPlayer::parse(std::string_view text, const std::string& sourceName,
                                                std::string& error) {
  std::vector<ScriptAction> actions;
  int lineNumber = 0;
  double previousTime = 0.0;
  while (!text.empty()) {
    ++lineNumber;
    // A last line without a newline gives npos: it takes all the remaining text, and the empty
    // view set next ends the loop. Blank lines are counted too, so the numbers in messages match
    // the file.
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (isBlank(line)) continue;
    ScriptAction action;
    action.line = lineNumber;
    if (std::string expected = readAction(line, previousTime, action); !expected.empty()) {
      error = sourceName + ":" + std::to_string(lineNumber) + ": " + expected;
      return std::nullopt;
    }
    previousTime = action.time;
    actions.push_back(std::move(action));
  }
  return ScriptPlayer(sourceName, std::move(actions));
}

ScriptPlayer::ScriptPlayer(std::string sourceName, std::vector<ScriptAction> actions)
    : sourceName_(std::move(sourceName)), actions_(std::move(actions)) {}

bool ScriptPlayer::playDue(World& world, double frameTime) {
  if (!failure_.empty()) return false;
  bool playedAny = false;
  while (next_ < actions_.size() && actions_[next_].time <= frameTime + kDueTolerance) {
    // The failed action keeps its place: next_ does not move on, so finished cannot turn true
    // after a failure.
    if (!play(world, actions_[next_])) return false;
    ++next_;
    playedAny = true;
  }
  framesSinceLastAction_ = playedAny ? 0 : framesSinceLastAction_ + 1;
  return true;
}

// The playDue call that plays the last action sets the count to 0 and the next one makes it 1, so
// this turns true one call later. An empty script is finished after its first call.
bool ScriptPlayer::finished() const { return next_ == actions_.size() && framesSinceLastAction_ > 0; }

// On a 1080x1920 screen the script's (270, 300) becomes (540, 600).
Vec2 ScriptPlayer::toScreen(Vec2 referencePosition, Vec2 screenSize) {
  return referencePosition * screenSize / kReferenceScreen;
}

bool ScriptPlayer::play(World& world, const ScriptAction& action) {
  Input& input = world.input();
  switch (action.kind) {
    case ScriptAction::Kind::Down:
      input.queuePointerDown(toScreen(action.position, input.screenSize()));
      break;
    case ScriptAction::Kind::Move:
      input.queuePointerMove(toScreen(action.position, input.screenSize()));
      break;
    case ScriptAction::Kind::Up:
      input.queuePointerUp();
      break;
    case ScriptAction::Kind::Tap: {
      // The centre found is used as it is; unlike a script's positions, it does not go through
      // toScreen.
      const std::optional<Vec2> centre = world.system<UiEventSystem>().findTappable(action.element);
      if (!centre) {
        failure_ = sourceName_ + ":" + std::to_string(action.line) + ": no active, touchable element named \"" +
                   action.element + "\" to tap; " + tappableNow(world);
        return false;
      }
      input.queuePointerDown(*centre);
      input.queuePointerUp();
      break;
    }
    case ScriptAction::Kind::Key:
      input.queueKeyDown(action.key);
      input.queueKeyUp(action.key);
      break;
    case ScriptAction::Kind::Quit:
      // play still returns true after this, so other actions due in the same call are played as
      // well.
      world.requestQuit();
      break;
    case ScriptAction::Kind::ListTappable:
      log::info("{}:{}: {}", sourceName_, action.line, tappableNow(world));
      break;
  }
  return true;
}

}  // namespace sc
