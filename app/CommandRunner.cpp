// What runs each command in the desktop build, which has all of them.
#include "app/CommandLine.h"

#include <ostream>

#include "app/CheckCommand.h"
#include "app/DesktopGame.h"
#include "app/HeadlessRunner.h"
#include "app/Screenshot.h"
#include "app/SettingsCommand.h"

// Runs what the parser made of the command line. A mistake goes to err with exit code 2 before
// anything starts; help, check and settings return from the switch, and playing leaves it to run
// with or without a window.
std::string HelpText() { return OptionsHelpText() + DesktopKeysHelp(); }

int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    auto parsed = ParseCommandLine(arguments);
    if (!parsed) {
        err << parsed.Error().Describe() << " (see outwit --help)\n";
        return ExitCode::badInput;
    }
    CommandLine& line = parsed.Value();
    switch (line.command) {
    case CommandKind::Help:
        out << HelpText();
        return ExitCode::success;
    case CommandKind::Check:
        return RunCheck(line.options.assets, out);
    case CommandKind::Settings:
        return RunSettings(line.options.profile, line.assignments, out, err);
    case CommandKind::Play:
        break;
    }
    if (line.options.headless)
        return RunHeadless(line.options, out, err, WriteScreenshot);
    // The windowed game is not given out and err; it prints to the process's own stdout and
    // stderr.
    return RunDesktop(line.options);
}
