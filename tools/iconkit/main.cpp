// Paints the game's icons and interface skin as PNG files:
//   <out>/icons/species/<kind>.png   one per fish kind (the species folder's, or a built-in list)
//   <out>/icons/items/<item>.png     rubbish, barrel, coin, energy and the upgrade tracks
//   <out>/icons/decorations/<option>.png   the tank's decoration options
//   <out>/ui/<piece>.png             the skin, with <out>/ui/skin.json giving sizes and borders
// or, with --app-icons DIR, only the game's launcher icon in the desktop's sizes:
//   DIR/<N>x<N>/apps/shoalcast.png

#include "tools/iconkit/AppIcon.h"
#include "tools/iconkit/DecorationPainter.h"
#include "tools/iconkit/IconPainter.h"
#include "tools/iconkit/PngFile.h"
#include "tools/iconkit/SkinPainter.h"
#include "tools/iconkit/SpeciesCatalog.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Judged by the error code, because create_directories also returns false when the folder already
// exists.
bool makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) std::cerr << "iconkit: cannot create " << folder.string() << ": " << error.message() << "\n";
  return !error;
}

// Kinds that left the species list must not keep their old icons.
void removeOldPictures(const fs::path& folder) {
  std::error_code error;
  // A folder that cannot be opened gives an empty iteration, so nothing is removed and nothing
  // reported. Only files directly in the folder with the exact extension .png go; other files
  // stay.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".png") fs::remove(entry.path(), error);
}

bool save(const fs::path& file, const sc::art::ArtImage& image) {
  if (iconkit::writePng(file, image)) return true;
  std::cerr << "iconkit: cannot write " << file.string() << "\n";
  return false;
}

// Writes one entry per sprite in the order given, with the border as left, bottom, right, top. The
// green button becomes name "ui/ButtonGreen", size 192 by 96 and four borders of 36. The names
// carry no .png extension.
bool writeSkinIndex(const fs::path& file, const std::vector<iconkit::SkinSprite>& skin) {
  // The ordered variant keeps the keys in the order written here instead of sorting them, so the
  // file reads name, size, border.
  nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
  for (const iconkit::SkinSprite& sprite : skin)
    sprites.push_back({{"name", "ui/" + sprite.name},
                       {"size", {sprite.image.width, sprite.image.height}},
                       {"border", {sprite.border.x, sprite.border.y, sprite.border.z, sprite.border.w}}});
  // Binary mode keeps line ends the same on every platform.
  std::ofstream out(file, std::ios::binary);
  out << nlohmann::ordered_json{{"sprites", sprites}}.dump(2) << "\n";
  if (out) return true;
  std::cerr << "iconkit: cannot write " << file.string() << "\n";
  return false;
}

bool writeAppIcons(const fs::path& theme) {
  for (const int size : iconkit::kAppIconSizes) {
    const std::string folderName = std::to_string(size) + "x" + std::to_string(size);
    const fs::path folder = theme / folderName / "apps";
    // The folder must exist before the picture is written, and the first failure ends the run,
    // leaving the sizes already written in place.
    if (!makeFolder(folder) || !save(folder / "shoalcast.png", iconkit::paintAppIcon(size))) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Paints the game's icons and interface skin.", "iconkit"};
  const fs::path assets = fs::path(SHOALCAST_SOURCE_DIR) / "assets";
  fs::path out = assets;
  // Both defaults hold unless their option is given. Passing --out alone still reads the species
  // from the game's own assets, since this path does not follow it.
  fs::path speciesFolder = assets / "species";
  app.add_option("--out", out, "Folder that receives icons/ and ui/ (default the game's assets)");
  app.add_option("--species", speciesFolder, "Folder of species files (default the game's assets/species)");
  fs::path appIcons;
  app.add_option("--app-icons", appIcons, "Paint only the launcher icon, in every size, into this icon theme folder")
      ->type_name("DIR");
  // Returns from main by itself on --help or a bad argument, so nothing below has touched the disk
  // by then.
  CLI11_PARSE(app, argc, argv);
  // Leaves before any folder is created or old picture removed, so --out and --species have no
  // effect in this mode.
  if (!appIcons.empty()) return writeAppIcons(appIcons) ? 0 : 1;

  const fs::path speciesIcons = out / "icons" / "species";
  const fs::path itemIcons = out / "icons" / "items";
  const fs::path decorationIcons = out / "icons" / "decorations";
  const fs::path ui = out / "ui";
  if (!makeFolder(speciesIcons) || !makeFolder(itemIcons) || !makeFolder(decorationIcons) || !makeFolder(ui)) return 1;
  // Only the species folder is emptied, since its file names depend on data. Pictures in the other
  // folders are overwritten by name, so one whose name is dropped from the code stays until
  // deleted by hand.
  removeOldPictures(speciesIcons);

  int written = 0;
  for (const iconkit::SpeciesKind& kind : iconkit::SpeciesCatalog::load(speciesFolder)) {
    // The file is named after the kind's icon, not its name. Two kinds with the same icon write
    // the same file: the later one remains, yet both are counted.
    if (!save(speciesIcons / (kind.icon + ".png"), iconkit::paintSpeciesIcon(kind.look))) return 1;
    ++written;
  }
  for (const iconkit::ItemIcon icon : iconkit::kItemIcons) {
    if (!save(itemIcons / (std::string(iconkit::itemIconName(icon)) + ".png"), iconkit::paintItemIcon(icon))) return 1;
    ++written;
  }
  for (const iconkit::DecorationIcon icon : iconkit::kDecorationIcons) {
    const fs::path file = decorationIcons / (std::string(iconkit::decorationIconName(icon)) + ".png");
    if (!save(file, iconkit::paintDecorationIcon(icon))) return 1;
    ++written;
  }
  // Painted once and used for both the files and the index, so the sizes in skin.json match the
  // pictures.
  const auto skin = iconkit::paintSkin();
  for (const iconkit::SkinSprite& sprite : skin) {
    if (!save(ui / (sprite.name + ".png"), sprite.image)) return 1;
    ++written;
  }
  // Comes last, so a fresh index is written only once every piece has been saved. It is not
  // included in the count of pictures.
  if (!writeSkinIndex(ui / "skin.json", skin)) return 1;
  std::cout << "iconkit: " << written << " pictures in " << out.string() << "\n";
  return 0;
}
