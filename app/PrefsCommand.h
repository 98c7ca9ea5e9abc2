#pragma once
// `shoalcast prefs` and `shoalcast prefs set`: the save store for testers. Messages of the store
// (a file moved aside, say) go to standard error so that what is printed stays one JSON object.

#include "app/LaunchOptions.h"

#include <filesystem>
#include <ostream>

namespace sc {

class PrefsCommand {
 public:
  // Prints every value as one JSON object, keys sorted (text that is not UTF-8 shows replacement
  // characters); "{}" when there is no store yet. A store that cannot be read is reported to errors,
  // left as it is, and the exit code is 1.
  static int show(const std::filesystem::path& saveDir, std::ostream& out, std::ostream& errors);
  // Sets options.prefKey to options.prefInt or options.prefText and saves; a store that cannot be
  // read is reported and left as it is. A key the game never reads is stored with a warning that
  // lists those it does (the designer data of options.assetsDir names the species and places that
  // keep records).
  static int set(const LaunchOptions& options, std::ostream& errors);
};

}  // namespace sc
