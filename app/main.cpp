// outwit: the desktop game, the headless runner and the data tools.
#include "app/Outwit.h"

int main(int argc, char** argv) { return RunOutwit(argc, argv); }
