// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows the item tests build on, written through the test's own connection: document kinds with the
// flags a case needs, headers, products with their units, items and reservation rows.

#include "DocTestSupport.h"
#include "uLogDpz.h"

#include <stdexcept>

namespace dpz_test {

using namespace doc_test;

inline QString klucz(const char *generator)
{
    return wartosc(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)))
        .toString();
}

// What a kind differs in; the other columns keep their defaults.
struct TRodzaj
{
    int grupa = 1, kierunek = -1, korekta = 0, rezerwujacy = 0, czesciowa = 0, cenySprzedazy = 0, termin = 0;
    const char *kod = nullptr;
};

inline QString rodzajDokumentu(const TRodzaj &r)
{
    const QString id = klucz("G_DKM_ID");
    const QString kod = r.kod ? QString::fromLatin1(r.kod) : QString(QStringLiteral("T") + id);
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, KIERUNEK, KOREKTA, FK_DKM_DGR, "
                           "DOKUMENT_REZERWUJACY, REZERWACJA_CZESCIOWA, CENY_SPRZEDAZY, TERMIN_REALIZACJI) "
                           "VALUES (%1, '%2', 'S%1', 'Rodzaj %1', %3, %4, %5, 1, %6, %7, %8, %9)")
                .arg(id, kod)
                .arg(r.grupa)
                .arg(r.kierunek)
                .arg(r.korekta)
                .arg(r.rezerwujacy)
                .arg(r.czesciowa)
                .arg(r.cenySprzedazy)
                .arg(r.termin));
    return id;
}

// A header of the kind; "NULL" price list for none. Further columns and values may be given.
inline QString naglowek(const QString &dkm, const QString &cennik = QStringLiteral("NULL"),
                        const QString &status = QStringLiteral("1"), const QString &kolumny = QString(),
                        const QString &wartosci = QString())
{
    const QString id = klucz("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                           "DATA_WYSTAWIENIA, FK_CNN_, STATUS%1) VALUES (%2, 'D/%2', %3, 1, 1, 1, 1, '2026-03-01', "
                           "%4, %5%6)")
                .arg(kolumny, id, dkm, cennik, status, wartosci));
    return id;
}

// A product (not a service) with its base unit "szt" (the default issue unit); stock-kept when asked.
inline QString produkt(const QString &kolumny = QString(), const QString &wartosci = QString())
{
    const QString id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA%1) VALUES (%2, 'PRD%2', 'Produkt %2'%3)")
                .arg(kolumny, id, wartosci));
    return id;
}

// A price list in PLN, gross or net.
inline QString cennikTestowy(bool brutto)
{
    const QString id = klucz("G_CNN_ID");
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 1, 'C%1', %2)")
                .arg(id)
                .arg(brutto ? 1 : 0));
    return id;
}

// A unit of the product: its symbol (a new unit of measure), factors, base and default issue flags.
inline QString jednostka(const QString &prd, const QString &symbol, const QString &licznik, const QString &mianownik,
                         bool bazowa, bool domyslna)
{
    const QString jm = klucz("G_JM_ID");
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'J%1', '%2')").arg(jm, symbol));
    const QString id = klucz("G_PRD2JM_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA, PRZELICZNIK_LICZNIK, "
                       "PRZELICZNIK_MIANOWNIK, DOMYSLNA_ROZCHOD, ROZCHODOWA) VALUES (%1, %2, %3, %4, %5, %6, %7, 1)")
            .arg(id, jm, prd)
            .arg(bazowa ? 1 : 0)
            .arg(licznik, mianownik)
            .arg(domyslna ? 1 : 0));
    return id;
}

inline QString pozycja(const QString &dew, const QString &prd, const QString &ilosc)
{
    const QString id = klucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, JM_BAZOWA_KOD) "
                           "VALUES (%1, %2, %3, 1, 'P', 'Pozycja', %4, %4, 10, 0, 0, 'szt')")
                .arg(id, dew, prd, ilosc));
    return id;
}

inline QString rezerwacja(const QString &dpz, const QString &ilosc)
{
    const QString id = klucz("G_RZW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (%1, %2, %3)").arg(id, dpz, ilosc));
    return id;
}

inline LogDpz &dpz()
{
    auto *log = dynamic_cast<LogDpz *>(AppIF->Logs.Val(IDX("MI_DPZ")));
    if (!log)
        throw std::runtime_error("no LogDpz");
    return *log;
}

}   // namespace dpz_test
