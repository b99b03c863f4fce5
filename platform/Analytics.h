// The analytics service: named events with no parameter or one integer one.
#pragma once

#include <functional>
#include <string_view>

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // The answer may come on another thread; it may touch only this service and the log.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, int value) = 0;
};

namespace Services {
AnalyticsService& Analytics();
}
