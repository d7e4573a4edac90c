// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vynnet_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>

namespace vyn::net {

enum class SmtpSecurity {
    None,       // plain text throughout
    Implicit,   // TLS from the first byte (smtps)
    StartTls    // STARTTLS required: never falls back to plain text
};

struct SmtpSettings
{
    QString server;
    int port = 25;
    SmtpSecurity security = SmtpSecurity::None;
    bool authenticate = false;
    QString login;
    QString password;   // never logged nor kept beyond the session
    QString caFile;     // trusted besides the system's store; empty: the store alone
    std::chrono::milliseconds connectTimeout{15'000};
    std::chrono::seconds replyTimeout{15};   // each of the server's answers, the greeting first
    std::chrono::milliseconds transferTimeout{120'000};
    // Read while the session runs (from another thread): once true the session ends soon.
    const std::atomic<bool> *cancelled = nullptr;
};

struct SmtpResult
{
    bool ok = false;
    QString detail;   // for the log; holds no password
    QString reason;   // why it failed, for the person (Polish)
};

// True for an address that can go into an SMTP command: one "@", no control character, space or
// angle bracket.
VYNNET_EXPORT bool smtpAddressValid(const QString &address);

// One SMTP session over libcurl: connects, logs in when asked and sends one message (the whole
// MIME text) from the sender to every recipient; a single refused recipient ends the session before
// the data, so nothing is delivered. Certificates are verified whenever TLS is used. The connect
// and every answer of the server are waited for within their timeouts; `cancelled` ends it early.
VYNNET_EXPORT SmtpResult smtpSend(const SmtpSettings &settings, const QString &from, const QStringList &recipients,
                                  const QByteArray &message);

// Connects, logs in when asked and quits without sending.
VYNNET_EXPORT SmtpResult smtpTest(const SmtpSettings &settings);

}   // namespace vyn::net
