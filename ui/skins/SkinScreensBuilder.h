#pragma once
// The skins' part of the game scene: the progress bar towards the next skin (between levels,
// under the header), the changing room's door at the side, and the unlock popup over everything.
// The caller connects the door's button to the screen flow.

#include "data/SkinsDataScriptableObject.h"
#include "engine/core/Ref.h"

namespace sc {
class Button;
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

class ShopButtonController;
class SkinUnlockPopupController;
class SkinUnlockProgressPanelController;

struct SkinScreensParts {
  sc::Ref<ShopButtonController> shopButton;
  sc::Ref<sc::Button> shopButtonClick;
  sc::Ref<SkinUnlockProgressPanelController> progressPanel;
  sc::Ref<SkinUnlockPopupController> popup;
};

SkinScreensParts buildSkinScreens(sc::World& world, sc::RectTransform& screens, sc::RectTransform& popups,
                                  const Data::SkinsDataScriptableObject& skins);

}  // namespace Brindle::UI
