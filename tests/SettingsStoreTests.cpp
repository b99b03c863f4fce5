// The profile's settings file: a crash or a failed write never costs the
// old contents, an unreadable file is kept aside and the game goes on from
// defaults, and `outwit settings` reads and writes through the same store.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "app/Harness.h"
#include "app/command/SettingsCommand.h"
#include "engine/FileSettings.h"

namespace fs = std::filesystem;

namespace {
// Reads in binary, so the bytes can be compared exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// Files the store moved aside, in the profile folder.
std::vector<fs::path> MovedAside(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("settings.json.unreadable-"))
            found.push_back(entry.path());
    // The order is whatever the directory gives, so a test with more than one file must not rely
    // on it.
    return found;
}

struct SettingsFileTest : ::testing::Test {
    // Declared before file, which is built from this folder's path; members are initialised in the
    // order of their declaration.
    TemporaryFolder folder{"outwit-settings"};
    fs::path file = folder.Path() / FileSettings::fileName;

    // Each call makes a new store that reads the file again, so opening a second one shows what
    // was saved and not what the first still holds in memory.
    std::unique_ptr<FileSettings> Open(DataErrors* problems = nullptr) { return FileSettings::Open(file, problems); }
};
}

TEST_F(SettingsFileTest, ATemporaryFileLeftByACrashBeforeTheRenameDoesNotReplaceTheOldOne)
{
    // The store is a temporary and Flush is not called, so the value reaches the file when the
    // store is destroyed at the end of the statement.
    Open()->SetInt("HintAmount", 7);
    // The crash came after the new contents went to the temporary file and before the rename.
    Write(folder.Path() / "settings.json.tmp", "{\"HintAmount\": 3, \"Lives");
    DataErrors report;
    auto settings = Open(&report);
    EXPECT_TRUE(report.empty()) << report.front().Describe();
    // The temporary file holds a 3 in text that breaks off halfway. Reading 7 with an empty report
    // shows it was not even looked at as settings.
    EXPECT_EQ(settings->GetInt("HintAmount", 0), 7);

    // The next write replaces the stray file instead of tripping over it.
    settings->SetInt("HintAmount", 8);
    EXPECT_EQ(settings->Flush(), FileSettings::FlushResult::Written);
    EXPECT_EQ(Open()->GetInt("HintAmount", 0), 8);
}

TEST_F(SettingsFileTest, AWriteThatFailsBeforeTheRenameLeavesTheOldFileAndKeepsTheValue)
{
    auto settings = Open();
    settings->SetString("language", "de");
    settings->Flush();
    std::string before = Contents(file);
    // Nothing can be written where the temporary file should go: a folder is in the way.
    fs::create_directory(folder.Path() / "settings.json.tmp");
    settings->SetString("language", "fr");
    EXPECT_EQ(settings->Flush(), FileSettings::FlushResult::Failed);
    EXPECT_NE(settings->LastWriteProblem().find("settings.json.tmp"), std::string::npos) << settings->LastWriteProblem();
    EXPECT_EQ(Contents(file), before);
    // The failed save does not roll the value back: the game goes on with "fr" while the file
    // still says "de".
    EXPECT_EQ(settings->GetString("language", ""), "fr");
    // Not tried again every frame, only after the next change; then it goes out whole.
    EXPECT_EQ(settings->Flush(), FileSettings::FlushResult::NothingToDo);
    fs::remove(folder.Path() / "settings.json.tmp");
    // Changing another key is enough to make the store try again, and the save carries all values,
    // so the "fr" from the failed attempt goes out with it.
    settings->SetInt("HintAmount", 4);
    EXPECT_EQ(settings->Flush(), FileSettings::FlushResult::Written);
    EXPECT_EQ(Open()->GetString("language", ""), "fr");
    // The Flush that had nothing to do was no attempt, so one failure is counted and not two.
    EXPECT_EQ(settings->FailedWrites(), 1);
}

// The browser flushes the profile to lasting storage from this hook: it must
// come after every save, with the new file already whole, and never after a
// save that failed (that would store a profile missing the change as if saved).
TEST_F(SettingsFileTest, TheAfterWriteHookSeesEveryFinishedSaveAndNoFailedOne)
{
    auto settings = Open();
    std::vector<int> seen;
    // Opens a second store on the same file from inside the hook, so the value noted is the one on
    // disk at that moment. A file not yet in place would give -1.
    settings->afterWrite = [&] { seen.push_back(Open()->GetInt("HintAmount", -1)); };
    settings->SetInt("HintAmount", 4);
    settings->Flush();
    settings->SetInt("HintAmount", 5);
    settings->Flush();
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));

    fs::create_directory(folder.Path() / "settings.json.tmp");
    settings->SetInt("HintAmount", 6);
    EXPECT_EQ(settings->Flush(), FileSettings::FlushResult::Failed);
    // Still the two entries from before: the failed save did not call the hook.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SettingsFileTest, AWriteReplacesTheFileWholeInsteadOfRewritingIt)
{
    auto settings = Open();
    settings->SetInt("HintAmount", 1);
    settings->Flush();
    // A second name for the old file: rewriting in place would change it too.
    fs::path oldName = folder.Path() / "old-link.json";
    // Both names now lead to the same file data. A save that renames a new file into place leaves
    // the old data under the other name, while one that writes in place would change what both
    // names show.
    fs::create_hard_link(file, oldName);
    std::string old = Contents(oldName);
    settings->SetInt("HintAmount", 2);
    settings->Flush();
    EXPECT_EQ(Contents(oldName), old);
    EXPECT_NE(Contents(file), old);

    // A reader at any moment finds a whole file, never a half-written one.
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0, broken = 0;
    std::thread reader([&] {
        // Reads as fast as it can while the saves go on. It only counts, through atomics, and
        // leaves the checks to the main thread after the join.
        while (!done) {
            std::string text = Contents(file);
            ++reads;
            if (!nlohmann::json::accept(text))
                ++broken;
        }
    });
    for (int i = 0; i < 300; ++i) {
        // The text grows by 37 characters a round, up to 299 * 37 = 11063, so the file has a
        // different length at each save and a half-written one would fail to parse.
        settings->SetString("Padding", std::string(static_cast<std::size_t>(i) * 37, 'x'));
        settings->Flush();
    }
    // Has to come before the join, or the reader would loop on and the join would not return.
    done = true;
    reader.join();
    // Without at least one read, a broken count of zero would prove nothing.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(broken.load(), 0);
}

TEST_F(SettingsFileTest, AnUnreadableFileIsMovedAsideWithAReportAndKeepsItsBytes)
{
    struct Case {
        const char* what;
        std::string text;
        // A part of the expected message, so the test does not depend on its exact wording.
        const char* problem;
    };
    // The binary text is given its length because it begins with a zero byte, at which a plain C
    // string would end. 1e400 is well-formed as a number but beyond the largest double, about
    // 1.8e308, and such a file is refused as a whole.
    const Case cases[] = {
        {"not JSON", "{\"HintAmount\": 3,", "not valid JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"binary junk", std::string("\0\xff\xfe{", 4), "not valid JSON"},
        {"a number past the double range", "{\"HintAmount\": 1e400}", "not valid JSON"},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Clears what the case before left behind, so that exactly one file moved aside can be
        // expected below.
        for (auto& aside : MovedAside(folder.Path()))
            fs::remove(aside);
        Write(file, test.text);
        DataErrors report;
        auto settings = Open(&report);
        // One error for the whole file: no member pointer.
        ASSERT_EQ(report.size(), 1u);
        EXPECT_EQ(report[0].file, file.string());
        EXPECT_EQ(report[0].pointer, "");
        EXPECT_NE(report[0].message.find(test.problem), std::string::npos) << report[0].Describe();
        EXPECT_TRUE(settings->Values().empty());
        // The bad file is moved, not copied, so the next save starts a new file and cannot
        // overwrite the old bytes.
        EXPECT_FALSE(fs::exists(file));
        auto aside = MovedAside(folder.Path());
        ASSERT_EQ(aside.size(), 1u);
        // The report names the new place, so the player can find the old file.
        EXPECT_NE(report[0].message.find(aside[0].string()), std::string::npos) << report[0].Describe();
        EXPECT_EQ(Contents(aside[0]), test.text);
    }
}

// What the profile's settings.json is on disk, and what a save must do with it.
TEST_F(SettingsFileTest, ASaveGoesThroughALinkAndRespectsWhatCannotBeSavedOver)
{
    TemporaryFolder elsewhere{"outwit-settings-elsewhere"};
    const fs::path real = elsewhere.Path() / "kept.json";
    struct Case {
        const char* what;
        // Sets up the file of the case. It runs inside the loop, after both folders have been
        // emptied.
        std::function<void()> make;
        bool saves;
        const char* problem;  // said at start or as the failed save's reason
    };
    const Case cases[] = {
        {"a link to a file elsewhere",
            [&] {
                Write(real, R"({"HintAmount": 3})");
                fs::create_symlink(real, file);
            },
            true, nullptr},
        {"a link to a link",
            [&] {
                Write(real, R"({"HintAmount": 3})");
                fs::create_symlink(real, elsewhere.Path() / "middle.json");
                // Two steps: the settings file leads to middle.json, and that leads to kept.json.
                // The save has to reach the last one and leave both links in place.
                fs::create_symlink(elsewhere.Path() / "middle.json", file);
            },
            true, nullptr},
        {"a read-only file",
            [&] {
                Write(file, R"({"HintAmount": 3})");
                // A rename needs write permission on the folder, not on the file it replaces, so
                // the system alone would let this save through. The store has to look at the
                // file's permissions itself.
                fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            },
            false, "read-only"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }, false, "larger than 1 MiB"},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Removing an entry that is a link removes the link and not what it leads to, so this
        // clears the device case too without touching the device.
        for (const fs::path& place : {folder.Path(), elsewhere.Path()})
            for (auto& entry : fs::directory_iterator(place))
                fs::remove(entry.path());
        test.make();
        const bool link = fs::is_symlink(file);
        const bool device = link && fs::read_symlink(file) == "/dev/zero";
        // The device has no end, so reading it here would not return. The store is held back by
        // its size limit, but Contents has none.
        const std::string before = device ? "" : Contents(file);
        DataErrors report;
        auto settings = Open(&report);
        settings->SetInt("HintAmount", 7);
        EXPECT_EQ(settings->Flush() == FileSettings::FlushResult::Written, test.saves) << settings->LastWriteProblem();
        EXPECT_EQ(fs::is_symlink(file), link) << "the link itself stays";
        if (test.saves) {
            // Read from the real file and not through the link, which shows that the save arrived
            // at the target.
            EXPECT_EQ(nlohmann::json::parse(Contents(real))["HintAmount"], 7);
        } else {
            // The reason may come when the file is opened or when the save fails, so both texts
            // are joined before searching. It must also name the settings file by its own path.
            std::string said = settings->LastWriteProblem();
            for (auto& problem : report)
                said += "\n" + problem.Describe();
            EXPECT_NE(said.find(test.problem), std::string::npos) << said;
            EXPECT_NE(said.find(file.string()), std::string::npos) << said;
            if (!device) {
                EXPECT_EQ(Contents(file), before);
            }
        }
        // Makes the read-only file writable again for the cleanup. Links are left out because
        // setting permissions follows a link and would change its target.
        if (!link)
            fs::permissions(file, fs::perms::owner_all);
    }
}

TEST_F(SettingsFileTest, TwoUnreadableFilesInARowAreBothKept)
{
    Write(file, "first junk");
    // Opening is enough to move the bad file aside; the store itself is dropped at once.
    Open();
    Write(file, "second junk");
    Open();
    auto aside = MovedAside(folder.Path());
    // The second file must get a name of its own, or it would replace the first and only one would
    // be found.
    ASSERT_EQ(aside.size(), 2u);
    std::set<std::string> kept{Contents(aside[0]), Contents(aside[1])};
    EXPECT_EQ(kept, (std::set<std::string>{"first junk", "second junk"}));
}

TEST(SettingsInTheGame, AGameOnAnUnreadableProfileStartsFromDefaultsAndSaysWhy)
{
    TemporaryFolder profile("outwit-profile");
    const std::string junk = "{\"HintAmount\": ";
    Write(profile.Path() / FileSettings::fileName, junk);
    HarnessOptions options;
    options.assets = OUTWIT_TEST_DATA "/script";
    options.profile = profile.Path();
    Harness harness(options);
    // The start must succeed in spite of the bad file; the trouble is told in the trace log,
    // checked below.
    ASSERT_TRUE(harness.Start("Pad")) << harness.StartFailure();
    // Asks whether the key exists, since a default value could not be told apart from a stored
    // one.
    EXPECT_FALSE(harness.Settings().HasKey("HintAmount"));
    bool reported = false;
    for (auto& record : harness.TraceLog().OfKind("error"))
        reported = reported || record.text.find("cannot be read") != std::string::npos;
    EXPECT_TRUE(reported);
    auto aside = MovedAside(profile.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), junk);
}

TEST(SettingsCommand, ValuesAreIntegersOnlyWhenTheWholeTextIsOne)
{
    // 2147483647 is the largest 32-bit integer; one more stays text and does not wrap around or
    // get cut off. Spaces, a plus sign, an exponent or trailing letters also keep the whole text
    // as it was typed, with nothing trimmed.
    const std::pair<const char*, MemorySettings::Value> cases[] = {
        {"42", 42},
        {"-7", -7},
        {"2147483647", 2147483647},
        {"2147483648", std::string("2147483648")},
        {"007x", std::string("007x")},
        {" 5", std::string(" 5")},
        {"5 ", std::string("5 ")},
        {"+5", std::string("+5")},
        {"1e3", std::string("1e3")},
        {"", std::string("")},
        {"fr", std::string("fr")},
    };
    for (auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SettingFromText(text), value);
    }
}

TEST(SettingsCommand, SetsThenPrintsTheStoredSettingsAsOneJsonObject)
{
    TemporaryFolder profile("outwit-profile");
    std::ostringstream out, err;
    EXPECT_EQ(
        RunSettings(profile.Path(), {{"HintAmount", "5"}, {"language", "fr"}, {"HintAmount", "6"}, {"Code", "0042x"}}, out, err),
        ExitCode::success);
    EXPECT_EQ(err.str(), "");
    auto printed = nlohmann::json::parse(out.str());
    // Parsed values are compared, so the order and spacing of the output do not matter, but 6 as a
    // number and "6" as text would differ.
    EXPECT_EQ(printed, nlohmann::json::parse(R"({"Code": "0042x", "HintAmount": 6, "language": "fr"})"));

    // The changes are in the profile: a plain listing shows them, and the game reads them.
    std::ostringstream again;
    EXPECT_EQ(RunSettings(profile.Path(), {}, again, err), ExitCode::success);
    EXPECT_EQ(nlohmann::json::parse(again.str()), printed);
    DataErrors report;
    // Read through the store the game uses, which shows that the value was saved as an integer.
    EXPECT_EQ(FileSettings::Open(profile.Path() / FileSettings::fileName, &report)->GetInt("HintAmount", 0), 6);
}

TEST(SettingsCommand, AnEmptyProfileListsNothingAndWritesNothing)
{
    TemporaryFolder profile("outwit-profile");
    std::ostringstream out, err;
    // The folder does not exist yet, and just listing its settings must not create it.
    EXPECT_EQ(RunSettings(profile.Path() / "new", {}, out, err), ExitCode::success);
    EXPECT_EQ(nlohmann::json::parse(out.str()), nlohmann::json::object());
    EXPECT_FALSE(fs::exists(profile.Path() / "new"));
}

TEST(SettingsCommand, AnUnreadableProfileIsReportedAndNothingIsWritten)
{
    TemporaryFolder profile("outwit-profile");
    const std::string junk = "not settings";
    Write(profile.Path() / FileSettings::fileName, junk);
    std::ostringstream out, err;
    // The change is not applied on top of defaults: the command gives up, prints nothing to its
    // normal output and leaves no settings file. The old bytes are in the file moved aside.
    EXPECT_EQ(RunSettings(profile.Path(), {{"HintAmount", "5"}}, out, err), ExitCode::failure);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("cannot be read"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(profile.Path() / FileSettings::fileName));
    auto aside = MovedAside(profile.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), junk);
}

TEST(SettingsCommand, BytesThatAreNotUtf8AreRefusedBeforeAnythingIsWritten)
{
    TemporaryFolder profile("outwit-profile");
    // The last pair has the bad bytes in the key, so keys are checked as well as values.
    const std::pair<std::string, std::string> cases[] = {
        {"language", "\xff\xfe"},
        {"language", "caf\xc3"},
        {"language", "\xc0\xaf"},
        {"language", "\xed\xa0\x80"},
        {"\x80key", "1"},
    };
    for (auto& [key, value] : cases) {
        SCOPED_TRACE(value);
        std::ostringstream out, err;
        // A good change comes before the bad one. All pairs have to be checked before the first is
        // stored, or HintAmount would already be in the file when the command refuses.
        EXPECT_EQ(RunSettings(profile.Path(), {{"HintAmount", "5"}, {key, value}}, out, err), ExitCode::badInput);
        EXPECT_NE(err.str().find("not UTF-8"), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(profile.Path() / FileSettings::fileName));
    }
    std::ostringstream out, err;
    // Text outside ASCII is fine as long as it is valid UTF-8, and it comes back unchanged in the
    // printed JSON.
    EXPECT_EQ(RunSettings(profile.Path(), {{"language", "Привет"}}, out, err), ExitCode::success);
    EXPECT_EQ(nlohmann::json::parse(out.str())["language"], "Привет");
}
