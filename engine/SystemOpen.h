// Handing an address to the desktop's opener, without a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why the system must not be handed this address, or nothing when it may:
// only https:, http: and mailto: addresses (a mailto: without attachment
// parameters), as well-formed UTF-8 with no control, invisible or
// direction-changing characters and no surrounding spaces.
std::optional<std::string> RefusedAddress(std::string_view address);
bool IsOpenableAddress(std::string_view address);
// Runs the opener (xdg-open) with the address as its one argument; does not
// wait, and the child is reaped when it ends.
bool OpenWithSystem(std::string_view address, const char* opener = "xdg-open");
