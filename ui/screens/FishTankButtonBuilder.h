#pragma once
// Builds the main screen's fish tank button at the side of the screens layer.

namespace sc {
class AssetDatabase;
class RectTransform;
}  // namespace sc

namespace Brindle::UI {

class UIController;

void buildFishTankButton(sc::RectTransform& screensLayer, UIController& screens, const sc::AssetDatabase& assets);

}  // namespace Brindle::UI
