#pragma once
// The world's typed lists of components, so that finding every component of a type does not cast
// every component of every object. A list is opened the first time its type is asked for and kept
// up to date from then on: components join as they are attached and leave as they are freed. Each
// list holds what a scan of the scenes would find (inactive and destroy-pending ones too; the
// finder filters them), in the order the scan would find them.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sc {

class Component;

// Where a scan of the scenes meets a component: the scene, the object's place in it, then the
// component's place in its object.
struct FindOrder {
  int scene = 0;
  std::uint64_t object = 0;
  std::uint64_t component = 0;
  auto operator<=>(const FindOrder&) const = default;
};

class ComponentRegistry {
 public:
  struct Entry {
    FindOrder order;
    Component* component;
    void* typed;  // the component as the list's type
  };
  // The component as the list's type, or null when it is not one.
  using Cast = void* (*)(Component&);

  template <typename T>
  static std::size_t slotOf() {
    static const std::size_t slot = nextSlot()++;
    return slot;
  }
  template <typename T>
  static void* castTo(Component& component) {
    return dynamic_cast<T*>(&component);
  }

  bool isOpen(std::size_t slot) const { return slot < lists_.size() && lists_[slot].cast; }
  // `all` holds every component of the scenes with its place, in find order.
  void open(std::size_t slot, Cast cast, const std::vector<Entry>& all);
  const std::vector<Entry>& entries(std::size_t slot) const { return lists_[slot].entries; }

  void add(Component& component, FindOrder order);
  // Drops every component whose destroy hooks have run: they are about to be freed.
  void dropDestroyed();
  // After objects changed scenes: every entry takes its new place.
  template <typename OrderOf>
  void reorder(OrderOf orderOf) {
    for (List& list : lists_) {
      for (Entry& entry : list.entries) entry.order = orderOf(*entry.component);
      sortList(list);
    }
  }

 private:
  struct List {
    Cast cast = nullptr;
    std::vector<Entry> entries;
  };
  static std::size_t& nextSlot();
  static void sortList(List& list);

  std::vector<List> lists_;
};

}  // namespace sc
