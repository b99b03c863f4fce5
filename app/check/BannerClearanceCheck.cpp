/*
 * Reports the touchable objects of a scene that reach below the top edge of the banner along the
 * bottom of the screen. Collect walks the roots and notes one reason per object, from components
 * that handle pointer events and from objects that detectors name in their settings.
 * CheckBannerClearance then compares each object's lowest corner with the banner's height, which
 * depends on the application's current DPI and screen size.
 */
#include "app/check/BannerClearanceCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <typeinfo>

#include "ads/BannerHeight.h"
#include "detection/BaseActions.h"
#include "platform/Application.h"
#include "platform/ComponentTypes.h"
#include "platform/ObjectPath.h"
#include "platform/PointerEvent.h"
#include "platform/SceneObject.h"

namespace {
// Why each object must be touchable, the first reason found; objects in tree order.
void Collect(const SceneObject& object, const ComponentTypes& types, std::map<const SceneObject*, std::string>& reasons,
    std::vector<const SceneObject*>& order)
{
    // Returning here leaves out the children as well.
    if (!object.ActiveInHierarchy())
        return;
    auto add = [&](const SceneObject& touched, std::string why) {
        // emplace keeps an earlier reason, so an object enters the order once. The separate list
        // is needed because the map sorts by pointer, which would shuffle the errors between runs.
        if (reasons.emplace(&touched, std::move(why)).second)
            order.push_back(&touched);
    };
    for (auto& component : object.Components()) {
        if (!component->IsEnabled())
            continue;
        const ComponentType* type = types.Find(std::type_index(typeid(*component)));
        std::string name = type ? type->name : "a component";
        if (TakesPointer(*component))
            add(object, "its " + name + " takes a touch");
        // A pointer-driven detector picks what it works on from the hit query:
        // the objects it names are where the finger must go.
        if (dynamic_cast<const BaseActions*>(component.get()) && type)
            for (auto& setting : type->settings)
                if (setting.references)
                    for (const SceneObject* named : setting.references(*component))
                        if (named && named->ActiveInHierarchy())
                            add(*named, name + "." + setting.name + " on " + ObjectPath(object) + " is moved or touched there");
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Collect(*object.Child(i), types, reasons, order);
}
}

bool TakesPointer(const Component& component)
{
    return dynamic_cast<const PointerPressHandler*>(&component) || dynamic_cast<const PointerReleaseHandler*>(&component)
        || dynamic_cast<const PointerClickHandler*>(&component) || dynamic_cast<const DragBeginHandler*>(&component)
        || dynamic_cast<const DragHandler*>(&component) || dynamic_cast<const DragEndHandler*>(&component)
        || dynamic_cast<const DropHandler*>(&component);
}

float BottomEdge(const SceneObject& object)
{
    Vector2 size = object.Size();
    // Corners relative to the pivot: 200 x 100 with pivot (0.5, 0.5) spans (-100, -50) to (100,
    // 50).
    Vector2 low{-object.Pivot().x * size.x, -object.Pivot().y * size.y};
    Vector2 high{low.x + size.x, low.y + size.y};
    float bottom = INFINITY;
    // All four corners are tried, since rotation can make a different one the lowest.
    for (Vector2 corner : {low, high, Vector2{low.x, high.y}, Vector2{high.x, low.y}})
        bottom = std::min(bottom, object.LocalToScreen(corner).y);
    return bottom;
}

float BannerTopEdge() { return BannerHeightPixels(Application::Dpi(), Application::ScreenSize()); }

DataErrors CheckBannerClearance(
    const std::string& file, const std::vector<std::unique_ptr<SceneObject>>& roots, const ComponentTypes& types)
{
    DataErrors errors;
    std::map<const SceneObject*, std::string> reasons;
    std::vector<const SceneObject*> order;
    for (auto& root : roots)
        Collect(*root, types, reasons, order);
    const float top = BannerTopEdge();
    for (const SceneObject* object : order) {
        float bottom = BottomEdge(*object);
        // Half a pixel of slack absorbs rounding: with top = 150, a bottom of 149.6 passes, while
        // 140.2 is reported as 10 px under.
        if (bottom < top - 0.5f)
            errors.push_back({file + " at " + ObjectPath(*object), "",
                reasons[object] + ", but it reaches " + std::to_string(static_cast<int>(std::ceil(top - bottom)))
                    + " px under the banner's top edge (y = " + std::to_string(static_cast<int>(std::ceil(top))) + ")"});
    }
    return errors;
}
