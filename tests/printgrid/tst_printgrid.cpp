// SPDX-License-Identifier: GPL-3.0-or-later
// The grid print form: its bar and menus, the options of the builder, and the filtered print of a
// list over the test database with everything put back afterwards.
#include "PrintGridTest.h"
#include "Report.h"
#include "ReportPreview.h"
#include "uAppData.h"
#include "ufrPrintGrid.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uxGridsPrintFastReport.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace vyn::widgets;
using O = FilterOperator;

namespace {

// Drives the print form against two lists, goods and items, with the preview answered by a timer
// callback. A test sets filters or columns, arms przyPodgladzie, then calls PrintGrid, which
// returns after the callback has closed the preview. What holds only during the preview, such as
// the replaced query, is copied out in the callback; what must be restored is checked after the
// call. The user's rights sit in the global AppData, so the fixture sets them for each test and
// clears them afterwards.
const char *const kTowary = "SELECT ID, KOD, NAZWA, ILOSC, DATA FROM T_PG_TOWAR";
const char *const kPozycje = "SELECT ID, FK_TOWAR, OPIS, ILOSC FROM T_PG_POZYCJA";

class PrintGrid : public PrintGridTest
{
protected:
    PrintGrid()
    {
        // Created by the first test that needs it and kept for the later ones, as the destructor
        // clears only the rights.
        if (!AppData)
            AppData = new TAppData();
        // Has to be in place before a form is built: with this value the print and export buttons
        // are shown, with UPR_QVR_HST they are hidden.
        prawa() = QStringLiteral("UPR_QVR_LST");
    }
    ~PrintGrid() override { prawa().clear(); }

    // Returns a reference into the global user map, so an assignment to prawa() changes the rights
    // that the next form sees.
    static QString &prawa() { return AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")]; }

    // The keys the print's data set delivers while the preview is shown.
    static QList<int> kluczeZapytania(vyn::fb::FbQuery &q)
    {
        QList<int> wynik;
        const int pole = q.fieldIndex(QStringLiteral("ID"));
        // Reads the query directly and not through the view, so the result shows which rows the
        // SQL condition selected, without the grid's own filtering.
        for (int r = 0; r < q.totalCount(); ++r)
            wynik << q.value(r, pole).toInt();
        std::sort(wynik.begin(), wynik.end());
        return wynik;
    }

    // Memo texts of a band of the last print.
    static QStringList teksty(const TfrPrintGrid &form, const char *pasmo)
    {
        QStringList wynik;
        // A missing band gives an empty list, which then fails the comparison with the expected
        // headers instead of crashing.
        if (const vyn::report::Band *b = form.GridsPrint->getReport()->design().band(QLatin1String(pasmo)))
            for (const vyn::report::Memo &m : b->memos)
                wynik << m.text;
        return wynik;
    }

    // Both lists are destroyed before the base class's transakcja and owner, so the queries go
    // while their transaction still exists. The views are children of owner and are deleted with
    // it.
    Lista towary{transakcja, QString::fromLatin1(kTowary), &owner};
    Lista pozycje{transakcja, QString::fromLatin1(kPozycje), &owner};
};

TEST_F(PrintGrid, BarMenusAndRights)
{
    TfrPrintGrid form(&owner);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Wydruk listy"));
    const std::tuple<QToolButton *, const char *, const char *> przyciski[] = {
        {form.sbPierwsza, "Pierwsza", "Pierwsza strona do druku"},
        {form.sbPoprzednia, "Poprzednia", "Poprzednia strona do druku"},
        {form.sbNastepna, "Następna", "Następna strona do druku"},
        {form.sbOstatnia, "Ostatnia", "Ostatnia strona do druku"},
        {form.sbRozmiar, "100%", "Powiększ / pomniejsz podgląd"},
        {form.sbEksport, "Eksportuj", "Zapisz wydruk w postaci CSV, HTML, TXT lub RTF"},
        {form.sbDrukuj, "Drukuj", "Wybierz drukarkę i drukuj podgląd"},
        {form.sbZamknij, "Zamknij", "Zamknij podgląd"}};
    for (const auto &[b, tytul, podpowiedz] : przyciski) {
        EXPECT_EQ(b->text(), QString::fromUtf8(tytul));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(podpowiedz));
        // isHidden() and not isVisible(), because the form has not been shown and its children
        // would all count as not visible.
        EXPECT_FALSE(b->isHidden()) << tytul;
    }
    EXPECT_TRUE(form.sbDrukuj->font().bold());
    QStringList eksporty;
    // Joins caption and data, as in "Eksportuj do CSV=2", so that one comparison covers the order,
    // the texts and the number behind each action.
    for (const QAction *a : form.pmEksport->actions())
        eksporty << a->text() + u'=' + a->data().toString();
    EXPECT_EQ(eksporty,
              QStringList({"Eksportuj do TXT=1", "Eksportuj do CSV=2", "Eksportuj do HTML=3", "Eksportuj do RTF=4",
                           "Eksportuj do PDF=5", "Eksportuj do XLS=6", "Eksportuj do XML=7"}));

    // The zoom: a percentage sets the caption, a mode leaves it.
    form.findChild<QAction *>(QStringLiteral("mi150"))->trigger();
    EXPECT_DOUBLE_EQ(form.pvPodglad->zoom(), 1.5);
    EXPECT_EQ(form.sbRozmiar->text(), QStringLiteral("150%"));
    form.findChild<QAction *>(QStringLiteral("mniCalastrona"))->trigger();
    EXPECT_EQ(form.pvPodglad->zoomMode(), vyn::report::ReportPreview::WholePage);
    EXPECT_EQ(form.sbRozmiar->text(), QStringLiteral("150%"));

    // Only the form built after this line is checked against the new rights. The zoom button does
    // not depend on them and stays.
    prawa() = QStringLiteral("UPR_QVR_HST");
    TfrPrintGrid bezPrawa(&owner);
    EXPECT_TRUE(bezPrawa.sbDrukuj->isHidden());
    EXPECT_TRUE(bezPrawa.sbEksport->isHidden());
    EXPECT_FALSE(bezPrawa.sbRozmiar->isHidden());
}

TEST_F(PrintGrid, OptionsAndLayoutFollowTheParameters)
{
    const TAppMapa zUwagami{{"TYTUL", "Towary"}, {"UWAGI", "1"}};
    const QStringList opcje = TfrPrintGrid::Opcje(&zUwagami);
    // Stops the test here on a wrong size, since the next lines index into the list.
    ASSERT_EQ(opcje.size(), 6);
    EXPECT_EQ(opcje[0], QStringLiteral("Towary"));
    EXPECT_FALSE(opcje[1].isEmpty());
    // The extra column adds two entries, a second "200" and its caption "Uwagi", which makes six
    // entries in all; without it the tail is just "200" and "poziomy".
    EXPECT_EQ(opcje.mid(2), QStringList({"200", "200", "Uwagi", "poziomy"}));
    // Only "1" turns the extra column on; "0", an empty value and a word such as "tak" all leave
    // it out.
    for (const char *inne : {"0", "", "tak"}) {
        const TAppMapa bez{{"UWAGI", inne}};
        EXPECT_EQ(TfrPrintGrid::Opcje(&bez).mid(2), QStringList({"200", "poziomy"})) << inne;
    }

    // The hidden column must be missing from the printed header, which goes from "Nazwa" straight
    // to "Data". "Uwagi" is no grid column and comes last, from the parameters.
    towary.widok->setColumnVisible(3, false);   // ILOSC
    TfrPrintGrid form(&owner);
    // Nothing to inspect during the preview, but it still has to be closed or PrintGrid would not
    // return.
    przyPodgladzie([](QWidget *) {});
    form.PrintGrid(towary.widok, nullptr, &zUwagami);
    // The form is a local object and outlives its closed window, so its report and preview can
    // still be read here.
    EXPECT_EQ(teksty(form, "MasterHeader"), QStringList({"Id", "Kod", "Nazwa", "Data", "Uwagi"}));
    EXPECT_NE(form.GridsPrint->getReport()->design().band(QStringLiteral("Title_band")), nullptr);
    EXPECT_GT(form.pvPodglad->pageCount(), 1);
    EXPECT_EQ(form.GridsPrint->MasterHeaderFontSize, 8);
    EXPECT_EQ(form.GridsPrint->DetailDataFontSize, 7);
    EXPECT_EQ(form.GridsPrint->Indent, 40);
    EXPECT_EQ(form.GridsPrint->RightIndent, 5);

    const TAppMapa bezTytulu{{"UWAGI", "0"}};
    TfrPrintGrid druga(&owner);
    przyPodgladzie([](QWidget *) {});
    druga.PrintGrid(towary.widok, nullptr, &bezTytulu);
    EXPECT_EQ(teksty(druga, "MasterHeader"), QStringList({"Id", "Kod", "Nazwa", "Data"}));
    // Without TYTUL in the parameters the design has no title band at all, rather than an empty
    // one.
    EXPECT_EQ(druga.GridsPrint->getReport()->design().band(QStringLiteral("Title_band")), nullptr);
}

TEST_F(PrintGrid, PageMovesEnableTheButtons)
{
    TfrPrintGrid form(&owner);
    przyPodgladzie([&form](QWidget *) {
        EXPECT_TRUE(form.sbPierwsza->isEnabled());   // not set when the form opens
        // The two ends lock opposite pairs: the last page disables next and last, the first page
        // disables first and previous. This needs a print of more than one page, which the full
        // goods list gives.
        form.sbOstatnia->click();
        EXPECT_FALSE(form.sbNastepna->isEnabled());
        EXPECT_FALSE(form.sbOstatnia->isEnabled());
        EXPECT_TRUE(form.sbPoprzednia->isEnabled());
        form.sbPierwsza->click();
        EXPECT_FALSE(form.sbPierwsza->isEnabled());
        EXPECT_FALSE(form.sbPoprzednia->isEnabled());
        EXPECT_TRUE(form.sbNastepna->isEnabled());
    });
    const TAppMapa p;
    form.PrintGrid(towary.widok, nullptr, &p);
}

// The rows printed are the rows the grid shows under the same filter, on both levels; the
// query, its openness and the filter's date format are back after the preview.
TEST_F(PrintGrid, FilteredPrintReadsTheRowsTheGridShows)
{
    // The test later looks for the printed statement in the log, so logging is set to the debug
    // level first.
    IF->Log->SetPoziomLogowania(TvynSystemLog::plDebug);
    // The whole filter reads: NAZWA contains "łód", and ILOSC is from 2 to 9, and either KOD is k1
    // or K2 or DATA is after 1 August 2024. Together with the items filter it covers text, number,
    // list and date values as well as a nested group.
    FilterItemList glowny = jeden(warunek("NAZWA", O::Like, QStringLiteral("*łód*")));
    glowny.addCondition(warunek("ILOSC", O::Between, QVariantList{2, 9}));
    // lub refers to the group stored inside glowny, so filling it changes glowny; it must be
    // filled before setFilter receives the list.
    FilterItemList &lub = glowny.addList(FilterBoolOperator::Or);
    lub.addCondition(warunek("KOD", O::InList, QVariantList{QStringLiteral("k1"), QStringLiteral("K2")}));
    lub.addCondition(warunek("DATA", O::Greater, QDate(2024, 8, 1)));
    towary.widok->setFilter(glowny);
    towary.widok->setFilterActive(true);
    pozycje.widok->setFilter(jeden(warunek("OPIS", O::Like, QStringLiteral("źró*"))));
    pozycje.widok->setFilterActive(true);
    // Differs from the mm/dd/yyyy seen during the preview, so a format that was not put back would
    // show up in the check below.
    towary.widok->setFilterDateFormat(QStringLiteral("dd.mm.yyyy"));

    // The expected keys are taken before the print, while the lists still run their own
    // statements.
    const QList<int> widoczne = towary.klucze();
    const QList<int> widocznePozycje = pozycje.klucze();
    // The size checks keep the comparison meaningful: two empty lists would also be equal.
    ASSERT_GT(widoczne.size(), 5);
    ASSERT_LT(widoczne.size(), 300);
    ASSERT_EQ(widocznePozycje.size(), 200);
    // Remembers the log position, so that only lines written from here on are searched.
    const qsizetype linie = logLineCount();

    TfrPrintGrid form(&owner);
    QList<int> wydrukowane, wydrukowanePozycje;
    QString formatWPodgladzie;
    przyPodgladzie([&](QWidget *) {
        // The print runs on the lists' own queries, so their rows must be read now; after the
        // preview they hold the original statement again.
        wydrukowane = kluczeZapytania(*towary.zapytanie);
        wydrukowanePozycje = kluczeZapytania(*pozycje.zapytanie);
        formatWPodgladzie = towary.widok->filterDateFormat();
    });
    const TAppMapa p{{"TABELA", "T_PG_TOWAR"}};
    form.PrintGrid(towary.widok, pozycje.widok, &p);

    EXPECT_EQ(wydrukowane, widoczne);
    EXPECT_EQ(wydrukowanePozycje, widocznePozycje);
    EXPECT_EQ(formatWPodgladzie, QStringLiteral("mm/dd/yyyy"));
    // The list's statement is kept whole as an inner select and the condition is added outside it.
    EXPECT_TRUE(form.OstatnieZapytanie.startsWith(QStringLiteral("select * from ( ") + QString::fromLatin1(kTowary)
                                                  + " ) where "));
    // The filter value "*łód*" arrives as '%ŁÓD%': stars turned into percent signs and the text in
    // upper case, to match UPPER(NAZWA).
    EXPECT_TRUE(form.OstatnieZapytanie.contains(QStringLiteral("UPPER(NAZWA) LIKE '%ŁÓD%'")))
        << qPrintable(form.OstatnieZapytanie);
    EXPECT_TRUE(logLinesSince(linie).join(u'\n').contains(form.OstatnieZapytanie));

    EXPECT_EQ(towary.zapytanie->sql(), QString::fromLatin1(kTowary));
    EXPECT_EQ(pozycje.zapytanie->sql(), QString::fromLatin1(kPozycje));
    EXPECT_TRUE(towary.zapytanie->isActive());
    EXPECT_TRUE(pozycje.zapytanie->isActive());
    EXPECT_EQ(towary.widok->filterDateFormat(), QStringLiteral("dd.mm.yyyy"));
    // No format was ever set on the items view, so putting it back means an empty string, not the
    // print's format.
    EXPECT_EQ(pozycje.widok->filterDateFormat(), QString());
    // Reads the grid again: the reopened query and the still active filter must give the same rows
    // as before the print.
    EXPECT_EQ(towary.klucze(), widoczne);
    EXPECT_EQ(komunikaty.count(), 0);
}

// A number prints as its column shows it: a plain number by the column's own format, a figure of a
// known kind (a quantity) by its kind whatever the column's format.
TEST_F(PrintGrid, NumbersPrintAsTheirColumnsShowThem)
{
    Lista kursy{transakcja,
                QStringLiteral("SELECT FIRST 3 ID, CAST(ILOSC / 7.0 AS NUMERIC(18,6)) AS KURS, ILOSC "
                               "FROM T_PG_TOWAR WHERE ILOSC > 0 ORDER BY ID"),
                &owner};
    std::vector<GridColumnSpec> kolumny;
    // The specifications are copied, changed and set again as a whole. ILOSC gets the six-decimal
    // format too, although as a quantity it should not follow it; ID keeps its own.
    for (int i = 0; i < kursy.widok->columnCount(); ++i) {
        kolumny.push_back(kursy.widok->column(i));
        if (kolumny.back().field != u"ID")
            kolumny.back().displayFormat = QStringLiteral(",0.000000;-,0.000000");
    }
    kursy.widok->setColumns(kolumny);
    // Besides counting, klucze() waits until all rows are fetched, so the loop below can address
    // rows 0 to 2.
    ASSERT_EQ(kursy.klucze().size(), 3);
    QStringList naEkranie;
    for (int r = 0; r < 3; ++r)
        for (const char *pole : {"KURS", "ILOSC"})
            naEkranie << kursy.widok->displayText(r, kursy.widok->columnIndex(QLatin1String(pole)));
    // The first entry is KURS of row 0. A comma in it shows that the column format has taken
    // effect before the print is compared with it.
    ASSERT_TRUE(naEkranie.first().contains(u',')) << naEkranie.first().toStdString();

    TfrPrintGrid form(&owner);
    QStringList wydrukowane;
    przyPodgladzie([&](QWidget *) {
        // Without a prepared report the list stays empty and the checks below fail with a message.
        if (const vyn::report::PreparedReport *raport = form.pvPodglad->report())
            wydrukowane = raport->texts(0);
    });
    const TAppMapa p;
    form.PrintGrid(kursy.widok, nullptr, &p);
    for (const QString &tekst : std::as_const(naEkranie))
        EXPECT_TRUE(wydrukowane.contains(tekst))
            << tekst.toStdString() << " not in " << wydrukowane.join(u' ').toStdString();
}

// Values that try to change the statement print only the matching rows, without an SQL error.
TEST_F(PrintGrid, ValuesCannotChangeTheStatement)
{
    // The cases cover a text column, a number column given text, an empty table name and a table
    // the dictionary does not know. In the first one the quotes are doubled, so the whole value
    // stays one literal that no name equals.
    const std::pair<FilterCondition, const char *> przypadki[] = {
        {warunek("NAZWA", O::Equal, QStringLiteral("x') OR ('1'='1")), "T_PG_TOWAR"},
        {warunek("ILOSC", O::Equal, QStringLiteral("1 OR 1=1")), "T_PG_TOWAR"},
        {warunek("KOD", O::Equal, QStringLiteral("k1' OR '1'='1")), ""},
        {warunek("ILOSC", O::Equal, QStringLiteral("1) OR (1=1")), "T_PG_NIEZNANA"},
    };
    for (const auto &[c, tabela] : przypadki) {
        // Replaces the filter of the previous pass, so the cases do not add up.
        towary.widok->setFilter(jeden(c));
        towary.widok->setFilterActive(true);
        TfrPrintGrid form(&owner);
        // Stays -1 if the preview never opens, which keeps that failure apart from a preview with
        // 0 rows.
        int wiersze = -1;
        przyPodgladzie([&](QWidget *) { wiersze = towary.zapytanie->totalCount(); });
        const TAppMapa p{{"TABELA", tabela}};
        form.PrintGrid(towary.widok, nullptr, &p);
        EXPECT_EQ(wiersze, 0) << qPrintable(form.OstatnieZapytanie);
        EXPECT_EQ(komunikaty.count(), 0) << qPrintable(komunikaty.lastText());
    }
}

// A condition the database rejects: the user is told, and the list is as it was.
TEST_F(PrintGrid, RejectedConditionPutsEverythingBack)
{
    // The goods statement selects no such column, so the wrapped select fails in the database and
    // not in the form.
    FilterCondition c = warunek("BRAK_KOLUMNY", O::Equal, 1);
    towary.widok->setFilter(jeden(c));
    towary.widok->setFilterActive(true);
    TfrPrintGrid form(&owner);
    bool pokazany = false;
    // Compares the window with the form, because any modal window would reach this callback.
    przyPodgladzie([&](QWidget *okno) { pokazany = okno == &form; });
    const TAppMapa p{{"TABELA", "T_PG_TOWAR"}};
    form.PrintGrid(towary.widok, nullptr, &p);
    EXPECT_FALSE(pokazany);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie udało się przygotować wydruku listy."));
    EXPECT_EQ(towary.zapytanie->sql(), QString::fromLatin1(kTowary));
    EXPECT_TRUE(towary.zapytanie->isActive());
    EXPECT_EQ(towary.widok->filterDateFormat(), QString());
}

// The DISABLED_ prefix keeps this out of normal runs; GoogleTest runs it only when disabled tests
// are asked for.
TEST_F(PrintGrid, DISABLED_Screenshots)
{
    const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "TARVO_SCREENSHOTS names no folder";
    towary.widok->setFilter(jeden(warunek("NAZWA", O::Like, QStringLiteral("*łód*"))));
    towary.widok->setFilterActive(true);
    TfrPrintGrid form(&owner);
    przyPodgladzie([&form, folder](QWidget *) {
        form.resize(1200, 800);
        form.findChild<QAction *>(QStringLiteral("mi100"))->trigger();
        // Lets the new size and zoom be laid out and painted before the picture is taken.
        QTest::qWait(100);
        form.grab().save(folder + QStringLiteral("/printgrid_form.png"));
    });
    const TAppMapa p{{"TYTUL", "Towary i pozycje"}, {"UWAGI", "1"}, {"TABELA", "T_PG_TOWAR"}};
    form.PrintGrid(towary.widok, pozycje.widok, &p);
}

}   // namespace
