#pragma once
// The short texts that rise over the net when it lands: the price of each fish held, "new fish",
// "too big", "last chance". They live in the interface's overlay, taken from a pool; each one
// follows a point of the world (projected by the main camera every frame, so it stays over the
// water while the camera moves), pops up from nothing in the first quarter of its time and rises
// one unit before it goes back to the pool. Notices (words such as "New fish!") keep clear of
// the prices: one that would cover a price, or another notice, stands just above it and is drawn
// over the prices.

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/platform/GameObjectPool.h"

#include <memory>
#include <string>
#include <vector>

namespace sc {
class GameObject;
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

class OverNetTexts : public Kestrel::Pattern::SingletonMB<OverNetTexts> {
 public:
  static constexpr const char* kTextTemplate = "CatchedFishText";
  static constexpr int kFontSize = 52;

  // Puts the texts' layer into the overlay of the game interface.
  static OverNetTexts& Build(sc::World& world, sc::RectTransform& overlay);

  enum class Kind { Price, Notice };

  // Shows text over worldPoint, rising one unit over `duration` seconds.
  void Show(const std::string& text, sc::Vec3 worldPoint, sc::Color color, float duration, Kind kind = Kind::Price);
  int ShownCount() const { return static_cast<int>(shown_.size()); }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  struct Floating {
    sc::Ref<sc::GameObject> object;
    sc::Vec3 from;
    float rise = 0.0f;  // 0 at the start point, 1 a unit above it
    Kind kind = Kind::Price;
  };

  static void registerTemplate(sc::World& world);
  // Places the text at the screen point of its world point; hides it behind the camera.
  void place(Floating& floating);
  // Lifts each notice above the prices and earlier notices it would overlap on the screen.
  void keepNoticesClear();
  void finish(const std::shared_ptr<Floating>& floating);

  std::unique_ptr<sc::GameObjectPool> pool_;
  std::vector<std::shared_ptr<Floating>> shown_;
};

}  // namespace Brindle::Gameplay
