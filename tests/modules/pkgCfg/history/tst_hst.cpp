// SPDX-License-Identifier: GPL-3.0-or-later
// The change history list: its two ways of opening (one record of every year; one year, of one
// register or of all), the year chosen, an empty history, the changes' column by the user's maker
// flag, the title, and the texts of the kinds of change.

#include "CfgTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "PluralForms.h"
#include "uLogHst.h"
#include "ufmHstLst.h"
#include "uvynQuantumGridTools.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

constexpr int kHst = IDX("MI_HST");
// Subtracted again when rows are read, so key 9000003 appears as "3" in the expected lists.
constexpr int kPierwszy = 9000000;   // the key of row 0

// Rows of two registers (MI 901 and 902) over three years, dated to the edges of 2024; the keys
// (above the generator's, whose rows the other tests' saves write) say the row.
const char *const kWiersze[] = {
    "(9000001, 901, 5, 'A', 0, TIMESTAMP '2023-12-31 23:59:59', 'zm1')",
    "(9000002, 901, 5, 'A', 1, TIMESTAMP '2024-01-01 00:00:00', 'zm2')",
    "(9000003, 901, 6, 'B', 1, TIMESTAMP '2024-06-15 12:00:00', 'zm3')",
    "(9000004, 902, 5, 'C', 2, TIMESTAMP '2024-12-31 23:59:59', 'zm4')",
    "(9000005, 901, 5, 'A', 14, TIMESTAMP '2025-01-01 00:00:00', 'zm5')",
    "(9000006, 902, 7, 'D', 13, TIMESTAMP '2025-03-01 08:00:00', 'zm6')",
    "(9000007, 901, 5, 'A', 3, TIMESTAMP '2025-03-01 07:00:00', 'zm7')",
};

// Each test starts from the same seven history rows, written anew in SetUp. The tests open the
// list with parameters and compare the short row numbers from klucze(), which reads whichever list
// is currently open.
class Hst : public ListaCfg<TfmHstLst>
{
protected:
    Hst() : ListaCfg(kHst, {1000, 500}) {}
    static void SetUpTestSuite()
    {
        aplikacja();
        // The container is asked for the action only once it is known to exist, and the action is
        // registered only if it is missing, so one registered earlier in the same process is kept.
        if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
            || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
            IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
    }
    void SetUp() override
    {
        prawa(QStringLiteral("UPR_QVR_HST"));
        // Saves made by other tests leave rows here too; they would add years to the list and rows
        // to the results.
        wykonaj(QStringLiteral("DELETE FROM HISTORIA"));
        // The closing bracket is cut off and the login appended: "(9000001, …, 'zm1')" becomes
        // "(9000001, …, 'zm1', 7)", matching the eight columns named.
        for (const char *w : kWiersze)
            wykonaj(QStringLiteral("INSERT INTO HISTORIA (ID, MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, DATA, "
                                   "ZMIANY, FK_LGW) VALUES ")
                    + QString::fromLatin1(w).chopped(1) + QStringLiteral(", 7)"));
    }
    void TearDown() override
    {
        ListaCfg::TearDown();
        // The user's data outlive the test, so the flag is put back here, where it happens even
        // after a failed ASSERT.
        AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("0");
    }

    // The keys of the rows shown, in the grid's order.
    QStringList klucze() const
    {
        lista->tvMain->last();
        QStringList k;
        // Only data rows carry a key, so other kinds of grid rows are passed over.
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            if (lista->tvMain->isDataRow(r))
                k << QString::number(lista->tvMain->value(r, QStringLiteral("ID")).toInt() - kPierwszy);
        return k;
    }
};

TEST_F(Hst, OtwarciaPokazujaWierszeRekorduAlboRoku)
{
    struct Przypadek
    {
        const char *co;
        TAppMapa parametry;
        QStringList wiersze;   // the keys in the grid's order
        bool panel;
        QStringList lata;
        QString rok;   // chosen
    };
    const QStringList lata = {"2023", "2024", "2025"};
    // Record 5 of register 901 gives 1, 2, 5, 7: row 4 has the same record id but register 902,
    // and row 3 is record 6. The newest year gives 5, 7, 6 because row 7 is dated 07:00 and row 6
    // 08:00 of the same day, so the order follows the time and not the key. A parameter that is no
    // number drops its filter.
    const std::vector<Przypadek> przypadki = {
        {"one record: every year, by date and time, no year panel",
         {{"_MI", "901"}, {"_ID", "5"}},
         {"1", "2", "5", "7"},
         false,
         {},
         {}},
        {"one register: its rows of the newest year", {{"_MI", "901"}}, {"5", "7"}, true, lata, "2025"},
        {"no parameters: every register's rows of the newest year", {}, {"5", "7", "6"}, true, lata, "2025"},
        {"a register that is no number: every register", {{"_MI", "1) OR (1=1"}}, {"5", "7", "6"}, true, lata, "2025"},
        {"a record id that is no number: the year filter", {{"_ID", "x"}}, {"5", "7", "6"}, true, lata, "2025"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        TfmHstLst &l = otworz(p.parametry);
        EXPECT_EQ(klucze(), p.wiersze);
        // The footer counts the same rows over the count view, without the login's joins (a row's
        // login 7 does not exist).
        EXPECT_EQ(l.WidokPodsumowan({QStringLiteral("KOD_REKORDU")}, true), QStringLiteral("V_HISTORIA_LICZBA"));
        // Delivers the events still waiting in the queue before the footer's text is read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(l.tvMain->footerText(0),
                  vyn::rtl::agreeCountNoun(QStringLiteral("%1 pozycji").arg(p.wiersze.size()), int(p.wiersze.size())));
        EXPECT_EQ(!l.paFilters->isHidden(), p.panel);
        // The years and the chosen year are compared only when the panel shows, so the one-record
        // row leaves them empty.
        if (p.panel) {
            QStringList pokazane;
            for (int i = 0; i < l.cbRok->count(); ++i)
                pokazane << l.cbRok->itemText(i);
            EXPECT_EQ(pokazane, p.lata);
            EXPECT_EQ(l.cbRok->currentText(), p.rok);
            EXPECT_TRUE(l.cbRok->isEnabled());
            EXPECT_FALSE(l.cbRok->isEditable());
        }
    }
}

TEST_F(Hst, InnyRokPokazujeOdPierwszegoStyczniaDoTrzydziestegoPierwszegoGrudnia)
{
    struct Przypadek
    {
        const char *co;
        TAppMapa parametry;
        const char *rok;
        QStringList wiersze;
    };
    // The year 2024 must include row 2 at its first second and row 4 at its last, and leave out
    // row 1, one second before it, and row 5, one second after it.
    for (const Przypadek &p : {Przypadek{"every register", {}, "2024", {"2", "3", "4"}},
                               Przypadek{"one register", {{"_MI", "901"}}, "2024", {"2", "3"}},
                               Przypadek{"the oldest year", {}, "2023", {"1"}}}) {
        SCOPED_TRACE(p.co);
        TfmHstLst &l = otworz(p.parametry);
        // On a combo box that is not editable this selects the item with that text and does
        // nothing if there is none, so the year has to be among those listed.
        l.cbRok->setCurrentText(QLatin1String(p.rok));
        EXPECT_EQ(klucze(), p.wiersze);
    }
}

TEST_F(Hst, PustaHistoriaWylaczaRok)
{
    // Removes the rows SetUp has just written; the next test gets them back from its own SetUp.
    // The year panel stays on view, with its box empty and disabled.
    wykonaj(QStringLiteral("DELETE FROM HISTORIA"));
    TfmHstLst &l = otworz({});
    EXPECT_EQ(l.cbRok->count(), 0);
    EXPECT_FALSE(l.cbRok->isEnabled());
    EXPECT_FALSE(l.paFilters->isHidden());
    EXPECT_TRUE(klucze().isEmpty());
}

TEST_F(Hst, ZmianyWidoczneKazdemu)
{
    for (const char *vyn : {"0", "1"}) {
        SCOPED_TRACE(vyn);
        // Set before the list is opened, so the list is built under this flag; the column must
        // show for both values.
        AppData->Uzytkownik()[QStringLiteral("VYN")] = QLatin1String(vyn);
        TfmHstLst &l = otworz({});
        const int kolumna = l.ZnajdzKolumne(QStringLiteral("ZMIANY"));
        ASSERT_GE(kolumna, 0);
        EXPECT_TRUE(l.tvMain->isColumnVisible(kolumna));
        EXPECT_EQ(l.tvMain->column(kolumna).caption, QStringLiteral("Wprowadzone zmiany"));
    }
}

TEST_F(Hst, TytulIEdycja)
{
    struct Przypadek
    {
        const char *co;
        TAppMapa parametry;
        QString tytul;
        bool edycja;
    };
    // Without parameters the add and edit buttons are hidden; "0" for "_@DISABLE_EDITING" brings
    // them back.
    for (const Przypadek &p : {Przypadek{"the list's own", {}, QStringLiteral(" · HISTORIA · "), false},
                               Przypadek{"the caller's title and editing",
                                         {{"_@TITLE", "Historia towaru"}, {"_@DISABLE_EDITING", "0"}},
                                         QStringLiteral("Historia towaru"),
                                         true}}) {
        SCOPED_TRACE(p.co);
        TfmHstLst &l = otworz(p.parametry);
        EXPECT_EQ(l.getTitle(), p.tytul);
        EXPECT_EQ(!l.sbDodaj->isHidden(), p.edycja);
        EXPECT_EQ(!l.sbEdytuj->isHidden(), p.edycja);
    }
}

TEST_F(Hst, RodzajeZmianJakoTeksty)
{
    // Register 902 has one row in each of the two years: row 4 with kind 2 and row 6 with kind 13.
    // The row counts are asserted first because row 0 is read next.
    TfmHstLst &l = otworz({{"_MI", "902"}});
    l.cbRok->setCurrentText(QStringLiteral("2024"));
    ASSERT_EQ(l.tvMain->rowCount(), 1);
    EXPECT_EQ(pokazany(l, 0, "STATUS_ZMIANY"), QStringLiteral("Usunięcie"));
    l.cbRok->setCurrentText(QStringLiteral("2025"));
    ASSERT_EQ(l.tvMain->rowCount(), 1);
    EXPECT_EQ(pokazany(l, 0, "STATUS_ZMIANY"), QStringLiteral("Wycofanie z produkcji"));
    // Kind 14 has no text.
    TfmHstLst &r = otworz({{"_MI", "901"}, {"_ID", "5"}});
    ASSERT_EQ(r.tvMain->rowCount(), 4);
    // In date order the rows are 1, 2, 5 and 7, with kinds 0, 1, 14 and 3; the empty text belongs
    // to row 5.
    const QString teksty[] = {"Dodanie", "Edycja", "", "Zatwierdzenie"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pokazany(r, i, "STATUS_ZMIANY"), teksty[i]) << i;
    zrzut(&host, "hst_rekord.png");
    otworz({});
    zrzut(&host, "hst_rok.png");
}

TEST_F(Hst, NoweKluczeZGeneratora)
{
    LogHst hst;
    // The two declarators are evaluated in order, so b is drawn after a. The difference of one
    // holds as long as nothing else draws from the generator in between.
    const int a = hst.NewPKValue().toInt(), b = hst.NewPKValue().toInt();
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
}

}   // namespace
