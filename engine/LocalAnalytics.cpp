/*
 * Turns each logged event into one JSON line that goes to the trace, to the list in memory and,
 * when a path is set, to the log file. Both LogEvent overloads end in the private Record, where
 * the collection switch is tested once for all three.
 */
#include "engine/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/LatestWindow.h"
#include "engine/World.h"

LocalAnalytics::LocalAnalytics(World& world, std::filesystem::path logFile)
    : world_(world)
    , logFile_(std::move(logFile))
{
}

void LocalAnalytics::CheckDependencies(std::function<void(bool available)> done)
{
    // Answered on the main thread at the next frame, as the real check
    // answers later; the caller may not rely on the thread.
    bool result = available;
    world_.Post([done = std::move(done), result] { done(result); });
}

void LocalAnalytics::LogEvent(std::string_view name) { Record({std::string(name), {}, 0}); }

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, int value)
{
    Record({std::string(name), std::string(parameter), value});
}

void LocalAnalytics::Record(AnalyticsEvent event)
{
    if (!collecting_)
        return;
    // Insertion order is kept, so "event" leads: ("level", "number", 3) gives
    // {"event":"level","number":3}.
    nlohmann::ordered_json line;
    line["event"] = event.name;
    if (!event.parameter.empty())
        line[event.parameter] = event.value;
    std::string text = line.dump();
    world_.Record("analytics", event.name, event.parameter.empty() ? "" : text);
    events_.push_back(std::move(event));
    KeepLatest(events_, window, dropped_);
    if (logFile_.empty())
        return;
    // With an error code a failed folder does not throw; the stream then fails to open and nothing
    // is written.
    std::error_code error;
    std::filesystem::create_directories(logFile_.parent_path(), error);
    std::ofstream out(logFile_, std::ios::app);
    out << text << '\n';
}
