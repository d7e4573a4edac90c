// SPDX-License-Identifier: GPL-3.0-or-later
// The period dialog through its opener, driven as a user would.

#include "AnalizyTestSupport.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ufrOkresDlg.h"

#include <QLabel>

namespace {

using namespace analizy_test;

// Each test queues its steps in a ModalDriver first and then opens the dialog, because the modal
// call returns only once the dialog has closed.
class OkresDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prepare(); }
    void SetUp() override { zaloguj(QString()); }

    // Dates travel through the map as text, so inputs and expectations are built with the same
    // conversion instead of a written-out format.
    static QString d(int rok, int miesiac, int dzien) { return vyn::rtl::DateToStr(QDate(rok, miesiac, dzien)); }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

TEST_F(OkresDlg, JedenDzienPrzyjety)
{
    // Equal bounds are the edge of the accepted range: a period of one day is valid.
    TAppMapa wartosci{{"DATA_OD", d(2026, 3, 10)}, {"DATA_DO", d(2026, 3, 10)}};
    ModalDriver driver;
    driver.then([](QWidget *okno) {
        auto *f = qobject_cast<TfrOkresDlg *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" ·OKRES· "));
        EXPECT_EQ(f->dtOd->value().toDate(), QDate(2026, 3, 10));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    // The map goes in by pointer and is changed in place; 1 means the dialog was confirmed.
    EXPECT_EQ(OtworzDialog<TfrOkresDlg>(&wartosci, nullptr, nullptr), 1);
    // Without this check a step that never ran would take its expectations with it unnoticed.
    EXPECT_EQ(driver.pending(), 0);
    // Confirming adds the day before the start under its own key: a start of 10 March gives 9
    // March. Comparing the whole map also catches any extra key.
    EXPECT_EQ(wartosci,
              TAppMapa({{"DATA_OD", d(2026, 3, 10)}, {"DATA_DO", d(2026, 3, 10)}, {"DATA_OD-1", d(2026, 3, 9)}}));
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

TEST_F(OkresDlg, OdwroconyOkresOdrzucony)
{
    TAppMapa wartosci{{"DATA_OD", d(2026, 3, 11)}, {"DATA_DO", d(2026, 3, 10)}};
    ModalDriver driver;
    bool otwarte = false;
    // The visibility is read after the refused confirmation and before the cancel. The cancel is
    // needed too, or the modal call would not return.
    driver.press(QStringLiteral("btZatwierdz")).then([&otwarte](QWidget *okno) { otwarte = okno->isVisible(); });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(OtworzDialog<TfrOkresDlg>(&wartosci, nullptr, nullptr), 0);
    EXPECT_TRUE(otwarte) << "the dialog stays open";
    EXPECT_EQ(komunikaty.texts(), QStringList({"Data początkowa nie może być późniejsza od końcowej!"}));
    // The derived key appears on acceptance only, so a refused and cancelled period must not leave
    // it behind.
    EXPECT_FALSE(wartosci.count(QStringLiteral("DATA_OD-1")));
}

TEST_F(OkresDlg, BezDatDzisiaj)
{
    // With neither date given, both bounds are expected to become the current day.
    TAppMapa wartosci;
    ModalDriver driver;
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(OtworzDialog<TfrOkresDlg>(&wartosci, nullptr, nullptr), 1);
    const QString dzis = vyn::rtl::DateToStr(chwila().date());
    EXPECT_EQ(
        wartosci,
        TAppMapa(
            {{"DATA_OD", dzis}, {"DATA_DO", dzis}, {"DATA_OD-1", vyn::rtl::DateToStr(chwila().date().addDays(-1))}}));
}
