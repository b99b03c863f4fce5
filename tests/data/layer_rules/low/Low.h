// Includes nothing of the others.
#pragma once
