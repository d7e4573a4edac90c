// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmtpSession.h"

#include "CurlHandle.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace vyn::net {

namespace {

// Runs one blocking SMTP session through libcurl and turns its outcome into a log text and a
// message for the user. smtpSend checks the addresses and prepares the recipient list and the
// upload, while smtpTest asks for a connection without a message. Both hand perform a callback
// that sets their own options on top of the common ones from configure. libcurl calls back into
// feed for the message bytes and into progress for cancellation. The data behind those callbacks
// lives on the callers' stacks, which works because perform returns after the transfer has ended.
struct ListDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using List = std::unique_ptr<curl_slist, ListDeleter>;

// Read position in the message. It refers to the caller's bytes without copying them, so they must
// outlive the transfer.
struct Upload
{
    const QByteArray &data;
    qsizetype sent = 0;
};

// Hands libcurl the next piece, at most size * count bytes. A message of 40,000 bytes read in
// pieces of 16,384 goes out as 16,384, 16,384 and 7,232; the 0 returned after that marks the end.
size_t feed(char *buffer, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<Upload *>(user);
    const qsizetype n = std::min<qsizetype>(qsizetype(size * count), upload->data.size() - upload->sent);
    std::copy_n(upload->data.constData() + upload->sent, n, buffer);
    upload->sent += n;
    return size_t(n);
}

QByteArray urlOf(const SmtpSettings &s)
{
    // StartTls begins with the plain scheme too; configure then demands the upgrade through
    // CURLOPT_USE_SSL.
    const char *scheme = s.security == SmtpSecurity::Implicit ? "smtps://" : "smtp://";
    return QByteArray(scheme) + s.server.toUtf8() + ':' + QByteArray::number(s.port);
}

// The name is pasted into a URL, so characters such as "/", "@" and "?" that would change how the
// URL is split are refused. The colon and square brackets allow IPv6 literals.
bool serverValid(const QString &server)
{
    if (server.isEmpty())
        return false;
    for (const QChar c : server)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u':' || c == u'[' || c == u']'))
            return false;
    return true;
}

// The session's common options; the byte arrays must outlive the transfer.
struct Options
{
    QByteArray url, login, password, caFile;
};

// Called by libcurl at least once a second while the session runs: non-zero ends it.
int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *cancelled = static_cast<const std::atomic<bool> *>(user);
    // A null pointer means the session cannot be cancelled. The 1 makes libcurl finish with
    // CURLE_ABORTED_BY_CALLBACK, which has its own text in kReasons.
    return cancelled && cancelled->load() ? 1 : 0;
}

// The initializer_list does not own its codes. Their arrays live as long as the kReasons table, so
// a Reason should not be copied out of a shorter-lived one.
struct Reason
{
    std::initializer_list<CURLcode> codes;
    const char *text;
};

// Searched from the top, first match wins. The texts are UTF-8 and are converted in reasonOf.
const Reason kReasons[] = {
    {{CURLE_COULDNT_RESOLVE_HOST, CURLE_COULDNT_CONNECT}, "Nie można połączyć się z serwerem poczty."},
    {{CURLE_LOGIN_DENIED}, "Serwer poczty nie przyjął loginu lub hasła."},
    {{CURLE_ABORTED_BY_CALLBACK}, "Wysyłanie przerwano."},
    {{CURLE_SSL_CONNECT_ERROR, CURLE_PEER_FAILED_VERIFICATION, CURLE_USE_SSL_FAILED, CURLE_SSL_CACERT_BADFILE},
     "Nie można nawiązać bezpiecznego połączenia z serwerem poczty."},
    {{CURLE_SEND_ERROR, CURLE_RECV_ERROR, CURLE_GOT_NOTHING, CURLE_WEIRD_SERVER_REPLY},
     "Połączenie z serwerem poczty zostało przerwane."},
};

// The reason of a failed session; `answer` is the server's last reply code.
QString reasonOf(CURLcode code, long answer, const SmtpSettings &s)
{
    // Tested first, because an earlier reply code may still be stored when the time runs out.
    if (code == CURLE_OPERATION_TIMEDOUT) {
        const auto limit = std::chrono::duration_cast<std::chrono::seconds>(
            std::max<std::chrono::milliseconds>(s.connectTimeout, s.replyTimeout));
        return QStringLiteral("Serwer poczty nie odpowiedział w ciągu %1 s.").arg(limit.count());
    }
    // The server's own answer goes to the log, not to the person.
    if (code != CURLE_LOGIN_DENIED && answer >= 400)
        return QStringLiteral("Serwer poczty nie przyjął wiadomości.");
    for (const Reason &r : kReasons)
        if (std::find(r.codes.begin(), r.codes.end(), code) != r.codes.end())
            return QString::fromUtf8(r.text);
    return QStringLiteral("Serwer poczty nie przyjął wiadomości.");
}

void configure(CURL *curl, const SmtpSettings &s, const Options &o, char *message)
{
    curl_easy_setopt(curl, CURLOPT_URL, o.url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(s.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(s.transferTimeout.count()));
    // This option and CURLOPT_LOW_SPEED_TIME count in seconds, the two timeouts above in
    // milliseconds; the chrono types of SmtpSettings match.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(s.replyTimeout.count()));
    // A server that stops taking the message's bytes is a reply that does not come.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(s.replyTimeout.count()));
    // libcurl calls the progress function only with this switched off, so cancelling depends on
    // it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, s.cancelled);
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, o.caFile.constData());
    if (s.security == SmtpSecurity::StartTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (s.authenticate) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, o.login.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, o.password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
}

// The shared path of sending and testing. `extra` runs after configure, so it may add to or
// override the common options.
SmtpResult perform(const SmtpSettings &s, const std::function<void(CURL *)> &extra)
{
    SmtpResult result;
    if (!serverValid(s.server) || s.port <= 0 || s.port > 65535) {
        result.detail = QStringLiteral("SMTP: invalid server or port");
        result.reason = QStringLiteral("Adres lub port serwera poczty jest niepoprawny.");
        return result;
    }
    curl::initialiseOnce();
    curl::Easy curl(curl_easy_init());
    if (!curl) {
        result.detail = QStringLiteral("SMTP: curl_easy_init failed");
        result.reason = QStringLiteral("Nie można rozpocząć wysyłania poczty.");
        return result;
    }
    const Options o{urlOf(s), s.login.toUtf8(), s.password.toUtf8(), s.caFile.toLocal8Bit()};
    char message[CURL_ERROR_SIZE] = {};
    configure(curl.get(), s, o, message);
    extra(curl.get());
    const CURLcode code = curl_easy_perform(curl.get());
    long answer = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer);
    // `message` is declared after `curl` and so is destroyed before it. The handle must forget the
    // buffer, as its cleanup still talks to the server and could write there.
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, nullptr);
    result.ok = code == CURLE_OK;
    if (!result.ok) {
        // libcurl's texts name the server's answer, never the credentials.
        result.detail = QStringLiteral("SMTP %1 (%2): %3")
                            .arg(QString::fromUtf8(o.url))
                            .arg(answer)
                            .arg(QString::fromUtf8(message[0] ? message : curl_easy_strerror(code)));
        // Replacing an empty text would match at every position and fill the detail with
        // asterisks.
        if (!s.password.isEmpty())
            result.detail.replace(s.password, QStringLiteral("***"));
        result.reason = reasonOf(code, answer, s);
    }
    return result;
}

QByteArray bracketed(const QString &address)
{
    return '<' + address.toUtf8() + '>';
}

}   // namespace

// The "@" may not stand at either end, so "a@b" passes while "@b" and "a@" fail. The domain needs
// no dot. Quotes and commas are refused as well.
bool smtpAddressValid(const QString &address)
{
    if (address.count(u'@') != 1 || address.startsWith(u'@') || address.endsWith(u'@'))
        return false;
    for (const QChar c : address)
        if (c.category() == QChar::Other_Control || c.isSpace() || c == u'<' || c == u'>' || c == u'"' || c == u',')
            return false;
    return true;
}

SmtpResult smtpSend(const SmtpSettings &settings, const QString &from, const QStringList &recipients,
                    const QByteArray &message)
{
    // Stays at ok = false; the checks fill in its texts and return before a connection is opened.
    SmtpResult refused;
    if (!smtpAddressValid(from)) {
        refused.detail = QStringLiteral("SMTP: invalid sender address");
        refused.reason = QStringLiteral("Adres nadawcy jest niepoprawny.");
        return refused;
    }
    if (recipients.isEmpty()) {
        refused.detail = QStringLiteral("SMTP: no recipient");
        refused.reason = QStringLiteral("Nie podano odbiorcy.");
        return refused;
    }
    List list;
    for (const QString &r : recipients) {
        if (!smtpAddressValid(r)) {
            refused.detail = QStringLiteral("SMTP: invalid recipient address");
            refused.reason = QStringLiteral("Adres odbiorcy jest niepoprawny.");
            return refused;
        }
        // The old head is released before the append, because reset would otherwise free the list
        // that was just extended. On the first round it is null, which makes curl_slist_append
        // start a new list. The string is copied, so the temporary may go.
        list.reset(curl_slist_append(list.release(), bracketed(r).constData()));
    }
    const QByteArray sender = bracketed(from);
    Upload upload{message};
    // Capturing by reference is enough: perform also destroys the handle before it returns, while
    // list, sender and upload still exist.
    return perform(settings, [&](CURL *curl) {
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, sender.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, list.get());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, feed);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    });
}

SmtpResult smtpTest(const SmtpSettings &settings)
{
    // Greeting, EHLO, STARTTLS and login happen while connecting; the handle's cleanup says QUIT.
    return perform(settings, [](CURL *curl) { curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L); });
}

}   // namespace vyn::net
