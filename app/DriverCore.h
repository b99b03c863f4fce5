// What every platform's driver does alike around one GameSession: the
// session from the options, where the trace goes, each frame's length from
// the platform's clock, whether the screen must be drawn again, and what the
// game asked of the phone during the frame. A driver adds only what its
// platform owns: its window or page, its input, its sound and its loop
// (docs/recipes.md, "A platform").
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "app/DrawList.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/DeviceState.h"

class AnimationClips;
class Trace;

// The session a driver runs for the command line's options.
SessionOptions SessionOptionsFor(const Options& options);

// Which trace records a driver shows, and where.
struct TraceShown {
    // Every record as a JSON line on out the moment it is made (--trace);
    // lost progress is said on err as well, where a person reads.
    bool everything = false;
    // Otherwise errors go to err as "outwit: ...", and these as well:
    std::ostream* logs = nullptr;  // log lines, here
    bool openings = false;         // `outwit: opening "address"` on err
};
// Shows the records made so far (a session reports its profile's problems
// while it is being built) and every one after them.
void ShowTrace(Trace& trace, std::ostream& out, std::ostream& err, TraceShown shown);

// Frame lengths from a platform's clock, in seconds. The first frame is
// zero long, and so is the first after Restart (time away in the background
// is not a frame); none is longer than a tenth of a second, so that a stop in
// a debugger or a stalled machine is not one huge step.
class FrameClock {
public:
    static constexpr double longestFrame = 0.1;
    // The desktop's pace: at most sixty frames a second.
    static constexpr double shortestFrame = 1.0 / 60;

    double Next(double nowSeconds);
    void Restart() { last_ = -1; }
    // How long to wait before the next frame after one that took `spent`.
    static double RestAfter(double spentSeconds);

private:
    double last_ = -1;
};

// What the world drew at its last drawing step and what is on the screen,
// so that an unchanged screen is not drawn again: an idle menu costs next to
// nothing.
class ScreenDrawing {
public:
    // Collects the world's draw list at every drawing step, with the clips
    // of the platform's renderer.
    void Follow(World& world, std::function<AnimationClips&(World&)> clips);
    void Stop(World& world);

    const std::vector<DrawItem>& Items() const { return drawn_; }
    // The list last shown, and whether the screen must be drawn whole whatever changed.
    const std::vector<DrawItem>& ShownItems() const { return shown_; }
    bool Invalidated() const { return redraw_; }
    // The screen must be drawn again although the list is the same (a resize, a return).
    void Invalidate() { redraw_ = true; }
    bool NeedsDrawing() const { return redraw_ || drawn_ != shown_; }
    // What was collected is on the screen now.
    void Shown();

private:
    std::vector<DrawItem> drawn_;
    std::vector<DrawItem> shown_;
    bool redraw_ = true;
};

// A request of the game to the phone (DeviceState::Request), carried out by
// the platform.
using DeviceRequest = DeviceState::Request;

// The core itself: one session with its trace shown and its drawing
// followed. Frames are stepped by the driver, which hands the requests of
// each frame to its platform.
class DriverCore {
public:
    DriverCore(SessionOptions options, std::ostream& out, std::ostream& err, TraceShown shown);
    ~DriverCore();

    GameSession& Session() { return *session_; }
    World& GetWorld() { return session_->GetWorld(); }
    FrameClock& Clock() { return clock_; }
    ScreenDrawing& Drawing() { return drawing_; }

    // Loads the start scene; false, with why on err, when it cannot.
    bool Start(std::ostream& err);
    // One frame of the given length; then every request the game made, in
    // order, to the platform's handler, each once.
    void Step(double seconds, const std::function<void(const DeviceRequest&)>& carryOut);

private:
    std::unique_ptr<GameSession> session_;
    FrameClock clock_;
    ScreenDrawing drawing_;
};
