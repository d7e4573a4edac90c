// SPDX-License-Identifier: GPL-3.0-or-later
#include "uUstawieniaSmtp.h"

#include "uAppConst.h"
#include "uAppInterface.h"
#include "uAppLog.h"

namespace {

// The port's value as digits: "587,00" and "587" both give "587"; no number gives "0".
QString port(const QString &tekst)
{
    QString t = tekst.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? QString::number(qRound64(v)) : QStringLiteral("0");
}

}   // namespace

void UstawieniaSmtp(const TPolaSmtp &p, std::map<QString, QString> &m)
{
    const QString klucz = AppConst ? AppConst->Const(QStringLiteral("SMTP_PASS_KEY")) : QString();
    m[QStringLiteral("_SMTP_SERVER")] = p.serwer;
    m[QStringLiteral("_SMTP_LOGIN")] = p.login;
    m[QStringLiteral("_SENDER_ADDRESS")] = p.nadawca;
    // A typed password must skip the deciphering, which would garble it. As hasloJawne is false by
    // default, a caller that does not set it has its text treated as the stored cipher.
    m[QStringLiteral("_SMTP_PASSWORD")] = p.hasloJawne ? p.haslo : AppLog::DecodePass(p.haslo, klucz);
    m[QStringLiteral("_SMTP_PORT_NUMBER")] = port(p.port);
    m[QStringLiteral("_SMTP_SECURE_CONNECTION")] =
        p.bezpieczne.trimmed().isEmpty() ? QStringLiteral("0") : p.bezpieczne.trimmed();
}
