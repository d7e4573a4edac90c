// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the documents plug-in and its entry point, loaded by the host's loader.

#include "ZatwierdzonySql.h"
#include "TabelaRejestracjiTestSupport.h"
#include "DocTestSupport.h"
#include "uDocRejestracja.h"
#include "uLogDdp.h"
#include "uLogDew.h"
#include "uLogDkm.h"
#include "uLogDpw.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "uAppData.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"

#include <QSet>
#include <algorithm>

using namespace doc_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog,
// W print), in the order performed.
const QStringList kTabela = {
    "MI_DPW2DKM OAR", "MI_DDP OARL",   "DI_DDP D",           "MI_DEWMGZDS OAR", "MI_DEWMGZWD OAR", "MI_DKM OAREL",
    "MI_DGR OAREL",   "MI_DPW L",      "MI_DPZDS OARE",      "MI_DPZSP OAR",    "MI_DPZWD OAR",    "MI_DVT OAREL",
    "MI_DEW EL",      "MI_DPZ EL",     "MI_DEWCEN EL",       "MI_DPZCEN OAREL", "MI_DPD EL",       "MI_CMR OAREL",
    "MI_CMRDOK OARL", "MI_CMRDEW OAR", "DI_DEW_ZATWIERDZ D", "DI_KNT_FILTR D",  "DI_NSR2 D",       "PI_CMRPRN W",
    "DI_SZBSPR D",    "PI_DEWWZ W",    "PI_DEWZD W",         "DI_DDK D",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujace = {};

int ileKrokow(TKrokRejestracji krok)
{
    const auto &tabela = DocTabelaRejestracji();
    return int(std::count_if(tabela.begin(), tabela.end(), [&](const TWierszRejestracji &w) {
        return std::find(w.Kroki.begin(), w.Kroki.end(), krok) != w.Kroki.end();
    }));
}

TEST_F(Dokumenty, TabelaIdentyfikatorowIKrokow)
{
    const std::vector<TWierszRejestracji> &tabela = DocTabelaRejestracji();
    QStringList wiersze;
    QSet<QString> akcje;
    for (const TWierszRejestracji &w : tabela) {
        wiersze << w.Nazwa + u' ' + KrokiWiersza(w);
        const int n = AppIF->IConst(w.Nazwa);
        EXPECT_GT(n, 0) << w.Nazwa.toStdString();
        if (KrokiWiersza(w).contains(u'A'))
            akcje.insert(NazwaAkcjiRamki(w.Nazwa, n));
    }
    EXPECT_EQ(wiersze, kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    const auto ile = [&](const char *przedrostek) {
        return std::count_if(tabela.begin(), tabela.end(),
                             [&](const auto &w) { return w.Nazwa.startsWith(QLatin1String(przedrostek)); });
    };
    EXPECT_EQ(ile("MI_"), 19);
    EXPECT_EQ(ile("DI_"), 6);
    EXPECT_EQ(ile("PI_"), 3);
    EXPECT_EQ(ileKrokow(krOkno), 14);
    EXPECT_EQ(ileKrokow(krRamka), 14);
    EXPECT_EQ(ileKrokow(krAkcja), 14);
    EXPECT_EQ(akcje.size(), 14);
    EXPECT_EQ(ileKrokow(krEdycja), 10);
    EXPECT_EQ(ileKrokow(krDialog), 6);
    EXPECT_EQ(ileKrokow(krWydruk), 3);
    EXPECT_EQ(ileKrokow(krLogika), 12);
    // The dialog of DI_SZBSPR is not named after its identifier.
    const auto szb = std::find_if(tabela.begin(), tabela.end(), [](const auto &w) { return w.Nazwa == "DI_SZBSPR"; });
    ASSERT_NE(szb, tabela.end());
    EXPECT_EQ(szb->Klasa, QStringLiteral("TfrZtwDokDlg"));
}

TEST_F(Dokumenty, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(DocTabelaRejestracji(), kOczekujace);
}

TEST_F(Dokumenty, ModulZaladowanyRejestrujeTylkoGotoweKroki)
{
    EXPECT_TRUE(aplikacja());
    const int dkm = IDX("MI_DKM");
    TLog *log = AppIF->Logs.Val(dkm);
    ASSERT_NE(dynamic_cast<LogDkm *>(log), nullptr);
    EXPECT_EQ(log->Tabela(), AppIF->Tables.Val(dkm));
    // The kinds: list window, list frame, its action, edit form and logic.
    EXPECT_TRUE(AppIF->ListWindows.Exs(dkm));
    EXPECT_TRUE(AppIF->ListFrames.Exs(dkm));
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_DKM"), dkm)), nullptr);
    EXPECT_TRUE(AppIF->Edits.Exs(dkm));
    // The groups as the kinds; the parties only an edit form and logic.
    const int dgr = IDX("MI_DGR");
    EXPECT_TRUE(AppIF->ListWindows.Exs(dgr) && AppIF->ListFrames.Exs(dgr) && AppIF->Edits.Exs(dgr));
    const int dpd = IDX("MI_DPD");
    EXPECT_TRUE(AppIF->Edits.Exs(dpd));
    EXPECT_FALSE(AppIF->ListWindows.Exs(dpd));
    EXPECT_FALSE(AppIF->ListFrames.Exs(dpd));
    // The document register's logic and edit form, the duplicates' logic and list, the links' logic.
    EXPECT_NE(dynamic_cast<LogDew *>(AppIF->Logs.Val(IDX("MI_DEW"))), nullptr);
    EXPECT_NE(dynamic_cast<LogDdp *>(AppIF->Logs.Val(IDX("MI_DDP"))), nullptr);
    EXPECT_TRUE(AppIF->ListWindows.Exs(IDX("MI_DDP")));
    EXPECT_NE(dynamic_cast<LogDpw *>(AppIF->Logs.Val(IDX("MI_DPW"))), nullptr);
    // The document register's list waits: its row stores the edit form and logic only.
    EXPECT_FALSE(AppIF->ListFrames.Exs(IDX("MI_DEW")));
    EXPECT_FALSE(AppIF->ListWindows.Exs(IDX("MI_DEW")));
    EXPECT_TRUE(AppIF->Edits.Exs(IDX("MI_DEW")));
}

// Each row's entries at its number: exactly the steps whose classes are built, the frame-creator
// action with its list frame; a waiting row or step leaves its entry empty.
TEST_F(Dokumenty, WpisyWierszaTylkoDlaZbudowanychKrokow)
{
    for (const TWierszRejestracji &w : DocTabelaRejestracji()) {
        SCOPED_TRACE(w.Nazwa.toStdString());
        const int n = AppIF->IConst(w.Nazwa);
        const auto ma = [&](TKrokRejestracji krok) {
            return !w.Czeka && w.Klasy.Ma(krok) && std::find(w.Kroki.begin(), w.Kroki.end(), krok) != w.Kroki.end();
        };
        if (w.Nazwa.startsWith(QLatin1String("MI_"))) {
            EXPECT_EQ(AppIF->ListWindows.Exs(n), ma(krOkno));
            EXPECT_EQ(AppIF->ListFrames.Exs(n), ma(krRamka));
            EXPECT_EQ(AppIF->Edits.Exs(n), ma(krEdycja));
            EXPECT_EQ(AppIF->Logs.Val(n) != nullptr, ma(krLogika));
        } else if (w.Nazwa.startsWith(QLatin1String("DI_"))) {
            EXPECT_EQ(AppIF->Dialogs.Exs(n), ma(krDialog));
        } else {
            EXPECT_EQ(AppIF->Prints.Exs(n), ma(krWydruk));
        }
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

// The list window of the kinds as the registered opener makes it: modal in choose mode, where a
// double click picks the row; with "_@STAY_ON_TOP_FORM" "1" it stays open and the opener answers -1.
TEST_F(Dokumenty, OknoListyRodzajowWybieraIZostajeNaWierzchu)
{
    const int dkm = IDX("MI_DKM");
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_WSZ,") + vyn::test::PrawaLogiki();
    int kliknieta = 0;
    ModalDriver driver;
    driver.then([&](QWidget *okno) {
        auto *lista = qobject_cast<TxfmListaBazowa *>(qobject_cast<TxfrLista *>(okno)->RamkaAktywna);
        ASSERT_NE(lista, nullptr);
        ASSERT_GT(lista->tvMain->rowCount(), 2);
        lista->tvMain->setFocusedRow(2);
        kliknieta = lista->BiezaceId();
        lista->tvMainCellDblClick(2, 0);
    });
    const int wynik = AppIF->fmLista(dkm, true, dkm, dkm, nullptr, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_GT(kliknieta, 0);
    EXPECT_EQ(wynik, kliknieta);

    TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    QWidget wlasciciel;
    EXPECT_EQ(AppIF->fmLista(dkm, false, dkm, dkm, &params, &wlasciciel), -1);
    auto *okno = wlasciciel.findChild<TxfrLista *>();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(okno->isModal());
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
}

}   // namespace
