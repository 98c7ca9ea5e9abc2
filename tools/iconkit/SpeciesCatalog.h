#pragma once
// The fish kinds that get an icon. When the game's species folder holds designer data, every
// species file there is one kind, named after the file; otherwise a built-in list stands in. A
// file may say its "shape" (Slim, Round, Flat, Long) and "pattern" (Plain, Stripes, Spots); a
// kind that does not is given one from its name, so it keeps it from run to run.

#include "engine/art/FishBody.h"

#include <filesystem>
#include <string>
#include <vector>

namespace iconkit {

struct SpeciesKind {
  std::string name;
  sc::art::FishLook look;
};

class SpeciesCatalog {
 public:
  // Problems with a file are reported on the error stream; that file's kind gets defaults.
  static std::vector<SpeciesKind> load(const std::filesystem::path& speciesFolder);
  static std::vector<SpeciesKind> builtIn();
};

}  // namespace iconkit
