// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: passwords and digests through the actions of the cipher libraries.
#include "uAppLog.h"

#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "WholeMatch.h"

#include <QRegularExpression>
#include <QUuid>

#include <optional>

namespace {

const QString kDcp = QStringLiteral("SZYFROWANIE_DCPCRYPT::");
const QString kLockBox = QStringLiteral("SZYFROWANIE_LOCKBOX::");

struct Wywolanie
{
    QString akcja;
    bool zKluczem;
    bool sha1;   // "HASH" = "SHA1": the key digest of the current password form
};

// Runs the action on "PASS" (and "KEY", "HASH"); its "_RESULT" as text, nullopt when there is none
// (the library is not loaded).
std::optional<QString> wykonaj(const Wywolanie &w, const QString &tekst, const QString &klucz = QString())
{
    TvynParametry p;
    p.InsOvr(QStringLiteral("PASS"), tekst);
    if (w.zKluczem)
        p.InsOvr(QStringLiteral("KEY"), klucz);
    if (w.sha1)
        p.InsOvr(QStringLiteral("HASH"), QStringLiteral("SHA1"));
    IF->Exe(w.akcja, &p);
    if (!p.Exs(QStringLiteral("_RESULT")))
        return std::nullopt;
    return p.Val(QStringLiteral("_RESULT")).toString();
}

QString szyfr(const Wywolanie &w, const QString &tekst, const QString &klucz)
{
    return wykonaj(w, tekst, klucz).value_or(QString());
}

QString skrot(const Wywolanie &w, const QString &tekst)
{
    const std::optional<QString> wynik = wykonaj(w, tekst);
    if (wynik && AppLog::JestMd5(*wynik))
        return *wynik;
    // Unique on every call, so that it matches no stored value, not even an earlier failure.
    return AppLog::BrakSkrotu.toString() + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

namespace AppLog {

QString EncodePass(const QString &tekst, const QString &klucz)
{
    return szyfr({kDcp + QStringLiteral("BLOWFISH_ENCODE"), true, true}, tekst, klucz);
}

QString DecodePass(const QString &tekst, const QString &klucz)
{
    return szyfr({kDcp + QStringLiteral("BLOWFISH_DECODE"), true, true}, tekst, klucz);
}

QString EncodePass2(const QString &tekst, const QString &klucz)
{
    return szyfr({kLockBox + QStringLiteral("BLOWFISH_ENCODE"), true, false}, tekst, klucz);
}

QString DecodePass2(const QString &tekst, const QString &klucz)
{
    return szyfr({kLockBox + QStringLiteral("BLOWFISH_DECODE"), true, false}, tekst, klucz);
}

QString GetMd5(const QString &tekst)
{
    return skrot({kLockBox + QStringLiteral("MD5"), false, false}, tekst);
}

QString GetMd52(const QString &tekst)
{
    return skrot({kDcp + QStringLiteral("HASH"), false, false}, tekst);
}

bool JestMd5(const QString &wynik)
{
    static const QRegularExpression wzor = vyn::rtl::wholeTextPattern(QStringLiteral("[0-9A-F]{32}"));
    return wzor.match(wynik).hasMatch();
}

} // namespace AppLog
