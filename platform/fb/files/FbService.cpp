// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbService.h"

#include "FbPrivate.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Firebird;

namespace vyn::fb {

using detail::guarded;
using detail::Status;

namespace {

// Runs backups and restores through the Firebird service manager: each action fills a start block,
// which run() starts and then polls until the engine reports the end. Every answer is parsed into
// text and a running flag, and the text is cut into the lines that output() hands out. The service
// handle, the last error and the lines live in one Private object, so a new action replaces the
// lines of the previous one. attach() has to succeed first; without a service handle an action
// ends in an error before anything is started. Engine calls report failure by throwing, and
// guarded() turns that into a false result.
constexpr int kPollSeconds = 1;               // one query waits at most this long for news
constexpr int kIdleWaitMs = 30000;            // how long a new action waits for the previous one to end
constexpr unsigned long kBusyPauseMs = 50;    // pause between starts while the engine is busy
constexpr unsigned kAnswerSize = 32 * 1024;   // the engine takes lengths below 64 KiB

void putText(IXpbBuilder *b, Status &st, unsigned char tag, const QString &value)
{
    b->insertString(&st, tag, value.toUtf8().constData());
}

// The ':' after the host of "host:path" or "host/port:path"; -1 for a local path.
qsizetype hostEnd(const QString &database)
{
    // "srv/3051:/d/T.FDB" gives 8, while "C:\T.FDB" has its colon at 1 and gives -1. A host name
    // therefore needs at least two characters.
    const qsizetype colon = database.indexOf(u':');
    if (colon <= 1)   // none, or a drive letter
        return -1;
    // A later colon can still belong to a local path: a leading slash or a backslash before it
    // rules out a host, while a slash further in, as in "srv/3051", is accepted because it
    // introduces the port.
    const QStringView host = QStringView(database).left(colon);
    if (host.startsWith(u'/') || host.contains(u'\\'))
        return -1;
    return colon;
}

// What one answer to isc_info_svc_to_eof brought: output, and whether the action still runs.
struct Answer
{
    QByteArray text;
    bool running = false;
};

// Walks the tagged items of one answer and stops at the end tag. The caller reuses its buffer, so
// bytes after that tag may be left from an earlier, longer answer.
Answer parseAnswer(const unsigned char *p, const unsigned char *end)
{
    Answer a;
    while (p < end) {
        switch (*p++) {
        case isc_info_svc_to_eof: {
            if (end - p < 2)
                return a;
            // Two bytes, the low one first: 5 and 1 mean 5 + 256 = 261. The length is then cut to
            // the bytes that remain, so the append cannot read beyond the buffer.
            const unsigned length = p[0] | (p[1] << 8);
            p += 2;
            const unsigned taken = std::min<unsigned>(length, unsigned(end - p));
            a.text.append(reinterpret_cast<const char *>(p), taken);
            p += taken;
            // An empty item alone means the action has ended and its output is read.
            a.running = a.running || length > 0;
            break;
        }
        // A query without news brings an empty text item and a timeout tag; setting the flag here
        // keeps that empty item from passing for the end of the action.
        case isc_info_truncated:
        case isc_info_svc_timeout:
        case isc_info_data_not_ready: a.running = true; break;
        default:   // isc_info_end and anything unexpected
            return a;
        }
    }
    return a;
}

}   // namespace

struct FbService::Private
{
    detail::Ref<IService> svc;
    FbError error;
    QStringList output;
    // Bytes after the last line break, kept until a later answer completes the line.
    QByteArray partialLine;

    using Fill = std::function<void(IXpbBuilder *, Status &)>;
    bool run(const Fill &fill, int timeLimitSeconds);
    void waitForEnd(Status &st, int timeLimitSeconds);
    void startWhenFree(Status &st, IXpbBuilder *spb);
    void takeOutput(const QByteArray &text, bool final);
};

// Common path of all actions: `fill` writes the action's tag and arguments into the start block,
// and the call blocks until the action ends, fails or exceeds its limit.
bool FbService::Private::run(const Fill &fill, int timeLimitSeconds)
{
    output.clear();
    partialLine.clear();
    const bool ok = guarded(error, QString(), [&] {
        if (!svc)
            detail::throwClientError(-904, 0, QStringLiteral("service manager not attached"));
        Status st;
        const detail::XpbBuilder spb = detail::newXpbBuilder(st, IXpbBuilder::SPB_START);
        fill(spb.get(), st);
        startWhenFree(st, spb.get());
        waitForEnd(st, timeLimitSeconds);
    });
    // Also reached after a failure, so a last line without a line break still appears in output().
    takeOutput(QByteArray(), true);
    return ok;
}

// Starts the action; while the engine is still winding up an action that failed a moment ago it
// answers "busy", so the start is tried again for a bounded time.
void FbService::Private::startWhenFree(Status &st, IXpbBuilder *spb)
{
    const QDeadlineTimer deadline(kIdleWaitMs);
    // The first start is tried whatever the clock says; only a busy answer leads to another, with
    // the same block.
    for (;;) {
        try {
            svc->start(&st, spb->getBufferLength(&st), spb->getBuffer(&st));
            return;
        } catch (const FbException &e) {
            const intptr_t *errors = e.getStatus()->getErrors();
            // The status vector starts with an argument type followed by the error code. Only this
            // first error is compared, and anything but "in use" goes straight to the caller.
            const bool busy = errors[0] == isc_arg_gds && errors[1] == isc_svc_in_use;
            if (!busy || deadline.hasExpired())
                throw;
        }
        QThread::msleep(kBusyPauseMs);
    }
}

// Reads the action's output until the engine reports its end; the engine's failure of the action
// arrives as the failure of a query.
void FbService::Private::waitForEnd(Status &st, int timeLimitSeconds)
{
    // A negative limit counts as 0. The deadline is checked after an answer, so even then one
    // query is made and its output kept.
    const QDeadlineTimer deadline(std::chrono::seconds(std::max(timeLimitSeconds, 0)));
    const unsigned char receive[] = {isc_info_svc_to_eof};
    std::vector<unsigned char> buffer(kAnswerSize);
    for (;;) {
        // One item: the tag, its length 4 in two bytes, then the seconds in four bytes, low byte
        // first.
        const unsigned char send[] = {isc_info_svc_timeout, 4, 0, kPollSeconds, 0, 0, 0};
        svc->query(&st, sizeof send, send, sizeof receive, receive, kAnswerSize, buffer.data());
        const Answer answer = parseAnswer(buffer.data(), buffer.data() + buffer.size());
        takeOutput(answer.text, false);
        if (!answer.running)
            return;
        if (deadline.hasExpired()) {
            // The engine goes on with the action alone; this handle cannot start another one.
            detail::closeQuietly(svc, [](IService *s, Status &status) { s->detach(&status); });
            detail::throwClientError(
                -901, 0, QStringLiteral("the service action did not end within %1 s").arg(timeLimitSeconds));
        }
    }
}

// Splits at line breaks while the text is still bytes, so a UTF-8 character divided between two
// answers is decoded whole. "ab\ncd" followed by "ef\n" gives "ab" and then "cdef".
void FbService::Private::takeOutput(const QByteArray &text, bool final)
{
    partialLine += text;
    qsizetype start = 0;
    for (qsizetype nl; (nl = partialLine.indexOf('\n', start)) >= 0; start = nl + 1)
        output << QString::fromUtf8(partialLine.mid(start, nl - start)).trimmed();
    partialLine.remove(0, start);
    if (final && !partialLine.trimmed().isEmpty())
        output << QString::fromUtf8(partialLine).trimmed();
    if (final)
        partialLine.clear();
}

FbService::FbService() : d(std::make_unique<Private>())
{}

FbService::~FbService()
{
    detach();
}

bool FbService::attach(const FbConnectParams &params)
{
    // An earlier service is given up first, because the new handle takes its place.
    detach();
    return guarded(d->error, QString(), [&] {
        Status st;
        const detail::XpbBuilder spb = detail::newXpbBuilder(st, IXpbBuilder::SPB_ATTACH);
        if (!params.user.isEmpty())
            putText(spb.get(), st, isc_spb_user_name, params.user);
        if (!params.password.isEmpty())
            putText(spb.get(), st, isc_spb_password, params.password);
        if (params.connectTimeout > 0)
            spb->insertInt(&st, isc_spb_connect_timeout, params.connectTimeout);
        // Tells the engine that the strings in this block are UTF-8, which is how putText()
        // encodes them.
        spb->insertTag(&st, isc_spb_utf8_filename);
        const QString server = serverOf(params.database);
        if (server.isEmpty())
            putText(spb.get(), st, isc_spb_config, QStringLiteral("Providers=Engine12"));
        // A local database uses the bare service name; "srv:/d/T.FDB" leads to "srv:service_mgr".
        const QByteArray name =
            server.isEmpty() ? QByteArrayLiteral("service_mgr") : (server + QStringLiteral(":service_mgr")).toUtf8();
        detail::Ref<IProvider> provider(detail::master()->getDispatcher());
        d->svc.reset(
            provider->attachServiceManager(&st, name.constData(), spb->getBufferLength(&st), spb->getBuffer(&st)));
    });
}

void FbService::detach()
{
    detail::closeQuietly(d->svc, [](IService *s, Status &st) { s->detach(&st); });
}

bool FbService::isAttached() const
{
    return bool(d->svc);
}

bool FbService::backup(const QString &database, const QString &backupFile, const FbBackupOptions &options)
{
    // The lambda may hold references to the arguments because run() calls it before returning.
    return d->run(
        [&](IXpbBuilder *spb, Status &st) {
            spb->insertTag(&st, isc_action_svc_backup);
            putText(spb, st, isc_spb_dbname, pathOf(database));
            putText(spb, st, isc_spb_bkp_file, backupFile);
            if (options.verbose)
                spb->insertTag(&st, isc_spb_verbose);
            // The options are bits of one number, so they are gathered here and sent as a single
            // item, 0 when none is chosen.
            int flags = 0;
            if (options.ignoreChecksums)
                flags |= isc_spb_bkp_ignore_checksums;
            if (options.ignoreLimbo)
                flags |= isc_spb_bkp_ignore_limbo;
            if (options.noGarbageCollect)
                flags |= isc_spb_bkp_no_garbage_collect;
            spb->insertInt(&st, isc_spb_options, flags);
        },
        options.timeLimitSeconds);
}

bool FbService::restore(const QString &backupFile, const QString &database, const FbRestoreOptions &options)
{
    return d->run(
        [&](IXpbBuilder *spb, Status &st) {
            spb->insertTag(&st, isc_action_svc_restore);
            putText(spb, st, isc_spb_bkp_file, backupFile);
            putText(spb, st, isc_spb_dbname, pathOf(database));
            if (options.verbose)
                spb->insertTag(&st, isc_spb_verbose);
            if (options.pageSize > 0)
                spb->insertInt(&st, isc_spb_res_page_size, options.pageSize);
            spb->insertInt(&st, isc_spb_options, options.replace ? isc_spb_res_replace : isc_spb_res_create);
        },
        options.timeLimitSeconds);
}

const FbError &FbService::lastError() const
{
    return d->error;
}

const QStringList &FbService::output() const
{
    return d->output;
}

QString FbService::serverOf(const QString &database)
{
    const qsizetype at = hostEnd(database);
    return at < 0 ? QString() : database.left(at);
}

QString FbService::pathOf(const QString &database)
{
    // For a local path hostEnd() gives -1, so the text is taken from 0, that is, whole.
    return database.mid(hostEnd(database) + 1);
}

}   // namespace vyn::fb
