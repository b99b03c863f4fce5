// Levels with motion, seen as a player sees them: two screenshots a moment
// apart differ where the object moved, and the object ends where it should.
#include <gtest/gtest.h>

#include "ScreenPixels.h"
#include "app/Harness.h"

TEST(LevelMotionScreens, TheSnailCrossesTheRoadOnceTheLevelIsWon)
{
    Harness harness;
    ASSERT_TRUE(harness.Start("Level6")) << harness.StartFailure();
    ASSERT_TRUE(harness.Tap("CanvasLevel/Puzzle/PushButton"));
    ASSERT_TRUE(harness.Wait(0.3));
    ASSERT_TRUE(harness.Tap("CanvasLevel/Puzzle/Snail"));
    // The reference stays live through the waits below, so reading it later gives the snail's
    // current place.
    SceneObject& snail = *harness.Find("CanvasLevel/Puzzle/Snail");
    // Kept as a value before the snail has gone far, because the same call after the walk gives
    // the far side.
    Region start = AreaOf(snail);
    ASSERT_TRUE(harness.Wait(0.2));
    auto setOff = Shoot(harness, "level6_snail_sets_off");
    ASSERT_TRUE(harness.Wait(3.0));
    auto across = Shoot(harness, "level6_snail_across");
    // Both pictures are passed on as raw pointers below, so a missing one has to end the test
    // here.
    ASSERT_TRUE(setOff && across);
    EXPECT_EQ(snail.Position(), (Vector3{540, 1170, 0}));
    Region end = AreaOf(snail);
    EXPECT_GT(DifferingPixels(setOff.get(), across.get(), start), 300) << "the near pavement is left";
    EXPECT_GT(DifferingPixels(setOff.get(), across.get(), end), 300) << "the snail is on the far side";
}

TEST(LevelMotionScreens, ThePlaneBobsWithoutAnyTap)
{
    Harness harness;
    ASSERT_TRUE(harness.Start("Level1")) << harness.StartFailure();
    ASSERT_TRUE(harness.Frames(1));
    SceneObject& plane = *harness.Find("CanvasLevel/Puzzle/Plane");
    auto top = Shoot(harness, "level1_plane_top");
    // Copied as a number, since the plane has moved by the time the two heights are compared.
    float high = plane.Position().y;
    ASSERT_TRUE(harness.Wait(1.2));
    auto low = Shoot(harness, "level1_plane_low");
    ASSERT_TRUE(top && low);
    // A positive difference means y went down: the drop must lie between 23.5 and 24.5.
    EXPECT_NEAR(high - plane.Position().y, 24, 0.5);
    EXPECT_GT(DifferingPixels(top.get(), low.get(), AreaOf(plane)), 100);
}
