/*
 * Keeps object factories by name in an ordered map, so names() comes back sorted and lookups by
 * string_view need no temporary string.
 */
#include "engine/core/TemplateRegistry.h"

#include "engine/core/Log.h"

namespace sc {

void TemplateRegistry::add(std::string name, Factory factory) {
  if (has(name)) log::warn("warning: template \"{}\" registered twice; the later one is used", name);
  factories_[std::move(name)] = std::move(factory);
}

bool TemplateRegistry::has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

// The pointer stays valid while other templates are added, since map nodes do not move; an unknown
// name gives null.
const TemplateRegistry::Factory* TemplateRegistry::find(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::names() const {
  std::vector<std::string> result;
  for (const auto& [name, factory] : factories_) result.push_back(name);
  return result;
}

}  // namespace sc
