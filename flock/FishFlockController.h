#pragma once
// One school of fish. It owns the fish records and moves them every frame with the steering
// step (on the main thread, on a worker, or through the "CSMain" kernel), steers the group
// anchor along a wander path or after a target, and shows the fish as one catchable object each
// (the only way they can be caught) or as one instanced draw.
//
// The school is empty at start and built on the first frame; it is rebuilt when fishesCount
// changes (at most every 0.6 s) and cleared when the controller is destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/ComputeKernel.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "flock/FishData.h"
#include "flock/FlockGfxProfile.h"
#include "flock/FlockKernelGrid.h"
#include "flock/FlockModes.h"
#include "flock/FlockPredator.h"
#include "flock/SchoolState.h"
#include "flock/SimpleCounter.h"
#include "flock/ThreadProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace FishFlock {

class FishFlockController : public sc::Behaviour {
 public:
  static constexpr int GROUP_SIZE = 256;
  static constexpr const char* kKernelName = "CSMain";
  // The pace every school swims at just now, by which each fish's step is multiplied: the tank's
  // slow motion lowers it while the net flies, and 1 is the fish's own pace. Written and read on
  // the main thread; a worker steps with the value of the frame that woke it.
  static inline float TimeMultiplier = 1.0f;

  // --- settings ---
  float swimmingAreaWidth = 25.0f;
  float swimmingAreaHeight = 20.0f;
  float swimmingAreaDepth = 25.0f;
  float swimmingOffsetDepth = 0.0f;
  FishFlock::FishMovementAxis FishMovementAxis = FishMovementAxis::XYZ;
  bool debugDraw = true;
  FlockRenderingMode renderingMode = FlockRenderingMode::INSTANCING;
  FlockComputationMode computationMode = FlockComputationMode::CPU;
  // Writing a new value rebuilds the school.
  int fishesCount = 30;
  sc::Vec2 speed{2.58f, 6.58f};
  sc::Vec2 rotation{1.88f, 6.14f};
  float neighbourDistance = 4.0f;
  float spawnRadius = 2.0f;
  sc::Vec2 scale{0.2f, 0.4f};
  sc::Vec3 cohesionScale{0.0f};
  bool followTarget = false;
  sc::Ref<sc::Transform> target;
  // Wander points: from x up to but excluding y.
  sc::Vec2 targetPointsAmount{2.0f, 5.0f};
  bool recalculatePoints = true;
  float groupAreaSpeed = 0.8f;
  std::shared_ptr<FlockGfxProfile> gfxProfile;
  std::string computeShader = kKernelName;
  int lookAheadSteps = 3;
  float force = 20.0f;
  float colliderSizeOffset = 0.0f;
  // Box or sphere volumes; an empty slot is reported and clears the list.
  std::vector<sc::Ref<sc::Collider>> colliders;
  bool updateAtRuntime = true;

  // --- queries and operations ---
  // The first fish whose object is fishTransform stops following the school; its record stays.
  void DetachFishFromFlock(const sc::Transform& fishTransform);

  sc::Vec3 groupAnchor() const { return groupAnchor_; }
  const std::vector<sc::Vec3>& targetPositions() const { return targetPositions_; }
  int currentTargetPosIndex() const { return currentTargetPosIndex_; }
  int currentFishesCount() const { return currentFishesCount_; }
  int oldFishesCount() const { return oldFishesCount_; }
  float neighbourDistanceInUse() const { return _neighbourDistance; }
  bool initialized() const { return initialized_; }
  // A copy of the fish records as they stand.
  std::vector<FishData> fishesData() const;
  // Object mode: the catchable object of fish i at index i (null once gone).
  const std::vector<sc::Ref<sc::GameObject>>& fishesTransforms() const { return fishesTransforms_; }
  const std::vector<CollisionArea>& collisionData() const { return collisionData_; }
  int collisionDataLength() const { return collisionDataLength_; }
  const std::shared_ptr<ThreadProcess>& threadProcess() const { return threadProcess_; }
  const std::shared_ptr<sc::ComputeBuffer>& fishBuffer() const { return fishBuffer_; }
  // True when the GPU mode runs through a kernel that the backend could not provide, so the CPU
  // copy of "CSMain" does the work.
  bool usesKernelReference() const { return usesKernelReference_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void GenerateWanderPath();
  void MoveGroupAnchor(float dt);
  void RefreshCollisionAreas();
  void AdoptNewCount();
  void BuildFishData();
  FishData CreateFish();
  void SpawnFishObjects();
  void PublishSteeringInputs(float dt);
  void RunGpuStep(float dt);
  void PlaceObjects(float dt);
  void DrawInstanced();
  void RampNeighbourDistance(float dt);
  void ClearAll();
  void UploadFishes();
  void UploadCollisions();
  void UploadPredators();
  void EnsureKernel();
  sc::Transform* CatchableParent();

  sc::Vec3 groupAnchor_{0.0f};
  std::vector<sc::Vec3> targetPositions_;
  int currentTargetPosIndex_ = 0;
  std::shared_ptr<SchoolState> state_;
  std::vector<sc::Ref<sc::GameObject>> fishesTransforms_;
  int currentFishesCount_ = 0;
  int oldFishesCount_ = 0;
  std::vector<CollisionArea> collisionData_;
  int collisionDataLength_ = 0;
  std::vector<sc::Ref<FlockPredator>> predators_;
  std::vector<PredatorData> predatorsData_;
  int predatorsCount_ = 0;
  float _neighbourDistance = 0.00001f;
  float neighbourDistanceRateSmoothRate = 10.0f;
  float frameTime_ = 0.0f;
  SimpleCounter refreshFishCounter;
  SimpleCounter refreshCollisionCounter;
  SimpleCounter refreshPredatorsCounter;
  std::shared_ptr<sc::ComputeBuffer> fishBuffer_;
  std::shared_ptr<sc::ComputeBuffer> collisionBuffer_;
  std::shared_ptr<sc::ComputeBuffer> predatorsBuffer_;
  std::shared_ptr<sc::ComputeBuffer> drawArgsBuffer_;
  std::unique_ptr<sc::ComputeKernel> kernel_;
  // The GPU kernel's neighbour table, filed before each dispatch (its CPU copy has a grid of its own).
  FlockKernelGrid kernelGrid_;
  int kernelHandle_ = -1;
  bool usesKernelReference_ = false;
  sc::MaterialProperties props_;
  std::shared_ptr<sc::Material> _fishInstancedMaterial;
  sc::Bounds instancingBounds_;
  std::shared_ptr<ThreadProcess> threadProcess_;
  bool initialized_ = false;
};

}  // namespace FishFlock
