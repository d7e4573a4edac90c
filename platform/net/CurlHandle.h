// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The libcurl set-up the library's clients share (private to vynnet).

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace vyn::net::curl {

inline void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

}   // namespace vyn::net::curl
