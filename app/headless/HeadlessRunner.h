// The game without a window: the same session and frame loop as the desktop
// game, with input from a script instead of a player and time from a fixed
// frame step instead of the clock. It draws nothing.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/LiveReload.h"
#include "app/Options.h"

class GameSession;
// Writes the session's screen to a PNG; false with the reason when it cannot.
using ScreenshotWriter = bool (*)(GameSession&, const std::filesystem::path&, std::string* error);

// Plays options.script and runs for options.seconds of game time (both: until
// both are done; neither: 10 seconds), then quits as closing the app does,
// unless the script ended with "kill". With options.trace every trace record
// goes to out as one JSON line the moment it is made. Returns the exit code.
// Screenshots need the renderer, which only the desktop build has; without a
// writer a run that asks for one fails before it starts. So does one with
// options.edit but no check of the scenes it reloads (app/check is the
// desktop build's); with one, the folder is watched and "reload" steps play.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err, ScreenshotWriter writeScreenshot,
    LiveReload::Check editCheck = nullptr);
