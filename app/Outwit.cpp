/*
 * Ignores its arguments, prints one notice and returns 1.
 */
#include "app/Outwit.h"

#include <cstdio>

int RunOutwit(int, char**)
{
    std::puts("outwit: the command line is not wired yet");
    return 1;
}
