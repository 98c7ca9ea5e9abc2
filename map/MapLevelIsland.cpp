/*
 * Runs an island's name tag, which has three faces stacked on one spot: the level text, a padlock
 * and a star on a tick-coloured disc. BuildLabel creates the faces and keeps references to them;
 * Init and the two Mark methods then choose the visible one through show. The island and its tag
 * are separate objects, joined by the label reference here and by the follower's anchor.
 */
#include "map/MapLevelIsland.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/LevelTitle.h"
#include "ui/widgets/ScreenWidgets.h"
#include "ui/widgets/WorldLabel.h"

namespace Brindle::Gameplay {

namespace {

using UI::Placement;

constexpr sc::Vec2 kTagSize{340.0f, 110.0f};
constexpr sc::Color kTagFill{0.05f, 0.16f, 0.30f, 0.85f};
constexpr sc::Color kBonusFill{0.55f, 0.22f, 0.62f, 0.9f};
constexpr sc::Color kTick{0.36f, 0.86f, 0.30f, 1.0f};

void setShown(sc::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void MapLevelIsland::BuildLabel(sc::RectTransform& labels, sc::Camera* camera) {
  sc::RectTransform& tag = labels.addChild("IslandTag");
  tag.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  tag.setSizeDelta(kTagSize);
  // Lets touches pass through the tag to whatever lies under it.
  tag.gameObject().addComponent<sc::CanvasGroup>().setBlocksRaycasts(false);
  label_ = tag.gameObject();
  Brindle::UI::WorldLabel& follower = tag.gameObject().addComponent<Brindle::UI::WorldLabel>();
  follower.anchor = uiParent;
  follower.camera = sc::Ref<sc::Camera>(camera);

  sc::RectTransform& text = UI::addStretched(tag, "LevelText");
  UI::addRoundedPanel(text, kTagFill, 40.0f, 5.0f);
  // The text is a child of the filled panel. Init and show reach the panel as the text's parent,
  // so putting another object between them would recolour or hide the wrong one.
  _levelText = UI::fitOnOneLine(UI::addLabel(text, "Label", 56, sc::UiAlignment::Center, 16.0f));

  sc::RectTransform& lock = UI::addPlaced(tag, "LockedIcon", Placement{{0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f}});
  UI::addRoundedPanel(lock, kTagFill, 60.0f, 5.0f);
  UI::addKitImage(UI::addStretched(lock, "Padlock", 18.0f), "Lock");
  _lockedIcon = lock.gameObject();

  sc::RectTransform& done = UI::addPlaced(tag, "CompletedIcon", Placement{{0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 130.0f}});
  UI::addRoundedPanel(done, kTick, 65.0f, 6.0f, UI::Palette::kText);
  UI::addKitImage(UI::addStretched(done, "Star", 20.0f), "Star");
  _completedIcon = done.gameObject();
}

void MapLevelIsland::OnCreate() {
  // Rewrites the caption when the language changes; writeText does nothing while there is no text
  // yet.
  listen(Kestrel::Distribution::Localization::languageChanged, [this] { writeText(); });
}

void MapLevelIsland::Init(int levelNumber, bool isOnCurrentStage, bool isCompleted, bool isBonusLevel) {
  LevelNumber = levelNumber;
  IsBonusLevel = isBonusLevel;
  isCompleted_ = isCompleted;
  writeText();
  if (sc::Text* text = _levelText.get(); text && isBonusLevel)
    if (auto* panel = text->transform().parent()->gameObject().getComponent<sc::Image>()) panel->setColor(kBonusFill);
  // Being off the current stage wins over being completed: a won level on the previous stage shows
  // its padlock, although IsCompleted is true. Just one of the three flags is ever set here.
  show(!isOnCurrentStage, isOnCurrentStage && isCompleted, isOnCurrentStage && !isCompleted);
}

void MapLevelIsland::writeText() {
  if (sc::Text* text = _levelText.get())
    text->setText(IsBonusLevel ? Kestrel::Distribution::Localization::GetTranslation(
                                     Kestrel::Distribution::LocKeys::BonusLevel)
                               : UI::LevelTitle::Caption(LevelNumber));
}

void MapLevelIsland::MarkAsCompleted() {
  isCompleted_ = true;
  show(false, true, false);
}

// Changes only the face and the lock; isCompleted_ keeps its value.
void MapLevelIsland::MarkAsUnlocked() { show(false, false, true); }

void MapLevelIsland::show(bool locked, bool completed, bool text) {
  isLocked_ = locked;
  setShown(_lockedIcon.get(), locked);
  setShown(_completedIcon.get(), completed);
  if (sc::Text* label = _levelText.get()) setShown(&label->transform().parent()->gameObject(), text);
}

void MapLevelIsland::DestroyLabel() {
  if (sc::GameObject* label = label_.get()) world().destroy(*label);
}

}  // namespace Brindle::Gameplay
