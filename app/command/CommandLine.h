// The command line of the outwit executable: which command runs (the game,
// `check`, `settings` or `new-level`) and with what options. Parsing is separate from
// running, so that every mistake on the command line is found before
// anything starts.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/ExitCode.h"
#include "app/Options.h"
#include "platform/Result.h"

enum class CommandKind { Play, Check, Settings, NewLevel, Help };

// One --set KEY=VALUE of `outwit settings`, as typed.
struct SettingAssignment {
    std::string key;
    std::string value;
};

struct CommandLine {
    CommandKind command = CommandKind::Play;
    Options options;
    std::vector<SettingAssignment> assignments;
    // `new-level N [--like M]`: the level to start, and the one to start from (0: none).
    int newLevel = 0;
    int likeLevel = 0;
};

// The arguments after the program name. A mistake is an error whose message
// says what is wrong in one line.
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments);

// Every command and option, as --help lists them.
std::string OptionsHelpText();
// What --help prints: the options and the desktop window's controls.
std::string HelpText();

// Parses and runs; returns the process exit code (2 for a bad command line).
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
