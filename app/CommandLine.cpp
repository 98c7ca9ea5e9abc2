/*
 * Turns the arguments into a LaunchOptions, or into a help text or a one-line error with an exit
 * code. Small text checks, each answering with an empty string for good input or with the
 * complaint, are wrapped as CLI11 validators and hung on the options. Parser declares the options
 * and subcommands and lets CLI11 fill its RawOptions. After a successful parse, remainingProblem
 * tests the rules that span several options, and then finish builds the result. Finish relies on
 * the validators having run, because it unwraps the window size and the frame list without testing
 * them again.
 */
#include "app/CommandLine.h"

#include "app/AssetLocator.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace sc {

namespace {

// The inclusive limit for width and height alike: 16384 is accepted, 16385 refused.
constexpr int kLargestWindowSide = 16384;

// Reads the text as one decimal number with nothing around it. from_chars skips no spaces and
// takes no plus sign, and it takes a minus sign just for signed types, so "-5" is a valid int but
// not a valid uint64_t.
template <typename Number>
std::optional<Number> wholeNumber(const std::string& text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters: "12x" parses as 12 but stops before the x. A number
  // too large for the type comes back as an error, not as a wrapped value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The folder test comes first because on Linux opening a folder as a stream can succeed, which
// would let it pass as a readable file.
std::string readableFileProblem(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "\"" + path + "\" is a folder, not a file";
  std::ifstream stream(path);
  if (!stream) return "cannot read file \"" + path + "\"";
  return {};
}

// A path that does not exist passes, so a save folder can be named before it is there.
std::string folderProblem(const std::string& path) {
  // An empty name would quietly mean the default folder.
  if (path.empty()) return "expected a folder, got an empty name";
  // The error_code overloads report a failed lookup as false instead of throwing out of the
  // validator.
  std::error_code error;
  if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error))
    return "\"" + path + "\" is a file, not a folder";
  return {};
}

// The designer data keeps its catalogues in config/: a folder without one is some other folder.
std::string assetsFolderProblem(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return "\"" + path + "\" is not a folder";
  if (std::filesystem::is_directory(std::filesystem::path(path) / "config", error)) return {};
  std::string problem = "\"" + path + "\" is not an assets folder: it has no config/ folder";
  const std::filesystem::path inside = std::filesystem::path(path) / "assets";
  // Catches the parent folder given by mistake: for "game" with the data in game/assets/config,
  // the message suggests "game/assets".
  if (std::filesystem::is_directory(inside / "config", error)) problem += "; did you mean \"" + inside.string() + "\"?";
  return problem;
}

// The picture's folder may not exist yet (it is made when the picture is written), but the
// nearest folder above it that does exist must take new files.
std::string screenshotFileProblem(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "\"" + path + "\" is a folder, not a file";
  // Made absolute so that the climb has real parents to go through: a bare "shot.png" has an empty
  // parent path. The climb ends at the root at the latest, where has_relative_path is false.
  std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
  while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
  // With "notes.txt/shot.png", where notes.txt is a file, the climb stops at notes.txt, which
  // exists but can hold nothing.
  if (!std::filesystem::is_directory(folder, error))
    return "cannot make a folder for \"" + path + "\": \"" + folder.string() + "\" is a file";
  // Making an entry in a folder takes both write and search permission on it, hence the two flags.
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return "cannot write \"" + path + "\": the folder \"" + folder.string() + "\" is not writable";
  return {};
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is no whole number. A capital X is not taken as the separator.
std::optional<WindowSize> parseWindowSize(const std::string& text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  const std::optional<int> width = wholeNumber<int>(text.substr(0, cross));
  const std::optional<int> height = wholeNumber<int>(text.substr(cross + 1));
  const auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= kLargestWindowSide; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return WindowSize{*width, *height};
}

// Asks the same parser that finish uses later, so a text accepted here also yields a value there.
std::string windowSizeProblem(const std::string& text) {
  if (parseWindowSize(text)) return {};
  return "expected WIDTHxHEIGHT in pixels like 540x960, got \"" + text + "\"";
}

// The expected form is worded by Clock, next to the parser that decides, so the message and the
// rule share one source.
std::string dateTimeProblem(const std::string& text) {
  if (Clock::parseIso8601(text)) return {};
  return Clock::iso8601Expectation() + ", got \"" + text + "\"";
}

// Checks the shape alone: 1 to 16 letters, digits, hyphens or underscores. Whether the language
// exists is not looked up. The lambda takes unsigned char because isalnum is undefined for
// negative values, which bytes of UTF-8 text can have as plain char.
std::string languageProblem(const std::string& text) {
  const bool plain = !text.empty() && text.size() <= 16 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
  });
  if (plain) return {};
  return "expected a language code like EN or pt-BR, got \"" + text + "\"";
}

// Digits with an optional fraction, as a person writes seconds: no sign, exponent or hexadecimal.
bool isPlainDecimal(const std::string& text) {
  // Without a point, find gives npos and the whole part is the entire text.
  const std::size_t point = text.find('.');
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
  };
  const std::string_view whole = std::string_view(text).substr(0, point);
  const std::string_view fraction =
      point == std::string::npos ? std::string_view() : std::string_view(text).substr(point + 1);
  // all_of is true for an empty part, so "5." and ".5" both pass; the length test is what refuses
  // "." and the empty text. "1.2.3" fails because its fraction "2.3" still holds a point.
  return digits(whole) && digits(fraction) && whole.size() + fraction.size() > 0;
}

std::string secondsProblem(const std::string& text) {
  // A malformed text becomes 0.0 and is refused by the same test as a real zero. The finite test
  // catches a run of digits so long that strtod overflows to infinity.
  const double value = isPlainDecimal(text) ? std::strtod(text.c_str(), nullptr) : 0.0;
  if (!std::isfinite(value) || value <= 0.0)
    return "expected a positive number of seconds, got \"" + text + "\"";
  return {};
}

// One frame or several, separated by commas: "60" or "60,240,900".
std::optional<std::vector<int>> parseFrameList(const std::string& text) {
  std::vector<int> frames;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // For the last item comma is npos, and the oversized length makes substr take the rest. An
    // empty item, as in "60,,240" or after a trailing comma, is no number and fails the whole
    // list.
    const std::optional<int> frame = wholeNumber<int>(text.substr(start, comma - start));
    if (!frame || *frame < 1) return std::nullopt;
    frames.push_back(*frame);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Sorted and without duplicates: "240,60,60" becomes 60 and 240. remainingProblem depends on
  // this order when it takes the last element as the latest frame.
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  return frames;
}

std::string frameListProblem(const std::string& text) {
  if (parseFrameList(text)) return {};
  return "expected frame numbers of 1 or more separated by commas, like 60 or 60,240, got \"" + text + "\"";
}

std::string frameCountProblem(const std::string& text) {
  if (auto value = wholeNumber<int>(text); value && *value >= 1) return {};
  return "expected a frame count of 1 or more, got \"" + text + "\"";
}

std::string levelCountProblem(const std::string& text) {
  if (auto value = wholeNumber<int>(text); value && *value >= 1) return {};
  return "expected a level count of 1 or more, got \"" + text + "\"";
}

// Negative values and zero are allowed here, unlike in the counts above.
std::string storedIntegerProblem(const std::string& text) {
  if (wholeNumber<int>(text)) return {};
  return "expected a whole number from -2147483648 to 2147483647, got \"" + text + "\"";
}

// Needs its own unsigned 64-bit reading, since a seed may be larger than an int can hold.
std::string seedProblem(const std::string& text) {
  if (wholeNumber<std::uint64_t>(text)) return {};
  return "expected a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
}

// Adapts a check to CLI11, where a validator returns an empty string to accept a text and an error
// message to refuse it. The description stays empty so that the help shows just the type name set
// on the option.
CLI::Validator check(std::string (*problem)(const std::string&), std::string name) {
  return CLI::Validator([problem](std::string& text) { return problem(text); }, "", std::move(name));
}

// The values as the parser fills them; turned into LaunchOptions once parsing succeeded.
struct RawOptions {
  // Values that need no conversion, such as the flags, the language and the pref key, are written
  // straight into this; the fields below wait for finish.
  LaunchOptions options;
  std::string saveDir;
  std::string servicesFile;
  std::string scriptFile;
  std::string now;
  std::string window;
  std::string screenshotFile;
  std::string logFile;
  std::string assetsDir;
  double seconds = 0.0;
  std::uint64_t seed = 0;
  int frames = 0;
  int levels = 0;
  std::string screenshotFrames;
  int prefInt = 0;
  std::string prefText;
  std::string saveFile;
};

// CLI11 keeps references to the fields of raw, and the option pointers belong to app, so a Parser
// has to stay alive and in place from its construction until finish has returned.
struct Parser {
  CLI::App app{"Shoalcast: a casual fishing game, played with one finger.", "shoalcast"};
  RawOptions raw;
  CLI::Option* frames = nullptr;
  CLI::Option* seconds = nullptr;
  CLI::Option* levels = nullptr;
  CLI::Option* seed = nullptr;
  CLI::Option* now = nullptr;
  CLI::Option* window = nullptr;
  CLI::Option* screenshotFrame = nullptr;
  CLI::Option* prefInt = nullptr;
  CLI::Option* prefText = nullptr;
  CLI::App* prefs = nullptr;
  CLI::App* prefsSet = nullptr;
  CLI::App* validate = nullptr;
  CLI::App* saveExport = nullptr;
  CLI::App* saveImport = nullptr;

  Parser() {
    // Set before the subcommands are added, because CLI11 copies the parent's help flag into a
    // subcommand when it is created.
    app.set_help_flag("-h,--help", "Print this help and exit");
    addPlayOptions();
    addPrefsCommands();
    addSaveCommands();
    addValidateCommand();
    // At most one of prefs, save and validate; with none of them, the game is played.
    app.require_subcommand(0, 1);
  }

  // Every command that uses the store gets its own --save-dir, and all of them write to the same
  // raw.saveDir, so finish need not know which command took it.
  void addSaveDir(CLI::App& target) {
    target
        .add_option("--save-dir", raw.saveDir,
                    "Folder of the save store (default " + CommandLine::defaultSaveDir().string() + ")")
        ->type_name("DIR")
        ->check(check(folderProblem, "DIR"));
  }

  void addPlayOptions() {
    LaunchOptions& o = raw.options;
    app.add_flag("--headless", o.headless, "Run without a window or sound at a fixed 1/60 s step");
    frames = app.add_option("--frames", raw.frames, "Stop after N frames")
                 ->type_name("N")
                 ->check(check(frameCountProblem, "N"));
    seconds = app.add_option("--seconds", raw.seconds, "Stop after S seconds of game time")
                  ->type_name("S")
                  ->check(check(secondsProblem, "S"));
    // The two ways to limit a run's length cannot be combined.
    frames->excludes(seconds);
    addSaveDir(app);
    app.add_option("--services", raw.servicesFile, "Behaviour of the simulated publisher services (JSON)")
        ->type_name("FILE")
        ->check(check(readableFileProblem, "FILE"));
    seed = app.add_option("--seed", raw.seed, "Seed of the random source (default 1 headless)")
               ->type_name("N")
               ->check(check(seedProblem, "N"));
    app.add_option("--script", raw.scriptFile, "Input script to play (JSON lines)")
        ->type_name("FILE")
        ->check(check(readableFileProblem, "FILE"));
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "Let the built-in player play");
    levels = app.add_option("--levels", raw.levels, "With --autoplay: stop once N levels are played through")
                 ->type_name("N")
                 ->check(check(levelCountProblem, "N"));
    levels->needs(autoplay);
    now = app.add_option("--now", raw.now, "Start the wall clock at this date-time")
              ->type_name("ISO8601")
              ->check(check(dateTimeProblem, "ISO8601"));
    app.add_option("--language", o.language, "Language code instead of the system's")
        ->type_name("CODE")
        ->check(check(languageProblem, "CODE"));
    window = app.add_option("--window", raw.window, "Window size (default 540x960)")
                 ->type_name("WxH")
                 ->check(check(windowSizeProblem, "WxH"));
    auto* screenshot = app.add_option("--screenshot", raw.screenshotFile, "Write a PNG screenshot to FILE")
                           ->type_name("FILE")
                           ->check(check(screenshotFileProblem, "FILE"));
    screenshotFrame = app.add_option("--screenshot-frame", raw.screenshotFrames,
                                     "Frame the screenshot is taken at; several as N,M,...: FILE gets -N before its extension")
                          ->type_name("N[,M...]")
                          ->check(check(frameListProblem, "N[,M...]"));
    // The needs go both ways: a file without a frame is refused, and so is a frame without a file.
    screenshot->needs(screenshotFrame);
    screenshotFrame->needs(screenshot);
    app.add_option("--log", raw.logFile, "Also write the log to FILE")->type_name("FILE");
    app.add_flag("--debug-config", o.debugConfig, "Use the designer's debug feature records");
  }

  void addPrefsCommands() {
    prefs = app.add_subcommand("prefs", "Print the save store as one JSON object");
    addSaveDir(*prefs);
    prefsSet = prefs->add_subcommand("set", "Change one value of the save store");
    // Lets arguments that "set" does not know be offered to the enclosing prefs command.
    prefsSet->fallthrough();
    prefsSet->add_option("KEY", raw.options.prefKey, "The key to set")->required();
    addSaveDir(*prefsSet);
    prefInt = prefsSet->add_option("--int", raw.prefInt, "Store a whole number")
                  ->type_name("N")
                  ->check(check(storedIntegerProblem, "N"));
    prefText = prefsSet->add_option("--text", raw.prefText, "Store a text")->type_name("S");
    // Rules out giving both values; remainingProblem rules out giving neither, so one value is
    // left exactly.
    prefInt->excludes(prefText);
  }

  void addSaveCommands() {
    CLI::App* save = app.add_subcommand("save", "Copy the whole save store to a file or back");
    save->require_subcommand(1);
    saveExport = save->add_subcommand("export", "Write every value of the save store to FILE as JSON");
    saveImport = save->add_subcommand(
        "import", "Replace the save store with an exported FILE, checked first; the old store is kept as a backup");
    for (CLI::App* command : {saveExport, saveImport}) {
      command->add_option("FILE", raw.saveFile, "The exported save")->required()->type_name("FILE");
      addSaveDir(*command);
    }
    // Attached to import alone, since the file that export writes need not exist yet.
    saveImport->get_option("FILE")->check(check(readableFileProblem, "FILE"));
  }

  void addValidateCommand() {
    validate = app.add_subcommand("validate", "Check the designer data");
    // The check runs on a folder that was given, not on the default that finish fills in.
    validate->add_option("--assets", raw.assetsDir, "Folder of the designer data (default " + AssetLocator::defaultAssetsDir().string() + ")")
        ->type_name("DIR")
        ->check(check(assetsFolderProblem, "DIR"));
  }

  // Rules the parser cannot state on its own.
  std::string remainingProblem() const {
    // Presence is judged by count(), not by value, so "--int 0" counts as given.
    if (prefsSet->parsed() && !prefInt->count() && !prefText->count())
      return "prefs set: give the value with --int N or --text S";
    if (prefsSet->parsed() && raw.options.prefKey.empty()) return "prefs set: KEY must not be empty";
    if (screenshotFrame->count() && frames->count()) {
      // The frames are sorted, so comparing the last is enough: 60,240 with --frames 100 is
      // refused because of 240. With --seconds, or with no limit, there is no frame count to
      // compare against.
      const int last = parseFrameList(raw.screenshotFrames)->back();
      if (last > raw.frames)
        return "--screenshot-frame " + std::to_string(last) + " comes after the run's end (--frames " +
               std::to_string(raw.frames) + ")";
    }
    return {};
  }

  LaunchOptions finish() const {
    LaunchOptions o = raw.options;
    // "prefs set" also marks prefs as parsed, so prefsSet has to be tested before prefs or setting
    // a value would print the store instead. With no subcommand, the command keeps its default
    // from LaunchOptions.
    if (validate->parsed())
      o.command = LaunchCommand::Validate;
    else if (prefsSet->parsed())
      o.command = LaunchCommand::SetPref;
    else if (prefs->parsed())
      o.command = LaunchCommand::ShowPrefs;
    else if (saveExport->parsed())
      o.command = LaunchCommand::ExportSave;
    else if (saveImport->parsed())
      o.command = LaunchCommand::ImportSave;
    o.saveFile = raw.saveFile;
    // Copied when given, so that an absent option leaves the default of LaunchOptions in place,
    // not the zero that raw starts with.
    if (frames->count()) o.frames = raw.frames;
    if (seconds->count()) o.seconds = raw.seconds;
    if (levels->count()) o.levels = raw.levels;
    if (seed->count()) o.seed = raw.seed;
    if (now->count()) o.now = Clock::parseIso8601(raw.now);
    if (window->count()) o.window = *parseWindowSize(raw.window);
    if (screenshotFrame->count()) o.screenshotFrames = *parseFrameList(raw.screenshotFrames);
    if (prefInt->count()) o.prefInt = raw.prefInt;
    if (prefText->count()) o.prefText = raw.prefText;
    // An empty string here means the option was absent, because folderProblem refuses an empty
    // name.
    o.saveDir = raw.saveDir.empty() ? CommandLine::defaultSaveDir() : std::filesystem::path(raw.saveDir);
    o.servicesFile = raw.servicesFile;
    o.scriptFile = raw.scriptFile;
    o.screenshotFile = raw.screenshotFile;
    o.logFile = raw.logFile;
    o.assetsDir = raw.assetsDir.empty() ? AssetLocator::defaultAssetsDir() : std::filesystem::path(raw.assetsDir);
    return o;
  }
};

// CLI11 messages may span lines, while a usage error is reported as a single one.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

// Starts at 1 to leave out the program's name.
CommandLine::Result CommandLine::parse(int argc, const char* const argv[]) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return parse(arguments);
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& arguments) {
  Parser parser;
  // The parser consumes its arguments from the back.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  // The help requests derive from ParseError in CLI11, so they must be caught first; otherwise
  // asking for help would end as a usage error with exit code 2.
  try {
    parser.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, parser.app.help()};
  } catch (const CLI::CallForAllHelp&) {
    return {std::nullopt, 0, parser.app.help("", CLI::AppFormatMode::All)};
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, kUsageExitCode, "shoalcast: " + oneLine(error.what())};
  }
  // Runs after a successful parse, as it reads converted values and unwraps a frame list that the
  // validator has accepted.
  if (std::string problem = parser.remainingProblem(); !problem.empty())
    return {std::nullopt, kUsageExitCode, "shoalcast: " + problem};
  return {parser.finish(), 0, {}};
}

// A variable that is set but empty counts as unset. The last choice is relative to the working
// directory, so it then depends on where the program is started. The help text for --save-dir
// calls this too, so it runs whenever a Parser is built.
std::filesystem::path CommandLine::defaultSaveDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "shoalcast";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "shoalcast";
  return std::filesystem::path("shoalcast-data");
}

}  // namespace sc
