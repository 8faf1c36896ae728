// libcurl is opened when a request or an address check first needs it, not when the program
// starts: a run on local data loads none of it. The sources of this folder include this header in
// place of curl's; it routes each curl function they call through the table of the opened
// library. A library that does not open stops the program with the loader's reason, as a missing
// library did at start-up before.
#pragma once

// The table holds plain function pointers: curl's compile-time option checks wrap the calls in
// macros of the same names.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace engine::net_detail {

#define KORVANE_CURL_FUNCTIONS(X)                                                                                      \
    X(curl_easy_cleanup)                                                                                               \
    X(curl_easy_getinfo)                                                                                               \
    X(curl_easy_init)                                                                                                  \
    X(curl_easy_setopt)                                                                                                \
    X(curl_easy_strerror)                                                                                              \
    X(curl_free)                                                                                                       \
    X(curl_global_init)                                                                                                \
    X(curl_multi_add_handle)                                                                                           \
    X(curl_multi_cleanup)                                                                                              \
    X(curl_multi_info_read)                                                                                            \
    X(curl_multi_init)                                                                                                 \
    X(curl_multi_perform)                                                                                              \
    X(curl_multi_poll)                                                                                                 \
    X(curl_multi_remove_handle)                                                                                        \
    X(curl_slist_append)                                                                                               \
    X(curl_slist_free_all)                                                                                             \
    X(curl_url)                                                                                                        \
    X(curl_url_cleanup)                                                                                                \
    X(curl_url_get)                                                                                                    \
    X(curl_url_set)

struct CurlApi {
#define KORVANE_CURL_MEMBER(name) decltype(&::name) name = nullptr;
    KORVANE_CURL_FUNCTIONS(KORVANE_CURL_MEMBER)
#undef KORVANE_CURL_MEMBER
};

// The table, with the library opened on the first call.
const CurlApi& Curl();

} // namespace engine::net_detail

#ifndef KORVANE_CURL_API_TABLE_ONLY
// curl.h spells these two as macros of themselves (to insist on three arguments).
#undef curl_easy_setopt
#undef curl_easy_getinfo
#define curl_easy_cleanup (::engine::net_detail::Curl().curl_easy_cleanup)
#define curl_easy_getinfo (::engine::net_detail::Curl().curl_easy_getinfo)
#define curl_easy_init (::engine::net_detail::Curl().curl_easy_init)
#define curl_easy_setopt (::engine::net_detail::Curl().curl_easy_setopt)
#define curl_easy_strerror (::engine::net_detail::Curl().curl_easy_strerror)
#define curl_free (::engine::net_detail::Curl().curl_free)
#define curl_global_init (::engine::net_detail::Curl().curl_global_init)
#define curl_multi_add_handle (::engine::net_detail::Curl().curl_multi_add_handle)
#define curl_multi_cleanup (::engine::net_detail::Curl().curl_multi_cleanup)
#define curl_multi_info_read (::engine::net_detail::Curl().curl_multi_info_read)
#define curl_multi_init (::engine::net_detail::Curl().curl_multi_init)
#define curl_multi_perform (::engine::net_detail::Curl().curl_multi_perform)
#define curl_multi_poll (::engine::net_detail::Curl().curl_multi_poll)
#define curl_multi_remove_handle (::engine::net_detail::Curl().curl_multi_remove_handle)
#define curl_slist_append (::engine::net_detail::Curl().curl_slist_append)
#define curl_slist_free_all (::engine::net_detail::Curl().curl_slist_free_all)
#define curl_url (::engine::net_detail::Curl().curl_url)
#define curl_url_cleanup (::engine::net_detail::Curl().curl_url_cleanup)
#define curl_url_get (::engine::net_detail::Curl().curl_url_get)
#define curl_url_set (::engine::net_detail::Curl().curl_url_set)
#endif
