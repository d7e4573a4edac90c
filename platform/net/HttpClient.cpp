// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpClient.h"

#include "CurlHandle.h"

namespace vyn::net {

namespace {

// Fetches an address with a blocking GET over one libcurl handle kept for the client's lifetime.
// Each get() resets the handle's options, sets them from the current settings and runs the
// transfer while collect() gathers the body in a Download. Failures come back in the result, not
// as exceptions: transfer codes are mapped through codeKinds, and a status outside 2xx becomes
// HttpStatus. The handle and settings have no lock, so a client serves one thread at a time.
struct Download
{
    QByteArray body;
    qint64 limit = 0;
    bool tooLarge = false;
};

// libcurl calls this for each piece of the body. The check precedes the append, so the body never
// passes the limit: with a limit of 100 and 90 bytes held, 10 more are taken and 11 are refused.
size_t collect(char *data, size_t size, size_t count, void *user)
{
    auto *download = static_cast<Download *>(user);
    const qint64 bytes = qint64(size * count);
    if (download->body.size() + bytes > download->limit) {
        download->tooLarge = true;
        return 0;   // libcurl stops the transfer with a write error
    }
    download->body.append(data, bytes);
    return size_t(bytes);
}

struct CodeKind
{
    CURLcode code;
    HttpError error;
};

constexpr CodeKind codeKinds[] = {
    {CURLE_COULDNT_RESOLVE_PROXY, HttpError::NoConnection},
    {CURLE_COULDNT_RESOLVE_HOST, HttpError::NoConnection},
    {CURLE_COULDNT_CONNECT, HttpError::NoConnection},
    {CURLE_SEND_ERROR, HttpError::NoConnection},
    {CURLE_RECV_ERROR, HttpError::NoConnection},
    {CURLE_GOT_NOTHING, HttpError::NoConnection},
    {CURLE_OPERATION_TIMEDOUT, HttpError::Timeout},
    {CURLE_PEER_FAILED_VERIFICATION, HttpError::Certificate},
    {CURLE_SSL_CONNECT_ERROR, HttpError::Certificate},
    {CURLE_SSL_CACERT_BADFILE, HttpError::Certificate},
    {CURLE_SSL_CERTPROBLEM, HttpError::Certificate},
    {CURLE_PARTIAL_FILE, HttpError::Truncated},
    {CURLE_FILESIZE_EXCEEDED, HttpError::TooLarge},
    {CURLE_UNSUPPORTED_PROTOCOL, HttpError::AddressRefused},
    {CURLE_URL_MALFORMAT, HttpError::AddressRefused},
    {CURLE_TOO_MANY_REDIRECTS, HttpError::AddressRefused},
};

HttpError errorOf(CURLcode code)
{
    for (const CodeKind &kind : codeKinds)
        if (kind.code == code)
            return kind.error;
    // Codes without a row in the table count as a failed connection.
    return HttpError::NoConnection;
}

}   // namespace

struct HttpClient::Impl
{
    HttpSettings settings;
    bool keep = true;
    curl::Easy handle;
};

HttpClient::HttpClient(HttpSettings settings) : d(std::make_unique<Impl>())
{
    // The global set-up has to be done before the first handle is made.
    curl::initialiseOnce();
    d->settings = std::move(settings);
    // Null when libcurl cannot make a handle; get() checks for that.
    d->handle.reset(curl_easy_init());
}

HttpClient::~HttpClient() = default;

void HttpClient::setKeepConnection(bool keep)
{
    d->keep = keep;
}
bool HttpClient::keepConnection() const
{
    return d->keep;
}
const HttpSettings &HttpClient::settings() const
{
    return d->settings;
}
// Takes effect at the next get(), which applies the settings afresh.
void HttpClient::setSettings(const HttpSettings &settings)
{
    d->settings = settings;
}

HttpResult HttpClient::get(const QString &url)
{
    HttpResult result;
    CURL *curl = d->handle.get();
    if (!curl) {
        result.error = HttpError::NoConnection;
        result.detail = QStringLiteral("curl_easy_init failed");
        return result;
    }
    const HttpSettings &s = d->settings;
    const QByteArray address = url.toUtf8();
    const QByteArray caFile = s.caFile.toLocal8Bit();
    // A redirect never leaves https for plain http.
    const bool secure = url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    Download download;
    download.limit = s.bodyLimit;
    char message[CURL_ERROR_SIZE] = {};

    curl_easy_reset(curl);   // options only: the connection cache stays
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // With the default of 3, a fourth redirect ends as AddressRefused.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long(s.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(s.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(s.totalTimeout.count()));
    // Refuses a body by its announced length; one sent without a length is caught by collect().
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(s.bodyLimit));
    // Keeps libcurl's timeouts from using signals, which affect the whole process and do not suit
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The certificate must also name the host; the peer check alone would accept a valid
    // certificate issued for another one.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // The CA file replaces the built-in bundle only; the system's certificate folder still applies.
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, d->keep ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);

    const CURLcode code = curl_easy_perform(curl);
    // Read before the code is judged, so a transfer that broke off still reports a status that had
    // arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // The handle outlives this stack buffer and must not keep its address.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (code != CURLE_OK) {
        // The flag goes first: collect() stops the transfer with a write error, which errorOf()
        // would report as NoConnection.
        result.error = download.tooLarge ? HttpError::TooLarge : errorOf(code);
        result.detail = QString::fromUtf8(message[0] ? message : curl_easy_strerror(code));
        return result;
    }
    // Moved before the status check, so an error page's body reaches the caller too; a failed
    // transfer has returned above with an empty body.
    result.body = std::move(download.body);
    if (result.status < 200 || result.status > 299) {
        result.error = HttpError::HttpStatus;
        result.detail = QStringLiteral("HTTP %1").arg(result.status);
    }
    return result;
}

}   // namespace vyn::net
