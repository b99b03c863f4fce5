// The game in a desktop window, with the device panel beside the phone screen.
#pragma once

#include "app/Options.h"

// Returns the process exit code.
int RunDesktop(const Options& options);
