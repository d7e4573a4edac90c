// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: passwords and digests through the actions of the cipher libraries.
#include "uAppLog.h"
#include "uAppLogLogin.h"

#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "WholeMatch.h"

#include <QRegularExpression>
#include <QUuid>

#include <atomic>

#include <cryptopp/misc.h>
#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>

#include <optional>

namespace {

// Action names are a library prefix plus the action, so kDcp + "HASH" asks for
// "SZYFROWANIE_DCPCRYPT::HASH". The two prefixes stand for two separate libraries, and either may
// be absent at run time.
const QString kDcp = QStringLiteral("SZYFROWANIE_DCPCRYPT::");
const QString kLockBox = QStringLiteral("SZYFROWANIE_LOCKBOX::");

// One call of a cipher action: its full name and which optional parameters go with it. An encoding
// and its decoding must carry the same flags.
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
    // A missing library and an empty result both come back as an empty text, so a caller cannot
    // tell them apart.
    return wykonaj(w, tekst, klucz).value_or(QString());
}

// Accepts a result only as 32 upper-case hexadecimal digits; anything else, a missing library
// included, becomes a failure text that JestMd5 rejects.
QString skrot(const Wywolanie &w, const QString &tekst)
{
    const std::optional<QString> wynik = wykonaj(w, tekst);
    if (wynik && AppLog::JestMd5(*wynik))
        return *wynik;
    // Unique on every call, so that it matches no stored value, not even an earlier failure.
    return AppLog::BrakSkrotu.toString() + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

const QString kPbkdf2 = QStringLiteral("PBKDF2-SHA256");
// Lengths in bytes. In the stored text they double as hexadecimal digits, 16 to 32 and 32 to 64,
// and the pattern in rozloz has those digit counts written out, so a change here must be made
// there too.
constexpr int kSol = 16;
constexpr int kSkrot = 32;

// Atomic, so that derivations running in several threads at once are all counted.
std::atomic<int> wyprowadzen{0};

// The password is taken as UTF-8; another encoding would stop stored values with Polish letters
// from matching.
QByteArray pbkdf2(const QString &haslo, const QByteArray &sol, int iteracje)
{
    ++wyprowadzen;
    const QByteArray tekst = haslo.toUtf8();
    QByteArray wynik(kSkrot, '\0');
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> kdf;
    // The last 0 is the time limit: without one the iteration count alone decides the work, so the
    // same input gives the same digest on a fast and a slow computer.
    kdf.DeriveKey(reinterpret_cast<CryptoPP::byte *>(wynik.data()), std::size_t(wynik.size()), 0,
                  reinterpret_cast<const CryptoPP::byte *>(tekst.constData()), std::size_t(tekst.size()),
                  reinterpret_cast<const CryptoPP::byte *>(sol.constData()), std::size_t(sol.size()),
                  unsigned(iteracje), 0);
    return wynik;
}

// Builds "PBKDF2-SHA256$iterations$salt$digest". toHex writes lower-case digits, the only ones
// rozloz accepts.
QString zapis(const QByteArray &sol, int iteracje, const QByteArray &skrot)
{
    return kPbkdf2 + u'$' + QString::number(iteracje) + u'$' + QString::fromLatin1(sol.toHex()) + u'$'
        + QString::fromLatin1(skrot.toHex());
}

// A stored value of the current form: true with its parts.
bool rozloz(const QString &zapisany, QByteArray &sol, int &iteracje, QByteArray &skrot)
{
    // The iteration count has four to seven digits without a leading zero, 1000 to 9999999, which
    // fits an int. iITERACJE_HASLA must stay in that range, or values written by SkrotHasla could
    // not be read back.
    static const QRegularExpression wzor = vyn::rtl::wholeTextPattern(
        QStringLiteral("PBKDF2-SHA256\\$([1-9][0-9]{3,6})\\$([0-9a-f]{32})\\$([0-9a-f]{64})"));
    const QRegularExpressionMatch m = wzor.match(zapisany);
    if (!m.hasMatch())
        return false;
    iteracje = m.captured(1).toInt();
    sol = QByteArray::fromHex(m.captured(2).toLatin1());
    skrot = QByteArray::fromHex(m.captured(3).toLatin1());
    return true;
}

}   // namespace

namespace AppLog {

// The salt is new on each call, so the same password gives a different text every time. Compare
// through HasloZgodne, not by the equality of two results.
QString SkrotHasla(const QString &haslo)
{
    QByteArray sol(kSol, '\0');
    CryptoPP::AutoSeededRandomPool los;
    los.GenerateBlock(reinterpret_cast<CryptoPP::byte *>(sol.data()), std::size_t(sol.size()));
    return zapis(sol, iITERACJE_HASLA, pbkdf2(haslo, sol, iITERACJE_HASLA));
}

int WyprowadzeniaKlucza()
{
    return wyprowadzen;
}

bool HasloZgodne(const QString &haslo, const QString &zapisany, bool *dawnaPostac)
{
    // Cleared before any return, so the caller's flag is defined on failure too; it turns true
    // only for a matching MD5 value. The pointer may be null.
    if (dawnaPostac)
        *dawnaPostac = false;
    QByteArray sol, skrot;
    int iteracje = 0;
    if (rozloz(zapisany, sol, iteracje, skrot)) {
        // The salt and the count come from the stored value, so older rows still verify after
        // iITERACJE_HASLA changes.
        const QByteArray wpisany = pbkdf2(haslo, sol, iteracje);
        // Compares all 32 bytes whatever the first difference is. The pattern in rozloz guarantees
        // that the stored digest has that length.
        return CryptoPP::VerifyBufsEqual(reinterpret_cast<const CryptoPP::byte *>(wpisany.constData()),
                                         reinterpret_cast<const CryptoPP::byte *>(skrot.constData()),
                                         std::size_t(kSkrot));
    }
    // Any other stored value runs the same derivation for nothing, so that its answer takes as
    // long as one for a stored value of the current form.
    static const QByteArray kSolPozorna(kSol, '\x5a');
    pbkdf2(haslo, kSolPozorna, iITERACJE_HASLA);
    // Upper-casing lets an MD5 stored in lower case match, as GetMd5 gives upper-case digits.
    if (!JestMd5(zapisany.toUpper()))
        return false;
    const QString md5 = GetMd5(haslo);
    // The JestMd5 test keeps a failure text of GetMd5 from counting as a digest.
    const bool zgodne = JestMd5(md5) && md5 == zapisany.toUpper();
    if (zgodne && dawnaPostac)
        *dawnaPostac = true;
    return zgodne;
}

QString EncodePass(const QString &tekst, const QString &klucz)
{
    // Sends "HASH" = "SHA1" along with the key; EncodePass2 sends the key alone. A text must be
    // decoded by the partner of the function that encoded it.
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

}   // namespace AppLog
