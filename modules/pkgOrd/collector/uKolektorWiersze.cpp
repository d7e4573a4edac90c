// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKolektorWiersze.h"

#include "Regional.h"
#include "uAppKolektor.h"
#include "uAppLog.h"

#include <QDateTime>
#include <QStringList>

namespace kolektor {

namespace {


// The keys that must read as whole numbers; "0" of an optional key stores NULL.
struct TKlucz
{
    // Index into the raw row and equally into AppKolektor::KolumnyWiersza(), so one number gives
    // both the value and its column's name.
    int pozycja;
    // When set, an empty text or "0" is stored as NULL; otherwise the text goes straight to the
    // key check.
    bool opcjonalny;
};
// Position 0, the row's own identifier, is not listed because Przygotuj checks it separately,
// before these.
constexpr TKlucz kKlucze[] = {{1, true}, {4, false}, {5, true}, {7, false}, {13, true}};
constexpr int kIlosci[] = {2, 3};
constexpr int kDataWpisu = 12;

}   // namespace

// The comparison is exact and case-sensitive, and an empty type is not free. Callers rely on this
// test before they put the type into the text of an SQL statement.
bool TypWolnejOperacji(const QString &typ)
{
    return typ == QLatin1String("DOWOLNE_PRZYJECIE") || typ == QLatin1String("DOWOLNE_WYDANIE")
        || typ == QLatin1String("MM");
}

QString PrawoOperacji(const QString &typ)
{
    // An empty or unknown type also ends here and asks for the order register's right.
    if (!TypWolnejOperacji(typ))
        return QStringLiteral("UPR_ZMW_EWD");
    return typ == QLatin1String("DOWOLNE_PRZYJECIE") ? QStringLiteral("UPR_MGZ_DST") : QStringLiteral("UPR_MGZ_WDN");
}

// The condition goes into the statement as it stands, so the caller must build it from whole
// numbers and checked names. The columns follow KolumnyWiersza(), which lets Przygotuj address a
// row's values by position.
QString SelectWierszy(const QString &warunek)
{
    QStringList kolumny;
    for (const QString &k : AppKolektor::KolumnyWiersza())
        kolumny << k;
    return QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(", "))
        + QStringLiteral(" FROM DOKUMENTY_POZYCJE_KOLEKTOR WHERE ") + warunek + QStringLiteral(" ORDER BY ID");
}

QString DataWpisu(const QString &tekst, const vyn::rtl::RegionalSettings &ustawienia)
{
    // Spaces around the text are tolerated, but both parts are required: "2024-03-05 07:08:09"
    // reads, while "2024-03-05" alone gives an empty result.
    const QDateTime czas = QDateTime::fromString(tekst.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!czas.isValid())
        return QString();
    // A copy of the settings: the process-wide ones are never switched.
    vyn::rtl::RegionalSettings s = ustawienia;
    s.dateSeparator = u'-';
    return vyn::rtl::FormatDateTime(s.shortDateFormat, czas.date(), s) + u' '
        + czas.time().toString(QStringLiteral("HH:mm:ss"));
}

// Checks run in a fixed order and the first failure ends them, leaving its reason in blad. The
// record may then be only partly converted, so it is fit for storing only when blad is empty.
TWiersz Przygotuj(const std::vector<QString> &wiersz, const vyn::rtl::RegionalSettings &ustawienia)
{
    TWiersz w;
    // The code below indexes the row without further checks, so a short row must stop here; even
    // position 0 is read only if it exists.
    if (wiersz.size() < std::size_t(AppKolektor::kKolumnyWiersza)) {
        w.id = wiersz.empty() ? QString() : wiersz[0];
        w.blad = QStringLiteral("niepełny wiersz");
        return w;
    }
    const std::vector<QString> &nazwy = AppKolektor::KolumnyWiersza();
    // These are filled before the checks so that LiniaBledu can name the row whichever check
    // fails.
    w.id = wiersz[0];
    w.kodProduktu = wiersz[11];
    w.aplikacja = wiersz[17];
    w.nazwaAplikacji = wiersz[18];
    // Counting from 1 leaves the file's identifier out of the record, since the stored row gets a
    // key of its own. The raw texts copied here are partly replaced by the steps below.
    for (int i = 1; i < AppKolektor::kKolumnyWiersza; ++i)
        w.rekord[nazwy[std::size_t(i)]] = wiersz[std::size_t(i)];
    // The sum is taken over the raw texts, so a damaged row is reported as such and not as a wrong
    // field.
    if (AppKolektor::SumaKontrolna(wiersz) != wiersz[AppKolektor::kPozycjaSumy]) {
        w.blad = QStringLiteral("błędna suma kontrolna");
        return w;
    }
    if (!AppKolektor::Klucz(w.id)) {
        w.blad = QStringLiteral("błędny identyfikator");
        return w;
    }
    for (const TKlucz &k : kKlucze) {
        const QString &t = wiersz[std::size_t(k.pozycja)];
        if (k.opcjonalny && (t.isEmpty() || t == QLatin1String("0"))) {
            w.rekord[nazwy[std::size_t(k.pozycja)]] = AppLog::kNull;
        } else if (!AppKolektor::Klucz(t)) {
            w.blad = QStringLiteral("błędna wartość pola %1").arg(nazwy[std::size_t(k.pozycja)]);
            return w;
        }
    }
    for (const int i : kIlosci) {
        const QString &tekst = wiersz[std::size_t(i)];
        // With "," as the decimal separator, a result of "12.5" is stored as "12,5".
        const QString liczba = AppKolektor::Liczba(tekst);
        // Liczba writes 0 for what is no number: only an empty text or a zero may read so.
        if (liczba == QLatin1String("0") && !tekst.trimmed().isEmpty() && tekst.trimmed() != QLatin1String("0")) {
            w.blad = QStringLiteral("błędna wartość pola %1").arg(nazwy[std::size_t(i)]);
            return w;
        }
        // The table layer reads numbers in the program's regional form.
        w.rekord[nazwy[std::size_t(i)]] = QString(liczba).replace(u'.', ustawienia.decimalSeparator);
    }
    const QString data = DataWpisu(wiersz[kDataWpisu], ustawienia);
    if (data.isEmpty()) {
        w.blad = QStringLiteral("błędna data wpisu");
        return w;
    }
    w.rekord[nazwy[kDataWpisu]] = data;
    return w;
}

QString LiniaBledu(const TWiersz &w)
{
    // One arg() call with all four values keeps a "%1" inside a product code or device name from
    // being taken for a placeholder. A device without a name is shown by its key.
    return QStringLiteral("Pozycja %1 (produkt: %2, kolektor: %3): %4")
        .arg(w.id, w.kodProduktu, w.nazwaAplikacji.isEmpty() ? w.aplikacja : w.nazwaAplikacji, w.blad);
}

}   // namespace kolektor
