#pragma once
// Helpers shared by the scenario tests, which drive the real program.

#include "app/Program.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace scenario {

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
