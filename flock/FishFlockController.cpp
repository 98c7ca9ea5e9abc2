/*
 * Runs one school frame by frame. OnUpdate first handles a changed fish count, then refreshes
 * collision volumes and predators on their own counters, moves the group anchor, steps the fish
 * and shows them. The records sit in a SchoolState behind its lock, because in CPU_AND_ONE_THREAD
 * mode a ThreadManager task steps the same records that this thread reads. This thread writes the
 * step's inputs into that state and takes copies of the fish out of it. A rebuild must run
 * ClearAll, AdoptNewCount and BuildFishData in that order, since the last one fills the state and
 * count set by the second.
 */
#include "flock/FishFlockController.h"

#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderSystem.h"
#include "flock/FlockKernelReference.h"
#include "flock/PositionSpan.h"
#include "flock/FlockKernelSource.h"
#include "flock/ThreadManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

namespace FishFlock {

namespace {

// Seconds between refreshes, each timed by its own counter. Changing the fish count rebuilds
// everything, so it has the longest wait; predators move and come and go, so they have the
// shortest.
constexpr float kRefreshFishSeconds = 0.6f;
constexpr float kRefreshCollisionSeconds = 0.3f;
constexpr float kRefreshPredatorsSeconds = 0.1f;
constexpr float kCatchableDestroyDelay = 0.3f;
constexpr float kInstancingBoundsSize = 1000.0f;

// Keeps the order of the list, so element i of the buffer is fish i; RunGpuStep relies on this
// when it writes the results back by index.
std::vector<GpuFish> gpuRecords(const std::vector<FishData>& fishes) {
  std::vector<GpuFish> records;
  records.reserve(fishes.size());
  for (const FishData& fish : fishes) records.push_back(GpuFish::from(fish));
  return records;
}

template <typename T>
std::shared_ptr<sc::ComputeBuffer> bufferOf(const std::vector<T>& records, const char* name) {
  // An empty list still gets one element, so a kernel always has something bound.
  auto buffer = std::make_shared<sc::ComputeBuffer>(std::max<int>(1, static_cast<int>(records.size())),
                                                    static_cast<int>(sizeof(T)), name);
  // With no records the single element keeps whatever the buffer was created with, so users must
  // go by a separately passed count and not by the buffer's length.
  if (!records.empty()) buffer->setData(records);
  return buffer;
}

}  // namespace

// The copy is made under the lock, so callers can walk it freely while a worker steps the
// original. Before OnStart there is no state and the result is empty.
std::vector<FishData> FishFlockController::fishesData() const {
  if (!state_) return {};
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->fishes;
}

// Matches by address, so only the transform of the catchable object itself is found. Slot i of
// fishesTransforms_ is record i, and once the flag is cleared PlaceObjects leaves the object where
// others put it.
void FishFlockController::DetachFishFromFlock(const sc::Transform& fishTransform) {
  for (std::size_t i = 0; i < fishesTransforms_.size(); ++i) {
    sc::GameObject* object = fishesTransforms_[i].get();
    if (!object || &object->transform() != &fishTransform) continue;
    std::lock_guard<std::mutex> guard(state_->lock);
    if (i < state_->fishes.size()) state_->fishes[i].isFollowFlock = false;
    return;
  }
}

void FishFlockController::OnStart() {
  // With ExperiencedFisherConfig enabled, the fishesCount already set on the controller stands;
  // otherwise the profile's count replaces it.
  if (!Brindle::Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled && gfxProfile)
    fishesCount = gfxProfile->fishesCount;
  groupAnchor_ = transform().position();
  // Almost no neighbour reach at first; RampNeighbourDistance widens it to the configured
  // neighbourDistance over the following frames.
  _neighbourDistance = 0.00001f;
  refreshFishCounter.Start(kRefreshFishSeconds);
  refreshCollisionCounter.Start(kRefreshCollisionSeconds);
  refreshPredatorsCounter.Start(kRefreshPredatorsSeconds);
  if (followTarget) {
    if (target) groupAnchor_ = target->position();
  } else {
    GenerateWanderPath();
    if (!targetPositions_.empty()) groupAnchor_ = targetPositions_.front();
  }
  RefreshCollisionAreas();
  if (renderingMode == FlockRenderingMode::INSTANCING) {
    FlockKernelSource::Register(world());
    props_.setFloat("_UniqueID", world().random().range(0.0f, 1.0f));
    // The school draws with its own Material object and not the profile's, because OnUpdate writes
    // this school's offsetPosition into its properties.
    if (!_fishInstancedMaterial && gfxProfile && gfxProfile->material)
      _fishInstancedMaterial = std::make_shared<sc::Material>(*gfxProfile->material);
  }
  state_ = std::make_shared<SchoolState>();
  // A count of zero makes the BuildFishData call below produce an empty school. oldFishesCount_ is
  // still 0 as well, so OnUpdate sees a nonzero fishesCount as a change and builds the real
  // school.
  currentFishesCount_ = 0;
  BuildFishData();
  initialized_ = true;
  for (FlockPredator* predator : world().findObjectsOfType<FlockPredator>()) predators_.emplace_back(predator);
  if (computationMode == FlockComputationMode::GPU) UploadPredators();
}

void FishFlockController::OnUpdate() {
  if (!initialized_) return;
  frameTime_ = world().time().deltaTime;
  const float now = static_cast<float>(world().time().time);
  // A change made while the counter is still running is not lost: the two counts keep differing
  // until AdoptNewCount copies the new one.
  if (fishesCount != oldFishesCount_ && refreshFishCounter.Ended(now)) {
    ClearAll();
    AdoptNewCount();
    BuildFishData();
    refreshFishCounter.Reset(now);
    // The rest of the frame is skipped, so the new fish are first stepped and shown on the next
    // update.
    return;
  }
  // With updateAtRuntime off, the volumes read in OnStart stay in use and colliders that move
  // later have no effect.
  if (refreshCollisionCounter.Ended(now) && updateAtRuntime) {
    RefreshCollisionAreas();
    refreshCollisionCounter.Reset(now);
  }
  // Nets come and go during a level, so the list of what fish flee is looked up again.
  if (refreshPredatorsCounter.Ended(now)) {
    predators_.clear();
    for (FlockPredator* predator : world().findObjectsOfType<FlockPredator>()) predators_.emplace_back(predator);
    if (computationMode == FlockComputationMode::GPU) UploadPredators();
    refreshPredatorsCounter.Reset(now);
  }
  // Moved before the step, so the fish steer towards this frame's anchor.
  MoveGroupAnchor(frameTime_);

  switch (computationMode) {
    case FlockComputationMode::GPU:
      RunGpuStep(frameTime_);
      break;
    case FlockComputationMode::CPU_AND_ONE_THREAD:
      // Only the inputs are handed over here; the task started in AdoptNewCount runs the step. The
      // records uploaded next may therefore still come from an earlier step.
      PublishSteeringInputs(frameTime_);
      // BuildFishData creates fishBuffer_ for instanced drawing or the GPU mode only, so a CPU
      // school shown as objects has nothing to upload.
      if (fishBuffer_) UploadFishes();
      break;
    case FlockComputationMode::CPU:
      PublishSteeringInputs(frameTime_);
      state_->RunStep();
      if (fishBuffer_) UploadFishes();
      break;
  }

  if (renderingMode == FlockRenderingMode::OBJECTS) {
    PlaceObjects(frameTime_);
  } else if (_fishInstancedMaterial) {
    const sc::Vec3 position = transform().position();
    _fishInstancedMaterial->properties().setVector("offsetPosition", sc::Vec4(position, 0.0f));
  }
  RampNeighbourDistance(frameTime_);
  if (renderingMode == FlockRenderingMode::INSTANCING) DrawInstanced();
}

void FishFlockController::OnDestroy() { ClearAll(); }

void FishFlockController::GenerateWanderPath() {
  sc::RandomSource& random = world().random();
  // The casts drop fractions before the draw: the default range of 2 to 5 gives 2, 3 or 4 points.
  const int count = random.range(static_cast<int>(targetPointsAmount.x), static_cast<int>(targetPointsAmount.y));
  const sc::Vec3 centre = transform().position();
  const sc::Vec3 half(swimmingAreaWidth * 0.5f, swimmingAreaHeight * 0.5f, swimmingAreaDepth * 0.5f);
  targetPositions_.clear();
  for (int i = 0; i < count; ++i) {
    // Separate statements fix the order of the random draws as x, y, z. Written as call arguments,
    // C++ would leave that order open and the same seed could give another path.
    const float x = random.range(centre.x - half.x, centre.x + half.x);
    const float y = random.range(centre.y - half.y, centre.y + half.y);
    const float z = random.range(centre.z - half.z, centre.z + half.z);
    targetPositions_.emplace_back(x, y, z);
  }
  currentTargetPosIndex_ = 0;
}

void FishFlockController::MoveGroupAnchor(float dt) {
  const sc::Vec3 centre = transform().position();
  if (followTarget) {
    if (sc::Transform* followed = target.get()) {
      // The goal lies swimmingOffsetDepth below the followed object, measured along the world's y
      // axis.
      const sc::Vec3 goal = followed->position() - sc::Vec3(0.0f, 1.0f, 0.0f) * swimmingOffsetDepth;
      // Covers a fraction of the remaining gap each frame, so the anchor slows as it nears the
      // goal. With groupAreaSpeed 0.8 and dt 0.02 that is 1.6 percent per frame.
      groupAnchor_ += (goal - groupAnchor_) * dt * groupAreaSpeed;
    } else {
      groupAnchor_ = centre;
    }
  } else if (targetPositions_.empty()) {
    groupAnchor_ = centre;
  } else {
    // Since the easing below only creeps up on a point, coming within 1 unit counts as arrival.
    // The index is valid here because GenerateWanderPath resets it to 0 and the branch below keeps
    // it under the list's size.
    if (glm::length(groupAnchor_ - targetPositions_[static_cast<std::size_t>(currentTargetPosIndex_)]) < 1.0f) {
      ++currentTargetPosIndex_;
      if (currentTargetPosIndex_ >= static_cast<int>(targetPositions_.size())) {
        // After the last point the school either gets a fresh path, starting at index 0, or stays
        // with the last point for good.
        if (recalculatePoints)
          GenerateWanderPath();
        else
          currentTargetPosIndex_ = static_cast<int>(targetPositions_.size()) - 1;
      }
    }
    // Checked again because GenerateWanderPath may just have replaced the list, and a count of
    // zero leaves it empty.
    if (!targetPositions_.empty()) {
      const sc::Vec3 point = targetPositions_[static_cast<std::size_t>(currentTargetPosIndex_)];
      groupAnchor_ += (point - groupAnchor_) * dt * groupAreaSpeed;
    }
  }
  const sc::Vec3 half(swimmingAreaWidth * 0.5f, swimmingAreaHeight * 0.5f, swimmingAreaDepth * 0.5f);
  // Keeps the anchor inside the swimming box even when the followed target leaves it. With a width
  // of 25, x stays within 12.5 of the controller's position.
  groupAnchor_ = glm::clamp(groupAnchor_, centre - half, centre + half);
}

void FishFlockController::RefreshCollisionAreas() {
  if (colliders.empty()) {
    collisionData_.clear();
  } else {
    // Sized up front so that area i belongs to collider i. A collider that is neither box nor
    // sphere keeps this zero-sized box, and the indices of the others don't shift.
    collisionData_.assign(colliders.size(), CollisionArea::make(sc::Vec3(0.0f), sc::Vec3(0.0f), CollisionArea::kBox));
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      sc::Collider* collider = colliders[i].get();
      if (!collider) {
        sc::log::warn("One of the Colliders is null!");
        colliders.clear();
        return;
      }
      const sc::Transform& placed = collider->transform();
      const sc::Vec3 scale = placed.lossyScale();
      if (auto* box = dynamic_cast<sc::BoxCollider*>(collider)) {
        // The offset is added after scaling, on each axis in full: a box of size 3 at scale 2 with
        // offset 0.5 becomes 6.5 wide.
        const sc::Vec3 size = scale * box->size() + sc::Vec3(colliderSizeOffset);
        // A box is stored by its lowest corner and its size, so at position 10 a width of 6.5
        // starts at 6.75.
        collisionData_[i] = CollisionArea::make(placed.position() - size * 0.5f, size, CollisionArea::kBox);
      } else if (auto* sphere = dynamic_cast<sc::SphereCollider*>(collider)) {
        // A sphere is stored by its centre, with the radius in x of the size vector; only scale.x
        // stretches it.
        collisionData_[i] =
            CollisionArea::make(placed.position(), sc::Vec3(scale.x * sphere->radius(), 0.0f, 0.0f), CollisionArea::kSphere);
      }
    }
  }
  // GPU mode sets the length together with the upload, so the kernel's count follows its buffer.
  // The other modes take the length in BuildFishData.
  if (computationMode == FlockComputationMode::GPU) {
    UploadCollisions();
    collisionDataLength_ = static_cast<int>(colliders.size());
  }
}

void FishFlockController::AdoptNewCount() {
  // Setting both counts ends the difference that OnUpdate tests; otherwise the school would be
  // rebuilt each time the counter ran out.
  currentFishesCount_ = oldFishesCount_ = fishesCount;
  state_ = std::make_shared<SchoolState>();
  if (computationMode == FlockComputationMode::CPU_AND_ONE_THREAD) {
    std::shared_ptr<SchoolState> shared = state_;
    // The task captures the state and not the controller, so a step still running when ClearAll
    // swaps the state has valid data to work on. BuildFishData must fill this same object, as a
    // replacement would never reach the worker.
    threadProcess_ = ThreadManager::DoTask([shared] { shared->RunStep(); }, &world());
  }
  if (renderingMode == FlockRenderingMode::INSTANCING) {
    instancingBounds_.center = transform().position();
    instancingBounds_.extents = sc::Vec3(kInstancingBoundsSize * 0.5f);
    const std::uint32_t indexCount =
        gfxProfile && gfxProfile->mesh ? static_cast<std::uint32_t>(gfxProfile->mesh->indices().size()) : 0u;
    const std::array<std::uint32_t, 5> args{indexCount, static_cast<std::uint32_t>(fishesCount), 0u, 0u, 0u};
    drawArgsBuffer_ = std::make_shared<sc::ComputeBuffer>(1, 20, "drawArgsBuffer");
    drawArgsBuffer_->setData(std::vector<std::array<std::uint32_t, 5>>{args});
  }
}

void FishFlockController::BuildFishData() {
  const int n = std::max(0, currentFishesCount_);
  std::vector<FishData> fishes;
  fishes.reserve(static_cast<std::size_t>(n));
  // Every slot starts null, so a fish whose object can't be created leaves a gap and the later
  // slots still match their records.
  if (renderingMode == FlockRenderingMode::OBJECTS) fishesTransforms_.assign(static_cast<std::size_t>(n), nullptr);
  if (gfxProfile)
    for (FishVisualData& type : gfxProfile->fishDatas) type.catchedAmount = 0;
  for (int k = 0; k < n; ++k) fishes.push_back(CreateFish());
  {
    // Held only for the copy. SpawnFishObjects below takes the same non-recursive mutex through
    // fishesData, so this scope has to end before that call.
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->fishes = fishes;
    state_->stepsRun = 0;
  }
  if (renderingMode == FlockRenderingMode::OBJECTS) SpawnFishObjects();
  if (computationMode != FlockComputationMode::GPU)
    collisionDataLength_ = static_cast<int>(colliders.size());
  // Instanced drawing reads this buffer in the CPU modes too, while the GPU mode needs it for the
  // kernel even when the fish are shown as objects.
  if (renderingMode == FlockRenderingMode::INSTANCING || computationMode == FlockComputationMode::GPU) {
    fishBuffer_ = bufferOf(gpuRecords(fishes), "fishBuffer");
    if (computationMode == FlockComputationMode::GPU) {
      EnsureKernel();
      kernel_->setBuffer("fishBuffer", fishBuffer_);
    }
  }
}

FishData FishFlockController::CreateFish() {
  sc::RandomSource& random = world().random();
  // Starts from the school's own rotation and turns 30 percent of the way to a random one, so the
  // fish face roughly the same way with some spread.
  sc::Quat turn = sc::slerp(transform().rotation(), random.rotation(), 0.3f);
  sc::Vec3 position = groupAnchor_ + random.insideUnitSphere() * spawnRadius;
  // The member hides the enum of the same name, but before :: C++ ignores variables in the lookup,
  // so the right side still names the enum. The flattening below puts fish on the world's zero
  // plane, not the school's.
  if (FishMovementAxis == FishMovementAxis::XY) {
    turn.z = 0.0f;
    position.z = 0.0f;
  } else if (FishMovementAxis == FishMovementAxis::XZ) {
    turn.y = 0.0f;
    position.y = 0.0f;
  }
  // Zeroing a component above leaves the quaternion shorter than unit length. The test avoids
  // dividing by zero when nothing is left of it.
  if (glm::length(turn) > 0.0f) turn = glm::normalize(turn);
  FishData fish;
  fish.position = position;
  fish.velocity = sc::eulerFromRotation(turn);
  fish.speed = random.range(speed.x, speed.y);
  fish.rot_speed = random.range(rotation.x, rotation.y);
  fish.scale = random.range(scale.x, scale.y);
  fish.speed_offset = random.value() * 10.0f;
  fish.isFollowFlock = true;
  fish.speedIncreaser = 1.0f;
  return fish;
}

void FishFlockController::SpawnFishObjects() {
  if (!gfxProfile || gfxProfile->fishDatas.empty()) return;
  const std::vector<FishData> fishes = fishesData();
  // The counts add up to the number of fish, which is what keeps k inside fishes and
  // fishesTransforms_ below.
  const std::vector<int> fishOfEachType = gfxProfile->FishOfEachType(static_cast<int>(fishes.size()));
  sc::Transform* parent = CatchableParent();
  std::size_t k = 0;
  for (std::size_t type = 0; type < fishOfEachType.size(); ++type) {
    const std::string& templateName = gfxProfile->fishDatas[type].targetSphereController;
    // k runs on across types, so each type takes one unbroken stretch of records: counts of 3 and
    // 2 give fish 0 to 2 to the first type and 3 and 4 to the second.
    for (int placed = 0; placed < fishOfEachType[type]; ++placed, ++k) {
      const FishData& fish = fishes[k];
      if (sc::GameObject* object = world().instantiate(templateName, fish.position, sc::Quat(1, 0, 0, 0), parent)) {
        object->setName(templateName);
        // Multiplies the template's own scale instead of replacing it, so differently sized
        // species keep their proportions.
        object->transform().setLocalScale(object->transform().localScale() * fish.scale);
        fishesTransforms_[k] = object;
      }
    }
  }
}

sc::Transform* FishFlockController::CatchableParent() {
  if (Brindle::Gameplay::LevelData* level = Brindle::Gameplay::GameController::ThisLevel())
    return &level->transform();
  // Outside a level (a school on its own) the fish hang under the school's parent.
  return transform().parent();
}

// Predators are gathered before the lock is taken, to keep a worker waiting as briefly as
// possible. Everything else is written under one lock, so a step can't mix the inputs of two
// frames.
void FishFlockController::PublishSteeringInputs(float dt) {
  std::vector<PredatorData> predators;
  for (const sc::Ref<FlockPredator>& predator : predators_)
    if (FlockPredator* live = predator.get(); live && live->isActiveAndEnabled())
      predators.push_back(PredatorData::make(live->transform().position(), live->fleeRadius));
  std::lock_guard<std::mutex> guard(state_->lock);
  SteeringSettings& settings = state_->settings;
  settings.axis = FishMovementAxis;
  settings.swimmingOffsetDepth = swimmingOffsetDepth;
  settings.lookAheadSteps = static_cast<float>(lookAheadSteps);
  settings.force = force;
  settings.neighbourDistance = neighbourDistance;
  settings.rampedNeighbourDistance = _neighbourDistance;
  settings.groupAnchor = groupAnchor_;
  settings.deltaTime = dt;
  // Read here on the main thread: a worker steps with the factor of the frame that woke it.
  settings.timeMultiplier = TimeMultiplier;
  settings.keepSpeedIncreaser = true;
  // In the CPU modes collisionDataLength_ dates from the last build, and the list may have become
  // shorter since; the smaller of the two keeps the copy from running past the end.
  state_->collisions.assign(collisionData_.begin(),
                            collisionData_.begin() + std::min<std::size_t>(collisionData_.size(),
                                                                           static_cast<std::size_t>(collisionDataLength_)));
  state_->predators = std::move(predators);
}

void FishFlockController::EnsureKernel() {
  if (kernel_) return;
  // OnStart registers the source only for instanced drawing, so a GPU school shown as objects
  // depends on this call before it creates the kernel.
  FlockKernelSource::Register(world());
  kernel_ = world().system<sc::RenderSystem>().createKernel(computeShader);
  usesKernelReference_ = !kernel_ || !kernel_->available();
  // After this kernel_ is never null, so callers use it without a check, whichever implementation
  // is behind it.
  if (usesKernelReference_) kernel_ = std::make_unique<FlockKernelReference>();
  kernelHandle_ = 0;
}

void FishFlockController::RunGpuStep(float dt) {
  EnsureKernel();
  kernel_->setInt("movementMode", static_cast<int>(FishMovementAxis));
  kernel_->setFloat("deltaTime", dt);
  kernel_->setVector("cohesionScale", sc::Vec4(cohesionScale, 0.0f));
  kernel_->setVector("target", sc::Vec4(groupAnchor_, 0.0f));
  // The names are easy to mix up: the kernel's neighbourDistance is the ramped value in use now,
  // and its neighbourRadius is the full configured distance.
  kernel_->setFloat("neighbourDistance", _neighbourDistance);
  kernel_->setFloat("neighbourRadius", neighbourDistance);
  kernel_->setInt("fishesCount", currentFishesCount_);
  kernel_->setFloat("collisionForce", force);
  kernel_->setInt("collisionCount", collisionDataLength_);
  kernel_->setInt("predatorsCount", predatorsCount_);
  kernel_->setFloat("lookAheadSteps", static_cast<float>(lookAheadSteps));
  kernel_->setFloat("depthOffset", swimmingOffsetDepth);
  kernel_->setFloat("timeMultiplier", TimeMultiplier);
  // ClearAll drops both buffers, so the first step after a rebuild makes them again before they
  // are bound below.
  if (!collisionBuffer_) UploadCollisions();
  if (!predatorsBuffer_) UploadPredators();
  if (!usesKernelReference_) {
    std::lock_guard<std::mutex> guard(state_->lock);
    // The grid is filed from the CPU records, which match fishBuffer_ because each step ends by
    // reading the kernel's results back into them.
    kernelGrid_.bind(PositionSpan(state_->fishes, &FishData::position), _neighbourDistance, *kernel_);
  }
  kernel_->setBuffer("fishBuffer", fishBuffer_);
  kernel_->setBuffer("collisionBuffer", collisionBuffer_);
  if (predatorsBuffer_) kernel_->setBuffer("predatorsBuffer", predatorsBuffer_);
  // Division rounds down, so one more group covers the remainder: 30 fish give 1 group, 600 give
  // 3. An exact 256 gives 2, the second having no fish of its own.
  kernel_->dispatch(currentFishesCount_ / GROUP_SIZE + 1, 1, 1);
  // Read the kernel's work back so caught-fish flags and queries see the same fish.
  if (!fishBuffer_) return;
  const std::vector<GpuFish> records = fishBuffer_->data<GpuFish>();
  std::lock_guard<std::mutex> guard(state_->lock);
  // The buffer has at least one element even for an empty school, so its length alone would write
  // past the end of the records.
  const std::size_t count = std::min(records.size(), state_->fishes.size());
  for (std::size_t i = 0; i < count; ++i) records[i].writeTo(state_->fishes[i]);
  ++state_->stepsRun;
}

void FishFlockController::PlaceObjects(float dt) {
  const std::vector<FishData> fishes = fishesData();
  if (computationMode == FlockComputationMode::GPU && fishesTransforms_.size() > fishes.size())
    for (std::size_t i = fishes.size(); i < fishesTransforms_.size(); ++i)
      sc::log::error("fish data ({}) is smaller than the fish objects ({})", fishes.size(), fishesTransforms_.size());
  const std::size_t count = std::min(fishes.size(), fishesTransforms_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const FishData& fish = fishes[i];
    sc::GameObject* object = fishesTransforms_[i].get();
    if (!fish.isFollowFlock || !object) continue;
    object->transform().setPosition(fish.position);
    // A zero velocity has no direction to look along, so such a fish keeps the rotation it had.
    if (glm::length(fish.velocity) > 0.0f) object->transform().setRotation(sc::lookRotation(fish.velocity));
  }
}

void FishFlockController::DrawInstanced() {
  instancingBounds_.center = transform().position();
  if (!gfxProfile || !gfxProfile->mesh || !_fishInstancedMaterial || !fishBuffer_ || currentFishesCount_ <= 0) return;
  sc::IndirectInstancedDraw draw;
  draw.mesh = gfxProfile->mesh;
  draw.material = _fishInstancedMaterial;
  draw.instances = fishBuffer_;
  draw.instanceCount = currentFishesCount_;
  draw.bounds = instancingBounds_;
  draw.layer = 0;
  draw.castsShadows = gfxProfile->shadowCasting;
  world().system<sc::RenderSystem>().drawInstancedIndirect(std::move(draw));
}

// Both the reach and its rate are eased. With a target of 4, a rate of 10 and dt 0.02, the first
// frame adds about 0.008, and the rate drops to 9.82, so the growth speeds up. A rebuild resets
// neither value, so a new school keeps the reach gained so far.
void FishFlockController::RampNeighbourDistance(float dt) {
  if (_neighbourDistance == neighbourDistance) return;
  _neighbourDistance = sc::lerp(_neighbourDistance, neighbourDistance, dt / neighbourDistanceRateSmoothRate);
  neighbourDistanceRateSmoothRate = sc::lerp(neighbourDistanceRateSmoothRate, 1.0f, dt);
}

void FishFlockController::ClearAll() {
  if (threadProcess_) {
    ThreadManager::EndTask(threadProcess_);
    threadProcess_.reset();
  }
  // The worker keeps its own reference to the old state; this one starts empty.
  state_ = std::make_shared<SchoolState>();
  // Runs the kernel once with no fish and a fresh buffer, so it is no longer bound to the old
  // school's records.
  if (computationMode == FlockComputationMode::GPU && kernel_) {
    kernel_->setInt("fishesCount", 0);
    fishBuffer_ = bufferOf(std::vector<GpuFish>{}, "fishBuffer");
    kernel_->setBuffer("fishBuffer", fishBuffer_);
    kernel_->dispatch(1, 1, 1);
  }
  for (const sc::Ref<sc::GameObject>& fish : fishesTransforms_) {
    if (sc::GameObject* object = fish.get()) {
      // Switched off at once so it disappears now, although the object itself lives on until the
      // delay has passed.
      object->setActive(false);
      world().destroy(*object, kCatchableDestroyDelay);
    }
  }
  fishesTransforms_.clear();
  collisionBuffer_.reset();
  fishBuffer_.reset();
  drawArgsBuffer_.reset();
  predatorsBuffer_.reset();
}

void FishFlockController::UploadFishes() {
  const std::vector<GpuFish> records = gpuRecords(fishesData());
  // The buffer is reused while it is large enough and replaced only when the records outgrow it.
  if (!fishBuffer_ || fishBuffer_->count() < static_cast<int>(records.size()))
    fishBuffer_ = bufferOf(records, "fishBuffer");
  else if (!records.empty())
    fishBuffer_->setData(records);
}

void FishFlockController::UploadCollisions() {
  collisionBuffer_ = bufferOf(collisionData_, "collisionBuffer");
  // RefreshCollisionAreas gets here from OnStart before any kernel exists. The buffer is kept, and
  // RunGpuStep binds it later.
  if (kernel_) kernel_->setBuffer("collisionBuffer", collisionBuffer_);
}

// Used by the GPU mode only. Positions are taken at each predator refresh, about every 0.1 s,
// whereas PublishSteeringInputs reads them every frame.
void FishFlockController::UploadPredators() {
  predatorsData_.clear();
  for (const sc::Ref<FlockPredator>& predator : predators_)
    if (FlockPredator* live = predator.get(); live && live->isActiveAndEnabled())
      predatorsData_.push_back(PredatorData::make(live->transform().position(), live->fleeRadius));
  // Passed to the kernel on its own, since the buffer holds one element even when there are no
  // predators.
  predatorsCount_ = static_cast<int>(predatorsData_.size());
  predatorsBuffer_ = bufferOf(predatorsData_, "predatorsBuffer");
  if (kernel_) kernel_->setBuffer("predatorsBuffer", predatorsBuffer_);
}

// Back as a new process finds it (sc::StaticState).
namespace {
// Exists only for its initializer, which registers the reset at program start. TimeMultiplier is
// shared by all schools, so a slowed pace would otherwise carry over.
[[maybe_unused]] const bool kFishFlockControllerStaticsOwned =
    sc::StaticState::registerReset("FishFlockController", [] { FishFlockController::TimeMultiplier = 1.0f; });
}  // namespace

}  // namespace FishFlock
