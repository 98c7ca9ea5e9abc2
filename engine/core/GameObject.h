#pragma once
// An object of a scene: a name, tag, layer, active flag, a Transform and the components it owns.
// Objects are made by World::createObject or by instantiating a template, and go with
// World::destroy.

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace sc {

class Scene;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, Scene& scene, std::string name);
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  Scene& scene() const { return *scene_; }

  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Unless the world is constructing, OnCreate and OnEnable have already run on an active object
  // by the time this returns.
  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from sc::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move empties the pointer. The component stays at its heap address, so the
    // reference survives growth of the list.
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }

  template <typename T>
  T* getComponent() const {
    const std::size_t type = ComponentRegistry::slotOf<T>();
    for (const FoundComponent& found : found_)
      if (found.type == type) return static_cast<T*>(found.typed);
    T* first = nullptr;
    for (const auto& c : components_)
      if (auto* typed = componentCast<T>(c.get()); typed && !c->isDestroyPending()) {
        first = typed;
        break;
      }
    found_.push_back({type, first});
    return first;
  }

  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* typed = componentCast<T>(c.get()); typed && !c->isDestroyPending()) found.push_back(typed);
    return found;
  }

  // Depth first, this object first; inactive objects only when asked for.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    // Tested again on each object reached, so an inactive child is skipped together with
    // everything below it.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (Transform* child : transform_->children())
      if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }

  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive);
    return found;
  }

  // The nearest match wins, starting with this object. Unlike the downward searches, this one
  // ignores whether objects are active.
  template <typename T>
  T* getComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (T* found = t->gameObject().getComponent<T>()) return found;
    return nullptr;
  }

  // Includes components whose destruction is pending. Adding a component can reallocate the
  // vector, so do not add any while iterating over it.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Goes up whenever any object anywhere gains or loses a component, has one to be destroyed,
  // changes its parent or its activity: what is worked out from the hierarchy can be kept while
  // it stays the same.
  static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }

 private:
  friend class World;
  friend class Component;
  friend class Transform;

  void attach(std::unique_ptr<Component> component);
  // The components changed (one joined, left or is to be destroyed): getComponent looks again.
  void forgetFoundComponents() {
    found_.clear();
    ++hierarchyVersion_;
  }
  void refreshHierarchyLifecycle();
  // Takes this object's and its subtree's activity from their own flags and the parent chain.
  void refreshActiveInHierarchy();
  int rootIndex() const;

  template <typename T>
  void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    // One list is shared by the whole recursion, so an object's own matches come before those of
    // its descendants.
    for (T* c : getComponents<T>()) found.push_back(c);
    for (Transform* child : transform_->children())
      child->gameObject().collectInChildren(found, includeInactive);
  }

  World* world_;
  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // What getComponent answered, by type, since the components last changed.
  struct FoundComponent {
    std::size_t type;
    void* typed;
  };
  mutable std::vector<FoundComponent> found_;
  static inline std::uint64_t hierarchyVersion_ = 0;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // kept up to date on setActive and on reparenting
  std::uint64_t sceneOrder_ = 0;   // when it joined its scene, for the world's finds
  bool lifecycleQueued_ = false;  // in the world's construction queue
};

}  // namespace sc
