// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vynnet_export.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

namespace vyn::net {

// What went wrong with a request, as far as a caller needs to tell the user.
enum class HttpError {
    None,
    NoConnection,
    Timeout,
    Certificate,
    HttpStatus,      // answered, but with a status outside 2xx
    Truncated,       // the connection ended before the announced length
    TooLarge,        // the body passed the client's limit
    AddressRefused   // malformed address, scheme other than http/https, or a refused redirect
};

struct HttpResult
{
    long status = 0;
    QByteArray body;
    HttpError error = HttpError::None;
    QString detail;   // libcurl's text, for the log only
    bool ok() const { return error == HttpError::None; }
};

struct HttpSettings
{
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    qint64 bodyLimit = 4 * 1024 * 1024;
    int maxRedirects = 3;
    QString caFile;   // trusted besides the system's store; empty: the store alone
};

// A blocking HTTP(S) client over one libcurl easy handle: successive requests to the same server
// share the connection while keepConnection is on. Proxies come from the environment as libcurl
// reads them.
class VYNNET_EXPORT HttpClient
{
public:
    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    HttpResult get(const QString &url);

    // Off: the connection of the next request is closed after it.
    void setKeepConnection(bool keep);
    bool keepConnection() const;

    const HttpSettings &settings() const;
    void setSettings(const HttpSettings &settings);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}   // namespace vyn::net
