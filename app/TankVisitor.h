#pragma once
// The built-in player's visits to the fish tank. Between levels it opens the tank on the level
// that introduces it, whenever a species it caught is not in the tank yet, and now and then when
// money is left over after the upgrades. In the tank it throws in the species it caught (raising
// the capacity when the tank is full and it can pay, or the raise is a video), buys one
// decoration or capacity level with money to spare, and goes back to fishing.
//
// Taps go through the real input path, with the pauses a person makes.

#include <string>

namespace sc {

class World;

class TankVisitor {
 public:
  static constexpr double kBetweenTapsSeconds = 0.6;
  // A visit ends by this time whatever is left to do.
  static constexpr double kLongestVisitSeconds = 40.0;
  // Money is spare when it holds this many times the price.
  static constexpr int kSpareFactor = 3;
  static constexpr int kLevelsBetweenShoppingVisits = 4;

  // Queues a tap when the tank wants one this frame; true while it is busy (a tap queued, or a
  // visit under way), so that nothing else plays meanwhile.
  bool play(World& world);

 private:
  bool inGameScene(World& world);
  bool inTank(World& world, double now);
  bool answerPopup(World& world);
  bool throwInCaughtSpecies(World& world);
  bool shop(World& world);
  bool tap(World& world, const std::string& button, const std::string& logLine = {});

  double lastTap_ = -1.0e9;
  double visitSince_ = -1.0;
  int lastVisitLevel_ = 0;
  int caughtAtLastVisit_ = 0;
  bool shopped_ = false;
  bool capacityWanted_ = false;
  // The tank had no room for a species this visit.
  bool full_ = false;
};

}  // namespace sc
