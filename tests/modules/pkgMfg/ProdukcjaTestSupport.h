// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Production made the way the system makes it, for the windows that show it: a technology's stages
// and a recipe's components; a customer order's serial unit planned by the order's approval step
// (its item, and its components on lines of the order's RPR document); the item attached to a
// production order (its stages from the technology) and started with the order; the stage steps a
// worker runs on the terminal; the correction of a material's consumption; a material received on a
// storage warehouse and issued to production; a finished item handed over by its warehouse documents. The customer order, its
// line and detail are written directly (they are the order's, not production's). Every procedure runs
// through the test's own connection, committed, and must answer 1.

#include "SkladnikiTestSupport.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

namespace mfg_test {

// The first output of the procedure run with the arguments (`wyjscia` outputs in all), committed.
inline int procedura(const char *nazwa, const QString &argumenty, int wyjscia = 1)
{
    QString cele = QStringLiteral(":W");
    for (int i = 1; i < wyjscia; ++i)
        cele += QStringLiteral(", :X");
    return liczba(QStringLiteral("EXECUTE BLOCK RETURNS (W INTEGER) AS DECLARE X VARCHAR(1000); BEGIN EXECUTE "
                                 "PROCEDURE %1(%2) RETURNING_VALUES %3; SUSPEND; END")
                      .arg(QLatin1String(nazwa), argumenty, cele));
}

// A technology of the built-in operation with stages of the codes, in that order (written last first,
// so that the stages' order is not their keys'); its key.
inline int technologia(const QString &kod, const QStringList &etapy)
{
    const int tpr = nowyKlucz("G_TPR_ID");
    wykonaj(
        QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, '%2')").arg(tpr).arg(kod));
    for (qsizetype i = etapy.size(); i-- > 0;)
        wykonaj(
            QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOLEJNOSC, KOD) SELECT NEXT VALUE "
                           "FOR G_TOP_ID, %1, OTC_SYSTEMOWY, %2, '%3' FROM STALE_SYSTEMOWE WHERE ID = 1")
                .arg(tpr)
                .arg(i + 1)
                .arg(etapy.at(i)));
    return tpr;
}

// A recipe of the product over the technology with components (material, quantity for one product);
// its key.
inline int receptura(const QString &kod, int prd, int tpr,
                     std::initializer_list<std::pair<int, const char *>> skladniki)
{
    const int rcp = nowyKlucz("G_RCP_ID");
    wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, KOD, FK_TPR, FK_PRD) VALUES (%1, '%2', %3, %4)")
                .arg(rcp)
                .arg(kod)
                .arg(tpr)
                .arg(prd));
    for (const auto &[material, ilosc] : skladniki)
        wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC) VALUES (NEXT "
                               "VALUE FOR G_SRC_ID, %1, %2, %3)")
                    .arg(rcp)
                    .arg(material)
                    .arg(QLatin1String(ilosc)));
    return rcp;
}

// A customer order ("ZO/" + kod, issued on 2 May 2031, the customer's own number dated 28 April) of the
// parties (0: none) with one line of the product due on 30 June, whose detail names the recipe (0:
// none), and one serial unit of it numbered `numer`; the order's, the line's, the detail's and the
// unit's keys.
struct JednostkaZamowienia
{
    int dew = 0, dpz = 0, zsz = 0, nsr = 0;
};

inline JednostkaZamowienia jednostkaZamowienia(const QString &kod, const QString &numer, int prd, int rcp,
                                               int zamawiajacy = 1, int odbiorca = 0)
{
    JednostkaZamowienia j;
    j.dew = nowyKlucz("G_DEW_ID");
    wykonaj(QStringLiteral(
                "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, DOKUMENT_KOD, FK_DKM, FK_MGZ, FK_KNT, FK_KNT2_, "
                "FK_WLT, DATA_WYSTAWIENIA, DOKUMENT_DATA_WYSTAWIENIA, UWAGI) SELECT %1, 'ZO/%2', 'OBCY/%2', ID, 1, "
                "%3, %4, 1, '2031-05-02', '2031-04-28', 'Uwagi zamówienia %2' FROM DOKUMENTY WHERE KOD = "
                "'ZO'")
                .arg(j.dew)
                .arg(kod)
                .arg(zamawiajacy)
                .arg(odbiorca));
    j.dpz = nowyKlucz("G_DPZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "TERMIN_REALIZACJI) SELECT %1, %2, ID, 1, KOD, 1, 1, '2031-06-30' FROM PRODUKTY WHERE ID = %3")
            .arg(j.dpz)
            .arg(j.dew)
            .arg(prd));
    j.zsz = nowyKlucz("G_ZSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, FK_RCP) VALUES (%1, %2, %3)")
                .arg(j.zsz)
                .arg(j.dpz)
                .arg(rcp));
    j.nsr = numerSeryjny(numer);
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1, FK_ZSZ = %2 WHERE ID = %3")
                .arg(prd)
                .arg(j.zsz)
                .arg(j.nsr));
    return j;
}

// The unit planned as the order's approval plans it: its unattached item with the recipe's components;
// the item's key.
inline int zaplanuj(const JednostkaZamowienia &j)
{
    EXPECT_EQ(procedura("P_ZO_PLANUJ_PRODUKCJE", QString::number(j.dew)), 1);
    return liczba(
        QStringLiteral("SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1 AND FK_ZPR IS NULL").arg(j.nsr));
}

// The planned items attached to the production order (at 1), each given its stages, and the order
// started: the items at 2.
inline void uruchom(int zpr, std::initializer_list<int> pozycje)
{
    for (const int poz : pozycje) {
        EXPECT_EQ(procedura("P_ZPRPZ_ROZDZIEL_ILOSC", QStringLiteral("%1, 0, %2, NULL").arg(poz).arg(zpr)), 1) << poz;
    }
    EXPECT_EQ(procedura("P_ZPR_1TO2", QString::number(zpr), 2), 1) << zpr;
}

// A storage warehouse of the code holding `ilosc` of the material, now kept in stock, received there on
// an approved "PZ"; its key.
inline int magazynZDostawa(const QString &kod, int prd, const QString &ilosc)
{
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID = %1").arg(prd));
    const int mgz = nowyKlucz("G_MGZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, '%2', 'S%1')").arg(mgz).arg(kod));
    EXPECT_EQ(
        procedura(
            "P_DEW_UTWORZ",
            QStringLiteral("(SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'), %1, 1, CURRENT_DATE, NULL, NULL").arg(mgz), 2),
        1);
    const int dew = liczba(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_MGZ = %1").arg(mgz));
    EXPECT_GT(procedura("P_DPZ_DODAJ", QStringLiteral("%1, %2, %3, 3").arg(dew).arg(prd).arg(ilosc)), 0);
    EXPECT_GT(procedura("P_DEW_1TO2", QStringLiteral("%1, NULL").arg(dew), 2), 0);
    return mgz;
}

// The listed items' components' shortages moved from the storage warehouses to their lines' warehouse
// and reserved on the lines (P_ZPRPZ_WYDAJ_SUROWCE, a complete issue); the transfers made.
inline int wydajSurowce(const QString &pozycje)
{
    return procedura("P_ZPRPZ_WYDAJ_SUROWCE", QStringLiteral("'%1', 0, 0, 0").arg(pozycje), 2);
}

// The stage step the terminal runs for the worker (P_ZPRPZ_ZMIEN_ETAP): a start, or a stop registering
// `ilosc` pieces done.
inline void krokEtapu(int epr, int prc, bool start, const QString &ilosc = QStringLiteral("1"))
{
    const int poz = liczba(QStringLiteral("SELECT FK_ZPRPZ FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(epr));
    EXPECT_EQ(procedura("P_ZPRPZ_ZMIEN_ETAP",
                        QStringLiteral("%1, NULL, %2, 0, 0, %3, %4, 0, %5")
                            .arg(poz)
                            .arg(prc)
                            .arg(epr)
                            .arg(start ? QStringLiteral("0") : ilosc)
                            .arg(start ? 1 : 0),
                        5),
              1)
        << (start ? "start " : "stop ") << epr;
}

// The finished item (at 3) handed over as its warehouse documents make it (P_ZPRPZ_3TO4): what it
// consumed issued on a new draft "RW" of the production warehouse, no receipt; the item at 4 with its
// end date.
inline void przekaz(int poz)
{
    EXPECT_EQ(procedura("P_DEW_UTWORZ",
                        QStringLiteral("(SELECT ID FROM DOKUMENTY WHERE KOD = 'RW'), (SELECT MGZ_PRODUKCYJNY FROM "
                                       "STALE_SYSTEMOWE WHERE ID = 1), 1, CURRENT_DATE, NULL, NULL"),
                        2),
              1);
    const int rw = liczba(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = "
                                         "E.FK_DKM WHERE K.KOD = 'RW'"));
    EXPECT_EQ(procedura("P_ZPRPZ_3TO4", QStringLiteral("'%1', 0, %2").arg(rw).arg(poz), 2), poz);
}

// The item's stage of the technology stage's code.
inline int etapPozycji(int poz, const QString &kod)
{
    return liczba(
        QStringLiteral("SELECT ID FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = %1 AND KOD = '%2'").arg(poz).arg(kod));
}

// The item's component of the material.
inline int skladnikPozycji(int poz, int prd)
{
    return liczba(
        QStringLiteral("SELECT ID FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = %1 AND RD_FK_PRD = %2").arg(poz).arg(prd));
}

// The material's consumption over the listed items corrected to the total (P_ZSR_KOREKTA: in
// proportion to what they consumed, equal shares when none has a quantity).
inline void korekta(int prd, const QString &pozycje, const QString &razem)
{
    EXPECT_EQ(procedura("P_ZSR_KOREKTA", QStringLiteral("NULL, %1, '%2', %3, 0, 0").arg(prd).arg(pozycje, razem)), 1)
        << prd;
}

}   // namespace mfg_test
