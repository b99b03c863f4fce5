// Animators that take their cue from elsewhere: a popup's entrance plays each
// time it opens, and the parts of one effect follow the Animator the game
// plays its states on.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/PanelGroup.h"
#include "TestWorld.h"

TEST(AnimatorCues, APopupsEntrancePlaysEachTimeItOpensNotWhileItStaysOpen)
{
    TestWorld test;
    auto& popup = test.world.CreateObject("Popup");
    auto& group = popup.AddComponent<PanelGroup>();
    group.Hide();
    auto& dialog = test.world.CreateObject("Dialog", &popup);
    auto& entrance = dialog.AddComponent<Animator>();
    entrance.playWhenShown = "PopupOpen";
    auto& other = test.world.CreateObject("Badge", &popup).AddComponent<Animator>();  // no entrance of its own
    test.Frames(1);

    group.Show();
    EXPECT_EQ(entrance.CurrentState(), "PopupOpen");
    EXPECT_DOUBLE_EQ(entrance.StateTime(), 0);
    test.Frames(3);
    group.Show();  // already open: the entrance is not cut short
    EXPECT_EQ(entrance.PlayedStates().size(), 1u);
    EXPECT_GT(entrance.StateTime(), 0);

    group.Hide();
    group.Show();
    EXPECT_EQ(entrance.PlayedStates().size(), 2u);
    EXPECT_DOUBLE_EQ(entrance.StateTime(), 0);
    EXPECT_TRUE(other.PlayedStates().empty());
}

TEST(AnimatorCues, AFollowerShowsTheStateAndTimeOfTheAnimatorItFollows)
{
    TestWorld test;
    auto& leader = test.world.CreateObject("Panel").AddComponent<Animator>();
    auto& follower = test.world.CreateObject("Flash").AddComponent<Animator>();
    follower.follows = &leader;
    test.Frames(2);
    EXPECT_EQ(follower.CurrentState(), "");

    leader.Play("LoseAnimation");
    test.Frames(6);
    EXPECT_EQ(follower.CurrentState(), "LoseAnimation");
    // Within a frame of the leader, whichever updates first.
    EXPECT_NEAR(follower.StateTime(), leader.StateTime(), 1.0 / 60 + 1e-9);

    // Played again, the follower starts over with it.
    leader.Play("LoseAnimation");
    test.Frames(1);
    EXPECT_LT(follower.StateTime(), 2.0 / 60);
    EXPECT_TRUE(follower.PlayedStates().empty());
}
