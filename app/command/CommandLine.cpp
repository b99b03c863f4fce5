// The options live in one table, so the parser, the per-command checks and
// --help can never disagree about what exists.
#include "app/command/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>

#include "engine/FileSettings.h"
#include "platform/DecimalText.h"

namespace {
// The commands an option belongs to, as bits.
constexpr unsigned playBit = 1u << static_cast<unsigned>(CommandKind::Play);
constexpr unsigned checkBit = 1u << static_cast<unsigned>(CommandKind::Check);
constexpr unsigned settingsBit = 1u << static_cast<unsigned>(CommandKind::Settings);
constexpr unsigned newLevelBit = 1u << static_cast<unsigned>(CommandKind::NewLevel);
// The commands an option table row can name; Help has no bit here because it is only reached
// through --help.
constexpr unsigned everyBit = playBit | checkBit | settingsBit | newLevelBit;

// Applies a value; returns what is wrong with it, if anything.
using Apply = std::function<std::optional<std::string>(CommandLine&, const std::string&)>;

// One row of the table: ParseCommandLine finds it by name, tests its command bits, and calls
// apply; OptionsHelpText prints the rest.
struct OptionSpec {
    const char* name;
    const char* value;  // what --help calls the value; nullptr for a flag
    // The bits of the commands that accept the option; any other command refuses it by name.
    unsigned commands;
    const char* help;
    // A returned problem is appended to the option's name, so it should begin with a verb:
    // "--scene" and "needs a scene name" make one sentence.
    Apply apply;
};

// A headless run ends: at most a week of game time, in at most as many
// frames as a week at 60 frames a second.
constexpr double longestRunSeconds = 604800;
// The lower limit is above zero, which also keeps the frame count in ParseCommandLine from
// dividing by zero.
constexpr double shortestFrameTime = 0.001;
// 604800 seconds times 60 is 36,288,000 frames.
constexpr double mostFrames = longestRunSeconds * 60;

// Accepts a number only when it is the whole text: "1.5" and "1e3" pass, "1.5s", "+5" and an empty
// text do not. std::from_chars ignores the locale, so the decimal sign is a point everywhere. It
// also reads "inf" and "nan", which the isfinite test turns away.
std::optional<double> ParseNumber(const std::string& text)
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A level number as new-level takes it: a whole number from 1, written plainly.
std::optional<int> ParseLevel(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12" gives 12; "0", "007", "-3", "12a" and 100000 are refused. Because 0 is never returned,
    // ParseCommandLine can use newLevel == 0 to mean that no level was given.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 99999 || text[0] == '0')
        return std::nullopt;
    return value;
}

const std::vector<OptionSpec>& OptionTable()
{
    // Built on the first call and kept for the rest of the run, so the row the parser finds stays
    // valid while it is used.
    static const std::vector<OptionSpec> table{
        {"--headless", nullptr, playBit, "run the frame loop without a window",
            [](CommandLine& line, const std::string&) -> std::optional<std::string> {
                line.options.headless = true;
                return std::nullopt;
            }},
        {"--assets", "DIR", playBit | checkBit | newLevelBit, "the assets folder (default: " OUTWIT_SOURCE_ASSETS ")",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                line.options.assets = value;
                return std::nullopt;
            }},
        {"--profile", "DIR", playBit | settingsBit,
            "the player profile folder (default: $XDG_DATA_HOME/outwit or ~/.local/share/outwit)",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                line.options.profile = value;
                return std::nullopt;
            }},
        {"--scene", "NAME", playBit, "the scene to start on (default: Splash)",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                // An empty value can arrive through "--scene=".
                if (value.empty())
                    return "needs a scene name";
                line.options.scene = value;
                return std::nullopt;
            }},
        {"--script", "FILE", playBit, "play a JSON script of player input (docs/scripting.md)",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                line.options.script = value;
                return std::nullopt;
            }},
        {"--seconds", "S", playBit, "run for S seconds of game time (headless)",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                auto seconds = ParseNumber(value);
                // Zero is allowed and differs from leaving the option out, because the setting is
                // tested for presence. "--seconds -5" gets this far, as a value may begin with a
                // single dash, and is refused here.
                if (!seconds || *seconds < 0 || *seconds > longestRunSeconds)
                    return "expects a number of seconds, 0 or more and at most 604800 (a week), not \"" + value + "\"";
                line.options.seconds = *seconds;
                return std::nullopt;
            }},
        {"--frame-time", "F", playBit, "seconds per frame (default: 1/60)",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                auto seconds = ParseNumber(value);
                // Both ends are included: 0.001 and 1 pass.
                if (!seconds || *seconds < shortestFrameTime || *seconds > 1)
                    return "expects seconds per frame, at least 0.001 and at most 1, not \"" + value + "\"";
                line.options.frameTime = *seconds;
                return std::nullopt;
            }},
        {"--trace", nullptr, playBit, "print every trace record as a JSON line on stdout",
            [](CommandLine& line, const std::string&) -> std::optional<std::string> {
                line.options.trace = true;
                return std::nullopt;
            }},
        {"--screenshot", "FILE.png", playBit, "write the screen to a PNG file at the end of the run",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                std::string extension = std::filesystem::path(value).extension().string();
                // Lower-casing lets "shot.PNG" pass. The parameter is unsigned char because
                // std::tolower is undefined for negative values other than EOF.
                std::transform(extension.begin(), extension.end(), extension.begin(),
                    [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                if (extension != ".png")
                    return "expects a file name ending in .png, not \"" + value + "\"";
                line.options.screenshot = value;
                return std::nullopt;
            }},
        {"--record", "FILE", playBit, "record the moves played in the window into a script (F9 stops and starts again)",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                // An empty name would look like no --record at all to the test for --headless
                // after the loop.
                if (value.empty())
                    return "needs a file name";
                line.options.record = value;
                return std::nullopt;
            }},
        {"--font", "FILE", playBit, "draw text with this font instead of the system's",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                line.options.font = value;
                return std::nullopt;
            }},
        {"--edit", nullptr, playBit,
            "for level makers: a changed scene, text, picture or sound reloads the shown scene (errors shown in the "
            "window); F2 toggles the inspector",
            [](CommandLine& line, const std::string&) -> std::optional<std::string> {
                line.options.edit = true;
                return std::nullopt;
            }},
        {"--mute", nullptr, playBit, "play no sound",
            [](CommandLine& line, const std::string&) -> std::optional<std::string> {
                line.options.mute = true;
                return std::nullopt;
            }},
        {"--microphone", "allow|refuse|ask", playBit,
            "the answer to the game's microphone request (default: ask on the panel in the window, allow headless)",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                const std::pair<const char*, Options::Microphone> answers[] = {{"allow", Options::Microphone::Allow},
                    {"refuse", Options::Microphone::Refuse}, {"ask", Options::Microphone::Ask}};
                // The match is exact and case-sensitive, so "Allow" falls through to the error.
                for (auto& [name, answer] : answers)
                    if (value == name) {
                        line.options.microphone = answer;
                        return std::nullopt;
                    }
                return "expects allow, refuse or ask, not \"" + value + "\"";
            }},
        {"--set", "KEY=VALUE", settingsBit, "store a setting (an integer if VALUE is one, else a string); repeatable",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                // Splits at the first "=", so "name=a=b" stores "a=b" under "name", and "name="
                // stores an empty value. A missing key, as in "=5", is refused.
                auto equals = value.find('=');
                if (equals == std::string::npos || equals == 0)
                    return "expects KEY=VALUE, not \"" + value + "\"";
                // Assignments are appended in the order given, repeated keys included; the
                // single-value options above overwrite, so their last use wins.
                line.assignments.push_back({value.substr(0, equals), value.substr(equals + 1)});
                return std::nullopt;
            }},
        {"--like", "M", newLevelBit, "start the new level from level M's puzzle and pictures",
            [](CommandLine& line, const std::string& value) -> std::optional<std::string> {
                auto level = ParseLevel(value);
                if (!level)
                    return "expects a level number, not \"" + value + "\"";
                line.likeLevel = *level;
                return std::nullopt;
            }},
        {"--help", nullptr, everyBit, "print this help",
            [](CommandLine& line, const std::string&) -> std::optional<std::string> {
                // Only marks the line. Parsing goes on, so a mistake in a later option is still
                // reported instead of the help.
                line.command = CommandKind::Help;
                return std::nullopt;
            }},
    };
    return table;
}

struct CommandSpec {
    const char* name;
    CommandKind kind;
};
// The words that may stand first on the line. The game itself has no word, so it is not listed;
// the error for an unknown command spells these names out and must be kept in step.
constexpr CommandSpec commands[]
    = {{"check", CommandKind::Check}, {"settings", CommandKind::Settings}, {"new-level", CommandKind::NewLevel}};

// Playing has no entry in commands, so it falls through to "the game", as in "--set is not an
// option of the game".
const char* CommandName(CommandKind kind)
{
    for (auto& command : commands)
        if (command.kind == kind)
            return command.name;
    return "the game";
}

// Gives a command line error the program's name where other errors carry a file, and no place
// inside it.
DataError Mistake(std::string message) { return DataError{"outwit", "", std::move(message)}; }
}

// Reads the arguments from left to right and stops at the first mistake. Each option is checked on
// its own as it comes; rules that join several options wait until the loop is done, so the order
// in which they are given does not matter.
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    std::size_t next = 0;
    // Only the first argument can be the command. In "--headless check" the second word is refused
    // as an unexpected argument.
    if (!arguments.empty() && !arguments[0].starts_with("-")) {
        auto found
            = std::find_if(std::begin(commands), std::end(commands), [&](auto& command) { return arguments[0] == command.name; });
        if (found == std::end(commands))
            return Mistake("unknown command \"" + arguments[0] + "\" (commands: check, settings, new-level)");
        line.command = found->kind;
        next = 1;
    }
    // A copy, because --help overwrites line.command. Options after it are still checked against
    // the command that was typed.
    CommandKind command = line.command;
    for (; next < arguments.size(); ++next) {
        std::string argument = arguments[next] == "-h" ? std::string("--help") : arguments[next];
        // The first bare word is the level to create, before or after the options: in "new-level
        // --like 3 12", --like takes the 3 and 12 is the new level. Once newLevel is set, another
        // bare word falls to the error below.
        if (command == CommandKind::NewLevel && !argument.starts_with("--") && line.newLevel == 0) {
            auto level = ParseLevel(argument);
            if (!level)
                return Mistake("new-level expects a level number, not \"" + argument + "\"");
            line.newLevel = *level;
            continue;
        }
        if (!argument.starts_with("--"))
            return Mistake("unexpected argument \"" + argument + "\"");
        // Only the first "=" ends the name, so "--set=KEY=VALUE" leaves "KEY=VALUE" as the value.
        // Without one, equals is npos and substr takes the whole argument.
        auto equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        auto& table = OptionTable();
        auto spec = std::find_if(table.begin(), table.end(), [&](auto& option) { return name == option.name; });
        if (spec == table.end())
            return Mistake("unknown option " + name);
        // The shift must match the one that made the bits at the top.
        if (!(spec->commands & (1u << static_cast<unsigned>(command))))
            return Mistake(name + " is not an option of " + CommandName(command));
        std::string value;
        // A flag refuses even an empty value, so "--mute=" is a mistake.
        if (!spec->value) {
            if (equals != std::string::npos)
                return Mistake(name + " takes no value");
        } else if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (next + 1 < arguments.size() && !arguments[next + 1].starts_with("--")) {
            // Steps past the value so that the loop does not read it as an argument. A value that
            // begins with "--" is not taken from here and must be joined with "=", as in
            // "--script=--moves.json".
            value = arguments[++next];
        } else {
            return Mistake(name + " needs a value (" + spec->value + ")");
        }
        if (auto problem = spec->apply(line, value))
            return Mistake(name + " " + *problem);
    }
    // Help skips the rules below, so "outwit settings --help" works without a profile.
    if (line.command == CommandKind::Help)
        return line;
    // The window plays in real time from the player's input; a script or a length of run it would ignore.
    if (command == CommandKind::Play && !line.options.headless && !line.options.script.empty())
        return Mistake("--script drives a headless run: add --headless");
    // The counterpart of the --script rule: recording needs the window that --headless takes away.
    if (command == CommandKind::Play && line.options.headless && !line.options.record.empty())
        return Mistake("--record records what is played in the window: leave out --headless");
    if (command == CommandKind::Play && !line.options.headless && line.options.seconds)
        return Mistake("--seconds limits a headless run: add --headless");
    // Each value can be in range while the pair is not: 604800 seconds at 0.01 would be 60,480,000
    // frames and is refused, while 3600 seconds at 0.001 is 3,600,000 and passes. A run without
    // --seconds is not tested here.
    if (line.options.seconds && *line.options.seconds / line.options.frameTime > mostFrames)
        return Mistake("--seconds " + DecimalText::Format(*line.options.seconds, 3) + " at --frame-time "
            + DecimalText::Format(line.options.frameTime, 6) + " would take more than "
            + std::to_string(static_cast<long long>(mostFrames)) + " frames");
    if (command == CommandKind::NewLevel && line.newLevel == 0)
        return Mistake("new-level needs the number of the level to start (outwit new-level N [--like M])");
    // Settings are changed only in a profile named on the line; "--profile=" leaves it empty and
    // is refused as well.
    if (command == CommandKind::Settings && line.options.profile.empty())
        return Mistake(
            "settings needs --profile DIR (the game's own profile is " + FileSettings::DefaultProfileFolder().string() + ")");
    return line;
}

// Writes the usage by hand and the options from the table, so a new option appears by itself but a
// new command needs its own usage lines here.
std::string OptionsHelpText()
{
    std::string text = "Usage:\n"
                       "  outwit [options]                          play the game in a window\n"
                       "  outwit --headless [options]               run the game without a window\n"
                       "  outwit check [--assets DIR]               check every scene and data file; exit 1 on errors\n"
                       "  outwit settings --profile DIR [--set KEY=VALUE]...\n"
                       "                                            change and print a profile's stored settings\n"
                       "  outwit new-level N [--like M] [--assets DIR]\n"
                       "                                            start level N (scene, pictures, texts, docs), from\n"
                       "                                            level M's puzzle with --like; check refuses it until done\n"
                       "\n"
                       "Options:\n";
    for (auto& option : OptionTable()) {
        std::string left = std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : std::string());
        // Pads the left column to 28 characters, or by two spaces when the text is longer:
        // "--microphone allow|refuse|ask" takes 31 with its indent and is padded to 33.
        left.resize(std::max<std::size_t>(left.size() + 2, 28), ' ');
        std::string where;
        // Options of the game alone or of every command get no note. The others list their
        // commands: --assets ends in " [check, new-level, the game]" and --set in " [settings]".
        if (option.commands != everyBit && option.commands != playBit) {
            where = " [";
            // The opening " [" is two characters long, so a longer text means that a name is
            // already there and a comma is due.
            for (auto& command : commands)
                if (option.commands & (1u << static_cast<unsigned>(command.kind)))
                    where += (where.size() > 2 ? ", " : "") + std::string(command.name);
            where += option.commands & playBit ? ", the game]" : "]";
        }
        text += left + option.help + where + "\n";
    }
    text += "\n"
            "Without --seconds or --script a headless run lasts 10 seconds of game time.\n"
            "Exit codes: 0 success, 1 the run or check failed, 2 a bad command line or\n"
            "script, 3 a script step or expectation failed.\n"
            "\n";
    return text;
}
