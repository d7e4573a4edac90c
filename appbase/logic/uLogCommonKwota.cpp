// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCommon.h"

#include <QStringList>
#include <cstdlib>

namespace {

// Every word begins with a blank, so that words join by plain concatenation.
const char *const kJednosci[10] = {"", " jeden", " dwa", " trzy", " cztery",
                                   " pięć", " sześć", " siedem", " osiem", " dziewięć"};
const char *const kNascie[10] = {" dziesięć", " jedenaście", " dwanaście", " trzynaście", " czternaście",
                                 " piętnaście", " szesnaście", " siedemnaście", " osiemnaście", " dziewiętnaście"};
const char *const kDziesiatki[10] = {"", " dziesięć", " dwadzieścia", " trzydzieści", " czterdzieści",
                                     " pięćdziesiąt", " sześćdziesiąt", " siedemdziesiąt", " osiemdziesiąt",
                                     " dziewięćdziesiąt"};
const char *const kSetki[10] = {"", " sto", " dwieście", " trzysta", " czterysta",
                                " pięćset", " sześćset", " siedemset", " osiemset", " dziewięćset"};
const char *const kSkala[6] = {"", " tys.", " mln", " mld.", " bln", " bld."};

QString grupa(int wartosc, int numer)
{
    const int h = wartosc / 100;
    const int t = wartosc / 10 % 10;
    const int u = wartosc % 10;
    QString slowa = QString::fromUtf8(kSetki[h]);
    slowa += QString::fromUtf8(t == 1 ? kNascie[u] : kDziesiatki[t]);
    if (t != 1)
        slowa += QString::fromUtf8(kJednosci[u]);
    if (wartosc != 0)
        slowa += QString::fromUtf8(kSkala[numer]);
    return slowa;
}

} // namespace

QString LogCommon::KwotaSlownie(int kwota)
{
    // The lowest int has no positive counterpart in int: work on 64 bits.
    qint64 wartosc = std::llabs(qint64(kwota));
    if (wartosc == 0)
        return QStringLiteral("zero");
    QString tekst = QStringLiteral(" ");
    for (int numer = 0; wartosc > 0; ++numer, wartosc /= 1000)
        tekst.prepend(grupa(int(wartosc % 1000), numer));
    if (kwota < 0)
        tekst.prepend(QStringLiteral("minus"));
    return tekst;
}
