/*
 * Puts the panel together from kit widgets in one pass and hands its controller the parts it
 * drives. The controller is added to the panel's own object first, and each helper then builds a
 * part whose reference is stored in it. The fill starts empty and the count and reward texts are
 * left without values, which are the controller's to set.
 */
#include "goals/RubbishTaskPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/RubbishTaskController.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/ScreenWidgets.h"

namespace Brindle::UI {

namespace {

constexpr sc::Vec2 kBarSize{560.0f, 72.0f};

// Has two results: the fill image is returned, while the count label is stored straight into
// task.amountText.
sc::Image& addFillBar(sc::RectTransform& panel, RubbishTaskController& task) {
  sc::RectTransform& bar = addPlaced(panel, "MissionBar", {{0.5f, 0.5f}, {-150.0f, 10.0f}, kBarSize});
  // The back, fill and coin are decoration, so they are kept from catching pointer input.
  addKitImage(bar, "ProgressBack").setRaycastTarget(false);
  sc::RectTransform& fillRect = addStretched(bar, "Fill");
  sc::Image& fill = fillRect.gameObject().addComponent<sc::Image>();
  fill.setSprite(kitSprite("ProgressFill"));
  fill.setType(sc::ImageType::Filled);
  fill.setFillMethod(sc::FillMethod::Horizontal);
  fill.setFillAmount(0.0f);
  fill.setRaycastTarget(false);
  sc::Text& count = addLabel(bar, "Amount", 44, sc::UiAlignment::Center);
  task.amountText = count;
  return fill;
}

sc::Text& addReward(sc::RectTransform& panel) {
  // The reward is 240 wide and holds an 84 wide coin and a 150 wide amount, 234 together; widening
  // either one needs a wider rectangle.
  sc::RectTransform& reward = addPlaced(panel, "Reward", {{0.5f, 0.5f}, {270.0f, 10.0f}, {240.0f, 88.0f}});
  sc::RectTransform& coin = addPlaced(reward, "Coin", {{0.0f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f}});
  addKitImage(coin, "Coin").setRaycastTarget(false);
  sc::RectTransform& amount = addPlaced(reward, "RewardAmount", {{1.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 88.0f}});
  sc::Text& text = amount.gameObject().addComponent<sc::Text>();
  text.setFontSize(52);
  text.setAlignment(sc::UiAlignment::Left);
  text.setColor(Palette::kGold);
  return text;
}

}  // namespace

RubbishTaskController& buildRubbishTaskPanel(sc::World& world, sc::RectTransform& parent) {
  // Lives until the function returns, so the controller's references below are all set before the
  // scope ends.
  sc::ConstructionScope scope(world);
  sc::RectTransform& panel = addStretched(parent, "RubbishTaskPanel");
  addRoundedPanel(panel, Palette::kCard, 36.0f, 5.0f).setRaycastTarget(false);
  RubbishTaskController& task = panel.gameObject().addComponent<RubbishTaskController>();

  sc::RectTransform& title = addPlaced(panel, "Title", {{0.5f, 1.0f}, {0.0f, -16.0f}, {860.0f, 80.0f}});
  task.cleanTheOceanText = addLabel(title, "Text", 52, sc::UiAlignment::Center);
  task.trashFillImage = addFillBar(panel, task);
  task.rewardsText = addReward(panel);

  sc::Button& claim =
      addKitButton(panel, "RubbishMissionClaimButton", "ButtonGreen", {{0.5f, 0.0f}, {0.0f, 12.0f}, {340.0f, 100.0f}}, 46);
  // The text sits in a child looked up by name; if the kit names it otherwise, the button keeps
  // the text it was built with.
  if (sc::Transform* label = claim.transform().find("Label"))
    if (sc::Text* text = label->gameObject().getComponent<sc::Text>())
      text->setText(Kestrel::Distribution::Localization::GetTranslation(Kestrel::Distribution::LocKeys::Claim));
  task.claimButton = claim;
  return task;
}

}  // namespace Brindle::UI
