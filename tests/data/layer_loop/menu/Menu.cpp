// A menu that calls the adverts: the allowed direction.
#include "ads/Adverts.h"
