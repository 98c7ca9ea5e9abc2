#include "app/ValidateCommand.h"

#include "engine/storage/AssetDatabase.h"

namespace sc {

int ValidateCommand::run(const std::filesystem::path& assetsDir, std::ostream& out) {
  AssetDatabase assets;
  assets.load(assetsDir);
  for (const AssetProblem& problem : assets.problems()) out << problem.describe() << '\n';
  if (!assets.problems().empty()) return 1;
  std::size_t count = 0;
  for (const std::string& kind : assets.kinds()) count += assets.names(kind).size();
  out << "Designer data OK: " << count << " assets\n";
  return 0;
}

}  // namespace sc
