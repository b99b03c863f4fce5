/*
 * Fits the phone's logical screen into the window area left of the panel, and converts points
 * through the resulting placement.
 */
#include "app/WindowLayout.h"

#include <algorithm>
#include <cmath>

WindowLayout LayOutWindow(int windowWidth, int windowHeight, Vector2 logicalSize, int panelWidth, int quarterTurns)
{
    WindowLayout layout;
    // At least 1 pixel, so a window narrower than the panel still gives a positive scale.
    int areaWidth = std::max(windowWidth - panelWidth, 1);
    int areaHeight = std::max(windowHeight, 1);
    // Set before Turns() is asked; an odd count swaps the sides.
    layout.screen.quarterTurns = quarterTurns;
    bool onItsSide = layout.screen.Turns() % 2 == 1;
    Vector2 seen = onItsSide ? Vector2{logicalSize.y, logicalSize.x} : logicalSize;
    // The smaller ratio makes both sides fit: a 1000 x 960 area for 1080 x 1920 gives 0.5, a 540 x
    // 960 picture with left = 230.
    float scale = std::min(areaWidth / seen.x, areaHeight / seen.y);
    float width = seen.x * scale;
    float height = seen.y * scale;
    layout.screen = {(areaWidth - width) / 2, (areaHeight - height) / 2, scale, logicalSize, quarterTurns};
    layout.phone = {static_cast<int>(std::lround(layout.screen.left)), static_cast<int>(std::lround(layout.screen.top)),
        static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
    layout.panel = {std::max(windowWidth - panelWidth, 0), 0, std::min(panelWidth, windowWidth), windowHeight};
    return layout;
}

Vector2 WindowToLogical(const WindowLayout& layout, Vector2 window) { return TargetToLogical(layout.screen, window); }
Vector2 LogicalToWindow(const WindowLayout& layout, Vector2 logical) { return LogicalToTarget(layout.screen, logical); }

Vector2 ClampToScreen(const WindowLayout& layout, Vector2 logical)
{
    Vector2 size = layout.screen.logicalSize;
    return {std::clamp(logical.x, 0.0f, size.x), std::clamp(logical.y, 0.0f, size.y)};
}
