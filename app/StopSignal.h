#pragma once
// SIGINT and SIGTERM ask a running game to stop after the current frame, so it can shut down and
// save. A second signal of the same kind ends the program at once, for a game that is stuck.

namespace sc {

class StopSignal {
 public:
  // Installs the handlers and clears an earlier request.
  static void install();
  static bool raised();
};

}  // namespace sc
