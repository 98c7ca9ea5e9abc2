#pragma once
// A loaded scene: owns its objects, in creation order.

#include <memory>
#include <string>
#include <vector>

namespace sc {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // -1 for scenes outside the build list (the one holding objects kept across loads).
  int buildIndex() const { return buildIndex_; }

  std::vector<GameObject*> rootObjects() const;
  std::vector<GameObject*> objects() const;
  std::size_t objectCount() const { return objects_.size(); }

 private:
  friend class World;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace sc
