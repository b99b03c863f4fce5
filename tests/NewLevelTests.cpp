// `outwit new-level`: a level started on a small copy of the checkout is
// refused by `outwit check` until its texts, solution and wrong move are
// done, then passes and plays; what would overwrite or leave a gap writes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "CaseName.h"
#include "app/ExitCode.h"
#include "app/Harness.h"
#include "app/LevelFiles.h"
#include "app/check/CheckCommand.h"
#include "app/command/NewLevelCommand.h"
#include "script/Script.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {
// The real checkout is a source to read from. The tests write to a SmallCheckout, never to this
// path.
const fs::path checkout = fs::path(OUTWIT_SOURCE_ASSETS).parent_path();

// Reads the raw bytes without translating line ends, so that comparing two snapshots is exact. A
// file that cannot be opened reads as empty text.
std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the folders on the way first, since a new level's wrong move goes into a folder that may
// not exist yet. An existing file is replaced as a whole.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The checkout with its first two levels only: the assets, the level index
// and its chapter, the wrong moves.
class SmallCheckout {
public:
    // The literal 2 and 3 in the constructor's patterns and in the tests' expectations stand for
    // this number and the next, so they have to change along with it.
    static constexpr int levels = 2;

    SmallCheckout()
    {
        fs::copy(checkout / "assets", Assets(), fs::copy_options::recursive);
        // Starts at level 3 and goes on until a scene is missing, so it relies on the checkout's
        // levels being numbered without a gap. Each scene is removed only after the loop's
        // condition has seen it.
        for (int level = levels + 1; fs::exists(LevelFiles::Scene(Assets(), level)); ++level) {
            fs::remove(LevelFiles::Scene(Assets(), level));
            fs::remove(LevelFiles::Solution(Assets(), level));
            fs::remove_all(LevelFiles::Pictures(Assets(), level));
        }
        fs::path splash = Assets() / "Scenes" / "Splash.json";
        // The count in the splash scene has to agree with the scenes left over. The member's
        // spelling is the one in the file; a corrected spelling here would match nothing and leave
        // the old count.
        Write(splash, std::regex_replace(Read(splash), std::regex(R"("numerOfLevels": \d+)"), R"("numerOfLevels": 2)"));
        for (auto& file : fs::directory_iterator(Assets() / "Localization" / "Questions")) {
            Json questions = Json::parse(Read(file.path()));
            // Records are stored in level order from index 0, so erasing from index 2 on keeps
            // levels 1 and 2.
            questions["questions"].erase(questions["questions"].begin() + levels, questions["questions"].end());
            // The dump indents by two spaces and leaves letters such as umlauts unescaped.
            // Together with the ordered Json type this keeps the members in the order they were
            // read.
            Write(file.path(), questions.dump(2, ' ', false) + "\n");
        }
        std::string index;
        std::istringstream lines(Read(checkout / "docs" / "levels.md"));
        // Drops the table rows whose number is 3 to 9 or has two digits or more: "| 2 |" stays, "|
        // 3 |" and "| 10 |" go. Lines that are no such row pass through, with the line end that
        // getline removed put back.
        for (std::string line; std::getline(lines, line);)
            if (!std::regex_match(line, std::regex(R"(\| ([3-9]|\d\d+) \|.*)")))
                index += line + "\n";
        Write(Root() / "docs" / "levels.md", index);
        fs::create_directories(Root() / "docs" / "levels");
        std::string chapter = Read(checkout / "docs" / "levels" / "01-10.md");
        // The match begins with the line end before the heading, and the + 1 keeps that line end,
        // so the chapter still ends with a complete line after level 2.
        Write(Root() / "docs" / "levels" / "01-10.md", chapter.substr(0, chapter.find("\n## Level 3:") + 1));
        fs::create_directories(Root() / "tests" / "levels");
        for (int level = 1; level <= levels; ++level)
            fs::copy(checkout / "tests" / "levels" / LevelFiles::SceneName(level),
                Root() / "tests" / "levels" / LevelFiles::SceneName(level), fs::copy_options::recursive);
    }

    fs::path Root() const { return folder_.Path(); }
    fs::path Assets() const { return folder_.Path() / "assets"; }

    // Every file and its contents, to tell whether a command wrote anything.
    std::map<std::string, std::string> Files() const
    {
        // Folders are entered too, with empty contents, so a command that only made a new folder
        // would still change the map. Paths are relative to the root.
        std::map<std::string, std::string> files;
        for (auto& entry : fs::recursive_directory_iterator(Root()))
            files[entry.path().lexically_relative(Root()).string()] = entry.is_regular_file() ? Read(entry.path()) : "";
        return files;
    }

private:
    TemporaryFolder folder_{"outwit-new-level"};
};

// The check's errors as "file under the checkout: message", pointers left out.
std::vector<std::string> CheckErrors(const SmallCheckout& copy)
{
    std::vector<std::string> listed;
    // The pointer is joined straight onto the file name, which gives
    // "language_de.json/questions/2: " and then the message. Errors keep the order in which
    // CheckAssets reports them.
    for (auto& error : CheckAssets(copy.Assets()).errors)
        listed.push_back(fs::path(error.file).lexically_relative(copy.Root()).string() + error.pointer + ": " + error.message);
    return listed;
}

// Puts one error on each line, so that a failed comparison shows the differing lines as readable
// text.
std::string Listed(const std::vector<std::string>& errors)
{
    std::string text;
    for (auto& error : errors)
        text += error + "\n";
    return text;
}

// Runs the command in this process and returns its exit code. A like of 0 starts the level from
// nothing, any other number copies that level. The error text is handed over only when said is
// given; the normal output is dropped.
int NewLevel(const SmallCheckout& copy, int level, int like, std::string* said = nullptr)
{
    std::ostringstream out, err;
    int code = RunNewLevel({copy.Assets(), level, like}, out, err);
    if (said)
        *said = err.str();
    return code;
}

// What a level maker does once the level is started: the texts written in each
// language (here those of the level it was made like), a solution and a wrong move.
void Finish(const SmallCheckout& copy, int level, int textsOf, const std::string& solution, const std::string& wrong)
{
    for (auto& file : fs::directory_iterator(copy.Assets() / "Localization" / "Questions")) {
        Json questions = Json::parse(Read(file.path()));
        // Levels count from 1 and records from 0, so level 3 is record 2. The new-level command
        // must have added that record before.
        Json& record = questions["questions"][level - 1];
        for (const char* member : {"question", "hint_1", "hint_2", "punch_line"})
            record[member] = questions["questions"][textsOf - 1][member];
        Write(file.path(), questions.dump(2, ' ', false) + "\n");
    }
    Write(LevelFiles::Solution(copy.Assets(), level), solution);
    Write(LevelFiles::WrongMove(copy.Assets(), level), wrong);
}

// Fits level 3 only: the file names, the level number and record index 2 are spelled out. The
// order matters as well, the languages by code first, then the solution, then the wrong move.
void ExpectRefusedUntilDone(const std::vector<std::string>& errors)
{
    // Seven languages with the texts still marked, no solution, no wrong move: nothing else.
    std::vector<std::string> expected;
    for (const char* language : {"de", "en", "es", "fr", "it", "pt", "ru"})
        expected.push_back(std::string("assets/Localization/Questions/language_") + language
            + ".json/questions/2: level 3's texts are not written in this language yet (hint_1, hint_2, punch_line, question "
              "start with \"[untranslated] \"): write them and remove the mark");
    expected.push_back(
        "assets/Scenes/Level3.json: the level has no solution: Solutions/Level3.json (a script, docs/scripting.md) is missing");
    expected.push_back(
        "assets/Scenes/Level3.json: the level has no wrong move: tests/levels/Level3/wrong.json (a script of a move the "
        "level refuses) is missing");
    // Comparing the whole list, not searching it, makes any further error fail the test.
    EXPECT_EQ(Listed(errors), Listed(expected));
}

// The picture names of a level's list in its chapter.
std::set<std::string> ListedPictures(const std::string& chapter, int level)
{
    std::string heading = "Pictures (`assets/Pictures/Levels/Level" + std::to_string(level) + "/`):";
    std::size_t at = chapter.find(heading);
    std::set<std::string> names;
    // A chapter without the heading gives an empty set, which then fails the comparison with the
    // pictures on disk.
    if (at == std::string::npos)
        return names;
    std::string rest = chapter.substr(at + heading.size());
    // Cuts at the next level's heading, so that its pictures are not counted. For the last section
    // nothing is found, and substr keeps everything to the end.
    rest = rest.substr(0, rest.find("\n## "));
    std::smatch match;
    // Each round goes on with the text after the last match. A match begins with a line end but
    // stops after the colon, so the line end needed for the next item is still there.
    for (std::regex item(R"(\n- ([A-Za-z0-9_]+\.svg): )"); std::regex_search(rest, match, item); rest = match.suffix())
        names.insert(match[1].str());
    return names;
}

// Gives bare file names without their folder, so that two levels' folders can be compared with
// each other and with the names listed in a chapter.
std::set<std::string> PicturesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}
}

TEST(NewLevel, ALevelMadeLikeAnotherIsRefusedUntilItsTextsAndReplaysAreDoneThenPlays)
{
    SmallCheckout copy;
    // The small copy has to pass before anything is added, so that the errors found later come
    // from the new level.
    ASSERT_EQ(CheckErrors(copy), std::vector<std::string>{});
    ASSERT_EQ(NewLevel(copy, 3, 2), ExitCode::success);

    ExpectRefusedUntilDone(CheckErrors(copy));
    // The puzzle is level 2's, drawn from pictures in the new level's own folder.
    std::string scene = Read(LevelFiles::Scene(copy.Assets(), 3));
    // A path left pointing at level 2 would still load, but would tie the new level to another
    // level's pictures.
    EXPECT_EQ(scene.find("Pictures/Levels/Level2/"), std::string::npos);
    EXPECT_NE(scene.find("Pictures/Levels/Level3/"), std::string::npos);
    EXPECT_EQ(PicturesIn(LevelFiles::Pictures(copy.Assets(), 3)), PicturesIn(LevelFiles::Pictures(copy.Assets(), 2)));
    // The docs: a row after level 2 in the index, linking the chapter that holds level 3, with its pictures listed.
    std::string index = Read(copy.Root() / "docs" / "levels.md");
    std::size_t row
        = index.find("| 3 | This puppy wants your love! | — | to be written | wording | [01-10](levels/01-10.md) |\n");
    // The index is printed on failure, because a missing row says nothing about what was written
    // in its place.
    ASSERT_NE(row, std::string::npos) << index;
    EXPECT_LT(index.find("| 2 | "), row);
    std::string chapter = Read(copy.Root() / "docs" / "levels" / "01-10.md");
    EXPECT_NE(chapter.find("## Level 3: \"This puppy wants your love!\""), std::string::npos);
    EXPECT_EQ(ListedPictures(chapter, 3), PicturesIn(LevelFiles::Pictures(copy.Assets(), 3)));

    // Level 2's own solution and wrong move can be reused, since the new scene has the same puzzle
    // under the same object names.
    Finish(copy, 3, 2, Read(LevelFiles::Solution(copy.Assets(), 2)), Read(LevelFiles::WrongMove(copy.Assets(), 2)));
    EXPECT_EQ(CheckErrors(copy), std::vector<std::string>{});

    // The game runs on the copy's assets; the real checkout has a different level 3.
    Harness h(HarnessOptions{.assets = copy.Assets(), .profile = {}});
    ASSERT_TRUE(h.Start("Level3")) << h.StartFailure();
    auto solved = h.Play(Script::FromFile(LevelFiles::Solution(copy.Assets(), 3)));
    EXPECT_TRUE(solved) << solved.Message();
    EXPECT_TRUE(h.Shown("CanvasMenu/LevelComplete"));
}

TEST(NewLevel, ALevelStartedFromNothingHasTheHudAndABackgroundToDrawOn)
{
    SmallCheckout copy;
    ASSERT_EQ(NewLevel(copy, 3, 0), ExitCode::success);
    ExpectRefusedUntilDone(CheckErrors(copy));
    // With no level to copy from, the folder holds a single picture, and the chapter has to list
    // the same one.
    EXPECT_EQ(PicturesIn(LevelFiles::Pictures(copy.Assets(), 3)), std::set<std::string>{"background.svg"});
    // Its family is the first of the index's table until someone chooses.
    std::string index = Read(copy.Root() / "docs" / "levels.md");
    EXPECT_NE(
        index.find("| 3 | What is the trick? | — | to be written | wording | [01-10](levels/01-10.md) |\n"), std::string::npos)
        << index;
    std::string chapter = Read(copy.Root() / "docs" / "levels" / "01-10.md");
    EXPECT_EQ(ListedPictures(chapter, 3), std::set<std::string>{"background.svg"});

    // These scripts are only there to satisfy the check. The solution is not played in this test,
    // which goes on to look for the HUD and the puzzle's objects.
    Finish(copy, 3, 1, R"({"steps": [{"wait": 1}]})", R"({"steps": [{"tap": "CanvasLevel/Puzzle/Background"}]})");
    EXPECT_EQ(CheckErrors(copy), std::vector<std::string>{});
    Harness h(HarnessOptions{.assets = copy.Assets(), .profile = {}});
    ASSERT_TRUE(h.Start("Level3")) << h.StartFailure();
    EXPECT_TRUE(h.Find("CanvasMenu/HintPanel"));
    EXPECT_TRUE(h.Find("CanvasLevel/Puzzle/InputBlocker"));
}

namespace {
// One call that must be refused: the level asked for, the level to copy or 0 for none, and a part
// of the message expected.
struct Refusal {
    const char* name;
    int level;
    int like;
    const char* reason;
};
class NewLevelRefusal : public ::testing::TestWithParam<Refusal> { };
}

TEST_P(NewLevelRefusal, WritesNothing)
{
    const Refusal& refusal = GetParam();
    SmallCheckout copy;
    // This case is recognised by its name, because it alone needs a changed chapter. Renaming it
    // in the list below without changing it here would leave out the section it is about.
    if (std::string_view(refusal.name) == "ALevelTheChapterHasASectionFor")
        Write(copy.Root() / "docs" / "levels" / "01-10.md",
            Read(copy.Root() / "docs" / "levels" / "01-10.md") + "\n## Level 3: \"Written by hand\"\n");
    // Taken after the chapter is changed, so that the test's own edit does not count as something
    // the command wrote.
    auto before = copy.Files();
    std::string said;
    EXPECT_EQ(NewLevel(copy, refusal.level, refusal.like, &said), ExitCode::failure);
    // Searches for the reason instead of comparing the whole text, since the message also has to
    // say that nothing was written.
    EXPECT_NE(said.find(refusal.reason), std::string::npos) << said;
    EXPECT_NE(said.find("nothing written"), std::string::npos) << said;
    // A plain comparison inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print the
    // contents of the files.
    EXPECT_TRUE(copy.Files() == before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NewLevel, NewLevelRefusal, ::testing::Values(
    Refusal{"AnExistingLevel", 2, 0, "level 2 exists already (numerOfLevels is 2): new-level never overwrites a level; the next one is 3"},
    Refusal{"AGap", 5, 0, "level 5 would leave a gap after level 2: the next one is 3"},
    Refusal{"LikeALevelThatIsNotThere", 3, 4, "there is no level 4 to start from (--like)"},
    Refusal{"ALevelTheChapterHasASectionFor", 3, 0, "01-10.md: a section for level 3 exists already"}), CaseName());
// clang-format on

TEST(NewLevel, AQuestionFileThatIsAheadOfTheLevelsIsNotOverwritten)
{
    SmallCheckout copy;
    fs::path german = copy.Assets() / "Localization" / "Questions" / "language_de.json";
    Json questions = Json::parse(Read(german));
    // A copy of the first record makes three German records while the game still counts two
    // levels, so the place of level 3 is already taken in that one language.
    questions["questions"].push_back(questions["questions"][0]);
    Write(german, questions.dump(2, ' ', false) + "\n");
    auto before = copy.Files();
    std::string said;
    EXPECT_EQ(NewLevel(copy, 3, 0, &said), ExitCode::failure);
    EXPECT_NE(said.find("language_de.json: 3 records for 2 levels"), std::string::npos) << said;
    // The other languages have room for the new record, so this also shows that they are not
    // written before the German file is refused.
    EXPECT_TRUE(copy.Files() == before);
}
