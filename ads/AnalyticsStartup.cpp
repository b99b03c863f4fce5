#include "ads/AnalyticsStartup.h"

#include "platform/Analytics.h"
#include "platform/Application.h"

void AnalyticsStartup::Started()
{
    // The answer may come on another thread: it touches only the service and
    // the log, never this component.
    AnalyticsService& analytics = Services::Analytics();
    analytics.CheckDependencies([&analytics](bool available) {
        if (available)
            analytics.SetCollectionEnabled(true);
        else
            Log::Error("Could not resolve all analytics dependencies: service unavailable");
    });
}
