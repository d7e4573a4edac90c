// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the main window's item "Magazyny" to the warehouse list in a tab: a warehouse added
// through its form, its locations tab filled through the location form and reordered with the move
// buttons, and the change of the current warehouse choosing among the others. Pictures of the
// window and the forms go to TARVO_SCREENSHOTS.

#include "WhsOknoTestSupport.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "MessageRecorder.h"
#include "ufmLklLst.h"
#include "ufmMgzLst.h"
#include "ufrLklEdc.h"
#include "ufrMgzEdc.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfrLista.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// The codes of a list's rows in the grid's order.
QStringList kodyListy(const TxfmListaBazowa &lista)
{
    QStringList k;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        k << lista.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
    return k;
}

TEST(SpacerMgz, OdMagazynowPrzezNowyMagazynDoUlozonychLokalizacji)
{
    aplikacja();
    // The warehouse's and the locations' logic ask the configuration and assortment rights.
    prawa(QStringLiteral("UPR_MGZ UPR_MSZ_MCZ UPR_ADM_KNF UPR_MGZ_ASR_EDC UPR_MGZ_ASR_USW"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const PolaczenieZaOknem polaczenie;
    TfrMain okno;
    okno.resize(1200, 800);
    kontrolerZakladek(okno);

    // "Magazyny" opens the warehouse list in a tab.
    okno.KliknijElement(QStringLiteral("nbiMagazyny"));
    ASSERT_EQ(okno.cxPageControl1->count(), 1);
    auto *lista = okno.cxPageControl1->currentWidget()->findChild<TfmMgzLst *>(QStringLiteral("fmMgzLst"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA MAGAZYNÓW · "));

    // A warehouse added through its form.
    ModalDriver kierowca;
    kierowca.then([](QWidget *w) {
        auto *forma = qobject_cast<TfrMgzEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · NOWY MAGAZYN · "));
    });
    kierowca.type(QStringLiteral("edKod"), QStringLiteral("S-REGALY"))
        .type(QStringLiteral("edSygnatura"), QStringLiteral("SR"));
    kierowca.then([](QWidget *w) { zrzut(w, "whs_spacer_nowy_magazyn.png"); });
    kierowca.press(QStringLiteral("btZatwierdz"));
    lista->AddRecord();
    EXPECT_EQ(kierowca.pending(), 0);
    const int mgz = wartosc(QStringLiteral("SELECT ID FROM MAGAZYNY WHERE KOD = 'S-REGALY'")).toInt();
    ASSERT_GT(mgz, 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_TRUE(kodyListy(*lista).contains(QStringLiteral("S-REGALY")));
    lista->Refresh(mgz);
    EXPECT_EQ(lista->BiezaceId(), mgz);

    // Its locations tab filled through the location form: each new one at the end of the order.
    const int strona = LogCommon::GetTabIndex(lista->pcDetails, lista->tsLokalizacje);
    auto *lokalizacje = qobject_cast<TfmLklLst *>(lista->Zakladki->Lista(strona));
    ASSERT_NE(lokalizacje, nullptr);
    lista->Zakladki->Odswiez(strona);
    for (const char *kod : {"P-01", "P-02", "P-03"}) {
        kierowca.then([mgz](QWidget *w) {
            auto *forma = qobject_cast<TfrLklEdc *>(w);
            ASSERT_NE(forma, nullptr);
            EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · NOWA LOKALIZACJA · "));
            EXPECT_EQ(forma->laFk_Lkl_Mgz->value().toString(), QString::number(mgz));
        });
        kierowca.type(QStringLiteral("edKod"), QLatin1String(kod)).press(QStringLiteral("btZatwierdz"));
        lokalizacje->AddRecord();
        EXPECT_EQ(kierowca.pending(), 0) << kod;
    }
    EXPECT_EQ(kodyListy(*lokalizacje), QStringList({"P-01", "P-02", "P-03"}))
        << komunikaty.texts().join(u'\n').toStdString();

    // "Przesuń wyżej" on the second: it comes first and stays the current one; on the first nothing.
    const int drugi =
        wartosc(QStringLiteral("SELECT ID FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1 AND KOD = 'P-02'").arg(mgz)).toInt();
    lokalizacje->Refresh(drugi);
    QTest::mouseClick(lokalizacje->sbGora, Qt::LeftButton);
    EXPECT_EQ(kodyListy(*lokalizacje), QStringList({"P-02", "P-01", "P-03"}));
    EXPECT_EQ(lokalizacje->BiezaceId(), drugi);
    const int odswiezenia = lokalizacje->RefreshCount;
    QTest::mouseClick(lokalizacje->sbGora, Qt::LeftButton);
    EXPECT_EQ(lokalizacje->RefreshCount, odswiezenia);
    EXPECT_EQ(kodyListy(*lokalizacje), QStringList({"P-02", "P-01", "P-03"}));
    zrzut(&okno, "whs_spacer_magazyny_lokalizacje.png");

    // Changing the current warehouse offers the others only.
    okno.UstawMagazyn(mgz);
    QStringList oferowane;
    kierowca.then([&](QWidget *w) {
        auto *wybor = qobject_cast<TfmMgzLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
        ASSERT_NE(wybor, nullptr);
        oferowane = kodyListy(*wybor);
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    okno.ZmienMagazyn();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_FALSE(oferowane.contains(QStringLiteral("S-REGALY")));
    EXPECT_TRUE(oferowane.contains(QStringLiteral("GŁÓWNY")));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    okno.UstawMagazyn(1);
}

}   // namespace
