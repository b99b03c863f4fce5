// Replays the scripts of every level folder under tests/levels (LevelN, with
// solution.json and wrong.json): the solution completes the level and
// unlocks the next one, the wrong moves play the lose sequence and cost
// nothing, and the level can still be solved after them. A new folder is a
// new level replayed; nothing here names the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/AnimationClips.h"
#include "app/Harness.h"
#include "app/Renderer.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "engine/FileSettings.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"

namespace fs = std::filesystem;

namespace {
const fs::path levelsFolder = fs::path(OUTWIT_TEST_DATA).parent_path() / "levels";

struct LevelFolder {
    int number = 0;
    fs::path path;
};

void PrintTo(const LevelFolder& level, std::ostream* out) { *out << level.path; }
std::string NameOf(const LevelFolder& level) { return "Level" + std::to_string(level.number); }

std::vector<LevelFolder> DiscoverLevels()
{
    std::vector<LevelFolder> found;
    std::error_code error;
    if (!fs::is_directory(levelsFolder, error))
        return found;
    const std::regex name("Level([1-9][0-9]*)");
    for (auto& entry : fs::directory_iterator(levelsFolder)) {
        std::smatch match;
        std::string folder = entry.path().filename().string();
        if (entry.is_directory() && std::regex_match(folder, match, name))
            found.push_back({std::stoi(match[1].str()), entry.path()});
    }
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.number < b.number; });
    return found;
}

int Count(const std::vector<std::string>& list, const std::string& item)
{
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

class LevelReplay : public ::testing::TestWithParam<LevelFolder> {
protected:
    int Level() const { return GetParam().number; }
    std::string Scene() const { return "Level" + std::to_string(Level()); }
    fs::path SettingsFile() const { return profile.Path() / FileSettings::fileName; }

    // A profile that has just reached this level, as the level select
    // starts it: the level is the last one unlocked.
    void StartLevel()
    {
        std::string report;
        FileSettings::Open(SettingsFile(), &report)->SetInt("LastLevelUnclocked", Level());
        ASSERT_TRUE(report.empty()) << report;
        harness = std::make_unique<Harness>(HarnessOptions{.profile = profile.Path()});
        ASSERT_TRUE(harness->Start(Scene())) << harness->StartFailure();
        ASSERT_EQ(State().currentLevel, Level());
    }

    void Play(const char* file)
    {
        fs::path script = GetParam().path / file;
        ASSERT_TRUE(fs::exists(script)) << script << " is missing: every level has a solution and a wrong move";
        auto played = harness->Play(Script::FromFile(script));
        ASSERT_TRUE(played) << played.Message();
        // Long enough for the 2.5-second win sequence of a late completion.
        ASSERT_TRUE(harness->Wait(3.0));
    }

    GlobalVariables& State() { return *harness->Find("GlobalVariables")->GetComponent<GlobalVariables>(); }
    bool Shown(const std::string& popup) { return harness->Shown("CanvasMenu/" + popup); }
    int Played(const std::string& state)
    {
        return Count(harness->Find("CanvasMenu/WinPanel/AnimationHolder")->GetComponent<Animator>()->PlayedStates(), state);
    }
    int Sounds(const std::string& clip)
    {
        int count = 0;
        for (auto& record : harness->TraceLog().OfKind("sound"))
            count += record.text == clip;
        return count;
    }
    // What reached the profile's file, not what the game holds in memory.
    int Stored(const std::string& key)
    {
        std::string report;
        return FileSettings::Open(SettingsFile(), &report)->GetInt(key, -1);
    }
    // Drawn, as a player would see it: the burst is there from the start, kept hidden by its Animator.
    bool BurstDrawn()
    {
        AnimationClips clips(harness->Session().Resources());
        const Image* burst = harness->Find("CanvasMenu/WinPanel/AnimationHolder/Burst")->GetComponent<Image>();
        auto items = CollectDrawItems(harness->GetWorld(), clips);
        return std::any_of(items.begin(), items.end(),
            [&](const DrawItem& item) { return item.picture == burst->picture.Data() && item.color.a > 0; });
    }
    int LevelAfterCompletion() { return Level() < State().numerOfLevels ? Level() + 1 : Level(); }

    void ExpectCompleted()
    {
        EXPECT_TRUE(Shown("LevelComplete"));
        EXPECT_TRUE(BurstDrawn());
        // Once: a second completion would skip a level.
        EXPECT_EQ(Played("WinAnimation"), 1);
        EXPECT_EQ(State().currentLevel, LevelAfterCompletion());
        EXPECT_EQ(State().lastLevelUnclocked, LevelAfterCompletion());
        EXPECT_EQ(Stored("LastLevelUnclocked"), LevelAfterCompletion());
    }

    TemporaryFolder profile{"outwit-replay"};
    std::unique_ptr<Harness> harness;
};

TEST(LevelReplayData, EveryLevelFolderIsFound)
{
    ASSERT_FALSE(DiscoverLevels().empty()) << "no LevelN folders in " << levelsFolder;
    for (auto& level : DiscoverLevels())
        EXPECT_TRUE(fs::exists(level.path / "solution.json") && fs::exists(level.path / "wrong.json")) << level.path;
}
}

TEST_P(LevelReplay, TheSolutionCompletesTheLevelAndUnlocksTheNextOne)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    EXPECT_FALSE(BurstDrawn()) << "the win burst shows before the level is won";
    const auto& questions = LocalizationManager::instance->loadedQuestionsData.questions;
    ASSERT_GE(questions.size(), static_cast<std::size_t>(Level()));
    EXPECT_EQ(harness->Find("CanvasLevel/QuestionText")->GetComponent<TextLabel>()->text, questions[Level() - 1].question);

    ASSERT_NO_FATAL_FAILURE(Play("solution.json"));
    ExpectCompleted();
    EXPECT_EQ(Played("LoseAnimation"), 0);
    EXPECT_EQ(harness->GetWorld().Device().vibrations, 0);
}

TEST_P(LevelReplay, TheWrongMovesPlayTheLoseSequenceAndCostNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    int hints = State().hintAmount;
    int lives = State().livesAmount;

    ASSERT_NO_FATAL_FAILURE(Play("wrong.json"));
    int wrongMoves = Played("LoseAnimation");
    EXPECT_GE(wrongMoves, 1);
    // Each wrong move plays the whole sequence once, sound being on.
    EXPECT_EQ(Sounds("Sounds/lose"), wrongMoves);
    EXPECT_EQ(harness->GetWorld().Device().vibrations, wrongMoves);
    EXPECT_EQ(Count(harness->Find("CanvasMenu/HeaderMenu/HintHolder")->GetComponent<Animator>()->PlayedStates(), "HintScale"),
        wrongMoves);

    EXPECT_EQ(Played("WinAnimation"), 0);
    EXPECT_FALSE(BurstDrawn()) << "a wrong move shows the win burst";
    EXPECT_FALSE(Shown("LevelComplete"));
    EXPECT_FALSE(Shown("NoMoreLivesPopUp"));
    EXPECT_EQ(State().hintAmount, hints);
    EXPECT_EQ(State().livesAmount, lives);
    EXPECT_EQ(Stored("HintAmount"), hints);
    EXPECT_EQ(Stored("LivesAmount"), lives);
    EXPECT_EQ(State().currentLevel, Level());
    EXPECT_EQ(Stored("LastLevelUnclocked"), Level());
}

TEST_P(LevelReplay, TheLevelCanStillBeSolvedAfterTheWrongMoves)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    ASSERT_NO_FATAL_FAILURE(Play("wrong.json"));
    ASSERT_EQ(Played("WinAnimation"), 0) << "a wrong move completed the level";
    ASSERT_NO_FATAL_FAILURE(Play("solution.json"));
    ExpectCompleted();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, ::testing::ValuesIn(DiscoverLevels()), CaseName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelReplay);
