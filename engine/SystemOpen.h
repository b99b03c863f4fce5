// Handing an address to the desktop's opener, without a shell.
#pragma once

#include <string_view>

// An address the system may open: not empty, no leading '-' (it would read
// as an option), no control characters.
bool IsOpenableAddress(std::string_view address);
// Runs xdg-open with the address as its one argument; does not wait.
bool OpenWithSystem(std::string_view address);
