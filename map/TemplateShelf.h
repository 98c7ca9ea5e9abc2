#pragma once
// Inactive copies of templates, kept to read the settings a designer gave them (a level's schools
// and aquarium layout, a catchable kind's look and unlock animation) without bringing them to
// life: nothing under the shelf is ever created, so no school builds fish and no collider enters
// the physics world. The shelf lives in the active scene and is rebuilt after a scene change.

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

#include <map>
#include <string>
#include <string_view>

namespace sc {
class GameObject;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

class TemplateShelf final : public sc::WorldSystem {
 public:
  explicit TemplateShelf(sc::World& world) : world_(world) {}

  // The shelf's copy of a template, built on first use; null when no template has that name.
  sc::GameObject* Sample(std::string_view templateName);
  // A fresh inactive copy for the caller to take parts from; the caller destroys what is left.
  sc::GameObject* Instantiate(std::string_view templateName);

 private:
  sc::GameObject& shelf();

  sc::World& world_;
  sc::Ref<sc::GameObject> shelf_;
  std::map<std::string, sc::Ref<sc::GameObject>, std::less<>> samples_;
};

}  // namespace Brindle::Gameplay
