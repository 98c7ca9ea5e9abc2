/*
 * Builds the option buttons for a slot and keeps them in step with later changes. Init destroys
 * the old buttons, then makes new ones from the prefab and hands each its data, slot and index. A
 * change event afterwards shows the option in its slot and refreshes the buttons.
 */
#include "fishtank/FTPC_GridSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "fishtank/DecorationButtonIcon.h"
#include "fishtank/FishTankDecoration.h"
#include "fishtank/FishTankDecorationData.h"

namespace Kestrel::FishTank {

void FTPC_GridSelection::OnCreate() {
  listen(FishTankDecorationData::OnDecorationDataChanged, [this](FishTankDecorationData&, FishTankDecoration& slot, int index) {
    slot.SetCurrentDecorationAs(index, true);
    // The event is shared between slots: the change is applied to the slot it names, but the
    // buttons only depend on the slot this page shows.
    if (&slot != slot_.get()) return;
    for (const sc::Ref<DecorationButtonIcon>& button : buttons_)
      if (DecorationButtonIcon* shown = button.get()) shown->UpdateState();
  });
}

void FTPC_GridSelection::Init(FishTankDecoration* slot) {
  for (const sc::Ref<DecorationButtonIcon>& button : buttons_)
    if (DecorationButtonIcon* old = button.get()) world().destroyImmediately(old->gameObject());
  buttons_.clear();
  slot_ = slot;
  sc::RectTransform* grid = m_Grid.get();
  // The old buttons are already gone here, so a null slot leaves the page empty.
  if (!slot || !grid) return;
  for (std::size_t i = 0; i < slot->m_Decorations.size(); ++i) {
    sc::GameObject* made = world().instantiate(m_ButtonPrefab, &grid->transform());
    DecorationButtonIcon* button = made ? made->getComponent<DecorationButtonIcon>() : nullptr;
    if (!button) continue;
    made->setName("DecorationOption" + std::to_string(i));
    if (auto* cell = made->getComponent<sc::RectTransform>()) {
      const int column = static_cast<int>(i) % m_Columns;
      const int row = static_cast<int>(i) / m_Columns;
      cell->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
      cell->setPivot({0.5f, 1.0f});
      // Columns are centred on the top middle: with 2 columns 400 wide, x is -200 or 200, and
      // index 3 lands in row 1 at x 200, y -450.
      cell->setAnchoredPosition({(static_cast<float>(column) - (static_cast<float>(m_Columns) - 1.0f) * 0.5f) * m_CellSize.x,
                                 -static_cast<float>(row) * m_CellSize.y});
    }
    button->Init(slot->m_Decorations[i], *slot, static_cast<int>(i));
    buttons_.emplace_back(*button);
  }
}

}  // namespace Kestrel::FishTank
