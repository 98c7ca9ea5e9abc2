#pragma once
// Something the net can catch: a fish of a school, a piece of rubbish or an energy barrel. Its
// object's name is the type's key in all catch bookkeeping. In free water it is placed by its
// school (or drifts, or is pulled by a magnet); once a net holds it, it follows the net's content
// point until the net is pulled out.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "fishtank/FishData.h"
#include "flock/NetContentHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle::Gameplay {

enum class FishUnlockAnimation : int { SwimAround = 0, Swirl = 1 };

class TargetSphereController : public sc::Behaviour {
 public:
  std::shared_ptr<Kestrel::FishTank::FishData> m_FishData;
  sc::Ref<sc::CapsuleCollider> _collider;
  // The visible model; its transform is what shakes inside the net.
  sc::Ref<sc::MeshRenderer> meshRenderer;
  bool isRare = false;
  float minNeLevelToCatch = 0.0f;
  int sellPrice = 1;
  FishUnlockAnimation unlockAnimation = FishUnlockAnimation::SwimAround;
  std::vector<std::shared_ptr<sc::Material>> variationMaterials;
  std::vector<std::string> variationSprites;
  std::shared_ptr<sc::Material> m_UndiscoveredMaterial;

  sc::CapsuleCollider* Collider() const { return _collider.get(); }
  sc::MeshRenderer* MeshRenderer() const { return meshRenderer.get(); }
  bool IsRare() const { return isRare; }
  float MinNetLevelToCatch() const { return minNeLevelToCatch; }

  // Fish: whether the species catalogue is in use; rubbish and barrels never are.
  virtual bool IsDiscoverable() const;
  // The species has not been made visible in game yet.
  bool IsUndiscovered() const;
  int SellPrice() const;
  sc::Color FishMainColor() const;
  bool IsInFreeWater() const { return !net; }
  // Entry levelLoopId mod count; null (or "") when the list is empty.
  std::shared_ptr<sc::Material> GetLevelLoopMaterialVariant(int levelLoopId) const;
  std::string GetLevelLoopSprite(int levelLoopId) const;

  // The target becomes part of the net's catch. `net` should implement NetContentHolder; while
  // it does not (or once it is gone) the target stays where it is.
  virtual void EnterNet(sc::Behaviour& net, sc::Vec3 netStartPosition);

  sc::Behaviour* Net() const { return net.get(); }
  sc::Vec3 randomOffset() const { return randomOffset_; }
  sc::Vec3 meshSizeOffset() const { return _meshSizeOffset; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  // The model's transform (the renderer's object), or this object's when there is none.
  sc::Transform& ModelTransform();
  // Where a held target heads this frame.
  sc::Vec3 HeldGoal() const;

  sc::Ref<sc::Behaviour> net;
  sc::Vec3 randomOffset_{0.0f};
  float _meshSize = 0.0f;
  sc::Vec3 _netStartPosition{0.0f};
  sc::Vec3 _meshSizeOffset{0.0f};
};

}  // namespace Brindle::Gameplay
