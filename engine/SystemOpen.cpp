#include "engine/SystemOpen.h"

#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

bool IsOpenableAddress(std::string_view address)
{
    if (address.empty() || address.front() == '-')
        return false;
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

bool OpenWithSystem(std::string_view address)
{
    if (!IsOpenableAddress(address))
        return false;
    std::string program = "xdg-open";
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        return false;
    // Reap it later without blocking the frame.
    waitpid(child, nullptr, WNOHANG);
    return true;
}
