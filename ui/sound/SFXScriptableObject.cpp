/*
 * Reads the JSON list into pairs of name and clip, collecting faults on the way instead of
 * stopping, so that a faulty file still gives the entries that can be used. One overload of Load
 * logs the faults for the running game, while validateSoundEffects passes them to its caller and
 * discards the list.
 */
#include "ui/sound/SFXScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"
#include "ui/sound/SoundNames.h"

#include <algorithm>
#include <filesystem>

namespace Brindle::UI {

const ClipWithName* SFXScriptableObject::find(std::string_view name) const {
  const auto entry = std::find_if(soundClips.begin(), soundClips.end(),
                                  [name](const ClipWithName& clip) { return clip.name == name; });
  return entry == soundClips.end() ? nullptr : &*entry;
}

SFXScriptableObject SFXScriptableObject::Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                              std::string_view assetName) {
  SFXScriptableObject list;
  const nlohmann::ordered_json* json = assets.json(assetName);
  // With no JSON to ask about, the expected path is put together here, so that the report can say
  // where the file belongs.
  const std::string file =
      json ? assets.fileOf(assetName) : (assets.root() / "config" / (std::string(assetName) + ".json")).string();
  if (!json) {
    problems.push_back({file, "", "missing: the list of sound effects"});
    return list;
  }
  sc::FieldReader asset(file, *json, problems);
  list._delay = asset.number("_delay", list._delay, 0.0f, 10.0f);
  const std::filesystem::path soundsFolder = assets.root() / "sounds";
  int index = 0;
  for (sc::FieldReader entry : asset.objects("soundClips")) {
    // Counted before nameless entries are skipped, so the number matches the place in the file:
    // the third entry is always soundClips[2].
    const std::string field = "soundClips[" + std::to_string(index++) + "]";
    entry.require("name");
    entry.require("sound");
    ClipWithName clip{entry.text("name"), nullptr};
    const std::string sound = entry.text("sound");
    // Has to follow the reads of name and sound, which would otherwise count as unread.
    entry.reportUnreadFields();
    if (clip.name.empty()) continue;
    const std::filesystem::path wav = soundsFolder / (sound + ".wav");
    if (!sound.empty() && std::filesystem::is_regular_file(wav)) clip.sound = sc::AudioClip::loadWav(wav, clip.name);
    if (!clip.sound)
      problems.push_back({file, field + ".sound", "no sound in " + wav.string() + " for '" + clip.name + "'"});
    // An entry without a clip is kept, so the check below does not report its name as lacking too;
    // PlaySound treats its null sound as not found.
    list.soundClips.push_back(std::move(clip));
  }
  asset.reportUnreadFields();
  for (std::string_view name : SoundNames::kAll)
    if (!list.find(name)) problems.push_back({file, "soundClips", "no entry for the sound '" + std::string(name) + "'"});
  return list;
}

SFXScriptableObject SFXScriptableObject::Load(const sc::AssetDatabase& assets, std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  SFXScriptableObject list = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return list;
}

// Goes through the same Load as the game, so both find the same faults in the same assets.
void validateSoundEffects(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  SFXScriptableObject::Load(assets, problems);
}

}  // namespace Brindle::UI
