// The run's single instances (the shared state, the managers, the loading
// overlay): the world remembers each by id, so a destroyed one is never
// handed out and another world never sees this one's.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "ads/FakeLoading.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "platform/Scenes.h"

// Two live components may coexist here: adding the second neither replaces nor destroys the first,
// and it takes over only once the first is destroyed.
TEST(SingleInstances, TheFirstAskedForStaysUntilItIsDestroyed)
{
    TestWorld test;
    auto& first = test.world.CreateObject("First").AddComponent<GlobalVariables>();
    EXPECT_EQ(GlobalVariables::Instance(), &first);
    auto& second = test.world.CreateObject("Second").AddComponent<GlobalVariables>();
    EXPECT_EQ(GlobalVariables::Instance(), &first) << "the remembered one, not a search";
    first.Object().Destroy();
    EXPECT_EQ(GlobalVariables::Instance(), &second) << "a destroyed one is gone at once, though torn down later";
    // The frame lets the pending teardown of the first object run; the answer must be the same
    // before and after it.
    test.Frames(1);
    EXPECT_EQ(GlobalVariables::Instance(), &second);
    second.Object().Destroy();
    test.Frames(1);
    EXPECT_EQ(GlobalVariables::Instance(), nullptr);
    test.world.Clear();
}

TEST(SingleInstances, ANewWorldStartsWithNoneOfTheOldOnes)
{
    TestWorld earlier;
    auto& overlay = earlier.world.CreateObject("Loading").AddComponent<FakeLoading>();
    ASSERT_EQ(FakeLoading::Instance(), &overlay);
    // Set to true so that the false expected of the later world's overlay proves the flag is not
    // shared between worlds.
    overlay.showFakeLoading = true;
    {
        TestWorld later;
        EXPECT_EQ(FakeLoading::Instance(), nullptr) << "the earlier run's overlay is no instance here";
        auto& own = later.world.CreateObject("Loading").AddComponent<FakeLoading>();
        EXPECT_EQ(FakeLoading::Instance(), &own);
        EXPECT_FALSE(own.showFakeLoading) << "a run starts with its overlay unarmed";
        later.world.Clear();
    }
    // Instance() answers for the current world, and creating the later one changed which that is,
    // so the earlier world must be made current again before it is asked.
    earlier.world.MakeCurrent();
    EXPECT_EQ(FakeLoading::Instance(), &overlay);
    earlier.world.Clear();
}

TEST(SingleInstances, TheFirstClaimHoldsAndASecondCopyGoes)
{
    TestWorld test;
    auto& first = test.world.CreateObject("Texts").AddComponent<LocalizationManager>();
    auto& copy = test.world.CreateObject("Copy").AddComponent<LocalizationManager>();
    EXPECT_EQ(LocalizationManager::Instance(), &first);
    // No frame has run since the copy was added, so its object is marked destroyed but the
    // reference can still be read.
    EXPECT_TRUE(copy.Object().IsDestroyed());
    // Claiming again from the holder itself returns the holder; it is not treated as a second
    // copy.
    EXPECT_EQ(&Scenes::ClaimInstance(first), &first);
    test.world.Clear();
    EXPECT_EQ(LocalizationManager::Instance(), nullptr) << "cleared with the world's objects";
}
