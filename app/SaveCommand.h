#pragma once
// `shoalcast save export FILE` and `shoalcast save import FILE`: the whole save store as one JSON
// file, for a backup or a move to another machine:
//   {"shoalcastSave":1,"values":{"Level_UI_No":12,"Money_Amount":340,...}}
// An import is checked whole (known keys, kinds, bounds) before anything is replaced; the store it
// replaces is kept beside it as prefs.sqlite3.backup-YYYYMMDD-HHMMSS.

#include <filesystem>
#include <ostream>

namespace sc {

class SaveCommand {
 public:
  static int exportTo(const std::filesystem::path& saveDir, const std::filesystem::path& file, std::ostream& out,
                      std::ostream& errors);
  static int importFrom(const std::filesystem::path& saveDir, const std::filesystem::path& file, std::ostream& out,
                        std::ostream& errors);
};

}  // namespace sc
