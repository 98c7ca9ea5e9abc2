/*
 * Registers each object on construction and retires its handle on destruction.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectRegistry.h"

namespace sc {

Object::Object(std::string name) : name_(std::move(name)), handle_(ObjectRegistry::add(this)) {}

Object::~Object() { ObjectRegistry::remove(handle_); }

}  // namespace sc
