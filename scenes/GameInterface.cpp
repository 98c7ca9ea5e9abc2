/*
 * Builds the game canvas in two passes. The first creates the layers and lets each builder fill
 * its own; the second passes the finished panels to each other, because the screen controller is
 * made before many of the panels it drives. The result goes back as Refs, and connectGameInterface
 * uses them later to attach the GameController, which does not exist while the interface is built.
 * Click handlers hold Refs and check them, so a click that comes after its target has gone does
 * nothing.
 */
#include "scenes/GameInterface.h"

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "fisherman/OverNetTexts.h"
#include "goals/AdOverlayBuilder.h"
#include "goals/LevelCompleteScreen.h"
#include "goals/OfferPopups.h"
#include "goals/RV_CohortLevelCompleteController.h"
#include "goals/RV_NetTooSmallPopup.h"
#include "goals/RV_OutOfEnergyPanelController.h"
#include "goals/TargetAmountControllerHUB.h"
#include "goals/TargetsAmountController.h"
#include "goals/TargetsPanelBuilder.h"
#include "map/Aquarium.h"
#include "map/AquariumScreenBuilder.h"
#include "map/SagaMapBuilder.h"
#include "ui/screens/BetweenLevelsScreenBuilder.h"
#include "ui/screens/FishTankButtonBuilder.h"
#include "ui/screens/GameFooterBuilder.h"
#include "ui/screens/GameHeaderBuilder.h"
#include "ui/screens/PlayingOverlayBuilder.h"
#include "ui/screens/UIController.h"
#include "ui/settings/SettingsPopupBuilder.h"
#include "ui/skins/SkinScreensBuilder.h"
#include "ui/widgets/MainHeader.h"
#include "ui/widgets/MainHeaderHub.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "upgrades/FisherProgressPopupBuilder.h"
#include "upgrades/UpgradePanelBuilder.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradeUIHub.h"

#include <string>

namespace Brindle::Gameplay {

namespace {

// Anchors on the parent's opposite corners with no extra size make the layer exactly as large as
// its parent, and keep it so when the parent is resized.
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
  // Sits on the common parent, so one component fits all five layers at once.
  safeArea.gameObject().addComponent<sc::SafeArea>();
  // A braced list is evaluated from left to right, so the layers are created in this order,
  // overlay first and popups last. Both the drawing order and the members of GameInterfaceLayers
  // depend on it; a new layer must take the same place in both.
  return GameInterfaceLayers{addStretchedLayer(safeArea, "Overlay"), addStretchedLayer(safeArea, "Screens"),
                             addStretchedLayer(safeArea, "Header"), addStretchedLayer(safeArea, "Footer"),
                             addStretchedLayer(safeArea, "Popups")};
}

// The screen controller sits on the canvas and drives the screens built here. It comes after its
// own screens, so that they hear a level load before the controller may start the level from it.
UI::UIController& addScreenController(sc::GameObject& canvasObject, const GameInterfaceLayers& layers,
                                      const UI::GameHeaderParts& header,
                                      const UI::BetweenLevelsScreenParts& betweenLevels) {
  const UI::PlayingOverlayParts overlay = UI::buildPlayingOverlay(layers.overlay);
  const UI::GameFooterParts footer = UI::buildGameFooter(layers.footer);
  UI::UIController& controller = canvasObject.addComponent<UI::UIController>();
  controller._levelNo = header.levelBanner;
  controller._levelNoTxt = header.levelText;
  controller._headerHub = header.hub;
  controller._betweenLevelsScreen = betweenLevels.screen;
  controller._showAquariumButton = betweenLevels.aquariumButton;
  controller._tutorial = overlay.aimHint;
  controller._tutorialPull = overlay.pullHint;

  // Copied into each handler below in place of the controller's address, so that a handler can
  // tell when the controller is gone.
  const sc::Ref<UI::UIController> screens = controller;
  if (sc::Button* aquarium = betweenLevels.aquariumButton->getComponent<sc::Button>())
    aquarium->onClick.subscribe([screens] {
      if (UI::UIController* shown = screens.get()) shown->ShowAquarium(false);
    });
  // The action's function is copied into the handler because the footer parts are a local that
  // ends with this function.
  for (const UI::GameFooterParts::Action& action : footer.buttons)
    action.button->onClick.subscribe([screens, onClick = action.onClick] {
      if (UI::UIController* shown = screens.get()) onClick(*shown);
    });
  return controller;
}

// The hub can hold two versions of the panel. Whichever exist get the same header and play button,
// and an empty Ref is passed over.
void handUpgradePanels(const UI::UpgradeUIHub& upgrades, const UI::GameHeaderParts& header,
                       const UI::BetweenLevelsScreenParts& betweenLevels) {
  for (const sc::Ref<UI::UpgradeUIController>& ref : {upgrades.m_UiController, upgrades.m_UiControllerNew})
    if (UI::UpgradeUIController* panel = ref.get()) {
      panel->header = header.hub;
      panel->playbutton = betweenLevels.playButton;
    }
}

void handTargetsPanels(const UI::TargetAmountControllerHUB& targets, const UI::GameHeaderParts& header) {
  for (const sc::Ref<UI::TargetsAmountController>& ref : {targets.m_UiController, targets.m_UiControllerNew})
    if (UI::TargetsAmountController* panel = ref.get()) panel->header = header.hub;
}

// The changing room's door opens the shop scene.
void connectSkinScreens(const UI::SkinScreensParts& parts, UI::UIController& screens) {
  // Without a door there is nothing to connect, and the skin screens still work as built.
  sc::Button* door = parts.shopButtonClick.get();
  if (!door) return;
  const sc::Ref<UI::UIController> flow = screens;
  door->onClick.subscribe([flow] {
    if (UI::UIController* shown = flow.get()) shown->ShowShop();
  });
}

}  // namespace

// The order of the builders carries dependencies: the screen controller needs the header and the
// between-levels screen, while the skin screens' door and the fish tank button need the
// controller. The upgrade panel has to exist before the fisher progress popup can be connected to
// it.
GameInterfaceParts buildGameInterface(sc::World& world, const Data::SkinsDataScriptableObject& skins) {
  sc::GameObject& canvasObject = world.createObject("GameCanvas");
  GameInterfaceLayers layers = buildLayers(canvasObject);
  const UI::GameHeaderParts header = UI::buildGameHeader(world, layers.header);
  const UI::BetweenLevelsScreenParts betweenLevels = UI::buildBetweenLevelsScreen(layers.screens);
  const UI::SkinScreensParts skinScreens = UI::buildSkinScreens(world, layers.screens, layers.popups, skins);
  UI::UIController& screens = addScreenController(canvasObject, layers, header, betweenLevels);
  connectSkinScreens(skinScreens, screens);
  UI::buildFishTankButton(layers.screens, screens, Runtime::assets());
  UI::UpgradeUIHub& upgrades = UI::buildUpgradePanel(world, layers.screens);
  UI::RV_CohortLevelCompleteController& levelComplete = UI::buildLevelCompleteScreen(world, layers.screens);
  Aquarium& aquarium = buildAquariumScreen(world, layers.screens);
  const UI::OfferPopupParts offers = UI::buildOfferPopups(world, layers.popups);
  UI::TargetAmountControllerHUB& targets = UI::buildTargetsPanel(world, layers.overlay, layers.popups);
  UI::connectFisherProgressPopup(upgrades, UI::buildFisherProgressPopup(world, layers.popups));
  OverNetTexts::Build(world, layers.overlay);
  // Over every popup: an advertisement covers whatever asked for it.
  UI::buildAdOverlay(world, layers.popups);
  screens._maskAnimator = buildReplayMask(world, layers.popups);
  screens._settingsButton = Kestrel::Visual::UI::buildSettingsButton(world, layers.header, layers.popups);
  // Runs after the builders above, so that their panels are already in the layers when these are
  // mirrored.
  for (sc::RectTransform* layer : {&layers.overlay, &layers.screens, &layers.header, &layers.footer, &layers.popups})
    UI::RightToLeftLayout::Apply(*layer);

  // These panels were built after the controller, so it gets them only now.
  screens._upgradeUIHub = upgrades;
  screens._rvCohortLevelComplete = levelComplete;
  screens._aquarium = aquarium;
  screens._netTooSmallPopup = offers.netTooSmall;
  screens._rvNetTooSmallPopup = offers.netTooSmallOffer;
  screens._rvOutOfEnergyPopup = offers.outOfEnergy;
  // The offer raises an event shared by the whole class instead of holding a panel, so it works
  // without knowing which upgrade panel is in use.
  offers.netTooSmallOffer->forceUpgradeNet = [](int level) { UI::UpgradeUIController::OnForceUpgradeNet.raise(level); };
  screens.targetsPanels = targets;
  handUpgradePanels(upgrades, header, betweenLevels);
  levelComplete.header = header.hub;
  levelComplete.targetsPanels = targets;
  handTargetsPanels(targets, header);
  const sc::Ref<UI::UIController> screensRef = screens;
  // Leaving the aquarium to fish takes the same path as the controller's own next button.
  aquarium.goFishing = [screensRef] {
    if (UI::UIController* controller = screensRef.get()) controller->OnNextAquariumButtonClick();
  };
  // The hub may have no panel to give. The returned part is then an empty Ref, which its user has
  // to check.
  UI::UpgradeUIController* upgradePanel = upgrades.UpgradeUIController();
  return {screens,  header.hub, levelComplete, offers.outOfEnergy, targets, layers.overlay,
          upgradePanel ? sc::Ref<sc::Transform>(upgradePanel->transform()) : sc::Ref<sc::Transform>()};
}

// Needs a finished interface and an existing GameController. Each part is checked by itself, so
// one that is absent does not keep the others from being connected.
void connectGameInterface(const GameInterfaceParts& interface, GameController& game) {
  const sc::Ref<GameController> flow = game;
  if (UI::UIController* screens = interface.screens.get()) screens->gameController = flow;
  if (UI::RV_CohortLevelCompleteController* offer = interface.levelComplete.get()) offer->gameController = flow;
  if (UI::RV_OutOfEnergyPanelController* panel = interface.outOfEnergy.get()) panel->gameController = flow;
  const UI::MainHeaderHub* header = interface.header.get();
  // Only the restart buttons depend on the header. A connection that does not need it belongs
  // above this line, or it is lost when there is no header.
  if (!header) return;
  // Both header layouts are connected, so restarting works from either one.
  for (const sc::Ref<UI::MainHeader>& layout : {header->m_Header, header->m_HeaderNew}) {
    sc::Button* restart = layout ? layout->RestartButton() : nullptr;
    if (!restart) continue;
    restart->onClick.subscribe([flow] {
      GameController* controller = flow.get();
      if (!controller) return;
      // The click is announced before the restart, so its listeners hear it while the current
      // level is still in place.
      UI::UIController::OnUIButtonClick.raise();
      controller->Restart();
    });
  }
}

}  // namespace Brindle::Gameplay
