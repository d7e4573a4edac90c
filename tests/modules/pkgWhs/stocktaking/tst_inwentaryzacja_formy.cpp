// SPDX-License-Identifier: GPL-3.0-or-later
// The stocktaking edit forms on the test program's database: the start form (its title, the
// warehouse shown, the group combo with "WSZYSTKIE" first, the initial values, what a save
// stores), the header in edit mode (only code and note), the entry form (product, name, unit and
// stock in the system read-only) and the batch-position form after a batch choice.

#include "InwTestSupport.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "MessageRecorder.h"
#include "ufrInwEdc.h"
#include "uvynDbControls2.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace inw_test;

// Raised before each case, so the first case works with 701 and gets the warehouse INWF-701 with
// the symbol F701. The start form's test reads it again to know which code the form must show.
int g_formy = 700;

// Each case prepares rows through the helpers, opens one real form with otworz, reads or sets its
// controls, and where it saves, calls zatwierdz and compares the stored row by SQL. The form and
// the maps it was given are members, so they outlast the call that opened it.
class FormyInwentaryzacji : public ::testing::Test
{
protected:
    // Widgets can't be built before the application object exists, so it is requested once ahead
    // of all cases.
    static void SetUpTestSuite() { whs_test::aplikacja(); }
    void SetUp() override
    {
        // Its receipts are approved: no closed valuation of another suite holds their day.
        wycena_test::odNowa();
        ++g_formy;
        mgz = whs_test::magazyn(QStringLiteral("INWF-%1").arg(g_formy), QStringLiteral("F%1").arg(g_formy));
    }
    // T must derive from TxfrEdycja. The cases pass edycja false with id "0" for a new record, and
    // true with the row's key for an existing one. The returned reference holds only until the
    // next otworz, which replaces the form.
    template <class T>
    T &otworz(int n, bool edycja, const QString &id, TAppMapa wartosci = {})
    {
        // The form receives the map's address, so the values move into a member first; the
        // parameter itself is gone once this method returns.
        wartosci_ = std::move(wartosci);
        // The new form is built before the assignment destroys the previous one, so in a loop both
        // exist for a moment.
        forma = std::make_unique<T>(n, edycja, id, &wartosci_, &parametry_, nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
        forma->show();
        // Handles the events that showing the form has queued, before a case reads its controls.
        QApplication::processEvents();
        return static_cast<T &>(*forma);
    }
    // Calls the confirm handler directly, without a mouse click. The cases read a positive result
    // as the key of the stored row.
    int zatwierdz()
    {
        forma->btZatwierdzClick();
        return forma->JakiWynik();
    }

    int mgz = 0;
    std::unique_ptr<TxfrEdycja> forma;
    TAppMapa wartosci_, parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// Reads the texts through the combo's inner input widget. If that is not a QComboBox, the loop
// never runs and the list comes back empty, which the caller asserts against.
QStringList pozycje(vyn::widgets::ComboBoxEdit *combo)
{
    auto *lista = qobject_cast<QComboBox *>(combo->inputWidget());
    QStringList teksty;
    for (int i = 0; lista && i < lista->count(); ++i)
        teksty << lista->itemText(i);
    return teksty;
}

TEST_F(FormyInwentaryzacji, StartFormStoresGroupAndInitialValue)
{
    const int g = grupa(QStringLiteral("ZZ-FORMY"));
    const struct
    {
        const char *nazwa;
        bool wszystkie;
        int ilosc;
    } przypadki[] = {{"all groups, the stock", true, 0}, {"a group, zero", false, 1}};
    // Both passes save for the same warehouse, so the second header has to be accepted beside the
    // first.
    for (const auto &p : przypadki) {
        auto &f = otworz<TfrInwEdc>(IDX("MI_INW"), false, QStringLiteral("0"),
                                    {{QStringLiteral("FK_MGZ"), QString::number(mgz)}});
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · ROZPOCZĘCIE INWENTARYZACJI · "));
        EXPECT_EQ(f.edFk_Mgz->text(), QStringLiteral("INWF-%1").arg(g_formy));
        EXPECT_FALSE(f.edFk_Mgz->isEnabled());
        EXPECT_FALSE(f.dtData->isEnabled());
        const QStringList grupy = pozycje(f.cbFk_Gpruz);
        ASSERT_FALSE(grupy.isEmpty());
        EXPECT_EQ(grupy.first(), QStringLiteral("WSZYSTKIE"));
        // "WSZYSTKIE" is left out because it stays first whatever its alphabetical place. The rest
        // must equal its own copy sorted by locale, so Polish letters follow the language's order.
        QStringList posortowane = grupy.mid(1);
        std::sort(posortowane.begin(), posortowane.end(),
                  [](const QString &x, const QString &y) { return QString::localeAwareCompare(x, y) < 0; });
        EXPECT_EQ(grupy.mid(1), posortowane) << p.nazwa;
        EXPECT_EQ(f.rgIlosc_Poczatkowa->value().toInt(), 0);
        f.edKod->setValue(QStringLiteral("INW-F"));
        // The first case leaves the combo alone, which also checks that a new form starts with all
        // groups.
        if (!p.wszystkie)
            f.grupa->ChangeId(g);
        f.rgIlosc_Poczatkowa->setValue(p.ilosc);
        whs_test::zrzut(&f, "whs_inwentaryzacja_start.png");
        const int inw = zatwierdz();
        ASSERT_GT(inw, 0) << p.nazwa << " " << komunikaty.lastText().toStdString();
        // All groups must be stored as 0, not as NULL: COALESCE turns NULL into -1, which would
        // fail the comparison. For warehouse 12 the first case expects "12:0:0:d", and the second,
        // with group 7, "12:7:1:d".
        EXPECT_EQ(tekst(QStringLiteral("SELECT FK_MGZ || ':' || COALESCE(FK_GPRUZ, -1) || ':' || ILOSC_POCZATKOWA || "
                                       "':' || IIF(DATA = CURRENT_DATE, 'd', '-') FROM INWENTARYZACJE WHERE ID = %1")
                            .arg(inw)),
                  QStringLiteral("%1:%2:%3:d").arg(mgz).arg(p.wszystkie ? 0 : g).arg(p.ilosc))
            << p.nazwa;
    }
}

TEST_F(FormyInwentaryzacji, EditingLeavesOnlyCodeAndNote)
{
    const int inw = rozpocznij(mgz);
    auto &f = otworz<TfrInwEdc>(IDX("MI_INW"), true, QString::number(inw));
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA INWENTARYZACJI · "));
    EXPECT_TRUE(f.edKod->isEnabled());
    EXPECT_TRUE(f.meNotatka->isEnabled());
    // The controls have different classes, so the casts give the braced list one common type.
    for (QWidget *k : {static_cast<QWidget *>(f.edFk_Mgz), static_cast<QWidget *>(f.dtData),
                       static_cast<QWidget *>(f.cbFk_Gpruz), static_cast<QWidget *>(f.rgIlosc_Poczatkowa)})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    whs_test::zrzut(&f, "whs_inwentaryzacja_edycja.png");
}

TEST_F(FormyInwentaryzacji, EntryFormShowsTheProductReadOnly)
{
    const int a = produkt(QStringLiteral("FA"));
    // The receipt comes before the start of the count, so the entry has a stock of 6 to show.
    przyjecie(mgz, a, "6");
    const int inw = rozpocznij(mgz);
    // A unit without a symbol keeps "szt"; one with a symbol shows it.
    for (const bool zJednostka : {false, true}) {
        const int jm = klucz("G_JM_ID") + 100;
        // The single key fills both places marked %1, so unit 105 gets the code JM-105.
        wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'JM-%1', '%2')")
                    .arg(jm)
                    .arg(zJednostka ? QStringLiteral("kg") : QString()));
        // The unit changes while the count is already running, and the form opened next must show
        // the new one.
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_JM = %1 WHERE ID = %2").arg(jm).arg(a));
        auto &f = otworz<TfrIwpEdc>(IDX("MI_IWP"), true, QString::number(wpis(inw, a)));
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · WPROWADŹ ILOŚĆ ASORTYMENTU · "));
        EXPECT_EQ(f.edFk_Prd->text(), QStringLiteral("FA-%1").arg(a));
        EXPECT_EQ(f.edNazwa->value().toString(), QStringLiteral("Nazwa FA"));
        EXPECT_DOUBLE_EQ(f.meIlosc_Baza->value().toDouble(), 6.0);
        EXPECT_EQ(f.laJmBaza->text(), zJednostka ? QStringLiteral("kg") : QStringLiteral("szt"));
        EXPECT_EQ(f.laJmRzeczywista->text(), f.laJmBaza->text());
        for (QWidget *k : {static_cast<QWidget *>(f.edFk_Prd), static_cast<QWidget *>(f.edNazwa),
                           static_cast<QWidget *>(f.meIlosc_Baza)})
            EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
        EXPECT_TRUE(f.meIlosc_Rzeczywista->isEnabled());
        whs_test::zrzut(&f, "whs_inwentaryzacja_wpis.png");
    }
    // The form of the last pass is still open, but its reference ended with the loop, so it is
    // reached through the base pointer.
    static_cast<TfrIwpEdc &>(*forma).meIlosc_Rzeczywista->setValue(4.5);
    EXPECT_EQ(zatwierdz(), wpis(inw, a));
    // The inner cast fixes two decimals, so 4.5 compares as the text "4.50".
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(CAST(ILOSC_RZECZYWISTA AS NUMERIC(18,2)) AS VARCHAR(20)) FROM "
                                   "INWENTARYZACJE_WPISY WHERE ID = %1")
                        .arg(wpis(inw, a))),
              QStringLiteral("4.50"));
}

TEST_F(FormyInwentaryzacji, BatchPositionFormAfterTheChoice)
{
    const int d = produkt(QStringLiteral("FD"), QStringLiteral("PARTIE_MAGAZYNOWE = 1"));
    const int prt = przyjecie(mgz, d, "5");
    // Gives the batch a number that differs from its bare key, so the form's check proves that the
    // number is shown.
    wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'P-%1' WHERE ID = %1").arg(prt));
    const int inw = rozpocznij(mgz, 0, 1);
    // Removes the batch's position from the count, so that the form can add it as a new one.
    wykonaj(QStringLiteral("DELETE FROM INWENTARYZACJE_PARTIE WHERE FK_PRT = %1").arg(prt));
    auto &f = otworz<TfrIprEdc>(
        IDX("MI_IPR"), false, QStringLiteral("0"),
        {{QStringLiteral("FK_IWP"), QString::number(wpis(inw, d))}, {QStringLiteral("FK_PRT"), QString::number(prt)}});
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY WPIS · "));
    EXPECT_EQ(f.edFk_Prt->text(), QStringLiteral("P-%1").arg(prt));
    // The expected unit is read from the product row, so the case depends on no particular symbol.
    EXPECT_EQ(f.laJm->text(), tekst(QStringLiteral("SELECT TRIM(RD_JM_SYMBOL) FROM PRODUKTY WHERE ID = %1").arg(d)));
    EXPECT_DOUBLE_EQ(f.meIlosc_Rzeczywista->value().toDouble(), 0.0);
    EXPECT_FALSE(f.edFk_Prt->isEnabled());
    whs_test::zrzut(&f, "whs_inwentaryzacja_partia.png");
    f.meIlosc_Rzeczywista->setValue(2);
    const int ipr = zatwierdz();
    // Stops here if the save failed, with the last message as the reason, since the entry's sum
    // would then mean nothing.
    ASSERT_GT(ipr, 0) << komunikaty.lastText().toStdString();
    // The entry follows its new batch position.
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(CAST(ILOSC_RZECZYWISTA AS NUMERIC(18,2)) AS VARCHAR(20)) FROM "
                                   "INWENTARYZACJE_WPISY WHERE ID = %1")
                        .arg(wpis(inw, d))),
              QStringLiteral("2.00"));
}

}   // namespace
