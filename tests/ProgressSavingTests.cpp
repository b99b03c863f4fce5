// The player's progress on disk: each save is one atomic replacement of the
// file holding all its values, written only when something changed; a save
// that fails is said at once and tried again; odd, unreadable or unmovable
// files cost no more than the values that really are unreadable.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CaseName.h"
#include "ads/AdsManager.h"
#include "app/command/CommandLine.h"
#include "app/Harness.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/Screenshot.h"
#include "core/GlobalVariables.h"
#include "engine/FileSettings.h"
#include "level/LevelMenu.h"

namespace fs = std::filesystem;

namespace {
const fs::path levelSolutions = fs::path(OUTWIT_SOURCE_ASSETS) / "Solutions";

// Returns the bytes as they are, line ends included, so files can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held and closes it before returning, so a game started next reads the
// complete text.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::vector<fs::path> KeptAside(const fs::path& folder)
{
    // Finds the copies kept beside the settings file by the start of their name; what follows the
    // prefix is left open. The order of the result is unspecified, so callers check that there is
    // exactly one before using it.
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("settings.json.unreadable-"))
            found.push_back(entry.path());
    return found;
}

// Runs check in a child process as a user without privileges, so that file
// permissions apply even when the tests run as root. check returns what went
// wrong, or nothing.
::testing::AssertionResult AsUnprivileged(const std::function<std::string()>& check)
{
    // The child has its own copy of memory, so its message must travel through a pipe.
    int channel[2];
    if (::pipe(channel) != 0)
        return ::testing::AssertionFailure() << "no pipe";
    // From here on whatever check changes through its captures stays in the child; only files and
    // the returned text reach the parent.
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string failure;
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Without root rights the check runs as the current user.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            failure = "cannot drop privileges";
        else
            failure = check();
        // The child leaves through _exit in every case, so it does not return into the test, run
        // its destructors and delete the temporary folder the parent still needs.
        if (!failure.empty() && ::write(channel[1], failure.data(), failure.size()) < 0)
            ::_exit(3);
        ::_exit(failure.empty() ? 0 : 1);
    }
    ::close(channel[1]);
    std::string failure;
    char buffer[512];
    // Reads until the child's end closes, which works because the parent has closed its own
    // writing end; otherwise read would wait forever. Reading before waitpid also keeps a child
    // with a long message from blocking on a full pipe.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as failed even if it wrote nothing.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (failure.empty() ? "the child process failed" : failure);
}

// Used inside the child, where a failed EXPECT would be recorded only in the child's copy of the
// test. A met condition gives an empty string, so several results can be joined and the sum is
// empty only if all hold.
std::string Expect(bool condition, const std::string& what) { return condition ? "" : what + "\n"; }

// Counts the times the settings file is replaced (each save is one rename onto it).
class ReplacementCounter {
public:
    // Watches the folder, not the file, because a rename puts a new file in place of the old one.
    // Only names moved into the folder are reported, so writing a temporary file there is not
    // counted. Changes made before construction are not seen.
    explicit ReplacementCounter(const fs::path& folder)
        : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(descriptor_, folder.c_str(), IN_MOVED_TO);
    }
    ~ReplacementCounter() { ::close(descriptor_); }
    // Returns the replacements since the previous call: reading the events removes them. The
    // descriptor does not block, so with nothing left read fails and the loop ends at once.
    int Take()
    {
        int count = 0;
        // Aligned because the bytes are then read in place as event structures.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(descriptor_, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + got;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                // An event without a name has length 0 and no text to compare.
                if (event->len > 0 && std::string(event->name) == FileSettings::fileName)
                    ++count;
                // Events vary in length: the fixed part is followed by len bytes of name with
                // padding. With a fixed part of 16 bytes and a len of 16, the next event starts 32
                // bytes further on.
                at += sizeof(inotify_event) + event->len;
            }
        return count;
    }

private:
    int descriptor_;
};

// The order of the members matters: file is built from profile, and game, declared last, is
// destroyed first, while its folder still exists.
struct ProgressTest : ::testing::Test {
    TemporaryFolder profile{"outwit-progress"};
    fs::path file = profile.Path() / FileSettings::fileName;
    std::unique_ptr<Harness> game;

    // Has to come before the game starts, which then finds these values as the player's earlier
    // progress.
    void Seed(const std::string& json) { Write(file, json); }
    // A failed ASSERT in here leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartLevel(int level)
    {
        game = std::make_unique<Harness>(HarnessOptions{.profile = profile.Path()});
        ASSERT_TRUE(game->Start("Level" + std::to_string(level))) << game->StartFailure();
        ASSERT_TRUE(game->Frames(1));
    }
    // Looked up anew on each call, so no reference is held across a change of scene. Needs a
    // started level: the result of the search is used unchecked.
    LevelMenu& Menu() { return *game->Find("CanvasMenu")->GetComponent<LevelMenu>(); }
    // Reads the disk, not the game's memory. A missing or half-written file makes parse throw,
    // which fails the test.
    nlohmann::json Stored() { return nlohmann::json::parse(Contents(file)); }
};
}

TEST_F(ProgressTest, ASaveIsOneReplacementOfTheFileAndOnlyWhenSomethingChanged)
{
    Seed(R"({"HintAmount": 4, "LastLevelUnclocked": 3, "LivesAmount": 30, "language": "en"})");
    ASSERT_NO_FATAL_FAILURE(StartLevel(3));
    // Created once the level is running, so anything saved during start-up is not counted.
    ReplacementCounter replacements(profile.Path());
    // A wrong move saves, but nothing changed.
    Menu().WrongMove();
    // Gives a write put off to a later frame the time to happen, so that zero really means none.
    ASSERT_TRUE(game->Frames(5));
    EXPECT_EQ(replacements.Take(), 0) << Contents(file);
    // A paid skip: the hints and the level go out together, in one write, when the player confirms.
    ASSERT_TRUE(game->Tap("CanvasMenu/HeaderMenu/SkipButton"));
    ASSERT_TRUE(game->Tap("CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes"));
    EXPECT_EQ(replacements.Take(), 1);
    // The skip costs two hints, 4 - 2 = 2, and opens the level after the third. Both are in the
    // file after a single replacement, so there was no moment with only one of them stored.
    EXPECT_EQ(Stored()["HintAmount"], 2);
    EXPECT_EQ(Stored()["LastLevelUnclocked"], 4);
    // The end of its wait changes nothing more on disk.
    ASSERT_TRUE(game->Wait(3.0));
    EXPECT_EQ(replacements.Take(), 0);
    // Several changes in one frame are one write too.
    GlobalVariables& state = *GlobalVariables::Instance();
    // Three values change through two calls of SaveData and one direct setting, with no frame in
    // between. Writing at each call would show up as more than one replacement.
    state.hintAmount = 9;
    state.SaveData();
    game->Settings().SetInt("isSoundOn", 0);
    state.livesAmount = 31;
    state.SaveData();
    ASSERT_TRUE(game->Frames(3));
    EXPECT_EQ(replacements.Take(), 1);
    // Compared as parsed JSON, so order and spacing do not matter, but a missing or additional key
    // does. The language, which nothing here touched, has to survive the rewrite.
    EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"HintAmount": 9, "LastLevelUnclocked": 4, "LivesAmount": 31, "isSoundOn": 0,
        "language": "en"})"));
}

namespace {
// How the player (or the phone) breaks off a paid skip while it waits.
enum class Interruption { Kill, Quit, HomeAndYes, BackAndYes, WrongTapThenKill };
// One way to break off the skip and the number of frames after the player's confirmation at which
// it happens.
struct SkipInterruption {
    const char* name;
    Interruption how;
    int framesIntoTheWait;
};
// Takes the parameter through WithParamInterface because ProgressTest is already a test fixture;
// TestWithParam would bring in a second one.
class PaidSkipInterruptionTest
    : public ProgressTest
    , public ::testing::WithParamInterface<SkipInterruption> { };
}

// However the skip is broken off, the result must be the same: two hints paid and level 4 open.
// Hints gone without the level, or the level without payment, fails.
TEST_P(PaidSkipInterruptionTest, StoresThePaymentOnlyWithTheSkippedLevel)
{
    const SkipInterruption& c = GetParam();
    Seed(R"({"HintAmount": 4, "LastLevelUnclocked": 3, "language": "en"})");
    ASSERT_NO_FATAL_FAILURE(StartLevel(3));
    ASSERT_TRUE(game->Tap("CanvasMenu/HeaderMenu/SkipButton"));
    ASSERT_TRUE(game->Tap("CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes"));
    ASSERT_TRUE(game->Frames(c.framesIntoTheWait));
    GlobalVariables& state = *GlobalVariables::Instance();
    switch (c.how) {
    case Interruption::Kill:
        game->Kill();
        break;
    case Interruption::Quit:
        game->Quit();
        break;
    case Interruption::HomeAndYes:
        ASSERT_TRUE(game->Tap("CanvasMenu/HeaderMenu/HomeButton"));
        ASSERT_TRUE(game->Tap("CanvasMenu/ExitPopUp/PopUp/ButtonYes"));
        ASSERT_TRUE(game->Frames(2));
        // The menu offers the level after the one paid for.
        EXPECT_EQ(state.currentLevel, 4);
        game->Kill();
        break;
    case Interruption::BackAndYes:
        // The back key leads to the same question as the home button, so the same button answers
        // it.
        ASSERT_TRUE(game->Back());
        ASSERT_TRUE(game->Tap("CanvasMenu/ExitPopUp/PopUp/ButtonYes"));
        ASSERT_TRUE(game->Frames(2));
        EXPECT_EQ(state.currentLevel, 4);
        game->Kill();
        break;
    case Interruption::WrongTapThenKill: {
        // The number of sounds so far is the measure: if the wrong move were accepted, its sound
        // would add a record.
        std::size_t losses = game->TraceLog().OfKind("sound").size();
        Menu().WrongMove();
        ASSERT_TRUE(game->Frames(2));
        // A level being skipped takes no further moves.
        EXPECT_EQ(game->TraceLog().OfKind("sound").size(), losses);
        game->Kill();
        break;
    }
    }
    // The game is destroyed first, so the file is read as the run finally left it, including
    // anything written on the way out.
    game.reset();
    nlohmann::json stored = Stored();
    EXPECT_EQ(stored["HintAmount"], 2) << stored.dump();
    EXPECT_EQ(stored["LastLevelUnclocked"], 4) << stored.dump();
}

// Frame 0 is right after the confirmation and 75 about halfway. Frames 149 and 152 lie on either
// side of the moment the level advances, so a change to the length of the wait means choosing
// these numbers again.
INSTANTIATE_TEST_SUITE_P(Skips, PaidSkipInterruptionTest,
    ::testing::Values(SkipInterruption{"KilledAtOnce", Interruption::Kill, 0},
        SkipInterruption{"KilledMidWait", Interruption::Kill, 75},
        SkipInterruption{"KilledAsTheWaitEnds", Interruption::Kill, 149},
        SkipInterruption{"KilledAfterTheAdvance", Interruption::Kill, 152}, SkipInterruption{"QuitAtOnce", Interruption::Quit, 0},
        SkipInterruption{"QuitMidWait", Interruption::Quit, 75}, SkipInterruption{"HomeAtOnce", Interruption::HomeAndYes, 0},
        SkipInterruption{"HomeMidWait", Interruption::HomeAndYes, 75},
        SkipInterruption{"HomeAsTheWaitEnds", Interruption::HomeAndYes, 146},
        SkipInterruption{"BackMidWait", Interruption::BackAndYes, 75},
        SkipInterruption{"WrongTapMidWaitThenKilled", Interruption::WrongTapThenKill, 60}),
    CaseName());

namespace {
// The scene to run, the reward to ask for and the key under which the raised value is stored. The
// reward decides which counter the test watches, so it must agree with the key.
struct VideoGrantCase {
    const char* name;
    const char* scene;
    const char* reward;
    const char* key;
};
class VideoGrantKillTest
    : public ProgressTest
    , public ::testing::WithParamInterface<VideoGrantCase> { };
}

// The phone dies while the watched video still shows its close button.
TEST_P(VideoGrantKillTest, AGrantedVideoRewardSurvivesAKillInTheFrameOfTheGrant)
{
    const VideoGrantCase& c = GetParam();
    Seed(R"({"HintAmount": 4, "LivesAmount": 3, "LastLevelUnclocked": 3, "language": "en"})");
    // Not StartLevel, since half of the cases run in the menu scene.
    game = std::make_unique<Harness>(HarnessOptions{.profile = profile.Path()});
    ASSERT_TRUE(game->Start(c.scene)) << game->StartFailure();
    // The start-up scene's sequence does this; a run started elsewhere does it here.
    AdsManager::Instance()->Initialize();
    ASSERT_TRUE(game->Wait(1.5));  // the rewarded video has loaded
    GlobalVariables& state = *GlobalVariables::Instance();
    // A reference, not a copy, so the loop below sees the moment the game raises the value.
    int& granted = std::string(c.reward) == "hint" ? state.hintAmount : state.livesAmount;
    const int before = granted;
    // Starts the video despite the question in its name; the reward arrives some frames later.
    AdsManager::Instance()->IsVideoRewardAvailable(c.reward);
    // One frame at a time, so the loop stops in the very frame of the grant. The limit of 600
    // frames keeps a video that never pays from hanging the test.
    for (int frame = 0; frame < 10 * 60 && granted == before; ++frame)
        ASSERT_TRUE(game->Frames(1));
    ASSERT_EQ(granted, before + 1) << "the video never granted its reward";
    // No frame runs between the grant and the kill, so a save put off to the next frame would be
    // lost and the file would still hold the old value.
    game->Kill();
    game.reset();
    EXPECT_EQ(Stored()[c.key], before + 1) << Contents(file);
}

// Both rewards in both scenes. The seeded counts differ, hints going from 4 to 5 and lives from 3
// to 4, so a reward credited to the wrong counter is noticed.
INSTANTIATE_TEST_SUITE_P(Rewards, VideoGrantKillTest,
    ::testing::Values(VideoGrantCase{"HintInALevel", "Level3", "hint", "HintAmount"},
        VideoGrantCase{"LifeInALevel", "Level3", "life", "LivesAmount"},
        VideoGrantCase{"HintInTheMenu", "Main", "hint", "HintAmount"},
        VideoGrantCase{"LifeInTheMenu", "Main", "life", "LivesAmount"}),
    CaseName());

// The hint and the flag belong together: the flag alone would cost the player the hint, and the
// hint alone could be collected again.
TEST_F(ProgressTest, ASocialPagesHintAndItsOnceOnlyFlagAreStoredTogether)
{
    Seed(R"({"HintAmount": 4, "language": "en"})");
    game = std::make_unique<Harness>(HarnessOptions{.profile = profile.Path()});
    ASSERT_TRUE(game->Start("Main"));
    // A new day's calendar opens over the menu first; the player closes it.
    ASSERT_TRUE(game->Frames(1));
    ASSERT_TRUE(game->Tap("Canvas/DailyRewardPopUp/PopUp/CloseButton"));
    ASSERT_TRUE(game->Tap("Canvas/MainMenu/FollowUs/CommunityPageButton"));
    // Killed straight after the tap, so both values must already have been written by then.
    game->Kill();
    game.reset();
    EXPECT_EQ(Stored()["PlayerVisitedFacebookPage"], 1);
    EXPECT_EQ(Stored()["HintAmount"], 5);
}

TEST_F(ProgressTest, AFailedSaveIsReportedAtOnceAndInTheExitStatus)
{
    // The profile path is a file: nothing can be saved under it.
    fs::path notAFolder = profile.Path() / "profile";
    // With a plain file at this path no folder can be made there, whatever rights the tests run
    // with, so saving fails for root as well.
    Write(notAFolder, "a file");
    Options options;
    options.headless = true;
    options.profile = notAFolder;
    options.scene = "Level1";
    // The script plays the level through, which produces progress that has to be saved.
    options.script = levelSolutions / "Level1.json";
    options.trace = true;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(options, out, err, WriteScreenshot), ExitCode::failure);
    // Two separate messages are expected on the error stream: the one for the failed save and the
    // one about the player's progress as a whole.
    EXPECT_NE(err.str().find("Progress not saved"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("of the player's progress failed"), std::string::npos) << err.str();
    bool traced = false;
    // With tracing on, the output holds one JSON record per line. Any other text in it would make
    // parse throw and fail the test.
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        auto record = nlohmann::json::parse(line);
        traced = traced || (record["kind"] == "error" && record["text"].get<std::string>().starts_with("Progress not saved"));
    }
    EXPECT_TRUE(traced);
    // The failed attempts must not have replaced the file that stands in the way.
    EXPECT_EQ(Contents(notAFolder), "a file");
}

TEST_F(ProgressTest, AReadOnlyProfileFolderFailsTheRunAndKeepsTheOldFile)
{
    Seed(R"({"HintAmount": 5, "LastLevelUnclocked": 1, "language": "en"})");
    // Others may list and enter the folder but not create or rename anything in it, and a save
    // needs exactly that. The file stays readable, so the run starts from the stored progress.
    fs::permissions(profile.Path(),
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const std::string before = Contents(file);
    // The whole run happens in the child; the exit code and the error text are judged there and
    // come back as one message.
    EXPECT_TRUE(AsUnprivileged([&] {
        Options options;
        options.headless = true;
        options.profile = profile.Path();
        options.scene = "Level1";
        options.script = levelSolutions / "Level1.json";
        std::ostringstream out, err;
        int code = RunHeadless(options, out, err, WriteScreenshot);
        return Expect(code == ExitCode::failure, "exit code " + std::to_string(code))
            + Expect(err.str().find("Progress not saved") != std::string::npos, "no report: " + err.str());
    }));
    EXPECT_EQ(Contents(file), before);
}

TEST_F(ProgressTest, OddValuesAreLeftOutOneByOneAndTheRestIsKept)
{
    struct Case {
        const char* what;
        const char* value;
    };
    // Each value is valid JSON but no whole number that fits 32 bits. The last two lie just
    // outside: 4294967296 is 2 to the power 32, and -2147483649 is one below the smallest signed
    // value.
    const Case cases[] = {
        {"a boolean", "true"},
        {"a fraction", "7.5"},
        {"an array", "[7]"},
        {"an object", "{\"n\": 7}"},
        {"null", "null"},
        {"past 32 bits", "4294967296"},
        {"below 32 bits", "-2147483649"},
    };
    for (auto& item : cases) {
        SCOPED_TRACE(item.what);
        // Copies from the previous case are removed, so the check for exactly one copy below
        // concerns this case alone.
        for (auto& aside : KeptAside(profile.Path()))
            fs::remove(aside);
        // The value goes in without quotes, as raw JSON; quoted, each case would become a text
        // instead.
        const std::string text
            = std::string(R"({"HintAmount": )") + item.value + R"(, "LastLevelUnclocked": 7, "language": "de"})";
        Write(file, text);
        DataErrors report;
        auto settings = FileSettings::Open(file, &report);
        // The member at fault by its pointer, then where the file as it was is kept.
        ASSERT_EQ(report.size(), 2u);
        EXPECT_EQ(report[0].file, file.string());
        EXPECT_EQ(report[0].pointer, "/HintAmount") << report[0].Describe();
        EXPECT_FALSE(settings->HasKey("HintAmount"));
        EXPECT_EQ(settings->GetInt("LastLevelUnclocked", 0), 7);
        EXPECT_EQ(settings->GetString("language", ""), "de");
        // The file stays for the game to replace; its bytes as they were are kept beside it.
        EXPECT_EQ(Contents(file), text);
        auto aside = KeptAside(profile.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Contents(aside[0]), text);
        EXPECT_NE(report[1].message.find(aside[0].string()), std::string::npos) << report[1].Describe();
    }
    // A whole number written with a point is still that number; a repeated key keeps its last value, reported.
    Write(file, R"({"HintAmount": 7.0, "LastLevelUnclocked": 2, "LastLevelUnclocked": 3})");
    // A fresh report, so the first entry belongs to this file and not to the last case of the
    // loop.
    DataErrors report;
    auto settings = FileSettings::Open(file, &report);
    EXPECT_EQ(settings->GetInt("HintAmount", 0), 7);
    EXPECT_EQ(settings->GetInt("LastLevelUnclocked", 0), 3);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0].pointer, "/LastLevelUnclocked");
    EXPECT_EQ(report[0].message, "appears more than once; the last value is kept");
}

// A text is a valid setting, as the language shows, so the mismatch comes to light when the game
// asks for a number. The report then names the file, the key and the text found.
TEST_F(ProgressTest, ATextWhereTheGameReadsANumberIsReportedAndKeptBeforeItIsReplaced)
{
    const std::string text = R"({"HintAmount": "seven", "LastLevelUnclocked": 4, "language": "en"})";
    Seed(text);
    ASSERT_NO_FATAL_FAILURE(StartLevel(4));
    bool reported = false;
    for (auto& record : game->TraceLog().OfKind("error"))
        reported = reported || record.text.find("settings.json:/HintAmount: holds \"seven\"") != std::string::npos;
    EXPECT_TRUE(reported);
    // The game goes on with 10 hints in place of the text, and quitting stores that number.
    EXPECT_EQ(GlobalVariables::Instance()->hintAmount, 10);
    game->Quit();
    game.reset();
    EXPECT_EQ(Stored()["HintAmount"], 10);
    auto aside = KeptAside(profile.Path());
    ASSERT_EQ(aside.size(), 1u);
    // The stored 10 has replaced the text in the settings file, so the copy is the only place that
    // still holds the original bytes.
    EXPECT_EQ(Contents(aside[0]), text);
}

TEST_F(ProgressTest, AFileThatCannotBeReadIsLeftWhereItIsAndNeverSavedOver)
{
    // A folder where the file should be: it opens, but cannot be read.
    fs::create_directory(file);
    DataErrors report;
    auto settings = FileSettings::Open(file, &report);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].message.find("cannot be read"), std::string::npos) << report[0].Describe();
    EXPECT_NE(report[0].message.find("left as it is"), std::string::npos) << report[0].Describe();
    // A message about moving the file would be false here, since the folder stays where it was and
    // no copy is made.
    EXPECT_EQ(report[0].message.find("moved"), std::string::npos) << report[0].Describe();
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(KeptAside(profile.Path()).empty());
    // The value is accepted in memory; the failure shows when it is to be written, along with the
    // reason the file was left alone.
    settings->SetInt("HintAmount", 3);
    EXPECT_EQ(settings->Flush(), FileSettings::FlushResult::Failed);
    EXPECT_NE(settings->LastWriteProblem().find("could not be read"), std::string::npos) << settings->LastWriteProblem();
    // Clears the name, so that an ordinary file can take the folder's place for the second half.
    fs::remove(file);

    // A file the player may not read: the progress in it must survive the run.
    const std::string progress = R"({"LastLevelUnclocked": 7})";
    Write(file, progress);
    // The folder is open to everyone, so the child could replace the file by a rename even though
    // it may not read it. That the file survives is therefore due to the refusal to save, not to
    // the folder's permissions.
    fs::permissions(profile.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(AsUnprivileged([&] {
        DataErrors problems;
        auto store = FileSettings::Open(file, &problems);
        // A lower level than the stored 7: written out, it would wipe the player's progress.
        store->SetInt("LastLevelUnclocked", 1);
        bool refused = store->Flush() == FileSettings::FlushResult::Failed;
        if (problems.size() != 1)
            return "one problem expected, " + std::to_string(problems.size()) + " reported";
        const std::string unreadable = problems[0].Describe();
        return Expect(unreadable.find("Permission denied") != std::string::npos, "report: " + unreadable)
            + Expect(unreadable.find("moved") == std::string::npos, "report: " + unreadable) + Expect(refused, "saved over it");
    }));
    // Checked in the parent, which can still read the file.
    EXPECT_EQ(Contents(file), progress);
    EXPECT_TRUE(KeptAside(profile.Path()).empty());
}

TEST_F(ProgressTest, WhenAnInvalidFileCannotBeMovedAsideTheReportSaysSoAndItStays)
{
    // Breaks off after the comma, so the file can be read but not parsed, unlike the unreadable
    // file in the test before.
    const std::string junk = "{\"HintAmount\": 3,";
    Write(file, junk);
    // The child may read the file but not rename it, as that takes write permission on the folder.
    // This is what makes moving it aside fail.
    fs::permissions(profile.Path(),
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(AsUnprivileged([&] {
        DataErrors problems;
        auto store = FileSettings::Open(file, &problems);
        if (problems.size() != 1)
            return "one problem expected, " + std::to_string(problems.size()) + " reported";
        const std::string report = problems[0].Describe();
        // The report must state the failed move and must not also claim that the file was moved,
        // which would send the player looking for a copy that does not exist.
        return Expect(report.find("could not be moved aside") != std::string::npos, "report: " + report)
            + Expect(report.find("was moved") == std::string::npos, "report: " + report);
    }));
    EXPECT_EQ(Contents(file), junk);
}
