/*
 * Finds the object a tap would reach and describes it as text. InspectAt asks the session's
 * pointer dispatch for the hits at a point, settles on one object and copies its geometry and
 * components into an Inspection; InspectionLines formats that copy without going back to the
 * session. The Inspection still holds a plain pointer to the object, which does not keep the
 * object alive.
 */
#include "app/desktop/Inspector.h"

#include <cmath>
#include <typeindex>

#include "app/GameSession.h"
#include "app/check/BannerClearanceCheck.h"
#include "engine/PointerDispatch.h"
#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"
#include "platform/UiHits.h"

namespace {
// A disabled component does not count, so the climb in InspectAt passes an object whose only
// handler is switched off.
bool HandlesTouch(const SceneObject& object)
{
    for (auto& component : object.Components())
        if (component->IsEnabled() && TakesPointer(*component))
            return true;
    return false;
}

// At most one decimal: 12.34 becomes "12.300000" and then "12.3", while 5 goes through "5." to
// "5". A value such as -0.04 rounds to "-0" and is shown as "0".
std::string Number(float value)
{
    float rounded = std::round(value * 10) / 10;
    std::string text = std::to_string(rounded);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string Pair(Vector2 value) { return "[" + Number(value.x) + ", " + Number(value.y) + "]"; }
}

std::optional<Inspection> InspectAt(GameSession& session, Vector2 point)
{
    std::vector<UiHit> hits;
    session.GetWorld().Pointers().Query(point, hits);
    if (hits.empty())
        return std::nullopt;
    // As a press goes: the front-most hit, then up its parents to a handler.
    const SceneObject* reached = hits.front().object;
    // Objects behind the front one are not tried. When no parent handles touches either, reached
    // stays the front hit.
    for (const SceneObject* up = reached; up; up = up->Parent())
        if (HandlesTouch(*up)) {
            reached = up;
            break;
        }

    Inspection inspection;
    inspection.object = reached;
    inspection.path = ObjectPath(*reached);
    inspection.position = reached->LocalToScreen({0, 0});
    inspection.size = reached->Size();
    inspection.pivot = reached->Pivot();
    // Local coordinates have the pivot at the origin: a size of 200 by 100 with pivot (0.5, 0)
    // runs from (-100, 0) to (100, 100).
    Vector2 low{-inspection.pivot.x * inspection.size.x, -inspection.pivot.y * inspection.size.y};
    Vector2 high{low.x + inspection.size.x, low.y + inspection.size.y};
    // Each corner is converted by itself, so a turned object keeps its shape. They go round the
    // rectangle in order, as the outline is drawn.
    inspection.corners = {reached->LocalToScreen(low), reached->LocalToScreen({high.x, low.y}), reached->LocalToScreen(high),
        reached->LocalToScreen({low.x, high.y})};
    inspection.takesTouch = HandlesTouch(*reached);
    // Half a unit of overlap is tolerated: with the banner's top at 100, an edge at 99.6 passes
    // and one at 99.4 is flagged.
    inspection.underBanner = inspection.takesTouch && BottomEdge(*reached) < BannerTopEdge() - 0.5f;
    for (auto& component : reached->Components()) {
        InspectedComponent shown;
        const ComponentType* type = session.Types().Find(std::type_index(typeid(*component)));
        shown.type = type ? type->name : "(a component of code)";
        shown.enabled = component->IsEnabled();
        if (const ComponentSource* source = session.SourceOf(*component)) {
            shown.settings = source->settings;
            shown.source = source->file + ":" + source->pointer;
        }
        inspection.components.push_back(std::move(shown));
    }
    return inspection;
}

std::vector<std::string> InspectionLines(const Inspection& inspection)
{
    std::vector<std::string> lines;
    // The path must come first, since DrawBand styles the first line as the heading.
    lines.push_back(inspection.path);
    lines.push_back(
        "position " + Pair(inspection.position) + "  size " + Pair(inspection.size) + "  pivot " + Pair(inspection.pivot));
    if (!inspection.takesTouch)
        lines.push_back("takes no touch: a tap here reaches nothing");
    if (inspection.underBanner)
        lines.push_back("UNDER THE BANNER: a phone's advert takes this touch (outwit check refuses it)");
    for (auto& component : inspection.components) {
        lines.push_back(component.type + (component.enabled ? "" : " (disabled)"));
        for (auto& setting : component.settings)
            lines.push_back("    " + setting);
    }
    return lines;
}
