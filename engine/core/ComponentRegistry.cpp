/*
 * Keeps one sorted list per requested component type, indexed by slot. open() fills a list from a
 * full scan, after which add() and dropDestroyed() keep it current without another scan.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace sc {

// Shared by the whole process, so a type has the same slot in every registry.
std::size_t& ComponentRegistry::nextSlot() {
  static std::size_t next = 0;
  return next;
}

void ComponentRegistry::open(std::size_t slot, Cast cast, const std::vector<Entry>& all) {
  if (lists_.size() <= slot) lists_.resize(slot + 1);
  List& list = lists_[slot];
  list.cast = cast;
  list.entries.clear();
  for (const Entry& entry : all)
    if (void* typed = cast(*entry.component)) list.entries.push_back({entry.order, entry.component, typed});
}

void ComponentRegistry::add(Component& component, FindOrder order) {
  const auto before = [](const Entry& entry, const FindOrder& o) { return entry.order < o; };
  for (List& list : lists_) {
    // A slot below an opened one may itself never have been opened; it has no cast yet.
    if (!list.cast) continue;
    void* typed = list.cast(component);
    if (!typed) continue;
    // Nearly always the last place: new objects and components come last.
    auto at = list.entries.empty() || list.entries.back().order < order
                  ? list.entries.end()
                  : std::lower_bound(list.entries.begin(), list.entries.end(), order, before);
    list.entries.insert(at, {order, &component, typed});
  }
}

void ComponentRegistry::dropDestroyed() {
  // Reads destroyed_ through the entry's pointer, so this has to run before the components are
  // freed.
  for (List& list : lists_)
    std::erase_if(list.entries, [](const Entry& entry) { return entry.component->destroyed_; });
}

void ComponentRegistry::sortList(List& list) {
  std::sort(list.entries.begin(), list.entries.end(),
            [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

}  // namespace sc
