#pragma once
// Builds the between-levels screen: the level title, the play button and the button that opens
// the level aquarium (connected to the screen controller by the game interface). The upgrade
// panel sits in the same layer, built by its own builder.

#include "engine/core/Ref.h"

namespace sc {
class GameObject;
class RectTransform;
class Transform;
}  // namespace sc

namespace Brindle::UI {

struct BetweenLevelsScreenParts {
  sc::Ref<sc::Transform> screen;
  sc::Ref<sc::GameObject> playButton;
  sc::Ref<sc::GameObject> aquariumButton;
};

BetweenLevelsScreenParts buildBetweenLevelsScreen(sc::RectTransform& screensLayer);

}  // namespace Brindle::UI
