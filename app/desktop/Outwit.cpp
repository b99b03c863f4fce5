/*
 * Passes the arguments after the program's name to RunCommandLine with the standard streams.
 */
#include "app/desktop/Outwit.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/command/CommandLine.h"

int RunOutwit(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunCommandLine(arguments, std::cout, std::cerr);
}
