#pragma once
// The changing room's interface: a card for every skin, in list order, made from the skin-button
// template into the holder, and the back button, which stores everything and returns to the game
// scene of the player's variant.

#include "data/SkinsDataScriptableObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace sc {
class Button;
class RectTransform;
}  // namespace sc

namespace Brindle::Shop {

class SkinButton;

class ShopUIController : public sc::Behaviour {
 public:
  // --- scene layout ---
  std::string skinButtonPrefab;
  sc::Ref<sc::RectTransform> skinButtonsHolder;
  Data::SkinsDataScriptableObject skinsData;
  sc::Ref<sc::Button> backButton;
  // The cards fill the holder row by row from its top left (top right, mirrored), a cell apart.
  int columns = 4;
  sc::Vec2 cellSize{256.0f, 346.0f};

  std::vector<sc::Ref<SkinButton>> _skinButtons;

  void CreateSkinButton(const Data::SkinData& skinData, int index);
  void OnBackClick();

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::Shop
