// SPDX-License-Identifier: GPL-3.0-or-later
// Activities and variants of a product: the activity's description rule, its form as it starts and
// saves the period unit (which the view and the history name), the variant operations of the
// variant logic over the database's procedure and table, and the variants list.

#include "OpakowaniaSupport.h"
#include "uLogDzialania.h"
#include "ufmPegLst.h"
#include "ufrPdzEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "GridTableView.h"
#include "uvynDbControls2.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

// Expected text of the refusal. The first test compares it as the last message when a call is
// refused and as the complete message list after Zapisz.
const QString kOpis = QStringLiteral("Pole czynność jest wymagane!");

// Dereferences the looked-up pointer without testing it, so n must be the index of a registered
// logic.
TLog &logika(int n)
{
    return *AppIF->Logs.Val(n);
}

// Gives the tests their own template product and a number for naming the rows they insert. Row
// counts and list contents can then be checked per product, whatever other tests have left in the
// tables.
class Dzialania : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        // Static because gtest builds a new fixture object for each test; a member would restart
        // at 0. The first test gets "1" and product DZ-1, the second "2" and DZ-2.
        static int n = 0;
        nr = QString::number(++n);
        szablon = produkt(QStringLiteral("DZ-") + nr);
    }

    QString nr;
    // Key of the template product, used as FK_PDZ_PRD for activities and as PI_PRD_SZABLON for
    // variants.
    int szablon = 0;
};

// Checks the rule twice: directly through SprawdzPoprawnosc, then through Zapisz, which must pass
// the same code on and insert nothing.
TEST_F(Dzialania, AnActivityNeedsADescriptionButItsDeleteIsNotChecked)
{
    TLog &pdz = logika(IDX("MI_PDZ"));
    const struct
    {
        const char *opis;
        bool usuwanie;
        int wynik;
    } przypadki[] = {{"   ", false, -301}, {"", false, -301}, {" smarowanie ", false, 1}, {"", true, 1}};
    for (const auto &p : przypadki) {
        // An accepted case expects an empty last message, so the text left by the refused case
        // before it has to go first.
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("OPIS"), QLatin1String(p.opis)}};
        QString pole;
        // The last argument marks a delete. The fourth case has the same empty description as the
        // second but passes with 1 because of this flag.
        EXPECT_EQ(pdz.SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, p.usuwanie), p.wynik) << p.opis;
        EXPECT_EQ(komunikaty.lastText(), p.wynik < 0 ? kOpis : QString()) << p.opis;
    }
    TAppMapa w{{QStringLiteral("OPIS"), QStringLiteral("   ")},
               {QStringLiteral("FK_PDZ_PRD"), QString::number(szablon)}};
    QString pole;
    komunikaty.clear();
    EXPECT_EQ(pdz.Zapisz(false, QStringLiteral("0"), pole, &w, true, true), -301);
    // Comparing the complete list also catches a message shown twice.
    EXPECT_EQ(komunikaty.texts(), QStringList{kOpis});
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_DZIALANIA WHERE FK_PDZ_PRD = %1").arg(szablon)), 0);
}

// Runs the real edit form through a script: reads the starting values, fills it in, saves, then
// follows the unit into the view and the history. A second opening checks the edit title.
TEST_F(Dzialania, TheFormStartsAtZeroEveryOneAndSavesTheUnitTheViewAndHistoryName)
{
    const int n = IDX("MI_PDZ");
    const int miesiac = nowyKlucz("G_OJD_ID");
    wykonaj(QStringLiteral("INSERT INTO OKRESY_JEDNOSTKI (ID, NAZWA) VALUES (%1, 'miesiąc %2')").arg(miesiac).arg(nr));
    QString tytul, ile0, co1, tytulEdycji;
    // The steps are queued before the form is opened and run while it is up. Title and defaults
    // are copied out before any field changes, and are asserted after the opener returns.
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrPdzEdc *>(okno);
            tytul = f->stxTytul->text();
            ile0 = f->edIle_Okresow->value().toString();
            co1 = f->edCo_Ile_Okresow->value().toString();
            f->meOpis->setValue(QStringLiteral("Smarowanie"));
            f->edKod->setValue(QStringLiteral("SM"));
            // Changes one of the two period numbers; edIle_Okresow keeps its starting 0, so the
            // saved row must read 0 and 3.
            f->edCo_Ile_Okresow->setValue(QStringLiteral("3"));
            f->Jednostka()->ChangeId(miesiac);
            obraz(f, "czynnosc_nowa");
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_PDZ_PRD"), QString::number(szablon)}};
    // Key "0" with the edit flag false opens a new record. The product arrives through the values
    // map, and the result is the key of the saved row.
    const int id = AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), &params, &w, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · NOWA CZYNNOŚĆ · "));
    EXPECT_EQ(ile0, QStringLiteral("0"));
    EXPECT_EQ(co1, QStringLiteral("1"));
    ASSERT_GT(id, 0);
    // With product 12, unit 5 and number 2 the expected text is "12|5|0|3|miesiąc 2". In SQL one
    // null operand makes the entire concatenation null, so a missing column fails the comparison
    // too.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT FK_PDZ_PRD || '|' || FK_PDZ_OJD || '|' || ILE_OKRESOW || '|' || CO_ILE_OKRESOW "
                               "|| '|' || JEDNOSTKA_CZASU FROM V_PRODUKTY_DZIALANIA WHERE ID = %1")
                    .arg(id)),
        QStringLiteral("%1|%2|0|3|miesiąc %3").arg(szablon).arg(miesiac).arg(nr));
    // The history holds the unit's key under a readable label, whereas the view above gives the
    // unit's name.
    EXPECT_TRUE(wartosc(QStringLiteral("SELECT ZMIANY FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2").arg(n).arg(id))
                    .contains(QStringLiteral("Jednostka czasu=%1").arg(miesiac)));

    driver.then([&](QWidget *okno) { tytulEdycji = static_cast<TfrPdzEdc *>(okno)->stxTytul->text(); })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa w2;
    logika(n).Edytuj(id, &params, &w2, nullptr);
    EXPECT_EQ(tytulEdycji, QStringLiteral(" · EDYCJA CZYNNOŚCI · "));
}

// Operation 0 finds or creates a variant and operation 2 counts the variants of a recipe within a
// template.
TEST_F(Dzialania, TheVariantOperationsRunTheProcedureAndCountARecipesVariants)
{
    TLog &peg = logika(IDX("MI_PEG"));
    const int r1 = receptura(szablon, QStringLiteral("R1-") + nr);
    const int r2 = receptura(szablon, QStringLiteral("R2-") + nr);
    const int kat = nowyKlucz("G_KPR_ID");
    wykonaj(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, 'K-%2')").arg(kat).arg(nr));

    // The caller's map goes to the procedure; its result and outputs come back.
    const auto wariant = [&](int kpr, int rcp, TAppMapa *wynik) {
        // Built anew for each call, so nothing one call may write into it reaches the next. The
        // template is fixed; category and recipe vary.
        TAppMapa params{{QStringLiteral("PI_PRD_SZABLON"), QString::number(szablon)},
                        {QStringLiteral("PI_KPR3"), QString::number(kpr)},
                        {QStringLiteral("PI_RCP_ID"), QString::number(rcp)}};
        return peg.Operacja(0, &params, nullptr, 0, wynik);
    };
    TAppMapa wynik;
    const int pierwszy = wariant(kat, r1, &wynik);
    ASSERT_GT(pierwszy, 0);
    EXPECT_EQ(wynik[QStringLiteral("PO_NOWY")], QStringLiteral("1"));
    // Repeating the same template, category and recipe returns the existing key, and PO_NOWY drops
    // from 1 to 0.
    EXPECT_EQ(wariant(kat, r1, &wynik), pierwszy);
    EXPECT_EQ(wynik[QStringLiteral("PO_NOWY")], QStringLiteral("0"));
    const int drugi = wariant(0, r1, &wynik);
    const int trzeci = wariant(kat, r2, &wynik);
    // A set drops duplicates, so size 3 means that changing either the category or the recipe gave
    // a different variant.
    EXPECT_EQ(QSet<int>({pierwszy, drugi, trzeci}).size(), 3);
    EXPECT_FALSE(peg.MaOperacje(1));

    const struct
    {
        const char *opis;
        int szablon;
        QString rcp;
        // The first recipe has two variants, with the category and with 0 in its place; the second
        // recipe has one.
        int ile;
    } przypadki[] = {
        {"the first recipe", szablon, QString::number(r1), 2},
        {"the second recipe", szablon, QString::number(r2), 1},
        {"no variant with that recipe", szablon, QStringLiteral("999999"), 0},
        {"another template", produkt(QStringLiteral("DZ-I") + nr), QString::number(r1), 0},
    };
    for (const auto &p : przypadki) {
        TAppMapa params{{QStringLiteral("FK_RCP"), p.rcp}};
        TAppMapa nic;
        // The template goes in as the key argument and the recipe in the map. Both restrict the
        // count: the last case uses the first recipe with a new product and gets 0.
        EXPECT_EQ(peg.Operacja(2, &params, nullptr, p.szablon, &nic), p.ile) << p.opis;
        EXPECT_TRUE(nic.empty()) << p.opis;
    }
}

TEST_F(Dzialania, TheVariantsListShowsTheCodesOffersNoAddAndKeepsTheCallersRights)
{
    const int kat = nowyKlucz("G_KPR_ID");
    wykonaj(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, 'KL-%2')").arg(kat).arg(nr));
    // The category goes into the tenth slot, so RD_KPR10_KOD is the code column checked for its
    // symbol below.
    TAppMapa we{{QStringLiteral("PI_PRD_SZABLON"), QString::number(szablon)},
                {QStringLiteral("PI_KPR10"), QString::number(kat)}};
    TAppMapa wy;
    const int wariant = logika(IDX("MI_PEG")).Operacja(0, &we, nullptr, 0, &wy);
    ASSERT_GT(wariant, 0);

    const int n = IDX("MI_PEG");
    const struct
    {
        const char *opis;
        // Rights the caller passes in, followed by those the opened list must hold: a missing one
        // gets its default, a given one stays.
        TAppMapa wlasne;
        TAppMapa prawa;
    } przypadki[] = {
        {"the defaults",
         {},
         {{"_@UR_INSERT", "UPR_MGZ_ASR_EDC"}, {"_@UR_UPDATE", "UPR_MGZ_ASR_EDC"}, {"_@UR_DELETE", "UPR_MGZ_ASR_USW"}}},
        {"the caller's delete right",
         {{"_@UR_DELETE", "MOJE"}},
         {{"_@UR_INSERT", "UPR_MGZ_ASR_EDC"}, {"_@UR_UPDATE", "UPR_MGZ_ASR_EDC"}, {"_@UR_DELETE", "MOJE"}}},
    };
    for (const auto &p : przypadki) {
        TAppMapa params = p.wlasne;
        // Limits the list to this test's template, which is why exactly one row can be expected.
        params[QStringLiteral("_@FK_FIELD")] = QStringLiteral("FK_PRD_SZABLON");
        params[QStringLiteral("_@FK_VALUE")] = QString::number(szablon);
        auto l = otwartaLista<TfmPegLst>(n, IDX("MI_PRD"), n, params);
        for (const auto &[klucz, kod] : p.prawa)
            EXPECT_EQ(AppLog::vynValue(l->Params, klucz), kod) << p.opis << klucz.toStdString();
        // isHidden reports an explicit hide, so it does not depend on the parent window being on
        // screen.
        EXPECT_TRUE(l->sbDodaj->isHidden()) << p.opis;
        EXPECT_TRUE(l->sbKlonuj->isHidden()) << p.opis;
        // Must stop the test on failure, because the checks below read row 0.
        ASSERT_EQ(l->tvMain->rowCount(), 1) << p.opis;
        EXPECT_EQ(l->BiezaceId(), wariant) << p.opis;
        EXPECT_EQ(l->tvMain->value(0, QStringLiteral("PRD_OPIS")).toString(), QStringLiteral("KL-") + nr) << p.opis;
        EXPECT_EQ(l->tvMain->value(0, QStringLiteral("RD_KPR10_KOD")).toString(), QStringLiteral("KL-") + nr) << p.opis;
        // Looks up RD_KPR1_KOD to RD_KPR10_KOD; an index of 0 or more means the column exists.
        for (int k = 1; k <= 10; ++k)
            EXPECT_GE(l->ZnajdzKolumne(QStringLiteral("RD_KPR%1_KOD").arg(k)), 0) << k;
    }
}

}   // namespace
