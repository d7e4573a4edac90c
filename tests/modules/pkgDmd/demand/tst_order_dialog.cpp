// SPDX-License-Identifier: GPL-3.0-or-later
// The supplier-order dialog: the quantity rule on the edge cases of its figures, and the real dialog
// offscreen over a product's demand, stock and units read from the database.

#include "DemandSupport.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "uvynFormularz.h"
#include "MessageRecorder.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace dmd_test;

namespace order_dialog_test {

class OrderDialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dmd_test::application(); }
};

TEST_F(OrderDialog, TheQuantityRuleOnItsEdgeCases)
{
    const struct
    {
        TDaneZamowienia in;
        double missing, suggested, inUnit;
    } cases[] = {
        // demand 10, available 4, minimum 3 and ordered 2 counted, factors 1/1, multiple 5
        {{10, 4, 3, 2, 1, 1, 5, true, true, true}, 6, 7, 10},
        {{10, 4, 3, 2, 1, 1, 5, true, true, false}, 6, 7, 7},
        // demand 4, available 10: nothing; with the minimum 8 counted: 2
        {{4, 10, 8, 0, 1, 1, 0, false, false, false}, 0, 0, 0},
        {{4, 10, 8, 0, 1, 1, 0, true, false, false}, 0, 2, 2},
        // 30 in a unit of 12: 2.5, rounded up to the multiple 1: 3; a multiple of 0 leaves it
        {{30, 0, 0, 0, 12, 1, 1, false, false, false}, 30, 30, 2.5},
        {{30, 0, 0, 0, 12, 1, 1, false, false, true}, 30, 30, 3},
        {{30, 0, 0, 0, 12, 1, 0, false, false, true}, 30, 30, 2.5},
        // factors of 0 count as 1; four places, halves up
        {{1, 0, 0, 0, 0, 0, 0, false, false, false}, 1, 1, 1},
        {{1, 0, 0, 0, 3, 1, 0, false, false, false}, 1, 1, 0.3333},
        {{2, 0, 0, 0, 3, 1, 0, false, false, false}, 2, 2, 0.6667},
    };
    for (const auto &k : cases) {
        const TIlosciZamowienia out = PoliczIlosci(k.in);
        EXPECT_DOUBLE_EQ(out.brakujaca, k.missing) << k.in.zapotrzebowanie << " " << k.in.licznik;
        EXPECT_DOUBLE_EQ(out.sugerowana, k.suggested) << k.in.zapotrzebowanie << " " << k.in.licznik;
        EXPECT_DOUBLE_EQ(out.wJednostce, k.inUnit) << k.in.zapotrzebowanie << " " << k.in.licznik;
    }
}

// Ticks or clears the box as the user's click does.
void click(vyn::widgets::CheckBoxEdit *box, bool on)
{
    const vyn::widgets::EditProperties &p = box->item()->properties();
    box->changeValue(on ? p.valueChecked : p.valueUnchecked);
}

double number(const vyn::widgets::CalcEdit *e)
{
    return e->value().toDouble();
}

// Material R1 of the run's world: 10 needed by production in W1 with 4 in stock there and 2 on order,
// minimum 3, default unit 1/1 and multiple 5; its supplier is the built-in system contractor.
struct Material
{
    mrp_test::World world;
    QString r1 = world.id("R1");
    Material()
    {
        world.setProduct("R1", QStringLiteral("STAN_MIN = 3, ZAMAWIAC_PO = 5"));
        exec(QStringLiteral("UPDATE STANY SET ILOSC_ZAM_DOSTAWCY = 2 WHERE FK_PRD = ") + r1);
        const QString unit = next("G_JM_ID");
        exec(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'SZT-%1', 'szt%1')").arg(unit));
        exec(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_PRD, FK_JM, PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK, "
                            "DOMYSLNA) VALUES (NEXT VALUE FOR G_PRD2JM_ID, %1, %2, 1, 1, 1)")
                 .arg(r1, unit));
        symbol = QStringLiteral("szt") + unit;
    }
    QString symbol;
};

TEST_F(OrderDialog, FiguresSuggestionAndValuesOfAProductsDemand)
{
    Material m;
    TAppMapa values{{QStringLiteral("FK_PRD"), m.r1}};
    TAppMapa params;
    TfrZamDostDlg d(&values, &params, nullptr);
    d.Inicjalizuj();
    d.AfterCreate();
    EXPECT_EQ(d.stxTytul->text(), QStringLiteral(" · GENEROWANIE ZAMÓWIENIA DO DOSTAWCY · "));
    EXPECT_EQ(number(d.meZapotrzebowanie), 10);
    EXPECT_EQ(number(d.meStan_Dyspozycyjny), 4);
    EXPECT_EQ(number(d.meIlosc_Calkowita), 4);
    EXPECT_EQ(number(d.meIlosc_Zamowiona), 2);
    EXPECT_EQ(number(d.meStan_Minimalny), 3);
    EXPECT_EQ(number(d.meIlosc_Brakujaca), 6);
    EXPECT_EQ(number(d.meIlosc_Sugerowana), 7);
    EXPECT_EQ(number(d.meZamawiac_Po), 5);
    EXPECT_EQ(number(d.meIlosc_Sugerowana_Jm), 10);
    EXPECT_EQ(number(d.meIlosc_Zamawiana_Jm), 10);
    EXPECT_EQ(d.lclJm_Domyslna->text(), m.symbol);
    EXPECT_EQ(d.lclJm_Domyslna2->text(), m.symbol);
    EXPECT_TRUE(d.sbAuto->isChecked());
    EXPECT_EQ(d.sbAuto->toolTip(), QStringLiteral("Automatycznie wypełniaj ilością sugerowaną"));
    // The supplier is the product's default one, the system contractor: no other assortment.
    EXPECT_EQ(d.Dostawca()->GetId(), 1);
    EXPECT_FALSE(d.ckInny_Asortyment->isEnabled());
    EXPECT_FALSE(d.cbFk_Dew->isVisible());
    zrzutOkna(&d, "zamowienie_do_dostawcy");

    // A click on the multiple's box: the suggestion unrounded, followed by the ordered quantity.
    click(d.ckZamawiac_Po, false);
    EXPECT_EQ(number(d.meIlosc_Sugerowana_Jm), 7);
    EXPECT_EQ(number(d.meIlosc_Zamawiana_Jm), 7);
    // With the toggle up the ordered quantity stays.
    d.sbAuto->setChecked(false);
    d.meIlosc_Zamawiana_Jm->changeValue(12.5);
    click(d.ckZamawiac_Po, true);
    EXPECT_EQ(number(d.meIlosc_Sugerowana_Jm), 10);
    EXPECT_EQ(number(d.meIlosc_Zamawiana_Jm), 12.5);
    // Pressed down again, it takes effect at the next change of the suggestion.
    d.sbAuto->setChecked(true);
    EXPECT_EQ(number(d.meIlosc_Zamawiana_Jm), 12.5);
    click(d.ckStan_Minimalny, false);
    EXPECT_EQ(number(d.meIlosc_Sugerowana), 4);
    EXPECT_EQ(number(d.meIlosc_Zamawiana_Jm), 5);

    // A section the dialog does not have is refused with a message and changes nothing.
    {
        MessageRecorder messages{MessageRecorder::Expecting};
        d.ControlsDep(5);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 5!")});
        EXPECT_EQ(number(d.meIlosc_Zamawiana_Jm), 5);
    }

    // The values: FK_DEW always "0", the boxes as "1" or "0", the other assortment off.
    d.ckInny_Asortyment->setEnabled(true);
    vyn::views::Zaznacz(d.ckInny_Asortyment, true);
    d.ControlsDep(4);
    TAppMapa out{{QStringLiteral("FK_DEW"), QStringLiteral("77")}};
    d.WczytajWartosci(&out);
    EXPECT_EQ(out.at(QStringLiteral("FK_DEW")), QStringLiteral("0"));
    EXPECT_EQ(out.at(QStringLiteral("FK_PRD")), m.r1);
    EXPECT_EQ(out.at(QStringLiteral("FK_KNT")), QStringLiteral("1"));
    EXPECT_EQ(out.at(QStringLiteral("INNY_ASORTYMENT")), QStringLiteral("0"));
    EXPECT_EQ(out.at(QStringLiteral("ASORTYMENT_DOSTEPNY")), QStringLiteral("0"));
    EXPECT_EQ(out.at(QStringLiteral("STAN_MINIMALNY")), QStringLiteral("0"));
    EXPECT_EQ(out.at(QStringLiteral("ILOSC_ZAMOWIONA")), QStringLiteral("1"));
    EXPECT_EQ(out.at(QStringLiteral("ZAMAWIAC_PO")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynStrToDouble(out.at(QStringLiteral("ILOSC_ZAMAWIANA")), -1), 5);
    EXPECT_EQ(d.SprawdzPoprawnosc(), 1);
}

TEST_F(OrderDialog, TheLoginsDemandRowAndTheSuppliersTermsOrTheirAbsence)
{
    Material m;
    const Supplier w;
    // The login's row gives the stock figures; a login without a row for the product gives 0.
    exec(QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_RAZEM, ILOSC_REZ_RAZEM) VALUES "
                        "(%1, %2, 1.5, 2)")
             .arg(w.login, m.r1));
    const struct
    {
        QString login;
        double available, total, missing;
    } logins[] = {{w.login, 1.5, 3.5, 8.5}, {QString::number(w.login.toInt() + 1), 0, 0, 10}};
    for (const auto &l : logins) {
        TAppMapa values{{QStringLiteral("FK_PRD"), m.r1}};
        TAppMapa params{{QStringLiteral("FK_ZPT_LGW"), l.login}};
        TfrZamDostDlg d(&values, &params, nullptr);
        d.Inicjalizuj();
        d.AfterCreate();
        EXPECT_EQ(number(d.meZapotrzebowanie), 10) << l.login.toStdString();
        EXPECT_EQ(number(d.meStan_Dyspozycyjny), l.available) << l.login.toStdString();
        EXPECT_EQ(number(d.meIlosc_Calkowita), l.total) << l.login.toStdString();
        EXPECT_EQ(number(d.meIlosc_Brakujaca), l.missing) << l.login.toStdString();
    }

    // The document picker offers the supplier's supplier orders in draft only.
    {
        const auto header = [&](const char *kind, int status) {
            const QString id = next("G_DEW_ID");
            exec(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                "DATA_WYSTAWIENIA, STATUS) SELECT %1, 'DMD-DEW-%1', ID, 1, %2, 1, '2027-03-01', %3 "
                                "FROM DOKUMENTY WHERE KOD = '%4'")
                     .arg(id, w.knt, QString::number(status), QLatin1String(kind)));
            return id;
        };
        const QString draft = header("ZD", 1);
        header("ZD", 0);
        header("PZ", 1);
        TAppMapa values{{QStringLiteral("FK_PRD"), w.a}};
        TAppMapa params;
        TfrZamDostDlg d(&values, &params, nullptr);
        d.Inicjalizuj();
        d.AfterCreate();
        d.Dokument()->Fill();
        auto *combo = qobject_cast<QComboBox *>(d.cbFk_Dew->inputWidget());
        ASSERT_NE(combo, nullptr);
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            if (!combo->itemText(i).isEmpty())
                offered << combo->itemText(i);
        EXPECT_EQ(offered, QStringList{QStringLiteral("DMD-DEW-") + draft});
    }

    // Product A of supplier K: the unit of K's terms; C without terms and without a default unit:
    // empty labels, factors counting as 1, no demand.
    const struct
    {
        QString product;
        QString symbol;
        double numerator, multiple;
    } units[] = {{w.a, QStringLiteral("OP12-") + w.tag, 12, 2}, {w.c, QString(), 0, 0}};
    for (const auto &u : units) {
        TAppMapa values{{QStringLiteral("FK_PRD"), u.product}};
        TAppMapa params;
        TfrZamDostDlg d(&values, &params, nullptr);
        d.Inicjalizuj();
        d.AfterCreate();
        EXPECT_EQ(d.Dostawca()->GetId(), w.knt.toInt());
        EXPECT_TRUE(d.ckInny_Asortyment->isEnabled());
        EXPECT_EQ(d.lclJm_Domyslna->text(), u.symbol);
        EXPECT_EQ(
            AppLog::vynStrToDouble(AppLog::vynValue(&d.JednostkaZamowienia, QStringLiteral("PRZELICZNIK_LICZNIK")), 0),
            u.numerator);
        EXPECT_EQ(number(d.meZamawiac_Po), u.multiple);
        EXPECT_EQ(number(d.meIlosc_Sugerowana_Jm), 0);
    }
}

}   // namespace order_dialog_test
