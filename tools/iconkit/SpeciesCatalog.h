#pragma once
// The fish kinds that get an icon. When the game's species folder holds designer data, every
// species file there is one kind, named after the file; otherwise a built-in list stands in.
// From a species file the kit reads its main colour ("mainColor"), its body shape
// ("catchable.shape" or "shape": Slim, Round, Flat, Long), an optional "pattern" (Plain,
// Stripes, Spots) and the name of its icon ("icon", the picture's file name; the species name
// when absent). What a file does not say is made up from the species name, the same every run.

#include "engine/art/FishBody.h"

#include <filesystem>
#include <string>
#include <vector>

namespace iconkit {

struct SpeciesKind {
  std::string name;
  std::string icon;
  sc::art::FishLook look;
};

class SpeciesCatalog {
 public:
  // Problems with a file are reported on the error stream; that file's kind gets defaults.
  static std::vector<SpeciesKind> load(const std::filesystem::path& speciesFolder);
  static std::vector<SpeciesKind> builtIn();
};

}  // namespace iconkit
