// The committed icons and skin are exactly what the icon kit paints, every picture keeps clear
// corners around a solid centre, and species files decide which fish icons there are.

#include "tests/engine/art/ArtTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace sc::art {
namespace {

namespace fs = std::filesystem;

// Both roots are absolute paths set by the build, so the tests do not depend on the folder they
// are started from.
const fs::path kAssets = fs::path(SHOALCAST_SOURCE_DIR) / "assets";
const fs::path kIconKit = fs::path(SHOALCAST_BINARY_DIR) / "tools" / "iconkit" / "iconkit";

// Pixels lie row by row from the top, four bytes each. The accessors do not check their arguments,
// so x and y must lie inside a picture that loaded. In a picture 128 wide, the alpha of (1, 2) is
// at byte (2 * 128 + 1) * 4 + 3 = 1031.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  int alpha(int x, int y) const { return rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)]; }
  const unsigned char* at(int x, int y) const { return &rgba[static_cast<std::size_t>((y * width + x) * 4)]; }
};

Picture load(const fs::path& file) {
  Picture p;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, which is what the size of
  // the copy below relies on. On failure the result is null and rgba stays empty.
  unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4);
  if (data) {
    p.rgba.assign(data, data + p.width * p.height * 4);
    stbi_image_free(data);
  }
  return p;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under folder, by its path relative to it.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  // Relative paths as keys let the same picture be found in two different root folders.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = readBytes(entry.path());
  return files;
}

// Each part is put in quotes with a space after it, so a folder with spaces in its name stays one
// argument. The kit counts as having worked only if it exits with 0.
bool runIconKit(const fs::path& out, const fs::path& species) {
  std::string command;
  for (const std::string& part : {kIconKit.string(), std::string("--out"), out.string(), std::string("--species"), species.string()})
    command.append("\"").append(part).append("\" ");
  // Drops the normal output only; error messages still reach the test log.
  command.append("> /dev/null");
  return std::system(command.c_str()) == 0;
}

TEST(IconKitTest, RegeneratesTheCommittedPicturesByteForByte) {
  ASSERT_TRUE(fs::exists(kIconKit)) << "build the iconkit target first: " << kIconKit;
  art_test::TempFolder out;
  // The kit paints into a temporary folder, so the committed assets are only read.
  ASSERT_TRUE(runIconKit(out.path(), kAssets / "species"));
  for (const char* folder : {"icons", "ui"}) {
    const auto made = filesUnder(out.path() / folder);
    const auto committed = filesUnder(kAssets / folder);
    ASSERT_FALSE(made.empty());
    // Equal counts, together with finding every painted file among the committed ones below, mean
    // that neither side has a file the other lacks.
    EXPECT_EQ(made.size(), committed.size()) << folder;
    for (const auto& [name, bytes] : made) {
      const auto found = committed.find(name);
      ASSERT_NE(found, committed.end()) << name << " is not committed; run iconkit and commit assets/";
      // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
      EXPECT_TRUE(found->second == bytes) << name << " differs from what the kit paints; run iconkit and commit assets/";
    }
  }
}

TEST(IconKitTest, EveryPictureHasClearCornersAndASolidCentre) {
  int checked = 0;
  for (const char* folder : {"icons", "ui"})
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
      // Passes over files that are not pictures, such as the skin's JSON index.
      if (entry.path().extension() != ".png") continue;
      SCOPED_TRACE(entry.path().string());
      const Picture p = load(entry.path());
      ASSERT_GT(p.width, 0);
      // Two folders up from icons/species/Redfin.png is icons. Pictures directly in ui do not
      // match, so they may have any size.
      if (entry.path().parent_path().parent_path().filename() == "icons") {
        EXPECT_EQ(p.width, 128);
        EXPECT_EQ(p.height, 128);
      }
      for (const auto& [x, y] : {std::pair{0, 0}, std::pair{p.width - 1, 0}, std::pair{0, p.height - 1}, std::pair{p.width - 1, p.height - 1}})
        EXPECT_EQ(p.alpha(x, y), 0) << "corner " << x << "," << y;
      EXPECT_EQ(p.alpha(p.width / 2, p.height / 2), 255);
      ++checked;
    }
  // One icon per species file (or per built-in kind when there is no species folder), the items,
  // the tank's decorations and the skin.
  int species = 0;
  // The comparison adds 1 for a JSON file and 0 for anything else. A folder without JSON files
  // leaves the count at 0, the same as no folder.
  if (fs::exists(kAssets / "species"))
    for (const auto& entry : fs::directory_iterator(kAssets / "species")) species += entry.path().extension() == ".json";
  // Without species files at least 24 + 13 + 13 + 15 = 65 pictures are needed. It is a lower
  // bound, so adding pictures does not break it.
  EXPECT_GE(checked, (species > 0 ? species : 24) + 13 + 13 + 15) << "species, items, decorations and skin";
}

TEST(IconKitTest, TheSkinIndexGivesEverySpriteItsSizeAndBorder) {
  std::ifstream in(kAssets / "ui" / "skin.json");
  // With exceptions turned off, a missing or malformed file gives a discarded value, which the
  // next check reports as not being an object.
  const auto index = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(index.is_object());
  ASSERT_TRUE(index["sprites"].is_array());
  for (const auto& sprite : index["sprites"]) {
    const std::string name = sprite["name"];
    SCOPED_TRACE(name);
    ASSERT_EQ(name.rfind("ui/", 0), 0u);
    // The name already holds the folder, so it only needs the assets root in front and the
    // extension behind.
    const Picture p = load(kAssets / (name + ".png"));
    EXPECT_EQ(sprite["size"][0].get<int>(), p.width);
    EXPECT_EQ(sprite["size"][1].get<int>(), p.height);
    // Nine-slice borders leave a middle to stretch.
    const auto& b = sprite["border"];
    EXPECT_LT(b[0].get<float>() + b[2].get<float>(), static_cast<float>(p.width));
    // Entries 1 and 3 run along the height and may use all of it, while 0 and 2 must leave some of
    // the width free.
    EXPECT_LE(b[1].get<float>() + b[3].get<float>(), static_cast<float>(p.height));
  }
}

TEST(IconKitTest, SpeciesFilesDecideTheFishIconsAndTheirColours) {
  ASSERT_TRUE(fs::exists(kIconKit)) << "build the iconkit target first: " << kIconKit;
  art_test::TempFolder species;
  art_test::TempFolder out;
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // kit runs. This one gives its colour as an object from 0 to 1 and its shape at the top level;
  // the next uses an array from 0 to 255 and a nested shape.
  std::ofstream(species.path() / "Redfin.json") << R"({"FishMainColor": {"r": 0.9, "g": 0.1, "b": 0.1, "a": 1}, "shape": "Flat"})";
  std::ofstream(species.path() / "Bluetail.json")
      << R"({"mainColor": [20, 60, 230, 255], "icon": "Icon_Bluetail", "catchable": {"shape": "Slim"}})";
  // A file that cannot be parsed must not stop the run: it still gets an icon, named after the
  // file.
  std::ofstream(species.path() / "Broken.json") << "{ not json";
  ASSERT_TRUE(runIconKit(out.path(), species.path()));

  std::vector<std::string> icons;
  for (const auto& entry : fs::directory_iterator(out.path() / "icons" / "species")) icons.push_back(entry.path().filename());
  // Directory order is unspecified, so the names are sorted before being compared with a fixed
  // list.
  std::sort(icons.begin(), icons.end());
  EXPECT_EQ(icons, (std::vector<std::string>{"Broken.png", "Icon_Bluetail.png", "Redfin.png"})) << "named by their icon";

  // Just above the middle the body shows its main colour.
  const auto upperBody = [&](const char* file) {
    const Picture p = load(out.path() / "icons" / "species" / file);
    // Eight rows above the middle row, 64, of a 128 pixel icon.
    const unsigned char* c = p.at(64, 56);
    return std::array<int, 3>{c[0], c[1], c[2]};
  };
  const auto red = upperBody("Redfin.png");
  // The file's red is about 230 and its green and blue about 26, a gap near 204. Asking for 80
  // leaves room for shading.
  EXPECT_GT(red[0], red[1] + 80);
  EXPECT_GT(red[0], red[2] + 80);
  const auto blue = upperBody("Icon_Bluetail.png");
  EXPECT_GT(blue[2], blue[0] + 80);

  // The shapes the files name, not those their names would give (Round and Long): a tall flat
  // fish and a slim one, told apart by how much of the middle column they cover.
  const auto coveredRows = [&](const char* file) {
    const Picture p = load(out.path() / "icons" / "species" / file);
    int rows = 0;
    // Counts only fully opaque pixels in column 64, so the blended outline adds nothing.
    for (int y = 0; y < p.height; ++y) rows += p.alpha(64, y) == 255 ? 1 : 0;
    return rows;
  };
  EXPECT_GT(coveredRows("Redfin.png"), 87) << "flat (a round fish covers about 80 rows)";
  const int slim = coveredRows("Icon_Bluetail.png");
  // The range 51 to 71 lies between the long fish, at about 40 rows, and the round one, at about
  // 80.
  EXPECT_GT(slim, 50) << "slim (a long fish covers about 40 rows)";
  EXPECT_LT(slim, 72) << "slim";
}

}  // namespace
}  // namespace sc::art
