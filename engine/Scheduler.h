// Resumes routines and delayed calls at their moments of the frame. A routine
// belongs to its component; stopping it destroys the coroutine without
// running it further. A routine that stops itself runs on to its next wait.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/TimedRoutine.h"

class Component;
class World;

class Scheduler {
public:
    explicit Scheduler(World& world)
        : world_(world)
    {
    }
    ~Scheduler();

    void Start(Component& owner, TimedRoutine routine);
    void StopAll(const Component& owner);
    std::size_t RunningCount(const Component& owner) const;
    std::size_t RunningCount() const;

    void CallLater(Component& owner, std::string name, double gameSeconds, std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAllCalls(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;

    // Step 6 of the frame: time and next-frame waits, and delayed calls.
    void ResumeTimed();
    // Step 8: end-of-frame waits begun before this moment.
    void ResumeEndOfFrame();

private:
    struct Entry {
        std::uint64_t ownerId = 0;
        TimedRoutine::Handle handle;
        RoutineWait wait;
        long waitFrame = 0;
        double waitGameTime = 0;
        double waitRealTime = 0;
        std::uint64_t waitPhase = 0;
        bool running = false;
        bool stopped = false;
    };
    struct Call {
        std::uint64_t ownerId = 0;
        std::string name;
        long startFrame = 0;
        double dueTime = 0;
        std::function<void()> call;
        bool cancelled = false;
    };

    // Runs one step; returns false once the routine is over.
    bool Resume(Entry& entry);
    void RecordWait(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void Compact();

    World& world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // Each owner's routines not yet removed: stopping a component's routines
    // (every component at a teardown) must not search everyone's.
    std::unordered_map<std::uint64_t, std::vector<Entry*>> byOwner_;
    std::vector<Call> calls_;
    std::uint64_t phase_ = 0;
};
