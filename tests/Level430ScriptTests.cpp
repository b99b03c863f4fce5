// The jug that pours while the phone is turned towards its spout: which
// readings of the accelerometer and the screen's rotation pour, and how the
// glass fills over several pours.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "CaseName.h"
#include "TestWorld.h"
#include "levels/Level430.h"

namespace {
// The jug is driven in simulated frames of a sixtieth of a second: a test sets the accelerometer
// reading, and where it matters the screen's orientation, steps the world, then looks at the jug
// and its stream. The jug's three events are written to a log, so that their order and number can
// be checked after several pours. Settings such as pourSeconds are changed after the jug is
// created but before the first frame is stepped.
constexpr double frame = 1.0 / 60;

// The accelerometer of a phone upright and turned by this many degrees, counter-clockwise
// (to the left) when positive.
Vector3 TurnedBy(float degrees)
{
    // Gravity as a vector of length 1 in the plane of the screen: 0 degrees gives (0, -1, 0), and
    // 90 degrees to the left gives (-1, 0, 0).
    float radians = degrees * std::numbers::pi_v<float> / 180;
    return {-std::sin(radians), -std::cos(radians), 0};
}

struct JugTest : ::testing::Test {
    // The listeners write to log, which is destroyed before test because members go in reverse
    // order. Clearing the world here removes the jug while log still exists.
    ~JugTest() override { test.world.Clear(); }

    // The world owns the jug; the reference is good until the world is cleared. Without objects,
    // stream and level are not assigned.
    Level430& Jug(PourSide side = PourSide::Left, bool withObjects = true)
    {
        auto& jug = test.world.CreateObject("Jug").AddComponent<Level430>();
        jug.pourTowards = side;
        if (withObjects) {
            jug.stream = &test.Box("Stream", {300, 800});
            jug.level = &test.Box("Lemonade", {300, 500});
        }
        jug.pouringStarted.AddListener([this] { log.push_back("started"); });
        jug.pouringStopped.AddListener([this] { log.push_back("stopped"); });
        jug.glassFull.AddListener([this] { log.push_back("full"); });
        return jug;
    }
    void Hold(Vector3 reading, double seconds)
    {
        test.world.Input().SetAcceleration(reading);
        // Rounded, not cut off, since 0.1 s divided by the frame time may come out just under 6
        // and would lose a frame.
        test.Frames(static_cast<int>(std::lround(seconds / frame)), frame);
    }
    bool LoggedError(const std::string& fragment) const { return test.LoggedError(fragment); }

    TestWorld test;
    std::vector<std::string> log;
};

struct ReadingCase {
    const char* name;
    PourSide side;
    Vector3 acceleration;
    DeviceOrientation orientation;
    bool pours;
};

// Adds the parameter to the shared fixture here, so that the plain JugTest tests need none.
class JugReadingTest
    : public JugTest
    , public ::testing::WithParamInterface<ReadingCase> { };

TEST_P(JugReadingTest, PoursOnlyWhenTurnedFarEnoughTowardsTheSpout)
{
    const ReadingCase& reading = GetParam();
    Level430& jug = Jug(reading.side);
    test.world.Input().SetOrientation(reading.orientation);
    test.world.Input().SetAcceleration(reading.acceleration);
    test.Frames(2, frame);
    EXPECT_EQ(jug.Pouring(), reading.pours) << "turned " << jug.Turn() << " degrees";
    EXPECT_EQ(jug.stream->ActiveSelf(), reading.pours);
}

// The jug's default angle is left alone, and these cases place it between 20 and 40 degrees. In
// the lying-flat case x and y alone would give a turn of about 72 degrees, well past that, so the
// jug must also take into account how little of gravity lies in the screen's plane. A reading of
// all zeros leaves the decision to the orientation.
INSTANTIATE_TEST_SUITE_P(Readings, JugReadingTest,
    ::testing::Values(ReadingCase{"Upright", PourSide::Left, TurnedBy(0), DeviceOrientation::Portrait, false},
        ReadingCase{"AlittleToTheLeft", PourSide::Left, TurnedBy(20), DeviceOrientation::Portrait, false},
        ReadingCase{"FarEnoughToTheLeft", PourSide::Left, TurnedBy(40), DeviceOrientation::Portrait, true},
        ReadingCase{"AsFarTheOtherWay", PourSide::Left, TurnedBy(-40), DeviceOrientation::Portrait, false},
        ReadingCase{"ToTheRightForAJugPouringRight", PourSide::Right, TurnedBy(-40), DeviceOrientation::Portrait, true},
        // The screen's rotation locked in portrait: the tilt alone pours.
        ReadingCase{"OnItsSideWithTheRotationLocked", PourSide::Left, TurnedBy(90), DeviceOrientation::Portrait, true},
        ReadingCase{"UpsideDownWithTheRotationLocked", PourSide::Left, {0, 1, 0}, DeviceOrientation::Portrait, true},
        ReadingCase{"UpsideDownPoursLeft", PourSide::Left, {0, 1, 0}, DeviceOrientation::PortraitUpsideDown, true},
        ReadingCase{"UpsideDownPoursRight", PourSide::Right, {0, 1, 0}, DeviceOrientation::PortraitUpsideDown, true},
        // Gravity out of the screen's plane: a slight sideways lean is no turn.
        ReadingCase{"LyingFlatLeaningLeft", PourSide::Left, {-0.3f, -0.1f, -0.95f}, DeviceOrientation::FaceUp, false},
        // A device without an accelerometer reports only the screen's rotation.
        ReadingCase{"NoAccelerometerLandscapeLeft", PourSide::Left, {0, 0, 0}, DeviceOrientation::LandscapeLeft, true},
        ReadingCase{"NoAccelerometerLandscapeRight", PourSide::Left, {0, 0, 0}, DeviceOrientation::LandscapeRight, false},
        ReadingCase{"NoAccelerometerPortrait", PourSide::Right, {0, 0, 0}, DeviceOrientation::Portrait, false}),
    CaseName());

TEST_F(JugTest, FillsOverItsSecondsOfPouringAcrossPoursAndIsFullOnce)
{
    Level430& jug = Jug();
    jug.pourSeconds = 1;
    test.Frames(1, frame);
    EXPECT_FLOAT_EQ(jug.level->LocalScale().y, 0) << "the glass starts empty";
    EXPECT_FALSE(jug.stream->ActiveSelf());
    Hold(TurnedBy(60), 0.5);
    // With pourSeconds at 1, 30 frames fill half the glass. The tolerance of 0.02 is a little over
    // one frame's share, 1/60.
    EXPECT_NEAR(jug.Filled(), 0.5f, 0.02f);
    EXPECT_NEAR(jug.level->LocalScale().y, jug.Filled(), 1e-6f);
    Hold(TurnedBy(0), 1);
    EXPECT_NEAR(jug.Filled(), 0.5f, 0.02f) << "nothing pours while the phone is upright";
    // Only half is left to fill, so 0.6 s is more than enough, and the amount must stop at exactly
    // 1.
    Hold(TurnedBy(60), 0.6);
    EXPECT_FLOAT_EQ(jug.Filled(), 1);
    EXPECT_FALSE(jug.stream->ActiveSelf()) << "a full glass stops the stream";
    Hold(TurnedBy(0), 0.2);
    // Tilting a full glass again must add nothing to the log, so full appears once, after the
    // stopped of the pour that filled it.
    Hold(TurnedBy(60), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "stopped", "started", "stopped", "full"}));
}

TEST_F(JugTest, HeldAtTheEdgeItKeepsPouringUntilTurnedClearlyBack)
{
    Level430& jug = Jug();
    jug.pourAngle = 35;
    // Slow enough that the glass cannot fill during the test, so a stop can only come from the
    // angle.
    jug.pourSeconds = 100;
    Hold(TurnedBy(36), 0.1);
    Hold(TurnedBy(30), 0.1);
    EXPECT_TRUE(jug.Pouring()) << "a wobble just under the angle";
    // Pouring starts past 35 degrees but goes on at 30 and ends by 20. The gap between starting
    // and stopping keeps a shaky hand from switching the stream on and off.
    Hold(TurnedBy(20), 0.1);
    EXPECT_FALSE(jug.Pouring());
    Hold(TurnedBy(30), 0.1);
    EXPECT_FALSE(jug.Pouring()) << "coming back up to under the angle does not start it";
    EXPECT_EQ(log, (std::vector<std::string>{"started", "stopped"}));
}

TEST_F(JugTest, WithoutItsObjectsItSaysSoAndStillFills)
{
    Level430& jug = Jug(PourSide::Left, false);
    jug.pourSeconds = 0.2f;
    // Filling takes 12 frames and the hold lasts 30, so the whole sequence of events fits in.
    Hold(TurnedBy(90), 0.5);
    EXPECT_TRUE(LoggedError("Level430")) << "the missing level and stream are reported";
    EXPECT_EQ(log, (std::vector<std::string>{"started", "stopped", "full"}));
}
}
