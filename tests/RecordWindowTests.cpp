// Records that grow with the length of play keep only a window in memory,
// so hours of play cost no more than minutes; what is printed or logged to a
// file still holds every record.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestWorld.h"
#include "app/Harness.h"
#include "engine/LocalAnalytics.h"
#include "engine/Trace.h"

TEST(RecordWindow, TheTraceKeepsTheLatestRecordsAndItsSinkSeesEveryOne)
{
    Trace trace;
    std::size_t printed = 0;
    long lastPrinted = -1;
    trace.SetSink([&](const TraceRecord& record) {
        ++printed;
        lastPrinted = record.frame;
    });
    const long total = static_cast<long>(5 * Trace::window + 7);
    for (long frame = 0; frame < total; ++frame)
        trace.Add({.frame = frame, .time = 0, .kind = "log", .text = "line", .detail = ""});
    EXPECT_EQ(printed, static_cast<std::size_t>(total));
    EXPECT_EQ(lastPrinted, total - 1);
    EXPECT_GE(trace.Records().size(), Trace::window);
    EXPECT_LT(trace.Records().size(), 2 * Trace::window);
    EXPECT_EQ(trace.Records().size() + trace.Dropped(), static_cast<std::size_t>(total));
    // The window is the latest records, in order.
    EXPECT_EQ(trace.Records().back().frame, total - 1);
    EXPECT_EQ(trace.Records().front().frame, static_cast<long>(trace.Dropped()));
}

TEST(RecordWindow, AnalyticsKeepTheLatestEventsInMemoryAndEveryOneInTheLog)
{
    TestWorld test;
    TemporaryFolder folder("outwit-analytics-window");
    const auto log = folder.Path() / "analytics.jsonl";
    LocalAnalytics analytics(test.world, log);
    const int total = static_cast<int>(3 * LocalAnalytics::window + 1);
    for (int i = 0; i < total; ++i)
        analytics.LogEvent("level_begin", "level_id", i);
    EXPECT_LT(analytics.Events().size(), 2 * LocalAnalytics::window);
    EXPECT_EQ(analytics.Events().size() + analytics.DroppedEvents(), static_cast<std::size_t>(total));
    EXPECT_EQ(analytics.Events().back().value, total - 1);
    std::ifstream in(log);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(lines, total);
    EXPECT_LT(test.world.TraceLog().Records().size(), 2 * Trace::window);
}
