#pragma once
// The trash icon of the rubbish mission, shown in the level once missions have been introduced:
// every flying rubbish icon lands on it, and its fill shows how much of the current mission is
// done. It wobbles once when the count reaches the mission's amount. After the introduction
// panel closes it flies out of that panel's bin into its place.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"

namespace Brindle::UI {

class TrashIconController : public sc::Behaviour {
 public:
  static constexpr float kWobbleDegrees = 10.0f;
  static constexpr float kWobbleDuration = 0.5f;
  static constexpr float kPopInDuration = 0.5f;
  static constexpr float kSlideDuration = 1.0f;

  // Raised for every piece that lands on the icon.
  static inline sc::Event<> OnRubbishCollected;

  // --- scene layout ---
  sc::Ref<sc::Image> fillImage;
  float fillDuration = 0.25f;

  sc::Vec3 StartPosition() const { return startPosition; }
  // True when the level number has reached the missions and they have been introduced.
  static bool IsShownAtLevelStart();

  void ListenRubbishPicked();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ListenLevelStarted();
  void ListenMissionPanelClosed(sc::Vec3 binPosition);
  void setShown(bool shown);
  void showFill();
  void killAnimations();

  sc::Vec3 startPosition{0.0f};
  sc::Connection panelClosed_;
};

}  // namespace Brindle::UI
