// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Batches on the test program's database: products, approved receipts whose posting makes the
// batches, reservations of a batch; the batch logic of the registration.

#include "WhsTestSupport.h"

#include "AppIFZastepca.h"
#include "uLogPrt.h"
#include "uTarvoIF.h"

#include <functional>

namespace whs_test {

inline int klucz(const char *generator)
{
    return wartosc(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator))).toInt();
}

inline QString tekst(const QString &sql)
{
    return wartosc(sql).toString();
}

struct Produkt
{
    int partie = 1;
    int jakosc = 0;
    int termin = 0;
};

inline int produkt(const Produkt &p = {})
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, PARTIE_MAGAZYNOWE, KONTROLUJ_STAN, KONTROLA_JAKOSCI, "
                           "TERMIN_WAZNOSCI) VALUES (%1, 'K7-%1', 'Towar %1', %2, 1, %3, %4)")
                .arg(id)
                .arg(p.partie)
                .arg(p.jakosc)
                .arg(p.termin));
    return id;
}

// A document header of that kind in the warehouse, a draft.
inline int naglowek(const char *rodzaj, int mgz = 1)
{
    const int dew = klucz("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS) SELECT %1, 'K7/%1', ID, %2, 1, 1, CURRENT_DATE, CURRENT_DATE, 1 "
                       "FROM DOKUMENTY WHERE KOD = '%3'")
            .arg(dew)
            .arg(mgz)
            .arg(QLatin1String(rodzaj)));
    return dew;
}

inline int pozycja(int dew, int prd, const QString &ilosc, const QString &cena = QStringLiteral("2.5"))
{
    const int dpz = klucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, CENA_ZAKUPU) VALUES (%1, %2, %3, 1, 'P', %4, %4, %5, %5)")
                .arg(dpz)
                .arg(dew)
                .arg(prd)
                .arg(ilosc, cena));
    return dpz;
}

// Approved through the status procedure, which posts the document.
inline void zatwierdz(int dew)
{
    EXPECT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(dew)).toInt(), 1) << dew;
}

// The batch an approved receipt of the quantity made in the warehouse (its line in *linia).
inline int przyjecie(int prd, const QString &ilosc, int mgz = 1, int *linia = nullptr)
{
    const int dew = naglowek("PZ", mgz);
    const int dpz = pozycja(dew, prd, ilosc);
    zatwierdz(dew);
    if (linia)
        *linia = dpz;
    return wartosc(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(dpz)).toInt();
}

// A draft issue line reserving the quantity of the batch; the procedure's result.
inline int rezerwacja(int prt, const QString &ilosc, int mgz = 1)
{
    const int prd = wartosc(QStringLiteral("SELECT RD_FK_PRT_PRD FROM PARTIE WHERE ID = %1").arg(prt)).toInt();
    const int dpz = pozycja(naglowek("WZ", mgz), prd, ilosc);
    return wartosc(QStringLiteral("EXECUTE PROCEDURE P_RZW_REZERWACJE(%1, %2, NULL, %3, 0, 1)")
                       .arg(ilosc)
                       .arg(dpz)
                       .arg(prt))
        .toInt();
}

// The program's messages of the procedures' results, as the program registers them.
inline void komunikatyProcedur()
{
    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                    &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
}

inline LogPrt &logikaPartii()
{
    auto *log = dynamic_cast<LogPrt *>(AppIF->Logs.Val(IDX("MI_PRT")));
    if (!log)
        throw std::runtime_error("no LogPrt at MI_PRT");
    return *log;
}

}   // namespace whs_test
