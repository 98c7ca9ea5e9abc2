#pragma once
// `shoalcast validate`: loads the designer data and prints every problem as "FILE: FIELD: message".

#include <filesystem>
#include <ostream>

namespace sc {

class ValidateCommand {
 public:
  // 0 and "Designer data OK: N assets" when nothing is wrong, else 1.
  static int run(const std::filesystem::path& assetsDir, std::ostream& out);
};

}  // namespace sc
