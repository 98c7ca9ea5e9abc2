#include "ui/screens/BetweenLevelsScreenBuilder.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/AquariumButtonController.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/LevelTitle.h"
#include "ui/widgets/MainPlayButton.h"
#include "ui/widgets/ScreenWidgets.h"

#include <string>

namespace Brindle::UI {

namespace {

namespace LocKeys = Kestrel::Distribution::LocKeys;

// Measured from the middle of the safe area: the title and the play button sit in the upper
// half of the water, clear of the upgrade panel below them.
constexpr float kTitleY = 430.0f;
constexpr float kPlayY = 250.0f;
// At the right, just under the header band and clear of the money counter.
constexpr float kAquariumButtonY = 640.0f;

void translate(sc::Text& text, std::string_view key) {
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(key);
}

void addTitle(sc::RectTransform& screen) {
  sc::RectTransform& area = addPlaced(screen, "LevelTitle", {{0.5f, 0.5f}, {0.0f, kTitleY}, {900.0f, 150.0f}});
  sc::Text& text = addLabel(area, "TitleText", 104, sc::UiAlignment::Center);
  text.setWraps(false);
  area.gameObject().addComponent<LevelTitle>().text = text;
}

sc::GameObject& addPlayButton(sc::RectTransform& screen) {
  sc::Button& button =
      addKitButton(screen, "PlayButton", "ButtonGreen", {{0.5f, 0.5f}, {0.0f, kPlayY}, {560.0f, 180.0f}}, 84);
  if (sc::Text* label = button.gameObject().getComponentInChildren<sc::Text>(true)) translate(*label, LocKeys::Play);
  button.gameObject().addComponent<MainPlayButton>().m_MainPlayButton = button;
  // In the walking variant a touch on the ground starts the level; no play button.
  if (Gameplay::RemoteConfigLoader::IdleArcadeConfig.IsEnabled) button.transform().setLocalScale(sc::Vec3(0.0f));
  return button.gameObject();
}

sc::GameObject& addAquariumButton(sc::RectTransform& screen) {
  sc::Button& button = addKitButton(screen, "ShowAquariumButton", "ButtonBlue",
                                    {{1.0f, 0.5f}, {-36.0f, kAquariumButtonY}, {300.0f, 110.0f}}, 44);
  button.gameObject().addComponent<sc::CanvasGroup>();
  button.gameObject().addComponent<AquariumButtonController>();
  if (sc::Text* label = button.gameObject().getComponentInChildren<sc::Text>(true))
    translate(*label, LocKeys::FishCollection);
  button.gameObject().setActive(false);
  return button.gameObject();
}

}  // namespace

BetweenLevelsScreenParts buildBetweenLevelsScreen(sc::RectTransform& screensLayer) {
  sc::RectTransform& screen = addStretched(screensLayer, "BetweenLevelsScreen");
  addTitle(screen);
  sc::GameObject& playButton = addPlayButton(screen);
  sc::GameObject& aquariumButton = addAquariumButton(screen);
  screen.transform().setLocalScale(sc::Vec3(0.0f));
  return {screen.transform(), playButton, aquariumButton};
}

}  // namespace Brindle::UI
