// The SDL functions that decode pictures and sounds, loaded when the first
// picture or sound is decoded rather than linked: a headless run that
// decodes nothing never maps SDL and the fifty libraries it pulls in. The
// desktop build has them linked already and gets the same functions.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

struct MediaLibraries {
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::SDL_RWclose) RWclose = nullptr;
    decltype(&::SDL_ConvertSurfaceFormat) ConvertSurfaceFormat = nullptr;
    decltype(&::SDL_FreeSurface) FreeSurface = nullptr;
    decltype(&::SDL_LockSurface) LockSurface = nullptr;
    decltype(&::SDL_UnlockSurface) UnlockSurface = nullptr;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&::SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&::SDL_ConvertAudio) ConvertAudio = nullptr;
    decltype(&::IMG_LoadTyped_RW) ImageLoadTyped = nullptr;
    decltype(&::IMG_LoadSizedSVG_RW) ImageLoadSizedSvg = nullptr;

    // The loaded functions, or nullptr (with the reason) when the libraries
    // cannot be loaded; tried once.
    static const MediaLibraries* Get(const char** whyNot = nullptr);
};
