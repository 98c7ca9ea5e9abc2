#pragma once
// `shoalcast prefs` and `shoalcast prefs set`: the save store for testers. Messages of the store
// (a file moved aside, say) go to standard error so that what is printed stays one JSON object.

#include "app/LaunchOptions.h"

#include <filesystem>
#include <ostream>

namespace sc {

class PrefsCommand {
 public:
  // Prints every value as one JSON object, keys sorted; "{}" when there is no store yet.
  static int show(const std::filesystem::path& saveDir, std::ostream& out);
  // Sets options.prefKey to options.prefInt or options.prefText and saves.
  static int set(const LaunchOptions& options, std::ostream& errors);
};

}  // namespace sc
