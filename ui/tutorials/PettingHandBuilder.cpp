/*
 * Builds the petting hint as a small tree under the overlay: a spot that the tutorial moves, and
 * in it a group with caption and hand that is switched on and off. The tutorial sits on the spot,
 * so hiding the group does not deactivate the tutorial's own object.
 */
#include "ui/tutorials/PettingHandBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/tutorials/HoldHandTutorial.h"
#include "ui/widgets/HandHint.h"
#include "ui/widgets/ScreenWidgets.h"

#include <string>

namespace Brindle::UI {

HoldHandTutorial& addPettingHand(sc::RectTransform& overlay) {
  sc::RectTransform& spot = addPlaced(overlay, "HoldHandTutorial", {{0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f}});
  sc::RectTransform& fx = addPlaced(spot, "PettingHand", {{0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}});
  sc::RectTransform& caption = addPlaced(fx, "Caption", {{0.5f, 0.5f}, {-150.0f, 250.0f}, {520.0f, 110.0f}});
  addRoundedPanel(caption, Palette::kPanel, 36.0f, 4.0f).setRaycastTarget(false);
  sc::Text& text = fitOnOneLine(addLabel(caption, "Text", 52, sc::UiAlignment::Center, 20.0f));
  // Panel, text and picture all give up raycasts so that the hint does not catch the press it asks
  // for.
  text.setRaycastTarget(false);
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(Kestrel::Distribution::LocKeys::HoldToPet);
  // The fingertip (the picture's upper left) on the fish.
  sc::RectTransform& hand = addPlaced(fx, "Hand", {{0.5f, 0.5f}, {70.0f, -80.0f}, {170.0f, 170.0f}});
  addKitImage(hand, "HandPointer").setRaycastTarget(false);
  // Hidden until a fish waits; the gesture takes the hand's resting place when first shown.
  fx.gameObject().setActive(false);
  HandHint& gesture = fx.gameObject().addComponent<HandHint>();
  // This must be set before the group is first activated, because HandHint::OnCreate copies the
  // hand's position as the one to return to.
  gesture.hand = hand.transform();
  HoldHandTutorial& tutorial = spot.gameObject().addComponent<HoldHandTutorial>();
  tutorial.m_Transform = spot;
  tutorial.m_FxObject = fx.gameObject();
  return tutorial;
}


}  // namespace Brindle::UI
