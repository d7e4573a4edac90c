// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the Intrastat plug-in and its entry point, loaded by the host's loader:
// the four rows in order, their frame actions, the logic objects of the register and the CN codes
// only, the report slot and the named export function.

#include "IstTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uIstRejestracja.h"
#include "uLogIew.h"
#include "uLogKcn.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

using namespace ist_test;

namespace {

int numer(const char *nazwa)
{
    const vyn::ident::Identifier *id = vyn::ident::find(nazwa);
    return id ? id->number : -1;
}

TEST_F(Ist, TabelaCzterechWierszy)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(IstTabelaRejestracji(), akcje),
              (QStringList{"MI_IEW OAREL", "MI_IEWRAP OAR", "MI_ISPSZ OAR", "MI_KCN OAREL"}));
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(
        akcje,
        (QSet<QString>{"MI_80_FRAME_CREATE", "MI_243_FRAME_CREATE", "MI_111_FRAME_CREATE", "MI_28_FRAME_CREATE"}));
    SprawdzOczekujace(IstTabelaRejestracji(), {});
}

TEST_F(Ist, ModulZaladowanyRejestrujeRamkiLogikeIFunkcje)
{
    const struct
    {
        const char *nazwa;
        const char *klasa;
        bool edycjaILogika;
    } wiersze[] = {{"MI_IEW", "TfmIewLst", true},
                   {"MI_IEWRAP", "TfmIewRapLst", false},
                   {"MI_ISPSZ", "TfmIspSzLst", false},
                   {"MI_KCN", "TfmKcnLst", true}};
    for (const auto &w : wiersze) {
        SCOPED_TRACE(w.nazwa);
        const int n = numer(w.nazwa);
        EXPECT_EQ(AppIF->Edits.Exs(n), w.edycjaILogika);
        EXPECT_EQ(AppIF->Logs.Exs(n), w.edycjaILogika);
        ASSERT_TRUE(AppIF->ListFrames.Exs(n));
        ASSERT_TRUE(AppIF->ListWindows.Exs(n));
        // The frame action creates the list frame of the row.
        TvynParametry p;
        const QString akcja = QStringLiteral("MI_%1_FRAME_CREATE").arg(n);
        EXPECT_EQ(IF->Exe(akcja, &p).toInt(), 1) << akcja.toStdString();
        QObject *ramka = p.Obiekty.Exs(QStringLiteral("FCR:_CREATED_FRAME")) ? p.Obiekty.Val() : nullptr;
        ASSERT_NE(ramka, nullptr);
        EXPECT_EQ(QLatin1String(ramka->metaObject()->className()), QLatin1String(w.klasa));
        delete ramka;
    }
    EXPECT_EQ(AppIF->Logs.Val(kIew)->Identyfikator(), kIew);
    EXPECT_EQ(AppIF->Logs.Val(kKcn)->Tabela(), AppIF->Tables.Val(kKcn));
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot) {
        EXPECT_EQ(logika<LogIew>(kIew).MaOperacje(slot), slot == 0) << slot;
        EXPECT_FALSE(logika<LogKcn>(kKcn).MaOperacje(slot)) << slot;
    }
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Intrastat_Eksportuj")));
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgIst.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

TEST_F(Ist, KluczeZGeneratorow)
{
    for (const auto &[n, generator] : {std::pair{kIew, "G_IEW_ID"}, {kKcn, "G_KCN_ID"}}) {
        SCOPED_TRACE(generator);
        const int przed = ::nastepnyZGeneratora(generator).toInt();
        const int klucz = AppIF->Logs.Val(n)->NewPKValue().toInt();
        EXPECT_GT(klucz, przed);
        EXPECT_LT(klucz, przed + 100);
    }
}

// A function registered under the name before the logic object is made stays; the object's own
// goes with it.
TEST_F(Ist, FunkcjaZarejestrowanaWczesniejZostaje)
{
    const QString nazwa = QStringLiteral("Intrastat_Eksportuj");
    const TvynFunkcja wlasna = IF->Funkcje.Val(nazwa);
    IF->Funkcje.Del(nazwa);
    IF->Funkcje.Ins(nazwa, [](TvynParametry *) { return QVariant(QStringLiteral("wcześniejsza")); });
    {
        LogIew druga;
        TvynParametry p;
        EXPECT_EQ(IF->F(nazwa, &p).toString(), QStringLiteral("wcześniejsza"));
    }
    EXPECT_TRUE(IF->Funkcje.Exs(nazwa));
    IF->Funkcje.Del(nazwa);
    IF->Funkcje.Ins(nazwa, wlasna);
}

}   // namespace
