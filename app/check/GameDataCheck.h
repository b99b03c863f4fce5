// Checks that span files: every level the start-up scene promises has its
// scene and a question record in every language, and every UI file holds
// the keys the code looks up.
#pragma once

#include <filesystem>

#include "platform/Result.h"

// Runs only where the assets have a start-up scene (fixture folders may not).
DataErrors CheckGameData(const std::filesystem::path& assets);
