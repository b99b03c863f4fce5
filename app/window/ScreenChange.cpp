#include "app/window/ScreenChange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/window/Renderer.h"

namespace {
// A change smaller than this, in target pixels, is not seen: a slow idle
// bob then costs a redraw every few frames, not every frame.
constexpr float visibleShift = 1.0f;
constexpr float visibleColour = 1.0f / 255;
constexpr int tile = 32;

std::array<Vector2, 4> Corners(const DrawItem& item, Vector2 scale, const ScreenPlacement& placement)
{
    Vector2 half{std::abs(item.size.x) * scale.x / 2, std::abs(item.size.y) * scale.y / 2};
    float radians = item.rotation * std::numbers::pi_v<float> / 180;
    float c = std::cos(radians), s = std::sin(radians);
    std::array<Vector2, 4> corners;
    int i = 0;
    for (float x : {-half.x, half.x})
        for (float y : {-half.y, half.y})
            corners[i++] = LogicalToTarget(placement, item.centre + Vector2{x * c - y * s, x * s + y * c});
    return corners;
}

float Shift(const DrawItem& a, const DrawItem& b, const ScreenPlacement& placement)
{
    // Text is drawn at its own scale and stretch inside the label's box.
    auto scaleOf = [](const DrawItem& item) {
        bool text = item.kind == DrawItem::Kind::Text || item.kind == DrawItem::Kind::Field;
        return text ? Vector2{item.textScale * std::abs(item.stretch.x), item.textScale * std::abs(item.stretch.y)}
                    : Vector2{1, 1};
    };
    auto from = Corners(a, scaleOf(a), placement), to = Corners(b, scaleOf(b), placement);
    float most = 0;
    for (std::size_t i = 0; i < from.size(); ++i)
        most = std::max({most, std::abs(from[i].x - to[i].x), std::abs(from[i].y - to[i].y)});
    return most;
}

bool LooksTheSame(const DrawItem& a, const DrawItem& b, const ScreenPlacement& placement)
{
    DrawItem placedLikeA = b;
    placedLikeA.centre = a.centre;
    placedLikeA.size = a.size;
    placedLikeA.rotation = a.rotation;
    placedLikeA.stretch = a.stretch;
    placedLikeA.textScale = a.textScale;
    placedLikeA.color = a.color;
    if (!(placedLikeA == a))
        return false;  // another picture, text, part or kind
    // A mirrored axis flips the picture however small the item is.
    if ((a.size.x < 0) != (b.size.x < 0) || (a.size.y < 0) != (b.size.y < 0))
        return false;
    float colour = std::max({std::abs(a.color.r - b.color.r), std::abs(a.color.g - b.color.g), std::abs(a.color.b - b.color.b),
        std::abs(a.color.a - b.color.a)});
    return colour < visibleColour && Shift(a, b, placement) < visibleShift;
}
}

bool SeenChange(const std::vector<DrawItem>& shown, const std::vector<DrawItem>& next, const ScreenPlacement& placement)
{
    if (shown.size() != next.size())
        return true;
    for (std::size_t i = 0; i < next.size(); ++i)
        if (!(shown[i] == next[i]) && !LooksTheSame(shown[i], next[i], placement))
            return true;
    return false;
}

ScreenChange ChangeBetween(
    Renderer& renderer, const std::vector<DrawItem>& shown, const std::vector<DrawItem>& next, const ScreenPlacement& placement)
{
    if (shown.size() != next.size())
        return {ScreenChange::Extent::Whole, {}};
    if (!SeenChange(shown, next, placement))
        return {};
    // Every item that differs at all is drawn again, the unseen changes too,
    // so no small change is left behind to add up.
    ScreenChange change;
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (shown[i] == next[i])
            continue;
        for (const DrawItem* item : {&shown[i], &next[i]}) {
            SDL_Rect bounds = renderer.Bounds(*item, placement);
            if (change.extent == ScreenChange::Extent::None)
                change.area = bounds;
            else
                SDL_UnionRect(&change.area, &bounds, &change.area);
            change.extent = ScreenChange::Extent::Part;
        }
    }
    // SDL samples a scaled picture cut by the clip a shade differently from
    // the whole one (its slice may sit a pixel off): on a grid the cuts stay
    // where they were from frame to frame, so a slice never flickers.
    auto down = [](int v) { return (v >= 0 ? v / tile : -((tile - 1 - v) / tile)) * tile; };
    int left = down(change.area.x), top = down(change.area.y);
    int right = down(change.area.x + change.area.w + tile - 1), bottom = down(change.area.y + change.area.h + tile - 1);
    change.area = {left, top, right - left, bottom - top};
    return change;
}
