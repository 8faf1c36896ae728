// The table itself: the calls here are the table's, not routed through it.
#define KORVANE_SDL_API_TABLE_ONLY
#include "engine/present/sdl_api.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine::present_detail {

namespace {

// Returns a usable handle or ends the program, so Load needs no checks of its own.
void* Open(const char* library)
{
    // RTLD_NOW resolves the library's functions here, so a gap shows at opening and not in a later
    // call; RTLD_GLOBAL offers its symbols to libraries opened after it.
    void* handle = dlopen(library, RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        // dlerror may return null, which must not reach %s.
        const char* reason = dlerror();
        std::fprintf(stderr, "cannot open %s: %s\n", library, reason ? reason : "unknown error");
        std::abort();
    }
    return handle;
}

// F is deduced from the table member, so the address takes the type that the SDL header declares.
template <class F> void Take(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function) {
        std::fprintf(stderr, "the SDL function %s is missing\n", name);
        std::abort();
    }
}

// Returns with every pointer set or not at all.
SdlApi Load()
{
    SdlApi api;
    void* sdl = Open("libSDL2-2.0.so.0");
    void* image = Open("libSDL2_image-2.0.so.0");
    void* mixer = Open("libSDL2_mixer-2.0.so.0");
    void* ttf = Open("libSDL2_ttf-2.0.so.0");
#define KORVANE_TAKE_SDL(name) Take(sdl, #name, api.name);
#define KORVANE_TAKE_IMAGE(name) Take(image, #name, api.name);
#define KORVANE_TAKE_MIXER(name) Take(mixer, #name, api.name);
#define KORVANE_TAKE_TTF(name) Take(ttf, #name, api.name);
    KORVANE_SDL_FUNCTIONS(KORVANE_TAKE_SDL)
    KORVANE_SDL_IMAGE_FUNCTIONS(KORVANE_TAKE_IMAGE)
    KORVANE_SDL_MIXER_FUNCTIONS(KORVANE_TAKE_MIXER)
    KORVANE_SDL_TTF_FUNCTIONS(KORVANE_TAKE_TTF)
    return api;
}

} // namespace

const SdlApi& Sdl()
{
    // Filled once, even when several threads call; the handles are never closed, so the pointers
    // stay valid.
    static const SdlApi api = Load();
    return api;
}

} // namespace engine::present_detail
