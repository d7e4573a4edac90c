// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynKwotaSlownie.h"

#include "Convert.h"
#include "Currency.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Spells amounts in words for prints. TvynKwotaSlownie answers the registry action for one whole
// number, while KwotySlownie and SlownieWPln split an amount into units and hundredths, send the
// units through that action and append the hundredths as digits. All of them talk through a
// TvynParametry set under these three keys. A set is reused between calls, so what an earlier call
// left in it matters.
const QString kLiczba = QStringLiteral("LICZBA");
const QString kJezyk = QStringLiteral("JEZYK");
const QString kWynikKwotaSlownie = QStringLiteral("RESULT");

// An amount split for the words: whole units and hundredths, of its absolute value rounded to
// hundredths (so that the hundredths never reach 100). The value is first taken to millionths, so
// that a stored 12.995 (in binary a little less) counts as 13.00.
struct Kwota
{
    qint64 calosc = 0;
    int setne = 0;

    explicit Kwota(double wartosc)
    {
        // A value that is not finite counts as zero. For 1234.565 this gives 1234565000
        // millionths, then 123456.5, which rounds to 123457 hundredths: 1234 whole units and 57.
        const double mikro = std::isfinite(wartosc) ? std::round(std::fabs(wartosc) * 1e6) : 0;
        const qint64 grosze = std::llround(mikro / 1e4);
        calosc = grosze / 100;
        setne = int(grosze % 100);
    }
    QString setneTekst() const { return QStringLiteral("%1/100").arg(setne, 2, 10, QLatin1Char('0')); }
};

// Runs KWOTA_SLOWNIE on the set; its words, empty when it answered nothing.
QString slownie(TvynParametry &p)
{
    // A refused number leaves RESULT untouched, so without this the words of the previous amount
    // in the same set would be returned.
    p.Del(kWynikKwotaSlownie);
    if (IF->Exe(QStringLiteral("KWOTA_SLOWNIE"), &p).toInt() != 1)
        return QString();
    return vyn::rtl::VarToStr(p.Val(kWynikKwotaSlownie));
}

// Compared in 64 bits, before the value is narrowed to int and could wrap.
bool wZakresie(qint64 v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The number as a 32-bit integer: whole numbers of any type, or a text of one.
std::optional<int> liczbaKwotaSlownie(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return v.toInt();
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        bool ok = false;
        const qint64 w = v.toLongLong(&ok);
        return ok && wZakresie(w) ? std::optional<int>(int(w)) : std::nullopt;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Only doubles without a fraction pass: 12.0 gives 12, while 12.5 gives no number.
        return std::isfinite(d) && d == std::trunc(d) && wZakresie(qint64(d)) ? std::optional<int>(int(d))
                                                                              : std::nullopt;
    }
    default: {
        int w = 0;
        return vyn::rtl::TryStrToInt(vyn::rtl::VarToStr(v).trimmed(), w) ? std::optional<int>(w) : std::nullopt;
    }
    }
}

}   // namespace

TvynKwotaSlownie::TvynKwotaSlownie() : TvynAction(QStringLiteral("KWOTA_SLOWNIE"))
{}

TvynKwotaSlownie::~TvynKwotaSlownie() = default;

QVariant TvynKwotaSlownie::Action(TvynParametry *p)
{
    if (!p)
        return 0;
    // Val() without a key relies on the Exs call just before it, so no other lookup may come
    // between them. An absent LICZBA is a valid zero; one that cannot be converted is an error.
    const std::optional<int> n = p->Exs(kLiczba) ? liczbaKwotaSlownie(p->Val()) : std::optional<int>(0);
    if (!n) {
        ::IF->Log->Error(QStringLiteral("KWOTA_SLOWNIE: LICZBA nie jest liczbą całkowitą: ")
                         + vyn::rtl::VarToStr(p->Val(kLiczba)));
        return 0;
    }
    const bool polski = !p->Exs(kJezyk) || vyn::rtl::VarToStr(p->Val()) == QLatin1String("PL");
    p->InsOvr(QStringLiteral("RESULT"), polski ? LogCommon::KwotaSlownie(*n) : LogCommon::KwotaSlownieAng(*n));
    return 1;
}

void KwotySlownie(const QString &waluta, double wWalucie, double wPln, std::map<QString, QString> &zmienne)
{
    const Kwota kwota(wWalucie);
    const Kwota pln(wPln);
    TvynParametry p;
    p.InsOvr(kLiczba, kwota.calosc);
    const QString wal = u' ' + waluta + u' ' + kwota.setneTekst();
    zmienne[QStringLiteral("SLOWNIE_W_WALUCIE")] = slownie(p) + wal;
    p.Ins(kJezyk, QStringLiteral("EN"));
    zmienne[QStringLiteral("ENG_SLOWNIE_W_WALUCIE")] = slownie(p) + wal;
    p.InsOvr(kLiczba, pln.calosc);
    const QString wPlnTekst = QStringLiteral(" PLN ") + pln.setneTekst();
    zmienne[QStringLiteral("ENG_SLOWNIE_W_PLN")] = slownie(p) + wPlnTekst;
    // Without JEZYK the action falls back to Polish; left in place, the last text would be
    // English.
    p.Del(kJezyk);
    zmienne[QStringLiteral("SLOWNIE_W_PLN")] = slownie(p) + wPlnTekst;
}

QString SlownieWPln(double kwota)
{
    // The units are ten-thousandths, so dividing by 100 leaves grosze. For -5.2 that is -52000,
    // then -520, written as "minus ", the words of 5 and " PLN 20/100". An amount that rounds to
    // zero gets no "minus".
    const qint64 grosze = vyn::rtl::Currency::fromDouble(kwota).rounded(2).units() / 100;
    const qint64 wszystkie = grosze < 0 ? -grosze : grosze;
    TvynParametry p;
    p.InsOvr(kLiczba, wszystkie / 100);
    return (grosze < 0 ? QStringLiteral("minus ") : QString()) + slownie(p) + QStringLiteral(" PLN ")
        + QStringLiteral("%1/100").arg(int(wszystkie % 100), 2, 10, QLatin1Char('0'));
}
