// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stocktakings on the test program's database: a warehouse of its own per fixture with stock made
// by approving receipts through the ledger, a count started and filled as the start does it,
// counted quantities written, the close called and what it booked read back.

#include "WycenaTestSupport.h"

namespace inw_test {

// The finish's question.
inline const QString kPytanieKonca = QStringLiteral("Czy chcesz zakończyć inwentaryzację magazynu?");

using whs_test::wartosc;
using whs_test::wykonaj;
using wycena_test::klucz;
using wycena_test::tekst;

inline constexpr const char *kDzien = "2026-01-05";

// A stock-kept product with its flags ("PARTIE_MAGAZYNOWE = 1", ...) and user group.
inline int produkt(const QString &kod, const QString &flagi = QString(), int grupa = 1)
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN, FK_GPU) VALUES (%1, '%2-%1', "
                           "'Nazwa %2', 1, %3)")
                .arg(id)
                .arg(kod)
                .arg(grupa));
    if (!flagi.isEmpty())
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET %1 WHERE ID = %2").arg(flagi).arg(id));
    return id;
}

inline int grupa(const QString &kod, int nadrzedna = 0)
{
    const int id = klucz("G_GPU_ID") + 100;
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, FK_GPU) VALUES (%1, '%2-%1', %3)")
                .arg(id)
                .arg(kod)
                .arg(nadrzedna ? QString::number(nadrzedna) : QStringLiteral("NULL")));
    return id;
}

// An approved receipt of the quantity at the price; the batch it made.
inline int przyjecie(int mgz, int prd, const QString &ilosc, const QString &cena = QStringLiteral("1"))
{
    const int dpz = wycena_test::ruch("PZ", prd, ilosc, QLatin1String(kDzien), cena, mgz);
    return wartosc(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(dpz)).toInt();
}

// A count of the warehouse as the start leaves it: the header, the fill, the warehouse mark.
inline int rozpocznij(int mgz, int grupaGpu = 0, int zero = 0)
{
    const int id = klucz("G_INW_ID");
    wykonaj(QStringLiteral("INSERT INTO INWENTARYZACJE (ID, KOD, FK_MGZ, FK_GPRUZ, ILOSC_POCZATKOWA) VALUES (%1, "
                           "'INW/%1', %2, %3, %4)")
                .arg(id)
                .arg(mgz)
                .arg(grupaGpu)
                .arg(zero));
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P_IWP_WYPELNIJ(%1)").arg(id));
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = %1 WHERE ID = %2").arg(id).arg(mgz));
    return id;
}

inline int wpis(int inw, int prd)
{
    return wartosc(QStringLiteral("SELECT ID FROM INWENTARYZACJE_WPISY WHERE FK_INW = %1 AND FK_PRD = %2")
                       .arg(inw)
                       .arg(prd))
        .toInt();
}

inline void policz(int inw, int prd, const QString &ilosc)
{
    wykonaj(QStringLiteral("UPDATE INWENTARYZACJE_WPISY SET ILOSC_RZECZYWISTA = %1 WHERE FK_INW = %2 AND FK_PRD = %3")
                .arg(ilosc)
                .arg(inw)
                .arg(prd));
}

inline void policzPartie(int inw, int prt, const QString &ilosc)
{
    wykonaj(QStringLiteral("UPDATE INWENTARYZACJE_PARTIE SET ILOSC_RZECZYWISTA = %1 WHERE FK_PRT = %2 AND FK_IWP IN "
                           "(SELECT ID FROM INWENTARYZACJE_WPISY WHERE FK_INW = %3)")
                .arg(ilosc)
                .arg(prt)
                .arg(inw));
}

// "result:issue:receipt:entry" of the close on the given SQL runner.
inline QString zamknijSql(int inw)
{
    return QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(80)) AS DECLARE W INTEGER; DECLARE RW INTEGER; DECLARE PW "
                          "INTEGER; DECLARE IWP INTEGER; BEGIN EXECUTE PROCEDURE P_DEW_DPZ_INWENTARYZACJA(%1) "
                          "RETURNING_VALUES :W, :RW, :PW, :IWP; R = W || ':' || RW || ':' || PW || ':' || IWP; "
                          "SUSPEND; END")
        .arg(inw);
}

inline QStringList zamknij(int inw)
{
    return tekst(zamknijSql(inw)).split(QLatin1Char(':'));
}

// The lines of a document: "product code=quantity" in line order.
inline QString linie(int dew)
{
    return tekst(QStringLiteral("SELECT COALESCE(LIST(X, ' '), '') FROM (SELECT P.KOD || '=' || CAST(D.ILOSC AS "
                                "NUMERIC(18,2)) AS X FROM DOKUMENTY_POZYCJE D JOIN PRODUKTY P ON P.ID = D.FK_PRD WHERE "
                                "D.FK_DEW = %1 ORDER BY D.LP)")
                     .arg(dew));
}

inline QString stan(int mgz, int prd)
{
    return tekst(QStringLiteral("SELECT COALESCE((SELECT CAST(CAST(ILOSC AS NUMERIC(18,2)) AS VARCHAR(20)) FROM STANY "
                                "WHERE FK_PRD = %1 AND "
                                "FK_MGZ = %2), '0.00') FROM RDB$DATABASE")
                     .arg(prd)
                     .arg(mgz));
}

inline QString reszta(int prt)
{
    return tekst(
        QStringLiteral(
            "SELECT CAST(CAST(PRT_ILOSC - PRT_ILOSC_MAX AS NUMERIC(18,2)) AS VARCHAR(20)) FROM PARTIE WHERE ID = %1")
            .arg(prt));
}

inline int ile(const QString &sql)
{
    return wartosc(sql).toInt();
}

}   // namespace inw_test
