#pragma once
// The idle-arcade bucket: the fish tallied while fishing wait here until they are sold at the
// shop table (or paid out when the level is won). Its label shows "count/capacity", or "MAX" once
// full; the water inside rises as it fills. It hangs from the fisherman's stick on a hinge while
// he walks, and stands on the fishing table while he fishes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "variants/BucketContents.h"
#include "variants/CatchBucket.h"

#include <string>
#include <utility>
#include <vector>

namespace sc {
class HingeJoint;
class RectTransform;
class RigidBody;
class Text;
class Transform;
}  // namespace sc

namespace Brindle::IdleArcade {

class BucketController : public sc::Behaviour, public Gameplay::CatchBucket {
 public:
  static constexpr const char* kFullText = "MAX";
  static constexpr const char* kSellingFishTemplate = "SellingFish";

  // --- scene layout ---
  int maxCapacity = 5;
  sc::Ref<sc::HingeJoint> _hingeJoint;
  sc::Ref<sc::RigidBody> _rigidbody;
  std::string fishIconParticles = kSellingFishTemplate;
  sc::Ref<sc::Text> capacityText;
  sc::Ref<sc::RectTransform> capacityLabel;  // the text's place in the interface, kept over the bucket
  sc::Vec3 capacityTextOffset{0.0f, 1.0f, 0.0f};
  sc::Ref<sc::Transform> waterMeshRenderer;  // the water inside; its height follows the blend weight

  int MaxCapacity() const override { return maxCapacity; }
  sc::HingeJoint* HingeJoint() const { return _hingeJoint.get(); }
  sc::RigidBody* Rigidbody() const { return _rigidbody.get(); }
  const std::string& FishIconParticles() const { return fishIconParticles; }
  std::vector<BucketContents::Entry> CaughtFishes() const { return caughtFishes.entries(); }

  bool TryAddFish(const std::string& fishName, int price) override;
  // The first fish in the bucket's order, with its price; ("", 0) when empty.
  std::pair<std::string, int> TryTakeFish();
  bool HasFish() const { return !caughtFishes.empty(); }
  bool HasPlace() const { return GetFishesCount() < maxCapacity; }
  int GetFishesCount() const override;
  void ClearBucket();
  void UpdateCapacityText();

  // What the label shows and the water's blend weight (100 empty, 0 full).
  const std::string& ShownCapacity() const { return shownCapacity_; }
  float WaterBlendWeight() const { return waterBlendWeight_; }

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  BucketContents caughtFishes;
  std::string shownCapacity_;
  float waterBlendWeight_ = 100.0f;
  sc::Vec3 waterFullScale_{1.0f};
};

}  // namespace Brindle::IdleArcade
