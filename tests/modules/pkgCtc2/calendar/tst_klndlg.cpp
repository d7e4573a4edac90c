// SPDX-License-Identifier: GPL-3.0-or-later
// The go-to-date dialog opened by its identifier: the date and view name it is given, what a
// confirmation writes back (the date box's text and the name as typed), and a cancel that leaves
// the values as they were.

#include "KlnTestSupport.h"
#include "ModalDriver.h"
#include "ufrKlnDlg.h"

#include <QComboBox>
#include <QLabel>

using namespace kln_test;

namespace {

// Gives null when the widget is not the go-to-date dialog, so the steps assert on it before they
// touch its boxes.
TfrKlnDlg *dialog(QWidget *w)
{
    return qobject_cast<TfrKlnDlg *>(w);
}

class IdzDoDnia : public Kalendarz
{
protected:
    // Passes the caller's map by address, so what a confirmation writes is there to read once the
    // call returns. The driver's steps must be queued before this call, because it answers the
    // dialog while it is open. The result is 1 for a confirmation and below 1 for a cancel.
    int otworz(TAppMapa &wartosci)
    {
        TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · IDŹ DO DNIA · ")},
                        {QStringLiteral("_@BITMAP"), QStringLiteral("7")}};
        QWidget wlasciciel;
        return AppIF->Dialog(IDX("DI_KLN"), &wartosci, &params, &wlasciciel);
    }
    ModalDriver driver;
};

TEST_F(IdzDoDnia, AConfirmationGivesTheChosenDateAndTheNameAsTyped)
{
    // Each row holds the view name given, the date chosen and the name typed over it. An empty
    // name is tried in both directions, and "Dni robocze" must come back exactly as typed.
    const struct
    {
        const char *widok;
        QDate data;
        const char *wpisany;
    } przypadki[] = {
        {"Tygodniowy", QDate(2031, 6, 10), "Dni robocze"},
        {"", QDate(2031, 6, 11), "Miesięczny"},
        {"Dzienny", QDate(2031, 6, 12), ""},
    };
    for (const auto &p : przypadki) {
        TAppMapa wartosci{{QStringLiteral("DATA"), QStringLiteral("2031-05-05")},
                          {QStringLiteral("TYP_WIDOKU"), QString::fromUtf8(p.widok)}};
        driver.then([&](QWidget *w) {
            TfrKlnDlg *d = dialog(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · IDŹ DO DNIA · "));
            EXPECT_EQ(d->dtData->value().toDate(), QDate(2031, 5, 5));
            EXPECT_EQ(lista(d->cbTyp_Widoku)->currentText(), QString::fromUtf8(p.widok));
            d->dtData->changeValue(p.data);
            lista(d->cbTyp_Widoku)->setEditText(QString::fromUtf8(p.wpisany));
            obraz(w, "kln_idz_do_dnia");
        });
        // Queued after the step above, so the date and name are already changed when the button
        // confirms them.
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(otworz(wartosci), 1) << p.wpisany;
        // The date goes in as 2031-05-05 but comes back as DateToStr writes it, so the expectation
        // is built with the same function.
        EXPECT_EQ(wartosci.at(QStringLiteral("DATA")), vyn::rtl::DateToStr(p.data));
        EXPECT_EQ(wartosci.at(QStringLiteral("TYP_WIDOKU")), QString::fromUtf8(p.wpisany));
    }
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(IdzDoDnia, ACancelLeavesTheValuesAsTheyWere)
{
    TAppMapa wartosci{{QStringLiteral("DATA"), QStringLiteral("2031-05-05")},
                      {QStringLiteral("TYP_WIDOKU"), QStringLiteral("Dzienny")}};
    const TAppMapa przed = wartosci;
    driver.then([&](QWidget *w) {
        ASSERT_NE(dialog(w), nullptr);
        // Without a changed date the cancel would have nothing to discard and the comparison with
        // the copy would prove nothing.
        dialog(w)->dtData->changeValue(QDate(2031, 7, 1));
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_LT(otworz(wartosci), 1);
    EXPECT_EQ(wartosci, przed);
}

}   // namespace
