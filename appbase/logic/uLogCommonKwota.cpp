// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCommon.h"

#include <QStringList>
#include <cstdlib>

namespace {

// The words of one language; every word begins with a blank, so that words join by plain
// concatenation.
struct Slownik
{
    // Entry 0 is empty, so a zero digit adds nothing: 20 becomes " twenty" alone.
    const char *jednosci[10];
    const char *nascie[10];
    const char *dziesiatki[10];
    const char *setki[10];
    // Indexed by the group of three digits counted from the right, 0 being the units, which take
    // no scale word.
    const char *skala[6];
};

const Slownik kPolski = {
    {"", " jeden", " dwa", " trzy", " cztery", " pięć", " sześć", " siedem", " osiem", " dziewięć"},
    {" dziesięć", " jedenaście", " dwanaście", " trzynaście", " czternaście", " piętnaście", " szesnaście",
     " siedemnaście", " osiemnaście", " dziewiętnaście"},
    {"", " dziesięć", " dwadzieścia", " trzydzieści", " czterdzieści", " pięćdziesiąt", " sześćdziesiąt",
     " siedemdziesiąt", " osiemdziesiąt", " dziewięćdziesiąt"},
    {"", " sto", " dwieście", " trzysta", " czterysta", " pięćset", " sześćset", " siedemset", " osiemset",
     " dziewięćset"},
    {"", " tys.", " mln", " mld.", " bln", " bld."},
};

// As the prints have always written it ("fourty" included).
const Slownik kAngielski = {
    {"", " one", " two", " three", " four", " five", " six", " seven", " eight", " nine"},
    {" ten", " eleven", " twelve", " thirteen", " fourteen", " fifteen", " sixteen", " seventeen", " eighteen",
     " nineteen"},
    {"", " ten", " twenty", " thirty", " fourty", " fifty", " sixty", " seventy", " eighty", " ninety"},
    {"", " one hundred", " two hundred", " three hundred", " four hundred", " five hundred", " six hundred",
     " seven hundred", " eight hundred", " nine hundred"},
    {"", " thousand", " million", " billion", " trillion", " quadrillion"},
};

// Expects wartosc from 0 to 999, since its hundreds digit indexes setki directly. With kAngielski,
// 215 and numer 1 give " two hundred fifteen thousand".
QString grupa(const Slownik &s, int wartosc, int numer)
{
    const int h = wartosc / 100;
    const int t = wartosc / 10 % 10;
    const int u = wartosc % 10;
    QString slowa = QString::fromUtf8(s.setki[h]);
    // A tens digit of 1 takes one word for both digits, so the units are skipped below; otherwise
    // 12 would read as ten and two.
    slowa += QString::fromUtf8(t == 1 ? s.nascie[u] : s.dziesiatki[t]);
    if (t != 1)
        slowa += QString::fromUtf8(s.jednosci[u]);
    // An empty group gets no scale word, so 1000000 reads " one million" with no " thousand" after
    // it.
    if (wartosc != 0)
        slowa += QString::fromUtf8(s.skala[numer]);
    return slowa;
}

QString slownie(const Slownik &s, int kwota)
{
    // The lowest int has no positive counterpart in int: work on 64 bits.
    qint64 wartosc = std::llabs(qint64(kwota));
    // The loop below would not run for zero and would leave just a blank.
    if (wartosc == 0)
        return QStringLiteral("zero");
    QString tekst = QStringLiteral(" ");
    // Groups come out lowest first, so each is put in front of the text. For -1234, " two hundred
    // thirty four " gains " one thousand", then "minus". The result ends with a blank, and a
    // positive one also begins with one.
    for (int numer = 0; wartosc > 0; ++numer, wartosc /= 1000)
        tekst.prepend(grupa(s, int(wartosc % 1000), numer));
    if (kwota < 0)
        tekst.prepend(QStringLiteral("minus"));
    return tekst;
}

}   // namespace

QString LogCommon::KwotaSlownie(int kwota)
{
    return slownie(kPolski, kwota);
}

QString LogCommon::KwotaSlownieAng(int kwota)
{
    return slownie(kAngielski, kwota);
}
