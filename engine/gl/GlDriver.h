#pragma once
// The GL driver library SDL loads with the first context.

namespace sc {

class GlDriver {
 public:
  // Once loaded, the driver stays for the life of the process: loading it again for every context
  // costs a fresh start of its compiler, and its long-lived allocations would look leaked.
  static void keepLoaded();
};

}  // namespace sc
