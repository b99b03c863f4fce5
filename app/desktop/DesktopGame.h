// The game in a desktop window: the phone screen scaled to fit with the
// device panel beside it, the mouse as the first finger, keys for the rest.
#pragma once

#include <SDL.h>
#include <string>

#include "app/Options.h"
#include "app/window/Renderer.h"
#include "platform/Math.h"

// Returns the process exit code: 2 when there is no display to open a window on.
int RunDesktop(const Options& options);
// The window's mouse and keyboard controls, one per line, for --help.
std::string DesktopKeysHelp();

// The panel keeps its width in window pixels whatever the window's size.
constexpr int devicePanelWidth = 260;

// Where the phone screen and the device panel sit in a window: the panel
// along the right edge, the screen as large as fits in the rest, centred
// with bars on the sides that are left over.
struct WindowLayout {
    ScreenPlacement screen;
    SDL_Rect phone{0, 0, 0, 0};
    SDL_Rect panel{0, 0, 0, 0};
};
WindowLayout LayOutWindow(
    int windowWidth, int windowHeight, Vector2 logicalSize = {1080, 1920}, int panelWidth = devicePanelWidth);

// Window pixels (y down) to logical screen pixels (y up), and back.
Vector2 WindowToLogical(const WindowLayout& layout, Vector2 window);
Vector2 LogicalToWindow(const WindowLayout& layout, Vector2 logical);
// The simulated second finger of a pinch: the first mirrored about where the drag began.
Vector2 MirroredFinger(Vector2 anchor, Vector2 finger);
