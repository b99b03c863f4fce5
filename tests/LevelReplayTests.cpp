// Replays every level scene's scripts: its solution, shipped with the game
// as assets/Solutions/LevelN.json, completes the level and unlocks the next
// one; its wrong moves (tests/levels/LevelN/wrong.json) play the lose
// sequence and cost nothing, and the level can still be solved after them;
// the window draws a solution and the way on from it.
// The levels are the scenes LevelN of the assets; nothing here names them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/AnimationClips.h"
#include "app/Harness.h"
#include "app/window/Renderer.h"
#include "app/window/Screenshot.h"
#include "ads/AdsManager.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "engine/FileSettings.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"
#include "script/SolutionShow.h"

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

    SolutionShow& Replay() { return *harness->Find("SolutionShow")->GetComponent<SolutionShow>(); }
    std::string StoredBytes() const
    {
        std::ifstream file(SettingsFile(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    // What "Show me" asks for: the level reloads at the end of the next frame and its solution plays.
    void ShowTheSolution()
    {
        ASSERT_TRUE(Replay().Show(Level())) << "the level's solution cannot be shown";
        ASSERT_TRUE(Replay().Showing());
    }
    // A minute at most: a replay that never ends is a fault of its own.
    void FramesWhileShowing()
    {
        for (int frame = 0; frame < 60 * 60 && Replay().Showing(); ++frame)
            ASSERT_TRUE(harness->Frames(1));
        ASSERT_FALSE(Replay().Showing()) << "the replay did not end";
    }
    std::vector<std::string> Events()
    {
        std::vector<std::string> events;
        for (auto& record : harness->TraceLog().OfKind("analytics"))
            events.push_back(record.text + " " + record.detail);
        return events;
    }
    // What a player sees of the level: every object below its canvas, shown or
    // not, and where to the pixel (a slide that starts as the scene loads
    // takes the frame's time step, which a first load does not have).
    std::string LevelAsSeen()
    {
        std::string seen;
        std::vector<std::pair<const SceneObject*, std::string>> open = {{harness->Find("CanvasLevel"), "CanvasLevel"}};
        while (!open.empty()) {
            auto [object, path] = open.back();
            open.pop_back();
            Vector3 at = object->LocalPosition();
            seen += path + (object->ActiveSelf() ? " on " : " off ") + std::to_string(std::lround(at.x)) + ","
                + std::to_string(std::lround(at.y)) + "\n";
            for (std::size_t i = 0; i < object->ChildCount(); ++i)
                open.push_back({object->Child(i), path + "/" + object->Child(i)->Name()});
        }
        return seen;
    }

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

// "Show me" plays the shipped solution to the player through the game's own
// script player: the level is won on screen, with its sounds, and then it
// starts over for the player, who has lost and gained nothing.
TEST_P(LevelReplay, ShowingTheSolutionWinsOnScreenAndLeavesThePlayerAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    ASSERT_TRUE(harness->Frames(1));
    const int lastUnlocked = State().lastLevelUnclocked;
    const int hints = State().hintAmount;
    const int lives = State().livesAmount;
    const int pacing = AdsManager::Instance()->clickCount_LevelFinish;
    harness->GetWorld().TraceLog().Clear();
    ASSERT_NO_FATAL_FAILURE(ShowTheSolution());
    // What the player owns is on disk as the replay starts; from then on nothing reaches the file.
    const std::string stored = StoredBytes();
    ASSERT_FALSE(stored.empty());
    ASSERT_NO_FATAL_FAILURE(FramesWhileShowing());

    EXPECT_EQ(Sounds("Sounds/win"), 1) << "the replay did not win the level on screen";
    EXPECT_EQ(StoredBytes(), stored);
    EXPECT_EQ(State().currentLevel, Level());
    EXPECT_EQ(State().lastLevelUnclocked, lastUnlocked);
    EXPECT_EQ(State().hintAmount, hints);
    EXPECT_EQ(State().livesAmount, lives);
    EXPECT_EQ(AdsManager::Instance()->clickCount_LevelFinish, pacing);
    EXPECT_EQ(harness->GetWorld().Device().vibrations, 0);
    for (auto& record : harness->TraceLog().OfKind("error"))
        ADD_FAILURE() << record.text;

    // The level has started over: the player solves it as if nothing had been shown.
    ASSERT_EQ(harness->GetWorld().ActiveSceneName(), Scene());
    EXPECT_FALSE(Shown("LevelComplete"));
    EXPECT_EQ(Played("WinAnimation"), 0);
    // No hand is quicker than a frame: the level has its first one before the player moves.
    ASSERT_TRUE(harness->Frames(1));
    // One event for the replay; the level's fresh start after it is the player's own start.
    const std::string level = std::to_string(Level());
    EXPECT_EQ(Events(),
        (std::vector<std::string>{"solution_shown {\"event\":\"solution_shown\",\"level_id\":" + level + "}",
            "level_begin {\"event\":\"level_begin\",\"level_id\":" + level + "}"}));
    ASSERT_NO_FATAL_FAILURE(Play(GetParam().solution));
    ExpectCompleted();
}

// One tap of the player's stops the replay wherever it is; the level is then
// as it was when it first started, and nothing was stored.
TEST_P(LevelReplay, ATapStopsTheReplayAndTheLevelStartsOverAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    const std::string atStart = LevelAsSeen();
    ASSERT_NO_FATAL_FAILURE(ShowTheSolution());
    const std::string stored = StoredBytes();
    // Past the replay's lead-in, into its first moves.
    ASSERT_TRUE(harness->Wait(0.6));
    ASSERT_TRUE(Replay().Showing());
    ASSERT_TRUE(harness->Tap(Vector2{540, 1500}));
    ASSERT_NO_FATAL_FAILURE(FramesWhileShowing());
    // The level has just loaded again: as it stood when it first loaded.
    ASSERT_EQ(harness->GetWorld().ActiveSceneName(), Scene());
    EXPECT_EQ(LevelAsSeen(), atStart);
    EXPECT_EQ(StoredBytes(), stored);
    // The tap that stopped it reaches nothing on the fresh level.
    ASSERT_TRUE(harness->Frames(2));
    EXPECT_FALSE(harness->GetWorld().Input().FingerHeld(0));
    EXPECT_FALSE(harness->GetWorld().Input().FingerHeld(1));
    EXPECT_EQ(Played("LoseAnimation"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, ::testing::ValuesIn(DiscoverLevels()), CaseName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelReplay);
