// SPDX-License-Identifier: GPL-3.0-or-later
// A product's auxiliary units: the logic's refusals, the edit form opened by the logic through its
// registered opener, and the list of a product.

#include "CatTestSupport.h"
#include "ufmPrd2JmLst.h"
#include "uCatEdytory.h"
#include "ufrPrd2JmEdc.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

// Checks the auxiliary units of a product on three levels: saves sent straight to the logic
// object, the edit form it opens, and the list of rows in PRD_2_JM. zapisz goes past the form and
// returns a key or a refusal code, while dodaj queues steps for the form and then calls the
// logic's add, which plays them before it returns. Results are read back by SQL. The last test
// nests such an add inside the editing of the product to follow the transaction.
TLog &jednostki()
{
    return *AppIF->Logs.Val(IDX("MI_PRD2JM"));
}

int jm(const QString &kod, const QString &symbol)
{
    const int id = nowyKlucz("G_JM_ID");
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL, OPIS) VALUES (%1, '%2', '%3', 'opis %3')")
                .arg(id)
                .arg(kod, symbol));
    return id;
}

QString jmKolumna(int id, const char *pole)
{
    return wartosc(QStringLiteral("SELECT %1 FROM PRD_2_JM WHERE ID = %2").arg(QLatin1String(pole)).arg(id));
}

// Chooses by the visible symbol in the inner combo box. The ASSERTs end only this helper, not the
// calling test, which goes on with the unit unchanged.
void wybierzJm(TfrPrd2JmEdc *f, const QString &symbol)
{
    auto *combo = f->cbFk_Jm->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(symbol);
    ASSERT_GE(i, 0) << symbol.toStdString();
    combo->setCurrentIndex(i);
}

// Without an inner combo box the result is an empty list, so a check that something is not offered
// needs one beside it that something is.
QStringList pozycjeJm(TfrPrd2JmEdc *f)
{
    QStringList p;
    if (auto *combo = f->cbFk_Jm->findChild<QComboBox *>())
        for (int i = 0; i < combo->count(); ++i)
            p << combo->itemText(i);
    return p;
}

// Each test has a product in the base unit with key 1 and two new units, a carton and a pallet,
// not yet attached to it.
class Jednostki : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        static int n = 0;
        const QString nr = QString::number(++n);
        // The numbered symbols keep the units of different tests apart in the combo box, where
        // they are picked by text.
        krt = QStringLiteral("krt") + nr;
        pal = QStringLiteral("pal") + nr;
        karton = jm(QStringLiteral("KARTON") + nr, krt);
        paleta = jm(QStringLiteral("PALETA") + nr, pal);
        // Read from the table instead of being written out, so the tests do not depend on the
        // symbol that unit 1 has.
        bazowa = wartosc(QStringLiteral("SELECT SYMBOL FROM JM WHERE ID = 1"));
        towar = produkt(QStringLiteral("JM-") + nr, QStringLiteral("FK_JM, RD_JM_SYMBOL"),
                        QStringLiteral("1, '%1'").arg(bazowa));
    }

    // A unit row written through the logic with validation: its key or the refusal.
    int zapisz(const QString &pk, TAppMapa w)
    {
        w.try_emplace(QStringLiteral("FK_PRD"), QString::number(towar));
        w.try_emplace(QStringLiteral("PRZELICZNIK_LICZNIK"), QStringLiteral("1"));
        w.try_emplace(QStringLiteral("PRZELICZNIK_MIANOWNIK"), QStringLiteral("1"));
        // A unit must be used for something, so receipts are switched on by default. A case about
        // no use has to set this to "0" itself.
        w.try_emplace(QStringLiteral("PRZYCHODOWA"), QStringLiteral("1"));
        QString pole;
        return jednostki().Zapisz(pk != u"0", pk, pole, &w, true, true);
    }

    // A new row through the logic's add with the form's steps.
    int dodaj(const std::function<void(TfrPrd2JmEdc *)> &kroki)
    {
        // The steps are copied into the queue and followed by the confirming press. They must
        // leave the form fit to be saved, because only one press is queued.
        driver.then([kroki](QWidget *okno) { kroki(static_cast<TfrPrd2JmEdc *>(okno)); })
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa params;
        TAppMapa w{{QStringLiteral("FK_PRD"), QString::number(towar)}};
        const int id = jednostki().Dodaj(&params, &w, nullptr);
        // Both queued entries must have been used up, which shows that the form opened and was
        // confirmed.
        EXPECT_EQ(driver.pending(), 0);
        return id;
    }

    QString krt;
    QString pal;
    int karton = 0;
    int paleta = 0;
    int towar = 0;
    QString bazowa;
};

}   // namespace

TEST_F(Jednostki, TheLogicRefusesZeroConversionsASecondRowOfAUnitAndAUnitOfNoUse)
{
    const int wiersz = zapisz(QStringLiteral("0"), {{QStringLiteral("FK_JM"), QString::number(karton)}});
    ASSERT_GT(wiersz, 0);
    // The second row is there to be edited: changing its unit to the carton must collide with the
    // first row.
    const int inny = zapisz(QStringLiteral("0"), {{QStringLiteral("FK_JM"), QString::number(paleta)}});
    ASSERT_GT(inny, 0);
    const QString zero = QStringLiteral("Proszę wpisać poprawne wartości przelicznika!");
    const QString jest = QStringLiteral("Przelicznik z wybraną jednostką już istnieje!");
    const QString uzycie = QStringLiteral("Należy zaznaczyć przynajmniej jedną opcję użycia jednostki.");
    // The zero cases name the pallet, which already has a row, and still expect -201 rather than
    // -202: the conversion is checked before the duplicate. "The row itself" keeps its own unit
    // and must not be taken for its own duplicate.
    const struct
    {
        const char *opis;
        QString pk;
        TAppMapa w;
        int kod;
        QString tekst;
    } przypadki[] = {
        {"zero numerator", "0", {{"FK_JM", QString::number(paleta)}, {"PRZELICZNIK_LICZNIK", "0"}}, -201, zero},
        {"zero denominator", "0", {{"FK_JM", QString::number(paleta)}, {"PRZELICZNIK_MIANOWNIK", "0"}}, -201, zero},
        {"second row of a unit", "0", {{"FK_JM", QString::number(karton)}}, -202, jest},
        {"a row changed to a used unit", QString::number(inny), {{"FK_JM", QString::number(karton)}}, -202, jest},
        {"no use",
         QString::number(inny),
         {{"FK_JM", QString::number(paleta)}, {"PRZYCHODOWA", "0"}, {"ROZCHODOWA", "0"}},
         -203,
         uzycie},
        {"the row itself",
         QString::number(wiersz),
         {{"FK_JM", QString::number(karton)}, {"PRZELICZNIK_LICZNIK", "12"}, {"ROZCHODOWA", "1"}},
         wiersz,
         QString()},
        {"issues only",
         QString::number(inny),
         {{"FK_JM", QString::number(paleta)}, {"PRZYCHODOWA", "0"}, {"ROZCHODOWA", "1"}},
         inny,
         QString()},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        EXPECT_EQ(zapisz(p.pk, p.w), p.kod) << p.opis;
        EXPECT_EQ(komunikaty.lastText(), p.tekst) << p.opis;
    }
    // The 12 was written by the case "the row itself". The count of 2 shows that the refused adds
    // left no rows behind.
    EXPECT_EQ(jmKolumna(wiersz, "PRZELICZNIK_LICZNIK").toDouble(), 12.0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRD_2_JM WHERE FK_PRD = %1 AND BAZOWA = 0").arg(towar)), 2);
    // A deletion is never refused by the validation.
    QString pole;
    EXPECT_EQ(jednostki().SprawdzPoprawnosc(QString::number(inny), nullptr, pole, false, true), 1);
}

TEST_F(Jednostki, ADecimalConversionIsStoredOverOneAndShownAgainAsTyped)
{
    QStringList oferowane;
    const int id = dodaj([&](TfrPrd2JmEdc *f) {
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWA POMOCNICZA JEDNOSTKA MIARY · "));
        EXPECT_EQ(f->laJm_Bazowa->text(), bazowa);
        oferowane = pozycjeJm(f);
        EXPECT_TRUE(widoczna(f, "lcimePrzelicznik_Licznik"));
        EXPECT_FALSE(widoczna(f, "lcimeDziesietny"));
        wybierzJm(f, krt);
        // The fraction 3/4 is not carried over as 0.75: after the switch the decimal of a new row
        // stands at 1.
        f->ulamek.licznik->setValue(3.0);
        f->ulamek.mianownik->setValue(4.0);
        obraz(f, "jednostka_zwykly");
        klik(f->ulamek.rgRodzaj, 1);
        EXPECT_FALSE(widoczna(f, "lcimePrzelicznik_Licznik"));
        EXPECT_FALSE(widoczna(f, "lcimePrzelicznik_Mianownik"));
        EXPECT_TRUE(widoczna(f, "lcimeDziesietny"));
        EXPECT_EQ(f->ulamek.Dziesietny(), 1.0);   // a new row's decimal starts at 1
        f->ulamek.dziesietny->setValue(2.5);
        // Without a use ticked, the save would be refused with -203.
        klik(f->ckPrzychodowa);
        obraz(f, "jednostka_dziesietny");
    });
    ASSERT_GT(id, 0);
    // These two checks give the third its weight, as an empty combo box would pass that one alone.
    EXPECT_TRUE(oferowane.contains(krt));
    EXPECT_TRUE(oferowane.contains(pal));
    EXPECT_FALSE(oferowane.contains(bazowa));   // the base unit is never offered
    EXPECT_EQ(jmKolumna(id, "FK_JM").toInt(), karton);
    // The decimal 2.5 is stored as 2.5 over 1; the 4 typed earlier as the denominator is gone.
    EXPECT_EQ(jmKolumna(id, "PRZELICZNIK_LICZNIK").toDouble(), 2.5);
    EXPECT_EQ(jmKolumna(id, "PRZELICZNIK_MIANOWNIK").toDouble(), 1.0);
    for (const char *pole : {"ULAMEK_DZIESIETNY", "PRZYCHODOWA"})
        EXPECT_EQ(jmKolumna(id, pole), QStringLiteral("1")) << pole;
    for (const char *pole : {"BAZOWA", "PODZIELNA", "ROZCHODOWA", "DOMYSLNA"})
        EXPECT_EQ(jmKolumna(id, pole), QStringLiteral("0")) << pole;

    // Reopened: the decimal edit shows 2.5; switching the type of an existing row keeps the values.
    double pokazany = 0;
    // The form is closed with the cancel button, so switching the type back and forth is tried
    // without saving.
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrPrd2JmEdc *>(okno);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA POMOCNICZEJ JEDNOSTKI MIARY · "));
            EXPECT_TRUE(widoczna(f, "lcimeDziesietny"));
            pokazany = f->ulamek.Dziesietny();
            klik(f->ulamek.rgRodzaj, 0);
            // Unlike in a new row, the 2.5 moves into the numerator and back again instead of
            // being reset to 1.
            EXPECT_EQ(f->ulamek.Licznik(), 2.5);
            klik(f->ulamek.rgRodzaj, 1);
            EXPECT_EQ(f->ulamek.Dziesietny(), 2.5);
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    TAppMapa w;
    jednostki().Edytuj(id, &params, &w, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(pokazany, 2.5);
}

TEST_F(Jednostki, ARefusedSaveKeepsTheFormWithTheValuesTypedAndADecimalZeroIsSavedAsOne)
{
    // All four steps belong to one form. The first press is refused and leaves it open, so the
    // third step receives it again, and Dodaj returns only after the second press.
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrPrd2JmEdc *>(okno);
            wybierzJm(f, pal);
            klik(f->ulamek.rgRodzaj, 1);
            // The refusal that follows concerns the missing use, not the conversion, so a decimal
            // 0 entered here does not run into -201 as a zero sent through zapisz does.
            f->ulamek.dziesietny->setValue(0.0);
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            // Still open after -203, with what was typed.
            auto *f = static_cast<TfrPrd2JmEdc *>(okno);
            EXPECT_EQ(komunikaty.lastText(),
                      QStringLiteral("Należy zaznaczyć przynajmniej jedną opcję użycia jednostki."));
            EXPECT_EQ(f->ulamek.Typ(), 1);
            EXPECT_EQ(f->cbFk_Jm->findChild<QComboBox *>()->currentText(), pal);
            // Ticking the use for issues removes the only reason for the refusal.
            klik(f->ckRozchodowa);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_PRD"), QString::number(towar)}};
    const int id = jednostki().Dodaj(&params, &w, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_GT(id, 0);
    // The 0 typed was replaced by 1, giving the conversion 1 over 1.
    EXPECT_EQ(jmKolumna(id, "PRZELICZNIK_LICZNIK").toDouble(), 1.0);
    EXPECT_EQ(jmKolumna(id, "PRZELICZNIK_MIANOWNIK").toDouble(), 1.0);
    EXPECT_EQ(jmKolumna(id, "ROZCHODOWA"), QStringLiteral("1"));
}

TEST_F(Jednostki, ADefaultFlagIsOpenOnlyWhileTheUnitIsUsedOnItsSide)
{
    const auto kroki = [](TfrPrd2JmEdc *f) {
        // Pairs each use with the default flag that depends on it, for receipts and for issues.
        const struct
        {
            vyn::widgets::CheckBoxEdit *uzycie;
            vyn::widgets::CheckBoxEdit *domyslna;
        } strony[] = {{f->ckPrzychodowa, f->ckDomyslna}, {f->ckRozchodowa, f->ckDomyslna_Rozchod}};
        for (const auto &s : strony) {
            EXPECT_FALSE(s.domyslna->isEnabled());
            klik(s.uzycie);
            EXPECT_TRUE(s.domyslna->isEnabled());
            klik(s.domyslna);
            EXPECT_TRUE(cat::Zaznaczony(s.domyslna));
            // Taking the use away must clear the default as well as disable it; a flag merely
            // disabled would still be saved.
            klik(s.uzycie);
            EXPECT_FALSE(s.domyslna->isEnabled());
            EXPECT_FALSE(cat::Zaznaczony(s.domyslna));
        }
        // The loop leaves both uses off, so one is ticked again to make the row valid for saving.
        klik(f->ckRozchodowa);
        cat::Zaznacz(f->ckDomyslna_Rozchod, true);
    };
    const int id = dodaj(kroki);
    ASSERT_GT(id, 0);
    // This default was ticked once in the loop, and 0 confirms that clearing it reached the table.
    EXPECT_EQ(jmKolumna(id, "DOMYSLNA"), QStringLiteral("0"));
    EXPECT_EQ(jmKolumna(id, "DOMYSLNA_ROZCHOD"), QStringLiteral("1"));
}

TEST_F(Jednostki, TheListShowsTheProductsAuxiliaryUnitsAndNeverItsBaseRow)
{
    // The pallet is added before the carton, so the order of adding differs from the order by
    // symbol expected below.
    ASSERT_GT(zapisz(QStringLiteral("0"), {{QStringLiteral("FK_JM"), QString::number(paleta)}}), 0);
    ASSERT_GT(zapisz(QStringLiteral("0"), {{QStringLiteral("FK_JM"), QString::number(karton)}}), 0);
    // The base row is inserted by SQL, past the logic, with BAZOWA = 1. It belongs to the same
    // product, so only that flag can keep it off the list.
    wykonaj(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA, PRZYCHODOWA) VALUES (%1, 1, %2, 1, 1)")
                .arg(nowyKlucz("G_PRD2JM_ID"))
                .arg(towar));
    const int n = IDX("MI_PRD2JM");
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(towar)}};
    // params is declared before the list and is destroyed after it, so the address handed over
    // stays valid. The calls below take the list through its opening by hand.
    auto l = std::make_unique<TfmPrd2JmLst>(n, n, &params, nullptr);
    l->Inicjalizuj();
    l->ChangeParams();
    l->AfterCreate();
    l->resize(800, 300);
    l->BeforeShow();
    l->OnShow();
    l->Refresh(0);
    QStringList symbole;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        symbole << l->tvMain->value(r, QStringLiteral("tvMainSYMBOL")).toString();
    EXPECT_EQ(symbole, (QStringList{krt, pal}));   // sorted by symbol, no base row
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · POMOCNICZE JEDNOSTKI MIARY · "));
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    obraz(l.get(), "jednostki_lista");
}

TEST_F(Jednostki, RowsWrittenFromTheCardCommitOrRollBackWithTheProduct)
{
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz ? "card confirmed" : "card cancelled");
        // Starts at -1, so a script that never ran cannot pass for a count of 0.
        int widzianeWTrakcie = -1;
        int id = 0;
        // The script takes the place of the product's form: it runs while prd().Edytuj is in
        // progress and adds the unit from within. Returning the product's key confirms the card,
        // returning 0 cancels it.
        formularze().skrypty[IDX("MI_PRD")] = [&](const QString &klucz, TAppMapa *, TAppMapa *) {
            id = dodaj([&](TfrPrd2JmEdc *f) {
                // Each pass uses a different unit, so the second add cannot be refused as a
                // duplicate whatever the first one left.
                wybierzJm(f, zatwierdz ? krt : pal);
                klik(f->ckPrzychodowa);
            });
            // Not yet committed: another connection sees nothing.
            widzianeWTrakcie = ile(QStringLiteral("SELECT COUNT(*) FROM PRD_2_JM WHERE ID = %1").arg(id));
            return zatwierdz ? klucz.toInt() : 0;
        };
        TAppMapa params;
        TAppMapa w;
        prd().Edytuj(towar, &params, &w, nullptr);
        ASSERT_GT(id, 0);
        EXPECT_EQ(widzianeWTrakcie, 0);
        // The unit's own form was confirmed in both passes; whether its row remains depends only
        // on how the card was closed.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRD_2_JM WHERE ID = %1").arg(id)), zatwierdz ? 1 : 0);
    }
}
