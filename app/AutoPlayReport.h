#pragma once
// The autoplayer's account of its levels: one log line per level played, when the attempt is over
// for good ("Autoplay: level 3 won, 4 throws, money 1250"). A failed attempt that a revive carries
// on is still the same attempt; it is reported as failed only once it is given up (a restart or
// another level).

#include "engine/core/Connection.h"

#include <string>
#include <vector>

namespace sc {

class AutoPlayReport {
 public:
  AutoPlayReport();

  int levelsWon() const { return levelsWon_; }
  int levelsFailed() const { return levelsFailed_; }
  // The level number of the attempt under way (or the last one).
  int levelNumber() const { return level_; }
  int throwsThisAttempt() const { return throws_; }
  // Attempts of this level given up as failed since it was last won (or first played).
  int failuresInARow() const { return failuresInARow_; }
  // Between the level's start and the next level or restart.
  bool attemptUnderWay() const { return underWay_; }
  bool attemptFailed() const { return failed_; }
  bool attemptWon() const { return won_; }

 private:
  void attemptStarted();
  void attemptGivenUp();
  void report(const char* result);

  std::vector<ScopedConnection> connections_;
  int level_ = 0;
  int throws_ = 0;
  bool underWay_ = false;
  bool failed_ = false;
  bool won_ = false;
  int levelsWon_ = 0;
  int levelsFailed_ = 0;
  int failuresInARow_ = 0;
};

}  // namespace sc
