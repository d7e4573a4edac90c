// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A self-signed certificate for 127.0.0.1 made by the openssl tool in a folder of the test's own.
struct LoopbackCertificate
{
    // The directory and its files are removed together with this object, so the path from
    // certificateFile() is good only while the struct lives; the PEM bytes below are held in
    // memory.
    QTemporaryDir folder;
    QByteArray certificate;
    QByteArray key;
    QString certificateFile() const { return folder.filePath(QStringLiteral("cert.pem")); }

    // Returns false when the tool cannot be run, fails or takes over a minute, or when either file
    // is unreadable or empty.
    bool make()
    {
        QProcess openssl;
        openssl.setWorkingDirectory(folder.path());
        // "-nodes" leaves the key without a passphrase, so it can be loaded unattended. The
        // subjectAltName carries the address as an IP entry because clients match an IP host
        // against that, not a DNS name.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("key.pem"),
                       QStringLiteral("-out"), QStringLiteral("cert.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!openssl.waitForFinished(60'000) || openssl.exitCode() != 0)
            return false;
        QFile c(certificateFile());
        QFile k(folder.filePath(QStringLiteral("key.pem")));
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
            return false;
        certificate = c.readAll();
        key = k.readAll();
        return !certificate.isEmpty() && !key.isEmpty();
    }
};
