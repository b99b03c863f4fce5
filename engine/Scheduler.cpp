/*
 * Keeps suspended coroutines and delayed calls, and moves them on in two passes over a frame:
 * ResumeTimed, then ResumeEndOfFrame. Start hands a routine to Resume, which runs one step and
 * then either destroys the coroutine or has RecordWait stamp the frame, clocks and phase its wait
 * is measured from. Stopping and cancelling only mark items, so the lists do not shrink while a
 * pass walks them; Compact removes the marked ones at the end of the pass.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/World.h"
#include "platform/Application.h"
#include "platform/SceneObject.h"

namespace {
// Clocks add up frame times in floating point; a wait of 3.4 s must not miss
// the frame at 3.4 s by a rounding error.
constexpr double timeTolerance = 1e-7;
}

Scheduler::~Scheduler()
{
    for (auto& entry : entries_)
        if (entry->handle)
            entry->handle.destroy();
}

void Scheduler::Start(Component& owner, TimedRoutine routine)
{
    // Release hands the coroutine over, so from here it must be either destroyed or stored in an
    // entry.
    auto handle = routine.Release();
    if (!handle)
        return;
    if (!owner.Object().ActiveInHierarchy() || owner.IsDestroyed()) {
        handle.destroy();
        Log::Error("A routine cannot start on the inactive object \"" + owner.Object().Name() + "\"");
        return;
    }
    // A step may start further routines and grow entries_; a separate allocation keeps `started`
    // and the pointers in byOwner_ valid.
    auto entry = std::make_unique<Entry>();
    entry->ownerId = owner.Id();
    entry->handle = handle;
    Entry& started = *entry;
    byOwner_[started.ownerId].push_back(&started);
    entries_.push_back(std::move(entry));
    // The first step runs inside the start call.
    Resume(started);
}

bool Scheduler::Resume(Entry& entry)
{
    // Destroying a coroutine that is not suspended is undefined behaviour, so while this flag is
    // set StopAll only marks the entry and leaves the handle to the code below.
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    // A stored exception is logged and ends this routine alone; the pass goes on to the next
    // entry.
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& error) {
            Log::Error(std::string("A routine failed: ") + error.what());
        } catch (...) {
            Log::Error("A routine failed");
        }
        entry.stopped = true;
    }
    if (entry.handle.done())
        entry.stopped = true;
    if (entry.stopped) {
        entry.handle.destroy();
        entry.handle = {};
        return false;
    }
    RecordWait(entry);
    return true;
}

void Scheduler::RecordWait(Entry& entry)
{
    entry.wait = entry.handle.promise().wait;
    entry.waitFrame = world_.FrameCount();
    entry.waitGameTime = world_.GameTime();
    entry.waitRealTime = world_.RealTime();
    entry.waitPhase = phase_;
}

bool Scheduler::IsDue(const Entry& entry) const
{
    // The frame test makes even a wait of 0 seconds last until a later frame.
    if (entry.stopped || entry.running || world_.FrameCount() <= entry.waitFrame)
        return false;
    switch (entry.wait.kind) {
    case WaitKind::NextFrame:
    case WaitKind::None:
        return true;
    case WaitKind::GameSeconds:
        // A wait of 3.4 s begun at game time 10 is due once the clock plus the tolerance reaches
        // 13.4.
        return world_.GameTime() + timeTolerance >= entry.waitGameTime + entry.wait.seconds;
    case WaitKind::RealSeconds:
        return world_.RealTime() + timeTolerance >= entry.waitRealTime + entry.wait.seconds;
    case WaitKind::EndOfFrame:
        return false;
    }
    return false;
}

void Scheduler::ResumeTimed()
{
    ++phase_;
    // Routines started while this runs are appended and, having begun their
    // wait in this frame, are not due; indexes survive the growth.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (IsDue(entry))
            Resume(entry);
    }
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].cancelled || world_.FrameCount() <= calls_[i].startFrame)
            continue;
        if (world_.GameTime() + timeTolerance < calls_[i].dueTime)
            continue;
        // Marked and moved out before it runs: the call may add to calls_ and reallocate it, and
        // IsPending must not count it while it runs.
        calls_[i].cancelled = true;
        auto call = std::move(calls_[i].call);
        // A call whose owner is gone by now is dropped without running.
        if (world_.FindComponent(calls_[i].ownerId))
            call();
    }
    Compact();
}

void Scheduler::ResumeEndOfFrame()
{
    // If ResumeTimed left phase_ at 6, a wait begun there holds 6 and ends now, at 7. A wait begun
    // during this pass holds 7 and stays for the next frame, so a routine looping on end-of-frame
    // waits cannot keep the pass going.
    std::uint64_t before = ++phase_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped || entry.running || entry.wait.kind != WaitKind::EndOfFrame || entry.waitPhase >= before)
            continue;
        Resume(entry);
    }
    Compact();
}

void Scheduler::StopAll(const Component& owner)
{
    auto found = byOwner_.find(owner.Id());
    if (found == byOwner_.end())
        return;
    for (Entry* entry : found->second) {
        if (entry->stopped)
            continue;
        entry->stopped = true;
        // A running routine is destroyed once it reaches its next wait.
        if (!entry->running) {
            entry->handle.destroy();
            entry->handle = {};
        }
    }
}

std::size_t Scheduler::RunningCount(const Component& owner) const
{
    auto found = byOwner_.find(owner.Id());
    if (found == byOwner_.end())
        return 0;
    return std::count_if(found->second.begin(), found->second.end(), [](Entry* entry) { return !entry->stopped; });
}

std::size_t Scheduler::RunningCount() const
{
    return std::count_if(entries_.begin(), entries_.end(), [](auto& entry) { return !entry->stopped; });
}

void Scheduler::Compact()
{
    auto finished = [](const Entry& entry) { return entry.stopped && !entry.running && !entry.handle; };
    for (auto& entry : entries_) {
        if (!finished(*entry))
            continue;
        auto found = byOwner_.find(entry->ownerId);
        if (found == byOwner_.end())
            continue;
        // The plain pointer must leave byOwner_ before the entry it points to is freed below.
        std::erase(found->second, entry.get());
        if (found->second.empty())
            byOwner_.erase(found);
    }
    std::erase_if(entries_, [&](auto& entry) { return finished(*entry); });
    std::erase_if(calls_, [](auto& call) { return call.cancelled; });
}

void Scheduler::CallLater(Component& owner, std::string name, double gameSeconds, std::function<void()> call)
{
    calls_.push_back({owner.Id(), std::move(name), world_.FrameCount(), world_.GameTime() + gameSeconds, std::move(call), false});
}

void Scheduler::Cancel(const Component& owner, std::string_view name)
{
    for (auto& call : calls_)
        if (call.ownerId == owner.Id() && call.name == name)
            call.cancelled = true;
}

void Scheduler::CancelAllCalls(const Component& owner)
{
    for (auto& call : calls_)
        if (call.ownerId == owner.Id())
            call.cancelled = true;
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const
{
    return std::any_of(calls_.begin(), calls_.end(),
        [&](auto& call) { return !call.cancelled && call.ownerId == owner.Id() && call.name == name; });
}
