// Includes low only.
#pragma once
#include "low/Low.h"
