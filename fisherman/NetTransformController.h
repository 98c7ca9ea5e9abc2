#pragma once
// The thrown net. The fisherman keeps one at a time: in hand (closed) → thrown (flying the
// predicted path, opening, spinning) → in the water (holding its catch) → pulled back while the
// finger is held → handed over at the fisherman, which then replaces it. A net is never thrown
// twice: ThrowNet and EnterWater ignore repeated calls.
//
// It lands when, after the throw, it touches a trigger tagged "Water"; it then takes the
// catchable objects inside a sphere below and ahead of it in one go: those its level reaches are
// held and taken out of their schools, a fish too big for it blocks the fisherman's input until
// the net-too-small offer answers.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsQuery.h"
#include "fisherman/OverNetTexts.h"
#include "flock/NetContentHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace sc {
class ClothBody;
class Material;
class MeshRenderer;
class RigidBody;
class Transform;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

class PlayerController;
class TargetSphereController;

class NetTransformController : public sc::Behaviour, public NetContentHolder {
 public:
  static inline sc::Event<> OnNetHitWater;
  static inline sc::Event<> OnCaughtFish;
  static inline sc::Event<int, int> OnTooBigFish;  // required net level, current net level
  static inline sc::Event<> OnUnknownFish;

  sc::Event<> OnBeforeNetPulledFromWater;

  // --- template settings ---
  std::vector<sc::Ref<sc::Transform>> perimeters;
  sc::Ref<sc::MeshRenderer> meshRenderer;
  sc::Ref<sc::ClothBody> cloth;
  sc::AnimationCurve scaleCurve = sc::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
  sc::AnimationCurve localMoveUpCurve = sc::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
  sc::AnimationCurve pullCurve = sc::AnimationCurve::linear(0.0f, 0.5f, 1.0f, 1.0f);
  std::string cachedFishColliderPrefab;
  int targetLayerMask = sc::kAllLayers;
  sc::Ref<sc::RigidBody> myRigidbody;
  float perimeterPointsScaleDuration = 0.75f;
  float perimeterPointsLocalMoveUpDuration = 1.0f;
  float netAfterThrowAngularVelocity = 3.0f;
  float pullSpeed = 4.0f;
  float spherecastRadius = 1.25f;
  float cathcedTextMoveUpDuration = 1.0f;
  sc::Vec2 beforePerimeterScaleDelayRange{0.0f, 0.2f};
  sc::Vec3 sphereCastOffset{0.0f, -1.0f, 0.5f};
  // The net's look by net level; a level past the list wears the last one.
  std::vector<std::shared_ptr<sc::Material>> upgradeNetMaterials;

  // --- run-time state ---
  sc::Vec3 netContentOffsetPosition{0.0f};

  bool IsThrowed() const { return isThrowed; }
  bool IsInWater() const { return isInWater; }
  bool IsPulling() const { return isPulling; }
  const std::vector<sc::Ref<TargetSphereController>>& CatchedSphereControllers() const { return cathchedSphereControllers; }
  float CachedFishMass() const { return cachedFishMass; }
  // Where the held catch sits; the held objects follow it.
  sc::Vec3 NetContentPoint() const override { return netContentOffsetPosition; }

  // The game's net: a small solid sphere on a kinematic body (so it meets the water's trigger) with
  // a ring of perimeter points that close below it in hand and open in flight.
  static void RegisterTemplate(sc::World& world, const std::string& name = "Net");

  void Initialize();
  void ThrowNet(sc::Vec3 direction, const std::vector<sc::Vec3>& points, float flyDuration);
  void EnterWater();
  void StartPullTheNet();
  void StopPullTheNet() { isPulling = false; }
  void PullNetFromWater();
  void PrepareToDestroy();
  void MovePerimeterPointsDown(float duration);
  void ChangeNetMaterialDependsOnLevel();
  // A text rising over target (offset from it) in the interface's overlay; a notice keeps clear of
  // the prices.
  void ShowOverNetText(const std::string& text, const sc::Transform& target, sc::Vec3 offset, sc::Color colour,
                       OverNetTexts::Kind kind = OverNetTexts::Kind::Notice);

  // Whether the net holds a catchable object: its net level is reached (in the idle-arcade variant
  // every level but exactly 3 is), and an object that can be discovered has been.
  static bool CanHold(float minNetLevelToCatch, int netLevel, bool idleArcade, bool isDiscoverable,
                      bool isUndiscovered);
  // Where the landing looks for catchables, for a net at position of the given size.
  sc::Vec3 landingSphereCentre() const;
  float landingSphereRadius() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(sc::Collider& other) override;

 private:
  void pullStep();
  void spinInFlight();
  void landWhereItIs();
  void placeContentCollider();
  void takeCatch();
  void greetNewSpecies(TargetSphereController& target);
  void detachFromSchools(const TargetSphereController& target) const;

  bool isThrowed = false;
  bool isInWater = false;
  bool isPulling = false;
  double pullStartTime = 0.0;
  float spinSpeed_ = 0.0f;
  sc::Ref<PlayerController> playerController;
  std::vector<sc::Ref<TargetSphereController>> cathchedSphereControllers;
  std::vector<std::string> newFishesNames;
  float cachedFishMass = 0.0f;
  sc::Ref<sc::GameObject> cachedFishCollider;
};

}  // namespace Brindle::Gameplay
