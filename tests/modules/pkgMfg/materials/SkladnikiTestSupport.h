// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Components of production order items written directly for the component logic's and windows' tests:
// a raw material on a line of its item's RPR document in warehouse 1, the item at a status, and the
// reservations of a line.

#include "MfgTestSupport.h"
#include "ZlecenieTestSupport.h"

namespace mfg_test {

inline int nowyKlucz(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A product of the code with its batch-reservation flags; its key.
inline int surowiec(const QString &kod, int rezerwacjaPartii = 0, int automat = 0)
{
    const int id = nowyKlucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN, REZERWACJA_PARTII, "
                           "REZERWACJA_PARTII_AUTOMAT) VALUES (%1, '%2', 'Nazwa %2', 0, %3, %4)")
                .arg(id)
                .arg(kod)
                .arg(rezerwacjaPartii)
                .arg(automat));
    return id;
}

// An item of an order at the status, of the quantity, with its RPR document in warehouse 1.
struct PozycjaSkladnikow
{
    int id = 0, rpr = 0;
};

inline PozycjaSkladnikow pozycjaSkladnikow(const QString &kod, int status, const QString &ilosc = QStringLiteral("4"))
{
    PozycjaSkladnikow p;
    p.id = pozycja(numerSeryjny(QStringLiteral("NSR-") + kod),
                   QString::number(zlecenie(QStringLiteral("ZP-") + kod, 2)), ilosc, status);
    p.rpr = nowyKlucz("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
                       "SELECT %1, 'RPR/%1', ID, 1, 1, 1, '2026-03-01' FROM DOKUMENTY WHERE KOD = 'RPR'")
            .arg(p.rpr));
    return p;
}

// A component of the item consuming `zuzyte` of the material (norm `norma`) on a line of its own; the
// component's and the line's keys.
struct Skladnik
{
    int id = 0, dpz = 0;
};

inline Skladnik skladnik(const PozycjaSkladnikow &p, int prd, const QString &zuzyte, const QString &norma = QString())
{
    Skladnik s;
    s.dpz = nowyKlucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) "
                           "SELECT %1, %2, ID, 1, KOD, %3, %3 FROM PRODUKTY WHERE ID = %4")
                .arg(s.dpz)
                .arg(p.rpr)
                .arg(zuzyte)
                .arg(prd));
    s.id = nowyKlucz("G_ZSR_ID");
    wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, ILOSC_ZUZYTA, "
                           "RECEPTURA) VALUES (%1, %2, %3, %4, %5, 1)")
                .arg(s.id)
                .arg(p.id)
                .arg(s.dpz)
                .arg(norma.isEmpty() ? zuzyte : norma, zuzyte));
    return s;
}

// A reservation of the line (of stock in warehouse 1 written for it).
inline void rezerwacja(const Skladnik &s, int prd, const QString &ilosc)
{
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 100)")
                .arg(prd));
    wykonaj(
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, %2)")
            .arg(s.dpz)
            .arg(ilosc));
}

inline QString zuzycie(const Skladnik &s)
{
    return wartosc(
               QStringLiteral("SELECT CAST(ILOSC_ZUZYTA AS VARCHAR(20)) FROM ZUZYCIE_SUROWCOW WHERE ID = %1").arg(s.id))
        .toString();
}

}   // namespace mfg_test
