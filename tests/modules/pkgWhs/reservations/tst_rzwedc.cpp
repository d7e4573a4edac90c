// SPDX-License-Identifier: GPL-3.0-or-later
// The reservation form on the test program's database: insert mode adds the entered quantity to
// what the line holds of the batch, edit mode makes it the new total; a buffer line wins over a
// document line; the correction maximum; a zero quantity refused before any database work; the
// focus on the quantity after the reservation logic refuses.

#include "RzwTestSupport.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "ufrRzwEdc.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// The fixture owns the two maps because the form is given their addresses, so they have to outlive
// it. Members are destroyed in reverse order of declaration, which would drop the maps before the
// form; TearDown() therefore releases the form first, while the maps and the message recorder
// still exist.
class RzwEdc : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        komunikatyProcedur();
    }
    void TearDown() override { forma.reset(); }

    // Builds the form and runs its start-up steps in a fixed order, then lets pending events run
    // so that a test sees it shown. The returned reference is valid only until the next call,
    // which destroys that form.
    TfrRzwEdc &otworz(bool edycja, const QString &id, TAppMapa wartosci, TAppMapa parametry = {})
    {
        // The previous form still points at wartosci_ and parametry_, so it must be gone before
        // they are overwritten.
        forma.reset();
        wartosci_ = std::move(wartosci);
        parametry_ = std::move(parametry);
        forma = std::make_unique<TfrRzwEdc>(IDX("MI_RZW"), edycja, id, &wartosci_, &parametry_, nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
        forma->show();
        QApplication::processEvents();
        return *forma;
    }
    // Enters the quantity, focuses the confirm button and confirms: the form's result.
    int zatwierdz(const QString &ilosc)
    {
        forma->Kontrolki->SetValueToControl(QStringLiteral("RZW_ILOSC"), ilosc);
        // Moves the focus off the quantity, so that iloscMaFokus() is true afterwards only if the
        // confirmation itself put it back.
        forma->btZatwierdz->setFocus();
        return forma->Zatwierdz();
    }
    // Asks the form for its own focus widget, not the application, so the answer does not depend
    // on the window being active. The focus may sit on a widget inside the quantity editor, hence
    // the ancestor test.
    bool iloscMaFokus() const
    {
        QWidget *f = forma->focusWidget();
        return f && (f == forma->meRzw_Ilosc || forma->meRzw_Ilosc->isAncestorOf(f));
    }

    std::unique_ptr<TfrRzwEdc> forma;
    TAppMapa wartosci_;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The values for a new reservation. With rbf 0 the buffer key is left out altogether and not
// passed as "0".
TAppMapa nowa(int prt, int dpz, int rbf = 0)
{
    TAppMapa w{{QStringLiteral("FK_RZW_PRT"), QString::number(prt)},
               {QStringLiteral("FK_RZW_DPZ"), QString::number(dpz)}};
    if (rbf)
        w[QStringLiteral("FK_RZW_RBF")] = QString::number(rbf);
    return w;
}

// The key of the reservation row that edit mode opens. It relies on one row for each pair of batch
// and line, which holds because a second insert for the pair adds to the existing row.
QString kluczRezerwacji(int prt, int dpz)
{
    return tekst(
        QStringLiteral("SELECT ID FROM REZERWACJE WHERE FK_RZW_PRT = %1 AND FK_RZW_DPZ = %2").arg(prt).arg(dpz));
}

TEST_F(RzwEdc, DodanieDodajeEdycjaUstawiaSume)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int dpz = liniaDokumentu(prd);
    // arg() replaces both places of %1, so batch 57 gets the number K8/57 and the form's batch
    // field can be checked against its key.
    wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'K8/%1' WHERE ID = %1").arg(prt));
    TfrRzwEdc &f = otworz(false, QStringLiteral("0"), nowa(prt, dpz));
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA REZERWACJA · "));
    EXPECT_EQ(f.edFk_Rzw_Prt->text(), QStringLiteral("K8/%1").arg(prt));
    EXPECT_FALSE(f.edFk_Rzw_Prt->isEnabled());
    EXPECT_EQ(zatwierdz(QStringLiteral("3")), 1);
    zrzut(&f, "rzwedc_nowa.png");
    // Insert mode: 2 more for the batch the line holds 3 of.
    otworz(false, QStringLiteral("0"), nowa(prt, dpz));
    EXPECT_EQ(zatwierdz(QStringLiteral("2")), 1);
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QStringLiteral("%1:5.0000").arg(prt));
    // Edit mode: 2 becomes the total.
    TfrRzwEdc &e = otworz(true, kluczRezerwacji(prt, dpz), {});
    EXPECT_EQ(e.stxTytul->text(), QStringLiteral(" · EDYCJA REZERWACJI · "));
    EXPECT_EQ(e.edFk_Rzw_Prt->text(), QStringLiteral("K8/%1").arg(prt));
    // Compared as a number, so the way the control formats 3 + 2 = 5 does not matter.
    EXPECT_EQ(AppLog::vynStrToDouble(e.Kontrolki->GetValuesFromControls(false)[QStringLiteral("RZW_ILOSC")], 0), 5);
    zrzut(&e, "rzwedc_edycja.png");
    EXPECT_EQ(zatwierdz(QStringLiteral("2")), 1);
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QStringLiteral("%1:2.0000").arg(prt));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    const auto [stan, wiersze] = stanIRezerwacje(prd);
    EXPECT_EQ(stan, wiersze);
}

TEST_F(RzwEdc, LiniaBuforaWygrywaZLiniaDokumentu)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int dpz = liniaDokumentu(prd);
    const int rbf = liniaBufora(prd);
    // Both line keys are given; only the buffer line may receive the 4, and the document line must
    // stay without a row.
    otworz(false, QStringLiteral("0"), nowa(prt, dpz, rbf));
    EXPECT_EQ(zatwierdz(QStringLiteral("4")), 1);
    EXPECT_EQ(rezerwacjeBufora(rbf), QStringLiteral("%1:4.0000").arg(prt));
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QString());
}

TEST_F(RzwEdc, OdmowyFormularzaIProceduryZostawiajaFormeOtwarta)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const QString ponadMaksimum =
        QStringLiteral("Nie można zarezerwować ilości większej niż maksymalna możliwa do zwrócenia ilość (4).");
    struct Przypadek
    {
        const char *nazwa;
        QString ilosc;
        bool korekta;
        // 1 is accepted, 0 is refused by the form's own checks, and -1 is refused by the
        // reservation logic; only that last case expects the focus back on the quantity.
        int wynik;
        QString tekst;   // empty: no message
        bool fokusNaIlosci;
    };
    // The maximum is 4 in each case and only the KOREKTA flag makes it count: 4,0001 is refused
    // with the flag, while 4,5 passes without it. The 11 is within the line's 20 but above the
    // batch of 10, so the form lets it through and the logic refuses it.
    const Przypadek przypadki[] = {
        {"zero before any database work", QStringLiteral("0"), false, 0,
         QStringLiteral("Nie można zarezerwować zerowej ilości."), false},
        {"negative", QStringLiteral("-1"), false, 0, QStringLiteral("Nie można zarezerwować zerowej ilości."), false},
        {"correction at its maximum", QStringLiteral("4"), true, 1, QString(), false},
        {"correction above its maximum", QStringLiteral("4,0001"), true, 0, ponadMaksimum, false},
        {"no correction: the maximum is not checked", QStringLiteral("4,5"), false, 1, QString(), false},
        {"above the batch: the logic refuses", QStringLiteral("11"), false, -1,
         QStringLiteral("Z wybranej partii nie można zarezerwować większej ilości niż ilość przyjęta daną partią."),
         true},
    };
    for (const Przypadek &p : przypadki) {
        komunikaty.clear();
        const int dpz = liniaDokumentu(prd, QStringLiteral("20"));
        TAppMapa w = nowa(prt, dpz);
        w[QStringLiteral("KOREKTA_ILOSC_MAX")] = QStringLiteral("4");
        TAppMapa par;
        if (p.korekta)
            par[QStringLiteral("KOREKTA")] = QStringLiteral("1");
        otworz(false, QStringLiteral("0"), w, par);
        EXPECT_EQ(zatwierdz(p.ilosc), p.wynik) << p.nazwa;
        // The whole list of messages is compared, so a second or unexpected message fails the case
        // as well.
        EXPECT_EQ(komunikaty.texts(), p.tekst.isEmpty() ? QStringList() : QStringList{p.tekst}) << p.nazwa;
        EXPECT_EQ(iloscMaFokus(), p.fokusNaIlosci) << p.nazwa;
        if (p.wynik < 1)
            EXPECT_EQ(rezerwacjeDokumentu(dpz), QString()) << p.nazwa;
        else
            ASSERT_EQ(zatwierdz(QStringLiteral("0,0001")), 1) << p.nazwa;   // frees the batch for the next case
        // The cases share one batch of 10, so what a case reserved is deleted before the next one
        // starts.
        wykonaj(QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(dpz));
    }
}

// Free stock through the form: a batch of 10 holding 6 for line A leaves 4 for line B; 0.0001
// more is refused with the reservation procedure's text and nothing is written.
TEST_F(RzwEdc, FormularzNieRezerwujePonadWolnyStan)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int a = liniaDokumentu(prd);
    const int b = liniaDokumentu(prd);
    otworz(false, QStringLiteral("0"), nowa(prt, a));
    ASSERT_EQ(zatwierdz(QStringLiteral("6")), 1);
    otworz(false, QStringLiteral("0"), nowa(prt, b));
    // A negative result shows that the refusal came from the logic: 6 + 4,0001 = 10,0001 is more
    // than the batch's 10.
    EXPECT_LT(zatwierdz(QStringLiteral("4,0001")), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Wskazana ilość została już zarezerwowana dla innego dokumentu. [1228]")});
    EXPECT_TRUE(iloscMaFokus());
    EXPECT_EQ(rezerwacjeDokumentu(b), QString());
    // The same form is confirmed again without reopening, so a refusal must leave it usable. Now 6
    // + 4 = 10 takes the batch exactly to its end.
    EXPECT_EQ(zatwierdz(QStringLiteral("4")), 1);
    EXPECT_DOUBLE_EQ(zarezerwowanoZPartii(prt), 10);
    const auto [stan, wiersze] = stanIRezerwacje(prd);
    EXPECT_EQ(stan, wiersze);
}

}   // namespace
