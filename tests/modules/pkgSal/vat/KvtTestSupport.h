// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VAT-register tests' period, January 2025, written once through the test's own connection:
// approved documents of sales, a sales correction, purchases (one of kind "FWZ"), zero rates "zw.",
// "np." and "0%", a EUR invoice, contractors of every country status with Polish letters, a comma,
// a quote, a semicolon and a line break in their texts, product lists of 60 and 56 characters,
// documents of 9 and 19 rates, a row without a rate; fixed keys, so the files are the same on every
// run.

#include "SalTestSupport.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace kvt_test {

using namespace sal_test;

struct TStawka
{
    int svt;   // STAWKI_VAT: 1 23%, 2 8%, 3 5%, 4 0%, 5 zw., 6 np.; 0: no rate
    const char *netto;
    const char *vat;
    const char *nettoWaluta = "0";
    const char *bruttoWaluta = "0";
};

struct TDokument
{
    int id;
    const char *rodzaj;   // the kind's KOD
    const char *wystawiony;
    const char *ewidencja;
    const char *wplyw;   // purchases: the day it came in; nullptr: none
    int kontrahent;
    std::vector<TStawka> stawki;
    const char *produkty = "Towar";
    int waluta = 1;
    const char *kurs = "1";
    int korygowany = 0;
    int cenyBrutto = 0;
};

// The rows of n rates, rotating over the six rates, 10, 20, 30 ... net.
inline std::vector<TStawka> wieleStawek(int n)
{
    static const char *const netto[] = {"10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",  "90", "100",
                                        "110", "120", "130", "140", "150", "160", "170", "180", "190"};
    static const char *const vat[] = {"2.3", "1.6", "1.5",  "0",    "0",   "0", "16.1", "6.4", "4.5", "0",
                                      "0",   "0",   "29.9", "11.2", "7.5", "0", "0",    "0",   "43.7"};
    std::vector<TStawka> wynik;
    for (int i = 0; i < n; ++i)
        wynik.push_back({i % 6 + 1, netto[i], vat[i]});
    return wynik;
}

inline void kontrahenci()
{
    const struct
    {
        int id;
        int kraj;
        int status;
    } k[] = {{9101, 0, 0}, {9102, 1, 1}, {9103, 2, 0}, {9104, 7, 2}};
    for (const auto &r : k)
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, KRAJ_STATUS, STATUS) VALUES (%1, 'K%1', "
                               "'Kontrahent %1', %2, %3)")
                    .arg(r.id)
                    .arg(r.kraj)
                    .arg(r.status));
}

// The kinds of the fixture; "FWZ" is the database's own.
inline void rodzaje()
{
    const struct
    {
        int id;
        const char *kod;
        int kierunek;
        int korekta;
    } r[] = {{9201, "FVS", -1, 0}, {9202, "KFS", -1, 1}, {9203, "FVZ", 1, 0}};
    for (const auto &d : r)
        wykonaj(
            QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, KIERUNEK, KOREKTA, FK_DKM_DGR, "
                           "DKM_KSIEGOWOSC) VALUES (%1, '%2', 'S%2', 'Rodzaj %2', 1, %3, %4, 1, 'KS-%2')")
                .arg(d.id)
                .arg(QLatin1String(d.kod))
                .arg(d.kierunek)
                .arg(d.korekta));
}

// The contractor's texts as the header keeps them, by contractor.
inline QString daneKontrahenta(int kontrahent)
{
    switch (kontrahent) {
    case 9101:
        return QStringLiteral("'  K9101 ', 'Zakład Łódź, Żółć S.A.', 'Oddział\nPółnoc', 'ul. Świętej Anny 3', "
                              "'90-001', 'Łódź', '725-000-11-22', 'PL'");
    case 9102:
        return QStringLiteral("'K9102', 'PHU \"Kowalski\"', '', 'Rynek 1', '00-950', 'Warszawa', '5250001122', "
                              "'PL'");
    case 9103:
        return QStringLiteral("'K9103', 'Müller GmbH', 'Filiale', 'Hauptstraße 5; Hof 2', '10115', 'Berlin', "
                              "'123456789', 'DE'");
    default: return QStringLiteral("'K9104', '', 'Tylko druga nazwa', 'Polna 7', '11-100', 'Kraków', '', ''");
    }
}

inline void dokument(const TDokument &d)
{
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                       "DATA_WYSTAWIENIA, DATA_EWIDENCJI, DOKUMENT_DATA_WYSTAWIENIA, DOKUMENT_DATA_WPLYWU, "
                       "TERMIN_ZAPLATY, STATUS, KOREKTA, FK_DEW_KORYGOWANY_, DEW_CENY_BRUTTO, KNT_KOD, KNT_NAZWA, "
                       "KNT_NAZWA2, KNT_ULICA, KNT_KODP, KNT_MIASTO, KNT_NIP, KNT_NIP_KRAJ) VALUES (%1, "
                       "'%2/%1/2025', %3, 1, %4, %5, %6, '%7', '%8', %9, %10, DATEADD(14 DAY TO DATE '%7'), 2, "
                       "%11, %12, %13, %14)")
            .arg(d.id)
            .arg(QLatin1String(d.rodzaj))
            .arg(wartoscZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(d.rodzaj)))
                     .toString())
            .arg(d.kontrahent)
            .arg(d.waluta)
            .arg(QLatin1String(d.kurs), QLatin1String(d.wystawiony), QLatin1String(d.ewidencja),
                 d.wplyw ? QStringLiteral("DATE '%1' - 1").arg(QLatin1String(d.wplyw)) : QStringLiteral("NULL"),
                 d.wplyw ? QStringLiteral("'%1'").arg(QLatin1String(d.wplyw)) : QStringLiteral("NULL"))
            .arg(d.korygowany ? 1 : 0)
            .arg(d.korygowany)
            .arg(d.cenyBrutto)
            .arg(daneKontrahenta(d.kontrahent)));
    // The product list: one line named by the list.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, JM_BAZOWA_KOD) SELECT NEXT VALUE FOR G_DPZ_ID, "
                           "%1, MIN(ID), 1, 'P', '%2', 1, 1, 1, 0, 0, 'szt' FROM PRODUKTY")
                .arg(d.id)
                .arg(QString::fromUtf8(d.produkty)));
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_VAT WHERE FK_DEW = %1").arg(d.id));
    int n = 0;
    for (const TStawka &s : d.stawki)
        wykonaj(
            QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, DOKUMENT, REJESTR, "
                           "WARTOSC_NETTO, WARTOSC_VAT, WARTOSC_BRUTTO, WARTOSC_NETTO_WALUTA, "
                           "WARTOSC_BRUTTO_WALUTA) SELECT %1, %2, %3, COALESCE((SELECT KOD FROM STAWKI_VAT WHERE ID "
                           "= %4), '-'), 1, 1, %5, %6, %5 + %6, %7, %8 FROM RDB$DATABASE")
                .arg(d.id * 100 + ++n)
                .arg(d.id)
                .arg(s.svt ? QString::number(s.svt) : QStringLiteral("NULL"))
                .arg(s.svt)
                .arg(QLatin1String(s.netto), QLatin1String(s.vat), QLatin1String(s.nettoWaluta),
                     QLatin1String(s.bruttoWaluta)));
    // Posted: the register's print takes the documents its postings list holds.
    wykonaj(QStringLiteral("INSERT INTO KSIEGOWANIE_VAT (ID, LP, FK_DEW, DATA_KSIEGOWANIA) VALUES (NEXT VALUE FOR "
                           "G_KVT_ID, %1, %1, '%2')")
                .arg(d.id)
                .arg(QLatin1String(d.wystawiony)));
}

// The documents of January 2025 (and one of February that January's period leaves out).
inline const std::vector<TDokument> &okres()
{
    static const std::vector<TDokument> d = {
        {910001,
         "FVS",
         "2025-01-05",
         "2025-01-06",
         nullptr,
         9101,
         {{1, "100", "23"}, {2, "50", "4"}},
         "Śruba M8 ocynkowana, Nakrętka M8, Podkładka M8 sprężysta xyz"},
        {910002,
         "KFS",
         "2025-01-06",
         "2025-01-06",
         nullptr,
         9102,
         {{1, "-10", "-2.3"}},
         "Śruba M8 ocynkowana, Nakrętka M8, Podkładka M8 sprężyst;",
         1,
         "1",
         910001},
        {910003, "FVZ", "2025-01-03", "2025-01-03", "2025-01-08", 9103, {{1, "200", "46"}}, "Farba", 1, "1", 0, 1},
        {910004,
         "FWZ",
         "2025-01-10",
         "2025-01-10",
         "2025-01-10",
         9104,
         {{5, "30", "0"}, {6, "40", "0"}, {4, "12.5", "0"}}},
        {910005,
         "FVS",
         "2025-01-12",
         "2025-01-12",
         nullptr,
         9101,
         {{1, "430", "98.9", "100", "123"}},
         "Usługa",
         2,
         "4.3"},
        {910006, "FVS", "2025-01-15", "2025-01-15", nullptr, 9102, wieleStawek(9)},
        {910007, "FVS", "2025-01-16", "2025-01-16", nullptr, 9103, wieleStawek(19)},
        {910008, "FVS", "2025-01-20", "2025-01-20", nullptr, 9101, {{0, "5", "0"}, {2, "1234.5", "98.76"}}},
        {910009, "FVZ", "2025-01-28", "2025-01-28", "2025-02-03", 9103, {{1, "10", "2.3"}}},
    };
    return d;
}

inline void fixture()
{
    static bool zrobione = false;
    if (zrobione)
        return;
    zrobione = true;
    kontrahenci();
    rodzaje();
    for (const TDokument &d : okres())
        dokument(d);
}

}   // namespace kvt_test
