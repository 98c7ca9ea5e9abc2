// Input scripts: any text is read whole or refused with a line number; what is read is in order.
#include "app/ScriptPlayer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::optional<sc::ScriptPlayer> script = sc::ScriptPlayer::parse(sc::fuzz::text(data, size), "script.jsonl", error);
  if (!script) {
    sc::fuzz::require(error.starts_with("script.jsonl:"), "a refused script names the line at fault");
    return 0;
  }
  double previous = 0.0;
  for (const sc::ScriptAction& action : script->actions()) {
    sc::fuzz::require(std::isfinite(action.time) && action.time >= previous, "actions come in time order");
    previous = action.time;
  }
  return 0;
}
