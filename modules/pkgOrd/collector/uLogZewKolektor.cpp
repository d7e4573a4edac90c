// SPDX-License-Identifier: GPL-3.0-or-later
// The order logic's exchange with the data collectors over their file (docs/collector.md): an order
// sent and withdrawn, the collectors' rows imported into DOKUMENTY_KOLEKTOR, and those rows made a
// delivery or an issue.
#include "uLogZew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "Regional.h"
#include "uAppKolektor.h"
#include "uKolektorWiersze.h"
#include "uLogCommon.h"
#include "uvynPomocLogiki.h"
#include "uvynSqLite.h"
#include "uvynTable.h"
#include "uZewPomoc.h"

#include <optional>

using AppLog::vynValue;

namespace {

const QString kSqliteInsert = QStringLiteral("SQLITE_INSERT");
const QString kSqliteDelete = QStringLiteral("SQLITE_DELETE");


// An item's numbers as the export reads them.
double liczba(const TAppMapa &w, const char *kolumna, double domyslna)
{
    return AppLog::vynStrToDouble(vynValue(&w, QString::fromLatin1(kolumna)), domyslna);
}

// A computed quantity in the general format with "." for the decimal separator.
QString tekstLiczby(double wartosc)
{
    return vyn::rtl::FloatToStr(wartosc).replace(u',', u'.');
}

// The item as the document script writes it; false when it does not count as exported (`liczy`
// tells whether it is written at all).
bool pozycjaDoWyslania(const TAppMapa &w, AppKolektor::TPozycjaKolektora &p, bool &pisz)
{
    p.id = AppKolektor::Klucz(vynValue(&w, QStringLiteral("ID"))).value_or(0);
    p.dokument = AppKolektor::Klucz(vynValue(&w, QStringLiteral("FK_DEW"))).value_or(0);
    p.ilosc = vynValue(&w, QStringLiteral("ILOSC"));
    p.iloscJm = vynValue(&w, QStringLiteral("ILOSC_JM"));
    p.produkt = vynValue(&w, QStringLiteral("FK_PRD"));
    p.kodProduktu = vynValue(&w, QStringLiteral("PRD_KOD"));
    const double l = liczba(w, "JM_PRZELICZNIK_LICZNIK", 1);
    const double m = liczba(w, "JM_PRZELICZNIK_MIANOWNIK", 1);
    const double zrealizowana = liczba(w, "RD_ILOSC_ZREALIZOWANA", 0);
    const QString kierunek = vynValue(&w, QStringLiteral("RD_DKM_KIERUNEK")).trimmed();
    pisz = true;
    if (kierunek == QLatin1String("1")) {
        const double iloscJm = liczba(w, "ILOSC_JM", 0);
        pisz = iloscJm > 0 && m != 0;
        if (pisz)
            p.ilosc = tekstLiczby(iloscJm * l / m - zrealizowana);
        return pisz;
    }
    if (kierunek == QLatin1String("-1")) {
        const double reszta = liczba(w, "ILOSC", 0) - zrealizowana;
        pisz = reszta > 0 && l != 0;
        if (pisz) {
            p.ilosc = tekstLiczby(reszta);
            p.iloscJm = tekstLiczby(reszta * m / l);
        }
        return pisz;
    }
    return false;
}

// The listed rows of the collector's operations under the condition, deleted by their keys, up to
// TLog::iPACZKA_USUWANIA in one statement (a delete a row would make the file commit every row on
// its own); keys that are no whole numbers are left out.
void usunWiersze(TAppKolektor &plik, const QString &warunek, const QStringList &wiersze)
{
    QStringList klucze;
    const auto usun = [&] {
        if (!klucze.isEmpty())
            plik.Wykonaj(kSqliteDelete,
                         QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE_KOLEKTOR WHERE %1 AND ID IN (%2)")
                             .arg(warunek, klucze.join(QStringLiteral(", "))));
        klucze.clear();
    };
    for (const QString &w : wiersze) {
        if (const std::optional<qint64> k = AppKolektor::Klucz(w))
            klucze << QString::number(*k);
        if (klucze.size() == TLog::iPACZKA_USUWANIA)
            usun();
    }
    usun();
}

}   // namespace

int LogZew::odczytajNaglowek(int id, TAppMapa &rekord) const
{
    rekord.clear();
    const int r = Tabela() ? Tabela()->SelectRecordPk(&rekord, QString::number(id), true) : -1;
    if (r <= 0)
        rekord.clear();
    return r;
}

int LogZew::zapiszStatusKolektora(int id, const char *status)
{
    TLog *dokumenty = AppIF ? AppIF->Logs.Val(IDX("MI_DEW")) : nullptr;
    if (!dokumenty)
        return -1;
    TAppMapa w{{zew::kStatus, QString::fromLatin1(status)}};
    QString pole;
    return dokumenty->Zapisz(true, QString::number(id), pole, &w, false, false);
}

int LogZew::WyslijDoKolektora(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    const QString typ = vynValue(params, QStringLiteral("TYP_DOKUMENTU"));
    if (typ.isEmpty()) {
        zew::informacja("Problem z eksportem. Dokument w nieokreślonym kontekście.");
        return 0;
    }
    TAppMapa n;
    if (const int r = odczytajNaglowek(id, n); r < 0)
        return r;
    const QString status = vynValue(&n, zew::kStatus);
    if (n.empty() || (status != QLatin1String("0") && status != QLatin1String("3"))) {
        zew::informacja("Dokument nie może zostać wysłany na kolektor");
        return 0;
    }
    std::vector<TAppMapa> pozycje;
    TvynTable *linie = AppIF ? AppIF->Tables.Val(IDX("MI_DPZ")) : nullptr;
    if (linie)
        linie->SelectRecordSet(&pozycje,
                               QStringLiteral(" WHERE FK_DEW = %1 AND ILOSC_ZAMOWIONA > RD_ILOSC_ZREALIZOWANA").arg(id),
                               QStringLiteral("ID"), true);
    if (pozycje.empty()) {
        zew::informacja("Eksport niemożliwy. Brak dokumentów w specyfikacji.");
        return 0;
    }
    std::vector<AppKolektor::TPozycjaKolektora> wysylane;
    bool liczy = false;
    for (const TAppMapa &w : pozycje) {
        AppKolektor::TPozycjaKolektora p;
        bool pisz = true;
        liczy = pozycjaDoWyslania(w, p, pisz) || liczy;
        if (pisz)
            wysylane.push_back(std::move(p));
    }
    if (!liczy) {
        zew::informacja("Eksport niemożliwy. Zamówienie jest zrealizowane.");
        return 0;
    }
    const AppKolektor::TNaglowekKolektora naglowek{id, vynValue(&n, QStringLiteral("KOD")),
                                                   vynValue(&n, QStringLiteral("KNT_KOD")),
                                                   vynValue(&n, QStringLiteral("DATA_WYSTAWIENIA")), typ};
    TAppKolektor plik;
    const int r = plik.Wykonaj(kSqliteInsert, AppKolektor::SkryptDokumentu(naglowek, wysylane));
    return r == 0 ? zapiszStatusKolektora(id, "1") : r;
}

int LogZew::WycofajZKolektora(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    TAppMapa n;
    if (const int r = odczytajNaglowek(id, n); r < 0)
        return r;
    if (vynValue(&n, zew::kStatus) != QLatin1String("1")) {
        zew::informacja("Dokument nie może zostać wycofany, ponieważ nie został wyeksportowany");
        return 0;
    }
    if (!zew::tak(QStringLiteral("Czy na pewno chcesz wycofać dokument?"), vynKmn::kmnZapytanie))
        return 0;
    // The order reads as withdrawn only once the devices are told to drop it.
    if (const int r = SkasujWpisDokumentuSqLite(id); r != 0) {
        zew::informacja("Nie można zapisać do bazy kolektora.");
        return r < 0 ? r : -r;
    }
    return zapiszStatusKolektora(id, "0");
}

int LogZew::SkasujWpisDokumentuSqLite(int dokument)
{
    TAppKolektor plik;
    plik.Wykonaj(kSqliteDelete, QStringLiteral("DELETE FROM DANE WHERE FK_DEW = %1").arg(dokument));
    plik.Wykonaj(kSqliteDelete,
                 QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE_KOLEKTOR WHERE FK_DEW = %1").arg(dokument));
    return plik.Wykonaj(kSqliteInsert, AppKolektor::SkryptUsuniecia(dokument));
}

int LogZew::SkasujWpisDokumentuSqLite(int dokument, const QStringList &wiersze)
{
    TAppKolektor plik;
    plik.Wykonaj(kSqliteDelete, QStringLiteral("DELETE FROM DANE WHERE FK_DEW = %1").arg(dokument));
    usunWiersze(plik, QStringLiteral("FK_DEW = %1").arg(dokument), wiersze);
    return plik.Wykonaj(kSqliteInsert, AppKolektor::SkryptUsuniecia(dokument));
}

void LogZew::SkasujWpisDokumentuSqLite(int magazyn, const QString &typ, const QStringList &wiersze)
{
    // The type reaches the statement only as one of the free operations' names.
    if (!kolektor::TypWolnejOperacji(typ))
        return;
    TAppKolektor plik;
    usunWiersze(plik, QStringLiteral("TYP_OPERACJI = '%1' AND FK_MGZ = %2").arg(typ).arg(magazyn), wiersze);
}
