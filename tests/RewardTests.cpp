// The daily reward calendar and the timed life on the real "Main" scene, as
// a player meets them over days: each visit is a new start of the app with
// the phone's clock where the case puts it (moved on, or set back), ended by
// closing the app or by a crash right after a claim.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/Harness.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "engine/FileSettings.h"
#include "engine/LocalAnalytics.h"
#include "app/LocalServices.h"
#include "menu/DailyRewardHint.h"
#include "menu/DailyRewardHintUI.h"
#include "menu/TimeRewardLife.h"
#include "platform/Button.h"
#include "platform/Rewards.h"
#include "platform/TextLabel.h"

namespace {
// A fixed moment on the phone's own clock; the cases move the offset that
// the device panel and scripts move.
constexpr long long firstStart = 1'800'000'000;
// Object paths from the scene's root. Cases add a child's name to reach a label, as dailyTimer +
// "/TimeDue" does.
constexpr const char* dailyTimer = "Canvas/MainMenu/DailyRewardTimer";
constexpr const char* dailyPopup = "Canvas/DailyRewardPopUp";
constexpr const char* claimButton = "Canvas/DailyRewardPopUp/PopUp/ClaimButton";
constexpr const char* lifeTimer = "Canvas/MainMenu/TimeRewardTimer";
constexpr const char* lifeButton = "Canvas/MainMenu/TimeRewardTimer/TimerText";

// Crash ends a visit through Kill, Close through Quit. What a claim stored must be in the profile
// at the next start after either.
enum class Leave { Close, Crash };

// Member order matters: the profile folder comes before the game, so it exists when the game's
// options take its path and is still there when the game is destroyed.
struct RewardFixture : ::testing::Test {
    TemporaryFolder profile{"outwit-rewards"};
    // Hours since firstStart, negative for a clock set back. The device callback below reads it
    // when the app starts, so it must be set before Start.
    double clockHours = 0;
    Harness game{HarnessOptions{.profile = profile.Path(), .device = [this](DeviceState& device) {
                                    device.FixClock(firstStart, 0);
                                    // Rounding to whole seconds removes the error of fractions:
                                    // 24.01 h becomes 86436 s, 36 s past a day, and 59 min given
                                    // as 59/60 h becomes exactly 3540 s.
                                    device.clockOffsetSeconds = std::llround(clockHours * 3600);
                                }}};

    // Puts a value straight into the profile's settings file. Call it before Arrive, so that the
    // app finds the value when it starts.
    void Seed(const char* key, int value)
    {
        DataErrors report;
        auto file = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
        file->SetInt(key, value);
    }
    // The app started on the menu with the clock at the given hours; the
    // rewards answer in the menu's first frame.
    void Arrive(double hours)
    {
        // The clock goes first, since Start sets up the device from clockHours.
        clockHours = hours;
        ASSERT_TRUE(game.Start("Main")) << game.StartFailure();
        ASSERT_TRUE(game.Frames(2));
    }
    void LeaveBy(Leave leave)
    {
        if (leave == Leave::Crash)
            game.Kill();
        else
            game.Quit();
    }
    // Moves the clock under a running app, so it needs a game that has started. clockHours
    // follows, to keep the fixture in step with the device.
    void MoveClockTo(double hours)
    {
        clockHours = hours;
        game.GetWorld().Device().clockOffsetSeconds = std::llround(hours * 3600);
    }
    RewardCalendar& Calendar() { return game.On<RewardCalendar>(dailyTimer); }
    TimedReward& LifeTimer() { return game.On<TimedReward>(lifeTimer); }
    // The default of -1 tells a value never stored from a stored 0.
    int StoredHints() { return game.Settings().GetInt("HintAmount", -1); }
    int StoredLives() { return game.Settings().GetInt("LivesAmount", -1); }
    // Counts within the current session only. The log begins empty at each start, which is why a
    // second claim in a later visit is again expected to give a count of 1.
    int Logged(const char* event)
    {
        int count = 0;
        for (auto& logged : LocalServices::Of(game.Session())->Analytics().Events())
            count += logged.name == event;
        return count;
    }
};

// ---- daily reward ---------------------------------------------------------

struct CalendarVisit {
    // Counted from the fixed first start and not from the visit before: 30 is six hours into the
    // second day, -168 a week before the first start.
    double hours;    // the clock when the app starts
    int available;   // the day offered on arrival, 0 for none
    int hintsAfter;  // after claiming (when a day is offered) and in the profile at once
    Leave leave = Leave::Close;
};

// The visits of a case share one profile, so each visit starts from what the ones before it
// stored.
struct CalendarCase {
    const char* name;
    std::vector<CalendarVisit> visits;
};

// GoogleTest finds this by its name and prints the case's name in a failure, in place of the raw
// bytes of the struct.
void PrintTo(const CalendarCase& c, std::ostream* out) { *out << c.name; }

class CalendarTest
    : public RewardFixture
    , public ::testing::WithParamInterface<CalendarCase> { };

// The scene's seven days grant 1, 1, 2, 2, 3, 3 and 5 hints; a new player has 10.
TEST_P(CalendarTest, EachVisitOffersTheDayTheClockAllowsAndNoDayTwice)
{
    int visit = 0;
    // One Harness serves all the visits. It is started and ended once in each turn, and only the
    // profile carries the claims over.
    for (const CalendarVisit& v : GetParam().visits) {
        SCOPED_TRACE("visit " + std::to_string(++visit) + " at " + std::to_string(v.hours) + " h");
        Arrive(v.hours);
        auto& daily = game.On<DailyRewardHint>(dailyTimer);
        EXPECT_EQ(Calendar().AvailableDay(), v.available);
        EXPECT_EQ(game.Shown(dailyPopup), v.available > 0) << "the popup opens by itself only when a day waits";
        EXPECT_EQ(game.At(claimButton).ActiveSelf(), v.available > 0);
        // The timer is itself a button that can be pressed only while a day waits, so its state
        // must change together with the popup.
        EXPECT_EQ(game.On<Button>(dailyTimer).interactable, v.available > 0);
        if (v.available > 0) {
            EXPECT_EQ(game.TextOf(std::string(dailyTimer) + "/TimeDue"), "Get it!");
            ASSERT_TRUE(game.Tap(claimButton));
            EXPECT_FALSE(game.Shown(dailyPopup));
            // The claim must close the popup and lock the timer within the tap itself: no further
            // frame is run before these checks.
            EXPECT_FALSE(game.On<Button>(dailyTimer).interactable);
            // Days count from 1 and cells from 0, so day 2 is cell 1.
            EXPECT_EQ(daily.dailyRewardCells[v.available - 1]->state, DailyRewardHintUI::DailyRewardState::CLAIMED);
        } else {
            // Nothing to press, and a claim made anyway grants nothing.
            Calendar().Claim();
        }
        EXPECT_EQ(GlobalVariables::Instance()->hintAmount, v.hintsAfter);
        // A visit without a claim compares the stored value with itself, as a profile may hold no
        // hints yet. Only claims are checked here.
        EXPECT_EQ(StoredHints(), v.available > 0 ? v.hintsAfter : StoredHints()) << "a claim keeps its hints at once";
        LeaveBy(v.leave);
    }
}

// Hours are measured from the last claim. In ClockSetBackAnHour day 2 is claimed at 25, so 48.5 is
// 23.5 h later and offers nothing, while 49.01 is 24.01 h later and offers day 3, taking 12 hints
// to 14. In SkippedADayStartsAgain 75 is 50 h after the claim at 25, which leaves out a day, so
// day 1 returns with one hint. After day 7 the calendar also goes back to day 1: 27 hints become
// 28.
INSTANTIATE_TEST_SUITE_P(Days, CalendarTest,
    ::testing::Values(CalendarCase{"FirstRun", {{0, 1, 11}}}, CalendarCase{"NextDay", {{0, 1, 11}, {30, 2, 12}}},
        CalendarCase{"SameDayThenAWholeDayLater", {{0, 1, 11}, {5, 0, 11}, {23.9, 0, 11}, {24.01, 2, 12}}},
        CalendarCase{"SkippedADayStartsAgain", {{0, 1, 11}, {25, 2, 12}, {75, 1, 13}, {100, 2, 14}}},
        CalendarCase{"ClockSetBackAnHour", {{0, 1, 11}, {-1, 0, 11}, {25, 2, 12}, {24, 0, 12}, {48.5, 0, 12}, {49.01, 3, 14}}},
        CalendarCase{"ClockSetBackAWeek", {{0, 1, 11}, {-168, 0, 11}, {-144, 0, 11}, {25, 2, 12}}},
        CalendarCase{"AfterTheLastDayComesDayOne",
            {{0, 1, 11}, {25, 2, 12}, {50, 3, 14}, {75, 4, 16}, {100, 5, 19}, {125, 6, 22}, {150, 7, 27}, {175, 1, 28},
                {200, 2, 29}}},
        CalendarCase{
            "CrashRightAfterEachClaim", {{0, 1, 11, Leave::Crash}, {0.1, 0, 11}, {25, 2, 12, Leave::Crash}, {25.1, 0, 12}}}),
    CaseName());

// Stays in one run of the app, unlike the visits above, to see the calendar notice a new day
// without a restart.
TEST_F(RewardFixture, AClaimCountsDownFromJustUnderADayAndTheNewDayLightsUpWithoutThePopup)
{
    Arrive(0);
    auto& daily = game.On<DailyRewardHint>(dailyTimer);
    ASSERT_EQ(daily.dailyRewardCells.size(), 7u);
    EXPECT_EQ(daily.dailyRewardCells[0]->state, DailyRewardHintUI::DailyRewardState::UNCLAIMED_AVAILABLE);
    // On a first run day 1 alone is open; the six later days are shown but cannot be claimed yet.
    for (int day = 2; day <= 7; ++day)
        EXPECT_EQ(daily.dailyRewardCells[day - 1]->state, DailyRewardHintUI::DailyRewardState::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(game.TextOf("Canvas/DailyRewardPopUp/PopUp/Header/Day1/Reward"), "+1");
    EXPECT_EQ(game.TextOf("Canvas/DailyRewardPopUp/PopUp/Header/Day7/Reward"), "+5");

    ASSERT_TRUE(game.Tap(claimButton));
    // After one frame slightly less than 24 h is left. The display drops the fraction of a second,
    // so it reads 23:59:59 and not 24:00:00.
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(game.TextOf(std::string(dailyTimer) + "/TimeDue"), "23:59:59");

    // The device panel moves the clock on while the menu stays open.
    MoveClockTo(24);
    // The open menu looks at the clock as frames run, so the moved clock shows only after a frame.
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(Calendar().AvailableDay(), 2);
    EXPECT_TRUE(daily.readyToClaim);
    EXPECT_TRUE(game.On<Button>(dailyTimer).interactable);
    EXPECT_EQ(daily.dailyRewardCells[1]->state, DailyRewardHintUI::DailyRewardState::UNCLAIMED_AVAILABLE);
    EXPECT_FALSE(game.Shown(dailyPopup)) << "only the start of the menu opens the calendar by itself";
    EXPECT_EQ(game.TextOf(std::string(dailyTimer) + "/TimeDue"), "Get it!");
}

// The clock itself hardly moves here; it is the calendar's own offset that adds up to a day, over
// two runs of the app.
TEST_F(RewardFixture, TheCalendarsDebugOffsetMovesItsClockAndKeepsAcrossRuns)
{
    Arrive(0);
    ASSERT_TRUE(game.Tap(claimButton));
    // 23 steps of 3600 s make 82800 s, an hour short of a day, so the recheck below must still
    // offer nothing.
    for (int hour = 0; hour < 23; ++hour)
        Calendar().AddDebugOffset(60 * 60);
    // Recheck applies the new offset at once, with no frame in between.
    Calendar().Recheck();
    EXPECT_EQ(Calendar().AvailableDay(), 0);
    game.Quit();
    // The new start is 36 s after the first. One more hour gives 24 h and 36 s since the claim,
    // but only if the 23 hours added before Quit were kept.
    Arrive(0.01);
    Calendar().AddDebugOffset(60 * 60);
    Calendar().Recheck();
    EXPECT_EQ(Calendar().AvailableDay(), 2) << "twenty-four hours on, as one day would";
}

// The claim button lives in the popup, apart from the calendar's object: when
// that object goes, its click must not reach the component that went with it.
TEST_F(RewardFixture, TheClaimButtonForgetsTheDailyRewardThatWentBeforeIt)
{
    Arrive(0);
    // The button belongs to the popup, so this reference stays valid after the timer's object is
    // destroyed.
    auto& claim = game.On<Button>(claimButton);
    // Counted beforehand, because the check is that exactly one listener goes, whatever else
    // listens to the button.
    const std::size_t listeners = claim.onClick.ListenerCount();
    game.Find(dailyTimer)->Destroy();
    // Gives the destroyed object a frame to be removed together with its component before the
    // click is tried.
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(claim.onClick.ListenerCount(), listeners - 1);
    // The popup opened at the start and is still on the screen, so the button can really be
    // tapped.
    ASSERT_TRUE(game.Tap(claimButton));
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(GlobalVariables::Instance()->hintAmount, 10) << "nothing claimed, nothing granted";
}

// Covers text that is no number at all. The claim time must be reported, give no reward, and not
// be lost when the settings are written again.
TEST_F(RewardFixture, AnUnreadableClaimTimeIsReportedAndGrantsNothing)
{
    // A stored day makes the time count. With no claimed day, a first start would offer day 1 and
    // the check for 0 below would mean nothing.
    Seed("DailyRewardLastClaimedDay", 3);
    {
        DataErrors report;
        auto file = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
        file->SetString("DailyRewardLastClaimTime", "yesterday");
    }
    Arrive(0);
    EXPECT_EQ(Calendar().AvailableDay(), 0);
    EXPECT_EQ(GlobalVariables::Instance()->hintAmount, 10);
    // A data error of the profile's file at the key, as any other bad value there.
    std::string settingsFile = (profile.Path() / FileSettings::fileName).string();
    // The whole message is compared: the file, the JSON pointer to the key, the value found and
    // what is used in its place.
    EXPECT_TRUE(game.TraceLog().Contains("error",
        settingsFile
            + ":/DailyRewardLastClaimTime: holds \"yesterday\", not the kind of value the game reads there; the default is "
              "used"));

    // The hand-edited text is kept aside before the file is next replaced.
    game.Settings().SetInt("MusicOn", 0);
    // The settings change above gives the file a reason to be replaced. The folder is searched
    // after the app has closed.
    LeaveBy(Leave::Close);
    bool keptAside = false;
    // The copy's name goes on after ".unreadable-" with a part the case doesn't know, so files are
    // matched by the start of their names.
    for (auto& entry : std::filesystem::directory_iterator(profile.Path()))
        if (entry.path().filename().string().starts_with(FileSettings::fileName + std::string(".unreadable-"))) {
            std::ifstream aside(entry.path());
            // The extra parentheses around the first iterator are needed: without them C++ reads
            // this line as the declaration of a function.
            std::string text((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
            // One copy holding the text is enough, even if other copies lie beside it.
            keptAside = keptAside || text.find("yesterday") != std::string::npos;
        }
    EXPECT_TRUE(keptAside);
}

namespace {
// One stored value that is far out of range, with the day the calendar should offer in spite of
// it.
struct FarStoredTime {
    const char* name;
    const char* key;
    // Kept as text, so that a number too large for a double, such as 1e400, can be stored as it
    // stands.
    const char* text;
    bool dailyClaimed;  // a claimed day is stored beside the time
    int availableDay;
};
class FarStoredTimeTest
    : public RewardFixture
    , public ::testing::WithParamInterface<FarStoredTime> { };

// Accepts the form 00:00:00 only. The search for a minus is needed because "-1:00:00" also has
// eight characters and both colons in place. A text with days, such as "01 days 00:59:59", fails
// by its length.
bool IsCountdown(const std::string& text)
{
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && text.find('-') == std::string::npos;
}
}

// Times no clock reaches read as a claim made now: reported once at their
// key, granting nothing, and every countdown made from them stays a countdown.
TEST_P(FarStoredTimeTest, IsReportedAndReadAsAClaimMadeNow)
{
    const FarStoredTime& c = GetParam();
    // Only the cases with a bad claim time need a claimed day beside it. The others leave the
    // calendar as on a first run, so day 1 is offered.
    if (c.dailyClaimed)
        Seed("DailyRewardLastClaimedDay", 3);
    {
        DataErrors report;
        auto file = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
        file->SetString(c.key, c.text);
    }
    Arrive(0);
    // More frames run while the countdowns are on the screen, so a report made again in each frame
    // would show in the count below.
    ASSERT_TRUE(game.Frames(3));
    EXPECT_EQ(Calendar().AvailableDay(), c.availableDay);
    EXPECT_EQ(GlobalVariables::Instance()->hintAmount, 10);
    int reports = 0;
    // The ":/" before the key and the ":" after it match the whole JSON pointer, so a longer key
    // that begins with the same text isn't counted.
    for (auto& record : game.TraceLog().OfKind("error"))
        reports += record.text.find(std::string(":/") + c.key + ":") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_GT(LifeTimer().SecondsLeft(), 0);
    // A time read as a claim made now leaves at most the full length. A far time used as it stands
    // would leave far more, or less than nothing.
    EXPECT_LE(LifeTimer().SecondsLeft(), LifeTimer().fullLength);
    const std::string lifeText = game.On<TimeRewardLife>(lifeTimer).textInfo->text;
    EXPECT_TRUE(IsCountdown(lifeText)) << lifeText;
    // With a day on offer the label says "Get it!" and is no countdown, so it is checked only when
    // nothing is offered.
    if (c.availableDay == 0) {
        const std::string dailyText = game.On<DailyRewardHint>(dailyTimer).textTimeDue->text;
        EXPECT_TRUE(IsCountdown(dailyText)) << dailyText;
    }
}

// The values fail at different limits: 1e300 is a valid double, 1e19 is just past the largest
// signed 64-bit integer (about 9.2e18), and 1e400 is past the largest double (about 1.8e308).
INSTANTIATE_TEST_SUITE_P(Values, FarStoredTimeTest,
    ::testing::Values(FarStoredTime{"DailyFarAhead", "DailyRewardLastClaimTime", "1e300", true, 0},
        FarStoredTime{"DailyFarBack", "DailyRewardLastClaimTime", "-1e300", true, 0},
        FarStoredTime{"DailyPastTheIntegers", "DailyRewardLastClaimTime", "1e19", true, 0},
        FarStoredTime{"DailyPastTheDoubles", "DailyRewardLastClaimTime", "1e400", true, 0},
        FarStoredTime{"DailyOffsetFarAhead", "DailyRewardDebugOffset", "1e300", false, 1},
        FarStoredTime{"LifeFarAhead", "TimeRewardLastClaimTime", "1e300", false, 1},
        FarStoredTime{"LifeFarBack", "TimeRewardLastClaimTime", "-1e300", false, 1}),
    CaseName());

// ---- timed life -----------------------------------------------------------

enum class LifeAction { Look, Claim };

struct LifeVisit {
    // Counted from the first start, like the hours of the calendar's visits. The test divides by
    // 60 for Arrive.
    double minutes;
    bool claimable;  // on arrival
    LifeAction action = LifeAction::Look;
    // The default suits the cases that begin with 3 lives and have claimed none yet. Visits after
    // a claim, or with full lives, must give their own number.
    int livesAfter = 3;  // in the shared state and, after a claim, in the profile
    Leave leave = Leave::Close;
};

struct LifeCase {
    const char* name;
    int lives;  // stored before the first start; the scene's maximum is 5
    std::vector<LifeVisit> visits;
};

void PrintTo(const LifeCase& c, std::ostream* out) { *out << c.name; }

class TimedLifeTest
    : public RewardFixture
    , public ::testing::WithParamInterface<LifeCase> { };

TEST_P(TimedLifeTest, ALifeWaitsOneHourAfterTheLastClaimAndIsNeverGrantedTwice)
{
    // Stored once, before the first visit. Later visits must find what the game itself kept.
    Seed("LivesAmount", GetParam().lives);
    int visit = 0;
    for (const LifeVisit& v : GetParam().visits) {
        SCOPED_TRACE("visit " + std::to_string(++visit) + " at " + std::to_string(v.minutes) + " min");
        Arrive(v.minutes / 60);
        EXPECT_EQ(LifeTimer().IsClaimable(), v.claimable);
        EXPECT_EQ(game.On<Button>(lifeButton).interactable, v.claimable);
        if (v.claimable)
            EXPECT_EQ(game.TextOf(std::string(lifeTimer) + "/TimerText"),
                LocalizationManager::Instance()->GetLocalizedValue("key_click_to_claim_text"));
        else
            EXPECT_EQ(game.TextOf(std::string(lifeTimer) + "/TimerText"), LifeTimer().FormatTime(LifeTimer().SecondsLeft()));
        if (v.action == LifeAction::Claim) {
            // The daily calendar opens over the menu on these days; the player closes it.
            if (game.Shown(dailyPopup)) {
                ASSERT_TRUE(game.Tap("Canvas/DailyRewardPopUp/PopUp/CloseButton"));
            }
            // Read before the tap, because the claim changes it: a claim that takes 4 lives to 5
            // would look like a refused one afterwards.
            const bool full = GlobalVariables::Instance()->livesAmount >= GlobalVariables::Instance()->maxLivesAmount;
            ASSERT_TRUE(game.Tap(lifeButton));
            // A refused claim must not be logged either, so full lives expect no event.
            EXPECT_EQ(Logged("time_reward_claimed"), full ? 0 : 1);
            EXPECT_EQ(game.Shown("Canvas/LifeMaximumPopUp"), full);
            EXPECT_EQ(LifeTimer().IsClaimable(), full) << "a refused claim leaves the life waiting";
            EXPECT_EQ(game.On<Button>(lifeButton).interactable, full);
            if (!full) {
                EXPECT_EQ(StoredLives(), v.livesAfter) << "a claim keeps its life at once";
                ASSERT_TRUE(game.Frames(1));
                EXPECT_EQ(game.TextOf(std::string(lifeTimer) + "/TimerText"), "00:59:59");
            }
        }
        EXPECT_EQ(GlobalVariables::Instance()->livesAmount, v.livesAfter);
        LeaveBy(v.leave);
    }
}

// The first start grants nothing but begins the hour, so minute 59 is too early and minute 60 is
// enough. After a claim at 60 the next is due at 120: 90 finds nothing, 121 finds a life. Refused
// at full lives, the life still waits at 61, as no new hour began. Three hours away bring one life
// and not three. After the clock goes back a week, the visit at 125 counts again from the claim at
// 60.
INSTANTIATE_TEST_SUITE_P(Lives, TimedLifeTest,
    ::testing::Values(LifeCase{"ANewInstallationWaitsAnHour", 3, {{0, false}, {59, false}, {60, true, LifeAction::Claim, 4}}},
        LifeCase{"LessThanTheTimerThenTheWholeTimer", 3,
            {{0, false}, {60, true, LifeAction::Claim, 4}, {90, false, LifeAction::Look, 4}, {121, true, LifeAction::Claim, 5}}},
        LifeCase{"FullLivesAreRefusedAndTheLifeWaits", 5,
            {{0, false, LifeAction::Look, 5}, {60, true, LifeAction::Claim, 5}, {61, true, LifeAction::Look, 5}}},
        LifeCase{"CrashRightAfterAClaim", 3,
            {{0, false}, {60, true, LifeAction::Claim, 4, Leave::Crash}, {60.5, false, LifeAction::Look, 4},
                {121, true, LifeAction::Claim, 5}}},
        LifeCase{"ClockSetBackAWeekAfterAClaim", 3,
            {{0, false}, {60, true, LifeAction::Claim, 4}, {60 - 7 * 24 * 60, false, LifeAction::Look, 4},
                {125, true, LifeAction::Claim, 5}}},
        LifeCase{"ThreeHoursAwayFindsTheLifeWaiting", 3, {{0, false}, {180, true, LifeAction::Claim, 4}}}),
    CaseName());

// The same seconds read differently on the two timers: the life's timer puts whole days in front,
// the calendar's drops them.
TEST(TimedRewardFormat, ShowsDaysOnlyFromADayOn)
{
    struct Row {
        double seconds;
        const char* shown;
    } rows[]
        = {{3599.5, "00:59:59"}, {7 * 3600 + 5 * 60 + 9, "07:05:09"}, {25 * 3600 - 0.5, "01 days 00:59:59"}, {0, "00:00:00"}};
    Harness harness;
    ASSERT_TRUE(harness.Start("Main"));
    auto& timer = harness.On<TimedReward>(lifeTimer);
    auto& calendar = harness.On<RewardCalendar>(dailyTimer);
    for (auto& row : rows)
        EXPECT_EQ(timer.FormatTime(row.seconds), row.shown) << row.seconds;
    // 90061 s is one day, one hour, one minute and one second; without the day, 01:01:01 is left.
    EXPECT_EQ(calendar.FormatTime(25 * 3600 + 61), "01:01:01") << "the calendar leaves whole days out";
}
}

namespace {
// Found from the test data folder, one level up and into scripts, so it doesn't depend on the
// directory the tests run in.
const std::filesystem::path threeDaysScript = OUTWIT_TEST_DATA "/../scripts/rewards_three_days.json";

// Plays a whole script from the splash scene and judges it by the settings file alone.
TEST(RewardScript, ThreeDaysOfDailyRewardsAndATimedLifeReachTheProfile)
{
    TemporaryFolder profile{"outwit-reward-script"};
    {
        DataErrors report;
        FileSettings::Open(profile.Path() / FileSettings::fileName, &report)->SetInt("LivesAmount", 3);
    }
    Harness game{HarnessOptions{.profile = profile.Path()}};
    ASSERT_TRUE(game.Start("Splash")) << game.StartFailure();
    Script script = Script::FromFile(threeDaysScript);
    // The first error of the script is added to the failure; an empty list is guarded because
    // front() needs an element.
    ASSERT_TRUE(script.IsValid()) << (script.Errors().empty() ? "" : script.Errors().front().Describe());
    auto played = game.Play(script);
    ASSERT_TRUE(played) << played.Message();

    DataErrors report;
    // Opens the file anew, so the values come from the disk and not from the game's memory.
    auto stored = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
    // A new player's 10 hints and the first three days' 1, 1 and 2 make 14.
    EXPECT_EQ(stored->GetInt("HintAmount", 0), 14);
    // The 3 lives stored above and one from the timer.
    EXPECT_EQ(stored->GetInt("LivesAmount", 0), 4);
    EXPECT_EQ(stored->GetInt("DailyRewardLastClaimedDay", 0), 3);
    EXPECT_TRUE(stored->HasKey("TimeRewardLastClaimTime"));
}
}
