// SPDX-License-Identifier: GPL-3.0-or-later
// The openers the prices plug-in registers for its price lists, run as the host runs them on the
// real list, window and form: the list window modal or on top, browsing or in select mode with and
// without confirm mode; the list frame with the caller's map or one of its own; the edit form with
// no maps.

#include "ModalDriver.h"
#include "PrlTestSupport.h"
#include "ufmCnnLst.h"
#include "ufrCnnEdc.h"
#include "uxfrLista.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using namespace prl_test;

// What the shown window was opened as.
struct Stan
{
    bool modalne = false, wybor = false, zatwierdzanie = false, dwuklik = false;
};

TEST(OtwieraczePrl, OknoListyCennikowWedlugParametrow)
{
    aplikacja();
    prawa(vyn::test::PrawaLogiki());
    cennik(QStringLiteral("OTW-CENNIK"));
    struct Przypadek
    {
        const char *nazwa;
        bool wybierz;
        bool bezMapy;
        TAppMapa params;
        const char *przycisk;   // pressed in the shown window; nullptr: a double click on the current row
        int wynik;              // -2: the current row's key
        Stan stan;
    };
    const Przypadek przypadki[] = {
        {"no map: modal, browsing", false, true, {}, "btAnuluj", 0, {true, false, false, false}},
        {"select: a double click picks the current row", true, false, {}, nullptr, -2, {true, true, false, true}},
        {"select cancelled", true, false, {}, "btAnuluj", 0, {true, true, false, true}},
        {"select in confirm mode: no double-click choice",
         true,
         false,
         {{QStringLiteral("_@LISTA_ZATWIERDZ"), QStringLiteral("1")}},
         "btZatwierdz",
         1,
         {true, true, true, false}},
        {"confirm mode only for exactly 1",
         true,
         false,
         {{QStringLiteral("_@LISTA_ZATWIERDZ"), QStringLiteral("true")}},
         "btAnuluj",
         0,
         {true, true, false, true}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Stan stan;
        int biezacy = -1;
        ModalDriver kierowca;
        kierowca.then([&](QWidget *w) {
            auto *okno = qobject_cast<TxfrLista *>(w);
            ASSERT_NE(okno, nullptr);
            stan = {okno->isModal(), okno->SelectMode, okno->ConfirmMode, bool(okno->RamkaAktywna->OnRecordDblClick)};
            EXPECT_NE(qobject_cast<TfmCnnLst *>(okno->RamkaAktywna), nullptr);
            biezacy = okno->RamkaAktywna->tvMain->rowCount() > 0 ? okno->RamkaAktywna->BiezaceId() : -1;
            if (!p.przycisk)
                okno->RamkaAktywna->tvMainCellDblClick(0, -1);
        });
        if (p.przycisk)
            kierowca.press(QLatin1String(p.przycisk));
        TAppMapa params = p.params;
        const int wynik = AppIF->ListWindows.Val(kCnn)(p.wybierz, kCnn, kCnn, p.bezMapy ? nullptr : &params, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(wynik, p.wynik == -2 ? biezacy : p.wynik);
        EXPECT_GT(biezacy, 0);
        EXPECT_EQ(stan.modalne, p.stan.modalne);
        EXPECT_EQ(stan.wybor, p.stan.wybor);
        EXPECT_EQ(stan.zatwierdzanie, p.stan.zatwierdzanie);
        EXPECT_EQ(stan.dwuklik, p.stan.dwuklik);
    }
}

TEST(OtwieraczePrl, OknoNaWierzchuWracaOdRazu)
{
    aplikacja();
    prawa(vyn::test::PrawaLogiki());
    ModalDriver kierowca;
    kierowca.then([](QWidget *) { ADD_FAILURE() << "no modal window expected"; });
    TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    EXPECT_EQ(AppIF->ListWindows.Val(kCnn)(false, kCnn, kCnn, &params, nullptr), -1);
    EXPECT_EQ(kierowca.pending(), 1);
    kierowca.clear();
    TxfrLista *okno = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *l = qobject_cast<TxfrLista *>(w); l && l->isVisible())
            okno = l;
    ASSERT_NE(okno, nullptr);
    EXPECT_FALSE(okno->isModal());
    EXPECT_NE(qobject_cast<TfmCnnLst *>(okno->RamkaAktywna), nullptr);
    okno->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(OtwieraczePrl, RamkaZMapaWywolujacegoLubWlasna)
{
    aplikacja();
    prawa(vyn::test::PrawaLogiki());
    // The caller's map outlives the frames that read it: declared before their parent.
    TAppMapa params{{QStringLiteral("_@NO_CHANGE_PARAMS"), QStringLiteral("1")}};
    QWidget rodzic;
    auto *ramka = qobject_cast<TfmCnnLst *>(AppIF->ListFrames.Val(kCnn)(kCnn, kCnn, &params, &rodzic));
    ASSERT_NE(ramka, nullptr);
    EXPECT_EQ(ramka->Params, &params);   // the caller's map read, not a copy
    EXPECT_EQ(ramka->parentWidget(), &rodzic);
    auto *wlasna = qobject_cast<TfmCnnLst *>(AppIF->ListFrames.Val(kCnn)(kCnn, kCnn, nullptr, &rodzic));
    ASSERT_NE(wlasna, nullptr);
    ASSERT_NE(wlasna->Params, nullptr);   // an empty map of its own, alive with the frame
    EXPECT_EQ(wlasna->Params->count(QStringLiteral("_@NO_CHANGE_PARAMS")), 0u);
}

TEST(OtwieraczePrl, EdycjaBezMapDostajePustaIBrakWartosci)
{
    aplikacja();
    prawa(vyn::test::PrawaLogiki());
    bool pusta = false, bezWartosci = false;
    ModalDriver kierowca;
    kierowca.then([&](QWidget *w) {
        auto *forma = qobject_cast<TfrCnnEdc *>(w);
        ASSERT_NE(forma, nullptr);
        pusta = forma->Params != nullptr && forma->Params->empty();
        bezWartosci = forma->Wartosci == nullptr;
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(AppIF->Edits.Val(kCnn)(kCnn, false, QStringLiteral("0"), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_TRUE(pusta);
    EXPECT_TRUE(bezWartosci);
}

}   // namespace
