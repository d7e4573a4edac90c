// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the features plug-in and its entry point, loaded by the host's loader;
// the amount dialog through the dialog opener.

#include "EditorTypes.h"
#include "Convert.h"
#include "Editors.h"
#include "FtrTestSupport.h"
#include "ModalDriver.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uFtrRejestracja.h"
#include "uLogCgr.h"
#include "uLogCwr.h"
#include "uLogMcn.h"
#include "uLogPcc.h"
#include "uLogPccWr.h"
#include "uvynInterface.h"
#include "ufrKwotaDlg.h"

#include <QLabel>

using namespace ftr_test;

namespace {

// Each row: the identifier and its steps (O window, A action, R frame, E edit, L logic, D dialog),
// in the order performed.
const QStringList kTabela = {
    "MI_CGR OAREL", "MI_CWR OAREL", "MI_PCC OAREL", "MI_PCCWR OAR", "MI_MCN OAREL", "MI_PRDCECHY E", "DI_KWOTA D",
};

// The rows still waiting for their classes, which come with the later work on the plug-in. The list
// may only shrink: a row leaves it in the change that builds its classes.
const QSet<QString> kOczekujace = {};

int kwota()
{
    return AppIF->IConst(QStringLiteral("DI_KWOTA"));
}

TEST_F(Ftr, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(FtrTabelaRejestracji().size(), 7u);
    EXPECT_EQ(WierszeTabeli(FtrTabelaRejestracji(), akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    QSet<QString> oczekiwane;
    for (const char *nazwa : {"MI_CGR", "MI_CWR", "MI_PCC", "MI_PCCWR", "MI_MCN"})
        oczekiwane.insert(QStringLiteral("MI_%1_FRAME_CREATE").arg(AppIF->IConst(QLatin1String(nazwa))));
    EXPECT_EQ(akcje, oczekiwane);
}

TEST_F(Ftr, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(FtrTabelaRejestracji(), kOczekujace);
}

TEST_F(Ftr, ModulZaladowanyRejestrujeTylkoSwojeWpisy)
{
    // Feature groups and values: every step, the logic on its table, no published operation.
    for (const char *nazwa : {"MI_CGR", "MI_CWR"}) {
        SCOPED_TRACE(nazwa);
        const int n = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_TRUE(AppIF->ListWindows.Exs(n));
        EXPECT_TRUE(AppIF->ListFrames.Exs(n));
        EXPECT_TRUE(AppIF->Edits.Exs(n));
        ASSERT_TRUE(AppIF->Logs.Exs(n));
        EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QLatin1String(nazwa), n)), nullptr);
        EXPECT_EQ(AppIF->Logs.Val(n)->Tabela(), AppIF->Tables.Val(n));
        for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
            EXPECT_FALSE(AppIF->Logs.Val(n)->MaOperacje(slot)) << slot;
    }
    // The variants publish attaching (0) and a new value (1), the modifiers their bulk update (0);
    // every other slot stays empty.
    for (const auto &[nazwa, sloty] : {std::pair{"MI_PCC", 2}, {"MI_MCN", 1}}) {
        SCOPED_TRACE(nazwa);
        const int n = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_TRUE(AppIF->ListWindows.Exs(n));
        EXPECT_TRUE(AppIF->ListFrames.Exs(n));
        EXPECT_TRUE(AppIF->Edits.Exs(n));
        ASSERT_TRUE(AppIF->Logs.Exs(n));
        EXPECT_EQ(AppIF->Logs.Val(n)->Tabela(), AppIF->Tables.Val(n));
        for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
            EXPECT_EQ(AppIF->Logs.Val(n)->MaOperacje(slot), slot < sloty) << slot;
    }
    EXPECT_NE(dynamic_cast<LogPcc *>(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_PCC")))), nullptr);
    EXPECT_NE(dynamic_cast<LogMcn *>(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_MCN")))), nullptr);
    EXPECT_TRUE(AppIF->ListFrames.Exs(AppIF->IConst(QStringLiteral("MI_PCCWR"))));
    EXPECT_TRUE(AppIF->Edits.Exs(AppIF->IConst(QStringLiteral("MI_PRDCECHY"))));
    // The second logic class of the features of products is built but registered nowhere.
    LogPccWr drugi;
    EXPECT_EQ(drugi.Identyfikator(), AppIF->IConst(QStringLiteral("MI_PCC")));
    EXPECT_EQ(dynamic_cast<LogPccWr *>(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_PCC")))), nullptr);
    EXPECT_NE(dynamic_cast<LogCgr *>(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_CGR")))), nullptr);
    EXPECT_NE(dynamic_cast<LogCwr *>(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_CWR")))), nullptr);
    EXPECT_TRUE(AppIF->Dialogs.Exs(kwota()));
    EXPECT_FALSE(AppIF->Edits.Exs(kwota()));
    EXPECT_FALSE(AppIF->Logs.Exs(kwota()));
    // The picker of a product's values has no edit form and no logic; the variant form is an edit
    // form alone.
    const int pccwr = AppIF->IConst(QStringLiteral("MI_PCCWR"));
    EXPECT_FALSE(AppIF->Edits.Exs(pccwr));
    EXPECT_FALSE(AppIF->Logs.Exs(pccwr));
    const int prdCechy = AppIF->IConst(QStringLiteral("MI_PRDCECHY"));
    EXPECT_FALSE(AppIF->ListWindows.Exs(prdCechy));
    EXPECT_FALSE(AppIF->ListFrames.Exs(prdCechy));
    EXPECT_FALSE(AppIF->Logs.Exs(prdCechy));
    EXPECT_FALSE(AppIF->Dialogs.Exs(prdCechy));
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgFtr.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

// The dialog opened by its opener, its values played by `praca`, then confirmed or cancelled.
int otworzKwote(TAppMapa *wartosci, TAppMapa *params, bool zatwierdz, const std::function<void(TfrKwotaDlg &)> &praca)
{
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrKwotaDlg *>(okno);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->isModal());
            praca(*d);
        })
        .press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
    kierowca.then([](QWidget *) { ADD_FAILURE() << "the dialog stayed open"; }).press(QStringLiteral("btAnuluj"));
    return AppIF->Dialogs.Val(kwota())(wartosci, params, nullptr);
}

TEST_F(Ftr, DialogKwotyZatwierdzonyAnulowanyINaWierzchu)
{
    // Confirmed with no parameter map: modal, its preset shown, exactly KWOTA back (amounts travel
    // in the regional format).
    TAppMapa wartosci{{"KWOTA", vyn::rtl::FloatToStr(12.5)}, {"INNY", "x"}};
    QString tytul, podpis;
    int dlugosc = 0;
    EXPECT_EQ(otworzKwote(&wartosci, nullptr, true,
                          [&](TfrKwotaDlg &d) {
                              tytul = d.stxTytul->text();
                              dlugosc = d.meKwota->maxLength();
                              EXPECT_DOUBLE_EQ(d.meKwota->value().toDouble(), 12.5);
                              d.meKwota->setValue(7.25);
                              zrzutOkna(&d, "ftr_dialog_kwoty");
                          }),
              1);
    EXPECT_EQ(tytul, QStringLiteral("  WPROWADŹ WARTOŚĆ  "));
    EXPECT_EQ(dlugosc, 20);
    ASSERT_EQ(wartosci.size(), 1u);
    EXPECT_DOUBLE_EQ(vyn::rtl::StrToFloatDef(wartosci["KWOTA"], -1), 7.25);
    // Confirmed on an empty map: the default 0.
    TAppMapa puste, params;
    EXPECT_EQ(otworzKwote(&puste, &params, true, [](TfrKwotaDlg &) {}), 1);
    ASSERT_EQ(puste.size(), 1u);
    EXPECT_DOUBLE_EQ(vyn::rtl::StrToFloatDef(puste["KWOTA"], -1), 0.0);
    // Cancelled: 0 and the caller's presets kept.
    const TAppMapa przed{{"KWOTA", "3"}, {"INNY", "x"}};
    TAppMapa anulowane = przed;
    EXPECT_EQ(otworzKwote(&anulowane, &params, false, [](TfrKwotaDlg &d) { d.meKwota->setValue(9); }), 0);
    EXPECT_EQ(anulowane, przed);
    // Left on top: -1 at once, the dialog open under its owner and not modal.
    TAppMapa naWierzchu{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    TAppMapa otwarte{{"KWOTA", "1"}};
    QWidget wlasciciel;
    EXPECT_EQ(AppIF->Dialogs.Val(kwota())(&otwarte, &naWierzchu, &wlasciciel), -1);
    auto *d = wlasciciel.findChild<TfrKwotaDlg *>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    d->close();
    EXPECT_EQ(otwarte, (TAppMapa{{"KWOTA", "1"}}));
}

}   // namespace
