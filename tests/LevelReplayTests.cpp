// Replays every level scene's scripts: its solution, shipped with the game
// as assets/Solutions/LevelN.json, completes the level and unlocks the next
// one; its wrong moves (tests/levels/LevelN/wrong.json) play the lose
// sequence and cost nothing, and the level can still be solved after them;
// the window draws a solution and the way on from it.
// The levels are the scenes LevelN of the assets; nothing here names them.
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
#include "app/window/Renderer.h"
#include "app/window/Screenshot.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "engine/FileSettings.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"

namespace fs = std::filesystem;

namespace {
const fs::path assetsFolder = OUTWIT_SOURCE_ASSETS;
const fs::path wrongMovesFolder = fs::path(OUTWIT_TEST_DATA).parent_path() / "levels";

struct LevelFolder {
    int number = 0;
    fs::path solution;
    fs::path wrongMoves;
};

void PrintTo(const LevelFolder& level, std::ostream* out) { *out << level.solution; }
std::string NameOf(const LevelFolder& level) { return "Level" + std::to_string(level.number); }

// Every level scene, with where its scripts belong, whether they are there or not.
std::vector<LevelFolder> DiscoverLevels()
{
    std::vector<LevelFolder> found;
    std::error_code error;
    if (!fs::is_directory(assetsFolder / "Scenes", error))
        return found;
    const std::regex name("Level([1-9][0-9]*)\\.json");
    for (auto& entry : fs::directory_iterator(assetsFolder / "Scenes")) {
        std::smatch match;
        std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(file, match, name)) {
            std::string level = "Level" + match[1].str();
            found.push_back({std::stoi(match[1].str()), assetsFolder / "Solutions" / (level + ".json"),
                wrongMovesFolder / level / "wrong.json"});
        }
    }
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.number < b.number; });
    return found;
}

// Draws a world the way the desktop window does: the list collected at a
// frame's drawing step is executed after the whole frame (its teardown and
// scene change included), only when it differs from the one shown, on a
// renderer whose textures live in the pictures' cache slots. A small
// software target stands in for the window: what is read and freed does not
// depend on the size, and the blits of a full-size one would cost seconds.
class WindowLikeDrawing {
public:
    explicit WindowLikeDrawing(World& world)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 135, 240, 32, SDL_PIXELFORMAT_RGBA32))
        , target_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr)
        , renderer_(std::make_unique<Renderer>(target_))
        , world_(world)
    {
        world.SetDrawCallback([this] {
            Present();
            drawn_ = CollectDrawItems(world_, renderer_->ClipsFor(world_));
        });
    }
    ~WindowLikeDrawing()
    {
        world_.SetDrawCallback(nullptr);
        renderer_.reset();
        if (target_)
            SDL_DestroyRenderer(target_);
    }
    WindowLikeDrawing(const WindowLikeDrawing&) = delete;
    WindowLikeDrawing& operator=(const WindowLikeDrawing&) = delete;

    bool Ready() const { return target_ != nullptr; }
    void Present()
    {
        if (drawn_ == shown_)
            return;
        renderer_->Execute(drawn_, ScreenPlacement{0, 0, 0.125f});
        SDL_RenderPresent(target_);
        shown_ = drawn_;
        ++presented_;
    }
    int Presented() const { return presented_; }

private:
    SurfacePointer surface_;
    SDL_Renderer* target_;
    std::unique_ptr<Renderer> renderer_;
    World& world_;
    std::vector<DrawItem> drawn_;
    std::vector<DrawItem> shown_;
    int presented_ = 0;
};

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
        DataErrors report;
        FileSettings::Open(SettingsFile(), &report)->SetInt("LastLevelUnclocked", Level());
        ASSERT_TRUE(report.empty()) << report.front().Describe();
        harness = std::make_unique<Harness>(HarnessOptions{.profile = profile.Path()});
        ASSERT_TRUE(harness->Start(Scene())) << harness->StartFailure();
        ASSERT_EQ(State().currentLevel, Level());
    }

    void Play(const fs::path& script)
    {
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
        DataErrors report;
        return FileSettings::Open(SettingsFile(), &report)->GetInt(key, -1);
    }
    // Drawn, as a player would see it: the burst is there from the start, kept hidden by its Animator.
    bool BurstDrawn()
    {
        AnimationClips clips(harness->Session().Resources());
        const Image* burst = harness->Find("CanvasMenu/WinPanel/AnimationHolder/Burst")->GetComponent<Image>();
        auto items = CollectDrawItems(harness->GetWorld(), clips);
        return std::any_of(items.begin(), items.end(),
            [&](const DrawItem& item) { return item.picture.get() == burst->picture.Data() && item.color.a > 0; });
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

// A level scene without its scripts is a level nobody has proven solvable.
TEST(LevelReplayData, EveryLevelHasASolutionAndAWrongMove)
{
    ASSERT_FALSE(DiscoverLevels().empty()) << "no LevelN scenes in " << assetsFolder / "Scenes";
    for (auto& level : DiscoverLevels()) {
        EXPECT_TRUE(fs::is_regular_file(level.solution)) << level.solution << " is missing";
        EXPECT_TRUE(fs::is_regular_file(level.wrongMoves)) << level.wrongMoves << " is missing";
    }
}
}

TEST_P(LevelReplay, TheSolutionCompletesTheLevelAndUnlocksTheNextOne)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    EXPECT_FALSE(BurstDrawn()) << "the win burst shows before the level is won";
    const auto& questions = LocalizationManager::Instance()->loadedQuestionsData.questions;
    ASSERT_GE(questions.size(), static_cast<std::size_t>(Level()));
    EXPECT_EQ(harness->Find("CanvasLevel/QuestionText")->GetComponent<TextLabel>()->text, questions[Level() - 1].question);

    ASSERT_NO_FATAL_FAILURE(Play(GetParam().solution));
    ExpectCompleted();
    EXPECT_EQ(Played("LoseAnimation"), 0);
    EXPECT_EQ(harness->GetWorld().Device().vibrations, 0);
}

TEST_P(LevelReplay, TheWrongMovesPlayTheLoseSequenceAndCostNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    int hints = State().hintAmount;
    int lives = State().livesAmount;

    ASSERT_NO_FATAL_FAILURE(Play(GetParam().wrongMoves));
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
    ASSERT_NO_FATAL_FAILURE(Play(GetParam().wrongMoves));
    ASSERT_EQ(Played("WinAnimation"), 0) << "a wrong move completed the level";
    ASSERT_NO_FATAL_FAILURE(Play(GetParam().solution));
    ExpectCompleted();
}

// Leaving a level tears its scene down at the end of the frame whose list
// the window has yet to draw: that list must still hold its pictures. The
// popup's Next after odd levels, its Home after even ones.
TEST_P(LevelReplay, TheWindowDrawsTheSolutionAndTheWayOn)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    WindowLikeDrawing window(harness->GetWorld());
    ASSERT_TRUE(window.Ready()) << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(Play(GetParam().solution));
    ASSERT_TRUE(Shown("LevelComplete"));
    bool next = Level() % 2 == 1;
    ASSERT_TRUE(harness->Tap(next ? "CanvasMenu/LevelComplete/PopUp/ButtonNext" : "CanvasMenu/LevelComplete/PopUp/ButtonHome"));
    ASSERT_TRUE(harness->Wait(0.5));
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), next ? "Level" + std::to_string(LevelAfterCompletion()) : "Main");
    window.Present();
    EXPECT_GT(window.Presented(), 10);
    for (auto& record : harness->TraceLog().OfKind("error"))
        ADD_FAILURE() << record.text;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, ::testing::ValuesIn(DiscoverLevels()), CaseName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelReplay);
