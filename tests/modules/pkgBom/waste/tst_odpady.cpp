// SPDX-License-Identifier: GPL-3.0-or-later
// The waste of a recipe: a new row starts from the choice of a waste product (cancelled: nothing),
// the form opens with the recipe, the product and the quantity 0; in the form a cancelled choice
// keeps the product and a new one shows its unit; saved rows read back from the test's connection.

#include "BomTestSupport.h"
#include "DialogAnswers.h"
#include "Screenshots.h"
#include "EditorTypes.h"
#include "uLogOdp.h"
#include "ufrOdpEdc.h"

#include <QLabel>
#include <QPushButton>

using namespace bom_test;

namespace {

LogOdp &odp()
{
    return logika<LogOdp>("MI_ODP");
}

TEST_F(Bom, OdpadZaczynaSieOdWyboruProduktu)
{
    const QString g = grupa(QStringLiteral("ODP-G"));
    const QString t = technologia(QStringLiteral("TPR-ODP"), g, 1);
    const QString r = receptura(QStringLiteral("ODP-R"), t);
    const QString wiory = produkt(QStringLiteral("ODP-WIORY"), g, 0);
    const QString trociny = produkt(QStringLiteral("ODP-TROCINY"), g, 0);
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET RD_JM_SYMBOL = 'kg' WHERE ID = %1").arg(trociny));
    ListaZastepcza produkty("MI_PRD");

    // Cancelled: nothing written, no form.
    TAppMapa params, w{{"FK_ODP_RCP", r}};
    EXPECT_EQ(odp().Dodaj(&params, &w, nullptr), 0);
    ASSERT_EQ(produkty.wywolania.size(), 1u);
    EXPECT_TRUE(produkty.wywolania[0].wybierz);
    EXPECT_EQ(produkty.wywolania[0].params,
              (TAppMapa{{"_@NO_DETAILS", "1"},
                        {"_@DISABLE_EDITING", "1"},
                        {"TYLKO_NIEKONCOWY", "1"},
                        {"_@HIDE_BUTTONS", "1"},
                        {"TYLKO_AKTYWNY", "1"}}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ODPADY WHERE FK_ODP_RCP = %1").arg(r)), 0);

    // Chosen: " · NOWY ODPAD · " with quantity 0; the list again from the form, cancelled, keeps the
    // product; chosen, it takes the new one and shows its unit; saved with a quantity.
    produkty.wynik = wiory.toInt();
    QString tytul, ilosc, poAnulowaniu, jm;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrOdpEdc *>(okno);
        ASSERT_NE(f, nullptr);
        tytul = f->stxTytul->text();
        ilosc = f->meIlosc->value().toString();
        produkty.wynik = 0;
        f->btPrdClick();
        poAnulowaniu = f->edFk_Odp_Prd->text();
        produkty.wynik = trociny.toInt();
        f->edFk_Odp_PrdPropertiesButtonClick(0);
        jm = f->laJm->text();
        vyn::test::saveScreenshot(f, QStringLiteral("odp_formularz"));
        f->meIlosc->changeValue(2.5);
        f->btZatwierdz->click();
    });
    TAppMapa w2{{"FK_ODP_RCP", r}};
    EXPECT_GT(odp().Dodaj(&params, &w2, nullptr), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · NOWY ODPAD · "));
    EXPECT_EQ(ilosc.toDouble(), 0.0);
    EXPECT_EQ(poAnulowaniu, QStringLiteral("ODP-WIORY"));
    EXPECT_EQ(jm, QStringLiteral("kg"));
    EXPECT_EQ(produkty.wywolania.back().params,
              (TAppMapa{{"_@NO_DETAILS", "1"}, {"_@DISABLE_FILTERS", "1"}, {"TYLKO_NIEKONCOWY", "1"}}));
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_ODP_PRD || '/' || CAST(ILOSC AS NUMERIC(9,1)) FROM ODPADY "
                                   "WHERE FK_ODP_RCP = %1")
                        .arg(r)),
              trociny + QStringLiteral("/2.5"));
}

TEST_F(Bom, OdpadBezPrawaNieOtwieraListy)
{
    prawa(prawaBezReceptur());
    ListaZastepcza produkty("MI_PRD");
    TAppMapa params, w{{"FK_ODP_RCP", "1"}};
    EXPECT_LE(odp().Dodaj(&params, &w, nullptr), 0);
    EXPECT_TRUE(produkty.wywolania.empty());
    EXPECT_EQ(komunikaty.count(), 1);
}

}   // namespace
