// A platform brings its own services through the session's options: the game
// logs to its analytics, keeps the player's settings in its store, hears its
// microphone and makes the reward components the platform registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/LocalServices.h"
#include "engine/EngineTypes.h"
#include "engine/LocalAnalytics.h"
#include "engine/MemorySettings.h"
#include "engine/MicrophoneSystem.h"
#include "platform/Analytics.h"
#include "platform/ComponentTypes.h"

namespace {
class RecordingAnalytics : public AnalyticsService {
public:
    std::vector<std::string> events;
    // Answers at once, inside the call, so nothing has to wait for analytics to become ready.
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    void SetCollectionEnabled(bool) override { }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    // Keeps the event name and the value but drops the parameter's name, which gives entries such
    // as "level_begin 2".
    void LogEvent(std::string_view name, std::string_view, int value) override
    {
        events.push_back(std::string(name) + " " + std::to_string(value));
    }
};

// What the platform under test made, kept by the test beyond the session.
struct Made {
    // The session gets plain pointers to these two services, so a Made has to be declared before
    // its session and outlive it.
    RecordingAnalytics analytics;
    MicrophoneSystem microphone;
    // Not owned: OpenStore hands the store itself to its caller, and this pointer is kept for
    // comparing addresses while the session is alive.
    StoredSettings* store = nullptr;
    std::filesystem::path profileSeen;
    bool withRewards = true;
};

class TestPlatform : public SessionServices {
public:
    explicit TestPlatform(Made& made)
        : made_(made)
    {
    }
    std::unique_ptr<StoredSettings> OpenStore(DataErrors& problems) override
    {
        // Reported although nothing failed, so the test can look for this text in the trace and
        // see that the problems of a store are passed on.
        problems.push_back({"platform-store", "/", "the platform's store starts empty"});
        auto store = std::make_unique<MemorySettings>();
        made_.store = store.get();
        return store;
    }
    // Leaving the rewards out makes their component types unknown to the scenes that use them.
    void AddTypes(ComponentTypes& types) override
    {
        if (made_.withRewards)
            RegisterLocalRewardComponents(types);
    }
    // Store and resources come from the caller and are passed on as they are; analytics and
    // microphone are the ones in Made.
    WorldServices For(StoredSettings& store, ResourceStore& resources) override
    {
        return {.store = &store, .resources = &resources, .analytics = &made_.analytics, .microphone = &made_.microphone};
    }

private:
    Made& made_;
};

SessionOptions OnPlatform(Made& made, const std::string& scene)
{
    SessionOptions options;
    options.profile = "/nowhere/the-platform-keeps-settings-itself";
    options.startScene = scene;
    // Called with the options the session was given, which is how the profile path can be noted.
    // It holds made by reference, so made must still exist when the session starts.
    options.services = [&made](World&, const SessionOptions& chosen) {
        made.profileSeen = chosen.profile;
        return std::make_unique<TestPlatform>(made);
    };
    return options;
}

bool Logged(const Trace& trace, const std::string& text)
{
    for (const TraceRecord& record : trace.Records())
        if (record.text.find(text) != std::string::npos)
            return true;
    return false;
}
}

TEST(SessionServices, TheGameRunsOnThePlatformsServices)
{
    Made made;
    GameSession session(OnPlatform(made, "Level2"));
    ASSERT_TRUE(session.Start());
    session.Frames(3);
    World& world = session.GetWorld();
    EXPECT_EQ(made.profileSeen, "/nowhere/the-platform-keeps-settings-itself");
    // Addresses are compared, not contents: the world and the session must both use the very store
    // the platform opened.
    EXPECT_EQ(&world.Store(), made.store);
    EXPECT_EQ(&session.Settings(), made.store);
    EXPECT_TRUE(session.SettingsFile().empty()) << "no file of this machine's was opened";
    EXPECT_EQ(&world.Microphone(), &made.microphone);
    // Null tells that the session's services are not the local ones.
    EXPECT_EQ(LocalServices::Of(session), nullptr);
    // The trace shows a problem as file, pointer and message joined by colons.
    EXPECT_TRUE(Logged(world.TraceLog(), "platform-store:/: the platform's store starts empty"))
        << "the store's problems are shown";
    EXPECT_NE(
        std::find(made.analytics.events.begin(), made.analytics.events.end(), "level_begin 2"), made.analytics.events.end());
}

TEST(SessionServices, TheRewardComponentsAreThePlatformsToMake)
{
    Made made;
    made.withRewards = false;
    GameSession session(OnPlatform(made, "Main"));
    // An unknown component type in the start scene makes the whole start fail; the scene does not
    // run without it.
    EXPECT_FALSE(session.Start());
    EXPECT_TRUE(Logged(session.GetWorld().TraceLog(), "RewardCalendar"))
        << "a platform that registers no rewards leaves the menu's calendar an unknown type";
}

TEST(SessionServices, WithoutAFactoryTheSessionRunsOnThisMachinesStandIns)
{
    SessionOptions options;
    options.memorySettings = true;
    options.startScene = "Main";
    GameSession session(options);
    ASSERT_TRUE(session.Start());
    LocalServices* local = LocalServices::Of(session);
    ASSERT_NE(local, nullptr);
    // The cast turns both sides into pointers to the same base class, so their addresses can be
    // compared.
    EXPECT_EQ(&session.GetWorld().Analytics(), static_cast<AnalyticsService*>(&local->Analytics()));
}
