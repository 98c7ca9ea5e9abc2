#include "app/PrefsCommand.h"

#include "app/LogToStandardError.h"
#include "core/PrefsKeys.h"
#include "core/SaveRules.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"

#include <string>
#include <string_view>

namespace sc {

namespace {

constexpr int kStoreFailedExitCode = 1;

// A typo in a key would be stored and never read: say so, with what the game does read.
bool theGameReads(const std::string& key, const std::filesystem::path& assetsDir) {
  namespace Keys = Brindle::Data::PrefsKeys;
  if (!Brindle::Data::SaveRules::isGameKey(key)) return false;
  const std::string_view suffix = Keys::AssetSaveKeySuffix;
  if (!key.ends_with(suffix)) return true;
  // A record is read only for a species or place the designer data has.
  AssetDatabase assets;
  assets.load(assetsDir);
  return assets.has(std::string_view(key).substr(0, key.size() - suffix.size()));
}

void warnIfTheGameNeverReads(const std::string& key, const std::filesystem::path& assetsDir, std::ostream& errors) {
  namespace Keys = Brindle::Data::PrefsKeys;
  if (theGameReads(key, assetsDir)) return;
  errors << "shoalcast: warning: the game never reads \"" << key << "\" (stored all the same); it reads ";
  for (const std::string& name : Brindle::Data::SaveRules::fixedKeys()) errors << name << ", ";
  errors << Keys::BoughtSkinPrefix << "<skin number> and <species or place>" << Keys::AssetSaveKeySuffix << '\n';
}

}  // namespace

int PrefsCommand::show(const std::filesystem::path& saveDir, std::ostream& out, std::ostream& errors) {
  LogToStandardError quietOutput;
  // Looking changes nothing: no store is made where there was none, and a damaged one stays where
  // it is for the game to move aside.
  KeyValueStore store;
  if (std::string problem = store.inspect(saveDir); !problem.empty()) {
    errors << "shoalcast: cannot read the save store " << store.path().string() << ": " << problem << '\n';
    return kStoreFailedExitCode;
  }
  out << json_record::dump(store.toJson()) << '\n';
  return 0;
}

int PrefsCommand::set(const LaunchOptions& options, std::ostream& errors) {
  LogToStandardError quietOutput;
  KeyValueStore store;
  // A store that cannot be read is left for the game to deal with, not replaced by one holding a
  // single value.
  if (std::string problem = store.inspect(options.saveDir); !problem.empty()) {
    errors << "shoalcast: cannot read the save store " << store.path().string() << ": " << problem << '\n';
    return kStoreFailedExitCode;
  }
  if (!store.open(options.saveDir)) {
    errors << "shoalcast: cannot write the save store " << store.path().string() << '\n';
    return kStoreFailedExitCode;
  }
  warnIfTheGameNeverReads(options.prefKey, options.assetsDir, errors);
  if (options.prefInt)
    store.setInt(options.prefKey, *options.prefInt);
  else
    store.setText(options.prefKey, options.prefText.value_or(""));
  if (!store.save()) {
    errors << "shoalcast: cannot write the save store " << store.path().string() << '\n';
    return kStoreFailedExitCode;
  }
  return 0;
}

}  // namespace sc
