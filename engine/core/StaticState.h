#pragma once
// State with an owner for what a class keeps in statics (the game's level progress, its service
// records and translations, the events every part hears through). Each such class registers one
// reset here, in its own source file, next to its statics:
//
//   const bool kStaticsOwned = sc::StaticState::registerReset("GameController", &GameController::ResetStaticState);
//
// resetAll() puts every registered class back as a new process finds it. The program calls it
// before it builds its world and every test starts and ends with it, so that a second run in the
// same process starts as a fresh one would. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace sc {

class StaticState {
 public:
  using Reset = void (*)();

  // True, so that it can initialise a constant at namespace scope.
  static bool registerReset(std::string_view owner, Reset reset);
  // Every reset, in the order they were registered.
  static void resetAll();
  // The classes registered, in that order.
  static std::vector<std::string> owners();
};

}  // namespace sc
