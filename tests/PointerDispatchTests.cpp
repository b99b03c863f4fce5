// Pointer delivery: who gets the press, when a drag begins, and the order of
// up, click, drop and end drag on release; buttons and event triggers on top.
#include <gtest/gtest.h>

#include <optional>

#include "TestWorld.h"
#include "engine/PointerDispatch.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/PointerEventTrigger.h"

namespace {
using Moments = std::vector<std::string>;

// Writes down the pointer moments it handles.
class PressRecorder
    : public Component
    , public PointerPressHandler
    , public PointerReleaseHandler
    , public PointerClickHandler {
public:
    // The log is borrowed, not owned: several recorders share one, which is how a test sees the
    // order of moments across objects. The tag tells them apart.
    PressRecorder(Moments* log, std::string tag)
        : log_(log)
        , tag_(std::move(tag))
    {
    }
    void PointerPressed(const PointerEvent& event) override { Note("Pressed", event); }
    void PointerReleased(const PointerEvent& event) override { Note("Released", event); }
    void PointerClicked(const PointerEvent& event) override { Note("Clicked", event); }

    // The event of the latest moment noted, empty until there is one. It survives between frames,
    // so a test can look into it after the log has been taken.
    std::optional<PointerEvent> last;

protected:
    // Writes one entry such as "piece:Pressed" and keeps a copy of the event. Subclasses call it
    // for their own moments, so those share the same log and the same last event.
    void Note(const char* moment, const PointerEvent& event)
    {
        log_->push_back(tag_ + ":" + moment);
        last = event;
    }

private:
    Moments* log_;
    std::string tag_;
};

// Adds the drag moments to the press moments on one component, so the object that takes a press is
// also the one that can be dragged and dropped on. Everything goes through the inherited Note, so
// last covers drags too.
class DragRecorder
    : public PressRecorder
    , public DragBeginHandler
    , public DragHandler
    , public DragEndHandler
    , public DropHandler {
public:
    using PressRecorder::PressRecorder;
    void DragBegan(const PointerEvent& event) override { Note("DragBegan", event); }
    void Dragged(const PointerEvent& event) override { Note("Dragged", event); }
    void DragEnded(const PointerEvent& event) override { Note("DragEnded", event); }
    void Dropped(const PointerEvent& event) override { Note("Dropped", event); }
};

// Only the drag side, for an object that lets presses through to its children.
class DragOnly
    : public Component
    , public DragBeginHandler
    , public DragHandler
    , public DragEndHandler
    , public DropHandler {
public:
    // Takes the same arguments as PressRecorder, but keeps no event: tests with this class can
    // check order only, not positions or flags.
    DragOnly(Moments* log, std::string tag)
        : log_(log)
        , tag_(std::move(tag))
    {
    }
    void DragBegan(const PointerEvent&) override { log_->push_back(tag_ + ":DragBegan"); }
    void Dragged(const PointerEvent&) override { log_->push_back(tag_ + ":Dragged"); }
    void DragEnded(const PointerEvent&) override { log_->push_back(tag_ + ":DragEnded"); }
    void Dropped(const PointerEvent&) override { log_->push_back(tag_ + ":Dropped"); }

private:
    Moments* log_;
    std::string tag_;
};

// Gives each test a world of its own and turns pointer actions into single frames. The helpers
// return what the recorders wrote during that frame, so an expectation reads as one action and its
// moments.
struct PointerDispatchTest : ::testing::Test {
    // Declared before the world, so it is destroyed after it: the recorders in the world hold a
    // pointer to this log.
    Moments log;
    TestWorld test;

    PointerDispatchTest() { test.world.Step(1.0 / 60); }

    // The default size of 100 by 100 reaches 50 to each side of the centre: a box at 500, 500
    // covers 450 to 550 both ways. The positions in the tests rely on this.
    SceneObject& Box(const std::string& name, Vector2 centre, Vector2 size = {100, 100}, SceneObject* parent = nullptr)
    {
        return test.Box(name, centre, size, parent);
    }

    // Each call is one frame with the given pointer actions.
    Moments Press(Vector2 at, int finger = 0)
    {
        return Frame([&](InputState& input) { input.Press(finger, at); });
    }
    Moments Move(Vector2 to, int finger = 0)
    {
        return Frame([&](InputState& input) { input.Move(finger, to); });
    }
    Moments Release(Vector2 at, int finger = 0)
    {
        return Frame([&](InputState& input) { input.Release(finger, at); });
    }
    // Queues the input first and then steps the world once, as the moments are delivered during
    // the step. Clearing beforehand drops anything written outside a frame, and the exchange hands
    // the entries over while leaving the log empty for the next call.
    template<typename F>
    Moments Frame(F queue)
    {
        log.clear();
        queue(test.world.Input());
        test.world.Step(1.0 / 60);
        return std::exchange(log, {});
    }
};
}

// The three boxes share a centre: back covers 300 to 700, parent 400 to 600 and child 475 to 525.
// So 500, 500 is over all of them, 350, 350 over back alone, and 900, 900 over none.
TEST_F(PointerDispatchTest, APressGoesToTheFrontMostHandlerWalkingUpTheParents)
{
    auto& back = Box("back", {500, 500}, {400, 400});
    back.AddComponent<PressRecorder>(&log, "back");
    auto& parent = Box("parent", {500, 500}, {200, 200});
    parent.AddComponent<PressRecorder>(&log, "parent");
    Box("child", {500, 500}, {50, 50}, &parent);

    EXPECT_EQ(Press({500, 500}), Moments{"parent:Pressed"}) << "the child handles nothing, its parent does";
    EXPECT_EQ(Release({500, 500}), (Moments{"parent:Released", "parent:Clicked"}));
    EXPECT_EQ(Press({350, 350}), Moments{"back:Pressed"});
    EXPECT_EQ(Release({350, 350}), (Moments{"back:Released", "back:Clicked"}));
    EXPECT_EQ(Press({900, 900}), Moments{}) << "nothing under the pointer";
    EXPECT_EQ(Release({900, 900}), Moments{});
}

TEST_F(PointerDispatchTest, AnObjectInFrontThatHandlesNothingStillBlocksThoseBehind)
{
    Box("back", {500, 500}, {400, 400}).AddComponent<PressRecorder>(&log, "back");
    // Made after back and covering 450 to 550, so it is hit first at 500, 500. Neither it nor a
    // parent handles presses, and the search does not go on to what lies behind.
    Box("cover", {500, 500});
    EXPECT_EQ(Press({500, 500}), Moments{});
    EXPECT_EQ(Release({500, 500}), Moments{});
}

// The release always goes to the object that took the press, wherever the pointer is by then; the
// click depends on what is under it. The object under the release gets nothing of its own, which
// is why b never appears.
TEST_F(PointerDispatchTest, ClicksNeedTheReleaseOverThePressedObject)
{
    struct Case {
        const char* what;
        Vector2 releaseAt;
        Moments expected;
    };
    const Case cases[] = {
        {"on the same object", {510, 490}, {"a:Released", "a:Clicked"}},
        {"over a child of the pressed object", {540, 540}, {"a:Released", "a:Clicked"}},
        {"over another handler", {800, 500}, {"a:Released"}},
        {"over nothing", {100, 100}, {"a:Released"}},
    };
    auto& a = Box("a", {500, 500});
    a.AddComponent<PressRecorder>(&log, "a");
    // Covers 530 to 550, so a release at 540, 540 lands on the child. It handles nothing itself,
    // and walking up from it leads back to a, which therefore still gets its click.
    Box("aChild", {540, 540}, {20, 20}, &a);
    Box("b", {800, 500}).AddComponent<PressRecorder>(&log, "b");
    // Each case ends with the finger lifted, so the same boxes can serve the next one.
    for (auto& item : cases) {
        EXPECT_EQ(Press({500, 500}), Moments{"a:Pressed"}) << item.what;
        // Taps move a little; below the drag threshold that changes nothing.
        Move({505, 503});
        EXPECT_EQ(Release(item.releaseAt), item.expected) << item.what;
    }
}

// Begin and end of the drag both come to the object that was pressed, so it is not released early
// as when another object takes the drag. Its click survives because the release is still over it.
TEST_F(PointerDispatchTest, ADragOnTheObjectThatTookThePressReportsItsClickBetweenBeginAndEnd)
{
    auto& piece = Box("piece", {500, 500}, {200, 200});
    auto& recorder = piece.AddComponent<DragRecorder>(&log, "piece");

    EXPECT_EQ(Press({500, 500}), Moments{"piece:Pressed"});
    EXPECT_EQ(Move({505, 500}), Moments{}) << "within the threshold";
    // 30 away from the press, past the threshold. The frame that begins the drag also reports its
    // first movement.
    EXPECT_EQ(Move({530, 500}), (Moments{"piece:DragBegan", "piece:Dragged"}));
    // An assertion that stops the test, since the lines below look into the optional.
    ASSERT_TRUE(recorder.last);
    EXPECT_TRUE(recorder.last->dragging);
    EXPECT_EQ(recorder.last->pressPosition, (Vector2{500, 500}));
    // The delta counts from the previous position and not from the press: 530 - 505 = 25, although
    // the pointer is 30 from where it went down.
    EXPECT_EQ(recorder.last->delta, (Vector2{25, 0}));
    EXPECT_EQ(Move({540, 520}), Moments{"piece:Dragged"});
    EXPECT_EQ(recorder.last->position, (Vector2{540, 520}));
    // The pointer has not moved since the last frame, so no Dragged comes first. The piece lies
    // under the release itself and so receives its own drop, before the drag ends.
    EXPECT_EQ(Release({540, 520}), (Moments{"piece:Released", "piece:Clicked", "piece:Dropped", "piece:DragEnded"}));

    // The next press starts afresh.
    EXPECT_EQ(Press({500, 500}), Moments{"piece:Pressed"});
    EXPECT_EQ(Release({500, 500}), (Moments{"piece:Released", "piece:Clicked"}));
}

TEST_F(PointerDispatchTest, ADragReleasedOverAnotherObjectDropsThereWithoutAClick)
{
    Box("piece", {300, 300}).AddComponent<DragRecorder>(&log, "piece");
    Box("target", {700, 700}).AddComponent<DragRecorder>(&log, "target");
    Press({300, 300});
    EXPECT_EQ(Move({500, 500}), (Moments{"piece:DragBegan", "piece:Dragged"}));
    // The release is 200 further on than the last move, so that movement is reported as a drag
    // before the rest. The target gets the drop but no press, release or click.
    EXPECT_EQ(Release({700, 700}), (Moments{"piece:Dragged", "piece:Released", "target:Dropped", "piece:DragEnded"}));
}

// The pointer rests over the target when the app goes away, so an ordinary release there would
// have dropped on it. The cancelled one gives the piece its release and end of drag, and the
// target nothing.
TEST_F(PointerDispatchTest, PausingTheAppCancelsADragWithoutClickOrDrop)
{
    auto& piece = Box("piece", {300, 300});
    auto& recorder = piece.AddComponent<DragRecorder>(&log, "piece");
    Box("target", {700, 700}).AddComponent<DragRecorder>(&log, "target");
    Press({300, 300});
    Move({700, 700});
    // The pause is queued on the device and not as input. Its effect on the drag shows only in the
    // frame that comes back, where the recorder can run again.
    EXPECT_EQ(Frame([&](InputState&) { test.world.Device().QueuePause(true); }), Moments{}) << "nothing runs while away";
    EXPECT_EQ(Frame([&](InputState&) { test.world.Device().QueuePause(false); }), (Moments{"piece:Released", "piece:DragEnded"}));
    ASSERT_TRUE(recorder.last);
    EXPECT_TRUE(recorder.last->cancelled);
    EXPECT_EQ(Release({700, 700}), Moments{}) << "the finger lifted later is no longer down";
    EXPECT_EQ(Press({300, 300}), Moments{"piece:Pressed"});
    EXPECT_FALSE(recorder.last->cancelled) << "the next press starts afresh";
}

// The press goes to the button, the nearest handler, but the button has no drag side, so the drag
// goes to its parent, the board. The button must hear its release before the board's drag begins,
// or it would stay pressed during the drag.
TEST_F(PointerDispatchTest, WhenAnotherObjectTakesTheDragThePressedOneIsReleasedAndNoClickFollows)
{
    auto& board = Box("board", {500, 500}, {400, 400});
    board.AddComponent<DragOnly>(&log, "board");
    Box("button", {500, 500}, {100, 100}, &board).AddComponent<PressRecorder>(&log, "button");

    EXPECT_EQ(Press({500, 500}), Moments{"button:Pressed"});
    EXPECT_EQ(Move({503, 500}), Moments{});
    // 20 from the press, while the 3 of the frame before was within the threshold.
    EXPECT_EQ(Move({520, 500}), (Moments{"button:Released", "board:DragBegan", "board:Dragged"}));
    EXPECT_EQ(Move({510, 500}), Moments{"board:Dragged"});
    // The release is over the button again, yet it gets neither a second release nor a click,
    // having lost the press to the drag. The drop walks up from the button, which takes none, to
    // the board.
    EXPECT_EQ(Release({500, 500}), (Moments{"board:Dragged", "board:Dropped", "board:DragEnded"}));
}

// The second finger goes down and up while the first is still held. The first one's press must be
// untouched by that and end in a click of its own.
TEST_F(PointerDispatchTest, EachFingerIsAPointerOfItsOwn)
{
    Box("left", {300, 500}).AddComponent<PressRecorder>(&log, "left");
    Box("right", {700, 500}).AddComponent<PressRecorder>(&log, "right");
    EXPECT_EQ(Press({300, 500}, 0), Moments{"left:Pressed"});
    EXPECT_EQ(Press({700, 500}, 1), Moments{"right:Pressed"});
    EXPECT_EQ(Release({700, 500}, 1), (Moments{"right:Released", "right:Clicked"}));
    EXPECT_EQ(Release({300, 500}, 0), (Moments{"left:Released", "left:Clicked"}));
}

TEST_F(PointerDispatchTest, AHandlerDestroyedDuringThePressGetsNothingMore)
{
    auto& piece = Box("piece", {500, 500});
    piece.AddComponent<DragRecorder>(&log, "piece");
    Press({500, 500});
    // Destroyed between two frames, while it still holds the press. The move that follows is far
    // past the threshold and would otherwise begin a drag.
    piece.Destroy();
    EXPECT_EQ(Move({600, 600}), Moments{});
    EXPECT_EQ(Release({600, 600}), Moments{});
}

// A button counts as interactable only if it is so itself and no group above it says otherwise.
// When it is not, the press does not even show as pressed.
TEST_F(PointerDispatchTest, ButtonsClickOnlyWhenInteractable)
{
    struct Case {
        const char* what;
        bool interactable;
        std::optional<bool> groupInteractable;  // none: no group above
        int clicks;
    };
    const Case cases[] = {
        {"a plain button", true, std::nullopt, 1},
        {"a button that is not interactable", false, std::nullopt, 0},
        {"under a group that is interactable", true, true, 1},
        {"under a group that is not interactable", true, false, 0},
    };
    for (auto& item : cases) {
        // Removes the button and popup of the case before; otherwise the old button would stay in
        // the same place as the new one.
        test.world.Clear();
        auto& popup = test.world.CreateObject("popup");
        if (item.groupInteractable)
            popup.AddComponent<PanelGroup>().interactable = *item.groupInteractable;
        auto& object = Box("button", {500, 500}, {100, 100}, &popup);
        auto& button = object.AddComponent<Button>();
        button.interactable = item.interactable;
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        Press({500, 500});
        // Read between press and release, the only time the button can be pressed. Cases that
        // expect no click expect no pressed state either.
        EXPECT_EQ(button.IsPressed(), item.clicks > 0) << item.what;
        Release({500, 500});
        EXPECT_EQ(clicks, item.clicks) << item.what;
        EXPECT_FALSE(button.IsPressed());
    }
}

// The piece records the position with each moment, as in "drag@700", which shows where the pointer
// was when the moment was sent as well as the order.
TEST_F(PointerDispatchTest, AnEventTriggerRelaysEveryMomentUnlessDisabled)
{
    auto& piece = Box("piece", {300, 300});
    auto& trigger = piece.AddComponent<PointerEventTrigger>();
    Box("target", {700, 700}).AddComponent<PointerEventTrigger>().drop.AddListener([&](const PointerEvent&) {
        log.push_back("target:drop");
    });
    // Connects one event of the trigger to the log. The listener outlives this call, so it holds
    // the name by value, a pointer to a literal, and the log by reference to the fixture's member.
    auto relay = [&](UserGestureComplete& event, const char* name) {
        event.AddListener([&log = log, name](const PointerEvent& pointer) {
            log.push_back(std::string(name) + "@" + std::to_string(static_cast<int>(pointer.position.x)));
        });
    };
    relay(trigger.pointerDown, "down");
    relay(trigger.pointerUp, "up");
    relay(trigger.pointerClick, "click");
    relay(trigger.beginDrag, "begin");
    relay(trigger.drag, "drag");
    relay(trigger.endDrag, "end");
    // Connected although no expectation contains "drop@": the drag below is released over the
    // target, so this shows that the piece does not get the drop as well.
    relay(trigger.drop, "drop");

    EXPECT_EQ(Press({300, 300}), Moments{"down@300"});
    EXPECT_EQ(Release({300, 300}), (Moments{"up@300", "click@300"}));
    Press({300, 300});
    EXPECT_EQ(Move({400, 400}), (Moments{"begin@400", "drag@400"}));
    EXPECT_EQ(Release({700, 700}), (Moments{"drag@700", "up@700", "target:drop", "end@700"}));

    trigger.SetEnabled(false);
    EXPECT_EQ(Press({300, 300}), Moments{});
    EXPECT_EQ(Move({400, 400}), Moments{});
    EXPECT_EQ(Release({300, 300}), Moments{});

    // Disabled between press and release, it relays nothing further.
    trigger.SetEnabled(true);
    EXPECT_EQ(Press({300, 300}), Moments{"down@300"});
    // The press has been relayed by now. The trigger is asked again at the release, so neither up
    // nor click comes through.
    trigger.SetEnabled(false);
    EXPECT_EQ(Release({300, 300}), Moments{});
}
