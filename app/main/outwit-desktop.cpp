// outwit-desktop: the whole game, with the window, the renderer, sound and
// the data check. `outwit` hands it every command line that needs them.
#include "app/desktop/Outwit.h"

int main(int argc, char** argv) { return RunOutwit(argc, argv); }
