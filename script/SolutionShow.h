// "Show me": the game plays a level's shipped solution (assets/Solutions/
// LevelN.json) to the player with the same script player the tests use, and
// a ghost finger (GhostFinger.h) shows every move. It sits on a persistent
// object of the start-up scene and lives across the level loads it makes:
// the level is reloaded, the solution plays, and the level is loaded once
// more for the player, after the end or at the player's first tap.
//
// Nothing the player owns changes: while the replay runs the world keeps its
// settings in a scratch copy, the player's own input is held back, and the
// device states a solution sets (tilt, orientation, microphone, battery,
// clock) are put back as they were. The level screen asks Showing() to send
// no level events, count no advert and move no progress.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/DeviceState.h"
#include "engine/FrameHook.h"
#include "engine/MemorySettings.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SolutionReplay.h"
#include "script/Script.h"

class GhostFinger;
class ScriptPlayer;
class StoredSettings;
class World;

class SolutionShow
    : public Component
    , public SolutionReplay {
public:
    // Resource folder of the solutions, "LevelN" below it.
    std::string solutionsFolder = "Solutions";
    // Seconds the reloaded level stands still before the first move: the
    // player sees where it starts, and the level's detectors are set up.
    float leadInSeconds = 0.4f;
    // Seconds the finished replay stays on screen before the level starts over.
    float endPauseSeconds = 0.6f;
    // Where the ghost finger's pictures are in a level scene.
    std::string overlayPath = "CanvasMenu/ShowMeOverlay";

    SolutionShow();
    ~SolutionShow() override;

    bool CanShow(int level) override;
    bool Show(int level) override;
    bool Showing() const override { return phase_ != Phase::Idle; }
    void Stop() override;

    void Created() override;
    void Destroyed() override;
    void AppQuitting() override;

    // The step the replay plays now, or nullptr.
    const ScriptStep* CurrentStep() const;

    // The solution a level would show, read and checked; nothing when it has none fit to show.
    std::optional<Script> SolutionOf(int level);

private:
    enum class Phase { Idle, Loading, Playing, Ending };
    // What a replay changes and must give back.
    struct Kept {
        StoredSettings* store = nullptr;
        DeviceState device;
        Vector3 acceleration;
        DeviceOrientation orientation = DeviceOrientation::Portrait;
        float microphone = 0;
    };

    void Frame(double frameSeconds);
    void Begin();
    // Puts back what the replay changed and, when asked, loads the level for the player.
    void End(bool startLevelOver);

    Phase phase_ = Phase::Idle;
    int level_ = 0;
    long loadFrame_ = 0;
    long loadsBefore_ = 0;
    double startsAt_ = 0;
    double endsAt_ = 0;
    bool stopAsked_ = false;
    // The lead-in is over and the solution plays.
    bool started_ = false;
    Script solution_;
    Kept kept_;
    MemorySettings scratch_;
    World* world_ = nullptr;
    std::unique_ptr<ScriptPlayer> player_;
    std::unique_ptr<GhostFinger> ghost_;
    FrameHook hook_;
    // Solutions read once per run: resource name -> fit to show.
    std::map<std::string, bool> checked_;
};
