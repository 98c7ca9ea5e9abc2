// Text costs per frame that the UI pays when a label changes: shaping, wrapping and quad building
// with a warm glyph atlas, shrinking to fit, and the first rasterisation of new glyphs.

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One library serves all the benchmarks here, so its construction is paid for once, on the first
// call.
const sc::FontLibrary& fonts() {
  static const sc::FontLibrary library;
  return library;
}

// Benchmarks pick entries by index: layoutParagraph runs over 0 to 3, layoutBestFit takes 0 and
// rasteriseColdGlyphs takes 3. Adding or reordering texts means adjusting those.
const char* const kParagraphs[] = {
    "Cast your net over the shoal, wait for the fish to swim in, then pull it back before they escape. "
    "Bigger nets catch more, but they are slower to haul.",
    "ألقِ شبكتك فوق سرب الأسماك، وانتظر حتى تسبح الأسماك إليها، ثم اسحبها قبل أن تهرب. الشباك الأكبر تصطاد 3 أضعاف.",
    "เหวี่ยงแหลงบนฝูงปลา รอให้ปลาว่ายเข้ามา แล้วดึงกลับก่อนที่มันจะหนีไป แหที่ใหญ่กว่าจับได้มากกว่า",
    "魚の群れの上に網を投げて、魚が入ってくるのを待ち、逃げる前に引き上げましょう。大きな網ほどたくさん捕れます。",
};

void layoutParagraph(benchmark::State& state) {
  // Declared before the layout that uses it, so it is destroyed after it.
  sc::GlyphAtlas atlas;
  sc::TextLayout layout(fonts(), atlas);
  const std::string text = kParagraphs[state.range(0)];
  sc::TextSettings settings;
  settings.fontSize = 36;
  const sc::Rect box{0, 0, 900, 600};
  layout.layout(text, box, settings);  // warms the atlas
  for (auto _ : state) benchmark::DoNotOptimize(layout.layout(text, box, settings));
  // Counts UTF-8 bytes, not characters: a Japanese character here takes three, so equal sizes do
  // not mean equal glyph counts.
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(layoutParagraph)->DenseRange(0, 3)->ArgNames({"language"});

void layoutBestFit(benchmark::State& state) {
  sc::GlyphAtlas atlas;
  sc::TextLayout layout(fonts(), atlas);
  sc::TextSettings settings;
  settings.bestFit = true;
  settings.minSize = 12;
  settings.maxSize = 96;
  const sc::Rect box{0, 0, 600, 240};
  // Runs the same search once untimed, so the glyphs it needs between sizes 12 and 96 are already
  // rasterised when timing starts.
  layout.layout(kParagraphs[0], box, settings);
  for (auto _ : state) benchmark::DoNotOptimize(layout.layout(kParagraphs[0], box, settings));
}
BENCHMARK(layoutBestFit);

void layoutShortLabel(benchmark::State& state) {
  sc::GlyphAtlas atlas;
  sc::TextLayout layout(fonts(), atlas);
  const sc::Rect box{0, 0, 400, 100};
  layout.layout("Level 12", box, {});
  for (auto _ : state) benchmark::DoNotOptimize(layout.layout("Level 12", box, {}));
}
BENCHMARK(layoutShortLabel);

// A new atlas in each iteration forces the glyphs to be rasterised again. Creating and destroying
// the atlas and layout is therefore part of the measured time.
void rasteriseColdGlyphs(benchmark::State& state) {
  const std::string text = kParagraphs[3];
  const sc::Rect box{0, 0, 900, 600};
  for (auto _ : state) {
    sc::GlyphAtlas atlas;
    sc::TextLayout layout(fonts(), atlas);
    benchmark::DoNotOptimize(layout.layout(text, box, {}));
  }
}
BENCHMARK(rasteriseColdGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
