/*
 * Drives the game frame by frame and owns its scenes, objects and systems. Hooks may create
 * objects, request destroys or ask for a scene load while lists are being walked, so such requests
 * are recorded and carried out at set points, and the loops go by index or over copies. Newly
 * built objects follow the same idea: their first hooks wait in a queue until the outermost
 * construction scope closes, and actions that need finished objects wait for that queue.
 * Behaviours and the find registry are referred to by raw pointers, so destruction runs hooks
 * first, then drops those pointers, then frees memory.
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace sc {

World::World()
    : kept_(std::make_unique<Scene>("KeptAcrossLoads", -1)), active_(std::make_unique<Scene>("Untitled", -1)) {
  log::ensureConfigured();
}

World::~World() {
  // Destroy hooks may still ask for systems, so objects go first. The slot cache holds raw
  // pointers into systems_ and is emptied before its targets are freed.
  shutdown();
  systemBySlot_.clear();
  systems_.clear();
}

// ---------------------------------------------------------------- the frame

void World::step(float realDeltaSeconds) {
  advanceTime(realDeltaSeconds);
  input_.beginFrame();
  forEachSystem([this](WorldSystem& s) { s.afterInput(*this); });
  runFixedSteps();
  runUpdates();
  routines_.resumeDue();
  forEachSystem([this](WorldSystem& s) { s.afterRoutines(*this); });
  runLateUpdates();
  forEachSystem([this](WorldSystem& s) { s.render(*this); });
  forEachSystem([this](WorldSystem& s) { s.beforeCleanup(*this); });
  // Delayed destroys that fall due are turned into ordinary requests here, so the next call
  // removes them in this same frame. A scene load comes last, when those requests have been dealt
  // with.
  processDelayedDestroys();
  processDestroys();
  processSceneLoad();
}

void World::advanceTime(float realDeltaSeconds) {
  // With the default limit of 1/3 s, a stall of 2 s counts as 0.333 s, and at time scale 0.5
  // deltaTime is about 0.167 s. A negative delta counts as 0.
  const float unscaled = std::clamp(realDeltaSeconds, 0.0f, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = unscaled;
  time_.deltaTime = unscaled * time_.timeScale;
  time_.unscaledTime += unscaled;
  time_.time += time_.deltaTime;
  // Real time and the clock take the uncut delta, so after a stall they run ahead of unscaledTime.
  time_.realtimeSinceStartup = realTime_ ? realTime_() : time_.realtimeSinceStartup + realDeltaSeconds;
  clock_.advance(realDeltaSeconds);
  ++time_.frameCount;
}

// A negative scale becomes 0, which stops scaled time; NaN or infinity falls back to 1.
void World::setTimeScale(float scale) { time_.timeScale = std::max(0.0f, std::isfinite(scale) ? scale : 1.0f); }

void World::setFixedDeltaTime(float seconds) {
  // Other values are ignored and the old step stays. A step of 0 would keep the loop in
  // runFixedSteps from ending.
  if (seconds > 0.0f && std::isfinite(seconds)) time_.fixedDeltaTime = seconds;
}

void World::runFixedSteps() {
  // Time that does not fill a step is carried over: with a step of 0.02, a frame of 0.05 runs two
  // steps and leaves about 0.01 for the next frame.
  fixedAccumulator_ += time_.deltaTime;
  // Read once, so a hook that changes the fixed step affects the next frame and not the steps
  // still due in this one.
  const float dt = time_.fixedDeltaTime;
  time_.inFixedStep = true;
  while (fixedAccumulator_ >= dt) {
    fixedAccumulator_ -= dt;
    time_.fixedTime += dt;
    // The count is taken anew for each step: a behaviour registered during one step is first
    // considered in the next. Indexing stays valid when registration makes the vector grow.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->runsFrameHooks()) b->OnFixedUpdate();
    }
    forEachSystem([this, dt](WorldSystem& s) { s.fixedStep(*this, dt); });
  }
  time_.inFixedStep = false;
}

void World::runUpdates() {
  // Starts first, so every behaviour alive at the frame's start has started before any update.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->live_ && !b->isDestroyPending() && !b->started_) {
      // Set before the call, so OnStart is not repeated if it leads back here. The loop reads the
      // size each time, so behaviours registered by an OnStart are reached in this same pass.
      b->started_ = true;
      b->OnStart();
    }
  }
  // Fixed after the starts, so behaviours registered by an OnUpdate, which have not had OnStart
  // yet, are left for the next frame.
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->runsFrameHooks()) b->OnUpdate();
  }
}

void World::runLateUpdates() {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->runsFrameHooks()) b->OnLateUpdate();
  }
}

void World::registerBehaviour(Behaviour& behaviour) { behaviours_.push_back(&behaviour); }

void World::registerComponent(Component& component) {
  component.attachOrder_ = ++nextFindOrder_;
  // A sceneOrder_ of 0 means the object has no place in a scene yet, so no find order can be
  // given. createObject assigns the place first and then registers the transform.
  if (component.gameObject().sceneOrder_ != 0) registry_.add(component, findOrderOf(component));
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, Transform* parent) {
  // Starting in the parent's scene spares setParent a move between scenes. Without a parent the
  // object joins the active scene.
  Scene& scene = parent ? parent->gameObject().scene() : *active_;
  auto object = std::make_unique<GameObject>(*this, scene, std::move(name));
  GameObject& ref = *object;
  scene.objects_.push_back(std::move(object));
  ref.sceneOrder_ = ++nextFindOrder_;
  registerComponent(ref.transform());
  // Passing false keeps the fresh local values, so the object starts at its parent's origin
  // instead of at the world origin.
  if (parent) ref.transform().setParent(parent, false);
  if (isConstructing()) queueLifecycle(ref);
  return ref;
}

GameObject* World::instantiate(std::string_view templateName, Transform* parent) {
  return build(templateName, parent, nullptr);
}

GameObject* World::instantiate(std::string_view templateName, Vec3 position, Quat rotation, Transform* parent) {
  const Pose pose{position, rotation};
  return build(templateName, parent, &pose);
}

GameObject* World::build(std::string_view templateName, Transform* parent, const Pose* worldPose) {
  const TemplateRegistry::Factory* factory = templates_.find(templateName);
  if (!factory) {
    log::error("error: no template named \"{}\"", templateName);
    return nullptr;
  }
  ConstructionScope scope(*this);
  GameObject& object = (*factory)(*this, parent);
  // The scope is still open here, so the pose is in place before the first hooks of the object
  // run.
  if (worldPose) object.transform().setPositionAndRotation(worldPose->position, worldPose->rotation);
  return &object;
}

void World::queueLifecycle(GameObject& object) {
  // The flag keeps an object in the queue once, however many of its components are waiting.
  if (object.lifecycleQueued_) return;
  object.lifecycleQueued_ = true;
  pendingLifecycle_.emplace_back(object);
}

void World::deferLifecycle(Component& component) {
  component.awaitingConstruction_ = true;
  queueLifecycle(component.gameObject());
}

void World::endConstruction() {
  // An unmatched call at depth 0 is ignored, and closing a nested scope just lowers the depth.
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  // Opened by a hook: the hook's own run gives these objects their turn once it returns.
  if (hookDepth_ > 0) return;
  runQueuedLifecycles(0);
  runAfterConstruction();
}

void World::runLifecycle(Component& component) {
  // Marks where the queue ended before the hooks, so that what they build, and nothing queued
  // earlier, gets its turn next.
  const std::size_t builtByHooks = pendingLifecycle_.size();
  // While this is raised, isConstructing() is true: objects built by the hook are queued, and
  // scopes it closes do not start the queue themselves.
  ++hookDepth_;
  component.applyLifecycle();
  runQueuedLifecycles(builtByHooks);
  --hookDepth_;
  runAfterConstruction();
}

void World::runQueuedLifecycles(std::size_t first) {
  if (pendingLifecycle_.size() <= first) return;
  std::vector<Ref<GameObject>> batch(pendingLifecycle_.begin() + static_cast<std::ptrdiff_t>(first),
                                     pendingLifecycle_.end());
  // The batch is copied out and cut from the queue before any hook runs, because hooks append to
  // it. With A and B queued and A's hook building X, X is handled inside A's runLifecycle, giving
  // the order A, X, B.
  pendingLifecycle_.resize(first);
  ++hookDepth_;  // nothing else runs between one queued object and the next
  for (const Ref<GameObject>& ref : batch) {
    GameObject* object = ref.get();
    if (!object) continue;
    // Cleared before the hooks so that the object can be queued again if one of them adds a
    // component.
    object->lifecycleQueued_ = false;
    // By handle: a hook may add components to this object, or destroy some.
    std::vector<Ref<Component>> components;
    for (auto& c : object->components_) components.emplace_back(*c);
    for (const Ref<Component>& ref : components) {
      Component* c = ref.get();
      // Skips components destroyed by an earlier hook and those whose first hooks are not waiting.
      if (!c || !c->awaitingConstruction_) continue;
      c->awaitingConstruction_ = false;
      runLifecycle(*c);
    }
  }
  --hookDepth_;
}

void World::afterConstruction(std::function<void()> action) {
  afterConstruction_.push_back(std::move(action));
  runAfterConstruction();
}

void World::runAfterConstruction() {
  // A nested call returns at once; the loop already running picks up what was added, which keeps
  // the actions in order and the stack shallow.
  if (isConstructing() || runningAfterConstruction_) return;
  runningAfterConstruction_ = true;
  // An action may build, and so queue more actions: they run after it, in this same loop.
  while (!afterConstruction_.empty()) {
    // Moved out and erased before the call, since the action may add to the vector and reallocate
    // it.
    std::function<void()> action = std::move(afterConstruction_.front());
    afterConstruction_.erase(afterConstruction_.begin());
    action();
  }
  runningAfterConstruction_ = false;
}

void World::destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    // Measured in scaled time: a 2 s delay requested at time 10 is due at 12, and a time scale of
    // 0 holds it back. Until then the object is not marked and finds still return it.
    delayedDestroys_.push_back({Ref<Object>(object), time_.time + delaySeconds});
    return;
  }
  if (object.isDestroyPending()) return;
  // The whole subtree is marked now, so finds skip it for the rest of the frame although its
  // memory stays until processDestroys.
  markDestroyPending(object);
  pendingDestroyObjects_.emplace_back(object);
}

void World::destroy(Component& component, float delaySeconds) {
  // Hierarchy, finds and destruction reach an object through its transform, so it cannot be
  // removed alone.
  if (&component == &component.gameObject().transform()) {
    log::error("error: a Transform cannot be destroyed; destroy its object instead");
    return;
  }
  if (delaySeconds > 0.0f) {
    delayedDestroys_.push_back({Ref<Object>(component), time_.time + delaySeconds});
    return;
  }
  if (component.isDestroyPending()) return;
  component.destroyPending_ = true;
  component.gameObject().forgetFoundComponents();
  pendingDestroyComponents_.emplace_back(component);
}

void World::markDestroyPending(GameObject& object) {
  object.destroyPending_ = true;
  for (auto& c : object.components_) c->destroyPending_ = true;
  object.forgetFoundComponents();
  for (Transform* child : object.transform().children()) markDestroyPending(child->gameObject());
}

void World::processDelayedDestroys() {
  std::vector<Ref<Object>> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    // The target was destroyed by other means in the meantime, so the entry is dropped.
    if (!d.target) return true;
    if (d.dueTime > time_.time) return false;
    due.push_back(d.target);
    return true;
  });
  for (auto& ref : due) {
    Object* target = ref.get();
    if (auto* object = dynamic_cast<GameObject*>(target))
      destroy(*object);
    else if (auto* component = dynamic_cast<Component*>(target))
      destroy(*component);
  }
}

void World::collectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
  // An object goes in ahead of its children; moveToScene relies on this to number a parent before
  // them.
  out.push_back(&object);
  for (Transform* child : object.transform().children()) collectSubtree(child->gameObject(), out);
}

void World::processDestroys() {
  // Destroy hooks may request more destroys; keep going until none is left.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    std::vector<GameObject*> objects;
    for (auto& ref : pendingDestroyObjects_)
      if (GameObject* o = ref.get()) {
        if (std::find(objects.begin(), objects.end(), o) == objects.end()) collectSubtree(*o, objects);
      }
    std::vector<Component*> components;
    for (auto& ref : pendingDestroyComponents_)
      if (Component* c = ref.get()) components.push_back(c);
    // Emptied before the hooks run, so that requests made by them land in fresh lists and are
    // taken by the next round.
    pendingDestroyObjects_.clear();
    pendingDestroyComponents_.clear();
    destroyNow(std::move(objects), std::move(components));
  }
}

void World::destroyNow(std::vector<GameObject*> objects, std::vector<Component*> components) {
  // Remove duplicates: a child may have been queued on its own as well as with its parent.
  std::vector<GameObject*> unique;
  for (GameObject* o : objects)
    if (std::find(unique.begin(), unique.end(), o) == unique.end()) unique.push_back(o);
  for (GameObject* o : unique) markDestroyPending(*o);

  // All hooks run while the doomed objects are still in memory, so one can look at another that is
  // going too.
  for (GameObject* o : unique)
    for (auto& c : o->components_) c->runDestroyHooks();
  for (Component* c : components)
    if (std::find(unique.begin(), unique.end(), &c->gameObject()) == unique.end()) c->runDestroyHooks();

  // Must come before the frees below, as both lists hold raw pointers that would otherwise dangle.
  std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
  registry_.dropDestroyed();

  for (Component* c : components) {
    GameObject& owner = c->gameObject();
    // The owner is going as well: its components had their hooks with it and are freed along with
    // it.
    if (std::find(unique.begin(), unique.end(), &owner) != unique.end()) continue;
    std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    owner.forgetFoundComponents();
  }
  // Children first, so a parent never outlives the unlinking of its children.
  for (auto it = unique.rbegin(); it != unique.rend(); ++it) {
    GameObject* o = *it;
    o->transform().detachFromParent();
    auto& owned = o->scene().objects_;
    // Erasing the owning pointer frees the object, so o must not be used after this.
    std::erase_if(owned, [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
  }
}

void World::destroyImmediately(GameObject& object) {
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  // Skips the pending lists, so the hooks run inside this call and the caller's reference is dead
  // when it returns.
  destroyNow(std::move(subtree), {});
}

// ---------------------------------------------------------------- finds

std::vector<Scene*> World::scenesInFindOrder() const { return {active_.get(), kept_.get()}; }

std::vector<ComponentRegistry::Entry> World::componentsInFindOrder() const {
  std::vector<ComponentRegistry::Entry> all;
  for (Scene* scene : scenesInFindOrder())
    for (auto& o : scene->objects_)
      for (auto& c : o->components_) all.push_back({findOrderOf(*c), c.get(), nullptr});
  return all;
}

FindOrder World::findOrderOf(const Component& component) const {
  const GameObject& owner = component.gameObject();
  return {&owner.scene() == kept_.get() ? 1 : 0, owner.sceneOrder_, component.attachOrder_};
}

bool World::isFindable(const Component& component, bool includeInactive) {
  const GameObject& owner = component.gameObject();
  // Whether the component itself is enabled is not asked: a disabled one on an active object is
  // still found.
  return !owner.isDestroyPending() && (includeInactive || owner.activeInHierarchy()) &&
         !component.isDestroyPending();
}

std::vector<GameObject*> World::allObjects(bool includeInactive) const {
  std::vector<GameObject*> result;
  for (Scene* scene : scenesInFindOrder())
    for (auto& o : scene->objects_)
      if (!o->isDestroyPending() && (includeInactive || o->activeInHierarchy())) result.push_back(o.get());
  return result;
}

GameObject* World::findObject(std::string_view name, bool includeInactive) const {
  // The first match wins, so an object in the active scene hides one of the same name in the kept
  // scene.
  for (GameObject* o : allObjects(includeInactive))
    if (o->name() == name) return o;
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (GameObject* o : allObjects())
    if (o->hasTag(tag)) return o;
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (GameObject* o : allObjects())
    if (o->hasTag(tag)) found.push_back(o);
  return found;
}

// ---------------------------------------------------------------- scenes

void World::addScene(std::string name, SceneBuilder builder) {
  // Names must be unique because buildIndexOf returns the first match.
  if (buildIndexOf(name) >= 0) {
    log::error("error: scene \"{}\" is in the build list twice; the second is ignored", name);
    return;
  }
  catalog_.push_back({std::move(name), std::move(builder)});
}

int World::buildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < catalog_.size(); ++i)
    if (catalog_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string World::sceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCount()) return {};
  return catalog_[static_cast<std::size_t>(buildIndex)].name;
}

bool World::loadScene(std::string_view name) {
  const int index = buildIndexOf(name);
  if (index < 0) {
    log::error("error: no scene named \"{}\" in the build list", name);
    return false;
  }
  // Just a note for the end of the frame; a later request in the same frame replaces it.
  pendingSceneLoad_ = index;
  return true;
}

bool World::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    log::error("error: no scene with build index {} (the build list has {})", buildIndex, sceneCount());
    return false;
  }
  pendingSceneLoad_ = buildIndex;
  return true;
}

void World::destroyAllIn(Scene& scene) {
  // Destroy hooks may create objects in the dying scene; those go too.
  while (!scene.objects_.empty()) {
    std::vector<GameObject*> all;
    for (auto& o : scene.objects_)
      if (!o->transform().parent()) collectSubtree(*o, all);
    destroyNow(std::move(all), {});
  }
}

void World::processSceneLoad() {
  if (!pendingSceneLoad_) return;
  const SceneEntry& entry = catalog_[static_cast<std::size_t>(*pendingSceneLoad_)];
  const int index = *pendingSceneLoad_;
  // Reset before any hook, listener or builder runs, so a load requested by one of them is kept
  // for the next frame instead of being wiped.
  pendingSceneLoad_.reset();

  destroyAllIn(*active_);
  forEachSystem([this](WorldSystem& s) { s.sceneUnloaded(*this, *active_); });
  sceneUnloaded.raise(*active_);

  // Replacing the pointer frees the old scene, which is why the unload notices above come first.
  active_ = std::make_unique<Scene>(entry.name, index);
  {
    // The inner block closes this scope before sceneLoaded is raised, so listeners find the built
    // objects with their first hooks already run.
    ConstructionScope scope(*this);
    if (entry.builder) entry.builder(*this, *active_);
  }
  log::info("Scene loaded: {}", entry.name);
  sceneLoaded.raise(*active_);
}

void World::keepAcrossLoads(GameObject& object) {
  // A child would otherwise stay linked to a parent that goes with the next scene load; its world
  // pose is kept.
  if (object.transform().parent()) object.transform().setParent(nullptr, true);
  moveToScene(object, *kept_);
}

void World::moveToSceneOf(GameObject& object, const GameObject& other) { moveToScene(object, *other.scene_); }

void World::moveToScene(GameObject& object, Scene& target) {
  if (object.scene_ == &target) return;
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    auto& from = o->scene_->objects_;
    auto it = std::find_if(from.begin(), from.end(), [o](auto& p) { return p.get() == o; });
    if (it == from.end()) continue;
    // Ownership moves but the object stays at its address, so existing pointers to it remain
    // valid.
    target.objects_.push_back(std::move(*it));
    from.erase(it);
    o->scene_ = &target;
    // A new number places it after the objects already in the target scene, in line with the
    // append above.
    o->sceneOrder_ = ++nextFindOrder_;
  }
  // The find orders of the moved components have changed, so the typed lists have to be sorted
  // again.
  registry_.reorder([this](const Component& c) { return findOrderOf(c); });
}

// ---------------------------------------------------------------- closing

void World::shutdown() {
  if (shutDown_) return;
  // Set before any hook, so a nested call, or the later one from the destructor, returns at once.
  shutDown_ = true;
  for (std::size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* b = behaviours_[i]; b && b->created_) b->OnApplicationQuit();
  routines_.stopAll();
  // The active scene goes first, so its destroy hooks can still reach objects in the kept scene.
  destroyAllIn(*active_);
  destroyAllIn(*kept_);
  processDestroys();
}

}  // namespace sc
