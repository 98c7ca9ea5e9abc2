#include "scenes/GameInterface.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

#include <string>

namespace Brindle::Gameplay {

namespace {

sc::RectTransform& addStretchedLayer(sc::RectTransform& parent, std::string name) {
  sc::RectTransform& layer = parent.addChild(std::move(name));
  layer.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layer.setSizeDelta({0.0f, 0.0f});
  return layer;
}

GameInterfaceLayers buildLayers(sc::World& world) {
  sc::GameObject& canvasObject = world.createObject("GameCanvas");
  sc::Canvas& canvas = canvasObject.addComponent<sc::Canvas>();
  canvas.setMatchWidthOrHeight(0.0f);  // portrait: the width decides, tall screens get more height
  sc::RectTransform& safeArea = addStretchedLayer(canvas.rectTransform(), "SafeArea");
  safeArea.gameObject().addComponent<sc::SafeArea>();
  return GameInterfaceLayers{addStretchedLayer(safeArea, "Overlay"), addStretchedLayer(safeArea, "Screens"),
                             addStretchedLayer(safeArea, "Header"), addStretchedLayer(safeArea, "Footer"),
                             addStretchedLayer(safeArea, "Popups")};
}

}  // namespace

void buildGameInterface(sc::World& world) {
  [[maybe_unused]] GameInterfaceLayers layers = buildLayers(world);
}

}  // namespace Brindle::Gameplay
