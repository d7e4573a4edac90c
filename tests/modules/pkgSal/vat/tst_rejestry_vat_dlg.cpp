// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT registers' period dialog offscreen, opened through its registered opener as each caller
// opens it: what it shows for posting, for print or export and for approval, its defaults, and the
// five values it returns on confirmation, hidden controls included.

#include "KvtTestSupport.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "ufrRejestryVatDlg.h"
#include "uvynFormularz.h"

#include <QLabel>

using namespace kvt_test;

namespace {

// Opens TfrRejestryVatDlg through AppIF->Dialog while a ModalDriver inspects or fills it and
// presses a button. The driver's steps are queued before the call, because the call returns only
// once the dialog has been answered. The fixture pins AppData->Data to 17 January 2025, which
// makes the default period predictable, and restores the former value after each test so that the
// shared application state does not leak. Results are checked in the map the dialog fills.
class RejestryVatDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        zapamietana = AppData->Data;
        // The dialog's default period follows from this date: from the first of its month to the
        // day itself, here 2025-01-01 to 2025-01-17.
        AppData->Data = QDateTime(QDate(2025, 1, 17), QTime());
    }
    void TearDown() override { AppData->Data = zapamietana; }
    QDateTime zapamietana;
};

struct TWyglad
{
    const char *opis;
    TAppMapa parametry;
    QString tytul;
    // Whether the group with the two register checkboxes is expected to show.
    bool rejestry;
    // Whether the export type field is expected to show; it does not simply follow rejestry, as
    // the approval case has one without the other.
    bool typEksportu;
    const char *zrzut;
};

TEST_F(RejestryVatDlg, EachCallerSeesItsControlsAndGetsAllFiveValues)
{
    // Posting passes no title and gets its own from DODAJ, while the other two callers supply
    // theirs in _@TITLE.
    const TWyglad przypadki[] = {
        {"posting",
         {{QStringLiteral("DODAJ"), QStringLiteral("1")}},
         QStringLiteral(" · KSIĘGOWANIE DOKUMENTÓW · "),
         false,
         false,
         "rejestry_vat_ksiegowanie.png"},
        {"print or export",
         {{QStringLiteral("_@TITLE"), QStringLiteral(" · EKSPORT REJESTRÓW VAT · ")},
          {QStringLiteral("WYBOR_REJESTROW"), QStringLiteral("1")}},
         QStringLiteral(" · EKSPORT REJESTRÓW VAT · "),
         true,
         true,
         "rejestry_vat_eksport.png"},
        {"approval",
         {{QStringLiteral("_@TITLE"), QStringLiteral(" · ZATWIERDŹ DOKUMENTY · ")}},
         QStringLiteral(" · ZATWIERDŹ DOKUMENTY · "),
         false,
         true,
         "rejestry_vat_zatwierdzenie.png"},
    };
    for (const TWyglad &p : przypadki) {
        SCOPED_TRACE(p.opis);
        ModalDriver kierowca;
        // A failed ASSERT inside the step leaves only the lambda, not the test, so this flag is
        // what shows that the right dialog was reached.
        bool widziany = false;
        kierowca
            .then([&](QWidget *okno) {
                auto *d = qobject_cast<TfrRejestryVatDlg *>(okno);
                ASSERT_NE(d, nullptr);
                widziany = true;
                d->show();
                EXPECT_EQ(d->stxTytul->text(), p.tytul);
                EXPECT_EQ(vyn::widgets::LayoutGroup::isItemVisible(d, QStringLiteral("lcgWyborRejestrow")), p.rejestry);
                EXPECT_EQ(vyn::widgets::LayoutGroup::isItemVisible(d, QStringLiteral("lccTypEks")), p.typEksportu);
                // Asks whether the field would show along with the dialog, not whether it is on
                // screen at this moment.
                EXPECT_TRUE(d->dtData1->isVisibleTo(d));
                EXPECT_TRUE(d->dtData2->isVisibleTo(d));
                EXPECT_EQ(d->dtData1->value().toDate(), QDate(2025, 1, 1));
                EXPECT_EQ(d->dtData2->value().toDate(), QDate(2025, 1, 17));
                EXPECT_TRUE(vyn::views::Zaznaczony(d->ckRejSpr));
                EXPECT_TRUE(vyn::views::Zaznaczony(d->ckRejZak));
                zrzut(d, p.zrzut);
            })
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa wartosci;
        // The dialog takes a pointer to a modifiable map, and the case itself is const.
        TAppMapa parametry = p.parametry;
        const int wynik = AppIF->Dialog(IDX("DI_REJESTRY_VAT"), &wartosci, &parametry, nullptr);
        EXPECT_TRUE(widziany);
        EXPECT_GT(wynik, 0);
        // No step may be left over, so both the inspection and the button press took place.
        EXPECT_EQ(kierowca.pending(), 0);
        // The same values are expected from all three callers. TYP_EKS is empty because no type
        // was picked, even where its field is shown.
        const std::pair<const char *, QString> oczekiwane[] = {
            {"DATA_OD", QStringLiteral("2025-01-01")},
            {"DATA_DO", QStringLiteral("2025-01-17")},
            {"REJSPR", QStringLiteral("1")},
            {"REJZAK", QStringLiteral("1")},
            {"TYP_EKS", QString()},
        };
        for (const auto &[klucz, wartosc] : oczekiwane)
            EXPECT_EQ(AppLog::vynValue(&wartosci, QLatin1String(klucz)), wartosc) << klucz;
        // Together with the loop above, this rules out any key beyond the five.
        EXPECT_EQ(wartosci.size(), std::size(oczekiwane));
    }
}

// Only the sales box is unticked, so returning 0 for REJSPR and 1 for REJZAK also proves that the
// two flags are not swapped.
TEST_F(RejestryVatDlg, TheChosenPeriodRegistersAndTypeComeBackAndCancelLeavesTheValues)
{
    ModalDriver kierowca;
    kierowca
        .then([](QWidget *okno) {
            auto *d = qobject_cast<TfrRejestryVatDlg *>(okno);
            ASSERT_NE(d, nullptr);
            // Both dates differ from the defaults in year and month, so values that merely
            // repeated the defaults would fail.
            d->dtData1->setValue(QDate(2024, 12, 1));
            d->dtData2->setValue(QDate(2024, 12, 31));
            vyn::views::Zaznacz(d->ckRejSpr, false);
            d->cbTypEks->setValue(QStringLiteral("StreamSoft Ala"));
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa wartosci;
    TAppMapa parametry{{QStringLiteral("WYBOR_REJESTROW"), QStringLiteral("1")}};
    EXPECT_GT(AppIF->Dialog(IDX("DI_REJESTRY_VAT"), &wartosci, &parametry, nullptr), 0);
    EXPECT_EQ(wartosci[QStringLiteral("DATA_OD")], QStringLiteral("2024-12-01"));
    EXPECT_EQ(wartosci[QStringLiteral("DATA_DO")], QStringLiteral("2024-12-31"));
    EXPECT_EQ(wartosci[QStringLiteral("REJSPR")], QStringLiteral("0"));
    EXPECT_EQ(wartosci[QStringLiteral("REJZAK")], QStringLiteral("1"));
    EXPECT_EQ(wartosci[QStringLiteral("TYP_EKS")], QStringLiteral("StreamSoft Ala"));

    ModalDriver anuluj;
    anuluj.press(QStringLiteral("btAnuluj"));
    // A marker entry unrelated to the dialog: comparing the whole map afterwards shows that
    // cancelling neither adds the five values nor clears what was there.
    TAppMapa pozostale{{QStringLiteral("X"), QStringLiteral("y")}};
    EXPECT_LE(AppIF->Dialog(IDX("DI_REJESTRY_VAT"), &pozostale, &parametry, nullptr), 0);
    EXPECT_EQ(pozostale, (TAppMapa{{QStringLiteral("X"), QStringLiteral("y")}}));
}

}   // namespace
