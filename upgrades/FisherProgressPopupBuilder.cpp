/*
 * Assembles the fisher's progress popup from UI elements at run time and fills in the references
 * that FisherProgressPopup works through. The local helpers each add one piece, and those that
 * return it let the build function keep it in a popup field. Cards are not built up front: the
 * popup gets a factory, m_UnitTemplate, that adds one card to the parent it is given. Two world
 * objects are created outside the popup's tree, the confetti and the FisherProgression with its
 * energy reward. Connecting is a separate step, since it needs both the finished popup and an
 * upgrade hub.
 */
#include "upgrades/FisherProgressPopupBuilder.h"

#include "core/Runtime.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fisherman/EnergyReward.h"
#include "fisherman/FishermanRig.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/ScreenWidgets.h"
#include "upgrades/FisherProgressPopup.h"
#include "upgrades/FisherProgression.h"
#include "upgrades/UpgradeButtonController.h"
#include "upgrades/UpgradeScriptableObject.h"
#include "upgrades/UpgradeType.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradeUIHub.h"

#include <string>

namespace Brindle::UI {

namespace {

namespace LocKeys = Kestrel::Distribution::LocKeys;

constexpr sc::Vec2 kPanelSize{1000.0f, 1180.0f};
constexpr sc::Vec2 kStripSize{1000.0f, 330.0f};
// 40 units less than the strip's height. At FisherProgressUnit::kHighlightedScale a card grows to
// 290 * 1.3 = 377, taller than the strip's 330.
constexpr float kCardHeight = 290.0f;
// Same values as FisherProgressUnit::m_UnlockedColor, which a card takes when it stops being
// highlighted. Change both together, or a fresh card and a reached one will differ.
constexpr sc::Color kCardBackground{0.16f, 0.45f, 0.75f, 1.0f};
// Alpha 0 keeps the glow invisible at first. Highlight() fades the alpha alone, so the yellow set
// here is the one that shows.
constexpr sc::Color kGlow{1.0f, 0.85f, 0.35f, 0.0f};
constexpr sc::Color kStatBox{0.10f, 0.25f, 0.42f, 1.0f};
constexpr const char* kEnergyIcon = "icons/items/Energy";
constexpr const char* kFisherIcon = "icons/items/UpgradeFisher";

// Leaves the wording to a Translator component, which gets its own copy of the key, so the view
// need not outlive the call.
void translate(sc::Text& text, std::string_view key) {
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(key);
}

// Takes the name of a kit sprite, where addIcon takes an icon path. Neither picture is a raycast
// target, so it does not catch touches meant for what lies behind it.
sc::Image& addPicture(sc::RectTransform& parent, std::string name, std::string_view sprite, const Placement& placement) {
  sc::RectTransform& element = addPlaced(parent, std::move(name), placement);
  sc::Image& image = element.gameObject().addComponent<sc::Image>();
  image.setSprite(kitSprite(sprite));
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  return image;
}

sc::Image& addIcon(sc::RectTransform& parent, std::string name, std::string_view icon, const Placement& placement) {
  sc::RectTransform& element = addPlaced(parent, std::move(name), placement);
  sc::Image& image = element.gameObject().addComponent<sc::Image>();
  image.setSprite({std::string(icon), {128.0f, 128.0f}, sc::Vec4(0.0f)});
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  return image;
}

// One card: a glow and turning rays behind a rounded face, the reward's icon with a question mark
// over it while locked, and the level badge at its foot.
FisherProgressUnit& addCard(sc::RectTransform& strip, float width) {
  // Children are added back to front: glow, rays, face, then what lies on the face. The root
  // carries the CanvasGroup through which Init() hides or shows the whole card.
  sc::RectTransform& root = addPlaced(strip, "FisherProgressCard", {{0.5f, 0.5f}, {}, {width, kCardHeight}});
  FisherProgressUnit& unit = root.gameObject().addComponent<FisherProgressUnit>();
  unit.m_CanvasGroup = root.gameObject().addComponent<sc::CanvasGroup>();
  // The negative inset lets the glow reach 14 units past the card's edges, while the face is inset
  // by 10, so a rim of light can show around it.
  sc::Image& glow = addRoundedPanel(addStretched(root, "Highlight", -14.0f), kGlow, 40.0f);
  glow.setRaycastTarget(false);
  unit.m_Highlight = glow;
  sc::Image& rays = addPicture(root, "Rays", "Star", {{0.5f, 0.55f}, {}, {width * 1.1f, width * 1.1f}});
  // Clear until Highlight() turns the rays white and starts them turning.
  rays.setColor({1.0f, 1.0f, 1.0f, 0.0f});
  unit.m_Rays = rays;
  sc::RectTransform& face = addStretched(root, "Face", 10.0f);
  sc::Image& background = addRoundedPanel(face, kCardBackground, 28.0f, 4.0f, Palette::kPanelBorder);
  background.setRaycastTarget(false);
  unit.m_Background = background;
  unit.m_Icon = addIcon(face, "Icon", kEnergyIcon, {{0.5f, 0.6f}, {}, {width * 0.62f, width * 0.62f}});
  // Same placement as the icon, so the mark lies right over it. The label stays in place; Lock()
  // writes the question mark into it and Highlight() empties it.
  sc::Text& mark = addLabel(addPlaced(face, "QuestionMark", {{0.5f, 0.6f}, {}, {width * 0.62f, width * 0.62f}}), "Text",
                            96, sc::UiAlignment::Center);
  mark.setText("");
  unit.m_QuestionMark = mark;

  sc::RectTransform& badge = addPlaced(face, "LevelIndicator", {{0.5f, 0.0f}, {0.0f, 14.0f}, {110.0f, 64.0f}});
  // Added before its two panels because their starting colours are read from this component's
  // fields.
  FisherLevelIndicator& indicator = badge.gameObject().addComponent<FisherLevelIndicator>();
  sc::Image& badgeBackground = addRoundedPanel(addStretched(badge, "Background"), indicator.m_BackgroundStandardColor, 30.0f);
  badgeBackground.setRaycastTarget(false);
  indicator.m_LevelIndicatorBackground = badgeBackground;
  // Inset by 5 with a corner radius 5 smaller than the background's (30 - 5 = 25), so the rim
  // keeps an even width round the corners.
  sc::Image& badgeFill = addRoundedPanel(addStretched(badge, "Fill", 5.0f), indicator.m_StandardColor, 25.0f);
  badgeFill.setRaycastTarget(false);
  indicator.m_LevelIndicator = badgeFill;
  sc::Text& level = addLabel(badge, "Text", 40, sc::UiAlignment::Center);
  level.setWraps(false);
  unit.m_Text = level;
  unit.LevelIndicator = indicator;
  return unit;
}

// A box with a translated caption over a value.
sc::Text& addStat(sc::RectTransform& panel, std::string name, std::string_view caption, float x) {
  // x is measured from the panel's centre line. Boxes 290 wide at -320, 0 and 320 leave gaps of
  // 30, and the outer edges at 465 stay inside the panel's half width of 500.
  sc::RectTransform& box = addPlaced(panel, std::move(name), {{0.5f, 1.0f}, {x, -420.0f}, {290.0f, 170.0f}});
  addRoundedPanel(box, kStatBox, 26.0f).setRaycastTarget(false);
  sc::Text& title = addLabel(addPlaced(box, "Caption", {{0.5f, 1.0f}, {0.0f, -10.0f}, {270.0f, 56.0f}}), "Text", 34,
                             sc::UiAlignment::Center);
  fitOnOneLine(title);
  translate(title, caption);
  // Gets no Translator, unlike the caption: this label is returned for the popup to keep.
  sc::Text& value = addLabel(addPlaced(box, "Value", {{0.5f, 0.0f}, {0.0f, 14.0f}, {270.0f, 84.0f}}), "Text", 64,
                             sc::UiAlignment::Center);
  value.setWraps(false);
  value.setColor(Palette::kGold);
  return value;
}

// m_EnergyReward must be set before the reward table is built, because GenerateRewards() returns
// an empty table without it.
void addProgression(sc::World& world, FisherProgressPopup& popup) {
  sc::GameObject& object = world.createObject("FisherProgression");
  Gameplay::EnergyReward& energy = object.addComponent<Gameplay::EnergyReward>();
  energy.Icon(kEnergyIcon);
  Gameplay::FisherProgression& progression = object.addComponent<Gameplay::FisherProgression>();
  progression.m_EnergyReward = energy;
  popup.m_Progression = progression;
}

}  // namespace

FisherProgressPopup& buildFisherProgressPopup(sc::World& world, sc::RectTransform& popupsLayer) {
  sc::RectTransform& root = addStretched(popupsLayer, "FisherProgressPopup");
  sc::CanvasGroup& group = root.gameObject().addComponent<sc::CanvasGroup>();

  sc::RectTransform& shade = addStretched(root, "FisherProgressBackground");
  sc::Image& shadeImage = addRoundedPanel(shade, Palette::kShade, 0.0f);
  // The shade covers the whole layer and catches touches, so a tap beside the panel lands on the
  // close button added next.
  shadeImage.setRaycastTarget(true);
  sc::Button& close = shade.gameObject().addComponent<sc::Button>();

  sc::RectTransform& panel = addPlaced(root, "Panel", {{0.5f, 0.5f}, {0.0f, 60.0f}, kPanelSize});
  // The panel catches touches as well. It is a sibling of the shade, not its child, so a tap on
  // the panel does not count as a tap on the shade's button.
  addRoundedPanel(panel, Palette::kCard, 44.0f, 5.0f, Palette::kPanelBorder).setRaycastTarget(true);
  sc::Text& title = addLabel(addPlaced(panel, "Title", {{0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 90.0f}}), "Text", 64,
                             sc::UiAlignment::Center);
  fitOnOneLine(title);
  translate(title, LocKeys::FisherProgress);
  addIcon(panel, "CharacterIcon", kFisherIcon, {{0.5f, 1.0f}, {0.0f, -130.0f}, {180.0f, 180.0f}});
  // Touching the shade around the panel closes it too; this is the button that says so.
  sc::Button& closeButton = addKitButton(panel, "FisherProgressCloseButton", "ButtonRed",
                                         {{1.0f, 1.0f}, {-20.0f, 40.0f}, {110.0f, 110.0f}}, 56);
  if (sc::Text* label = closeButton.gameObject().getComponentInChildren<sc::Text>()) label->setText("X");

  sc::RectTransform& viewport = addPlaced(panel, "PanelBG", {{0.5f, 1.0f}, {0.0f, -640.0f}, kStripSize});
  const float unitWidth = kStripSize.x / static_cast<float>(FisherProgressPopup::kCardsAcross);
  // Anchor and pivot both sit on the left edge, so position 0 lines the first card up with the
  // viewport's left side and a shift of -unitWidth moves the strip by one card.
  sc::RectTransform& strip = addPlaced(viewport, "Strip", {{0.0f, 0.5f}, {}, {unitWidth * 6.0f, kStripSize.y}});
  strip.setPivot({0.0f, 0.5f});
  strip.setAnchoredPosition({0.0f, 0.0f});
  sc::HorizontalLayoutGroup& layout = strip.gameObject().addComponent<sc::HorizontalLayoutGroup>();
  layout.setChildAlignment(sc::UiAlignment::Left);
  // The layout only places the cards. They keep the width and height that addCard gave them.
  layout.setControlChildSize(false, false);
  layout.setChildForceExpand(false, false);

  sc::RectTransform& unlock = addPlaced(panel, "UnlockText", {{0.5f, 1.0f}, {0.0f, -990.0f}, {940.0f, 80.0f}});
  FishermancardUnlockText& unlockText = unlock.gameObject().addComponent<FishermancardUnlockText>();
  unlockText.m_CanvasGroup = unlock.gameObject().addComponent<sc::CanvasGroup>();
  sc::Text& unlockLine = addLabel(unlock, "Text", 44, sc::UiAlignment::Center);
  fitOnOneLine(unlockLine);
  unlockLine.setColor(Palette::kGold);
  unlockText.m_Text = unlockLine;

  // The offset of -130 from the panel's bottom edge puts this button below the panel, over the
  // shade.
  sc::Button& upgrade = addKitButton(panel, "FisherProgressUpgradeButton", "ButtonGreen",
                                     {{0.5f, 0.0f}, {0.0f, -130.0f}, {520.0f, 130.0f}}, 52);
  if (sc::Text* label = upgrade.gameObject().getComponentInChildren<sc::Text>()) translate(*label, LocKeys::FreeLevel);
  addVideoMark(upgrade);

  FisherProgressPopup& popup = root.gameObject().addComponent<FisherProgressPopup>();
  popup.m_CanvasGroup = group;
  popup.m_Container = strip;
  popup.m_PanelBG = viewport;
  popup.m_BackgroundButton = close;
  popup.m_CloseButton = closeButton;
  popup.m_UpgradeButton = upgrade;
  popup.m_UnlockText = unlockText;
  popup.m_CurrentLevelText = addStat(panel, "LevelStat", LocKeys::Level, -320.0f);
  popup.m_NbSpeciesText = addStat(panel, "SpeciesStat", LocKeys::SpeciesSeen, 0.0f);
  // m_NbPlacesVisitedText holds the value shown under the best payout caption.
  popup.m_NbPlacesVisitedText = addStat(panel, "BestPayoutStat", LocKeys::BestPayout, 320.0f);
  // unitWidth is captured by value because the factory is called after this function has returned.
  popup.m_UnitTemplate = [unitWidth](sc::RectTransform& into) -> FisherProgressUnit& { return addCard(into, unitWidth); };
  // Counts the entries of the fisher's upgrade track asset. FisherProgression::kLevels, the size
  // of the reward table, is a separate constant.
  popup.m_UpgradeLevels = static_cast<int>(
      Data::UpgradeScriptableObject::Load(Gameplay::Runtime::assets(),
                                          Data::UpgradeScriptableObject::kTrackAssets[static_cast<std::size_t>(kFisherTrack)])
          .upgradeDatas.size());
  // The confetti stands in the world at the fisherman's sparkles position and is not part of the
  // popup's layout.
  sc::GameObject& confetti = sc::art::buildConfetti(world);
  confetti.transform().setPosition(Gameplay::FishermanRig::kFishermanPosition + Gameplay::FishermanRig::kSparklesOffset);
  popup.m_ConfettiRain = confetti;
  addProgression(world, popup);
  return popup;
}

// Does nothing when the hub has no panel or the panel has no fisher button; the button's tap then
// finds no hook to call.
void connectFisherProgressPopup(UpgradeUIHub& upgrades, FisherProgressPopup& popup) {
  UpgradeUIController* panel = upgrades.m_UiControllerNew.get();
  UpgradeButtonController* fisher = panel ? panel->fisherUpgradeButtonController.get() : nullptr;
  if (!fisher) return;
  // The hook can be called long after this function ends, so it holds a Ref and looks the popup up
  // again on each call, doing nothing if it is gone.
  const sc::Ref<FisherProgressPopup> target = popup;
  fisher->showFisherProgressPopup = [target](int level) {
    if (FisherProgressPopup* shown = target.get()) shown->ShowPopupAtLevel(level);
  };
}

}  // namespace Brindle::UI
