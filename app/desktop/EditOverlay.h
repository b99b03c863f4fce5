// What `outwit --edit` draws over the phone's screen in the window: the
// errors of files that no longer load, over the last good picture, and the
// inspector's outline and notes.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>

#include "app/WindowLayout.h"
#include "app/desktop/Inspector.h"
#include "platform/Result.h"

class TextCache;
class FontMetrics;

// Each error as `outwit check` prints it (the file named under the assets
// folder), wrapped to the phone's width, on a dark band from the top.
void DrawReloadErrors(SDL_Renderer* target, TextCache& texts, FontMetrics& metrics, SDL_Rect phone, const DataErrors& errors,
    const std::filesystem::path& assets);

// The inspected object outlined (red when it takes a touch under the
// banner), and its lines on a band at the top or, when the mouse is in the
// upper half, at the bottom of the phone.
// Without an inspection (nothing under the mouse catches a touch) the band says so.
void DrawInspection(SDL_Renderer* target, TextCache& texts, FontMetrics& metrics, const WindowLayout& layout,
    const std::optional<Inspection>& inspection, bool mouseInUpperHalf);
