/*
 * Assembles the two bonuses in code, each in its own build function: world objects and interface
 * panels are created, then their references are written into the public fields of the components
 * that run them. The descriptions come from HappyBonusManager and end up in each bonus's m_data,
 * where a null leaves the bonus in the scene but locked. Both functions share the helpers for
 * meshes, materials, animators and sparkles. Nothing is kept here once Build returns; from then on
 * the components work through those fields and the game's events.
 */
#include "fishtank/bonuses/TankBonusesBuilder.h"

#include "engine/art/ArtLibrary.h"
#include "engine/art/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fisherman/FishermanRig.h"
#include "fishtank/HappyBonusManager.h"
#include "fishtank/bonuses/MagnetMotion.h"
#include "fishtank/bonuses/RecyclerBonus.h"
#include "fishtank/bonuses/SlowMotionBonus.h"
#include "fishtank/bonuses/SlowMotionButton.h"
#include "fishtank/bonuses/SlowMotionUI.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "ui/widgets/ScreenWidgets.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::FishTank {

namespace {

namespace LocKeys = Kestrel::Distribution::LocKeys;
namespace Palette = Brindle::UI::Palette;
using Brindle::UI::addLabel;
using Brindle::UI::addPlaced;
using Brindle::UI::addRoundedPanel;
using Brindle::UI::addStretched;

constexpr sc::Color kIce{0.55f, 0.85f, 1.0f, 1.0f};
constexpr sc::Color kDimmed{0.42f, 0.46f, 0.55f, 1.0f};
constexpr sc::Vec3 kMagnetHang{0.0f, 1.7f, 0.9f};  // under the post's arm
// Local to the container, one slot on either side of the post. With the container at x 3.4 and z
// -1.2, the slots stand at x 2.8 and 4.0, both at z 0.4.
constexpr sc::Vec3 kSlotOffsets[] = {{-0.6f, 0.0f, 1.6f}, {0.6f, 0.0f, 1.6f}};


// Seeded of their own: the bonuses' effects leave the world's random draws (the fish, the
// rubbish) as they are without them.
sc::ParticleSettings sparkles(sc::Color colour, float rate, std::uint64_t seed) {
  sc::ParticleSettings settings;
  settings.seed = seed;
  // The effect must start silent: SlowMotionButton begins with IsFXActive false, so its first
  // setEffectPlaying(false) returns early and would not stop an effect already running.
  settings.playOnAwake = false;
  settings.looping = true;
  // Together with the lifetimes below this sets how dense the effect looks: at 40 a second, living
  // 0.4 to 0.9 seconds, about 16 to 36 sparkles are alive at once.
  settings.emissionRate = rate;
  settings.startSize = {0.06f, 0.14f};
  settings.startSpeed = {0.3f, 0.9f};
  settings.startLifetime = {0.4f, 0.9f};
  settings.spreadAngle = 180.0f;
  settings.startColor = colour;
  return settings;
}

// Draws the object with the art library's opaque material. The renderer is returned because the
// recycler needs the magnet's.
sc::MeshRenderer& showMesh(sc::World& world, sc::GameObject& object, std::string_view key, sc::Mesh (*build)()) {
  sc::art::ArtLibrary& art = world.system<sc::art::ArtLibrary>();
  return object.addComponent<sc::MeshRenderer>(art.mesh(key, build), art.material(sc::art::ArtMaterial::Opaque));
}

// Makes a new material on each call instead of tinting the library's opaque one, which the post
// and the padlock are drawn with too.
std::shared_ptr<sc::Material> magnetMaterial(std::string name, sc::Color tint) {
  auto material = std::make_shared<sc::Material>("Standard");
  material->setName(std::move(name));
  material->setColor("_BaseColor", tint);
  return material;
}

// Puts the animator and the MagnetMotion that refers to it on the same object. The controller and
// the kind must belong together: SwingController with Swing, LockController with LockOpening.
sc::Animator& addAnimated(sc::GameObject& object, sc::AnimatorController controller, MagnetMotion::Kind kind) {
  sc::Animator& animator = object.addComponent<sc::Animator>(std::move(controller));
  MagnetMotion& motion = object.addComponent<MagnetMotion>();
  motion.animator = animator;
  motion.kind = kind;
  return animator;
}

void buildSlowMotion(sc::World& world, sc::RectTransform& overlay, const HappyBonusManager* bonuses) {
  // If there is no manager, m_data is null; Activate then returns before it sets IsActive, and the
  // fish's factor stays at 1.
  world.createObject("SlowMotionBonus").addComponent<SlowMotionBonus>().m_data =
      bonuses ? bonuses->FindBonus<SlowMotionBonusConfigData>() : nullptr;

  // The tint goes under everything else of the level's interface.
  sc::RectTransform& tint = addStretched(overlay, "SlowMotionUI");
  tint.transform().setSiblingIndex(0);
  addRoundedPanel(tint, sc::Color{0.55f, 0.85f, 1.0f, 0.16f}, 0.0f, 40.0f, sc::Color{0.72f, 0.93f, 1.0f, 0.7f})
      .setRaycastTarget(false);
  // Over the sand, clear of the water the net flies over, as long as the tint shows.
  sc::RectTransform& banner = addPlaced(tint, "SlowMotionBanner", {{0.5f, 0.0f}, {60.0f, 330.0f}, {560.0f, 100.0f}});
  addRoundedPanel(banner, Palette::kPanel, 50.0f, 4.0f, kIce).setRaycastTarget(false);
  sc::Text& title = addLabel(banner, "Text", 50, sc::UiAlignment::Center, 10.0f);
  title.setColor(kIce);
  title.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(LocKeys::SlowMotion);
  // One group on the tint's root fades the panel and the banner together.
  sc::CanvasGroup& tintGroup = tint.gameObject().addComponent<sc::CanvasGroup>();
  // Clear from the start, so no tint flashes up before SlowMotionUI's first update sets the alpha.
  tintGroup.setAlpha(0.0f);
  tint.gameObject().addComponent<SlowMotionUI>().m_canvasGroup = tintGroup;

  sc::RectTransform& indicator = addPlaced(overlay, "SlowMotionButton", {{0.0f, 0.0f}, {40.0f, 300.0f}, {150.0f, 150.0f}});
  // SlowMotionButton hides the icon, the lock and the hint at once through this group's alpha, as
  // they all hang under the indicator. It takes no touches, even while visible.
  sc::CanvasGroup& group = indicator.gameObject().addComponent<sc::CanvasGroup>();
  group.setInteractable(false);
  group.setBlocksRaycasts(false);
  // Active and Inactive both fill the indicator and so overlap; showUnlockState switches one on
  // and the other off.
  sc::RectTransform& active = addStretched(indicator, "Active");
  sc::Image& icon = addRoundedPanel(active, Palette::kPanel, 75.0f, 6.0f, kIce);
  icon.setRaycastTarget(false);
  sc::Text& activeGlyph = addLabel(active, "Glyph", 84, sc::UiAlignment::Center);
  activeGlyph.setText("\u2744");
  activeGlyph.setColor(kIce);
  sc::RectTransform& inactive = addStretched(indicator, "Inactive");
  addRoundedPanel(inactive, Palette::kShade, 75.0f, 6.0f, kDimmed).setRaycastTarget(false);
  sc::Text& inactiveGlyph = addLabel(inactive, "Glyph", 84, sc::UiAlignment::Center);
  inactiveGlyph.setText("\u2744");
  inactiveGlyph.setColor(kDimmed);
  // A child of Inactive, so the lock disappears with the dimmed icon once the bonus is unlocked.
  sc::RectTransform& lock = addPlaced(inactive, "Lock", {{1.0f, 0.0f}, {6.0f, -6.0f}, {64.0f, 64.0f}});
  Brindle::UI::addKitImage(lock, "Lock").setRaycastTarget(false);

  sc::RectTransform& caption = addPlaced(indicator, "Instruction", {{1.0f, 0.5f}, {20.0f, 0.0f}, {720.0f, 150.0f}});
  // A left-middle pivot on a right-middle anchor makes the hint extend away from the indicator
  // instead of lying over it.
  caption.setPivot({0.0f, 0.5f});
  addRoundedPanel(caption, Palette::kPanel, 30.0f, 4.0f).setRaycastTarget(false);
  sc::Text& hint = addLabel(caption, "Text", 40, sc::UiAlignment::Center, 18.0f);
  hint.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(LocKeys::SlowMotionHint);

  // Stands in the world by the fisherman, outside the indicator's canvas group. Hiding the
  // indicator therefore does not hide the sparkles; they end when the bonus is no longer active.
  sc::GameObject& effectObject = world.createObject("SlowMotionSparkles");
  effectObject.transform().setPosition(Brindle::Gameplay::FishermanRig::kFishermanPosition +
                                       Brindle::Gameplay::FishermanRig::kSparklesOffset);
  // Added after SlowMotionBonus has been created, since the button's OnStart fetches that instance
  // once and keeps it.
  SlowMotionButton& button = indicator.gameObject().addComponent<SlowMotionButton>();
  button.m_canvasGroup = group;
  button.m_instructionText = caption.gameObject();
  button.m_icon = icon;
  button.m_activeImage = active.gameObject();
  button.m_inactiveImage = inactive.gameObject();
  button.m_activePS = effectObject.addComponent<sc::ParticleEffect>(sparkles(kIce, 40.0f, 0x51077));
  // Read right to left, the indicator and its hint swap sides; the magnet's hint stays by the magnet.
  Brindle::UI::RightToLeftLayout::MatchLayer(indicator);
}

void buildRecycler(sc::World& world, sc::RectTransform& overlay, const HappyBonusManager* bonuses) {
  // Parent of the post, magnet, padlock, sparkles and slots, whose positions are local to it:
  // moving the container moves the whole set.
  sc::GameObject& container = world.createObject("Recycler");
  container.transform().setPosition({TankBonusesBuilder::kMagnetX, 0.0f, TankBonusesBuilder::kMagnetZ});
  showMesh(world, world.createObject("Post", &container.transform()), "Recycler/Post", sc::art::buildMagnetPostMesh);

  sc::GameObject& magnet = world.createObject("Magnet", &container.transform());
  magnet.transform().setLocalPosition(kMagnetHang);
  sc::MeshRenderer& magnetRenderer = showMesh(world, magnet, "Recycler/Magnet", sc::art::buildMagnetMesh);
  sc::Animator& swing = addAnimated(magnet, MagnetMotion::SwingController(), MagnetMotion::Kind::Swing);

  sc::GameObject& padlock = world.createObject("Padlock", &container.transform());
  // Works out at (0, 1.8, 0.65) in the container. The padlock hangs beside the magnet in the
  // hierarchy, not under it, so the magnet's swing does not carry it along.
  padlock.transform().setLocalPosition(kMagnetHang + sc::Vec3(0.0f, 0.1f, -0.25f));
  showMesh(world, padlock, "Recycler/Padlock", sc::art::buildPadlockMesh);
  sc::Animator& opening = addAnimated(padlock, MagnetMotion::LockController(), MagnetMotion::Kind::LockOpening);

  sc::GameObject& sparkleObject = world.createObject("MagnetSparkles", &container.transform());
  // Local height 1.1, which is 0.6 below the point the magnet hangs from.
  sparkleObject.transform().setLocalPosition(kMagnetHang + sc::Vec3(0.0f, -0.6f, 0.0f));

  // Beside the magnet, not on it: the magnet is hidden below the cohort, the bonus goes on listening.
  RecyclerBonus& recycler = world.createObject("RecyclerBonus").addComponent<RecyclerBonus>();
  recycler.m_data = bonuses ? bonuses->FindBonus<RecyclerBonusConfigData>() : nullptr;
  recycler.m_container = container;
  for (int slot = 0; slot < 2; ++slot) {
    // Objects are numbered from 1 while the loop counts from 0: slot 0 makes AttractorSlot1 and
    // fills m_attractorSlot1.
    sc::GameObject& point = world.createObject("AttractorSlot" + std::to_string(slot + 1), &container.transform());
    point.transform().setLocalPosition(kSlotOffsets[slot]);
    (slot == 0 ? recycler.m_attractorSlot1 : recycler.m_attractorSlot2) = point.transform();
  }
  recycler._activePS = sparkleObject.addComponent<sc::ParticleEffect>(sparkles(sc::Color{1.0f, 0.85f, 0.35f, 1.0f}, 25.0f, 0x3A6E7));
  recycler.m_magnetAnimator = swing;
  recycler.m_lockAnimator = opening;
  recycler.m_magnetRenderer = magnetRenderer;
  // Until one of these two materials is set on the renderer, the magnet is drawn with the opaque
  // one showMesh gave it.
  recycler.m_magnetEnabledMaterial = magnetMaterial("Recycler/Enabled", sc::Color::white());
  recycler.m_magnetDisabledMaterial = magnetMaterial("Recycler/Disabled", sc::Color{0.55f, 0.55f, 0.6f, 1.0f});

  // Above the magnet, clear of the slow-motion hint beside its indicator.
  sc::RectTransform& caption = addPlaced(overlay, "RecyclerHint", {{1.0f, 0.0f}, {-30.0f, 900.0f}, {620.0f, 150.0f}});
  addRoundedPanel(caption, Palette::kPanel, 30.0f, 4.0f).setRaycastTarget(false);
  sc::Text& hint = addLabel(caption, "Text", 40, sc::UiAlignment::Center, 18.0f);
  hint.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(LocKeys::RecyclerHint);
  // This hint has no canvas group, so it is shown and hidden by switching the whole object.
  recycler.m_unlockText = caption.gameObject();
}

}  // namespace

// Must run before the scene makes the level's schools, because SlowMotionBonus has to update ahead
// of them for its factor to count in the same frame. The manager must exist by now as well: it is
// looked up once, and m_data is not filled in later here.
void TankBonusesBuilder::Build(sc::World& world, sc::RectTransform& overlayLayer) {
  // The descriptions the tank's happiness unlocks, the very ones it lists: without it no bonus acts.
  const HappyBonusManager* bonuses = HappyBonusManager::Instance();
  buildSlowMotion(world, overlayLayer, bonuses);
  buildRecycler(world, overlayLayer, bonuses);
}

}  // namespace Kestrel::FishTank
