// What runs each command in the desktop build, which has all of them.
#include "app/command/CommandLine.h"

#include <ostream>

#include "app/check/CheckCommand.h"
#include "app/check/EditCheck.h"
#include "app/desktop/DesktopGame.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/Screenshot.h"
#include "app/command/NewLevelCommand.h"
#include "app/command/SettingsCommand.h"

std::string HelpText() { return OptionsHelpText() + DesktopKeysHelp(); }

// Play is the one command that leaves the switch without returning; the others hand back their own
// exit code. The run that follows is windowed unless the options ask for headless.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // Nothing runs on arguments that fail to parse: the reason goes to err with a pointer to
    // --help, and the caller gets badInput.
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
    case CommandKind::NewLevel:
        return RunNewLevel({line.options.assets, line.newLevel, line.likeLevel}, out, err);
    case CommandKind::Play:
        break;
    }
    // The headless run is handed WriteScreenshot as a function, and an edit check just when --edit
    // was given; otherwise that argument is null.
    if (line.options.headless)
        return RunHeadless(
            line.options, out, err, WriteScreenshot, line.options.edit ? EditCheck::For(line.options.font) : nullptr);
    return RunDesktop(line.options);
}
