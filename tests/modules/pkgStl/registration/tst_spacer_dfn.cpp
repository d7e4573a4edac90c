// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the dunning documents' list as the main window's item opens it: "Wezw.do zapł."
// through the contractor's choice and the criteria form into the positions' confirmation window
// (the positions read in the document's own transaction), confirmed, then "Zatwierdź" on the new
// row, each outcome read back through the test's own connection.

#include "ModalDriver.h"
#include "Screenshots.h"
#include "StlTestSupport.h"
#include "uAppData.h"
#include "ufmDfnLst.h"
#include "ufmDfpLst.h"
#include "uxfrLista.h"

using namespace stl_test;

namespace {

using SpacerDfn = StlKontrahenta;

TEST_F(SpacerDfn, WezwanieZOknaListyPotwierdzoneIZatwierdzone)
{
    wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
           QStringLiteral("KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, WARTOSC, FK_SZP, FK_KNT, "
                          "FK_WLT, FK_TKR, WALUTA_KURS"),
           QStringLiteral("1, 'SP-%1', DATEADD(-60 DAY TO CURRENT_DATE), DATEADD(-31 DAY TO CURRENT_DATE), 500, 1, "
                          "%1, 1, 1, 1")
               .arg(knt));
    ListaZastepcza kontrahenci("MI_KNT");
    kontrahenci.wynik = knt.toInt();
    const auto naglowek = [this] {
        return tekst(QStringLiteral("SELECT COUNT(*) || '|' || COALESCE(MAX(STATUS), -1) || '|' || COALESCE(MAX(%1), "
                                    "'') FROM DOKUMENTY_FINANSE WHERE FK_KNT = %2")
                         .arg(dwa(QStringLiteral("RD_KWOTA")), knt));
    };
    QStringList okna;
    QString wOknie, poPotwierdzeniu, poZatwierdzeniu;
    int pozycjeOkna = -1;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    ModalDriver kierowca;
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))
        .then(okno)
        .press(QStringLiteral("btZatwierdz"))
        .then(okno)
        .then([&](QWidget *w) {
            // The confirmation window: the new document's position, not seen by the second connection.
            wOknie = naglowek();
            auto *p = qobject_cast<TfmDfpLstZal *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(p, nullptr);
            pozycjeOkna = p->tvMain->rowCount();
            w->resize(1000, 500);
            vyn::test::saveScreenshot(w, QStringLiteral("stl_dfn_potwierdzenie"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poPotwierdzeniu = naglowek(); })
        .press(QStringLiteral("sbZatwierdz"))
        .then([&](QWidget *) { poZatwierdzeniu = naglowek(); })
        .press(QStringLiteral("btAnuluj"));
    AppData->Wartosci().erase(QStringLiteral("ODSETKI_USTAWOWE_KOMUNIKAT"));
    wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
    TAppMapa params;
    AppIF->fmLista(kDfn, false, kDfn, kDfn, &params, nullptr);
    AppData->Wartosci().erase(QStringLiteral("ODSETKI_USTAWOWE_KOMUNIKAT"));
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrDfnEdc", "TxfrLista"}));
    EXPECT_EQ(pozycjeOkna, 1);
    EXPECT_EQ(wOknie, QStringLiteral("0|-1|"));
    EXPECT_EQ(poPotwierdzeniu, QStringLiteral("1|0|500.00"));
    EXPECT_EQ(poZatwierdzeniu, QStringLiteral("1|1|500.00"));
    // The window's showing warned of the empty statutory interest table, and nothing else was said.
    ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("Nie zdefiniowano stopy procentowej")));
}

}   // namespace
