// The headless runner: how long it runs, what it prints with --trace, how a
// run ends (quit or kill), and its exit codes; the shipped demo scene through
// the executable, and the runner's rules on a small fixture that needs
// nothing from the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>

#include "app/command/CommandLine.h"
#include "app/Harness.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/Screenshot.h"
#include "engine/FileSettings.h"

namespace fs = std::filesystem;

namespace {
// The tests get their runs in two ways, by a call of RunHeadless in this process or by starting
// the built executable through a shell, and both ways end in an Outcome. The printed text is kept
// whole in out, and a traced run's text is also split into records, so that a test can judge the
// exit code, the error text and the sequence of traced events separately. The code of -1 remains
// when the executable's pipe cannot be opened, so such a run cannot pass for a normal exit.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> records;

    // Keeps the order of the trace, so a caller can compare whole sequences. A kind that was never
    // traced gives an empty list.
    std::vector<std::string> Texts(const std::string& kind) const
    {
        std::vector<std::string> texts;
        for (auto& record : records)
            if (record["kind"] == kind)
                texts.push_back(record["text"]);
        return texts;
    }
};

// Each line of a traced run must be one whole JSON record.
void ReadRecords(Outcome& run)
{
    // The function fills its argument instead of returning a value because a gtest ASSERT needs a
    // void function. The first line that does not parse ends the reading, with the records before
    // it kept.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions switched off, a bad line comes back as a discarded value. An empty line
        // counts as bad too, so a traced run may print nothing besides its records.
        auto record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(record.is_discarded()) << line;
        for (const char* member : {"frame", "time", "kind", "text"})
            EXPECT_TRUE(record.contains(member)) << line;
        run.records.push_back(record);
    }
}

Outcome RunWith(const Options& options)
{
    Outcome run;
    std::ostringstream out, err;
    run.code = RunHeadless(options, out, err, WriteScreenshot);
    run.out = out.str();
    run.err = err.str();
    // Without a trace the records stay empty and out is left for the test to judge.
    if (options.trace)
        ReadRecords(run);
    return run;
}

// Single quotes make the shell take the path as one word, spaces included. The path must not
// contain a single quote itself.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A file that cannot be opened gives an empty string, not a failure.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a fixture of its own and so its own profile, but all runs within one test share
// that profile and see what earlier ones saved.
struct HeadlessTest : ::testing::Test {
    TemporaryFolder profile{"outwit-headless"};
    TemporaryFolder scripts{"outwit-scripts"};
    // Numbers the script files, so that a second script in the same test does not overwrite the
    // first.
    int scriptCount = 0;

    // The executable itself, in a process of its own: the shipped game is
    // driven end to end, and a crash is a failed test rather than the end
    // of the test run. A run killed by a signal has the negated signal as code.
    Outcome RunExecutable(const std::string& arguments)
    {
        // popen hands over standard output only. Errors go to a file, which keeps them out of the
        // lines that are parsed as records; each run overwrites it.
        fs::path errors = scripts.Path() / "stderr.txt";
        // A run that would never end fails the test instead of holding up the suite.
        std::string command = "timeout 120 " + std::string(OUTWIT_BINARY_DIR) + "/outwit --headless --profile "
            + Quoted(profile.Path()) + " " + arguments + " 2>" + Quoted(errors);
        Outcome run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) {
            ADD_FAILURE() << "cannot run " << command;
            return run;
        }
        char buffer[4096];
        // A line longer than the buffer arrives in pieces that are joined again here. Reading up
        // to the end before pclose keeps the child from blocking on a full pipe.
        while (std::fgets(buffer, sizeof buffer, pipe))
            run.out += buffer;
        int status = ::pclose(pipe);
        // An ordinary exit gives 0 to 255, with 124 coming from timeout itself when the limit runs
        // out. The -1000 is for a status that is neither an exit nor a signal, far from any
        // negated signal number.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1000;
        // Read only after pclose has waited for the command, when the file is complete.
        run.err = Contents(errors);
        // A run without --trace gets through this as well, as long as it prints nothing.
        ReadRecords(run);
        return run;
    }

    // Leaves seconds and script unset, for the caller to fill in before RunWith.
    Options Traced(const std::string& scene, fs::path assets = OUTWIT_SOURCE_ASSETS)
    {
        Options options;
        options.headless = true;
        options.assets = std::move(assets);
        options.profile = profile.Path();
        options.scene = scene;
        options.trace = true;
        return options;
    }

    Options OnPad() { return Traced("Pad", OUTWIT_TEST_DATA "/script"); }

    // The steps are wrapped in an object, which is why the places in error messages start with
    // /steps/.
    fs::path Script(const std::string& steps)
    {
        fs::path file = scripts.Path() / ("script" + std::to_string(scriptCount++) + ".json");
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before anyone reads it.
        std::ofstream(file) << "{\"steps\": " << steps << "}";
        return file;
    }

    // A killed run leaves no quit record; the test then fails here, and -1 lies outside the
    // tolerance of every expected time.
    static double EndTime(const Outcome& run)
    {
        for (auto& record : run.records)
            if (record["kind"] == "quit")
                return record["time"].get<double>();
        ADD_FAILURE() << "no quit record in\n" << run.out;
        return -1;
    }
};
}

TEST_F(HeadlessTest, TheDemoSceneRunsForItsSecondsAndTracesItsScenes)
{
    Outcome run = RunExecutable("--scene Demo --trace --seconds 2");
    EXPECT_EQ(run.code, ExitCode::success) << run.err;
    // The start-up scene comes first, so that its persistent objects exist once.
    EXPECT_EQ(run.Texts("scene"), (std::vector<std::string>{"Splash", "Demo"}));
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // traced.
    ASSERT_FALSE(run.records.empty());
    EXPECT_EQ(run.records.back()["kind"], "quit");
    EXPECT_NEAR(EndTime(run), 2, 1.0 / 60);
}

TEST_F(HeadlessTest, TheDemoTapScriptReachesTheButton)
{
    Outcome run = RunExecutable("--scene Demo --trace --script " + Quoted(fs::path(OUTWIT_TEST_DATA) / "demo_tap.json"));
    EXPECT_EQ(run.code, ExitCode::success) << run.err;
    auto sounds = run.Texts("sound");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Sounds/click"), sounds.end()) << run.out;
}

TEST_F(HeadlessTest, AQuitLetsTheGameSaveAKillDoesNot)
{
    struct Case {
        const char* steps;
        bool quits;
    };
    for (auto test : {Case{R"([{"frames": 3}])", true}, Case{R"([{"frames": 3}, {"kill": true}])", false}}) {
        SCOPED_TRACE(test.steps);
        // Both cases use the same profile. Without this, the kill case would find the HintAmount
        // that the quit case saved before it.
        fs::remove_all(profile.Path() / FileSettings::fileName);
        Outcome run = RunExecutable("--scene Demo --trace --script " + Quoted(Script(test.steps)));
        // A kill asked for by the script is still a successful run; only the missing quit record
        // and the unsaved settings tell it from a quit.
        EXPECT_EQ(run.code, ExitCode::success) << run.err;
        EXPECT_EQ(run.Texts("quit").size(), test.quits ? 1u : 0u);
        // The shared game state writes its counters when the app quits.
        DataErrors report;
        auto stored = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
        EXPECT_TRUE(report.empty()) << report.front().Describe();
        EXPECT_EQ(stored->HasKey("HintAmount"), test.quits);
    }
}

TEST_F(HeadlessTest, ARunLastsUntilBothTheScriptAndTheSecondsAreDone)
{
    struct Case {
        const char* what;
        // Nothing given and 0 are different: with no script, nullopt runs for 10 seconds, while 0
        // ends at once.
        std::optional<double> seconds;
        const char* steps;  // nullptr: no script
        double endsAt;
    };
    const Case cases[] = {
        {"neither", std::nullopt, nullptr, 10},
        {"seconds only", 2, nullptr, 2},
        {"script only", std::nullopt, R"([{"wait": 1}])", 1},
        {"script longer", 1, R"([{"wait": 3}])", 3},
        {"seconds longer", 2, R"([{"wait": 1}])", 2},
        {"no seconds at all", 0, nullptr, 0},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.what);
        Options options = OnPad();
        options.seconds = test.seconds;
        if (test.steps)
            options.script = Script(test.steps);
        Outcome run = RunWith(options);
        EXPECT_EQ(run.code, ExitCode::success) << run.err;
        // One frame of slack, as a run can only end on a frame; the 1e-9 allows for rounding when
        // the difference is exactly one frame.
        EXPECT_NEAR(EndTime(run), test.endsAt, 1.0 / 60 + 1e-9);
    }
}

// The app sent to the background by a script: game time stands still there,
// and the seconds asked for pass on the wall clock, as a script's wait counts them.
TEST_F(HeadlessTest, SecondsAfterAPauseStepPassOnTheWallClock)
{
    struct Case {
        const char* what;
        const char* steps;
        const char* seconds;
        double endsAt;  // game time
    };
    // In the second case the 3 seconds include the 1 spent in the background, so game time reaches
    // 3 - 1 = 2. In the first the app never returns, and game time stays at 0 while the 2 seconds
    // pass.
    const Case cases[] = {
        {"left in the background", R"([{"pause": true}])", "2", 0},
        {"back after a second away", R"([{"frames": 30}, {"pause": true}, {"wait": 1}, {"resume": true}])", "3", 2},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.what);
        Outcome run = RunExecutable("--scene Pad --assets " + Quoted(OUTWIT_TEST_DATA "/script") + " --trace --seconds "
            + test.seconds + " --script " + Quoted(Script(test.steps)));
        EXPECT_EQ(run.code, ExitCode::success) << run.err;
        EXPECT_NEAR(EndTime(run), test.endsAt, 2.0 / 60 + 1e-9);
    }
}

TEST_F(HeadlessTest, EachKindOfFailureHasItsExitCodeAndSaysWhy)
{
    struct Case {
        const char* what;
        const char* scene;
        const char* steps;
        int code;
        const char* message;
    };
    // Steps are counted from 0: the wait is /steps/0, so the misspelt command after it is reported
    // at /steps/1.
    const Case cases[] = {
        {"a broken script", "Pad", R"([{"wait": 1}, {"tapp": "Canvas/Target"}])", ExitCode::badInput,
            "/steps/1/tapp: unknown command \"tapp\""},
        {"an expectation", "Pad", R"([{"wait": 0.1}, {"expect": {"scene": "Main"}}])", ExitCode::scriptFailed,
            "/steps/1/expect: expected scene \"Main\", found \"Pad\""},
        {"a step", "Pad", R"([{"tap": "Canvas/Nowhere"}])", ExitCode::scriptFailed,
            "/steps/0/tap: no object at \"Canvas/Nowhere\""},
        {"a missing scene", "Nothing", nullptr, ExitCode::failure, "the scene \"Nothing\" cannot be loaded"},
        {"a number past the double range", "Pad", R"([{"wait": 1e400}])", ExitCode::badInput, "number overflow"},
        {"a duplicated member", "Pad", R"([{"tap": "Canvas/Target", "tap": "Canvas/Nowhere"}])", ExitCode::badInput,
            "/steps/0/tap: the member \"tap\" appears twice"},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.what);
        Options options = OnPad();
        options.scene = test.scene;
        fs::path script;
        if (test.steps)
            options.script = script = Script(test.steps);
        Outcome run = RunWith(options);
        EXPECT_EQ(run.code, test.code);
        EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
        if (test.steps) {
            // The message must name the script file before the place in it. The missing scene has
            // no script, so it is exempt.
            EXPECT_NE(run.err.find(script.string() + ":"), std::string::npos) << run.err;
        }
        // A broken script is found before anything runs.
        if (test.code == ExitCode::badInput) {
            EXPECT_EQ(run.out, "");
        }
    }
}

// 99999999999 is beyond the largest 32-bit int, 2147483647. The executable is used so that a crash
// would show up as an exit code instead of ending the test program.
TEST_F(HeadlessTest, ALevelNumberPastAnyIntegerIsAMissingSceneNotACrash)
{
    Outcome run = RunExecutable("--scene Level99999999999 --seconds 0.1");
    EXPECT_EQ(run.code, ExitCode::failure) << run.err;
    EXPECT_NE(run.err.find("the scene \"Level99999999999\" cannot be loaded"), std::string::npos) << run.err;
}

TEST_F(HeadlessTest, WithoutTraceNothingGoesToStandardOutput)
{
    Options options = OnPad();
    options.trace = false;
    options.seconds = 0.5;
    Outcome run = RunWith(options);
    EXPECT_EQ(run.code, ExitCode::success) << run.err;
    EXPECT_EQ(run.out, "");
}
