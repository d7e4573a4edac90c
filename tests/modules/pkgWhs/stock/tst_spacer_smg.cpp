// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the main window: the maintenance group's "Magazyn" opens the stock-level list in
// spare-parts mode on the system spare-parts warehouse in a tab; "Stany" opens it in warehouse
// mode, where "Wydaj" on the focused product puts it on an issue document (the document lines'
// logic a recording stand-in) and the picker then shows that document.

#include "StnTestSupport.h"
#include "LogBezPraw.h"
#include "WhsOknoTestSupport.h"

#include "AppIFZastepca.h"
#include "uvynDbControls2.h"
#include "uvynZakladki.h"
#include "ufmSmgLst.h"

#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// The issue operation of the document lines' logic: the document it was told to use, or `nowy`.
struct WydanieZapisujace : TLog
{
    WydanieZapisujace() : TLog(IDX("MI_DPZ"))
    {
        UstawOperacje(1, [this](TAppMapa *p, QWidget *, int id, TAppMapa *) {
            produkt = id;
            parametry = *p;
            return nowy;
        });
    }
    int produkt = 0;
    int nowy = 0;
    TAppMapa parametry;
};

TfmSmgLst *listaZakladki(TfrMain &okno)
{
    QWidget *strona = okno.cxPageControl1->currentWidget();
    return strona ? strona->findChild<TfmSmgLst *>(QStringLiteral("fmSmgLst")) : nullptr;
}

TEST(SpacerSmg, OdCzesciPrzezStanyDoWydania)
{
    aplikacja();
    prawa(QStringLiteral("UPR_MGZ UPR_MGZ_STN UPR_MSZ_MCZ UPR_MGZ_WSZ UPR_SPR_CSP_IMD UPR_MGZ_DST UPR_MGZ_WDN"));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const int czesc = klucz("G_PRD_ID");
    wykonaj(QStringLiteral(
                "INSERT INTO PRODUKTY (ID, KOD, NAZWA, CZESC, KONTROLUJ_STAN) VALUES (%1, 'J8S-CZ', 'Część', 1, 1)")
                .arg(czesc));
    const int prd = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN) VALUES (%1, 'J8S-T', 'Towar', 1)")
                .arg(prd));
    ruch("PZ", prd, QStringLiteral("12"));
    const int dew = naglowek("WZ", 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UZT_ID = %1 WHERE ID = %2")
                .arg(AppData->Val(1, QStringLiteral("ID")))
                .arg(dew));
    // The product logic of the catalogue plug-in, which this program does not load.
    vyn::test::LogBezPraw produkty(IDX("MI_PRD"));
    Zastepca<decltype(AppIF->Logs), TLog *> logikaProduktow(AppIF->Logs, IDX("MI_PRD"), &produkty);
    WydanieZapisujace wydanie;
    wydanie.nowy = dew;
    Zastepca<decltype(AppIF->Logs), TLog *> logika(AppIF->Logs, IDX("MI_DPZ"), &wydanie);

    const PolaczenieZaOknem polaczenie;
    TfrMain okno;
    okno.resize(1300, 850);
    kontrolerZakladek(okno);

    // The maintenance group's "Magazyn": the parts store.
    okno.KliknijElement(QStringLiteral("nbiPrdMsz"));
    TfmSmgLst *czesci = listaZakladki(okno);
    ASSERT_NE(czesci, nullptr);
    EXPECT_TRUE(czesci->CzesciZamienne());
    EXPECT_EQ(czesci->Magazyny->GetId(), 10);
    EXPECT_TRUE(czesci->paFilters->isHidden());
    EXPECT_GE(wierszProduktu(*czesci, czesc), 0);
    zrzut(&okno, "smglst_spacer_czesci.png");

    // "Stany" (the same frame, so the parts tab is closed first): the warehouse list; a product
    // focused and issued onto a new document.
    Q_EMIT okno.cxPageControl1->tabCloseRequested(okno.cxPageControl1->currentIndex());
    okno.KliknijElement(QStringLiteral("nbiSmg"));
    TfmSmgLst *stany = listaZakladki(okno);
    ASSERT_NE(stany, nullptr);
    EXPECT_FALSE(stany->CzesciZamienne());
    EXPECT_EQ(stany->Magazyny->GetId(), 1);
    const int r = wierszProduktu(*stany, prd);
    ASSERT_GE(r, 0);
    stany->tvMain->setFocusedRow(r);
    stany->Dokumenty->SetId(0);
    stany->sbWydaj->click();
    EXPECT_EQ(wydanie.produkt, prd);
    EXPECT_EQ(wydanie.parametry[QStringLiteral("FK_DEW")], QStringLiteral("0"));
    EXPECT_EQ(wydanie.parametry[QStringLiteral("FK_MGZ")], QStringLiteral("1"));
    EXPECT_EQ(stany->Dokumenty->GetId(), dew);
    stany->pcDetails->setCurrentIndex(2);
    zrzut(&okno, "smglst_spacer_wydanie.png");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    Q_EMIT okno.cxPageControl1->tabCloseRequested(okno.cxPageControl1->currentIndex());
}

}   // namespace
