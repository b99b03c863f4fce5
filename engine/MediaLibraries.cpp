/*
 * Fills one table of SDL and SDL_image function pointers, from the linked symbols under Emscripten
 * and through dlopen and dlsym elsewhere. Get runs Load on its first call, keeps the result in a
 * static, and hands out the table only when it is complete, with the reason text otherwise.
 */
#include "engine/MediaLibraries.h"

#include <algorithm>
#include <iterator>
#include <string>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace {
struct Loaded {
    MediaLibraries functions;
    bool complete = false;
    std::string whyNot;
};

#ifdef __EMSCRIPTEN__
// Linked statically there: no loading at run time.
Loaded Load()
{
    Loaded loaded;
    auto& f = loaded.functions;
    f.GetError = &::SDL_GetError;
    f.RWFromFile = &::SDL_RWFromFile;
    f.RWFromConstMem = &::SDL_RWFromConstMem;
    f.RWclose = &::SDL_RWclose;
    f.ConvertSurfaceFormat = &::SDL_ConvertSurfaceFormat;
    f.FreeSurface = &::SDL_FreeSurface;
    f.LockSurface = &::SDL_LockSurface;
    f.UnlockSurface = &::SDL_UnlockSurface;
    f.LoadWAV_RW = &::SDL_LoadWAV_RW;
    f.FreeWAV = &::SDL_FreeWAV;
    f.BuildAudioCVT = &::SDL_BuildAudioCVT;
    f.ConvertAudio = &::SDL_ConvertAudio;
    f.ImageLoadTyped = &::IMG_LoadTyped_RW;
    f.ImageLoadSizedSvg = &::IMG_LoadSizedSVG_RW;
    loaded.complete = true;
    return loaded;
}
#else
// T comes from the table's member, so the cast follows the signature declared in the SDL headers.
// The reason keeps the first missing name, since later failures find it already filled.
template<typename T>
bool Find(void* library, const char* name, T& into, std::string& whyNot)
{
    into = reinterpret_cast<T>(dlsym(library, name));
    if (!into && whyNot.empty())
        whyNot = std::string("no ") + name + " in the SDL libraries";
    return into != nullptr;
}

Loaded Load()
{
    Loaded loaded;
    // Already in the process when the desktop build linked them; loaded
    // for good otherwise (pictures and sounds are decoded on demand all run).
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    // Tried only after SDL itself opened, so dlerror below describes the load that failed first.
    void* image = sdl ? dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_GLOBAL) : nullptr;
    if (!sdl || !image) {
        // dlerror may return null, which must not reach the string concatenation.
        const char* error = dlerror();
        loaded.whyNot = std::string("SDL2 and SDL2_image cannot be loaded: ") + (error ? error : "unknown error");
        return loaded;
    }
    auto& f = loaded.functions;
    std::string& why = loaded.whyNot;
    // Every name is looked up, so that the message lists all that are missing.
    const bool found[] = {
        Find(sdl, "SDL_GetError", f.GetError, why),
        Find(sdl, "SDL_RWFromFile", f.RWFromFile, why),
        Find(sdl, "SDL_RWFromConstMem", f.RWFromConstMem, why),
        Find(sdl, "SDL_RWclose", f.RWclose, why),
        Find(sdl, "SDL_ConvertSurfaceFormat", f.ConvertSurfaceFormat, why),
        Find(sdl, "SDL_FreeSurface", f.FreeSurface, why),
        Find(sdl, "SDL_LockSurface", f.LockSurface, why),
        Find(sdl, "SDL_UnlockSurface", f.UnlockSurface, why),
        Find(sdl, "SDL_LoadWAV_RW", f.LoadWAV_RW, why),
        Find(sdl, "SDL_FreeWAV", f.FreeWAV, why),
        Find(sdl, "SDL_BuildAudioCVT", f.BuildAudioCVT, why),
        Find(sdl, "SDL_ConvertAudio", f.ConvertAudio, why),
        Find(image, "IMG_LoadTyped_RW", f.ImageLoadTyped, why),
        Find(image, "IMG_LoadSizedSVG_RW", f.ImageLoadSizedSvg, why),
    };
    // One missing symbol withholds the whole table, so callers of Get need not test single
    // pointers.
    loaded.complete = std::all_of(std::begin(found), std::end(found), [](bool one) { return one; });
    return loaded;
}
#endif
}

const MediaLibraries* MediaLibraries::Get(const char** whyNot)
{
    // Initialised once, even with several threads calling; a failure is remembered too and not
    // retried.
    static const Loaded loaded = Load();
    // The text belongs to the static, so the pointer outlasts this call; it is empty on success.
    if (whyNot)
        *whyNot = loaded.whyNot.c_str();
    return loaded.complete ? &loaded.functions : nullptr;
}
