// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppGraniceKolumn.h"

#include "uAppLogPomoc.h"
#include "uvynDbTech.h"

#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace AppGranice {

namespace {

// Learns from Firebird's metadata what a column can hold and tells, as a Polish reason or an empty
// string, whether a value given as text fits. Bounds are read a whole table at a time and kept in
// a cache shared by all callers. Single values are compared by counting digits or characters.
// Products are worked out in whole units at the columns' scales, in 128-bit integers, so that
// passing the 64-bit limit can be detected without rounding errors. A column with no known bound
// refuses nothing.
constexpr int kDlugoscCytatu = 60;

// Firebird's RDB$FIELD_TYPE codes of the types with a bound, and the digits a plain integer holds
// whole (SMALLINT 32767, INTEGER 2147483647, BIGINT 9223372036854775807).
const std::map<int, int> kCyfryCalkowitych = {{7, 4}, {8, 9}, {16, 18}};
// Looked up by key only: 14 is CHAR, 37 is VARCHAR.
const std::map<int, bool> kTekstowe = {{14, true}, {37, true}};

using TKolumnyTabeli = std::map<QString, TGranicaKolumny>;

// Firebird stores the scale as a negative number: NUMERIC(15,2) has precision 15 and scale -2,
// giving 2 decimals and 13 digits before the point. With precision 0 the digits come from the
// type, so INTEGER gives 9. Types in neither table stay Brak.
TGranicaKolumny granica(int typ, int precyzja, int skala, int znaki)
{
    TGranicaKolumny g;
    if (kTekstowe.contains(typ)) {
        g.rodzaj = TGranicaKolumny::Rodzaj::Tekst;
        g.znaki = znaki;
    } else if (const auto c = kCyfryCalkowitych.find(typ); c != kCyfryCalkowitych.end()) {
        g.rodzaj = TGranicaKolumny::Rodzaj::Liczba;
        g.miejsca = -skala;
        g.cyfry = (precyzja > 0 ? precyzja : c->second) - g.miejsca;
    }
    return g;
}

TKolumnyTabeli czytajTabele(const QString &tabela)
{
    TKolumnyTabeli kolumny;
    // The name is joined into the SQL text below, so only an identifier goes on. An empty result
    // also tells GranicaKolumny not to cache.
    TvynDbTech *dbt = AppLogPomoc::DomyslnyDbT();
    if (!dbt || !AppLogPomoc::JestIdentyfikatorem(tabela))
        return kolumny;
    TvynRecordSet wiersze;
    dbt->SelRecordSet(
        QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS POLE, F.RDB$FIELD_TYPE AS TYP, "
                       "COALESCE(F.RDB$FIELD_PRECISION, 0) AS PRECYZJA, COALESCE(F.RDB$FIELD_SCALE, 0) AS SKALA, "
                       "COALESCE(F.RDB$CHARACTER_LENGTH, 0) AS ZNAKI FROM RDB$RELATION_FIELDS RF "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '")
            + tabela.toUpper() + u'\'',
        &wiersze, false);
    const auto liczba = [](const TvynRecord &w, const char *pole) {
        const auto it = w.find(QLatin1String(pole));
        return it == w.end() ? 0 : it->second.trimmed().toInt();
    };
    for (const TvynRecord &w : wiersze) {
        const auto pole = w.find(QStringLiteral("POLE"));
        if (pole != w.end())
            kolumny[pole->second.trimmed()] =
                granica(liczba(w, "TYP"), liczba(w, "PRECYZJA"), liczba(w, "SKALA"), liczba(w, "ZNAKI"));
    }
    return kolumny;
}

// A number as written: its sign, the digits before the separator without leading zeros and after
// it without trailing ones; nothing when it is no number.
struct TZapisLiczby
{
    QString calosc;
    QString ulamek;
    int miejscaZapisu = 0;   // the decimals as written, zeros included
};

std::optional<TZapisLiczby> zapisLiczby(const QString &tekst)
{
    QString zwarty = tekst;
    zwarty.removeIf([](QChar c) { return c.isSpace(); });
    // The sign is matched but not captured, so later checks compare magnitudes. Both digit groups
    // may be empty, which admits ",5" and "5,"; a lone sign, a lone separator or an empty text is
    // refused by the test on the captures.
    static const QRegularExpression wzor(QStringLiteral("^[-+]?(\\d*)(?:[,.](\\d*))?$"));
    const QRegularExpressionMatch m = wzor.match(zwarty);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return std::nullopt;
    // The written decimals are counted before the zeros go: "007,50" becomes "7" and "5" with
    // miejscaZapisu 2, while "0" leaves both parts empty.
    TZapisLiczby z{m.captured(1), m.captured(2), int(m.captured(2).size())};
    while (z.calosc.startsWith(u'0'))
        z.calosc.remove(0, 1);
    while (z.ulamek.endsWith(u'0'))
        z.ulamek.chop(1);
    return z;
}

__int128 potega10(int n)
{
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// The number's units at the scale (its decimals beyond the scale cut off); nothing past 38 digits.
std::optional<__int128> jednostki(const TZapisLiczby &z, int skala)
{
    // The sum is the count of digits read below, so an accepted value stays under 10^36 and cannot
    // overflow the 128-bit result.
    if (z.calosc.size() + skala > 36)
        return std::nullopt;
    __int128 wynik = 0;
    // Pads or cuts the decimals to exactly the scale: at scale 4, "1,5" gives 15000 and "1,23456"
    // gives 12345.
    for (const QChar c : QString(z.calosc + z.ulamek.leftJustified(skala, u'0', true)))
        wynik = wynik * 10 + (c.unicode() - u'0');
    return wynik;
}

// Units at the scale written with the decimal comma, blanks between thousands, the given decimals.
QString zapisJednostek(__int128 wartosc, int skala, int miejsca)
{
    // Needs miejsca no greater than skala. The division rounds down, so a printed limit never
    // exceeds the real one: 1234567 at scale 4 with 2 decimals gives "123,45".
    wartosc /= potega10(skala - miejsca);
    QString cyfry;
    // Runs on past zero until one digit stands before the comma: 5 with 2 decimals becomes "005",
    // then "0,05".
    for (__int128 w = wartosc; w > 0 || cyfry.size() <= miejsca; w /= 10)
        cyfry.prepend(QChar(u'0' + int(w % 10)));
    QString calosc = cyfry.left(cyfry.size() - miejsca);
    // Going from the right keeps the positions still to be visited unchanged: "1234567" becomes
    // "1234 567", then "1 234 567".
    for (qsizetype i = calosc.size() - 3; i > 0; i -= 3)
        calosc.insert(i, u' ');
    return miejsca > 0 ? calosc + u',' + cyfry.right(miejsca) : calosc;
}

QString przekroczony(const QString &najwieksza)
{
    return QStringLiteral("przekracza zakres pola (największa wartość: %1)").arg(najwieksza);
}

}   // namespace

TGranicaKolumny GranicaKolumny(const QString &tabela, const QString &kolumna)
{
    static QMutex zamek;
    static std::map<QString, TKolumnyTabeli> tabele;
    // Held during the database read too, so threads asking for the same table at once read it only
    // once.
    const QMutexLocker blokada(&zamek);
    auto t = tabele.find(tabela.toUpper());
    if (t == tabele.end()) {
        TKolumnyTabeli kolumny = czytajTabele(tabela);
        if (kolumny.empty())
            return {};   // read again next time: the database may not be open yet
        t = tabele.emplace(tabela.toUpper(), std::move(kolumny)).first;
    }
    // An unknown column of a table already read gives Brak without another query.
    const auto k = t->second.find(kolumna.toUpper());
    return k == t->second.end() ? TGranicaKolumny{} : k->second;
}

TGranicaKolumny NajwezszaKolumna(std::initializer_list<std::pair<const char *, const char *>> kolumny)
{
    TGranicaKolumny wynik;
    for (const auto &[tabela, kolumna] : kolumny) {
        const TGranicaKolumny g = GranicaKolumny(QLatin1String(tabela), QLatin1String(kolumna));
        if (g.rodzaj == TGranicaKolumny::Rodzaj::Brak)
            continue;
        if (wynik.rodzaj == TGranicaKolumny::Rodzaj::Brak) {
            wynik = g;
            continue;
        }
        // Each limit is narrowed on its own: 13 digits with 2 decimals and 9 with 4 give 9 with 2.
        // The columns should be of one kind, since the kind stays the first one's and a number's
        // znaki is 0.
        wynik.znaki = std::min(wynik.znaki, g.znaki);
        wynik.cyfry = std::min(wynik.cyfry, g.cyfry);
        wynik.miejsca = std::min(wynik.miejsca, g.miejsca);
    }
    return wynik;
}

QString NajwiekszaWartosc(const TGranicaKolumny &granica)
{
    QString calosc;
    for (int i = 0; i < std::max(granica.cyfry, 1); ++i) {
        // A blank goes in wherever a multiple of three digits is left: 7 digits and 2 decimals
        // give "9 999 999,99". A bound without whole digits starts with "0".
        if (i > 0 && (granica.cyfry - i) % 3 == 0)
            calosc += u' ';
        calosc += granica.cyfry > 0 ? u'9' : u'0';
    }
    return granica.miejsca > 0 ? calosc + u',' + QString(granica.miejsca, u'9') : calosc;
}

QString Cytat(const QString &wartosc)
{
    return wartosc.size() > kDlugoscCytatu ? wartosc.left(kDlugoscCytatu) + u'…' : wartosc;
}

QString Przekroczenie(const TGranicaKolumny &granica, const QString &wartosc, bool zCytatem)
{
    using R = TGranicaKolumny::Rodzaj;
    const QString cytat = zCytatem ? QStringLiteral("„") + Cytat(wartosc) + QStringLiteral("” ") : QString();
    if (granica.rodzaj == R::Tekst && wartosc.size() > granica.znaki)
        return cytat + QStringLiteral("ma %1 znaków, a pole mieści najwyżej %2").arg(wartosc.size()).arg(granica.znaki);
    // Texts that fit and columns without a bound leave here.
    if (granica.rodzaj != R::Liczba)
        return QString();
    const std::optional<TZapisLiczby> z = zapisLiczby(wartosc);
    // An empty value counts as no number too.
    if (!z)
        return cytat + QStringLiteral("nie jest liczbą");
    // Zeros at either end are already gone, so "007,500" needs just one digit and one decimal.
    if (z->calosc.size() > granica.cyfry || z->ulamek.size() > granica.miejsca)
        return cytat + przekroczony(NajwiekszaWartosc(granica));
    return QString();
}

QString PrzekroczenieIloczynu(const TGranicaKolumny &granica, const QString &wartosc,
                              const TGranicaKolumny &granicaCzynnika, const QString &czynnik)
{
    if (QString powod = Przekroczenie(granica, wartosc); !powod.isEmpty())
        return powod;
    const std::optional<TZapisLiczby> z = zapisLiczby(wartosc), c = zapisLiczby(czynnik);
    if (granica.rodzaj != TGranicaKolumny::Rodzaj::Liczba || granicaCzynnika.rodzaj != TGranicaKolumny::Rodzaj::Liczba
        || !z || !c)
        return QString();
    const std::optional<__int128> a = jednostki(*z, granica.miejsca), b = jednostki(*c, granicaCzynnika.miejsca);
    constexpr __int128 kNajwiekszy = std::numeric_limits<qint64>::max();
    // A zero factor must leave before the division below. With both scales 4 and the factor 100, b
    // is 1000000 and the largest value, written with 2 decimals, is "922 337 203,68".
    if (!a || !b || *b == 0 || *a * *b <= kNajwiekszy)
        return QString();
    // The largest written with the value's own decimals, rounded down.
    const int miejsca = std::min(z->miejscaZapisu, granica.miejsca);
    return QStringLiteral("„") + Cytat(wartosc) + QStringLiteral("” ")
        + przekroczony(zapisJednostek(kNajwiekszy / *b, granica.miejsca, miejsca));
}

namespace {

// The factor and rate of an imported line (no discount, the document's currency), and the decimals
// and grosz steps of the line's amount function.
const QString kCzynnikRabatu = QStringLiteral("100");
constexpr int kMiejscaKwotyPozycji = 6;
constexpr __int128 kKrokiGrosza = 10000;

TGranicaKolumny kolumnaPozycji(const char *kolumna)
{
    return GranicaKolumny(QStringLiteral("DOKUMENTY_POZYCJE"), QLatin1String(kolumna));
}

}   // namespace

QString PrzekroczenieCenyPozycji(const QString &cena)
{
    return PrzekroczenieIloczynu(kolumnaPozycji("CENA_WALUTA"), cena, kolumnaPozycji("RABAT"), kCzynnikRabatu);
}

TGranicaKolumny GranicaIlosciPozycji()
{
    return NajwezszaKolumna({{"DOKUMENTY_POZYCJE", "ILOSC"},
                             {"DOKUMENTY_POZYCJE", "ILOSC_JM"},
                             {"DOKUMENTY_POZYCJE", "ILOSC_DO_KOREKTY"},
                             {"DOKUMENTY_POZYCJE", "ILOSC_DO_KOREKTY_JM"}});
}

QString PrzekroczenieWartosciPozycji(const QString &ilosc, const QString &cena, const QString &stawkaNetto)
{
    const TGranicaKolumny gi = GranicaIlosciPozycji(), gc = kolumnaPozycji("CENA_WALUTA"),
                          gs = kolumnaPozycji("RD_SVT_WARTOSC");
    const std::optional<TZapisLiczby> a = zapisLiczby(ilosc), b = zapisLiczby(cena), s = zapisLiczby(stawkaNetto);
    // A value that is no number gets an empty reason here; Przekroczenie is the check that reports
    // it.
    if (gi.rodzaj != TGranicaKolumny::Rodzaj::Liczba || gc.rodzaj != TGranicaKolumny::Rodzaj::Liczba || !a || !b)
        return QString();
    constexpr __int128 kNajwiekszy = std::numeric_limits<qint64>::max();
    // The largest amount in grosze whose steps, and a net line's VAT product, still fit.
    __int128 grosze = kNajwiekszy / kKrokiGrosza;
    if (s && gs.rodzaj == TGranicaKolumny::Rodzaj::Liczba)
        if (const std::optional<__int128> st = jednostki(*s, gs.miejsca); st && *st > 0)
            grosze = std::min(grosze, kNajwiekszy / *st);
    const QString najwieksza = przekroczony(zapisJednostek(grosze, 2, 2));
    const int skala = gi.miejsca + gc.miejsca;
    const std::optional<__int128> x = jednostki(*a, gi.miejsca), y = jednostki(*b, gc.miejsca);
    // Compares by division so that the product itself stays within 10^37, inside 128 bits; the
    // test on x avoids dividing by zero.
    if (!x || !y || (*x > 0 && *y > potega10(37) / *x))
        return najwieksza;
    const __int128 iloczyn = *x * *y;   // at the scale of both columns
    const __int128 kwota = iloczyn / potega10(skala - kMiejscaKwotyPozycji);
    // Half a grosz is added first, so this rounds to the nearest while kwota is cut. With both
    // scales 4, 1,5 times 2,35 is 352500000, giving a kwota of 3525000 and 353 grosze.
    const __int128 wGroszach = (iloczyn + potega10(skala - 2) / 2) / potega10(skala - 2);
    // Either limit refuses the line, but the reason quotes the one in grosze.
    return kwota > kNajwiekszy || wGroszach > grosze ? najwieksza : QString();
}

}   // namespace AppGranice
