// SPDX-License-Identifier: GPL-3.0-or-later
// Substitutes: the logic's refusals, its add through the product list (answered by a recorder under
// the product list's number), the edit form opened through its registered opener, and the list.

#include "CatTestSupport.h"
#include "uCatEdytory.h"
#include "ufmZmnLst.h"
#include "ufrZmnEdc.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"

#include <QLabel>
#include <QRadioButton>
#include <deque>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

TLog &zamienniki()
{
    return *AppIF->Logs.Val(IDX("MI_ZMN"));
}

// The column name is spliced into the query and the value comes back as text, so numeric columns
// are converted by the caller before comparing.
QString zmnKolumna(int id, const char *pole)
{
    return wartosc(QStringLiteral("SELECT %1 FROM ZAMIENNIKI WHERE ID = %2").arg(QLatin1String(pole)).arg(id));
}

// Gives each test a raw material without substitutes and four candidates: one with a unit of its
// own, a plain one, one with a feature group and a variant of the latter.
class Zamienniki : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        static int n = 0;
        const QString nr = QString::number(++n);
        // The symbol is new for each test, so finding it on the form proves that the label was
        // read from the substitute's unit.
        kg = QStringLiteral("kg") + nr;
        const int jm = nowyKlucz("G_JM_ID");
        wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'KG%2', '%3')").arg(jm).arg(nr, kg));
        surowiec = produkt(QStringLiteral("ZS-") + nr);
        zamiennik = produkt(QStringLiteral("ZZ-") + nr, QStringLiteral("FK_JM"), QString::number(jm));
        drugi = produkt(QStringLiteral("ZD-") + nr);
        const int grupa = nowyKlucz("G_CGR_ID");
        wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Kolor %2')").arg(grupa).arg(nr));
        // Having a feature group is what makes the add ask a second time, for a variant; the
        // variant below points back here as its base product.
        zCechami = produkt(QStringLiteral("ZC-") + nr, QStringLiteral("FK_CGR"), QString::number(grupa));
        wariant = produkt(QStringLiteral("ZW-") + nr, QStringLiteral("FK_PRD_BAZOWY, POZIOM_CECHY"),
                          QStringLiteral("%1, 1").arg(zCechami));
        wybory = std::make_unique<Wybory>(std::initializer_list<int>{IDX("MI_PRD")});
    }
    // The recorder is dropped while the fixture is still whole, instead of being left to the order
    // in which members are destroyed.
    void TearDown() override { wybory.reset(); }

    int zapisz(const QString &pk, TAppMapa w)
    {
        // try_emplace fills only what the case left out, so a "0" given on purpose survives. The
        // map is taken by value, which keeps the table of cases unchanged.
        w.try_emplace(QStringLiteral("FK_PRD"), QString::number(surowiec));
        w.try_emplace(QStringLiteral("FK_PRD_ZAMIENNIK"), QString::number(zamiennik));
        w.try_emplace(QStringLiteral("PRZELICZNIK_LICZNIK"), QStringLiteral("1"));
        w.try_emplace(QStringLiteral("PRZELICZNIK_MIANOWNIK"), QStringLiteral("1"));
        QString pole;
        // The key "0" means a new row, any other key an edit. The result is the row's key, or a
        // negative code when the logic refuses.
        return zamienniki().Zapisz(pk != u"0", pk, pole, &w, true, true);
    }

    // The logic's add for the raw material, the lists answering with the keys in turn.
    int dodaj(std::deque<int> klucze)
    {
        // The answers are replaced, not appended, so keys unused by an earlier add cannot be taken
        // by this one.
        wybory->odpowiedzi = std::move(klucze);
        TAppMapa params;
        TAppMapa w{{QStringLiteral("FK_PRD"), QString::number(surowiec)}};
        return zamienniki().Dodaj(&params, &w, nullptr);
    }

    int ileZamiennikow(int prd)
    {
        return ile(QStringLiteral("SELECT COUNT(*) FROM ZAMIENNIKI WHERE FK_PRD = %1").arg(prd));
    }

    QString kg;
    int surowiec = 0;
    int zamiennik = 0;
    int drugi = 0;
    int zCechami = 0;
    int wariant = 0;
    std::unique_ptr<Wybory> wybory;
};

}   // namespace

TEST_F(Zamienniki, TheLogicRefusesAListedSubstituteOnlyWhenAddedAndAnyZeroConversion)
{
    // This row occupies the pair of raw material and substitute that the first case tries to add
    // again.
    const int id = zapisz(QStringLiteral("0"), {});
    ASSERT_GT(id, 0);
    const QString jest = QStringLiteral("Ten surowiec już jest na liście zamienników!");
    const QString zero = QStringLiteral("Przelicznik nie może mieć wartości 0!");
    // The zero numerator is tried with another substitute, so that the refusal of a listed one
    // cannot answer instead. The last two cases edit the existing row with its pair unchanged,
    // which must not count as a duplicate.
    const struct
    {
        const char *opis;
        QString pk;
        TAppMapa w;
        int kod;
        QString tekst;
    } przypadki[] = {
        {"listed again", "0", {}, -101, jest},
        {"zero numerator",
         "0",
         {{"FK_PRD_ZAMIENNIK", QString::number(drugi)}, {"PRZELICZNIK_LICZNIK", "0"}},
         -201,
         zero},
        {"zero denominator", QString::number(id), {{"PRZELICZNIK_MIANOWNIK", "0"}}, -201, zero},
        {"the row edited", QString::number(id), {{"PRZELICZNIK_LICZNIK", "3"}}, id, QString()},
    };
    for (const auto &p : przypadki) {
        // A successful save is expected to leave no text, so the message of the previous case has
        // to go first.
        komunikaty.clear();
        EXPECT_EQ(zapisz(p.pk, p.w), p.kod) << p.opis;
        EXPECT_EQ(komunikaty.lastText(), p.tekst) << p.opis;
    }
    EXPECT_EQ(ileZamiennikow(surowiec), 1);
    QString pole;
    // Checked without values, the way a deletion is, the listed row passes.
    EXPECT_EQ(zamienniki().SprawdzPoprawnosc(QString::number(id), nullptr, pole, false, true), 1);
}

TEST_F(Zamienniki, AddingPicksTheSubstituteAndForAFeatureGroupOneOfItsVariants)
{
    const struct
    {
        const char *opis;
        std::deque<int> klucze;
        int wybory;
        int zamiennik;   // 0: nothing added
    } przypadki[] = {
        {"a plain product", {zamiennik}, 1, zamiennik},
        {"a product with a feature group, then its variant", {zCechami, wariant}, 2, wariant},
        {"the variant's choice cancelled", {zCechami, 0}, 2, 0},
        {"nothing picked", {0}, 1, 0},
    };
    for (const auto &p : przypadki) {
        wybory->otwarcia.clear();
        // The substitutes saved by the previous case are removed, so the same one may be added
        // again and the count of 0 below is meaningful.
        wykonaj(QStringLiteral("DELETE FROM ZAMIENNIKI WHERE FK_PRD = %1").arg(surowiec));
        // A press is queued only when the form is expected. If a cancelled choice left one behind,
        // pending() would not be 0.
        if (p.zamiennik > 0)
            driver.press(QStringLiteral("btZatwierdz"));
        const int id = dodaj(p.klucze);
        EXPECT_EQ(driver.pending(), 0) << p.opis;
        driver.clear();
        // This must be an ASSERT: the lines below index the recorded openings by position.
        ASSERT_EQ(int(wybory->otwarcia.size()), p.wybory) << p.opis;
        EXPECT_EQ(wybory->otwarcia[0].logika, -1) << p.opis;
        EXPECT_EQ(wybory->otwarcia[0].params[QStringLiteral("ZAMIENNIKI_DLA")], QString::number(surowiec)) << p.opis;
        for (const char *klucz : {"_@NO_DETAILS", "_@DISABLE_FILTERS", "_@HIDE_BUTTONS"})
            EXPECT_EQ(wybory->otwarcia[0].params[QLatin1String(klucz)], QStringLiteral("1")) << p.opis << klucz;
        // The first choice is not narrowed to a feature group. count asks about the key without
        // adding it to the map, as [] would.
        EXPECT_EQ(wybory->otwarcia[0].params.count(QStringLiteral("FK_CGR")), 0u) << p.opis;
        if (p.wybory == 2) {
            // The second list is opened under the product logic and narrowed to the group's
            // product picked first, so it offers that product's variants.
            EXPECT_EQ(wybory->otwarcia[1].logika, IDX("MI_PRD")) << p.opis;
            EXPECT_EQ(wybory->otwarcia[1].params[QStringLiteral("FK_CGR")], QString::number(zCechami)) << p.opis;
        }
        // A cancel at either choice gives 0 and writes nothing, even when the product with the
        // group had already been picked.
        if (p.zamiennik == 0) {
            EXPECT_EQ(id, 0) << p.opis;
            EXPECT_EQ(ileZamiennikow(surowiec), 0) << p.opis;
            continue;
        }
        ASSERT_GT(id, 0) << p.opis;
        EXPECT_EQ(zmnKolumna(id, "FK_PRD_ZAMIENNIK").toInt(), p.zamiennik) << p.opis;
    }
}

TEST_F(Zamienniki, ANewRowStartsDecimalAtZeroSavesOneAndTakesTheNextPriority)
{
    QString bazowa, zamiennika;
    bool dziesietnyWidoczny = false;
    double poczatek = -1;
    // The step captures local variables by reference and runs only inside dodaj below. It copies
    // out what the form shows, since the form is checked after it has closed.
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrZmnEdc *>(okno);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY ZAMIENNIK · "));
            bazowa = f->lclJmBazowa->text();
            zamiennika = f->lclJmZamiennik->text();
            dziesietnyWidoczny = widoczna(f, "lcimeUlamek_Dziesietny") && !widoczna(f, "lcimePrzelicznik_Licznik");
            poczatek = f->ulamek.Dziesietny();
            // The raw material is fixed by the caller's values, so its field sits in a disabled
            // parent.
            EXPECT_FALSE(f->edFk_Prd->parentWidget()->isEnabled());
            EXPECT_FALSE(widoczna(f, "lciZmienny"));
            obraz(f, "zamiennik_nowy");
        })
        .press(QStringLiteral("btZatwierdz"));
    const int pierwszy = dodaj({zamiennik});
    ASSERT_GT(pierwszy, 0);
    EXPECT_EQ(bazowa, QStringLiteral("1 szt. asortymentu"));
    EXPECT_EQ(zamiennika, QStringLiteral(" ") + kg + QStringLiteral(" zamiennika"));
    EXPECT_TRUE(dziesietnyWidoczny);
    // The form opens at 0, yet confirming it untouched stores 1 over 1; a zero conversion would be
    // refused with -201.
    EXPECT_EQ(poczatek, 0.0);
    EXPECT_EQ(zmnKolumna(pierwszy, "ULAMEK_DZIESIETNY"), QStringLiteral("1"));
    EXPECT_EQ(zmnKolumna(pierwszy, "PRZELICZNIK_LICZNIK").toDouble(), 1.0);
    EXPECT_EQ(zmnKolumna(pierwszy, "PRZELICZNIK_MIANOWNIK").toDouble(), 1.0);

    // One press serves one form, so each further add queues its own.
    driver.press(QStringLiteral("btZatwierdz"));
    const int drugiWiersz = dodaj({drugi});
    driver.press(QStringLiteral("btZatwierdz"));
    const int trzeci = dodaj({wariant});
    for (const auto &[id, priorytet] : {std::pair{pierwszy, 1}, {drugiWiersz, 2}, {trzeci, 3}})
        EXPECT_EQ(zmnKolumna(id, "PRIORYTET").toInt(), priorytet);
    EXPECT_EQ(ileZamiennikow(zamiennik), 0);   // no link back

    // The list of the raw material, by priority.
    wykonaj(QStringLiteral("UPDATE ZAMIENNIKI SET PRIORYTET = 9 WHERE ID = %1").arg(pierwszy));
    // The first row has just been moved from priority 1 to 9. The expected order 2, 3, 9 therefore
    // differs from the order of adding, which would give 9, 2, 3.
    const int n = IDX("MI_ZMN");
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(surowiec)}};
    auto l = std::make_unique<TfmZmnLst>(n, n, &params, nullptr);
    // The list is constructed directly, not through AppIF, so the test makes the opening calls
    // itself, up to the Refresh that precedes reading the rows.
    l->Inicjalizuj();
    l->ChangeParams();
    l->AfterCreate();
    l->resize(700, 300);
    l->BeforeShow();
    l->OnShow();
    l->Refresh(0);
    QList<int> priorytety;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        priorytety << l->tvMain->value(r, QStringLiteral("tvMainPRIORYTET")).toInt();
    EXPECT_EQ(priorytety, (QList<int>{2, 3, 9}));
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · LISTA ZAMIENNIKÓW · "));
    obraz(l.get(), "zamienniki_lista");
}

TEST_F(Zamienniki, AnExistingRowShowsItsNumeratorUnroundedAndASwitchResetsAllThreeToOne)
{
    // Stored as a decimal conversion: the numerator, written with a decimal comma, holds 1.2345
    // and zapisz adds the denominator 1.
    const int id = zapisz(QStringLiteral("0"),
                          {{QStringLiteral("ULAMEK_DZIESIETNY"), QStringLiteral("1")},
                           {QStringLiteral("PRZELICZNIK_LICZNIK"), QStringLiteral("1,2345")}});
    ASSERT_GT(id, 0);
    double pokazany = 0;
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrZmnEdc *>(okno);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA ZAMIENNIKA · "));
            // Read before the type is switched, because the switch overwrites the value.
            pokazany = f->ulamek.Dziesietny();
            obraz(f, "zamiennik_edycja");
            klik(f->ulamek.rgRodzaj, 0);
            EXPECT_TRUE(widoczna(f, "lcimePrzelicznik_Licznik"));
            EXPECT_FALSE(widoczna(f, "lcimeUlamek_Dziesietny"));
            for (vyn::widgets::CalcEdit *e : {f->ulamek.licznik, f->ulamek.mianownik, f->ulamek.dziesietny})
                EXPECT_EQ(e->value().toDouble(), 1.0) << e->objectName().toStdString();
            // Entered after the switch, which would have reset them to 1. The row must end up as
            // the ordinary fraction 2/3 with the decimal flag cleared.
            f->ulamek.licznik->setValue(2.0);
            f->ulamek.mianownik->setValue(3.0);
            cat::Zaznacz(f->ckStaly, true);
        })
        .press(QStringLiteral("btZatwierdz"));
    // Both maps are empty, so the values the form shows come from the stored row found by its key.
    TAppMapa params;
    TAppMapa w;
    EXPECT_EQ(zamienniki().Edytuj(id, &params, &w, nullptr), id);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(pokazany, 1.2345);
    EXPECT_EQ(zmnKolumna(id, "ULAMEK_DZIESIETNY"), QStringLiteral("0"));
    EXPECT_EQ(zmnKolumna(id, "PRZELICZNIK_LICZNIK").toDouble(), 2.0);
    EXPECT_EQ(zmnKolumna(id, "PRZELICZNIK_MIANOWNIK").toDouble(), 3.0);
    EXPECT_EQ(zmnKolumna(id, "STALY"), QStringLiteral("1"));
}
