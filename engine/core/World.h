#pragma once
// The running game: scenes and their objects, time, input, routines, templates and the engine
// systems, advanced one frame at a time by step(). One frame runs, in this order:
//   1. input: queued pointer and key events are applied; systems' afterInput (interface routing)
//   2. fixed steps, as many as the scaled time asks: every OnFixedUpdate, then systems' fixedStep
//      (the physics step and its trigger callbacks)
//   3. OnStart for behaviours that have not started, then every OnUpdate
//   4. routines due this frame are resumed
//   5. systems' afterRoutines (tweens and delayed calls; routines awaiting a tween that ended
//      are resumed at the end of this stage)
//   6. every OnLateUpdate
//   7. systems' render
//   8. systems' beforeCleanup, then deferred destroys, then a requested scene load
// Behaviours run in creation order. Everything here is main-thread only.
//
// Construction. Objects are built in construction scopes: instantiating a template opens one, and
// so does building a scene (a builder may open more of its own). While anything is being built
// (a scope is open, or the lifecycle hooks of built objects are running), a component's first
// OnCreate and OnEnable wait in a queue; they run in this order:
//   - When the outermost scope closes, the queued objects get their hooks in creation order, each
//     object's components in the order they were added. A scope nested in another one leaves its
//     objects to the outer one, so a builder can still set fields on what it built.
//   - One behaviour's OnCreate never runs inside another's. What a hook builds (an OnCreate that
//     instantiates, a pool's prewarm) is queued too and gets its hooks right after that hook
//     returns, before the next queued object.
//   - Then the actions handed to afterConstruction() run, in the order they were given: by then
//     every object built with them has had OnCreate and OnEnable, and every listener subscribed
//     there is listening. The game loads its first level from such an action.
//   - Nothing else waits: building outside any scope or hook runs the hooks at once, and
//     deactivating, enabling or disabling a component that already exists takes effect at once.
// OnStart follows in the next frame's update stage, before the first OnUpdate.

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/RandomSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class Behaviour;

class World {
 public:
  using SceneBuilder = std::function<void(World&, Scene&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- the frame ---
  void step(float realDeltaSeconds);
  const Time& time() const { return time_; }
  void setTimeScale(float scale);
  void setFixedDeltaTime(float seconds);
  void setTargetFrameRate(int framesPerSecond) { time_.targetFrameRate = framesPerSecond; }
  // Where real time comes from; by default it advances with the unscaled frame time.
  void setRealTimeSource(std::function<double()> secondsSinceStart) { realTime_ = std::move(secondsSinceStart); }

  Input& input() { return input_; }
  Clock& clock() { return clock_; }
  RandomSource& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  TemplateRegistry& templates() { return templates_; }

  // --- objects ---
  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // Builds a registered template; null (and a log line) when there is none of that name. Without a
  // pose the object keeps the local pose its template gave it.
  GameObject* instantiate(std::string_view templateName, Transform* parent = nullptr);
  GameObject* instantiate(std::string_view templateName, Vec3 position, Quat rotation, Transform* parent = nullptr);
  // Takes effect at the end of the frame, or once `delaySeconds` of game time have passed.
  void destroy(GameObject& object, float delaySeconds = 0.0f);
  void destroy(Component& component, float delaySeconds = 0.0f);
  void destroyImmediately(GameObject& object);

  // Construction scopes (see the top of this file); ConstructionScope opens one for its lifetime.
  void beginConstruction() { ++constructionDepth_; }
  void endConstruction();
  // A scope is open or the hooks of built objects are running: first hooks wait their turn.
  bool isConstructing() const { return constructionDepth_ > 0 || hookDepth_ > 0; }
  // Runs action once everything now under construction has had its hooks; at once when nothing
  // is. The caller guards what the action touches (it may outlive an object).
  void afterConstruction(std::function<void()> action);

  // --- finds (active objects only unless asked) ---
  template <typename T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (const ComponentRegistry::Entry& entry : registryOf<T>())
      if (isFindable(*entry.component, includeInactive)) return static_cast<T*>(entry.typed);
    return nullptr;
  }
  template <typename T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const ComponentRegistry::Entry& entry : registryOf<T>())
      if (isFindable(*entry.component, includeInactive)) found.push_back(static_cast<T*>(entry.typed));
    return found;
  }
  GameObject* findObject(std::string_view name, bool includeInactive = false) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  std::vector<GameObject*> allObjects(bool includeInactive = false) const;

  // --- scenes ---
  // The build list: a scene's build index is the order in which it was added.
  void addScene(std::string name, SceneBuilder builder);
  int sceneCount() const { return static_cast<int>(catalog_.size()); }
  int buildIndexOf(std::string_view name) const;
  std::string sceneNameAt(int buildIndex) const;
  // Requests a load at the end of the frame; false (and a log line) for an unknown scene.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  Scene& activeScene() { return *active_; }
  Scene& keptScene() { return *kept_; }
  // Moves a root object (with its children) to the scene that survives scene loads.
  void keepAcrossLoads(GameObject& object);
  void moveToSceneOf(GameObject& object, const GameObject& other);

  Event<Scene&> sceneLoaded;
  // Raised after the scene's objects are gone, before the scene itself is.
  Event<const Scene&> sceneUnloaded;

  // --- systems ---
  template <typename S>
  S& system() {
    if (S* existing = findSystem<S>()) return *existing;
    auto created = std::make_unique<S>(*this);
    S& ref = *created;
    systems_.push_back(std::move(created));
    return ref;
  }
  template <typename S>
  S* findSystem() const {
    const std::size_t slot = ComponentRegistry::slotOf<S>();
    if (slot < systemBySlot_.size() && systemBySlot_[slot]) return static_cast<S*>(systemBySlot_[slot]);
    for (const auto& s : systems_)
      if (auto* typed = dynamic_cast<S*>(s.get())) {
        // Systems stay until the world goes, so a system once found is the answer from then on.
        if (systemBySlot_.size() <= slot) systemBySlot_.resize(slot + 1, nullptr);
        systemBySlot_[slot] = typed;
        return typed;
      }
    return nullptr;
  }

  // --- closing ---
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Calls OnApplicationQuit everywhere, then destroys every object. Safe to call twice.
  void shutdown();

  // Engine internals used by Behaviour and Component.
  void registerBehaviour(Behaviour& behaviour);
  // A component has just joined its object: the typed lists of finds take it in.
  void registerComponent(Component& component);
  // Queues the component's first hooks for its turn in the construction under way.
  void deferLifecycle(Component& component);
  // Runs the component's lifecycle hooks now, then gives what they built its hooks.
  void runLifecycle(Component& component);

 private:
  struct DelayedDestroy {
    Ref<Object> target;
    double dueTime;
  };
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };

  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  GameObject* build(std::string_view templateName, Transform* parent, const Pose* worldPose);
  // By index: a system created during a stage joins from the next stage on.
  template <typename F>
  void forEachSystem(F&& f) {
    const std::size_t count = systems_.size();
    for (std::size_t i = 0; i < count; ++i) f(*systems_[i]);
  }
  void advanceTime(float realDeltaSeconds);
  void runFixedSteps();
  void runUpdates();
  void runLateUpdates();
  void processDelayedDestroys();
  void processDestroys();
  void processSceneLoad();
  void markDestroyPending(GameObject& object);
  void destroyNow(std::vector<GameObject*> objects, std::vector<Component*> components);
  void collectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
  void destroyAllIn(Scene& scene);
  void moveToScene(GameObject& object, Scene& target);
  void queueLifecycle(GameObject& object);
  // Gives the queued objects from `first` on their waiting hooks, in order.
  void runQueuedLifecycles(std::size_t first);
  void runAfterConstruction();
  std::vector<Scene*> scenesInFindOrder() const;
  // The typed list behind the finds of T, opened on first use.
  template <typename T>
  const std::vector<ComponentRegistry::Entry>& registryOf() const {
    const std::size_t slot = ComponentRegistry::slotOf<T>();
    if (!registry_.isOpen(slot)) registry_.open(slot, &ComponentRegistry::castTo<T>, componentsInFindOrder());
    return registry_.entries(slot);
  }
  std::vector<ComponentRegistry::Entry> componentsInFindOrder() const;
  FindOrder findOrderOf(const Component& component) const;
  static bool isFindable(const Component& component, bool includeInactive);

  friend class GameObject;

  Time time_;
  std::function<double()> realTime_;
  double fixedAccumulator_ = 0.0;
  Input input_;
  Clock clock_;
  RandomSource random_;
  RoutineScheduler routines_{time_};
  TemplateRegistry templates_;

  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> active_;
  std::vector<SceneEntry> catalog_;
  std::optional<int> pendingSceneLoad_;

  std::vector<Behaviour*> behaviours_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Ref<GameObject>> pendingLifecycle_;
  int constructionDepth_ = 0;
  int hookDepth_ = 0;  // lifecycle hooks running, with the queue handling they set off
  std::vector<std::function<void()>> afterConstruction_;
  bool runningAfterConstruction_ = false;

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  mutable std::vector<void*> systemBySlot_;  // findSystem's answers by type
  mutable ComponentRegistry registry_;
  std::uint64_t nextFindOrder_ = 0;  // places of objects in their scenes, components in their objects
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

// Opens a construction scope for its lifetime.
class ConstructionScope {
 public:
  explicit ConstructionScope(World& world) : world_(world) { world_.beginConstruction(); }
  ~ConstructionScope() { world_.endConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  World& world_;
};

}  // namespace sc
