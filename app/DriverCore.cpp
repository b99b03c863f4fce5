/*
 * Carries one game session through a driver's life: it turns options into session settings, routes
 * trace records to streams, measures frames and keeps the draw list. Each step runs the world,
 * whose draw callback refills the collected list, then hands on the device requests. Comparing
 * that list with the one last shown tells the driver whether to redraw.
 */
#include "app/DriverCore.h"

#include <algorithm>
#include <ostream>

#include "engine/Trace.h"
#include "engine/World.h"

SessionOptions SessionOptionsFor(const Options& options)
{
    SessionOptions session;
    session.assets = options.assets;
    session.profile = options.profile;
    session.startScene = options.scene;
    session.frameTime = options.frameTime;
    return session;
}

void ShowTrace(Trace& trace, std::ostream& out, std::ostream& err, TraceShown shown)
{
    auto show = [&out, &err, shown](const TraceRecord& record) {
        if (shown.everything) {
            out << Trace::ToJsonLine(record) << '\n' << std::flush;
            // Matches the opening words of the error that GameSession::SaveChanges logs, so the
            // two texts must change together.
            if (record.kind == "error" && record.text.starts_with("Progress not saved"))
                err << "outwit: " << record.text << "\n";
        } else if (record.kind == "error") {
            err << "outwit: " << record.text << "\n";
        } else if (record.kind == "log" && shown.logs) {
            *shown.logs << "outwit: " << record.text << "\n";
        } else if (record.kind == "open" && shown.openings) {
            err << "outwit: opening \"" << record.text << "\"\n";
        }
    };
    // Earlier records are replayed before the sink takes over, which keeps the output in order.
    // The sink holds references to both streams, so they must outlive its use.
    for (const TraceRecord& record : trace.Records())
        show(record);
    trace.SetSink(show);
}

double FrameClock::Next(double nowSeconds)
{
    // A negative last_ means no earlier frame. Times 10.0 then 10.5 give 0.1, and a clock that
    // steps back gives 0.
    double seconds = last_ < 0 ? 0 : std::clamp(nowSeconds - last_, 0.0, longestFrame);
    last_ = nowSeconds;
    return seconds;
}

double FrameClock::RestAfter(double spentSeconds) { return std::max(shortestFrame - spentSeconds, 0.0); }

void ScreenDrawing::Follow(World& world, std::function<AnimationClips&(World&)> clips)
{
    // The callback captures this object and the world by reference, so Stop must run before either
    // goes away.
    world.SetDrawCallback([this, &world, clips = std::move(clips)] { CollectDrawItems(world, clips(world), drawn_); });
    redraw_ = true;
}

void ScreenDrawing::Stop(World& world) { world.SetDrawCallback(nullptr); }

void ScreenDrawing::Shown()
{
    // Copied rather than moved, because Items() must still return the current list.
    shown_ = drawn_;
    redraw_ = false;
}

DriverCore::DriverCore(SessionOptions options, std::ostream& out, std::ostream& err, TraceShown shown)
    : session_(std::make_unique<GameSession>(std::move(options)))
{
    ShowTrace(GetWorld().TraceLog(), out, err, shown);
}

DriverCore::~DriverCore()
{
    // The draw callback points into this core.
    drawing_.Stop(GetWorld());
}

bool DriverCore::Start(std::ostream& err)
{
    if (session_->Start())
        return true;
    err << "outwit: the scene \"" << session_->Options().startScene << "\" cannot be started\n";
    return false;
}

void DriverCore::Step(double seconds, const std::function<void(const DeviceRequest&)>& carryOut)
{
    World& world = GetWorld();
    world.Step(seconds);
    // Nothing is asked in most frames; taking an empty queue allocates nothing.
    if (!world.Device().Requests().empty())
        for (const DeviceRequest& request : world.Device().TakeRequests())
            carryOut(request);
}
