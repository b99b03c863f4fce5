// A reward's flight: its icons on their way from where it was taken to the
// counter, the count-up drawn as they land, and the counter's own text
// holding the logic's value all along. On a small fixture, and on the menu's
// daily claim as a player makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/AnimationClips.h"
#include "app/DrawList.h"
#include "app/Harness.h"
#include "core/GlobalVariables.h"
#include "core/RewardFlight.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"
#include "platform/Time.h"

namespace {
// Runs a RewardFlight frame by frame and compares its icons with PointOnTheWay and the counter's
// drawn number with the expected count. In the fixture, Take stores the final value and starts the
// flight, then RunTo advances to a time measured from that start. The tests keep two things apart:
// a label's text, which has the final value at once, and its DrawnText, which lags behind until
// icons land. The last test goes through the real menu with a Harness instead of the fixture.
constexpr Vector2 from{540, 500};
constexpr Vector2 to{200, 1800};

struct FlightFixture : ::testing::Test {
    TestWorld test;
    // These pointers lead to objects of the test world and hold until the destructor clears it.
    SceneObject* target = nullptr;
    TextLabel* counter = nullptr;
    RewardFlight* flight = nullptr;
    std::vector<SceneObject*> icons;
    double startedAt = 0;

    void SetUp() override
    {
        target = &test.Box("Target", to);
        counter = &test.world.CreateObject("Count", target).AddComponent<TextLabel>();
        SceneObject& holder = test.world.CreateObject("Flight");
        for (int i = 0; i < 5; ++i) {
            // The flight is handed a target and a counter but no list of icons; they are only made
            // as children of the object that carries it.
            SceneObject& icon = test.Box("Icon" + std::to_string(i), {0, 0}, {110, 110}, &holder);
            // Icons rest inactive, so ActiveSelf tells whether one is on its way.
            icon.SetActive(false);
            icons.push_back(&icon);
        }
        flight = &holder.AddComponent<RewardFlight>();
        flight->target = target;
        flight->counter = counter;
        test.Frames(2);
    }
    ~FlightFixture() override { test.world.Clear(); }

    // As a reward's logic does it: the value first, then the flight.
    void Take(int amount, int finalValue)
    {
        counter->text = std::to_string(finalValue);
        // Taken with no frame in between, so that Elapsed and the flight count from the same
        // moment.
        startedAt = Time::GameTime();
        flight->Fly(from, amount, finalValue);
    }
    // The time is absolute: RunTo(0.8) after RunTo(0.3) runs only the remaining half second, and a
    // time already past runs no frame. The small tolerance keeps rounding in the summed frame
    // times from costing an extra frame. It stops on a whole frame, which may lie a little past
    // the time asked for.
    void RunTo(double seconds)
    {
        while (Time::GameTime() - startedAt < seconds - 1e-9)
            test.Frames(1);
    }
    double Elapsed() const { return Time::GameTime() - startedAt; }
};

// onTheWay needs an entry for every icon of the fixture, since the test indexes it by icon.
// Moments must be listed in rising order, because RunTo can't go back.
struct Moment {
    double seconds;
    std::vector<bool> onTheWay;  // per icon
    std::string drawn;           // what the counter shows
};
}

TEST_F(FlightFixture, IconsFlyOneAfterAnotherAndTheCountRisesAsEachLands)
{
    // The drawn count starts at 13 - 3 = 10. Icon i lands at i * 0.15 + 0.6 s, so at 0.6, 0.75 and
    // 0.9, and the last three moments lie 0.02 s after each landing.
    Take(3, 13);
    // Icons leave 0.15 s apart and fly 0.6 s each; two of five stay home.
    const Moment moments[] = {
        {0.0, {true, false, false, false, false}, "10"},
        {0.3, {true, true, true, false, false}, "10"},
        {0.62, {false, true, true, false, false}, "11"},
        {0.77, {false, false, true, false, false}, "12"},
        {0.92, {false, false, false, false, false}, "13"},
    };
    for (const Moment& m : moments) {
        // For the first moment this runs no frame, so Fly itself must already have sent off the
        // first icon and set the drawn count.
        RunTo(m.seconds);
        SCOPED_TRACE("at " + std::to_string(Elapsed()) + " s");
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i]->ActiveSelf(), m.onTheWay[i]) << "icon " << i;
            if (!m.onTheWay[i])
                continue;
            // Each icon's clock starts with its own departure: icon 2 at 0.3 s has flown for 0 s
            // and is still at the start. Elapsed is used rather than m.seconds because the frame
            // may have ended slightly later.
            Vector2 expected
                = RewardFlight::PointOnTheWay(from, to, Elapsed() - static_cast<double>(i) * RewardFlight::staggerSeconds);
            EXPECT_NEAR(icons[i]->Position().x, expected.x, 0.01) << "icon " << i;
            EXPECT_NEAR(icons[i]->Position().y, expected.y, 0.01) << "icon " << i;
        }
        EXPECT_EQ(counter->DrawnText(), m.drawn);
        EXPECT_EQ(counter->text, "13") << "the logic's value holds throughout";
    }
    EXPECT_FALSE(flight->IsFlying());
}

TEST_F(FlightFixture, MidWayAnIconIsBetweenWhereTheRewardWasTakenAndTheCounter)
{
    Take(1, 4);
    RunTo(RewardFlight::flightSeconds / 2);
    // The margins ask for a y between 600 and 1700 and an x between 250 and 490, well away from
    // both ends without fixing the shape of the path.
    Vector3 at = icons[0]->Position();
    EXPECT_GT(at.y, from.y + 100);
    EXPECT_LT(at.y, to.y - 100);
    EXPECT_LT(at.x, from.x - 50);
    EXPECT_GT(at.x, to.x + 50);
    EXPECT_EQ(counter->DrawnText(), "3");
}

TEST_F(FlightFixture, AHiddenCounterLendsItsPlaceToTheTallyWhichGoesAfterwards)
{
    PanelGroup& group = target->AddComponent<PanelGroup>();
    group.Hide();
    SceneObject& tally = test.Box("Tally", {100, 1200});
    TextLabel& tallyCount = test.world.CreateObject("Count", &tally).AddComponent<TextLabel>();
    // Starts inactive, so that its being active right after Take shows that the flight turned it
    // on.
    tally.SetActive(false);
    flight->tally = &tally;
    flight->tallyCounter = &tallyCount;

    Take(2, 7);
    EXPECT_TRUE(tally.ActiveSelf());
    EXPECT_EQ(tallyCount.text, "7");
    // 7 - 2 = 5, the value before the reward, although the text already holds the new one.
    EXPECT_EQ(tallyCount.DrawnText(), "5");
    RunTo(0.3);
    Vector2 expected = RewardFlight::PointOnTheWay(from, {100, 1200}, Elapsed());
    EXPECT_NEAR(icons[0]->Position().y, expected.y, 0.01) << "flies to the tally";
    EXPECT_EQ(counter->shownText, "") << "the hidden counter is left alone";
    // The second icon lands at 0.15 + 0.6 = 0.75 s, so both have been counted by now.
    RunTo(0.8);
    EXPECT_EQ(tallyCount.DrawnText(), "7");
    RunTo(0.8 + RewardFlight::tallySeconds);
    EXPECT_FALSE(tally.ActiveSelf());
}

TEST_F(FlightFixture, ASecondRewardDuringTheFirstStartsOverFromItsEnd)
{
    Take(3, 13);
    RunTo(0.3);
    // Take resets startedAt, so the 0.7 s below count from this second reward. The drawn count
    // jumps to 14 - 1 = 13, the first reward's end, instead of going on from 10.
    Take(1, 14);
    EXPECT_EQ(counter->DrawnText(), "13");
    EXPECT_FALSE(icons[1]->ActiveSelf()) << "the first reward's icons are gone";
    RunTo(0.7);
    EXPECT_EQ(counter->DrawnText(), "14");
}

// A video still on the screen: what flies under it would not be seen.
bool videoShowing = false;

TEST_F(FlightFixture, IconsWaitForTheVideoToGoAndThenFlyTheWholeWay)
{
    videoShowing = true;
    counter->text = "5";
    // Take is not used, because the flight's time starts only when the callback first returns
    // false. Until then the counter draws the full 5, and it drops to 5 - 1 = 4 once the icon
    // leaves.
    flight->Fly(from, 1, 5, [] { return videoShowing; });
    test.Frames(30);
    EXPECT_FALSE(icons[0]->ActiveSelf()) << "nothing leaves while the video shows";
    EXPECT_EQ(counter->DrawnText(), "5");
    videoShowing = false;
    test.Frames(1);
    // Read after the frame in which the icon left, so it can be up to a frame late. That is why
    // the position below is allowed 20 units and not 0.01.
    startedAt = Time::GameTime();
    EXPECT_TRUE(icons[0]->ActiveSelf());
    EXPECT_EQ(counter->DrawnText(), "4");
    RunTo(RewardFlight::flightSeconds / 2);
    Vector2 expected = RewardFlight::PointOnTheWay(from, to, Elapsed());
    EXPECT_NEAR(icons[0]->Position().y, expected.y, 20) << "half way, a frame at most from its start";
}

TEST_F(FlightFixture, AFlightCutShortLeavesNoCountUpDrawn)
{
    Take(3, 13);
    RunTo(0.3);
    // At 0.3 s no icon has landed and the counter still draws 10. Switching off the flight's
    // object must bring back the full 13, or the counter would stay at the old number.
    flight->Object().SetActive(false);
    test.Frames(1);
    EXPECT_EQ(counter->DrawnText(), "13");
}

// The menu's daily claim, as a player sees it: the level select (and its
// hint count) is closed, so a tally over the daily card counts up.
TEST(DailyClaimFlight, TheHintFliesToATallyThatCountsUpWhileTheCountIsAlreadyStored)
{
    // A profile folder of its own keeps the saved hint count apart from other runs.
    TemporaryFolder profile{"outwit-reward-flight"};
    Harness game{HarnessOptions{.profile = profile.Path()}};
    ASSERT_TRUE(game.Start("Main")) << game.StartFailure();
    ASSERT_TRUE(game.Frames(2));
    ASSERT_TRUE(game.Tap("Canvas/DailyRewardPopUp/PopUp/ClaimButton"));
    // Checked straight after the tap, before any waiting: the count in memory, the label and the
    // saved setting are all 11 already. The default of -1 would show a setting that was never
    // written.
    EXPECT_EQ(GlobalVariables::Instance()->hintAmount, 11);
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/HintHolder/NotificationBadge/Value"), "11");
    EXPECT_EQ(game.Settings().GetInt("HintAmount", -1), 11);

    ASSERT_TRUE(game.Wait(0.3));
    AnimationClips clips(game.Session().Resources());
    // Looks at what would be drawn, because the labels' text already says 11. The wait of 0.3 s is
    // half a flight, so the icon has not landed and the tally still shows 10.
    auto drawn = CollectDrawItems(game.GetWorld(), clips);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const DrawItem& item) { return item.text == "10"; }))
        << "the tally counts from the old value";
    Vector3 icon = game.At("Canvas/HintFlight/Icon1").Position();
    Vector3 claim = game.At("Canvas/DailyRewardPopUp/PopUp/ClaimButton").Position();
    Vector3 tally = game.At("Canvas/HintTally").Position();
    EXPECT_TRUE(game.At("Canvas/HintFlight/Icon1").ActiveSelf());
    EXPECT_GT(icon.y, claim.y);
    EXPECT_LT(icon.x, claim.x);
    EXPECT_GT(icon.x, tally.x);

    // Together with the 0.3 s already waited, this outlasts both the flight and the tally.
    ASSERT_TRUE(game.Wait(RewardFlight::flightSeconds + RewardFlight::tallySeconds));
    EXPECT_FALSE(game.At("Canvas/HintTally").ActiveSelf());
    EXPECT_FALSE(game.At("Canvas/HintFlight/Icon1").ActiveSelf());
    // Still 11: the landing changes only what is drawn and does not add the hint a second time.
    EXPECT_EQ(GlobalVariables::Instance()->hintAmount, 11);
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/HintHolder/NotificationBadge/Value"), "11");
}
