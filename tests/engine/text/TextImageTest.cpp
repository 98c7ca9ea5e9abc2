/*
 * Lays out text, draws its quads from the atlas into an in-memory image and inspects the pixels,
 * then writes a multilingual sample as a PNG. The same atlas has to go to both the layout and the
 * draw call, because the quads refer to its pages.
 */
#include "engine/text/TextImage.h"

#include "TextTestFonts.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sc {
namespace {

using testing::systemFonts;

struct Coverage {
  int red = 0, other = 0;
};

Coverage countInk(const TextImage& image) {
  Coverage c;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Color p = image.pixel(x, y);
      // Faint edge pixels are left out, so "other" counts only pixels that are mostly opaque and
      // yet not red.
      if (p.a < 0.5f) continue;
      (p.r > 0.9f && p.g < 0.1f && p.b < 0.1f ? c.red : c.other)++;
    }
  }
  return c;
}

TEST(TextImage, DrawsTheQuadsWhereTheySit) {
  GlyphAtlas atlas;
  TextLayout layout(systemFonts(), atlas);
  TextSettings settings;
  settings.color = Color{1, 0, 0, 1};
  settings.fontSize = 40;
  const TextBlock block = layout.layout("Fish", {10, 10, 180, 60}, settings);

  TextImage image(200, 80);
  image.draw(block, atlas);
  const Coverage ink = countInk(image);
  EXPECT_GT(ink.red, 200);
  EXPECT_EQ(ink.other, 0);
  // Nothing outside the laid-out lines (give or take a pixel of side bearing).
  const Rect slack{block.bounds.x - 1, block.bounds.y - 1, block.bounds.width + 2, block.bounds.height + 2};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Relies on an image made without a background colour starting fully transparent: a pixel
      // with alpha above 0 must have been drawn.
      const bool inked = image.pixel(x, y).a > 0.0f;
      // Tests the pixel's centre, hence the half.
      EXPECT_TRUE(!inked || slack.contains({x + 0.5f, y + 0.5f})) << x << "," << y;
    }
  }
}

TEST(TextImage, WritesEveryLanguageToAPicture) {
  const char* samples[] = {
      "English: Catch the golden fish!", "Français : Attrapez le poisson doré !", "Deutsch: Fang den Goldfisch!",
      "Español: ¡Atrapa el pez dorado!", "Português: Pegue o peixe dourado!", "Italiano: Cattura il pesce d'oro!",
      "Русский: Поймай золотую рыбку!", "Türkçe: Altın balığı yakala!", "Polski: Złap złotą rybkę!",
      "日本語：金魚を釣ろう！", "한국어: 황금 물고기를 잡아라!", "中文：钓到金鱼！",
      "العربية: اصطد السمكة الذهبية!", "עברית: תפוס את דג הזהב!", "ไทย: จับปลาทองให้ได้!",
  };
  std::string text;
  for (const char* sample : samples) text += std::string(sample) + "\n";
  text += "<color=#FFCC00>Gold</color> <b>Bold</b> <color=#44AAFF80>sea</color>";

  GlyphAtlas atlas;
  TextLayout layout(systemFonts(), atlas);
  TextSettings settings;
  settings.fontSize = 24;
  // Start sends the Arabic and Hebrew lines to the right edge and the others to the left.
  settings.horizontal = HorizontalAlignment::Start;
  const TextBlock block = layout.layout(text, {8, 8, 584, 584}, settings);
  // Fifteen samples, each ended by a newline, plus the tagged line make 16, which also shows that
  // no sample wrapped in the 584-wide box.
  EXPECT_EQ(block.lines.size(), 16u);
  EXPECT_TRUE(block.fits);

  TextImage image(600, 600, Color{0.05f, 0.1f, 0.2f, 1});
  image.draw(block, atlas);
  const std::string path = std::string(SHOALCAST_BINARY_DIR) + "/text-languages.png";
  // A picture left by an earlier run would otherwise let the signature check pass even if nothing
  // had been written.
  std::filesystem::remove(path);
  ASSERT_TRUE(image.writePng(path));
  std::ifstream file(path, std::ios::binary);
  char magic[8] = {};
  file.read(magic, 8);
  // A PNG file starts with a non-ASCII byte, and the three letters follow at positions 1 to 3.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  log::Capture log;
  EXPECT_FALSE(image.writePng("/no/such/dir/x.png"));
  EXPECT_TRUE(log.contains("cannot write image"));
}

}  // namespace
}  // namespace sc
