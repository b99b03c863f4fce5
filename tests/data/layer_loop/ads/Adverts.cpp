// An advert manager that reaches into a menu, as the loop once did.
#include "core/State.h"
#include "menu/Menu.h"
