/*
 * Turns the program's arguments into one command and its exit code: main copies them and picks the
 * standard streams, while run parses them and hands over to the command chosen, or to the game.
 */
#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/PrefsCommand.h"
#include "app/SaveCommand.h"
#include "app/ValidateCommand.h"

#include <iostream>

namespace sc {

int Program::main(int argc, const char* const argv[]) {
  // Drops the program's name, so argc must be at least 1.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return run(arguments, std::cout, std::cerr);
}

int Program::run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  CommandLine::Result parsed = CommandLine::parse(arguments);
  // No options means the parser has already settled the outcome: with exit code 0 its message goes
  // to out, with another to errors.
  if (!parsed.options) {
    (parsed.exitCode == 0 ? out : errors) << parsed.message << '\n';
    return parsed.exitCode;
  }
  const LaunchOptions& options = *parsed.options;
  switch (options.command) {
    case LaunchCommand::ShowPrefs:
      return PrefsCommand::show(options.saveDir, out, errors);
    case LaunchCommand::SetPref:
      return PrefsCommand::set(options, errors);
    case LaunchCommand::ExportSave:
      return SaveCommand::exportTo(options.saveDir, options.saveFile, out, errors);
    case LaunchCommand::ImportSave:
      return SaveCommand::importFrom(options.saveDir, options.saveFile, out, errors);
    case LaunchCommand::Validate:
      return ValidateCommand::run(options.assetsDir, out);
    case LaunchCommand::Play:
      break;
  }
  return GameApp(options).run();
}

}  // namespace sc
