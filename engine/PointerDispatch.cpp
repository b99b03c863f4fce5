/*
 * Turns the frame's pointer actions into calls on components of the objects under the fingers,
 * passes typed keys to the focused field, and tells components when something enters their trigger
 * area. A hit query lists objects front-most first, and the first one decides what is pressed,
 * dragged or dropped on. Each finger keeps its state from press to release or cancel; without a
 * press, the other actions do nothing. Press target, drag target and focused field are kept as ids
 * and looked up again at use, since handlers may change the scene. The trigger check is
 * independent of the fingers and compares its pairs with those of its previous run.
 */
#include "engine/PointerDispatch.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "platform/Collider2D.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PanelGroup.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace {
// Local coordinates have their origin at the pivot: with a width of 200 and a pivot of 0.5, a
// local x of 50 gives 50 / 200 + 0.5 = 0.75. The edges count as inside. The fraction is written
// for a point outside too, but not for an object without area.
bool InsideRect(const SceneObject& object, Vector2 point, Vector2* fraction)
{
    Vector2 local = object.ScreenToLocal(point);
    Vector2 size = object.Size();
    if (size.x <= 0 || size.y <= 0)
        return false;
    float u = local.x / size.x + object.Pivot().x;
    float v = local.y / size.y + object.Pivot().y;
    if (fraction)
        *fraction = {u, v};
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

// An object catches the pointer through an active image or label that asks for hits. If several
// images do, the last one sets the alpha test.
bool CatchesHit(const SceneObject& object, Vector2 point)
{
    bool catches = false;
    float minimumAlpha = 0;
    const Image* image = nullptr;
    for (auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        if (auto* found = KindCast<const Image>(component.get()); found && found->catchesHits) {
            catches = true;
            image = found;
            minimumAlpha = found->minimumHitAlpha;
        } else if (auto* label = KindCast<const TextLabel>(component.get()); label && label->catchesHits) {
            catches = true;
        }
    }
    if (!catches)
        return false;
    Vector2 fraction;
    if (!InsideRect(object, point, &fraction))
        return false;
    // The image's alpha decides for the whole object, even if a label on it catches hits too. With
    // a minimum of zero or no picture set, the whole rectangle counts.
    if (image && minimumAlpha > 0 && image->picture.IsSet())
        return image->picture.AlphaAt(fraction.x, fraction.y) >= minimumAlpha;
    return true;
}

// Visits a parent before its children and these in order, so later hits lie further in front. An
// inactive or destroyed object takes its subtree with it, but a child is tested even where the
// point misses its parent.
void CollectHits(SceneObject& object, Vector2 point, std::vector<UiHit>& hits, int& depth)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    // A group that does not block the pointer hides its whole subtree from hits.
    if (auto* group = object.GetComponent<PanelGroup>(); group && group->IsActiveAndEnabled() && !group->blocksPointer)
        return;
    // Counts the objects visited, not only those hit, and runs on through all roots.
    ++depth;
    if (CatchesHit(object, point))
        hits.push_back({&object, depth});
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CollectHits(*object.Child(i), point, hits, depth);
}

// Gathers the handlers before any is called, so a component added during a call does not disturb
// the walk and is not called in that round.
template<typename Handler>
std::vector<Handler*> HandlersOn(SceneObject& object)
{
    std::vector<Handler*> handlers;
    for (auto& component : object.Components())
        if (component->IsActiveAndEnabled())
            if (auto* handler = dynamic_cast<Handler*>(component.get()))
                handlers.push_back(handler);
    return handlers;
}

// The first object, from the given one up through its parents, that handles the moment.
template<typename Handler>
SceneObject* HandlerObject(SceneObject* object)
{
    for (; object; object = object->Parent())
        if (!HandlersOn<Handler>(*object).empty())
            return object;
    return nullptr;
}

// What a press on an object reaches (the press, else the click), and what a drag from it moves.
SceneObject* PressTarget(SceneObject* over)
{
    // The whole chain of parents is searched for a press handler first, so one on a distant parent
    // wins over a click handler on the object itself.
    SceneObject* pressed = HandlerObject<PointerPressHandler>(over);
    return pressed ? pressed : HandlerObject<PointerClickHandler>(over);
}
SceneObject* DragTarget(SceneObject* over)
{
    // Likewise, an object that handles only the beginning of a drag is chosen when nothing up the
    // chain handles the drag itself.
    SceneObject* dragged = HandlerObject<DragHandler>(over);
    return dragged ? dragged : HandlerObject<DragBeginHandler>(over);
}

// A null, destroyed or inactive object is passed over silently, so callers can hand in the result
// of a lookup unchecked.
template<typename Handler, typename Call>
void Deliver(SceneObject* object, Call call)
{
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy())
        return;
    for (Handler* handler : HandlersOn<Handler>(*object))
        call(*handler);
}
}

void PointerDispatch::Query(Vector2 point, std::vector<UiHit>& hits) const
{
    // If root A, its child B and then root C are hit, they are gathered as A, B, C and returned as
    // C, B, A.
    hits.clear();
    int depth = 0;
    for (SceneObject* root : world_.RootsInDrawOrder())
        CollectHits(*root, point, hits, depth);
    std::reverse(hits.begin(), hits.end());
}

SceneObject* PointerDispatch::FrontMost(Vector2 position) const
{
    std::vector<UiHit> hits;
    Query(position, hits);
    return hits.empty() ? nullptr : hits.front().object;
}

void PointerDispatch::Dispatch()
{
    for (auto& action : world_.Input().FrameActions()) {
        Finger& finger = fingers_[action.finger];
        // Set before the switch, because a press reads the id back when it clears the rest of the
        // event.
        finger.event.pointerId = action.finger;
        switch (action.kind) {
        case PointerAction::Kind::Press:
            Press(finger, action.position, action.touch);
            break;
        case PointerAction::Kind::Move:
            Move(finger, action.position);
            break;
        case PointerAction::Kind::Release:
            Release(finger, action.position);
            break;
        case PointerAction::Kind::Cancel:
            Cancel(finger);
            break;
        }
    }
    // Keys come after the pointer actions, so they go to the field that has the focus once this
    // frame's presses are done. Within a frame the order is fixed: text, then backspaces, then
    // enter.
    if (InputField* field = FocusedField()) {
        auto& input = world_.Input();
        if (!input.TypedText().empty())
            field->Type(input.TypedText());
        for (int i = 0; i < input.Backspaces(); ++i)
            field->Backspace();
        if (input.EnterWentDown())
            field->EndEdit();
    }
}

void PointerDispatch::Press(Finger& finger, Vector2 position, bool touch)
{
    // A second press without a release ends the first one where the finger last was, as an
    // ordinary release that can still click.
    if (finger.held)
        Release(finger, finger.event.position);
    int pointerId = finger.event.pointerId;
    finger.held = true;
    // Clears what the last gesture left, such as the dragging and cancelled marks.
    finger.event = {};
    finger.event.pointerId = pointerId;
    finger.event.position = position;
    finger.event.pressPosition = position;
    finger.event.touch = touch;
    SceneObject* over = FrontMost(position);
    lastTouch_ = {over ? over->Id() : 0, position, world_.RealTime(), true};

    // A press elsewhere ends the editing of a focused field.
    if (InputField* field = FocusedField(); field && (!over || &field->Object() != over))
        field->EndEdit();

    SceneObject* pressed = PressTarget(over);
    finger.event.pressed = pressed;
    finger.pressObject = pressed ? pressed->Id() : 0;
    finger.eligibleForClick = true;
    Deliver<PointerPressHandler>(pressed, [&](auto& handler) { handler.PointerPressed(finger.event); });
    // Only noted here: the drag begins in a later move that passes the threshold.
    SceneObject* dragged = DragTarget(over);
    finger.dragObject = dragged ? dragged->Id() : 0;
}

// Makes the same choices as a press at this point, but calls no handler and changes no state.
PointerDispatch::Targets PointerDispatch::TargetsAt(Vector2 position) const
{
    SceneObject* over = FrontMost(position);
    return {over, PressTarget(over), DragTarget(over)};
}

namespace {
SceneObject* ObjectById(World& world, std::uint64_t id) { return id == 0 ? nullptr : world.FindObject(id); }
}

void PointerDispatch::Move(Finger& finger, Vector2 position)
{
    if (!finger.held)
        return;
    PointerEvent& event = finger.event;
    // The delta must be taken before the stored position is overwritten.
    event.delta = position - event.position;
    event.position = position;
    lastTouch_.position = position;
    lastTouch_.realTime = world_.RealTime();
    SceneObject* dragged = ObjectById(world_, finger.dragObject);
    // The distance is measured from the press, not from the last move: with a threshold of 10,
    // steps of 4 pixels in one direction begin the drag on the third, at 12.
    if (!event.dragging && dragged && (position - event.pressPosition).Length() >= world_.Configuration().dragThreshold) {
        event.dragging = true;
        // An object that took both press and drag keeps its press: it gets its release at the end,
        // and a click if the finger lifts over it.
        SceneObject* pressed = ObjectById(world_, finger.pressObject);
        // When another object took the press, the drag takes the pointer
        // from it: it sees the release now and no click follows.
        if (pressed != dragged) {
            Deliver<PointerReleaseHandler>(pressed, [&](auto& handler) { handler.PointerReleased(event); });
            finger.eligibleForClick = false;
            finger.pressObject = 0;
            event.pressed = nullptr;
        }
        Deliver<DragBeginHandler>(dragged, [&](auto& handler) { handler.DragBegan(event); });
    }
    // The move that begins a drag also delivers its first step, and its delta covers that move
    // alone, not the whole way from the press.
    if (event.dragging)
        Deliver<DragHandler>(dragged, [&](auto& handler) { handler.Dragged(event); });
}

void PointerDispatch::Release(Finger& finger, Vector2 position)
{
    if (!finger.held)
        return;
    PointerEvent& event = finger.event;
    // A release at a new place is first handled as a move, so it may still begin a drag or send a
    // last step before the release.
    if (!(position == event.position))
        Move(finger, position);
    finger.held = false;
    event.position = position;
    lastTouch_.position = position;
    lastTouch_.realTime = world_.RealTime();
    lastTouch_.down = false;
    SceneObject* over = FrontMost(position);
    SceneObject* pressed = ObjectById(world_, finger.pressObject);
    // The order of a release: up, click, drop, end drag.
    Deliver<PointerReleaseHandler>(pressed, [&](auto& handler) { handler.PointerReleased(event); });
    // The click handler is searched up from what now lies under the finger, so lifting over
    // another child of the pressed object still clicks, while lifting elsewhere does not.
    if (pressed && finger.eligibleForClick && HandlerObject<PointerClickHandler>(over) == pressed)
        Deliver<PointerClickHandler>(pressed, [&](auto& handler) { handler.PointerClicked(event); });
    if (event.dragging) {
        Deliver<DropHandler>(HandlerObject<DropHandler>(over), [&](auto& handler) { handler.Dropped(event); });
        Deliver<DragEndHandler>(ObjectById(world_, finger.dragObject), [&](auto& handler) { handler.DragEnded(event); });
    }
    // Cleared after the calls, so the handlers above still see whether this was a drag.
    event.dragging = false;
    finger.pressObject = 0;
    finger.dragObject = 0;
}

void PointerDispatch::Cancel(Finger& finger)
{
    if (!finger.held)
        return;
    finger.held = false;
    lastTouch_.down = false;
    PointerEvent& event = finger.event;
    // Set before the calls, so handlers can tell a cancel from a release. It stays set until the
    // next press clears the event.
    event.cancelled = true;
    // Up and end of drag where the finger was; no click and no drop.
    Deliver<PointerReleaseHandler>(
        ObjectById(world_, finger.pressObject), [&](auto& handler) { handler.PointerReleased(event); });
    if (event.dragging)
        Deliver<DragEndHandler>(ObjectById(world_, finger.dragObject), [&](auto& handler) { handler.DragEnded(event); });
    event.dragging = false;
    finger.pressObject = 0;
    finger.dragObject = 0;
}

InputField* PointerDispatch::FocusedField() const
{
    return focusedField_ ? KindCast<InputField>(world_.FindComponent(focusedField_)) : nullptr;
}

// Only records the id, with 0 for none; it does not end the editing of the field that had the
// focus.
void PointerDispatch::SetFocusedField(InputField* field) { focusedField_ = field ? field->Id() : 0; }

void PointerDispatch::CheckTriggers()
{
    // Most scenes have no collider at all: no walk, no work.
    const auto& known = world_.Colliders();
    if (known.empty()) {
        // Forgets the old pairs, so colliders that overlap later count as entering anew.
        touching_.clear();
        return;
    }
    std::vector<Collider2D*> colliders;
    for (Collider2D* collider : known)
        if (collider->IsActiveAndEnabled() && !collider->Object().IsDestroyed())
            colliders.push_back(collider);

    auto corners = [](const SceneObject& object) {
        Vector2 size = object.Size();
        Vector2 pivot = object.Pivot();
        // The pivot is the local origin: a width of 100 and a pivot of 0.5 put the left edge at
        // -50 and the right one at 50.
        float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
        return std::array<Vector2, 4>{object.LocalToScreen({left, bottom}), object.LocalToScreen({left + size.x, bottom}),
            object.LocalToScreen({left + size.x, bottom + size.y}), object.LocalToScreen({left, bottom + size.y})};
    };
    // Axis-aligned bounds of the rotated boxes are close enough for trigger areas.
    auto bounds = [&](const SceneObject& object) {
        // All four corners are needed, because rotation can make any of them the outermost: a 10
        // by 10 box turned by 45 degrees has bounds about 14.1 wide.
        auto points = corners(object);
        Vector2 low = points[0], high = points[0];
        for (auto& p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return std::pair{low, high};
    };

    // Each box once, not once for every trigger it is held against.
    std::vector<std::pair<Vector2, Vector2>> boxes;
    boxes.reserve(colliders.size());
    for (Collider2D* collider : colliders)
        boxes.push_back(bounds(collider->Object()));

    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    std::vector<std::pair<Collider2D*, Collider2D*>> entries;
    for (std::size_t t = 0; t < colliders.size(); ++t) {
        Collider2D* trigger = colliders[t];
        if (!trigger->isTrigger)
            continue;
        auto [triggerLow, triggerHigh] = boxes[t];
        for (std::size_t o = 0; o < colliders.size(); ++o) {
            Collider2D* other = colliders[o];
            // Colliders on the same object do not trigger each other.
            if (other == trigger || &other->Object() == &trigger->Object())
                continue;
            auto [low, high] = boxes[o];
            // Touching edges count as overlap: 0 to 10 meets 10 to 20.
            bool overlap = low.x <= triggerHigh.x && high.x >= triggerLow.x && low.y <= triggerHigh.y && high.y >= triggerLow.y;
            if (!overlap)
                continue;
            // The trigger comes first in the pair, so two overlapping triggers make two pairs and
            // each is told of the other.
            auto key = std::pair{trigger->Id(), other->Id()};
            now.insert(key);
            // A pair that was already touching is not reported again; it must be apart for one run
            // before it counts as a new entry.
            if (!touching_.contains(key))
                entries.push_back({trigger, other});
        }
    }
    // Stored before the calls, and the entries are called from their own list, so a handler that
    // changes the colliders does not disturb the search above.
    touching_ = std::move(now);
    for (auto [trigger, other] : entries) {
        SceneObject& otherObject = other->Object();
        // Goes by index and asks for the size each time, because a handler may add components to
        // this object while the loop runs. All its active components are told, not just the
        // collider.
        for (std::size_t i = 0; i < trigger->Object().Components().size(); ++i) {
            Component& component = *trigger->Object().Components()[i];
            if (component.IsActiveAndEnabled())
                component.TriggerEntered(otherObject);
        }
    }
}
