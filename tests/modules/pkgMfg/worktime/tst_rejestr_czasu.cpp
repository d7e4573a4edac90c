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

}   // namespace rejestr_czasu_test
