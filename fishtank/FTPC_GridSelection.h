#pragma once
// The popup content of a slot with options to choose from: one button per option, in order.
// Picking an option (chosen or just bought) shows it in its slot with animation.

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "fishtank/FishTankPopupContent.h"

#include <string>
#include <vector>

namespace sc {
class RectTransform;
}

namespace Kestrel::FishTank {

class DecorationButtonIcon;
class FishTankDecoration;

class FTPC_GridSelection : public FishTankPopupContent {
 public:
  sc::Ref<sc::RectTransform> m_Grid;
  std::string m_ButtonPrefab;
  // The grid's cells, laid out in rows of m_Columns from the top.
  sc::Vec2 m_CellSize{400.0f, 450.0f};
  int m_Columns = 2;

  void Init(FishTankDecoration* slot) override;
  const std::vector<sc::Ref<DecorationButtonIcon>>& Buttons() const { return buttons_; }

 protected:
  void OnCreate() override;

 private:
  sc::Ref<FishTankDecoration> slot_;
  std::vector<sc::Ref<DecorationButtonIcon>> buttons_;
};

}  // namespace Kestrel::FishTank
