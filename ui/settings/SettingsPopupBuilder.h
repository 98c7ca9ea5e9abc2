#pragma once
// Builds the settings: the button in the header that opens them, and the template of the popup
// it makes ("SettingsCanvas"): a card of rows, each a label and its control (sound, vibration,
// quality, fullscreen, language, the assists) and the privacy button, painted with the designer's
// theme colours.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Kestrel::Visual::UI {

// Registers the popup's template once per world.
void registerSettingsCanvas(sc::World& world);

// The settings button, in the header's top corner under the restart button; its popup goes into
// popupsLayer. Returns the button's rectangle (the screen controller moves it).
sc::RectTransform& buildSettingsButton(sc::World& world, sc::RectTransform& headerLayer, sc::RectTransform& popupsLayer);

}  // namespace Kestrel::Visual::UI
