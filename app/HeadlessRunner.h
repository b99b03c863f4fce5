// The game without a window: the same session and frame loop as the desktop
// game, with input from a script instead of a player and time from a fixed
// frame step instead of the clock. It draws nothing.
#pragma once

#include <iosfwd>

#include "app/Options.h"

// Plays options.script and runs for options.seconds of game time (both: until
// both are done; neither: 10 seconds), then quits as closing the app does,
// unless the script ended with "kill". With options.trace every trace record
// goes to out as one JSON line the moment it is made. Returns the exit code.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);
