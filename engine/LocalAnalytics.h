// Analytics on this machine: each event is appended as one JSON line to a
// log in the profile folder, kept in memory for tests and shown on the trace.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Analytics.h"

class World;

struct AnalyticsEvent {
    std::string name;
    std::string parameter;  // empty when the event has none
    int value = 0;
};

class LocalAnalytics : public AnalyticsService {
public:
    // An empty log file keeps the events in memory only.
    LocalAnalytics(World& world, std::filesystem::path logFile);

    void CheckDependencies(std::function<void(bool available)> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, int value) override;

    // The latest events (at least `window`); the log file holds them all.
    static constexpr std::size_t window = 10000;
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    std::size_t DroppedEvents() const { return dropped_; }
    bool CollectionEnabled() const { return collecting_; }
    // From now on the events stay in memory only, the log file as it was.
    void StopLog() { logFile_.clear(); }
    // Makes the dependency check fail, as on a device without the service.
    bool available = true;

private:
    void Record(AnalyticsEvent event);

    World& world_;
    std::filesystem::path logFile_;
    std::vector<AnalyticsEvent> events_;
    std::size_t dropped_ = 0;
    bool collecting_ = true;
};
