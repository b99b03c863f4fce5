// The drag and drop detectors, driven by real pointer input through the
// frame: where a drop leaves the object (position and draw order) and which
// events it raises, for a drop on a target, on another object, on nothing,
// and for a drag the system cancels (the app paused mid-drag).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "TestWorld.h"
#include "detection/BidirectionalDragDetection.h"
#include "detection/Drag.h"
#include "detection/DragAndDrop.h"
#include "detection/DragDetection.h"
#include "detection/DropAreaDetection.h"
#include "detection/DropAreaItemDetection.h"
#include "detection/HoverDetection.h"
#include "detection/TriggerZoneDetection.h"
#include "platform/Button.h"
#include "platform/Collider2D.h"
#include "platform/Image.h"
#include "platform/PointerEventTrigger.h"

namespace {
// With boxes of 200 by 200 around these centres, the area spans 400 to 600 on both axes and the
// other object 800 to 1000 across, so {500, 1500} touches neither. An item of 100 by 100 at home
// spans 50 to 150 and starts clear of both.
constexpr Vector2 itemHome{100, 100};
constexpr Vector2 areaCentre{500, 500};
constexpr Vector2 otherCentre{900, 500};
constexpr Vector2 nothing{500, 1500};

// What a drop is, in the tables below.
enum class Drop { OnArea, OnOther, OnNothing, OffTheScreen, Cancelled };

struct DragFixture : ::testing::Test {
    // Declared before the log and the pointers, which stay null until SetUp has filled the world.
    // The objects they point to are created through this world, not by the fixture itself.
    TestWorld test;
    std::vector<std::string> log;
    SceneObject* board = nullptr;
    SceneObject* area = nullptr;
    SceneObject* other = nullptr;

    // A board of siblings: the area, another object, then the items.
    void SetUp() override
    {
        // Creation order sets the draw order that the tests check: the area is sibling 0, the
        // other object 1, so the first item made by a test is 2 and the next one 3. Adding a
        // sibling here would shift each expected index.
        board = &test.world.CreateObject("Board");
        board->SetSize({1080, 1920});
        area = &test.Box("Area", areaCentre, {200, 200}, board);
        other = &test.Box("Other", otherCentre, {200, 200}, board);
    }
    SceneObject& Item(const std::string& name, Vector2 at = itemHome) { return test.Box(name, at, {100, 100}, board); }
    // The returned listener holds its own copy of the word, since it is called long after the
    // argument is gone, but it reaches the log through the fixture pointer.
    auto Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
    Vector2 Where(Drop drop) const
    {
        // A cancelled drag travels to the empty spot like a drop on nothing, so the item is well
        // away from home when the pause comes and a return can be seen. {-300, 2500} lies outside
        // the 1080 by 1920 board on both axes.
        switch (drop) {
        case Drop::OnArea:
            return areaCentre;
        case Drop::OnOther:
            return otherCentre;
        case Drop::OffTheScreen:
            return {-300, 2500};
        case Drop::OnNothing:
        case Drop::Cancelled:
            break;
        }
        return nothing;
    }
    // The events raised so far, in order, one word each.
    std::string Logged() const
    {
        // An empty log gives an empty string, which is what the tables expect for a cancelled
        // drag.
        std::string events;
        for (auto& e : log)
            events += (events.empty() ? "" : " ") + e;
        return events;
    }
    void Frame() { test.world.Step(1.0 / 60); }
    // Press, a few moves on the way, then the release (or the app pausing).
    void DragTo(Vector2 from, Vector2 to, Drop drop = Drop::OnArea)
    {
        // Each input gets a frame of its own, so the press, the moves and the release are seen one
        // after the other. The drop argument matters for Cancelled alone; the other values release
        // at the destination.
        test.world.Input().Press(0, from);
        Frame();
        // A first step aside, so that a drag back onto the same spot is a drag.
        test.world.Input().Move(0, from + Vector2{40, 0});
        Frame();
        for (int i = 1; i <= 4; ++i) {
            // Dividing by 4.0f keeps the fraction, where integers would give 0 until the last
            // step. From {100, 100} to {500, 500} the finger passes 200, 300 and 400 on both axes,
            // and the last move lands on the destination before the release.
            test.world.Input().Move(0, from + (to - from) * (i / 4.0f));
            Frame();
        }
        // No release is sent on this path: the drag has to end by the pause. The resume is queued
        // here and handled by the frame that closes both branches.
        if (drop == Drop::Cancelled) {
            // The cancellation reaches the game when it comes back.
            test.world.Device().QueuePause(true);
            Frame();
            test.world.Device().QueuePause(false);
        } else {
            test.world.Input().Release(0, to);
        }
        Frame();
    }
    // Depth is dropped, so the positions compare directly with the Vector2 constants.
    static Vector2 At(const SceneObject& object) { return {object.Position().x, object.Position().y}; }
};

// Scene data binds these detectors to the object's pointer entries.
template<typename Detector>
void BindEntries(SceneObject& object, Detector& detector, void (Detector::*down)(), void (Detector::*drag)(const PointerEvent&),
    void (Detector::*end)())
{
    // The lambdas keep a reference to the detector, which must live as long as the entries. The
    // member pointers are copied, and pointer data is passed on for the drag alone, as the press
    // and end methods take no arguments.
    auto& entries = object.AddComponent<PointerEventTrigger>();
    entries.pointerDown.AddListener([&detector, down](const PointerEvent&) { (detector.*down)(); });
    entries.drag.AddListener([&detector, drag](const PointerEvent& event) { (detector.*drag)(event); });
    entries.endDrag.AddListener([&detector, end](const PointerEvent&) { (detector.*end)(); });
}
}

// --- Drag and DragAndDrop ---------------------------------------------------------

TEST_F(DragFixture, DragFollowsTheFingerAndGoesBackIntoTheDrawOrder)
{
    SceneObject& item = Item("Item");
    item.AddComponent<Drag>();
    // A sibling above the item makes the draw order observable: the item is at 2 under Last at 3,
    // rises to 3 while dragged and has to return to 2.
    Item("Last", {300, 300});
    Frame();
    test.world.Input().Press(0, itemHome);
    Frame();
    test.world.Input().Move(0, {300, 100});
    Frame();
    EXPECT_EQ(item.SiblingIndex(), 3) << "on top while dragged";
    EXPECT_EQ(At(item), (Vector2{300, 100}));
    test.world.Input().Release(0, {300, 100});
    Frame();
    EXPECT_EQ(item.SiblingIndex(), 2);
    EXPECT_EQ(At(item), (Vector2{300, 100})) << "stays where it was let go";

    // This drag starts where the first one ended, so undoing it must lead to {300, 100} and not to
    // the home the item was created at.
    DragTo({300, 100}, {700, 900}, Drop::Cancelled);
    EXPECT_EQ(item.SiblingIndex(), 2);
    EXPECT_EQ(At(item), (Vector2{300, 100})) << "a cancelled drag is undone";
}

// A button on a child takes the press, so the dragged parent hears of the
// finger only when the drag starts: it still goes back into its own place.
TEST_F(DragFixture, AnObjectDraggedByAChildThatTakesPressesGoesBackIntoItsOwnPlace)
{
    // Siblings are First at 2, Item at 3 and Last at 4. With a neighbour on either side, a return
    // to the wrong end of the order differs from a return to the item's own place.
    Item("First", {300, 300});
    SceneObject& item = Item("Item");
    item.AddComponent<Drag>();
    // The grip has the item's position and size and is its child, so the press lands on the button
    // rather than on the item. As a child of the item it takes no index on the board.
    SceneObject& grip = test.Box("Grip", itemHome, {100, 100}, &item);
    int clicks = 0;
    grip.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Item("Last", {700, 300});
    Frame();
    DragTo(itemHome, {500, 900}, Drop::OnNothing);
    EXPECT_EQ(item.SiblingIndex(), 3) << "back between First and Last, not at the bottom";
    EXPECT_EQ(At(item), (Vector2{500, 900}));
    EXPECT_EQ(clicks, 0) << "the drag took the finger from the button";

    DragTo({500, 900}, {700, 900}, Drop::Cancelled);
    EXPECT_EQ(At(item), (Vector2{500, 900})) << "a cancelled drag by the child is undone too";
    EXPECT_EQ(item.SiblingIndex(), 3);
}

// DragAndDrop follows the finger by itself; BidirectionalDragDetection is
// driven by the pointer entries scene data binds, and only its answer stays
// on the area.
enum class Dropped { ByDragAndDrop, ByTheAnswer, ByAWrongItem };

struct DropCase {
    const char* name;
    Dropped by;
    Drop drop;
    // The words expected from Logged, in the order they are raised. An empty string means that no
    // event may come at all.
    const char* events;
    bool staysWhereDropped;
    // True expects index 3, above Last; false expects the item back at 2, beneath it.
    bool staysOnTop;
};

class DropTest
    : public DragFixture
    , public ::testing::WithParamInterface<DropCase> { };

TEST_P(DropTest, DropOutcome)
{
    const DropCase& c = GetParam();
    SceneObject& item = Item("Item");
    Item("Last", {300, 300});
    // Generic because the two detector classes are handled through the same three members. The
    // target's name is logged to prove that the event hands over the area, not the dragged item.
    auto listen = [&](auto& detector) {
        detector.dropAreas = {area};
        detector.itemDroppedOverDropArea.AddListener([&](SceneObject* target) { log.push_back("over:" + target->Name()); });
        detector.itemDroppedOutsideOfDropArea.AddListener(Note("outside"));
    };
    if (c.by == Dropped::ByDragAndDrop) {
        listen(item.AddComponent<DragAndDrop>());
    } else {
        // Unlike DragAndDrop, this detector gets its press, drag and release through the bound
        // entries. The answer flag is what separates the two cases that share this branch.
        auto& detector = item.AddComponent<BidirectionalDragDetection>();
        listen(detector);
        detector.isAnswer = c.by == Dropped::ByTheAnswer;
        detector.itemDroppedOnDropArea.AddListener(Note("on"));
        BindEntries(item, detector, &BidirectionalDragDetection::HoldObject, &BidirectionalDragDetection::DragObject,
            &BidirectionalDragDetection::ReleaseObject);
    }
    Frame();
    DragTo(itemHome, Where(c.drop), c.drop);
    EXPECT_EQ(Logged(), c.events);
    EXPECT_EQ(At(item), c.staysWhereDropped ? Where(c.drop) : itemHome);
    EXPECT_EQ(item.SiblingIndex(), c.staysOnTop ? 3 : 2);
}

// "on over:Area" also fixes the order of the two events for an accepted answer. A wrong item
// dropped on the area raises the same "outside" as a miss and goes home too, but keeps index 3,
// while a miss returns it to 2.
INSTANTIATE_TEST_SUITE_P(Drops, DropTest,
    ::testing::Values(DropCase{"OnTheArea", Dropped::ByDragAndDrop, Drop::OnArea, "over:Area", true, true},
        DropCase{"OnAnotherObject", Dropped::ByDragAndDrop, Drop::OnOther, "outside", false, false},
        DropCase{"OnNothing", Dropped::ByDragAndDrop, Drop::OnNothing, "outside", false, false},
        DropCase{"OffTheScreen", Dropped::ByDragAndDrop, Drop::OffTheScreen, "outside", false, false},
        DropCase{"CancelledBySystem", Dropped::ByDragAndDrop, Drop::Cancelled, "", false, false},
        DropCase{"AnswerOnTheArea", Dropped::ByTheAnswer, Drop::OnArea, "on over:Area", true, true},
        DropCase{"NotTheAnswerOnTheAreaGoesBackButStaysInFront", Dropped::ByAWrongItem, Drop::OnArea, "outside", false, true},
        DropCase{"AnswerOnAnotherObject", Dropped::ByTheAnswer, Drop::OnOther, "outside", false, false},
        DropCase{"NotTheAnswerOnNothing", Dropped::ByAWrongItem, Drop::OnNothing, "outside", false, false},
        DropCase{"AnswerCancelledBySystem", Dropped::ByTheAnswer, Drop::Cancelled, "", false, false}),
    CaseName());

// --- DropAreaItemDetection with DropAreaDetection --------------------------------

struct DropAreaCase {
    const char* name;
    // Also picks the list the area waits for: A, B and C when ordered, A and B otherwise. D is in
    // neither.
    bool ordered;
    bool disappears;
    // Items dragged, in order: A, B and C are listed (A B for unordered), D is not.
    std::string drops;
    // Drops onto nothing are written in lower case.
    const char* events;
    // Accepted drops, not distinct items: the visible item dropped three times gives 3 with two
    // items listed.
    int count;
    // Per item A B C D: 'h' hidden, 'v' visible at home, 'a' visible on the area.
    const char* where;
};

class DropAreaTest
    : public DragFixture
    , public ::testing::WithParamInterface<DropAreaCase> { };

TEST_P(DropAreaTest, AcceptsAndRefuses)
{
    // A drop takes a round trip: the item's detector reports it, the listener below hands it to
    // the area's detector, and the verdict comes back as an event of the item. The item's word is
    // logged before the area's, as in "A:accepted one" or "B:outside error".
    const DropAreaCase& c = GetParam();
    auto& detector = area->AddComponent<DropAreaDetection>();
    detector.orderedDrop = c.ordered;
    detector.itemDisappearsOnDrop = c.disappears;
    detector.oneItemDropped.AddListener(Note("one"));
    detector.OnComplete.AddListener(Note("complete"));
    detector.OnError.AddListener(Note("error"));
    // Homes are 150 apart and items 100 wide, A from 50 to 150 and B from 200 to 300, so a press
    // at one home cannot pick up a neighbour.
    const Vector2 homes[] = {{100, 100}, {250, 100}, {400, 100}, {550, 100}};
    std::vector<SceneObject*> items;
    for (int i = 0; i < 4; ++i) {
        std::string name(1, static_cast<char>('A' + i));
        SceneObject& item = Item(name, homes[i]);
        auto& itemDetector = item.AddComponent<DropAreaItemDetection>();
        itemDetector.dropArea = area;
        // This link is what lets the area judge a drop. Without it the drop would be reported by
        // the item but not counted or refused by the area.
        itemDetector.itemDroppedOverDropArea.AddListener(
            [&detector](SceneObject* dropped) { detector.NewItemDroppedOver(dropped); });
        itemDetector.itemAcceptedByDropArea.AddListener(Note(name + ":accepted"));
        itemDetector.dropOutsideDropArea.AddListener(Note(name + ":outside"));
        BindEntries(item, itemDetector, &DropAreaItemDetection::ItemPointerDown, &DropAreaItemDetection::ItemDragged,
            &DropAreaItemDetection::ItemStoppedToDrag);
        items.push_back(&item);
    }
    // Off the centre but still inside the area, so an item left where it was dropped, at {530,
    // 530}, can be told from one moved to the centre.
    const Vector2 onArea = areaCentre + Vector2{30, 30};
    detector.itemsToDrop
        = c.ordered ? std::vector<SceneObject*>{items[0], items[1], items[2]} : std::vector<SceneObject*>{items[0], items[1]};
    Frame();
    for (char drop : c.drops) {
        // 'a' gives index 0 and a drop on nothing, 'B' gives index 1 and a drop on the area. The
        // casts are needed because these functions are undefined for negative char values.
        bool onNothing = std::islower(static_cast<unsigned char>(drop));
        int index = std::toupper(static_cast<unsigned char>(drop)) - 'A';
        // From where the item is now; a hidden one is not under the finger
        // any more, so the press finds nothing to pick up.
        DragTo(At(*items[index]), onNothing ? nothing : onArea);
    }
    EXPECT_EQ(Logged(), c.events);
    EXPECT_EQ(detector.numberOfItemsAlreadyDropped, c.count);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(items[i]->Name());
        char where = c.where[i];
        EXPECT_EQ(items[i]->ActiveSelf(), where != 'h');
        // For a hidden item the position is left unchecked; being inactive is the whole
        // expectation.
        if (where != 'h') {
            EXPECT_EQ(At(*items[i]), where == 'a' ? onArea : homes[i]);
        }
    }
}

// In the row with "AAA" the count goes 1, 2, 3 against a list of two, and the words are one,
// complete, one: completion is raised when the count reaches the list's size, not on later drops.
// In the ordered rows accepted items end up hidden whatever the disappear flag says.
INSTANTIATE_TEST_SUITE_P(Drops, DropAreaTest,
    ::testing::Values(DropAreaCase{"OrderedOutOfOrderIsRefused", true, true, "B", "B:outside error", 0, "vvvv"},
        DropAreaCase{"OrderedInOrderHidesEvenWhenToldNotTo", true, false, "ABC",
            "A:accepted one B:accepted one C:accepted complete", 3, "hhhv"},
        DropAreaCase{"OrderedAfterTheLastNothingMoreIsTaken", true, true, "ABCD",
            "A:accepted one B:accepted one C:accepted complete D:outside error", 3, "hhhv"},
        DropAreaCase{"AHiddenItemCannotBeDraggedAgain", true, true, "AA", "A:accepted one", 1, "hvvv"},
        DropAreaCase{"UnorderedCountsAVisibleItemAgain", false, false, "AAA", "A:accepted one A:accepted complete A:accepted one",
            3, "avvv"},
        DropAreaCase{"UnorderedAnyOrderHides", false, true, "BA", "B:accepted one A:accepted complete", 2, "hhvv"},
        DropAreaCase{"UnorderedRefusesAnItemNotListed", false, true, "C", "C:outside error", 0, "vvvv"},
        DropAreaCase{"ADropOnNothingNeverReachesTheArea", true, true, "a", "A:outside", 0, "vvvv"}),
    CaseName());

TEST_F(DragFixture, ARefusedItemGoesBackAfterTellingSoAndAnItemWithoutAreaAlwaysGoesBack)
{
    SceneObject& item = Item("Item");
    Item("Last", {300, 300});
    auto& itemDetector = item.AddComponent<DropAreaItemDetection>();
    BindEntries(item, itemDetector, &DropAreaItemDetection::ItemPointerDown, &DropAreaItemDetection::ItemDragged,
        &DropAreaItemDetection::ItemStoppedToDrag);
    // Reading the position inside the listener reveals the order of event and return, which cannot
    // be seen once the drag is over.
    itemDetector.dropOutsideDropArea.AddListener(
        [&] { log.push_back(At(item) == itemHome ? "outside at home" : "outside away"); });
    Frame();
    DragTo(itemHome, areaCentre);
    EXPECT_EQ(log, std::vector<std::string>{"outside at home"}) << "no drop area: back first, then the event";
    EXPECT_EQ(item.SiblingIndex(), 3) << "drawn in front from the press on";

    log.clear();
    itemDetector.dropArea = area;
    // Refuses from within the drop event itself. The listener added earlier is still attached, so
    // it records where the item is at the moment of the refusal.
    itemDetector.itemDroppedOverDropArea.AddListener([&](SceneObject*) { itemDetector.NotAcceptedByDropArea(); });
    DragTo(itemHome, areaCentre);
    EXPECT_EQ(log, std::vector<std::string>{"outside away"}) << "refused: the event, then back";
    EXPECT_EQ(At(item), itemHome);
}

// --- DragDetection ----------------------------------------------------------------

struct MoveCase {
    const char* name;
    MoveType moveType;
    bool isAnswer;
    bool replace;
    Drop drop;  // OnArea: onto the place
    const char* events;
    // Applies when nothing is swapped. After a swap the item is expected at the area's centre and
    // the area at the item's home.
    bool staysWhereDropped;
    bool swapped;
};

class DragDetectionTest
    : public DragFixture
    , public ::testing::WithParamInterface<MoveCase> { };

TEST_P(DragDetectionTest, DropOutcome)
{
    const MoveCase& c = GetParam();
    SceneObject& item = Item("Item");
    // Sits on the board and not on the item; it knows what can be moved through the two object
    // pointers, so no pointer entries are bound here.
    auto& detector = board->AddComponent<DragDetection>();
    detector.objectToMove = &item;
    detector.placeToDrop = area;
    detector.moveType = c.moveType;
    detector.isAnswer = c.isAnswer;
    detector.replaceObjectsPositions = c.replace;
    detector.OnComplete.AddListener(Note("complete"));
    detector.OnMistake.AddListener(Note("mistake"));
    Frame();
    DragTo(itemHome, Where(c.drop), c.drop);
    EXPECT_EQ(Logged(), c.events);
    // A drop on the area puts the item at the same point with or without a swap, so it is the
    // area's own position, checked next, that tells the two apart.
    Vector2 expected = c.swapped ? areaCentre : (c.staysWhereDropped ? Where(c.drop) : itemHome);
    EXPECT_EQ(At(item), expected);
    EXPECT_EQ(At(*area), c.swapped ? itemHome : areaCentre);
    EXPECT_EQ(item.SiblingIndex(), 2) << "brought to the front at the press, never put back";
    // The Image is used without a null check, so this relies on the test box having one.
    EXPECT_TRUE(item.GetComponent<Image>()->catchesHits) << "hits come back whatever the outcome";
    // The drag state has to be cleared after a cancelled drag as well, since these checks run for
    // each row.
    EXPECT_FALSE(detector.dragging);
    EXPECT_EQ(detector.objectToDrag, nullptr);
}

// The two move types judge the place in opposite ways: for an answer, dropping on it completes
// MoveToPlace and is a mistake for MoveOnly, while dropping on nothing is a mistake for the first
// and completes the second. An item that is not the answer is sent back in both.
INSTANTIATE_TEST_SUITE_P(Drops, DragDetectionTest,
    ::testing::Values(
        MoveCase{"ToPlaceOntoThePlaceSwaps", MoveType::MoveToPlace, true, true, Drop::OnArea, "complete", true, true},
        MoveCase{
            "ToPlaceOntoThePlaceWithoutSwapStays", MoveType::MoveToPlace, true, false, Drop::OnArea, "complete", true, false},
        MoveCase{"ToPlaceBesideThePlaceGoesBack", MoveType::MoveToPlace, true, true, Drop::OnNothing, "mistake", false, false},
        MoveCase{"ToPlaceNotTheAnswerGoesBack", MoveType::MoveToPlace, false, true, Drop::OnArea, "mistake", false, false},
        MoveCase{"ToPlaceOffTheScreenGoesBack", MoveType::MoveToPlace, true, false, Drop::OffTheScreen, "mistake", false, false},
        MoveCase{"MoveOnlyOntoThePlaceIsAMistake", MoveType::MoveOnly, true, true, Drop::OnArea, "mistake", false, false},
        MoveCase{"MoveOnlyOntoAnotherObjectCompletes", MoveType::MoveOnly, true, false, Drop::OnOther, "complete", true, false},
        MoveCase{"MoveOnlyAnywhereElseCompletes", MoveType::MoveOnly, true, false, Drop::OnNothing, "complete", true, false},
        MoveCase{"MoveOnlyNotTheAnswerGoesBack", MoveType::MoveOnly, false, false, Drop::OnNothing, "mistake", false, false},
        MoveCase{"CancelledBySystemGoesBackSilently", MoveType::MoveOnly, true, false, Drop::Cancelled, "", false, false}),
    CaseName());

TEST_F(DragFixture, DragDetectionPicksUpEitherObjectAndNothingElse)
{
    SceneObject& item = Item("Item");
    auto& detector = board->AddComponent<DragDetection>();
    detector.objectToMove = &item;
    detector.placeToDrop = area;
    detector.isAnswer = true;
    detector.OnComplete.AddListener(Note("complete"));
    detector.OnMistake.AddListener(Note("mistake"));
    Frame();
    // The detector was given the item and the area, so a drag starting on the third object must
    // neither move it nor raise an event.
    DragTo(otherCentre, {700, 900});
    EXPECT_TRUE(log.empty()) << "the other object is not draggable";
    EXPECT_EQ(At(*other), otherCentre);
    DragTo(areaCentre, {700, 900});
    EXPECT_EQ(log, std::vector<std::string>{"complete"}) << "the place can be dragged away too";
    EXPECT_EQ(At(*area), (Vector2{700, 900}));
}

// --- HoverDetection and TriggerZoneDetection ------------------------------------

TEST(HoverDetectionTest, EachAxisOnItsOwnStrictlyPastTheThreshold)
{
    // Needs no world or frames: the detector is built on its own and handed events directly.
    HoverDetection hover;
    int raised = 0;
    hover.OnComplete.AddListener([&] { ++raised; });
    struct Case {
        Vector2 movement;
        int raises;
    };
    // The limit is 160 on either axis and in either direction: 160 does not raise, 161 and -161
    // do. {-160, -160} covers about 226 in a straight line yet raises nothing, which rules out a
    // test on the distance.
    const Case cases[] = {{{150, 150}, 0}, {{160, 0}, 0}, {{161, 0}, 1}, {{0, -161}, 1}, {{-200, 10}, 1}, {{-160, -160}, 0}};
    for (const Case& c : cases) {
        raised = 0;
        PointerEvent event;
        // Movement is measured from the press, so {161, 0} becomes a position of {661, 500}.
        event.pressPosition = {500, 500};
        event.position = event.pressPosition + c.movement;
        hover.Hover(event);
        EXPECT_EQ(raised, c.raises) << c.movement.x << ", " << c.movement.y;
    }
}

TEST(TriggerZoneDetectionTest, EveryEntryOfTheAwaitedObjectAndNoOther)
{
    TestWorld test;
    SceneObject& zone = test.Box("Zone", {500, 500}, {200, 200});
    zone.AddComponent<Collider2D>().isTrigger = true;
    auto& detector = zone.AddComponent<TriggerZoneDetection>();
    SceneObject& ball = test.Box("Ball", {100, 100}, {50, 50});
    ball.AddComponent<Collider2D>();
    SceneObject& stone = test.Box("Stone", {900, 900}, {50, 50});
    stone.AddComponent<Collider2D>();
    detector.objectNeededToEnterArea = &ball;
    int entries = 0;
    detector.objectEnteredArea.AddListener([&] { ++entries; });
    // Lets the world run with the ball and the stone outside the zone, so that the first move is a
    // real entry.
    test.Frames(3);
    // The stone goes in first and stays there, so its presence is also shown not to disturb the
    // count for the ball. The ball then enters, moves within the zone, leaves and enters again.
    const std::pair<SceneObject*, Vector3> moves[] = {
        {&stone, {500, 500, 0}}, {&ball, {500, 520, 0}}, {&ball, {520, 500, 0}}, {&ball, {100, 100, 0}}, {&ball, {480, 480, 0}}};
    // Running totals, not entries per move: moving inside the zone and leaving it both keep 1, and
    // the second entry makes 2.
    const int expected[] = {0, 1, 1, 1, 2};
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        moves[i].first->SetPosition(moves[i].second);
        test.Frames(3);
        EXPECT_EQ(entries, expected[i]) << "move " << i;
    }
}
