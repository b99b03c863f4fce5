// The command line of the outwit executable.
#pragma once

int RunOutwit(int argc, char** argv);
