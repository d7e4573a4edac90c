// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reservations on the test program's database: batches from approved receipts, the reserving
// document and issue-buffer lines, the reservation logic of the registration, and what the rows
// and the stock rows hold.

#include "PrtTestSupport.h"

#include "GridTableView.h"
#include "uLogRzw.h"
#include "uxfmListaBazowa.h"

namespace whs_test {

// A draft issue document's line of the product reserving in warehouse 1.
inline int liniaDokumentu(int prd, const QString &ilosc = QStringLiteral("10"))
{
    return pozycja(naglowek("WZ"), prd, ilosc);
}

// An issue-buffer line of the product under a draft issue document.
inline int liniaBufora(int prd, const QString &ilosc = QStringLiteral("10"))
{
    const int dew = naglowek("WZ");
    const int rbf = klucz("G_RBF_ID");
    wykonaj(QStringLiteral("INSERT INTO ROZCHODY_BUFOR (ID, FK_DEW, FK_PRD, RD_FK_MGZ, FK_SVT, PRD_KOD, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, 1, 'R', %4, %4, 10, "
                           "'szt', 'szt')")
                .arg(rbf)
                .arg(dew)
                .arg(prd)
                .arg(ilosc));
    return rbf;
}

// A reservation of the product without a batch for a document line, written directly.
inline void rezerwacjaOgolna(int dpz, const QString &ilosc)
{
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, "
                           "%2)")
                .arg(dpz)
                .arg(ilosc));
}

// "batch:quantity" of the line's rows in key order ("-" for no batch), e.g. "12:6.0000 -:5.0000".
inline QString rezerwacjeLinii(const char *kolumna, int linia)
{
    return tekst(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT COALESCE(FK_RZW_PRT, '-') || ':' || RZW_ILOSC AS X "
                                "FROM REZERWACJE WHERE %1 = %2 ORDER BY ID)")
                     .arg(QLatin1String(kolumna))
                     .arg(linia));
}

inline QString rezerwacjeDokumentu(int dpz)
{
    return rezerwacjeLinii("FK_RZW_DPZ", dpz);
}

inline QString rezerwacjeBufora(int rbf)
{
    return rezerwacjeLinii("FK_RZW_RBF", rbf);
}

// The sum of what every line holds of the batch.
inline double zarezerwowanoZPartii(int prt)
{
    return wartosc(QStringLiteral("SELECT COALESCE(SUM(RZW_ILOSC), 0) FROM REZERWACJE WHERE FK_RZW_PRT = %1").arg(prt))
        .toDouble();
}

// "ILOSC_REZ/ILOSC_REZ_PARTIE" of the product's stock row in warehouse 1 and the same two sums over
// its reservation rows: equal when the stock row follows the rows.
inline std::pair<QString, QString> stanIRezerwacje(int prd)
{
    const QString stan =
        tekst(QStringLiteral("SELECT COALESCE(SUM(ILOSC_REZ), 0) || '/' || COALESCE(SUM(ILOSC_REZ_PARTIE), "
                             "0) FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1")
                  .arg(prd));
    const QString wiersze = tekst(
        QStringLiteral("SELECT COALESCE(SUM(IIF(R.FK_RZW_PRT IS NULL, R.RZW_ILOSC, 0)), 0) || '/' || "
                       "COALESCE(SUM(IIF(R.FK_RZW_PRT IS NULL, 0, R.RZW_ILOSC)), 0) FROM REZERWACJE R "
                       "LEFT JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_RZW_DPZ LEFT JOIN ROZCHODY_BUFOR B ON B.ID = "
                       "R.FK_RZW_RBF WHERE COALESCE(D.FK_PRD, B.FK_PRD) = %1")
            .arg(prd));
    return {stan, wiersze};
}

// The data rows a list shows.
inline int wierszeDanych(const TxfmListaBazowa &lista)
{
    int n = 0;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        n += lista.tvMain->isDataRow(r) ? 1 : 0;
    return n;
}

inline LogRzw &logikaRezerwacji()
{
    auto *log = dynamic_cast<LogRzw *>(AppIF->Logs.Val(IDX("MI_RZW")));
    if (!log)
        throw std::runtime_error("no LogRzw at MI_RZW");
    return *log;
}

}   // namespace whs_test
