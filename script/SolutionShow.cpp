#include "script/SolutionShow.h"

#include <set>

#include "engine/InputState.h"
#include "engine/MicrophoneSystem.h"
#include "engine/World.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/SceneObject.h"
#include "script/GhostFinger.h"
#include "script/ScriptPlayer.h"

namespace {
// A shown solution leaves the player's profile and game alone.
const std::set<std::string> refusedInShownSolutions = {"setting", "quit", "kill"};

std::string SceneOf(int level) { return "Level" + std::to_string(level); }
}

SolutionShow::SolutionShow() = default;
SolutionShow::~SolutionShow() = default;

void SolutionShow::Created()
{
    Object().MarkPersistent();
    world_ = World::Current();
    if (world_)
        hook_ = world_->AddFrameHook([this](double frameSeconds) { Frame(frameSeconds); });
}

void SolutionShow::Destroyed()
{
    if (Showing())
        End(false);
    hook_.Remove();
}

// The app closing mid-replay saves what the game holds to the real profile,
// which is what it held before the replay: the replay changed none of it.
void SolutionShow::AppQuitting()
{
    if (Showing())
        End(false);
}

std::optional<Script> SolutionShow::SolutionOf(int level)
{
    std::string name = solutionsFolder + "/" + SceneOf(level);
    auto text = Resources::LoadText(name);
    if (!text)
        return std::nullopt;
    Script script = Script::FromText(text.Value(), Resources::TextFile(name));
    if (!script.IsValid()) {
        Log::Error("The solution " + name + " cannot be shown: " + script.Errors().front().Describe());
        return std::nullopt;
    }
    for (auto& step : script.Steps())
        if (refusedInShownSolutions.contains(step.command)) {
            Log::Error("The solution " + name + " cannot be shown: it holds \"" + step.command + "\"");
            return std::nullopt;
        }
    return script;
}

bool SolutionShow::CanShow(int level)
{
    if (level < 1)
        return false;
    std::string name = solutionsFolder + "/" + SceneOf(level);
    auto known = checked_.find(name);
    if (known == checked_.end())
        known = checked_.emplace(name, SolutionOf(level).has_value()).first;
    return known->second;
}

bool SolutionShow::Show(int level)
{
    if (Showing() || !world_ || !CanShow(level))
        return false;
    auto solution = SolutionOf(level);
    if (!solution)
        return false;
    solution_ = std::move(*solution);
    level_ = level;

    // What the player owns is on disk before the replay (a crash mid-replay
    // loses nothing); everything the game writes from now on goes to a copy
    // and is dropped.
    world_->SaveNow();
    kept_.store = &world_->Store();
    if (auto* values = dynamic_cast<MemorySettings*>(kept_.store))
        scratch_.Replace(values->Values());
    world_->SetStore(&scratch_);
    InputState& input = world_->Input();
    kept_.device = world_->Device();
    kept_.acceleration = input.Acceleration();
    kept_.orientation = input.Orientation();
    kept_.microphone = world_->Microphone().SimulatedLevel();
    // The phone at rest for the replay, whatever the player's device panel says.
    input.SetAcceleration({0, -1, 0});
    input.SetOrientation(DeviceOrientation::Portrait);
    world_->Microphone().SetSimulatedLevel(0);
    world_->Microphone().SetSimulatedOnly(true);
    stopAsked_ = false;
    input.DivertPlayerInput([this] { stopAsked_ = true; });

    // The one event of a replay: the level screen sends none while it runs.
    Services::Analytics().LogEvent("solution_shown", "level_id", level);
    phase_ = Phase::Loading;
    loadFrame_ = world_->FrameCount();
    loadsBefore_ = world_->ScenesLoaded();
    Scenes::Load(SceneOf(level));
    return true;
}

const ScriptStep* SolutionShow::CurrentStep() const
{
    return phase_ == Phase::Playing && started_ ? player_->CurrentStep() : nullptr;
}

void SolutionShow::Stop()
{
    if (Showing())
        stopAsked_ = true;
}

void SolutionShow::Begin()
{
    player_ = std::make_unique<ScriptPlayer>(*world_, world_->RealFrameTime(), ScriptPlayer::Expectations::PassOver);
    ghost_.reset();
    if (SceneObject* overlay = Scenes::Find(overlayPath)) {
        overlay->SetActive(true);
        ghost_ = std::make_unique<GhostFinger>(*overlay);
        player_->onStep = [this](const ScriptStep& step) { ghost_->StepBegan(step, world_->RealTime()); };
    } else {
        Log::Error("No ghost finger at \"" + overlayPath + "\" in " + SceneOf(level_) + ": the solution plays unseen");
    }
    phase_ = Phase::Playing;
    started_ = false;
    startsAt_ = world_->RealTime() + leadInSeconds;
}

void SolutionShow::Frame(double frameSeconds)
{
    if (phase_ == Phase::Idle)
        return;
    if (stopAsked_) {
        End(true);
        return;
    }
    // The level that was asked for loads at the end of the frame that asked,
    // or of the next one when the asking came between frames.
    if (phase_ == Phase::Loading) {
        if (world_->ScenesLoaded() == loadsBefore_) {
            if (world_->FrameCount() > loadFrame_ + 1) {
                Log::Error("The level " + SceneOf(level_) + " did not load: its solution is not shown");
                End(false);
            }
            return;
        }
        if (world_->ActiveSceneName() != SceneOf(level_)) {
            End(false);
            return;
        }
        Begin();
    }
    if (phase_ == Phase::Playing) {
        if (world_->RealTime() < startsAt_)
            return;
        if (!started_) {
            started_ = true;
            player_->Begin(solution_);
        }
        if (ghost_)
            ghost_->Show(world_->Input(), world_->RealTime());
        player_->SetFrameTime(frameSeconds > 0 ? frameSeconds : player_->FrameTime());
        bool more = false;
        {
            InputState::ReplayWriting replay(world_->Input());
            more = player_->Advance();
        }
        if (!more) {
            if (!player_->Outcome())
                Log::Error("The solution of " + SceneOf(level_) + " did not play through: " + player_->Outcome().Message());
            phase_ = Phase::Ending;
            endsAt_ = world_->RealTime() + endPauseSeconds;
            if (ghost_)
                ghost_->StepsEnded(world_->RealTime());
        }
        return;
    }
    if (ghost_)
        ghost_->Show(world_->Input(), world_->RealTime());
    // The last badges are seen before the level starts over.
    if (world_->RealTime() >= endsAt_ && !(ghost_ && ghost_->BadgesPending()))
        End(true);
}

void SolutionShow::End(bool startLevelOver)
{
    if (player_)
        player_->Drop();
    ghost_.reset();
    InputState& input = world_->Input();
    input.EndDiversion();
    // Fingers the replay left down go up where they are, before the level starts over.
    input.CancelFingers();
    input.SetAcceleration(kept_.acceleration);
    input.SetOrientation(kept_.orientation);
    world_->Microphone().SetSimulatedOnly(false);
    world_->Microphone().SetSimulatedLevel(kept_.microphone);
    DeviceState& device = world_->Device();
    device.batteryLevel = kept_.device.batteryLevel;
    device.clockOffsetSeconds = kept_.device.clockOffsetSeconds;
    device.fixedTime = kept_.device.fixedTime;
    device.fixedUnixTime = kept_.device.fixedUnixTime;
    device.fixedAtRealTime = kept_.device.fixedAtRealTime;
    if (world_->IsInBackground())
        device.QueuePause(false);
    if (kept_.store)
        world_->SetStore(kept_.store);
    kept_ = {};
    phase_ = Phase::Idle;
    if (startLevelOver)
        Scenes::Load(SceneOf(level_));
}
