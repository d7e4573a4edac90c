// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKnfReguly.h"

#include <QSet>

// Checks configuration values, held as text in a map, and reports the first broken rule as a
// negative code. SprawdzPoprawnosc sets the order: pools and precisions unless the marker key
// limits the run, then the slot names, then the names used by formulas. The pool checks are driven
// by the rows of kPule, and the name rules share the splitter NazwyZmiennych with the formula
// check. Success is 1 for the pool and precision check and for the full run, but 0 for ZmiennaOk,
// so the callers compare differently.
const QString KnfReguly::LiteryZmiennych = QStringLiteral("ABCDEFGHIJKLMNOPRSTUWXYZabcdefghijklmnoprstuwxyz");
const QString KnfReguly::TylkoZmienne = QStringLiteral("SPRAWDZ_POPRAWNOSC_WSZYSTKICH_VALUES");

namespace {

// One number pool as data: the columns of its first, last and next number, and the code
// sprawdzPule returns for each failed check. The order of the fields must match the rows of kPule.
struct Pula
{
    const char *poczatek;
    const char *koniec;
    const char *nastepny;
    int kodPoczatku;
    int kodKonca;
    int kodKolejnosci;
    int kodNastepnego;
};

const Pula kPule[] = {
    {"WYS_NUMER_OD", "WYS_NUMER_DO", "WYS_NUMER", KnfReguly::PaczkiPoczatek, KnfReguly::PaczkiKoniec,
     KnfReguly::PaczkiKolejnosc, KnfReguly::PaczkiNastepna},
    {"WYS_NUMERPOB_OD", "WYS_NUMERPOB_DO", "WYS_NUMERPOB", KnfReguly::PobraniaPoczatek, KnfReguly::PobraniaKoniec,
     KnfReguly::PobraniaKolejnosc, KnfReguly::PobraniaNastepna},
};

constexpr qint64 kNajmniejszyNumer = 10000000000000000LL;   // 10^16: the smallest 17-digit number
constexpr qint64 kNajwiekszyNumer = 99999999999999999LL;

// Uses find because the map is const and a missing column must read as empty text.
QString wartoscKnfReguly(const KnfReguly::TMapa &wartosci, const QString &klucz)
{
    const auto it = wartosci.find(klucz);
    return it == wartosci.end() ? QString() : it->second;
}

// The value as a 64-bit number; -1 (outside every pool) when it is no whole number.
qint64 numer(const KnfReguly::TMapa &wartosci, const char *kolumna)
{
    // Empty text and numbers too large for 64 bits also fail the conversion and end as -1.
    bool ok = false;
    const qint64 n = wartoscKnfReguly(wartosci, QLatin1String(kolumna)).trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

// Seventeen digits fit in qint64, which reaches about 9.2 * 10^18. The lower bound also rejects
// the -1 of numer and numbers written with leading zeros to fill 17 places.
bool siedemnascieCyfr(qint64 n)
{
    return n >= kNajmniejszyNumer && n <= kNajwiekszyNumer;
}

int sprawdzPule(const KnfReguly::TMapa &wartosci, const Pula &p)
{
    const qint64 od = numer(wartosci, p.poczatek);
    const qint64 do_ = numer(wartosci, p.koniec);
    const qint64 nastepny = numer(wartosci, p.nastepny);
    // Both ends are checked before they are compared, so the order and membership tests below work
    // on real 17-digit numbers.
    if (!siedemnascieCyfr(od))
        return p.kodPoczatku;
    if (!siedemnascieCyfr(do_))
        return p.kodKonca;
    // Equal ends pass and form a pool of a single number.
    if (do_ < od)
        return p.kodKolejnosci;
    // Both ends belong to the pool: with 10000000000000005 to 10000000000000009, a next number
    // ending in 09 passes and one ending in 10 fails. An unreadable next number is -1 and fails as
    // below the start.
    if (nastepny < od || nastepny > do_)
        return p.kodNastepnego;
    return 1;
}

bool precyzjaOk(const KnfReguly::TMapa &wartosci, const char *kolumna)
{
    const int n = wartoscKnfReguly(wartosci, QLatin1String(kolumna)).trimmed().toInt();   // 0 when no number
    return n >= 2 && n <= 6;
}

QString kolumnaZmiennej(int slot)
{
    return QStringLiteral("ZM") + QString::number(slot);
}

// Trimming here makes " Dl " and "Dl" the same name in every rule that compares slots.
QString nazwaZmiennej(const KnfReguly::TMapa &wartosci, const QString &kolumna)
{
    return wartoscKnfReguly(wartosci, kolumna).trimmed();
}

}   // namespace

int KnfReguly::SprawdzPuleIPrecyzje(const TMapa &wartosci)
{
    // The row order of kPule decides which code is reported when both pools are wrong: parcels
    // come first.
    for (const Pula &p : kPule)
        if (const int wynik = sprawdzPule(wartosci, p); wynik < 1)
            return wynik;
    if (!precyzjaOk(wartosci, "CENY_SPRZEDAZY_PRECYZJA"))
        return PrecyzjaSprzedazy;
    if (!precyzjaOk(wartosci, "CENY_ZAKUPU_PRECYZJA"))
        return PrecyzjaZakupu;
    return 1;
}

int KnfReguly::ZmiennaOk(const TMapa &wartosci, const QString &kolumna)
{
    const QString nazwa = nazwaZmiennej(wartosci, kolumna);
    if (nazwa.isEmpty())
        return 0;
    // A valid name splits into exactly itself. "Dl2" splits into "Dl" and "A B" into two names, so
    // both fail. This runs before the length test, so "Dlug5" reports the letters, not the length.
    if (NazwyZmiennych(nazwa) != QStringList{nazwa})
        return ZmiennaNieLitery;
    if (nazwa.size() > DlugoscZmiennej)
        return ZmiennaDluga;
    for (int slot = 1; slot <= 10; ++slot) {
        const QString inna = kolumnaZmiennej(slot);
        // The slot's own column is skipped, or each name would count as its own duplicate. The
        // comparison is case-sensitive, so "Dl" and "DL" may stand side by side.
        if (inna != kolumna && nazwaZmiennej(wartosci, inna) == nazwa)
            return ZmiennaPowtorzona;
    }
    return 0;
}

QStringList KnfReguly::NazwyZmiennych(const QString &tekst)
{
    QStringList nazwy;
    QString biezaca;
    // Ends the current run: a new name is kept, a repeated one dropped, and an empty run between
    // two separators ignored. "Dl*Sz+Dl" gives Dl, Sz.
    const auto zamknij = [&] {
        if (!biezaca.isEmpty() && !nazwy.contains(biezaca))
            nazwy << biezaca;
        biezaca.clear();
    };
    for (const QChar c : tekst) {
        if (LiteryZmiennych.contains(c))
            biezaca += c;
        else
            zamknij();
    }
    // Closes a run that reaches the end of the text, where no separator follows.
    zamknij();
    return nazwy;
}

bool KnfReguly::SprawdzModyfikacjeZmiennych(const TMapa &wartosci, const QString &wzory)
{
    // Blank slots are left out. When the formulas use no names the loop below finds nothing to
    // reject and the result is true.
    QSet<QString> zdefiniowane;
    for (int slot = 1; slot <= 10; ++slot)
        if (const QString nazwa = nazwaZmiennej(wartosci, kolumnaZmiennej(slot)); !nazwa.isEmpty())
            zdefiniowane.insert(nazwa);
    for (const QString &uzyta : NazwyZmiennych(wzory))
        if (!zdefiniowane.contains(uzyta))
            return false;
    return true;
}

int KnfReguly::SprawdzPoprawnosc(TMapa &wartosci, const std::function<QString()> &wzory, QString &pole)
{
    pole.clear();
    const auto tylkoZmienne = wartosci.find(TylkoZmienne);
    // Evaluated before the erase, which invalidates the iterator. The key is removed ahead of the
    // checks, so it is gone from the caller's map even when a rule fails.
    const bool wszystkie = tylkoZmienne == wartosci.end() || tylkoZmienne->second == QLatin1String("0");
    if (tylkoZmienne != wartosci.end())
        wartosci.erase(tylkoZmienne);
    if (wszystkie)
        if (const int wynik = SprawdzPuleIPrecyzje(wartosci); wynik < 1)
            return wynik;
    for (int slot = 1; slot <= 10; ++slot) {
        const QString kolumna = kolumnaZmiennej(slot);
        if (const int wynik = ZmiennaOk(wartosci, kolumna); wynik != 0) {
            pole = kolumna;
            return wynik;
        }
    }
    // The formulas are fetched only at this point, and a null function counts as no formulas. If
    // slot name "Dl" became "Dx" while a formula still reads "Dl*2", the result is -220.
    if (!SprawdzModyfikacjeZmiennych(wartosci, wzory ? wzory() : QString()))
        return ZmiennaWUzyciu;
    return 1;
}

QString KnfReguly::Komunikat(int kod)
{
    // Built once, on the first call. A code added to Kod needs its row here, or its message comes
    // out empty.
    static const std::map<int, QString> komunikaty = {
        {PaczkiPoczatek, QStringLiteral("Numer początkowy puli numerów dla paczek musi być 17 cyfrowy.")},
        {PobraniaPoczatek,
         QStringLiteral("Numer początkowy puli numerów dla przesyłek pobraniowych musi być 17 cyfrowy.")},
        {PaczkiKoniec, QStringLiteral("Numer końcowy puli numerów dla paczek musi być 17 cyfrowy.")},
        {PobraniaKoniec, QStringLiteral("Numer końcowy puli numerów dla przesyłek pobraniowych musi być 17 cyfrowy.")},
        {PaczkiNastepna, QStringLiteral("Numer następnej paczki musi należeć do puli numerów.")},
        {PobraniaNastepna, QStringLiteral("Numer następnej przesyłki pobraniowej musi należeć do puli numerów.")},
        {PaczkiKolejnosc,
         QStringLiteral("Numer początkowy puli numerów dla paczek musi być mniejszy od numeru końcowego.")},
        {PobraniaKolejnosc,
         QStringLiteral("Numer początkowy puli numerów dla przesyłek pobraniowych musi być "
                        "mniejszy od numeru końcowego.")},
        {PrecyzjaSprzedazy, QStringLiteral("Precyzja cen sprzedaży musi zawierać się w zakresie od 2 do 6.")},
        {PrecyzjaZakupu, QStringLiteral("Precyzja cen zakupu musi zawierać się w zakresie od 2 do 6.")},
        {ZmiennaDluga, QStringLiteral("Nazwa zmiennej nie może zawierać więcej niż 4 znaki.")},
        {ZmiennaPowtorzona, QStringLiteral("Nazwy zmiennych muszą być unikalne.")},
        {ZmiennaWUzyciu,
         QStringLiteral("Nazwa zmiennej nie może zostać zmieniona! Jest ona wykorzystywana przez wzór.")},
        {ZmiennaNieLitery, QStringLiteral("Nazwa zmiennej musi zawierać wyłącznie litery od A-Z.")},
    };
    const auto it = komunikaty.find(kod);
    return it == komunikaty.end() ? QString() : it->second;
}
