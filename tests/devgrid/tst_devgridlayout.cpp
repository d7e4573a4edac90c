// SPDX-License-Identifier: GPL-3.0-or-later
// Layout files of the generated grid and the keys of the selected and neighbouring records.
#include "DevGridTest.h"
#include "GridControl.h"
#include "GridTableView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vyn::widgets;

namespace {

// Every test gets its own temporary directory, deleted with the fixture, so a layout file saved by
// one test cannot be restored by another.
class DevGridLayout : public DevGridTest
{
protected:
    QTemporaryDir dir;
    // The trailing slash is part of the value: file names are appended to it directly, and
    // INI_PATH is passed in the same form.
    QString path() const { return dir.path() + u'/'; }

    // The cast gives null for a level that is not a GridTableView, and the callers dereference the
    // result, so ask for table levels only.
    static GridTableView *view(TvynDevGridEntity &e, int level = 0)
    {
        return qobject_cast<GridTableView *>(e.getGrid()->levelView(level));
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(DevGridLayout, TableAndChartLevelsSaveOneFileEachAndCardsNone)
{
    // "TCK" makes three levels. Saving leaves a file for T and one for C; the K level has to
    // survive the loading below without one.
    auto e = entity({{"ID"}, {"KOD", {}, {"WYKRES_GRUPA"}}, {"CENA", {}, {"WYKRES_SERIA"}}},
                    {{"POZIOMY", "TCK"}, {"INI_PATH", path().toUtf8().constData()}});
    e->zapiszUklad();
    const QString lista = e->getVisualSetName();
    EXPECT_EQ(files(), (QStringList{lista + QStringLiteral("_C.ini"), lista + QStringLiteral("_T.ini")}));

    // A card file is never read either.
    QFile karta(path() + lista + QStringLiteral("_K.ini"));
    // Saving makes no such file, so it is written by hand, with content that is no layout.
    ASSERT_TRUE(karta.open(QIODevice::WriteOnly));
    karta.write("garbage");
    karta.close();
    e->wczytajUklad();
    EXPECT_EQ(e->getGrid()->levelCount(), 3);
}

TEST_F(DevGridLayout, WithoutIniPathNothingIsSavedOrRestored)
{
    const QString przed = QDir::currentPath();
    // A file saved under an empty path would land in the current directory. Moving that to the
    // temporary directory lets files() see it; the setting is process-wide, hence the return to
    // the old one at the end.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    auto e = entity({{"ID"}, {"KOD"}});
    e->zapiszUklad();
    e->wczytajUklad();
    EXPECT_TRUE(files().isEmpty());
    QDir::setCurrent(przed);
}

TEST_F(DevGridLayout, RestoreNeitherAddsNorRemovesColumnsAndLeavesFilterAndSummaries)
{
    const QByteArray sciezka = path().toUtf8();
    // The SUM footer here and the filter set below give the save something to leave out; without
    // them the two checks on the file's text would prove nothing.
    auto szeroki = entity({{"ID"}, {"KOD"}, {"NAZWA"}, {"CENA", {}, {"SUM"}}}, {{"INI_PATH", sciezka.constData()}});
    GridTableView &w = *view(*szeroki);
    w.setColumnWidth(w.columnIndex(QStringLiteral("T_T_GE_TOWAR_KOD")), 123);
    FilterItemList filtr;
    filtr.addCondition({QStringLiteral("T_T_GE_TOWAR_KOD"), QStringLiteral("KOD"), FilterOperator::Equal,
                        QStringLiteral("X1"), QString()});
    w.setFilter(filtr);
    szeroki->zapiszUklad();
    const QString plik = path() + szeroki->getVisualSetName() + QStringLiteral("_T.ini");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tresc = f.readAll();
    // The bracket is left open so that any section whose name merely begins this way is caught
    // too.
    EXPECT_FALSE(tresc.contains("[Filter"));
    EXPECT_FALSE(tresc.contains("[Summaries"));

    // A narrower view over the same file: gains no column, keeps its own filter and footer.
    auto waski = entity({{"ID"}, {"KOD"}}, {{"INI_PATH", sciezka.constData()}});
    GridTableView &v = *view(*waski);
    FilterItemList wlasny;
    wlasny.addCondition(
        {QStringLiteral("T_T_GE_TOWAR_ID"), QStringLiteral("ID"), FilterOperator::Greater, 12, QString()});
    v.setFilter(wlasny);
    // The file name comes from the visual set name, so the layout has to be copied under the
    // second grid's name. QFile::copy does not overwrite, so the two names must differ.
    ASSERT_TRUE(QFile::copy(plik, path() + waski->getVisualSetName() + QStringLiteral("_T.ini")));
    waski->wczytajUklad();
    // The file describes four columns and the view has two: the count stays 2, while KOD takes
    // over the width 123.
    EXPECT_EQ(v.columnCount(), 2);
    EXPECT_EQ(v.columnWidth(v.columnIndex(QStringLiteral("T_T_GE_TOWAR_KOD"))), 123);
    EXPECT_EQ(v.filter(), wlasny);

    // A wider view over a narrower file loses no column.
    waski->zapiszUklad();
    auto trzeci = entity({{"ID"}, {"KOD"}, {"NAZWA"}}, {{"INI_PATH", sciezka.constData()}});
    ASSERT_TRUE(QFile::copy(path() + waski->getVisualSetName() + QStringLiteral("_T.ini"),
                            path() + trzeci->getVisualSetName() + QStringLiteral("_T.ini")));
    trzeci->wczytajUklad();
    EXPECT_EQ(view(*trzeci)->columnCount(), 3);
    // Column 2 is NAZWA, which the two-column file does not mention; it must stay visible, not
    // just present.
    EXPECT_TRUE(view(*trzeci)->isColumnVisible(2));
}

TEST_F(DevGridLayout, SavedLayoutIsRestoredAtConstruction)
{
    const QByteArray sciezka = path().toUtf8();
    auto pierwszy = entity({{"ID"}, {"KOD"}}, {{"INI_PATH", sciezka.constData()}});
    view(*pierwszy)->setColumnWidth(1, 77);
    pierwszy->zapiszUklad();

    // The parameters are filled in by hand because PARAM_SET must repeat the first grid's set
    // name: that leads the second grid to the same file.
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
    p.Ins(QStringLiteral("FRAME_NAME"), QStringLiteral("frPonownie"));
    p.Ins(QStringLiteral("VIEW"), QStringLiteral("T_GE_TOWAR"));
    p.Ins(QStringLiteral("PARAM_SET"), pierwszy->getVisualSetName());
    p.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.Ins(QStringLiteral("INI_PATH"), path());
    TvynDevGridEntity drugi(&registry(), &p);
    // No wczytajUklad() is called, so the 77 can only come from the constructor.
    EXPECT_EQ(view(drugi)->columnWidth(1), 77);
}

TEST_F(DevGridLayout, SelectedKeysOfAGroupedViewAsCommaText)
{
    auto e = entity({{"ID"}, {"KOD"}, {"NAZWA"}}, {{"MULTI_SELECT", "1"}});
    owner.show();
    GridTableView &v = *view(*e);
    v.setColumnGroupIndex(v.columnIndex(QStringLiteral("T_T_GE_TOWAR_KOD")), 0);
    v.expandAll();
    v.clearSelection();
    // The outer loop runs over the keys, so the rows are selected in the order 12, 15, 18 wherever
    // the grouping has put them.
    for (int klucz : {12, 15, 18})
        for (int r = 0; r < v.rowCount(); ++r)
            if (v.isDataRow(r) && v.value(r, 0).toInt() == klucz)
                v.selectRow(r);
    for (int r = 0; r < v.rowCount(); ++r)
        if (!v.isDataRow(r)) {
            v.selectRow(r);   // a group row adds nothing
            break;
        }
    TvynMap<QString> wartosci;
    e->getId(wartosci);
    EXPECT_EQ(wartosci.Val(QStringLiteral("_PK_LIST"), QString()), QStringLiteral("12,15,18"));

    // A _PK_LIST already present wins over the selection: "7" stays.
    TvynMap<QString> zWpisem;
    zWpisem.Ins(QStringLiteral("_PK_LIST"), QStringLiteral("7"));
    e->getId(zWpisem);
    EXPECT_EQ(zWpisem.Val(QStringLiteral("_PK_LIST"), QString()), QStringLiteral("7"));
}

TEST_F(DevGridLayout, SelectionInOrderAndAKeyNamedOnlyThroughAlias)
{
    auto e = entity({{"NUMER", {{"ALIAS", "ID"}}}, {"KOD"}}, {{"MULTI_SELECT", "1"}});
    owner.show();
    GridTableView &v = *view(*e);
    // Row 3 is selected before row 1, so "4,2" is the order of selection; row order would give
    // "2,4".
    v.selectRow(3, false);
    v.selectRow(1);
    TvynMap<QString> wartosci;
    e->getId(wartosci);
    EXPECT_EQ(wartosci.Val(QStringLiteral("_PK_LIST"), QString()), QStringLiteral("4,2"));
}

TEST_F(DevGridLayout, PoprzedniGivesTheNeighboursKeyAndLeavesTheFocus)
{
    auto e = entity({{"ID"}, {"KOD"}});
    GridTableView &v = *view(*e);
    int wiersze = 0;
    QTRY_VERIFY((wiersze = v.rowCount()) == 5);
    // The neighbour is the row after the focused one: focus 1 gives row 2 (key 18), focus 0 gives
    // row 1 (key 15). The last row, 4, has none after it and falls back to row 3 (key 21).
    struct Case
    {
        int focus, key;
    } cases[] = {{4, 21}, {1, 18}, {0, 15}};
    for (const Case &c : cases) {
        v.setFocusedRow(c.focus);
        TvynMap<QString> wartosci;
        wartosci.Ins(QStringLiteral("POPRZEDNI"), QStringLiteral("1"));
        EXPECT_EQ(e->getId(wartosci), c.key) << c.focus;
        EXPECT_EQ(v.focusedRow(), c.focus);
        EXPECT_FALSE(wartosci.Exs(QStringLiteral("_PK_LIST")));
    }
    // Without the POPRZEDNI entry the result is the focused row's own key.
    v.setFocusedRow(2);
    TvynMap<QString> puste;
    EXPECT_EQ(e->getId(puste), 18);
}

}   // namespace
