/*
 * Keeps one reusable copy per template name under an inactive parent, and makes separate copies on
 * request.
 */
#include "map/TemplateShelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Brindle::Gameplay {

sc::GameObject& TemplateShelf::shelf() {
  if (sc::GameObject* existing = shelf_.get()) return *existing;
  // The samples hung under the lost shelf, so their entries are dropped with it.
  samples_.clear();
  sc::GameObject& created = world_.createObject("TemplateShelf");
  // Switched off before anything is put under it, so copies never start out active.
  created.setActive(false);
  shelf_ = created;
  return created;
}

sc::GameObject* TemplateShelf::Sample(std::string_view templateName) {
  sc::GameObject& holder = shelf();
  if (auto found = samples_.find(templateName); found != samples_.end())
    if (sc::GameObject* sample = found->second.get()) return sample;
  sc::GameObject* sample = world_.instantiate(templateName, &holder.transform());
  if (sample) samples_[std::string(templateName)] = sample;
  return sample;
}

sc::GameObject* TemplateShelf::Instantiate(std::string_view templateName) {
  return world_.instantiate(templateName, &shelf().transform());
}

}  // namespace Brindle::Gameplay
