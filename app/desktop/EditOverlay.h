// What `outwit --edit` draws over the phone's screen in the window: the
// errors of files that no longer load, over the last good picture.
#pragma once

#include <SDL.h>

#include <filesystem>

#include "platform/Result.h"

class TextCache;
class FontMetrics;

// Each error as `outwit check` prints it (the file named under the assets
// folder), wrapped to the phone's width, on a dark band from the top.
void DrawReloadErrors(SDL_Renderer* target, TextCache& texts, FontMetrics& metrics, SDL_Rect phone, const DataErrors& errors,
    const std::filesystem::path& assets);
