// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stock for the valuation tests: products, documents approved through P_DEW_1TO2 (the ledger
// moves their stock), the valuation procedures called on the test's own connection, and reads of
// what they left. Every test works in a year of its own, so that the days of one never hold the
// documents of another; `odNowa` removes every valuation first.

#include "WhsTestSupport.h"

#include "Convert.h"
#include "uAppDM.h"
#include "uvynDbTech.h"
#include "uvynFrameController.h"
#include "uvynParametry.h"

#include <QStringList>
#include <memory>

namespace wycena_test {

using whs_test::wartosc;
using whs_test::wykonaj;

inline QString tekst(const QString &sql)
{
    return wartosc(sql).toString().trimmed();
}

inline int klucz(const char *generator)
{
    return wartosc(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator))).toInt();
}

// Every valuation, its details and booking marks gone; no conversion limits.
inline void odNowa()
{
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET ZAMKNIETA = 0"));
    wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU"));
    wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU_GRANICE"));
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P_WRZ_USUN_OD('1900-01-01')"));
}

// The documents of keys above `klucz` (a case's own) taken back through the ledger, latest first, and
// deleted: a later case's valuation runs to the youngest approved document, whoever made it.
inline void usunDokumentyPo(int klucz)
{
    odNowa();
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE D INTEGER; DECLARE R INTEGER; DECLARE X INTEGER; BEGIN "
                           "FOR SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE ID > %1 AND STATUS = 2 ORDER BY ID DESC "
                           "INTO :D DO EXECUTE PROCEDURE P_DEW_2TO1(:D) RETURNING_VALUES :R, :X; "
                           "FOR SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE ID > %1 ORDER BY ID DESC INTO :D DO "
                           "EXECUTE PROCEDURE P_DEW_USUN(:D) RETURNING_VALUES :R, :X; END")
                .arg(klucz));
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID > %1").arg(klucz)),
              QStringLiteral("0"));
}

// A stock-kept product valued by the algorithm (1 FIFO, 2 LIFO, 3 batches).
inline int produkt(int algorytm, int kontroluj = 1)
{
    const int id = klucz("G_PRD_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN, ALGORYTM_WYCENY) VALUES (%1, 'WRZ-%1', %2, %3)")
            .arg(id)
            .arg(kontroluj)
            .arg(algorytm));
    return id;
}

// A draft (STATUS 1) of the kind dated `dzien` in warehouse `mgz`; `docelowy` the transfer's target.
inline int dokument(const char *kind, int mgz, const QString &dzien, int docelowy = 0)
{
    const int id = klucz("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS, FK_MGZ_DOCELOWY_) SELECT %1, 'WRZ/%1', ID, %2, 1, 1, '%3', '%3', 1, "
                       "%4 FROM DOKUMENTY WHERE KOD = '%5'")
            .arg(id)
            .arg(mgz)
            .arg(dzien)
            .arg(docelowy)
            .arg(QLatin1String(kind)));
    return id;
}

inline int pozycja(int dew, int prd, const QString &ilosc, const QString &cena = QStringLiteral("1"),
                   const QString &termin = QStringLiteral("NULL"))
{
    const int id = klucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, TERMIN_WAZNOSCI) VALUES (%1, %2, %3, 1, 'P', %4, %4, %5, %6)")
                .arg(id)
                .arg(dew)
                .arg(prd)
                .arg(ilosc, cena, termin));
    return id;
}

inline int zatwierdz(int dew)
{
    return wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(dew)).toInt();
}

inline int dokumentPozycji(int dpz)
{
    return wartosc(QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(dpz)).toInt();
}

// One approved line of the kind; its key.
inline int ruch(const char *kind, int prd, const QString &ilosc, const QString &dzien, const QString &cena = "1",
                int mgz = 1, const QString &termin = QStringLiteral("NULL"))
{
    const int dew = dokument(kind, mgz, dzien);
    const int dpz = pozycja(dew, prd, ilosc, cena, termin);
    EXPECT_EQ(zatwierdz(dew), 1) << kind << " " << ilosc.toStdString() << " " << dzien.toStdString();
    return dpz;
}

// The return (a correction of kind 1) of `ilosc` of the issue line, approved; its line.
inline int zwrot(int wydanie, const QString &ilosc, const QString &dzien)
{
    const int dew = klucz("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS, KOREKTA, FK_DEW_KORYGOWANY_) SELECT %1, 'WRZ/K/%1', FK_DKM, FK_MGZ, "
                       "1, 1, '%2', '%2', 1, 1, ID FROM DOKUMENTY_EWIDENCJA WHERE ID = %3")
            .arg(dew)
            .arg(dzien)
            .arg(dokumentPozycji(wydanie)));
    const int dpz = klucz("G_DPZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, KOREKTA, "
                       "FK_DPZ_) SELECT %1, %2, FK_PRD, 1, 'P', -%3, -%3, 1, ID FROM DOKUMENTY_POZYCJE WHERE ID = %4")
            .arg(dpz)
            .arg(dew)
            .arg(ilosc)
            .arg(wydanie));
    EXPECT_EQ(zatwierdz(dew), 1) << "return of " << wydanie;
    return dpz;
}

// "result:valued lines:failing line" of the daily call.
inline QString wycen(const QString &od, const QString &doDnia, int zaksieguj = 1)
{
    return tekst(
        QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(60)) AS DECLARE W INTEGER; DECLARE N INTEGER; "
                       "DECLARE D INTEGER; BEGIN EXECUTE PROCEDURE P_DEW_WYCENA_ROZCHODU('%1', '%2', %3) "
                       "RETURNING_VALUES :W, :N, :D; R = W || ':' || N || ':' || COALESCE(D, ''); SUSPEND; END")
            .arg(od, doDnia)
            .arg(zaksieguj));
}

inline int zamknij(const QString &od, const QString &doDnia, int akceptuj = 0)
{
    return wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_RZ_WYCEN2('%1', '%2', 0, NULL, %3)")
                       .arg(od, doDnia)
                       .arg(akceptuj))
        .toInt();
}

inline int anuluj(const QString &od)
{
    return wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_RZ_ANULUJ_WYCENE('%1')").arg(od)).toInt();
}

// A run's record as LogWrz writes it, inserted on the test's connection.
inline int run(const QString &od, const QString &doDnia)
{
    const int id = klucz("G_WRZ_ID");
    wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO) VALUES (%1, '%2', '%3')")
                .arg(id)
                .arg(od, doDnia));
    return id;
}

inline QString cena(int dpz)
{
    return tekst(
        QStringLiteral(
            "SELECT CAST(CAST(CENA_ZAKUPU AS NUMERIC(18,2)) AS VARCHAR(20)) FROM DOKUMENTY_POZYCJE WHERE ID = %1")
            .arg(dpz));
}

// The line's details: "quantity@price" in the order of their receipts.
inline QString szczegoly(int dpz)
{
    return tekst(QStringLiteral("SELECT COALESCE(LIST(X, ' '), '') FROM (SELECT CAST(ILOSC AS NUMERIC(18,2)) || '@' || "
                                "CAST(RD_CENA_ZAKUPU AS NUMERIC(18,2)) AS X FROM ROZCHODY_SZCZEGOLY WHERE FK_DPZ = %1 "
                                "ORDER BY FK_DPZ_ZRODLO_PRZYCHODU)")
                     .arg(dpz));
}

// Every detail and price of the lines of the year, row by row, to compare two states.
inline QString stan(const QString &rok)
{
    return tekst(QStringLiteral(
                     "SELECT COALESCE((SELECT LIST(X, ',') FROM (SELECT S.FK_DPZ || '<' || S.FK_DPZ_ZRODLO_PRZYCHODU "
                     "|| '=' || S.ILOSC || '@' || S.RD_CENA_ZAKUPU AS X FROM ROZCHODY_SZCZEGOLY S WHERE "
                     "EXTRACT(YEAR FROM S.RD_DATA_EWIDENCJI) = %1 ORDER BY S.FK_DPZ, S.FK_DPZ_ZRODLO_PRZYCHODU)), '') "
                     "|| '|' || COALESCE((SELECT LIST(X, ',') FROM (SELECT D.ID || '=' || D.CENA_ZAKUPU AS X FROM "
                     "DOKUMENTY_POZYCJE D JOIN DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW WHERE EXTRACT(YEAR FROM "
                     "E.DATA_EWIDENCJI) = %1 ORDER BY D.ID)), '') FROM RDB$DATABASE")
                     .arg(rok));
}

// The list of the identifier opened as the plug-in registers it, over the caller's parameters
// (which the list keeps a pointer to).
template <class T>
std::unique_ptr<T> otworzListe(int n, int logika, TAppMapa *parametry, QWidget *host)
{
    std::unique_ptr<T> lista(qobject_cast<T *>(AppIF->fmLista(n, logika, n, parametry, host)));
    EXPECT_NE(lista, nullptr);
    return lista;
}

// The application's connection carries the login mark as after a login.
inline void zalogowany(int lgw)
{
    AppData->Wartosci()[QStringLiteral("ID")] = QString::number(lgw);
    QString v;
    AppDM->DbT->SelField(
        QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', %1) FROM RDB$DATABASE").arg(lgw), v, false);
}

// The application with the frame-register action, through which the analysis opens its tab.
inline void aplikacjaZRamkami()
{
    whs_test::aplikacja();
    static const bool akcja = IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
    (void)akcja;
}

// The frames the simulation asks the controller "MAIN" for, held by key without showing anything.
class KontrolerZapisujacy : public TvynFrameController
{
public:
    bool NewFrame(TvynParametry *p) override
    {
        for (p->Pos = p->begin(); p->Pos != p->end(); ++p->Pos)
            parametry[p->Key()] = vyn::rtl::VarToStr(p->Val());
        Ins(vyn::rtl::VarToStr(p->Val(QStringLiteral("FCN:MAIN_INDEX"))), nullptr);
        return true;
    }
    bool Activate(const QString &) override
    {
        ++aktywacje;
        return true;
    }
    std::map<QString, QString> parametry;
    int aktywacje = 0;
};

}   // namespace wycena_test
