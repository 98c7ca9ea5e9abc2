#pragma once
// Helpers shared by the scenario tests, which drive the real program.

#include "app/Program.h"
#include "engine/core/Behaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace scenario {

// Calls its function once a frame with the game scene's world: how a test looks at the screens.
class FrameProbe : public sc::Behaviour {
 public:
  std::function<void(sc::World&)> onFrame;

 protected:
  void OnUpdate() override {
    if (onFrame) onFrame(world());
  }
};

// Press, drag 100 pixels up the screen (forward), release: a throw at full reach. Then hold from
// well after the landing until the net is back.
inline constexpr const char* kThrowAndPull = R"({"t":2.0,"down":[270,300]}
{"t":2.1,"move":[270,700]}
{"t":2.6,"up":true}
{"t":4.5,"down":[270,400]}
{"t":14.0,"up":true}
)";

// Stores a value through the program's own `prefs set KEY --int N | --text S`, as a tester would.
inline ::testing::AssertionResult storePref(const std::string& saveDir, const std::string& key,
                                            const std::string& kind, const std::string& value) {
  std::ostringstream out, errors;
  if (sc::Program::run({"prefs", "set", key, kind, value, "--save-dir", saveDir}, out, errors) == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "prefs set " << key << " failed: " << errors.str();
}

inline ::testing::AssertionResult storeInt(const std::string& saveDir, const std::string& key, int value) {
  return storePref(saveDir, key, "--int", std::to_string(value));
}

}  // namespace scenario
