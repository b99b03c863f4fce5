// The game in a desktop window: the phone screen scaled to fit with the
// device panel beside it, the mouse as the first finger, keys for the rest.
#pragma once

#include <string>

#include "app/Options.h"
#include "platform/Math.h"

// Returns the process exit code: 2 when there is no display to open a window on.
int RunDesktop(const Options& options);
// The window's mouse and keyboard controls, one per line, for --help.
std::string DesktopKeysHelp();

// The panel keeps its width in window pixels whatever the window's size.
constexpr int devicePanelWidth = 260;

// The simulated second finger of a pinch: the first mirrored about where the drag began.
Vector2 MirroredFinger(Vector2 anchor, Vector2 finger);
