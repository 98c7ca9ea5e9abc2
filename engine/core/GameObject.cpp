#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace sc {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : Object(std::move(name)), world_(&world), scene_(&scene) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  // The transform bypasses attach(), so neither onAttached nor a refresh runs for it here.
  transform_->owner_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children are owned by the scene too; the world destroys them first. Unlink what is left.
  transform_->detachFromParent();
  for (Transform* child : transform_->children_) {
    child->parent_ = nullptr;
    child->gameObject().refreshActiveInHierarchy();
  }
}

void GameObject::refreshActiveInHierarchy() {
  ++hierarchyVersion_;
  const Transform* parent = transform_->parent();
  activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  for (Transform* child : transform_->children_) child->gameObject().refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Every flag of the subtree first: the hooks below may look at any object of it.
  refreshActiveInHierarchy();
  refreshHierarchyLifecycle();
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  forgetFoundComponents();
  world_->registerComponent(c);
  c.onAttached();
  c.refreshLifecycle();
}

void GameObject::refreshHierarchyLifecycle() {
  // Copy: a hook may add components or children while we walk.
  std::vector<Component*> own;
  own.reserve(components_.size());
  for (auto& c : components_) own.push_back(c.get());
  for (Component* c : own) c->refreshLifecycle();
  std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject().refreshHierarchyLifecycle();
}

int GameObject::rootIndex() const {
  // For an object that is not a root, this gives the number of roots.
  const auto roots = scene_->rootObjects();
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

}  // namespace sc
