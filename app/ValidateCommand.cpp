/*
 * Joins the problems met while loading the assets with those found by the designer data checks,
 * prints them in that order and returns the outcome as a code.
 */
#include "app/ValidateCommand.h"

#include "app/DesignerDataValidation.h"
#include "engine/storage/AssetDatabase.h"

namespace sc {

int ValidateCommand::run(const std::filesystem::path& assetsDir, std::ostream& out) {
  AssetDatabase assets;
  assets.load(assetsDir);
  std::vector<AssetProblem> problems = assets.problems();
  for (AssetProblem& problem : validateDesignerData(assets)) problems.push_back(std::move(problem));
  for (const AssetProblem& problem : problems) out << problem.describe() << '\n';
  // One problem of either kind is enough to fail, and the asset count is then left out.
  if (!problems.empty()) return 1;
  std::size_t count = 0;
  for (const std::string& kind : assets.kinds()) count += assets.names(kind).size();
  out << "Designer data OK: " << count << " assets\n";
  return 0;
}

}  // namespace sc
