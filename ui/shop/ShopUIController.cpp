/*
 * Turns the skin list into a grid of cards and handles leaving the changing room. On creation,
 * each skin gets a card instantiated under the holder, placed by its list index and filled with
 * its data. The back button flushes the store before it loads a scene, so what was changed here is
 * written first.
 */
#include "ui/shop/ShopUIController.h"

#include "core/GameVariant.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "ui/shop/SkinButton.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "ui/widgets/ScreenEvents.h"

#include <algorithm>
#include <string>

namespace Brindle::Shop {

void ShopUIController::OnCreate() {
  const std::vector<Data::SkinData>& skins = skinsData.SkinDatas();
  for (std::size_t i = 0; i < skins.size(); ++i) CreateSkinButton(skins[i], static_cast<int>(i));
  if (sc::Button* back = backButton.get()) listen(back->onClick, [this] { OnBackClick(); });
}

void ShopUIController::CreateSkinButton(const Data::SkinData& skinData, int index) {
  sc::RectTransform* holder = skinButtonsHolder.get();
  // Without a holder nothing is instantiated. A missing holder, card or SkinButton ends in the
  // same warning, and the loop goes on to the next skin.
  sc::GameObject* card = holder ? world().instantiate(skinButtonPrefab, &holder->transform()) : nullptr;
  SkinButton* button = card ? card->getComponent<SkinButton>() : nullptr;
  if (!button) {
    sc::log::warn("warning: no skin card \"{}\" to show skin {} with", skinButtonPrefab, index);
    return;
  }
  if (auto* rect = card->getComponent<sc::RectTransform>()) {
    const int column = index % std::max(columns, 1);
    const int row = index / std::max(columns, 1);
    // With 4 columns and cells of 256 by 346, index 5 falls in column 1, row 1, at (256, -346); y
    // falls as the rows go down.
    rect->setAnchoredPosition({static_cast<float>(column) * cellSize.x, -static_cast<float>(row) * cellSize.y});
    UI::RightToLeftLayout::MatchLayer(*rect);
  }
  button->Initialize(skinData, index);
  _skinButtons.emplace_back(button);
}

void ShopUIController::OnBackClick() {
  UI::ScreenEvents::OnUIButtonClick.raise();
  Gameplay::Runtime::flushStore();
  // The changing room opens from every variant's game scene: back to the one this player plays.
  const std::string scene(Gameplay::GameSceneOf(Gameplay::ChooseGameVariant()));
  // A negative index means the build does not hold the variant's scene, so the scene at build
  // index 1 is loaded instead.
  if (world().buildIndexOf(scene) >= 0)
    world().loadScene(scene);
  else
    world().loadScene(1);
}

}  // namespace Brindle::Shop
