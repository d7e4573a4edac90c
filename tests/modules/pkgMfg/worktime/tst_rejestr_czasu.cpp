// SPDX-License-Identifier: GPL-3.0-or-later
// An order item's work-time register offscreen on the real database: a registration as its start and
// its stop row under its key, a quantity as a row of kind 2; the edit of each row reaches the form of
// the record it names with the kind in RODZAJ_OPERACJI (stand-in forms record the calls), the
// deletion of a quantity row deletes that quantity through its own logic.

#include "MfgTestSupport.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ZlecenieTestSupport.h"
#include "ufmEczListy.h"
#include "uvynOtwieracze.h"
#include "uxfmLista.h"

#include <QCheckBox>

#include <QToolButton>
#include <deque>
#include <memory>
#include <gtest/gtest.h>

namespace rejestr_czasu_test {

using namespace mfg_test;

int klucz(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// The global register's view under its real name until its own body comes: the record's columns, the
// register's rows of V_ETAPY_CZASY with the item's status, the rest empty.
void widokRcp()
{
    if (liczba(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'V_RCP'")) > 0)
        return;
    wykonaj(QStringLiteral(
        "CREATE VIEW V_RCP (ID, CZAS, DATA_START, DATA_STOP, ILOSC, PRC_KOD, PRC_IMIE, PRC_NAZWISKO, EPR_KOD, "
        "CZAS_OPERACJI, RODZAJ_OPERACJI, CZYNNOSCI_KOD, ZPRPZ_DATA_ROZPOCZECIA, ZPRPZ_DATA_ZAKONCZENIA, "
        "ZPR_PLANOWANA_DATA_ROZPOCZECIA, ZPR_PLANOWANA_DATA_ZAKONCZENIA, NUMER_SERYJNY, ZPR_DATA_WYSTAWIENIA, "
        "ZPR_KOD, ZPR_SERIA, ZPR_NUMER_WEWNETRZNY, PRD_KOD, PRD_NAZWA, PRD_OPIS, ZPRPZ_STATUS, DEW_KOD, "
        "DEW_NUMER_ZAMOWIENIA, DEW_TYDZIEN_PRODUKCYJNY, DEW_KNT_KOD, DEW_KNT_NAZWA, DEW_KNT2_KOD, "
        "DEW_KNT2_NAZWA, ZPRPZ_UWAGI, ZSZ_NUMER_KOMPLETU, NSR_KOMPLET_LP, NSR_KOMPLET_ZNAK, "
        "ZSZ_UWAGI_DO_PRODUKCJI, ZSZ_KONFIGURACJA, ZPRPZ_TERMIN_REALIZACJI, ZPRPZ_WARTOSC_NETTO_PLN, "
        "ZPRPZ_UWAGI_STATUS, ZPRPZ_ILOSC, ZPRPZ_POSTEP_PRODUKCJI, ZPR_UWAGI, ZPRPZ_RD_ILOSC_ETAPOW, "
        "DEW_NUMER, DEW_SERIA, ZPRPZ_STATUS_TERMINU_REALIZACJI, JM_SYMBOL, RCP_KOD, ZPRPZ_NUMER_PARTII, "
        "ZPRPZ_ILOSC_WYPRODUKOWANA, ZPR_PRIORYTET, EIL_ID, EPR_LP, OTC_KOD, EPR_STATUS, EPR_ILOSC_ZAKONCZONA, "
        "EPR_POSTEP, UZT_KOD, UZT_TEXT, GPD_KOD, EPR_DATA_ROZPOCZECIA_OPERACJI, "
        "EPR_DATA_ZAKONCZENIA_OPERACJI, MSZ_KOD, MSZ_NAZWA, GPC_KOD) AS SELECT V.ID, V.CZAS, V.DATA_START, "
        "V.DATA_STOP, V.ILOSC, V.PRC_KOD, V.PRC_IMIE, V.PRC_NAZWISKO, V.EPR_KOD, V.CZAS_OPERACJI, "
        "V.RODZAJ_OPERACJI, V.CZYNNOSCI_KOD, CAST(NULL AS TIMESTAMP), CAST(NULL AS TIMESTAMP), CAST(NULL AS "
        "TIMESTAMP), CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(40)), CAST(NULL AS TIMESTAMP), Z.KOD, "
        "CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS "
        "VARCHAR(40)), CAST(NULL AS VARCHAR(40)), I.STATUS, CAST(NULL AS VARCHAR(40)), CAST(NULL AS "
        "VARCHAR(40)), CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), "
        "CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS "
        "VARCHAR(40)), CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), "
        "CAST(NULL AS VARCHAR(40)), CAST(NULL AS TIMESTAMP), CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS "
        "NUMERIC(18,4)), I.ZPRPZ_ILOSC, CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS "
        "NUMERIC(18,4)), CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS TIMESTAMP), "
        "CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), I.NUMER_PARTII, CAST(NULL AS NUMERIC(18,4)), "
        "CAST(NULL AS NUMERIC(18,4)), V.EIL_ID, CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS VARCHAR(40)), "
        "CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS "
        "VARCHAR(40)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS TIMESTAMP), "
        "CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(40)), CAST(NULL AS VARCHAR(40)), CAST(NULL AS "
        "VARCHAR(40)) FROM V_ETAPY_CZASY V LEFT JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = V.FK_ECZ_ZPRPZ "
        "LEFT JOIN ZLECENIE_PRODUKCYJNE Z ON Z.ID = V.FK_ECZ_ZPR"));
    wykonaj(QStringLiteral("GRANT ALL ON V_RCP TO PUBLIC"));
}

// Focuses the row of the key and the kind; false when the list shows none.
bool naWierszu(TxfmListaBazowa &l, int id, int rodzaj)
{
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id
            && l.tvMain->value(r, QStringLiteral("tvMainRODZAJ_OPERACJI")).toInt() == rodzaj) {
            l.tvMain->setFocusedRow(r);
            return true;
        }
    return false;
}

TEST(RejestrCzasu, WierszeIIchEdycjaWedlugRodzaju)
{
    aplikacja();
    prawa(vyn::test::PrawaLogiki());
    const int zpr = zlecenie(QStringLiteral("ZP-RCP-LST"), 2);
    const int poz = pozycja(numerSeryjny(QStringLiteral("ZP-RCP-LST-1")), QString::number(zpr), "5", 2);
    const int epr = klucz("G_EPR_ID");
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY) VALUES "
                           "(%1, %2, 1, 'E-RCP', 1, 1)")
                .arg(epr)
                .arg(poz));
    const int zamknieta = klucz("G_ECZ_ID");
    const int otwarta = klucz("G_ECZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START, "
                           "DATA_STOP) VALUES (%1, 1, %2, %3, %4, '2026-03-01 08:00:00', '2026-03-01 10:00:00')")
                .arg(zamknieta)
                .arg(epr)
                .arg(poz)
                .arg(zpr));
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START) "
                           "VALUES (%1, 1, %2, %3, %4, '2026-03-02 08:00:00')")
                .arg(otwarta)
                .arg(epr)
                .arg(poz)
                .arg(zpr));
    const int ilosc = klucz("G_EIL_ID");
    wykonaj(QStringLiteral("INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC, DATA) VALUES (%1, %2, 1, "
                           "'2026-03-01 09:00:00')")
                .arg(ilosc)
                .arg(zamknieta));

    MessageRecorder komunikaty;
    QWidget host;
    static TAppMapa params;
    params = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ECZ_ZPRPZ")},
              {QStringLiteral("_@FK_VALUE"), QString::number(poz)},
              {QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("MI_ECZ"))}};
    std::unique_ptr<TfmEczZalLst> l(qobject_cast<TfmEczZalLst *>(
        AppIF->ListFrames.Val(IDX("MI_ECZ"))(IDX("MI_ECZ"), IDX("MI_ECZ"), &params, &host)));
    ASSERT_NE(l, nullptr);
    l->Refresh(0);
    EXPECT_EQ(l->tvMain->rowCount(), 4);
    EXPECT_TRUE(l->sbDodaj->isHidden());
    EXPECT_TRUE(l->sbKlonuj->isHidden());

    FormaZapis czasy(IDX("MI_ECZ"), [](const QString &, TAppMapa *) { return 0; });
    FormaZapis ilosci(IDX("MI_EIL"), [](const QString &, TAppMapa *) { return 0; });
    const struct
    {
        const char *opis;
        int id, rodzaj;
        const FormaZapis *forma;
        QString wywolanie;
    } przypadki[] = {
        {"the start of the closed registration", zamknieta, 0, &czasy, QStringLiteral("edycja %1").arg(zamknieta)},
        {"its stop: the same registration", zamknieta, 1, &czasy, QStringLiteral("edycja %1").arg(zamknieta)},
        {"the open one's start", otwarta, 0, &czasy, QStringLiteral("edycja %1").arg(otwarta)},
        {"the quantity: its own record", -ilosc, 2, &ilosci, QStringLiteral("edycja %1").arg(ilosc)},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        czasy.wywolania.clear();
        ilosci.wywolania.clear();
        ASSERT_TRUE(naWierszu(*l, c.id, c.rodzaj));
        TAppMapa wartosci, p;
        l->EdytujRekord(&wartosci, &p);
        EXPECT_EQ(c.forma->wywolania, QStringList{c.wywolanie});
        EXPECT_EQ((c.forma == &czasy ? ilosci : czasy).wywolania, QStringList());
        EXPECT_EQ(p[QStringLiteral("RODZAJ_OPERACJI")], QString::number(c.rodzaj));
    }

    // Deleting the quantity row deletes that quantity, nothing of the registration.
    ASSERT_TRUE(naWierszu(*l, -ilosc, 2));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    TAppMapa p{{QStringLiteral("OBCY"), QStringLiteral("1")}};
    EXPECT_GT(l->UsunRekord(l->BiezaceId(), &p), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI WHERE ID = %1").arg(ilosc)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE ID = %1").arg(zamknieta)), 1);
    l->BeforeDestroy();
}

// The global register: unfinished production only while ticked, a successful edit re-reads it whole.
TEST(RejestrCzasu, RejestrGlobalny)
{
    aplikacja();
    prawa(vyn::test::PrawaLogiki());
    widokRcp();
    const int zpr = zlecenie(QStringLiteral("ZP-RCP-GLB"), 2);
    const int otwarta = pozycja(numerSeryjny(QStringLiteral("ZP-RCP-GLB-1")), QString::number(zpr), "5", 2);
    const int zakonczona = pozycja(numerSeryjny(QStringLiteral("ZP-RCP-GLB-2")), QString::number(zpr), "5", 4);
    std::vector<int> rejestracje;
    for (const int poz : {otwarta, zakonczona}) {
        const int ecz = klucz("G_ECZ_ID");
        wykonaj(
            QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START, DATA_STOP) "
                           "VALUES (%1, 1, %2, %3, '2026-03-03 08:00:00', '2026-03-03 09:00:00')")
                .arg(ecz)
                .arg(poz)
                .arg(zpr));
        rejestracje.push_back(ecz);
    }
    MessageRecorder komunikaty;
    QWidget host;
    static TAppMapa params;
    params = {{QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("MI_GLBECZ"))}};
    std::unique_ptr<TfmEczLst> l(
        qobject_cast<TfmEczLst *>(UtworzRamke<TfmEczLst>(IDX("MI_ECZ"), IDX("MI_GLBECZ"), &params, &host)));
    ASSERT_NE(l, nullptr);
    l->Refresh(0);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · REJESTRACJA CZASU PRACY · "));
    EXPECT_TRUE(l->ckTylkoNiezakonczone->isChecked());
    EXPECT_TRUE(naWierszu(*l, rejestracje[0], 1));
    EXPECT_FALSE(naWierszu(*l, rejestracje[1], 0));
    l->ckTylkoNiezakonczone->setChecked(false);
    EXPECT_TRUE(naWierszu(*l, rejestracje[1], 0));
    EXPECT_TRUE(naWierszu(*l, rejestracje[1], 1));
    host.resize(1200, 500);
    zrzut(l.get(), "mfg_rejestr_czasu_pracy.png");

    FormaZapis czasy(IDX("MI_ECZ"), [](const QString &, TAppMapa *) { return 1; });
    ASSERT_TRUE(naWierszu(*l, rejestracje[0], 1));
    const int przed = l->RefreshCount;
    TAppMapa wartosci, p;
    EXPECT_GT(l->EdytujRekord(&wartosci, &p), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(czasy.wywolania, QStringList{QStringLiteral("edycja %1").arg(rejestracje[0])});
    EXPECT_EQ(p[QStringLiteral("RODZAJ_OPERACJI")], QStringLiteral("1"));
    EXPECT_GT(l->RefreshCount, przed);
    l->BeforeDestroy();
}

}   // namespace rejestr_czasu_test
