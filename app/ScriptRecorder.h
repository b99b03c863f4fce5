// Recording a player's moves as a script (docs/scripting.md), for a level
// maker who plays a solution or a wrong move once instead of typing it. The
// recorder watches the world: at the start of every frame it reads the input
// the driver has queued for it (fingers, keys, typed text), the app notices
// and the device states (accelerometer, orientation, microphone, battery,
// clock, steps), so the window needs to tell it nothing and a test feeds it
// as the window does. It writes the steps a script writer would (a tap, a
// hold or a drag on the object the finger reached, a pinch, raw presses and
// moves for anything else) with waits on whole frames of the replay's frame
// time, and ends with what the play reached as expectations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FrameHook.h"
#include "engine/InputState.h"
#include "engine/PointerDispatch.h"
#include "platform/Math.h"

class LevelMenu;
class SolutionReplay;
class World;

class ScriptRecorder {
public:
    // Starts with the world's next frame, which stands for the first frame
    // of the replay (a headless run started on the scene shown then).
    explicit ScriptRecorder(World& world, double frameTime = 1.0 / 60);

    // The script of everything so far, its description saying how to play
    // it, ending with a wait to this moment and what the game shows now.
    std::string ScriptText() const;
    // Writes ScriptText to the file; false with the reason when it cannot.
    bool Write(const std::filesystem::path& file, std::string& problem) const;
    // How many moves (finger gestures, keys, notices, device changes) it holds.
    int Moves() const;
    // The scene the recording started on, which the replay must start on.
    const std::string& StartScene() const { return startScene_; }

private:
    // A finger's press, move, release or cancel, with what a press reached.
    struct Finger {
        PointerAction action;
        PointerDispatch::Targets targets;
        // The object's path when a step may aim at it by name: its middle
        // reaches what the finger reached.
        std::string named;
    };
    // One thing the player did, in the frame (in replay frames from the start) it reached the game.
    struct Move {
        long frame = 0;
        bool isFinger = false;
        Finger finger;
        std::string step;  // any other move: its step, as JSON
        int frames = 0;    // frames the step runs
    };
    void Watch();
    void Add(long frame, std::string step, int frames);
    // The level screen shown, if any, found once a scene.
    LevelMenu* Menu() const;
    // The game's "Show me", if any, found once.
    SolutionReplay* Replay() const;
    // Drops what was recorded: the recording goes on from this frame as its first.
    void StartOver();
    // The expectations that say what the play has reached: the scene, and
    // on a level the win or lose animation played and the popup shown.
    std::vector<std::string> EndState() const;

    World& world_;
    double frameTime_;
    std::string startScene_;
    FrameHook hook_;
    bool started_ = false;
    double origin_ = 0;
    long frame_ = 0;  // the latest frame watched
    std::vector<Move> moves_;
    // What the device showed at the last frame, so a change is one step.
    Vector3 acceleration_;
    int orientation_ = 0;
    float microphone_ = 0;
    float battery_ = 0;
    long long clockOffset_ = 0;
    long long walked_ = 0;
    // Played states of the level's win panel when the recording began.
    std::size_t playedBefore_ = 0;
    mutable std::uint64_t menuObject_ = 0;
    mutable std::uint64_t replayObject_ = 0;
    bool replaying_ = false;
    std::vector<std::string> endState_;
    long endStateSince_ = 0;
};
