#pragma once
// Base of everything a scene holds (objects and their components): a name and a handle that
// Ref<T> checks, so references across objects never dangle.

#include "engine/core/Handle.h"

#include <string>

namespace sc {

class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Handle handle() const { return handle_; }

  // True from the moment a destroy was requested until the object is gone at the end of the frame.
  bool isDestroyPending() const { return destroyPending_; }

 private:
  friend class World;
  std::string name_;
  Handle handle_;
  bool destroyPending_ = false;
};

}  // namespace sc
