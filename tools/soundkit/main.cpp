// Writes every sound of the game as a 16-bit mono WAV file, named after the sound.

#include "tools/soundkit/SoundBook.h"
#include "tools/soundkit/WavWriter.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

// Renders and writes one recipe at a time, and stops with exit code 1 at the first failure,
// leaving the files written before it in place.
int main(int argc, char** argv) {
  CLI::App app{"Synthesizes the game's sound effects and background loop.", "soundkit"};
  std::filesystem::path folder = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets" / "sounds";
  // The folder already holds the default, which stays when the option isn't given.
  app.add_option("--out", folder, "Folder to write the WAV files to (default the game's assets/sounds)");
  // The macro returns from main itself for a help request or a bad argument.
  CLI11_PARSE(app, argc, argv);

  std::error_code error;
  // With an error code the call reports failure without throwing; a folder that already exists is
  // not an error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "soundkit: cannot create " << folder.string() << ": " << error.message() << "\n";
    return 1;
  }
  for (const soundkit::SoundRecipe& recipe : soundkit::SoundBook::recipes()) {
    const auto file = folder / (recipe.name + ".wav");
    const auto samples = soundkit::SoundBook::render(recipe);
    if (!soundkit::WavWriter::write(file, samples, soundkit::kSampleRate)) {
      std::cerr << "soundkit: cannot write " << file.string() << "\n";
      return 1;
    }
    std::cout << file.string() << " (" << static_cast<double>(samples.size()) / soundkit::kSampleRate << " s)\n";
  }
  return 0;
}
