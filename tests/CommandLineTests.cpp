// The outwit command line: what each command accepts, the one-line answer
// to a mistake, and --help covering everything there is.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <sys/wait.h>

#include "app/command/CommandLine.h"
#include "app/desktop/DesktopGame.h"

namespace {
// The arguments are those after the program's name. `check` gets the parsed result and makes the
// expectations of its case, so each case looks only at the fields it is about.
struct GoodCase {
    std::vector<std::string> arguments;
    std::function<void(const CommandLine&)> check;
};

// The message need only be contained in the error, so a row may give just the part that tells its
// mistake from others.
struct BadCase {
    std::vector<std::string> arguments;
    const char* message;
};

// Turns the arguments into the label of a case in the failure output: {"check", "-h"} becomes
// "check -h". The separator is left out while the text is empty, so there is no leading space.
std::string Joined(const std::vector<std::string>& arguments)
{
    std::string text;
    for (auto& argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}
}

TEST(CommandLine, EachCommandTakesItsOptions)
{
    // The cases mix the two ways of giving a value, "--assets=/tmp/a" and "--profile" followed by
    // "/tmp/p". The empty list at the top pins the defaults: no command word means playing the
    // game, in a window, from the Splash scene.
    const GoodCase cases[] = {
        {{},
            [](const CommandLine& line) {
                EXPECT_EQ(line.command, CommandKind::Play);
                EXPECT_FALSE(line.options.headless);
                EXPECT_EQ(line.options.scene, "Splash");
                EXPECT_DOUBLE_EQ(line.options.frameTime, 1.0 / 60);
                EXPECT_FALSE(line.options.seconds);
                // With no --assets the game reads the folder compiled into the build.
                EXPECT_EQ(line.options.assets, std::filesystem::path(OUTWIT_SOURCE_ASSETS));
            }},
        {{"--headless", "--scene", "Demo", "--trace", "--seconds", "2"},
            [](const CommandLine& line) {
                EXPECT_TRUE(line.options.headless);
                EXPECT_TRUE(line.options.trace);
                EXPECT_EQ(line.options.scene, "Demo");
                EXPECT_EQ(line.options.seconds, 2.0);
            }},
        {{"--headless", "--assets=/tmp/a", "--profile", "/tmp/p", "--script", "s.json", "--frame-time", "0.02", "--screenshot",
             "shot.PNG", "--font", "f.ttf", "--mute"},
            [](const CommandLine& line) {
                EXPECT_EQ(line.options.assets, "/tmp/a");
                EXPECT_EQ(line.options.profile, "/tmp/p");
                EXPECT_EQ(line.options.script, "s.json");
                EXPECT_DOUBLE_EQ(line.options.frameTime, 0.02);
                // The .png ending is accepted in capitals, and the name is kept as typed.
                EXPECT_EQ(line.options.screenshot, "shot.PNG");
                EXPECT_EQ(line.options.font, "f.ttf");
                EXPECT_TRUE(line.options.mute);
            }},
        {{"--headless", "--seconds", "0"}, [](const CommandLine& line) { EXPECT_EQ(line.options.seconds, 0.0); }},
        {{"--edit"}, [](const CommandLine& line) { EXPECT_TRUE(line.options.edit); }},
        {{"--headless"}, [](const CommandLine& line) { EXPECT_FALSE(line.options.edit); }},
        {{"check"}, [](const CommandLine& line) { EXPECT_EQ(line.command, CommandKind::Check); }},
        {{"check", "--assets", "tests/data/broken"},
            [](const CommandLine& line) {
                EXPECT_EQ(line.command, CommandKind::Check);
                EXPECT_EQ(line.options.assets, "tests/data/broken");
            }},
        {{"settings", "--profile", "/tmp/p", "--set", "HintAmount=5", "--set=language=fr", "--set", "Empty="},
            [](const CommandLine& line) {
                EXPECT_EQ(line.command, CommandKind::Settings);
                EXPECT_EQ(line.options.profile, "/tmp/p");
                // Each --set adds an assignment, in the order given, and does not replace the one
                // before. The assertion leaves this check before the indexing below could run past
                // the end.
                ASSERT_EQ(line.assignments.size(), 3u);
                EXPECT_EQ(line.assignments[0].key, "HintAmount");
                EXPECT_EQ(line.assignments[0].value, "5");
                // Only the first "=" separates: values may hold more.
                EXPECT_EQ(line.assignments[1].key, "language");
                // In "--set=language=fr" the first "=" ends the option's name and the next one
                // ends the key.
                EXPECT_EQ(line.assignments[1].value, "fr");
                // An empty value is allowed, whereas an empty key, "=1", is among the mistakes
                // further down.
                EXPECT_EQ(line.assignments[2].value, "");
            }},
        {{"--help"}, [](const CommandLine& line) { EXPECT_EQ(line.command, CommandKind::Help); }},
        {{"check", "-h"}, [](const CommandLine& line) { EXPECT_EQ(line.command, CommandKind::Help); }},
        {{"settings", "--help"}, [](const CommandLine& line) { EXPECT_EQ(line.command, CommandKind::Help); }},
        {{"new-level", "56", "--like", "11", "--assets", "/tmp/a"},
            [](const CommandLine& line) {
                EXPECT_EQ(line.command, CommandKind::NewLevel);
                EXPECT_EQ(line.newLevel, 56);
                // When --like is not given this is 0, as the case of "new-level 7" shows.
                EXPECT_EQ(line.likeLevel, 11);
                EXPECT_EQ(line.options.assets, "/tmp/a");
            }},
        {{"new-level", "--like=3", "4"},
            [](const CommandLine& line) {
                // The level number may follow the options. The 3 belongs to --like, so 4 is the
                // only free argument left to be the new level.
                EXPECT_EQ(line.newLevel, 4);
                EXPECT_EQ(line.likeLevel, 3);
            }},
        {{"new-level", "7"}, [](const CommandLine& line) { EXPECT_EQ(line.likeLevel, 0); }},
        {{"--scene", "Level11", "--record", "solution.json"},
            [](const CommandLine& line) {
                // Recording takes place in the window, so --record is accepted without --headless
                // and refused together with it.
                EXPECT_FALSE(line.options.headless);
                EXPECT_EQ(line.options.record, "solution.json");
            }},
    };
    for (auto& test : cases) {
        // Every failure below, including those inside the case's own check, is reported with this
        // command line.
        SCOPED_TRACE(Joined(test.arguments));
        auto parsed = ParseCommandLine(test.arguments);
        // A case that does not parse has no value to look at, so the test ends here and the later
        // cases are not run.
        ASSERT_TRUE(parsed) << parsed.Error().Describe();
        // An assertion that fails inside the check leaves only that function; the loop goes on
        // with the next case.
        test.check(parsed.Value());
    }
}

TEST(CommandLine, AMistakeIsNamedInOneLine)
{
    // Some rows fix which mistake is named first: "--seconds -1" without --headless is told about
    // the number, not about the missing option. "-1" is taken as a value there, but "--trace"
    // after --profile is not. The limits also hold in combination: 604800 s at 0.001 s a frame
    // passes each limit alone, yet makes 604800000 frames, over the 36288000 allowed, which is
    // 604800 s at 60 frames a second.
    const BadCase cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--headless", "--sconds", "2"}, "unknown option --sconds"},
        {{"play"}, "unknown command \"play\""},
        {{"--headless", "Demo"}, "unexpected argument \"Demo\""},
        {{"--scene"}, "--scene needs a value (NAME)"},
        {{"--profile", "--trace"}, "--profile needs a value (DIR)"},
        {{"--seconds", "two"}, "--seconds expects a number"},
        // The window plays from the player's input in real time: these would be ignored there.
        {{"--script", "s.json"}, "--script drives a headless run: add --headless"},
        {{"--seconds", "5"}, "--seconds limits a headless run: add --headless"},
        {{"--seconds", "-1"}, "--seconds expects a number of seconds, 0 or more"},
        {{"--seconds", "2s"}, "--seconds expects a number"},
        {{"--frame-time", "0"}, "--frame-time expects seconds per frame"},
        // Runs that would never end in practice.
        {{"--headless", "--seconds", "1e12"}, "--seconds expects a number of seconds, 0 or more and at most 604800"},
        {{"--headless", "--seconds", "604801"}, "at most 604800"},
        {{"--headless", "--frame-time", "1e-300", "--seconds", "1"}, "--frame-time expects seconds per frame, at least 0.001"},
        {{"--headless", "--frame-time", "1e-9", "--seconds", "1"}, "--frame-time expects seconds per frame, at least 0.001"},
        {{"--headless", "--frame-time", "0.0009"}, "at least 0.001"},
        {{"--headless", "--frame-time", "0.001", "--seconds", "604800"}, "would take more than 36288000 frames"},
        {{"--screenshot", "shot.jpg"}, "--screenshot expects a file name ending in .png"},
        {{"--trace=yes"}, "--trace takes no value"},
        {{"check", "--scene", "Main"}, "--scene is not an option of check"},
        {{"check", "--profile", "/tmp"}, "--profile is not an option of check"},
        {{"check", "--edit"}, "--edit is not an option of check"},
        {{"settings", "--profile", "/tmp", "--headless"}, "--headless is not an option of settings"},
        {{"--set", "a=1"}, "--set is not an option of the game"},
        {{"settings", "--set", "a=1"}, "settings needs --profile DIR"},
        {{"settings", "--profile", "/tmp", "--set", "novalue"}, "--set expects KEY=VALUE"},
        {{"settings", "--profile", "/tmp", "--set", "=1"}, "--set expects KEY=VALUE"},
        {{"new-level"}, "new-level needs the number of the level to start"},
        {{"--headless", "--record", "s.json"}, "--record records what is played in the window: leave out --headless"},
        {{"--record"}, "--record needs a value (FILE)"},
        {{"check", "--record", "s.json"}, "--record is not an option of check"},
        {{"new-level", "0"}, "new-level expects a level number, not \"0\""},
        {{"new-level", "056"}, "new-level expects a level number"},
        {{"new-level", "5x"}, "new-level expects a level number"},
        {{"new-level", "5", "6"}, "unexpected argument \"6\""},
        {{"new-level", "5", "--like", "-1"}, "--like expects a level number, not \"-1\""},
        {{"new-level", "5", "--like", "eleven"}, "--like expects a level number"},
        {{"new-level", "5", "--profile", "/tmp"}, "--profile is not an option of new-level"},
        {{"--like", "3"}, "--like is not an option of the game"},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(Joined(test.arguments));
        auto parsed = ParseCommandLine(test.arguments);
        // Ends the test if the mistake is accepted, as there would be no error to read below.
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Error().message.find(test.message), std::string::npos) << parsed.Error().message;

        std::ostringstream out, err;
        // The same arguments go through the whole command as well. It has to refuse them with
        // badInput and leave standard output empty, so that a mistake is never mixed into output
        // that is piped elsewhere.
        EXPECT_EQ(RunCommandLine(test.arguments, out, err), ExitCode::badInput);
        EXPECT_EQ(out.str(), "");
        std::string line = err.str();
        // Needed for the next check: with an empty text size() - 1 wraps round to the value of
        // npos, which find also returns, and the two would compare equal.
        ASSERT_FALSE(line.empty());
        // The first line break must be the last character, so the answer is exactly one line and
        // is properly ended.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        EXPECT_TRUE(line.starts_with("outwit: ")) << line;
    }
}

TEST(CommandLine, HelpListsEveryCommandAndOption)
{
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--help"}, out, err), ExitCode::success);
    // Help goes to standard output with nothing before or after it.
    EXPECT_EQ(out.str(), HelpText());
    // This list is kept by hand. A new command or option has to be added here as well, or its
    // absence from the help text goes unnoticed.
    for (const char* item : {"outwit check", "outwit settings", "outwit new-level N [--like M]", "--like M", "--record FILE",
             "--headless", "--assets DIR", "--profile DIR", "--scene NAME", "--script FILE", "--seconds S", "--frame-time F",
             "--trace", "--screenshot FILE.png", "--font FILE", "--mute", "--edit", "--set KEY=VALUE", "--help"})
        EXPECT_NE(HelpText().find(item), std::string::npos) << item;
    // The window's own controls come from the desktop front end.
    EXPECT_TRUE(HelpText().ends_with(DesktopKeysHelp()));
}

TEST(CommandLine, TheExecutableAnswersAnUnknownOptionWithExitCodeTwo)
{
    // The order of the redirections matters. Standard error is first sent to the pipe, and only
    // then is standard output thrown away; the other way round both would be thrown away and the
    // text would be empty.
    std::string command = std::string(OUTWIT_BINARY_DIR) + "/outwit --no-such-option 2>&1 >/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string text;
    char buffer[512];
    // fgets returns at most 511 characters at a time, so a longer line arrives in pieces that are
    // joined here. Reading goes on until the program closes its end of the pipe.
    while (std::fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    // pclose waits for the program and returns a wait status, not the exit code itself, which is
    // why the macros below are needed to take it apart.
    int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << "run the build of the outwit target first";
    // Checked as a plain number, because that is what a calling shell sees. Renumbering the exit
    // codes would break scripts that rely on it.
    EXPECT_EQ(WEXITSTATUS(status), 2) << text;
    // The whole text is compared, so any further line on standard error fails the test too. It
    // also pins the pointer to --help that follows the message.
    EXPECT_EQ(text, "outwit: unknown option --no-such-option (see outwit --help)\n");
}
