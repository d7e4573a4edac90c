// SPDX-License-Identifier: GPL-3.0-or-later
// The transport planning board from the main window's "Planowanie": the reservations to plan and the
// stock levels (the warehouse plug-in loaded beside) as tabs beside the waybills; a stock row dragged
// onto a waybill row plans a delivery line through its real form, shown in the waybill's
// "Specyfikacja" tab; the stock list's own "Planuj" plans onto the focused waybill (with no waybill
// list open: the status message); a reservation row dropped on a waybill plans its rest there, the reservations read
// again only after a drop that planned; "Planuj" of the reservations plans onto the waybill focused
// on the board.

#include "TrpTestSupport.h"

#include "GridDrag.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "OknoGlowneTestSupport.h"
#include "uLogCommon.h"
#include "uModuly.h"
#include "uRejestracja.h"
#include "ufmDragDropManager.h"
#include "ufmLpeLst.h"
#include "ufmLprspLst.h"
#include "ufmNsrZamLst.h"
#include "ufrLprspEdc.h"
#include "uvynZakladki.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QToolButton>

using namespace trp_test;

// Named apart: the test files share one unity build.
namespace tablica_planowania {

// The registration step of the program that makes the board's frame creator.
void zarejestrujTablice()
{
    for (const tarvo::KrokRejestracji &k : tarvo::KrokiRejestracji())
        if (k.nazwa == QLatin1String("MI_DD_TRANSPORT") && k.wykonaj)
            k.wykonaj();
}

TfmDragDropManager *tablicaZakladki(TfrMain &okno)
{
    QWidget *strona = okno.cxPageControl1->currentWidget();
    return strona ? strona->findChild<TfmDragDropManager *>() : nullptr;
}

template <class T>
T *lista(const TfmDragDropManager &t, const char *slot)
{
    const vyn::widgets::LayoutItem *e = t.Element(QString::fromLatin1(slot));
    return e ? dynamic_cast<T *>(e->control()) : nullptr;
}

// The board's tab of the caption brought to front.
void pokazZakladke(const TfmDragDropManager &t, const char *podpis)
{
    for (QTabWidget *zakladki : t.findChildren<QTabWidget *>())
        for (int i = 0; i < zakladki->count(); ++i)
            if (zakladki->tabText(i) == QString::fromUtf8(podpis))
                zakladki->setCurrentIndex(i);
}

// The row of the key among the rows the list holds, focused and alone selected; false when it is not
// there.
bool wybierz(TxfmListaBazowa &l, int id)
{
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->isDataRow(r) && l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id) {
            l.tvMain->setFocusedRow(r);
            l.tvMain->clearSelection();
            l.tvMain->selectRow(r, false);
            return l.BiezaceId() == id;
        }
    return false;
}

// The same after the list's rows are read again.
bool zaznacz(TxfmListaBazowa &l, int id)
{
    l.Refresh(id);
    return wybierz(l, id);
}

// The keys of the rows the list holds.
QStringList klucze(const TxfmListaBazowa &l)
{
    QStringList wynik;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->isDataRow(r))
            wynik << l.tvMain->value(r, QStringLiteral("tvMainID")).toString();
    return wynik;
}

// The keys without the one, sorted.
QStringList bez(QStringList klucze, const QString &klucz)
{
    klucze.removeAll(klucz);
    klucze.sort();
    return klucze;
}

// "product quantity contractor" of the waybill's lines in key order.
QString linie(const QString &lpe)
{
    return tekst(QStringLiteral("SELECT LIST(X, '; ') FROM (SELECT FK_LPRSP_PRD || ' ' || CAST(ILOSC AS "
                                "NUMERIC(18,1)) || ' ' || COALESCE(FK_LPRSP_KNT, 0) AS X FROM "
                                "LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = %1 ORDER BY ID)")
                     .arg(lpe));
}

TEST_F(Trp, TablicaPlanowaniaZOknaGlownego)
{
    // The stock levels' list comes from the warehouse plug-in, the stock check from the catalogue's.
    static const bool zaladowane =
        tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgCat.so"))
        && tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgWhs.so"));
    ASSERT_TRUE(zaladowane);
    zarejestrujTablice();
    prawa(QStringLiteral("UPR_LGS UPR_MGZ UPR_MGZ_STN UPR_MGZ_WSZ"));
    magazynZaladunkowy();
    const QString knt0 = tekst(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] = knt0;
    const QString tsm = pojazd(QStringLiteral("TSM-TBL"));
    const QString pierwszy = list(tsm, 1);
    const QString drugi = list(tsm, 1);
    const QString wDrodze = list(tsm, 2);
    const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA, KONTROLUJ_STAN"),
                               QStringLiteral("'TBL-P', 'Paleta tablicy', 1"));
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 7)")
                .arg(prd));
    // An outgoing order's item of 3 without an order detail.
    const QString dew = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                               QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
                               QStringLiteral("'TBL/ZO', (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'), 1, 1, 1, "
                                              "CURRENT_DATE"));
    const QString dpz = wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                               QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM"),
                               QStringLiteral("%1, %2, 1, 'TBL-P', 3, 3").arg(dew, prd));

    const QString kStatus = QStringLiteral("Nieodpowiedni status do wykonania tej operacji!");
    // The stock list's "Planuj" with no waybill list open: the status message, nothing planned.
    {
        QWidget host;
        host.resize(900, 500);
        TAppMapa p{{QStringLiteral("BUTTONY_DO_PLANOWANIA_TRANSPORTU"), QStringLiteral("1")}};
        auto *sam =
            qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(IDX("MI_SMG"), IDX("MI_PRD"), IDX("MI_SMG"), &p, &host));
        ASSERT_NE(sam, nullptr);
        host.show();
        ASSERT_TRUE(zaznacz(*sam, prd.toInt()));
        auto *planuj = sam->findChild<QToolButton *>(QStringLiteral("sbPlanuj"));
        ASSERT_NE(planuj, nullptr);
        planuj->click();
        EXPECT_EQ(komunikaty.texts(), QStringList{kStatus});
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_PRD = ") + prd),
            0);
        komunikaty.clear();
    }

    const okno_test::PolaczenieZaOknem polaczenie;
    TfrMain okno;
    okno.resize(1300, 850);
    okno_test::kontrolerZakladek(okno);
    okno.KliknijElement(QStringLiteral("nbiLogistyka2"));
    TfmDragDropManager *tablica = tablicaZakladki(okno);
    ASSERT_NE(tablica, nullptr);
    EXPECT_FALSE(tablica->g5->isHidden());
    auto *rezerwacje = lista<TfmNsrZamLst>(*tablica, "g5a1");
    auto *stany = lista<TxfmListaBazowa>(*tablica, "g5a2");
    auto *listy = lista<TfmLpeLst>(*tablica, "g5b1");
    ASSERT_NE(rezerwacje, nullptr);
    ASSERT_NE(stany, nullptr);
    ASSERT_NE(listy, nullptr);
    EXPECT_EQ(rezerwacje->getTitle(), QStringLiteral(" · ZAMÓWIENIA · "));
    EXPECT_EQ(QString::fromLatin1(stany->metaObject()->className()), QStringLiteral("TfmSmgLst"));
    const auto *planujStany = stany->findChild<QToolButton *>(QStringLiteral("sbPlanuj"));
    ASSERT_NE(planujStany, nullptr);
    EXPECT_FALSE(planujStany->isHidden()) << "the stock list shows its planning button on the board";
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();

    // A stock row dragged onto the second waybill: a line of one piece for the undetermined
    // contractor, through its form confirmed; the waybill focused with the line in its tab.
    zrzutOkna(&okno, "trp_tablica");
    pokazZakladke(*tablica, "Stany");
    ASSERT_TRUE(zaznacz(*stany, prd.toInt())) << stany->tvMain->rowCount();
    listy->Refresh(0);
    QString tytul;
    ModalDriver forma;
    forma
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrLprspEdc *>(w);
            ASSERT_NE(f, nullptr);
            tytul = tytulFormy(f);
            f->resize(520, 380);
            zrzutOkna(f, "trp_tablica_linia");
        })
        .press(QStringLiteral("btZatwierdz"));
    const vyn::widgets::GridDragPayload ladunek(stany->tvMain, stany, stany->GetSelectedIdList(QStringLiteral("ID")));
    EXPECT_TRUE(listy->tvMainDragOver(ladunek));
    listy->tvMainDragDrop(ladunek, drugi.toInt());
    EXPECT_EQ(forma.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral("· EDYCJA POZYCJI LISTU PRZEWOZOWEGO ·"))
        << "the line is saved before its form opens";
    EXPECT_EQ(linie(drugi), prd + QStringLiteral(" 1.0 ") + knt0);
    EXPECT_EQ(linie(pierwszy), QString());
    EXPECT_EQ(listy->BiezaceId(), drugi.toInt());
    auto *specyfikacja = qobject_cast<TfmLprspLst *>(
        listy->Zakladki ? listy->Zakladki->Lista(LogCommon::GetTabIndex(listy->pcDetails, listy->tsPozycje)) : nullptr);
    ASSERT_NE(specyfikacja, nullptr);
    EXPECT_EQ(specyfikacja->tvMain->rowCount(), 1);
    zrzutOkna(&okno, "trp_tablica_stany");
    // Its own "Planuj" on the board: onto the waybill focused in the board's waybill list.
    ASSERT_TRUE(zaznacz(*listy, pierwszy.toInt()));
    ASSERT_TRUE(wybierz(*stany, prd.toInt()));
    {
        ModalDriver forma;
        forma.press(QStringLiteral("btZatwierdz"));
        stany->findChild<QToolButton *>(QStringLiteral("sbPlanuj"))->click();
        EXPECT_EQ(forma.pending(), 0);
    }
    EXPECT_EQ(linie(pierwszy), prd + QStringLiteral(" 1.0 ") + knt0);

    // A reservation row dragged onto a waybill on the road: refused by its message, nothing planned, the
    // reservations not read again (an item added meanwhile stays unseen); onto the first waybill: its
    // rest planned there, then the reservations read again (the item planned gone, the new one listed).
    const QString pozniejsza = wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                                      QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM"),
                                      QStringLiteral("%1, %2, 1, 'TBL-P', 2, 2").arg(dew, prd));
    pokazZakladke(*tablica, "Zamówienia");
    const QStringList inne = bez(klucze(*rezerwacje), dpz);   // other tests' items, when they ran before
    ASSERT_EQ(klucze(*rezerwacje).size(), inne.size() + 1);
    ASSERT_TRUE(wybierz(*rezerwacje, dpz.toInt()));
    const vyn::widgets::GridDragPayload rezerwacja(rezerwacje->tvMain, rezerwacje, dpz);
    EXPECT_TRUE(listy->tvMainDragOver(rezerwacja));
    listy->tvMainDragDrop(rezerwacja, wDrodze.toInt());
    EXPECT_EQ(komunikaty.texts(), QStringList{kStatus});
    EXPECT_EQ(linie(wDrodze), QString());
    EXPECT_EQ(bez(klucze(*rezerwacje), QString()), bez(inne + QStringList{dpz}, QString()))
        << "a failed drop reads the reservations no more";
    komunikaty.clear();
    ModalDriver drugaForma;
    drugaForma.press(QStringLiteral("btZatwierdz"));
    listy->tvMainDragDrop(rezerwacja, pierwszy.toInt());
    EXPECT_EQ(drugaForma.pending(), 0);
    EXPECT_EQ(linie(pierwszy),
              prd + QStringLiteral(" 1.0 ") + knt0 + QStringLiteral("; ") + prd + QStringLiteral(" 3.0 1"));
    EXPECT_EQ(bez(klucze(*rezerwacje), QString()), bez(inne + QStringList{pozniejsza}, QString()));
    EXPECT_EQ(listy->BiezaceId(), pierwszy.toInt());

    // "Planuj" of the reservations: the selected item's rest onto the waybill focused on the board; the
    // item then leaves the list.
    ASSERT_TRUE(zaznacz(*listy, drugi.toInt()));
    ASSERT_TRUE(wybierz(*rezerwacje, pozniejsza.toInt()));
    ModalDriver trzeciaForma;
    trzeciaForma.press(QStringLiteral("btZatwierdz"));
    rezerwacje->sbPlanuj->click();
    EXPECT_EQ(trzeciaForma.pending(), 0);
    EXPECT_EQ(linie(drugi),
              prd + QStringLiteral(" 1.0 ") + knt0 + QStringLiteral("; ") + prd + QStringLiteral(" 2.0 1"));
    EXPECT_EQ(bez(klucze(*rezerwacje), QString()), inne);
    listy->Refresh(drugi.toInt());
    zrzutOkna(&okno, "trp_tablica_zamowienia");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    Q_EMIT okno.cxPageControl1->tabCloseRequested(okno.cxPageControl1->currentIndex());
}

}   // namespace tablica_planowania
