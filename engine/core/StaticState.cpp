#include "engine/core/StaticState.h"

namespace sc {

namespace {

struct Entry {
  std::string owner;
  StaticState::Reset reset;
};

// Made on first use: registrations run from other files' static initialisers.
std::vector<Entry>& registry() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

bool StaticState::registerReset(std::string_view owner, Reset reset) {
  registry().push_back({std::string(owner), reset});
  return true;
}

void StaticState::resetAll() {
  for (const Entry& entry : registry()) entry.reset();
}

std::vector<std::string> StaticState::owners() {
  std::vector<std::string> names;
  for (const Entry& entry : registry()) names.push_back(entry.owner);
  return names;
}

}  // namespace sc
