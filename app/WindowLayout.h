// Where the phone screen sits on a platform's drawing target (a desktop
// window, a page's canvas): as large as fits, centred, with bars on the sides
// that are left over, and a panel of its own along the right edge where the
// platform has one (the desktop's device panel).
#pragma once

#include "app/DrawList.h"
#include "platform/Math.h"

// A rectangle of the target's pixels, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool Contains(int pointX, int pointY) const { return pointX >= x && pointY >= y && pointX < x + w && pointY < y + h; }
};

struct WindowLayout {
    ScreenPlacement screen;
    PixelRect phone;
    PixelRect panel;
};
// quarterTurns turns the phone picture counter-clockwise: on its side it
// fits the area as a landscape screen.
WindowLayout LayOutWindow(
    int windowWidth, int windowHeight, Vector2 logicalSize = {1080, 1920}, int panelWidth = 0, int quarterTurns = 0);

// Target pixels (y down) to logical screen pixels (y up), and back.
Vector2 WindowToLogical(const WindowLayout& layout, Vector2 window);
Vector2 LogicalToWindow(const WindowLayout& layout, Vector2 logical);
// A logical point kept on the screen: a finger dragged past its edge stays at the edge.
Vector2 ClampToScreen(const WindowLayout& layout, Vector2 logical);
