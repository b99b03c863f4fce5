// Includes low only.
#include "low/Low.h"
