#include "scenes/GameInterface.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "fisherman/OverNetTexts.h"
#include "goals/LevelCompleteScreen.h"
#include "goals/OfferPopups.h"
#include "goals/TargetsPanelBuilder.h"
#include "map/Aquarium.h"
#include "map/AquariumScreenBuilder.h"
#include "ui/screens/BetweenLevelsScreenBuilder.h"
#include "ui/screens/GameFooterBuilder.h"
#include "ui/screens/GameHeaderBuilder.h"
#include "ui/screens/PlayingOverlayBuilder.h"
#include "ui/screens/UIController.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "upgrades/UpgradePanelBuilder.h"

#include <string>

namespace Brindle::Gameplay {

namespace {

sc::RectTransform& addStretchedLayer(sc::RectTransform& parent, std::string name) {
  sc::RectTransform& layer = parent.addChild(std::move(name));
  layer.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layer.setSizeDelta({0.0f, 0.0f});
  return layer;
}

GameInterfaceLayers buildLayers(sc::GameObject& canvasObject) {
  sc::Canvas& canvas = canvasObject.addComponent<sc::Canvas>();
  canvas.setMatchWidthOrHeight(0.0f);  // portrait: the width decides, tall screens get more height
  sc::RectTransform& safeArea = addStretchedLayer(canvas.rectTransform(), "SafeArea");
  safeArea.gameObject().addComponent<sc::SafeArea>();
  return GameInterfaceLayers{addStretchedLayer(safeArea, "Overlay"), addStretchedLayer(safeArea, "Screens"),
                             addStretchedLayer(safeArea, "Header"), addStretchedLayer(safeArea, "Footer"),
                             addStretchedLayer(safeArea, "Popups")};
}

// The screen controller sits on the canvas and drives the screens built here; the other panels
// it finds in the scene by their kind. It comes after its own screens, so that they hear a level
// load before the controller may start the level from it.
UI::UIController& addScreenController(sc::GameObject& canvasObject, const GameInterfaceLayers& layers) {
  const UI::GameHeaderParts header = UI::buildGameHeader(canvasObject.world(), layers.header);
  const UI::BetweenLevelsScreenParts betweenLevels = UI::buildBetweenLevelsScreen(layers.screens);
  const UI::PlayingOverlayParts overlay = UI::buildPlayingOverlay(layers.overlay);
  UI::buildGameFooter(layers.footer);
  UI::UIController& controller = canvasObject.addComponent<UI::UIController>();
  controller._levelNo = header.levelBanner;
  controller._levelNoTxt = header.levelText;
  controller._betweenLevelsScreen = betweenLevels.screen;
  controller._showAquariumButton = betweenLevels.aquariumButton;
  controller._tutorial = overlay.aimHint;
  controller._tutorialPull = overlay.pullHint;
  return controller;
}

}  // namespace

void buildGameInterface(sc::World& world) {
  sc::GameObject& canvasObject = world.createObject("GameCanvas");
  GameInterfaceLayers layers = buildLayers(canvasObject);
  const sc::Ref<UI::UIController> screens = addScreenController(canvasObject, layers);
  UI::buildUpgradePanel(world, layers.screens);
  UI::buildLevelCompleteScreen(world, layers.screens);
  buildAquariumScreen(world, layers.screens).goFishing = [screens] {
    if (UI::UIController* controller = screens.get()) controller->OnNextAquariumButtonClick();
  };
  UI::buildOfferPopups(world, layers.popups);
  UI::buildTargetsPanel(world, layers.overlay, layers.popups);
  OverNetTexts::Build(world, layers.overlay);
  for (sc::RectTransform* layer : {&layers.overlay, &layers.screens, &layers.header, &layers.footer, &layers.popups})
    UI::RightToLeftLayout::Apply(*layer);
}

}  // namespace Brindle::Gameplay
