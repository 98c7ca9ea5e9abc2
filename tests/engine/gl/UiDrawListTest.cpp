/*
 * Checks how UI triangles are gathered into as few batches as painting order allows, without
 * needing a GL context. Vertices stay in the order they were added, while a batch names the runs
 * it draws through parallel lists of first vertices and counts. Triangles may join an earlier
 * batch with the same brush and clip, provided no batch after it overlaps them.
 */
#include "engine/gl/UiDrawList.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace sc::testing {
namespace {

constexpr UiBrush kFlat{};
constexpr UiBrush kIcons{UiFill::Sprite, 7, false, -1};
// Differs from kIcons in one flag, which is enough to keep the two out of one batch.
constexpr UiBrush kIconsSharp{UiFill::Sprite, 7, true, -1};
constexpr UiBrush kFish{UiFill::Sprite, 9, false, -1};
constexpr UiBrush kPage0{UiFill::Glyph, 0, false, 0};
constexpr UiBrush kRounded{UiFill::Panel};

std::array<UiVertex, 6> quadAt(Rect r) {
  std::array<UiVertex, 6> quad{};
  // Two triangles that share the diagonal from the minimum to the maximum corner.
  const Vec2 corners[] = {r.min(), {r.x + r.width, r.y}, r.max(), r.min(), r.max(), {r.x, r.y + r.height}};
  for (int i = 0; i < 6; ++i) quad[i].position = corners[i];
  return quad;
}

struct Expected {
  UiBrush brush;
  std::vector<std::int32_t> firsts;
  std::vector<std::int32_t> counts;
};

void expectBatches(const UiDrawList& list, const std::vector<Expected>& expected) {
  // Stops this helper on a mismatch, so the loop can't index past the batches.
  ASSERT_EQ(list.batches().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const UiBatch& batch = list.batches()[i];
    EXPECT_TRUE(batch.brush == expected[i].brush) << "batch " << i;
    EXPECT_EQ(batch.firsts, expected[i].firsts) << "batch " << i;
    EXPECT_EQ(batch.counts, expected[i].counts) << "batch " << i;
  }
}

TEST(UiDrawList, OverlappingTrianglesKeepTheirOrder) {
  const auto quad = quadAt({0, 0, 50, 50});
  UiDrawList list;
  list.add(kFlat, std::nullopt, quad);
  list.add(kIcons, std::nullopt, quad);
  list.add(kIcons, std::nullopt, quad);
  list.add(kIconsSharp, std::nullopt, quad);                // the same picture sampled another way
  // Four vertices hold one whole triangle, so three are kept and the total is 4 * 6 + 3 = 27. It
  // can't join the first flat batch because the icons drawn since then cover the same place.
  list.add(kFlat, std::nullopt, std::span(quad).first(4));  // a trailing partial triangle is dropped
  // An empty span leaves no batch behind.
  list.add(kFish, std::nullopt, {});
  expectBatches(list, {{kFlat, {0}, {6}}, {kIcons, {6}, {12}}, {kIconsSharp, {18}, {6}}, {kFlat, {24}, {3}}});
  EXPECT_EQ(list.vertices().size(), 27u);
  EXPECT_EQ(list.batches()[1].vertexCount(), 12u);

  list.clear();
  EXPECT_TRUE(list.batches().empty());
  EXPECT_TRUE(list.vertices().empty());
}

TEST(UiDrawList, CardsThatDoNotOverlapShareBatchesOfEachKind) {
  UiDrawList list;
  // A card adds 18 vertices, so the panels start at 0, 18 and 36. Nine quads end up in three
  // batches, because no card touches another.
  for (int i = 0; i < 3; ++i) {
    const float y = 100.0f * i;
    list.add(kRounded, std::nullopt, quadAt({0, y, 100, 90}));
    list.add(kIcons, std::nullopt, quadAt({10, y + 10, 20, 20}));
    list.add(kPage0, std::nullopt, quadAt({40, y + 10, 50, 20}));
  }
  list.add(kFlat, std::nullopt, quadAt({0, 0, 100, 300}));     // covers every card
  list.add(kRounded, std::nullopt, quadAt({20, 20, 10, 10}));  // over that cover: last
  expectBatches(list, {{kRounded, {0, 18, 36}, {6, 6, 6}},
                       {kIcons, {6, 24, 42}, {6, 6, 6}},
                       {kPage0, {12, 30, 48}, {6, 6, 6}},
                       {kFlat, {54}, {6}},
                       {kRounded, {60}, {6}}});
}

TEST(UiDrawList, TrianglesJoinTheEarliestBatchNothingLaterCoversAndOnlyWithTheSameClip) {
  const std::optional<PixelRect> mask = PixelRect{0, 0, 500, 500};
  UiDrawList list;
  list.add(kIcons, std::nullopt, quadAt({0, 0, 10, 10}));
  list.add(kFlat, std::nullopt, quadAt({100, 0, 50, 50}));
  list.add(kIcons, std::nullopt, quadAt({120, 10, 10, 10}));  // over the flat quad
  // The earliest matching batch wins, although a later one has the same brush. Its bounds then
  // stretch from x = 0 to 310.
  list.add(kIcons, std::nullopt, quadAt({300, 0, 10, 10}));   // free of everything: with the first
  list.add(kIcons, mask, quadAt({400, 0, 10, 10}));           // clipped otherwise
  list.add(kFlat, mask, quadAt({0, 0, 10, 10}));
  // Joins the clipped icons across the flat batch in between, which lies elsewhere.
  list.add(kIcons, mask, quadAt({400, 100, 10, 10}));  // the clipped icon batch lies past the cover
  expectBatches(list, {{kIcons, {0, 18}, {6, 6}},
                       {kFlat, {6}, {6}},
                       {kIcons, {12}, {6}},
                       {kIcons, {24, 36}, {6, 6}},
                       {kFlat, {30}, {6}}});
  EXPECT_EQ(list.batches()[3].clip, mask);
  EXPECT_EQ(list.batches()[0].bounds, (Rect{0, 0, 310, 10}));
}

TEST(UiDrawList, ColoursPackAsBytesRedFirst) {
  EXPECT_EQ(UiVertex::pack({1, 0, 0, 1}), 0xff0000ffu);
  // Values are clamped to 0..1 first: 2 becomes ff, -1 becomes 00 and 0.5 rounds up to 80. Red
  // takes the lowest byte and alpha the highest.
  EXPECT_EQ(UiVertex::pack({0, 0.5f, 2, -1}), 0x00ff8000u);
}

}  // namespace
}  // namespace sc::testing
