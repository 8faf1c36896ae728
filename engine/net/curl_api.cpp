// The table itself: the calls here are the table's, not routed through it.
#define KORVANE_CURL_API_TABLE_ONLY
#include "engine/net/curl_api.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine::net_detail {

namespace {

// F is deduced from the table member, so the cast takes the type curl's own header declares.
// Stopping here means that no caller meets a null entry.
template <class F> void Take(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function) {
        std::fprintf(stderr, "the curl function %s is missing\n", name);
        std::abort();
    }
}

CurlApi Load()
{
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        const char* reason = dlerror();
        std::fprintf(stderr, "cannot open libcurl.so.4: %s\n", reason ? reason : "unknown error");
        std::abort();
    }
    CurlApi api;
#define KORVANE_TAKE_CURL(name) Take(library, #name, api.name);
    KORVANE_CURL_FUNCTIONS(KORVANE_TAKE_CURL)
#undef KORVANE_TAKE_CURL
    return api;
}

} // namespace

const CurlApi& Curl()
{
    // Initialised once, even when threads race for the first call. The library is never closed, so
    // the pointers stay valid until exit.
    static const CurlApi api = Load();
    return api;
}

} // namespace engine::net_detail
