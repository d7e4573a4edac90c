// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStlKwota.h"

#include "Regional.h"

#include <QDateTime>
#include <cstdlib>

namespace stl {

namespace {

// Divides rounding half to even.
TKwota podzielPolowyDoParzystej(TKwota wartosc, TKwota dzielnik)
{
    TKwota iloraz = wartosc / dzielnik;
    const TKwota reszta = wartosc % dzielnik;
    // Division truncates towards zero and the remainder takes the value's sign, hence the absolute
    // value. With divisor 100, 12350 gives 123 and 50, a tie on an odd quotient, so 124; 12450
    // stays 124.
    const TKwota podwojona = std::llabs(reszta) * 2;
    if (podwojona > dzielnik || (podwojona == dzielnik && (iloraz % 2) != 0))
        iloraz += wartosc < 0 ? -1 : 1;
    return iloraz;
}

}   // namespace

std::optional<TKwota> CzytajKwote(const QString &tekst)
{
    QString t = tekst.trimmed();
    t.remove(u' ');
    t.remove(QChar(0x00A0));
    if (t.isEmpty())
        return std::nullopt;
    bool ujemna = false;
    if (t.front() == u'-' || t.front() == u'+') {
        ujemna = t.front() == u'-';
        t.remove(0, 1);
    }
    t.replace(u',', u'.');
    const qsizetype kropka = t.indexOf(u'.');
    const QString calosc = kropka < 0 ? t : t.left(kropka);
    QString ulamek = kropka < 0 ? QString() : t.mid(kropka + 1);
    // Fourteen whole digits times 10000 make at most 18 digits and fit 64 bits; longer text is
    // refused before it could overflow. A bare sign or separator is refused too, but "5," reads as
    // 5.
    if ((calosc.isEmpty() && ulamek.isEmpty()) || calosc.size() > 14 || ulamek.size() > 12)
        return std::nullopt;
    // Only the first separator was split off, so a second one lands in the fraction and refuses
    // the text: "1.000,25" is no number here.
    for (const QString &czesc : {calosc, ulamek})
        for (const QChar c : czesc)
            if (!c.isDigit() || c.unicode() > u'9')
                return std::nullopt;
    // Twelve places at most, brought to four rounding half to even.
    const qsizetype miejsca = ulamek.size();
    ulamek = ulamek.leftJustified(12, u'0');
    const TKwota caloscLiczba = calosc.isEmpty() ? 0 : calosc.toLongLong();
    TKwota wynik = caloscLiczba * kJednostka;
    if (miejsca <= 4) {
        wynik += ulamek.left(4).toLongLong();
    } else {
        // The places beyond four decide the rounding of the fourth.
        const TKwota dalsze = ulamek.toLongLong();   // twelve places
        // Twelve digits divided by 10^8 leave four places, and a carry reaches the whole part:
        // 0.99995 gives 9999 and a tie on an odd quotient, so 10000, one whole unit.
        wynik += podzielPolowyDoParzystej(dalsze, 100000000LL);
    }
    return ujemna ? -wynik : wynik;
}

TKwota Kwota(const QString &tekst)
{
    return CzytajKwote(tekst).value_or(0);
}

TKwota DoGroszy(TKwota kwota)
{
    return podzielPolowyDoParzystej(kwota, 100) * 100;
}

QString TekstKwoty(TKwota kwota, int miejsca)
{
    const TKwota dzielnik = miejsca >= 4 ? 1 : 100;
    const int cyfry = miejsca >= 4 ? 4 : 2;
    const TKwota w = podzielPolowyDoParzystej(kwota, dzielnik);
    const TKwota skala = miejsca >= 4 ? kJednostka : 100;
    // The sign is taken from the rounded value, so -40 at two places prints as zero without a
    // minus.
    const TKwota bez = std::llabs(w);
    return QStringLiteral("%1%2%3%4")
        .arg(w < 0 ? QStringLiteral("-") : QString())
        .arg(bez / skala)
        .arg(vyn::rtl::regionalSettings().decimalSeparator)
        .arg(bez % skala, cyfry, 10, QChar(u'0'));
}

QString DataKrotka(const QDateTime &data)
{
    return vyn::rtl::FormatDateTime(vyn::rtl::regionalSettings().shortDateFormat, data);
}

}   // namespace stl
