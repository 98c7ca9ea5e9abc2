// Frame time of the interface at the game's 540x960, offscreen on whatever GL the machine offers
// (llvmpipe in CI): a full screen of about 150 elements and 30 texts (top bar, badges, mission
// list, paged scroll view, buttons, timers and decorations), drawn by the GPU backend with the
// interface as its overlay. Each frame waits for the GPU, so the time is the whole frame's; the
// CPU time is the whole process's, llvmpipe's drawing threads included.
//   uiFrame/0  the same frame with no interface: what the backend costs by itself
//   uiFrame/1  the interface, nothing changing
//   uiFrame/2  the interface with the money counter changing every frame (one text laid out again)

#include "engine/core/World.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/gl/TextureLibrary.h"
#include "engine/gl/UiRenderer.h"
#include "engine/gl/UiRoundedPanel.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnappingScrollView.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Built on the first call and kept until the program ends, so it outlives each screen whose
// renderer was given it, and repeated benchmark runs don't construct it again.
const sc::FontLibrary& fonts() {
  static const sc::FontLibrary library;
  return library;
}

// A round picture of one colour, soft at the rim: stands in for the icons.
sc::TextureImage disc(sc::Color color) {
  // Also the size that sprite() states for its pictures, so the two have to change together.
  constexpr int kSize = 64;
  sc::TextureImage image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Distance of the pixel's centre from the middle of the picture, with 1 at the rim, 32
      // pixels out; the corners come out above 1.
      const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
      std::uint8_t* p = &image.rgba[(y * kSize + x) * 4];
      // The cast cuts the fraction off, so 0.5 gives 127. Components have to stay within 0 to 1 to
      // fit a byte.
      p[0] = static_cast<std::uint8_t>(color.r * 255);
      p[1] = static_cast<std::uint8_t>(color.g * 255);
      p[2] = static_cast<std::uint8_t>(color.b * 255);
      // Opaque up to nine tenths of the radius, then falling to 0 at the rim. At x 63, y 32 the
      // distance is about 0.984, which leaves 0.0155 and an alpha of 39; the clamp's lower end
      // keeps the corners at 0.
      p[3] = static_cast<std::uint8_t>(std::clamp(1.0f - d, 0.0f, 0.1f) * 10.0f * 255);
    }
  return image;
}

// Owns the context, the world and the interface renderer for one benchmark run. Check ready()
// first, then call build() at most once, since it would add a second canvas; money() is null until
// then.
class InterfaceScreen {
 public:
  explicit InterfaceScreen(benchmark::State& state) {
    std::string whyNot;
    context_ = sc::OffscreenGlContext::create(kWidth, kHeight, &whyNot);
    if (!context_) {
      // SkipWithError doesn't leave the benchmark function. world_ stays null here, which ready()
      // reports so that the caller can return.
      state.SkipWithError(("no OpenGL 4.3 context: " + whyNot).c_str());
      return;
    }
    world_ = std::make_unique<sc::World>();
    world_->input().setScreenSize({kWidth, kHeight});
    auto backend = std::make_unique<sc::GlBackend>(*world_, context_->surface());
    // The renderer takes the backend's textures and the overlay is set while this pointer still
    // holds the backend; after the move below it is null.
    renderer_ = std::make_shared<sc::UiRenderer>(backend->textures(), fonts());
    backend->setOverlay(sc::UiRenderer::overlayFor(*world_, renderer_));
    world_->system<sc::RenderSystem>().setBackend(std::move(backend));
    sc::TextureLibrary& pictures = world_->system<sc::TextureLibrary>();
    // These names are the ones the sprites ask for in build() and its helpers.
    pictures.add("coin", disc({1.0f, 0.8f, 0.2f}));
    pictures.add("gem", disc({0.3f, 0.9f, 1.0f}));
    pictures.add("fish", disc({1.0f, 0.5f, 0.3f}));
    pictures.add("star", disc({1.0f, 1.0f, 0.6f}));
  }
  ~InterfaceScreen() {
    if (!world_) return;
    // The backend goes first, with the overlay set on it, then this class's share of the renderer,
    // then the world. context_ is a member, so it is still there throughout and is destroyed after
    // this body.
    world_->system<sc::RenderSystem>().setBackend(nullptr);
    renderer_.reset();
    world_.reset();
  }

  bool ready() const { return world_ != nullptr; }

  // Positions are laid out on an area 1080 wide and 1920 high, with y counted upwards: buttons
  // from 60, stars from 280, pages from 350, mission cards from 820, badges at 1650 and the top
  // bar from 1720 to 1920.
  void build() {
    sc::Canvas& canvas = world_->createObject("Canvas").addComponent<sc::Canvas>();
    sc::RectTransform& root = canvas.rectTransform();
    buildTopBar(root);
    for (int i = 0; i < 5; ++i) buildMission(root, i);
    buildPages(root);
    const char* const labels[] = {"Play", "Shop", "Aquarium", "Map"};
    for (int i = 0; i < 4; ++i) buildButton(root, {40.0f + 255.0f * i, 60, 235, 200}, labels[i]);
    for (int i = 0; i < 6; ++i) buildBadge(root, {40.0f + 170.0f * i, 1650, 150, 50}, i);
    // Sixty stars at a step of 17.5 end at 1072.5, just inside the width. Each is 20 wide, so
    // neighbours overlap a little and their translucent pixels blend.
    for (int i = 0; i < 60; ++i)
      sprite(root, {20.0f + 17.5f * i, 280.0f + 10.0f * (i % 5), 20, 20}, "star").setColor({1, 1, 1, 0.6f});
  }

  sc::Text* money() const { return money_; }
  const sc::UiRenderer& renderer() const { return *renderer_; }

  void frame() {
    world_->step(1.0f / 60.0f);
    glFinish();
  }

 private:
  // Anchors and pivot all sit at the parent's lower left corner, so the area is an offset from
  // that corner and the size delta is the size itself. Areas of nested elements are therefore
  // relative to their parent, not to the screen.
  static sc::RectTransform& element(sc::RectTransform& parent, sc::Rect area) {
    sc::RectTransform& rect = parent.addChild("Element");
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0, 0});
    rect.setSizeDelta({area.width, area.height});
    rect.setAnchoredPosition({area.x, area.y});
    return rect;
  }
  static sc::Image& panel(sc::RectTransform& parent, sc::Rect area, sc::Color color, float radius = 0.0f) {
    sc::RectTransform& rect = element(parent, area);
    sc::Image& image = rect.gameObject().addComponent<sc::Image>();
    image.setColor(color);
    // A radius of 0 leaves a plain rectangle with no border, since the border belongs to the
    // rounded look.
    if (radius > 0.0f) {
      auto& look = rect.gameObject().addComponent<sc::UiRoundedPanel>();
      look.setCornerRadius(radius);
      look.setBorderWidth(4);
      look.setBorderColor({1, 1, 1, 0.8f});
    }
    return image;
  }
  static sc::Image& sprite(sc::RectTransform& parent, sc::Rect area, const char* name) {
    sc::Image& image = element(parent, area).gameObject().addComponent<sc::Image>();
    image.setSprite({name, {64, 64}, {}});
    return image;
  }
  static sc::Text& text(sc::RectTransform& parent, sc::Rect area, std::string content, int size,
                        sc::UiAlignment alignment = sc::UiAlignment::Center) {
    sc::Text& label = element(parent, area).gameObject().addComponent<sc::Text>();
    label.setText(std::move(content));
    label.setFontSize(size);
    label.setAlignment(alignment);
    return label;
  }
  // Two elements over the same area: a track with round ends, then a square-ended fill cut to the
  // given share. An amount of 0.65 on the 300 wide energy bar shows 195 of it.
  static sc::Image& bar(sc::RectTransform& parent, sc::Rect area, float amount) {
    panel(parent, area, {0.1f, 0.1f, 0.2f, 0.8f}, area.height / 2);
    sc::Image& fill = panel(parent, area, {0.3f, 0.9f, 0.4f});
    fill.setType(sc::ImageType::Filled);
    fill.setFillMethod(sc::FillMethod::Horizontal);
    fill.setFillAmount(amount);
    return fill;
  }

  void buildTopBar(sc::RectTransform& root) {
    sc::RectTransform& top = *panel(root, {0, 1720, 1080, 200}, {0.05f, 0.2f, 0.35f, 0.9f}).rectTransform();
    sprite(top, {30, 60, 90, 90}, "coin");
    // The text belongs to its object in the world; money_ only points at it, for the run that
    // changes it each frame.
    money_ = &text(top, {130, 60, 300, 90}, "12 480", 56, sc::UiAlignment::Left);
    text(top, {390, 100, 300, 80}, "Level 27", 60);
    bar(top, {390, 40, 300, 40}, 0.65f);
    text(top, {390, 40, 300, 40}, "Energy 65%", 28);
    sprite(top, {960, 60, 90, 90}, "gem");
    sc::Image& timer = panel(top, {840, 60, 90, 90}, {1, 1, 1, 0.9f});
    timer.setType(sc::ImageType::Filled);
    timer.setFillAmount(0.3f);
  }

  // The index picks a title, so it must stay within 0 to 4. The titles mix Latin, Arabic, Japanese
  // and Hebrew, which brings right-to-left text and several scripts into the measured frame.
  void buildMission(sc::RectTransform& root, int index) {
    const char* const titles[] = {"Catch 20 red fish", "اصطد 20 سمكة", "Fill the aquarium", "大きな魚を釣ろう",
                                  "תפוס את הדג הגדול"};
    sc::Image& card = panel(root, {60, 1480.0f - 165.0f * index, 960, 150}, {0.1f, 0.3f, 0.5f, 0.9f}, 30);
    sc::RectTransform& c = *card.rectTransform();
    sprite(c, {20, 25, 100, 100}, "fish");
    text(c, {140, 80, 560, 60}, titles[index], 40, sc::UiAlignment::Left);
    // Bar and label are set separately: the last card fills 0.72 of the bar but reads 16 / 20.
    bar(c, {140, 25, 480, 40}, 0.2f + 0.13f * index);
    text(c, {140, 25, 480, 40}, std::to_string(4 + 3 * index) + " / 20", 28);
    sprite(c, {720, 40, 70, 70}, "coin");
    text(c, {800, 40, 140, 70}, fmt::format("+{}", 100 * (index + 1)), 40);
  }

  void buildPages(sc::RectTransform& root) {
    sc::RectTransform& viewport = element(root, {90, 350, 900, 360});
    sc::SnappingScrollView& view = viewport.gameObject().addComponent<sc::SnappingScrollView>();
    sc::RectTransform& content = element(viewport, {0, 0, 900, 360});
    content.gameObject().addComponent<sc::HorizontalLayoutGroup>();
    view.setContent(&content);
    for (int i = 0; i < 5; ++i) {
      // Each page is as wide as the viewport and starts at 0; placing them in a row is left to the
      // layout group on the content.
      sc::Image& page = panel(content, {0, 0, 900, 360}, {0.2f, 0.5f, 0.7f, 0.9f}, 40);
      sc::RectTransform& p = *page.rectTransform();
      sprite(p, {330, 100, 240, 240}, i % 2 ? "fish" : "gem");
      text(p, {0, 20, 900, 80}, "Stage " + std::to_string(i + 1), 48);
    }
    // Comes last, when the content is set and holds all its pages.
    view.setup();
  }

  void buildBadge(sc::RectTransform& root, sc::Rect area, int index) {
    sc::Image& badge = panel(root, area, {0.8f, 0.2f, 0.3f, 0.9f}, 25);
    text(*badge.rectTransform(), {0, 0, area.width, area.height}, fmt::format("x{}", index + 2), 30);
  }

  void buildButton(sc::RectTransform& root, sc::Rect area, const char* label) {
    sc::Image& button = panel(root, area, {0.95f, 0.6f, 0.2f}, 40);
    sc::RectTransform& b = *button.rectTransform();
    // Centres the 100 wide star: in a 235 wide button it starts at 67.5. It sits directly above
    // the label, which ends at 80.
    sprite(b, {area.width / 2 - 50, 80, 100, 100}, "star");
    text(b, {0, 10, area.width, 70}, label, 40);
  }

  // Declared first so that it is destroyed last, after whatever the world and renderer hold.
  std::unique_ptr<sc::OffscreenGlContext> context_;
  std::unique_ptr<sc::World> world_;
  std::shared_ptr<sc::UiRenderer> renderer_;
  sc::Text* money_ = nullptr;
};

void uiFrame(benchmark::State& state) {
  InterfaceScreen screen(state);
  if (!screen.ready()) return;
  if (state.range(0) > 0) screen.build();
  // One frame before timing starts, so work done only for the first frame stays out of the result.
  screen.frame();
  int coins = 12480;
  for (auto _ : state) {
    // The value differs on every pass, so the text never equals the one before. Only argument 2
    // gets here, and build() has run for it, so money() isn't null.
    if (state.range(0) == 2) screen.money()->setText(std::to_string(++coins));
    screen.frame();
  }
  // Describes the last frame drawn, so it is read after the loop.
  const sc::UiDrawList& drawn = screen.renderer().lastDrawList();
  state.counters["draws"] = static_cast<double>(drawn.batches().size());
  state.counters["vertices"] = static_cast<double>(drawn.vertices().size());
}
BENCHMARK(uiFrame)->DenseRange(0, 2)->ArgNames({"interface"})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
