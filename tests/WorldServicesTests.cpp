// A world gets its services in one struct; what a driver leaves out is a null
// service, so game code never meets a missing one.
#include <gtest/gtest.h>

#include "engine/LocalSteps.h"
#include "engine/MemorySettings.h"
#include "engine/World.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Steps.h"
#include "platform/TouchGestures.h"

TEST(WorldServices, AWorldWithoutServicesRunsOnNullOnes)
{
    World world;
    // The static Services calls below name no world, so one has to be made current first.
    world.MakeCurrent();
    auto advert = Services::Ads().CreateInterstitial("start");
    // An assertion that ends the test, because the next lines dereference the advert.
    ASSERT_NE(advert, nullptr);
    advert->Load({});
    EXPECT_FALSE(advert->IsLoaded());
    EXPECT_FALSE(Services::Ads().SharedRewardedVideo().IsLoaded());
    Services::Analytics().LogEvent("level_begin", "level_id", 1);
    // A null subscription is a normal result, so callers have to allow for it.
    EXPECT_EQ(Services::Steps().Subscribe([](int, double) {}), nullptr) << "as a device without step counting";
    EXPECT_TRUE(Services::TouchGestures().CurrentFingers({}).empty());
    world.Store().SetInt("HintAmount", 3);
    EXPECT_EQ(world.Store().GetInt("HintAmount", 0), 3);
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
}

TEST(WorldServices, EachUseReplacesThemAllAndWhatIsLeftOutIsNullAgain)
{
    World world;
    world.MakeCurrent();
    MemorySettings settings;
    // It takes the world by reference, so it is declared after it and destroyed before it.
    LocalSteps steps(world);
    world.UseServices({.store = &settings, .steps = &steps});
    // Comparing addresses shows that the world uses the very object it was given.
    EXPECT_EQ(&world.Store(), &settings);
    EXPECT_EQ(&world.Steps(), &steps);

    // Steps is not named here, so the earlier one must be dropped rather than carried over.
    world.UseServices({.store = &settings});
    EXPECT_NE(&world.Steps(), &steps);
    EXPECT_EQ(world.Steps().Subscribe([](int, double) {}), nullptr);
    world.SetStore(nullptr);
    EXPECT_NE(&world.Store(), &settings) << "no store is the world's own, in memory";
}
