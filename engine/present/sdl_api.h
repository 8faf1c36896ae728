// The SDL libraries (SDL2 and its text, image and sound libraries) are opened when the presenters
// first need them, not when the program starts: a headless run that draws nothing loads none of
// them. The sources of this folder include this header in place of the SDL headers; it routes
// each SDL function they call through the table of the opened libraries. A library that does not
// open stops the program with the loader's reason, as a missing library did at start-up before.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine::present_detail {

// SdlApi expands this list into pointer members, and Load expands it again into lookups by the
// same spelling, so a name entered here reaches both. A function also needs its routing line
// further down. With a routing line but no entry here, a call does not compile; with an entry but
// no routing line, the call names the library's own symbol, past the table, and needs the library
// at link time. The order of the entries has no effect, since each is found by name.
#define KORVANE_SDL_FUNCTIONS(X)                                                                                       \
    X(SDL_ConvertSurfaceFormat)                                                                                        \
    X(SDL_CreateRGBSurfaceWithFormat)                                                                                  \
    X(SDL_CreateRenderer)                                                                                              \
    X(SDL_CreateSoftwareRenderer)                                                                                      \
    X(SDL_CreateTexture)                                                                                               \
    X(SDL_CreateTextureFromSurface)                                                                                    \
    X(SDL_CreateWindow)                                                                                                \
    X(SDL_DestroyRenderer)                                                                                             \
    X(SDL_DestroyTexture)                                                                                              \
    X(SDL_DestroyWindow)                                                                                               \
    X(SDL_FreeSurface)                                                                                                 \
    X(SDL_GetClipboardText)                                                                                            \
    X(SDL_GetDisplayUsableBounds)                                                                                      \
    X(SDL_GetError)                                                                                                    \
    X(SDL_GetRendererOutputSize)                                                                                       \
    X(SDL_GetWindowID)                                                                                                 \
    X(SDL_GetWindowSize)                                                                                               \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_OpenURL)                                                                                                     \
    X(SDL_PollEvent)                                                                                                   \
    X(SDL_PushEvent)                                                                                                   \
    X(SDL_QueryTexture)                                                                                                \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_RenderClear)                                                                                                 \
    X(SDL_RenderCopy)                                                                                                  \
    X(SDL_RenderCopyEx)                                                                                                \
    X(SDL_RenderFillRect)                                                                                              \
    X(SDL_RenderFillRects)                                                                                             \
    X(SDL_RenderFlush)                                                                                                 \
    X(SDL_RenderGeometry)                                                                                              \
    X(SDL_RenderPresent)                                                                                               \
    X(SDL_RenderReadPixels)                                                                                            \
    X(SDL_RenderSetClipRect)                                                                                           \
    X(SDL_SetClipboardText)                                                                                            \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_SetRenderDrawBlendMode)                                                                                      \
    X(SDL_SetRenderDrawColor)                                                                                          \
    X(SDL_SetRenderTarget)                                                                                             \
    X(SDL_SetTextureAlphaMod)                                                                                          \
    X(SDL_SetTextureBlendMode)                                                                                         \
    X(SDL_SetTextureColorMod)                                                                                          \
    X(SDL_UpdateTexture)                                                                                               \
    X(SDL_free)                                                                                                        \
    X(SDL_RWFromFile)

// Load looks each list up through the handle of its own library. An IMG_ name placed in the SDL
// list would be searched for in SDL2, not be found, and end the program at the first call through
// the table.
#define KORVANE_SDL_IMAGE_FUNCTIONS(X)                                                                                 \
    X(IMG_Init)                                                                                                        \
    X(IMG_Load)                                                                                                        \
    X(IMG_LoadTexture)                                                                                                 \
    X(IMG_SavePNG)

// An entry has to be a function that the header declares, since the table takes its type from
// &::name; a header offering Mix_LoadWAV or Mix_PlayChannel as a macro alone does not fit this
// list.
#define KORVANE_SDL_MIXER_FUNCTIONS(X)                                                                                 \
    X(Mix_AllocateChannels)                                                                                            \
    X(Mix_CloseAudio)                                                                                                  \
    X(Mix_FreeChunk)                                                                                                   \
    X(Mix_HaltChannel)                                                                                                 \
    X(Mix_LoadWAV)                                                                                                     \
    X(Mix_OpenAudio)                                                                                                   \
    X(Mix_Pause)                                                                                                       \
    X(Mix_PlayChannel)                                                                                                 \
    X(Mix_Playing)                                                                                                     \
    X(Mix_Resume)                                                                                                      \
    X(Mix_Volume)

// The four lists are resolved together, so a missing TTF_ function stops a program that draws
// pictures but no text.
#define KORVANE_SDL_TTF_FUNCTIONS(X)                                                                                   \
    X(TTF_CloseFont)                                                                                                   \
    X(TTF_Init)                                                                                                        \
    X(TTF_OpenFont)                                                                                                    \
    X(TTF_Quit)                                                                                                        \
    X(TTF_RenderUTF8_Blended)                                                                                          \
    X(TTF_SetFontStyle)                                                                                                \
    X(TTF_SizeUTF8)

// Holds plain pointers with no destructor to run, so the table can still be called while other
// static objects are being destroyed. The members carry the SDL names unchanged, which the routing
// lines rely on.
struct SdlApi {
// For SDL_PollEvent this gives decltype(&::SDL_PollEvent) SDL_PollEvent = nullptr. The leading ::
// ties the type to the header's declaration and not to the member of the same name.
#define KORVANE_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    // These expansions have to stand before the routing lines: after them, the names in the lists
    // would turn into expressions calling Sdl() and could no longer name members.
    KORVANE_SDL_FUNCTIONS(KORVANE_SDL_MEMBER)
    KORVANE_SDL_IMAGE_FUNCTIONS(KORVANE_SDL_MEMBER)
    KORVANE_SDL_MIXER_FUNCTIONS(KORVANE_SDL_MEMBER)
    KORVANE_SDL_TTF_FUNCTIONS(KORVANE_SDL_MEMBER)
#undef KORVANE_SDL_MEMBER
};

// The table, with the libraries opened on the first call.
const SdlApi& Sdl();

} // namespace engine::present_detail

#ifndef KORVANE_SDL_API_TABLE_ONLY
// From here on an SDL name stands for the table's pointer: SDL_PollEvent(&event) becomes
// (::engine::present_detail::Sdl().SDL_PollEvent)(&event). The preprocessor does not expand a name
// again inside its own expansion, so the inner name still reaches the member. The lines follow the
// SDL headers, whose declarations they would otherwise rewrite. sdl_api.cpp leaves them out,
// because api.SDL_PollEvent in Load would expand into something that does not compile.
#define SDL_ConvertSurfaceFormat (::engine::present_detail::Sdl().SDL_ConvertSurfaceFormat)
#define SDL_CreateRGBSurfaceWithFormat (::engine::present_detail::Sdl().SDL_CreateRGBSurfaceWithFormat)
#define SDL_CreateRenderer (::engine::present_detail::Sdl().SDL_CreateRenderer)
// Draws into a surface in memory, with no window; that surface has to outlive the renderer.
#define SDL_CreateSoftwareRenderer (::engine::present_detail::Sdl().SDL_CreateSoftwareRenderer)
#define SDL_CreateTexture (::engine::present_detail::Sdl().SDL_CreateTexture)
// The texture gets its own copy of the pixels, so the surface can be freed straight after.
#define SDL_CreateTextureFromSurface (::engine::present_detail::Sdl().SDL_CreateTextureFromSurface)
#define SDL_CreateWindow (::engine::present_detail::Sdl().SDL_CreateWindow)
// Destroying a renderer takes its textures with it, so an owner of textures, such as SdlPainter,
// has to release them before this call.
#define SDL_DestroyRenderer (::engine::present_detail::Sdl().SDL_DestroyRenderer)
#define SDL_DestroyTexture (::engine::present_detail::Sdl().SDL_DestroyTexture)
#define SDL_DestroyWindow (::engine::present_detail::Sdl().SDL_DestroyWindow)
// Also takes the surfaces made by the image and text libraries, which hand out ordinary SDL
// surfaces.
#define SDL_FreeSurface (::engine::present_detail::Sdl().SDL_FreeSurface)
// The returned text belongs to the caller and goes back through SDL_free.
#define SDL_GetClipboardText (::engine::present_detail::Sdl().SDL_GetClipboardText)
#define SDL_GetDisplayUsableBounds (::engine::present_detail::Sdl().SDL_GetDisplayUsableBounds)
// Serves Mix_GetError, IMG_GetError and TTF_GetError too: the SDL2 headers define those as this
// name, which the preprocessor then expands to the table, so they need no entries. It gives the
// latest message, so read it right after the call that failed.
#define SDL_GetError (::engine::present_detail::Sdl().SDL_GetError)
#define SDL_GetRendererOutputSize (::engine::present_detail::Sdl().SDL_GetRendererOutputSize)
#define SDL_GetWindowID (::engine::present_detail::Sdl().SDL_GetWindowID)
#define SDL_GetWindowSize (::engine::present_detail::Sdl().SDL_GetWindowSize)
// SDL counts these calls per subsystem, so each success needs one SDL_QuitSubSystem of its own.
#define SDL_InitSubSystem (::engine::present_detail::Sdl().SDL_InitSubSystem)
#define SDL_OpenURL (::engine::present_detail::Sdl().SDL_OpenURL)
#define SDL_PollEvent (::engine::present_detail::Sdl().SDL_PollEvent)
#define SDL_PushEvent (::engine::present_detail::Sdl().SDL_PushEvent)
// Output pointers may be null; SdlPainter asks for the height alone, to turn rows counted from the
// bottom into rows counted from the top.
#define SDL_QueryTexture (::engine::present_detail::Sdl().SDL_QueryTexture)
#define SDL_QuitSubSystem (::engine::present_detail::Sdl().SDL_QuitSubSystem)
#define SDL_RenderClear (::engine::present_detail::Sdl().SDL_RenderClear)
#define SDL_RenderCopy (::engine::present_detail::Sdl().SDL_RenderCopy)
// The angle is in degrees and turns clockwise on the screen, so Fill passes a rotation of 30 as
// -30.
#define SDL_RenderCopyEx (::engine::present_detail::Sdl().SDL_RenderCopyEx)
#define SDL_RenderFillRect (::engine::present_detail::Sdl().SDL_RenderFillRect)
#define SDL_RenderFillRects (::engine::present_detail::Sdl().SDL_RenderFillRects)
// The renderer may hold draw calls back in a queue. Code that looks at a software renderer's
// surface directly has to flush first.
#define SDL_RenderFlush (::engine::present_detail::Sdl().SDL_RenderFlush)
// Without a texture the triangles take the vertex colours alone, and without indices the vertices
// are read in threes; Pie calls it that way.
#define SDL_RenderGeometry (::engine::present_detail::Sdl().SDL_RenderGeometry)
// The back buffer may hold anything afterwards, so a frame has to be cleared and painted in full,
// as SdlPainter::Paint does.
#define SDL_RenderPresent (::engine::present_detail::Sdl().SDL_RenderPresent)
// Reads the current render target; for a window this has to happen before SDL_RenderPresent.
#define SDL_RenderReadPixels (::engine::present_detail::Sdl().SDL_RenderReadPixels)
// The clip stays in force until it is replaced, and null switches it off.
#define SDL_RenderSetClipRect (::engine::present_detail::Sdl().SDL_RenderSetClipRect)
#define SDL_SetClipboardText (::engine::present_detail::Sdl().SDL_SetClipboardText)
#define SDL_SetHint (::engine::present_detail::Sdl().SDL_SetHint)
// Acts on shapes filled with the draw colour; textures follow their own mode, set by
// SDL_SetTextureBlendMode.
#define SDL_SetRenderDrawBlendMode (::engine::present_detail::Sdl().SDL_SetRenderDrawBlendMode)
// The colour holds for later fills and for SDL_RenderClear until it is set again.
#define SDL_SetRenderDrawColor (::engine::present_detail::Sdl().SDL_SetRenderDrawColor)
#define SDL_SetRenderTarget (::engine::present_detail::Sdl().SDL_SetRenderTarget)
// The value is kept by the texture, not by one draw. Where a cached texture is shared, each item
// has to set it, opaque items included, or it inherits the alpha of the item before.
#define SDL_SetTextureAlphaMod (::engine::present_detail::Sdl().SDL_SetTextureAlphaMod)
#define SDL_SetTextureBlendMode (::engine::present_detail::Sdl().SDL_SetTextureBlendMode)
#define SDL_SetTextureColorMod (::engine::present_detail::Sdl().SDL_SetTextureColorMod)
// The pitch counts bytes in a row, not pixels: a row of 64 RGBA pixels has a pitch of 256.
#define SDL_UpdateTexture (::engine::present_detail::Sdl().SDL_UpdateTexture)
#define SDL_free (::engine::present_detail::Sdl().SDL_free)
#define SDL_RWFromFile (::engine::present_detail::Sdl().SDL_RWFromFile)
#define IMG_Init (::engine::present_detail::Sdl().IMG_Init)
// Gives a surface in memory that belongs to no renderer, whereas IMG_LoadTexture goes straight to
// a texture of one renderer.
#define IMG_Load (::engine::present_detail::Sdl().IMG_Load)
#define IMG_LoadTexture (::engine::present_detail::Sdl().IMG_LoadTexture)
// Writes a surface, so what a renderer drew has to be read back into one first.
#define IMG_SavePNG (::engine::present_detail::Sdl().IMG_SavePNG)
#define Mix_AllocateChannels (::engine::present_detail::Sdl().Mix_AllocateChannels)
#define Mix_CloseAudio (::engine::present_detail::Sdl().Mix_CloseAudio)
#define Mix_FreeChunk (::engine::present_detail::Sdl().Mix_FreeChunk)
// A channel of -1 means all channels here, and likewise in Mix_Pause, Mix_Resume, Mix_Volume and
// Mix_Playing.
#define Mix_HaltChannel (::engine::present_detail::Sdl().Mix_HaltChannel)
#define Mix_LoadWAV (::engine::present_detail::Sdl().Mix_LoadWAV)
#define Mix_OpenAudio (::engine::present_detail::Sdl().Mix_OpenAudio)
#define Mix_Pause (::engine::present_detail::Sdl().Mix_Pause)
// Given -1, it takes a free channel and returns its number, or returns -1 when none is free. That
// result must be tested before it is used as a channel, because Mix_Volume or Mix_HaltChannel
// would apply -1 to every channel.
#define Mix_PlayChannel (::engine::present_detail::Sdl().Mix_PlayChannel)
#define Mix_Playing (::engine::present_detail::Sdl().Mix_Playing)
#define Mix_Resume (::engine::present_detail::Sdl().Mix_Resume)
#define Mix_Volume (::engine::present_detail::Sdl().Mix_Volume)
#define TTF_CloseFont (::engine::present_detail::Sdl().TTF_CloseFont)
#define TTF_Init (::engine::present_detail::Sdl().TTF_Init)
#define TTF_OpenFont (::engine::present_detail::Sdl().TTF_OpenFont)
// Fonts have to be closed through TTF_CloseFont before this call.
#define TTF_Quit (::engine::present_detail::Sdl().TTF_Quit)
// The caller owns the returned surface and frees it with SDL_FreeSurface.
#define TTF_RenderUTF8_Blended (::engine::present_detail::Sdl().TTF_RenderUTF8_Blended)
// The style is kept by the font and affects both TTF_SizeUTF8 and rendering, so a text has to be
// measured and rendered under the same style.
#define TTF_SetFontStyle (::engine::present_detail::Sdl().TTF_SetFontStyle)
#define TTF_SizeUTF8 (::engine::present_detail::Sdl().TTF_SizeUTF8)
#endif
