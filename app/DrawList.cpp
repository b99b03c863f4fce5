// The scene walk that lists the drawing: what is on the screen, in order,
// with no drawing library involved.
#include "app/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PanelGroup.h"
#include "platform/SceneObject.h"

Vector2 ScreenPlacement::BoxSize() const
{
    Vector2 upright = logicalSize * scale;
    return Turns() % 2 ? Vector2{upright.y, upright.x} : upright;
}

namespace {
// A point of the upright picture (target pixels from its top-left corner, y
// down) turned counter-clockwise as seen, into the box; and back.
Vector2 TurnIntoBox(Vector2 upright, Vector2 uprightSize, int turns)
{
    switch (turns) {
    case 1:
        return {upright.y, uprightSize.x - upright.x};
    case 2:
        return {uprightSize.x - upright.x, uprightSize.y - upright.y};
    case 3:
        return {uprightSize.y - upright.y, upright.x};
    default:
        return upright;
    }
}

Vector2 TurnOutOfBox(Vector2 inBox, Vector2 uprightSize, int turns)
{
    switch (turns) {
    case 1:
        return {uprightSize.x - inBox.y, inBox.x};
    case 2:
        return {uprightSize.x - inBox.x, uprightSize.y - inBox.y};
    case 3:
        return {inBox.y, uprightSize.y - inBox.x};
    default:
        return inBox;
    }
}
}

Vector2 LogicalToTarget(const ScreenPlacement& placement, Vector2 logical)
{
    Vector2 upright{logical.x * placement.scale, (placement.logicalSize.y - logical.y) * placement.scale};
    Vector2 inBox = TurnIntoBox(upright, placement.logicalSize * placement.scale, placement.Turns());
    return {placement.left + inBox.x, placement.top + inBox.y};
}

Vector2 TargetToLogical(const ScreenPlacement& placement, Vector2 target)
{
    if (placement.scale <= 0)
        return {};
    Vector2 upright = TurnOutOfBox(
        {target.x - placement.left, target.y - placement.top}, placement.logicalSize * placement.scale, placement.Turns());
    return {upright.x / placement.scale, placement.logicalSize.y - upright.y / placement.scale};
}

namespace {

Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// An object's placement on the screen as drawn: the engine's composition
// of position, scale and rotation (SceneObject::LocalToScreen), with the
// clips' offsets folded in. restScale leaves the clips out, so that text is
// rasterised at its resting size and only stretched while it animates.
struct DrawFrame {
    Vector2 position;
    Vector2 scale{1, 1};
    Vector2 restScale{1, 1};
    Turning rotation;
    // The product of the clip, group and faded button factors from the root down to this object.
    float alpha = 1;
};

constexpr float disabledButtonAlpha = 0.45f;

// A popup eases in and out on the picture only: its group is open or closed
// at once for the game and for touches. What it holds that is smaller than
// the screen (the panel, not the dim behind it) grows from a little smaller.
constexpr double popupOpenSeconds = 0.18;
constexpr double popupCloseSeconds = 0.14;
constexpr float popupSmallest = 0.88f;

float EaseOut(double u)
{
    float v = 1 - static_cast<float>(std::clamp(u, 0.0, 1.0));
    return 1 - v * v * v;
}

float PopupScale(float ease) { return popupSmallest + (1 - popupSmallest) * ease; }

// How far a group is in (1) or out (0) at this moment of game time.
float PopupEase(const PanelGroup& group, double now)
{
    if (group.alpha > 0) {
        double since = now - group.ShownAt();
        return group.ShownAt() >= 0 && since < popupOpenSeconds ? EaseOut(since / popupOpenSeconds) : 1;
    }
    double since = now - group.HiddenAt();
    return group.HiddenAt() >= 0 && since < popupCloseSeconds ? 1 - EaseOut(since / popupCloseSeconds) : 0;
}
constexpr float pressedButtonScale = 0.94f;
constexpr float pressedButtonTint = 0.78f;

class Collector {
public:
    // Only references are kept, so the world, the clips and the list must outlive the collector.
    Collector(World& world, AnimationClips& clips, std::vector<DrawItem>& items)
        : world_(world)
        , clips_(clips)
        , items_(items)
    {
    }

    void Walk(SceneObject& object, const DrawFrame* parent)
    {
        if (!object.ActiveSelf() || object.IsDestroyed())
            return;
        // One pass finds what shapes the frame: the first living component
        // of each kind, as GetComponent would.
        const Animator* animator = nullptr;
        const Button* button = nullptr;
        const PanelGroup* group = nullptr;
        const InputField* field = nullptr;
        for (auto& component : object.Components()) {
            if (component->IsDestroyed())
                continue;
            switch (component->Kind()) {
            case ComponentKind::Animator:
                FirstOf(animator, *component);
                break;
            case ComponentKind::Button:
                FirstOf(button, *component);
                break;
            case ComponentKind::PanelGroup:
                FirstOf(group, *component);
                break;
            case ComponentKind::InputField:
                FirstOf(field, *component);
                break;
            default:
                break;
            }
        }
        DrawOffset offset;
        if (animator && animator->IsEnabled()) {
            offset = clips_.OffsetOf(*animator);
            // The parts of an effect show only once the effect is played.
            if (animator->follows && animator->CurrentState().empty())
                offset.alpha = 0;
        }

        // A held button answers the touch as phone UIs do: a little smaller
        // and darker while the finger stays down. One that cannot be pressed
        // looks faded, so players do not try it, and never looks pressed.
        if (button && !button->IsEnabled())
            button = nullptr;
        bool pressed = button && button->interactable && button->IsPressed() && button->IsInteractable();

        float ease = group && group->IsEnabled() ? PopupEase(*group, world_.GameTime()) : 1;
        bool popupCoversTheScreen = group && CoversTheScreen(object);

        Vector2 local = object.LocalPosition().XY() + offset.position;
        Vector2 restLocalScale{object.LocalScale().x, object.LocalScale().y};
        Vector2 localScale = Times(restLocalScale, offset.scale);
        // A popup that is a panel itself grows as a whole.
        if (ease < 1 && !popupCoversTheScreen)
            localScale = localScale * PopupScale(ease);
        if (pressed)
            localScale = localScale * pressedButtonScale;
        float localRotation = object.LocalRotation() + offset.rotation;
        DrawFrame frame;
        if (parent) {
            frame.position = parent->position + parent->rotation.Apply(Times(local, parent->scale));
            frame.scale = Times(parent->scale, localScale);
            frame.restScale = Times(parent->restScale, restLocalScale);
            frame.rotation = Turning(parent->rotation.degrees + localRotation);
            frame.alpha = parent->alpha;
        } else {
            frame.position = local;
            frame.scale = localScale;
            frame.restScale = restLocalScale;
            frame.rotation = Turning(localRotation);
        }
        frame.alpha *= offset.alpha;
        // A closing group is drawn as it was while it eases out.
        if (group && group->IsEnabled())
            frame.alpha *= (group->alpha > 0 ? std::clamp(group->alpha, 0.0f, 1.0f) : 1.0f) * ease;
        if (button && !button->interactable)
            frame.alpha *= disabledButtonAlpha;
        if (frame.alpha <= 0)
            return;

        if (field && !field->IsEnabled())
            field = nullptr;
        for (auto& component : object.Components()) {
            if (component->IsDestroyed() || !component->IsEnabled())
                continue;
            if (auto* image = KindCast<const Image>(component.get()))
                AddImage(object, *image, frame, pressed ? pressedButtonTint : 1.0f);
            else if (auto* label = KindCast<const TextLabel>(component.get()); label && !field)
                AddLabel(object, *label, frame);
            else if (component.get() == field)
                AddField(object, *field, frame);
        }
        if (ease >= 1 || !popupCoversTheScreen) {
            for (std::size_t i = 0; i < object.ChildCount(); ++i)
                Walk(*object.Child(i), &frame);
            return;
        }
        // A popup over the whole screen grows its panel, not the dim behind it.
        DrawFrame easing = frame;
        easing.scale = frame.scale * PopupScale(ease);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = *object.Child(i);
            Walk(child, CoversTheScreen(child) ? &frame : &easing);
        }
    }

private:
    bool CoversTheScreen(const SceneObject& object) const
    {
        const Vector2 screen = world_.Configuration().screenSize;
        return object.Size().x >= screen.x && object.Size().y >= screen.y;
    }

    template<KindOf T>
    static void FirstOf(const T*& found, const Component& component)
    {
        if (!found)
            found = static_cast<const T*>(&component);
    }

    // The centre and size of a part of the object's rectangle, given in its
    // own unscaled space (origin at the pivot).
    void Place(DrawItem& item, const DrawFrame& frame, Vector2 low, Vector2 extent)
    {
        Vector2 centre = low + extent * 0.5f;
        item.centre = frame.position + frame.rotation.Apply(Times(centre, frame.scale));
        item.size = Times(extent, frame.scale);
        item.rotation = frame.rotation.degrees;
    }

    void AddImage(const SceneObject& object, const Image& image, const DrawFrame& frame, float tint)
    {
        float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (image.color.a * frame.alpha <= 0 || (image.fillMethod != FillMethod::None && fill <= 0))
            return;
        // Built in its place in the list: a list item is large to move.
        DrawItem& item = items_.emplace_back();
        item.color = image.color;
        item.color.r *= tint;
        item.color.g *= tint;
        item.color.b *= tint;
        item.color.a *= frame.alpha;
        Vector2 size = object.Size();
        Vector2 low{-object.Pivot().x * size.x, -object.Pivot().y * size.y};
        PictureData* picture = image.picture.IsSet() ? image.picture.Data() : nullptr;
        if (picture) {
            ResourceStore::Decode(*picture);
            item.kind = picture->missing || picture->width <= 0 || picture->height <= 0 ? DrawItem::Kind::Placeholder
                                                                                        : DrawItem::Kind::Picture;
            item.picture = image.picture.Shared();
            if (item.kind == DrawItem::Kind::Placeholder)
                item.color = {1, 1, 1, item.color.a};
        }
        if (picture && image.preserveAspect && picture->width > 0 && picture->height > 0 && size.x > 0 && size.y > 0) {
            float aspect = static_cast<float>(picture->width) / picture->height;
            Vector2 fitted = size.x / size.y > aspect ? Vector2{size.y * aspect, size.y} : Vector2{size.x, size.x / aspect};
            low = low + (size - fitted) * 0.5f;
            size = fitted;
        }
        switch (image.fillMethod) {
        case FillMethod::Horizontal:
            size.x *= fill;
            item.sourceMax.x = fill;
            break;
        case FillMethod::Vertical:
            size.y *= fill;
            item.sourceMax.y = fill;
            break;
        case FillMethod::Radial:
            item.radial = fill < 1;
            item.fill = fill;
            break;
        case FillMethod::None:
            break;
        }
        Place(item, frame, low, size);
    }

    void AddText(DrawItem& item, const SceneObject& object, const DrawFrame& frame, float fontSize)
    {
        Vector2 size = object.Size();
        Place(item, frame, {-object.Pivot().x * size.x, -object.Pivot().y * size.y}, size);
        // The box stays unscaled for the layout, while Place has set the size with the scale
        // applied.
        item.box = size;
        item.fontSize = fontSize;
        item.textScale = std::abs(frame.restScale.y);
        // Resting scale 2 under a clip of 1.5 gives textScale 2 and stretch 1.5. A resting scale
        // of zero cannot be divided by, so stretch stays 1.
        item.stretch = {frame.restScale.x != 0 ? frame.scale.x / frame.restScale.x : 1,
            frame.restScale.y != 0 ? frame.scale.y / frame.restScale.y : 1};
    }

    void AddLabel(const SceneObject& object, const TextLabel& label, const DrawFrame& frame)
    {
        if (label.DrawnText().empty() || label.color.a * frame.alpha <= 0)
            return;
        DrawItem& item = items_.emplace_back();
        item.kind = DrawItem::Kind::Text;
        item.text = label.DrawnText();
        item.color = label.color;
        item.color.a *= frame.alpha;
        item.bold = label.bold;
        item.alignment = label.alignment;
        item.minFontSize = label.minFontSize;
        AddText(item, object, frame, label.fontSize);
    }

    // A field takes its look from a label on the same object, which then
    // draws nothing itself: the field shows the text being typed.
    void AddField(const SceneObject& object, const InputField& field, const DrawFrame& frame)
    {
        TextLabel defaults;
        const TextLabel* style = object.GetComponent<TextLabel>();
        DrawItem& item = items_.emplace_back();
        item.kind = DrawItem::Kind::Field;
        item.placeholder = field.text.empty();
        item.text = item.placeholder ? field.placeholder : field.text;
        item.color = style ? style->color : defaults.color;
        if (item.placeholder)
            item.color.a *= 0.5f;
        item.color.a *= frame.alpha;
        item.bold = style ? style->bold : false;
        item.alignment = style ? style->alignment : TextAlignment::Left;
        // The caret blinks on real time, so a paused game still shows it.
        item.caret = field.IsFocused() && std::fmod(world_.RealTime(), 1.0) < 0.5;
        AddText(item, object, frame, style ? style->fontSize : defaults.fontSize);
        if (item.color.a <= 0 && !item.caret)
            items_.pop_back();
    }

    World& world_;
    AnimationClips& clips_;
    std::vector<DrawItem>& items_;
};
}

std::vector<DrawItem> CollectDrawItems(World& world, AnimationClips& clips)
{
    std::vector<DrawItem> items;
    CollectDrawItems(world, clips, items);
    return items;
}

void CollectDrawItems(World& world, AnimationClips& clips, std::vector<DrawItem>& items)
{
    items.clear();
    Collector collector(world, clips, items);
    for (SceneObject* root : world.RootsInDrawOrder())
        collector.Walk(*root, nullptr);
}
