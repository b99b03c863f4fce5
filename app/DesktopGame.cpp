#include "app/DesktopGame.h"

#include <cstdio>

// FIXME: the window comes with the desktop front end; until then the headless runner is the way to play.
int RunDesktop(const Options&)
{
    std::fprintf(stderr, "outwit: the desktop window is not built yet; use --headless\n");
    return 1;
}
