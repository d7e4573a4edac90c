// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pivot grid: fields from the presentation set (areas, allowed areas, captions, trend,
// date groups, alias, repository items), its default properties and the week groups.
#include "EditItem.h"
#include "PivotGrid.h"
#include "PivotTestSupport.h"
#include "uvynDevPivotEntity.h"
#include "uvynEditRepository.h"

#include <QDate>
#include <QTableView>

using namespace vyn::widgets;

namespace {

// The tests follow one path: describe the fields with zestaw, generate a grid under its own name,
// then read the resulting fields and cells from the grid's engine.
class PivotEntity : public PresentationTest
{
protected:
    // Generates the grid and looks the entity up again by name. The cast gives null for an object
    // of another type, and EXPECT_NE does not stop the test, so callers assert the pointer before
    // using it.
    TvynDevPivotEntity *pivot(const char *nazwa, const QString &zestawNazwa)
    {
        TvynParametry p = mapa(QStringLiteral("DEV_EXPRESS_PIVOT"), QString::fromLatin1(nazwa), zestawNazwa);
        EXPECT_EQ(generuj(p), 0);
        auto *e =
            dynamic_cast<TvynDevPivotEntity *>(TvynPresentationEntityManager::getObject(QString::fromLatin1(nazwa)));
        EXPECT_NE(e, nullptr);
        return e;
    }
    static int byCaption(const PivotEngine *engine, const QString &caption)
    {
        for (int i = 0; i < engine->fieldCount(); ++i)
            if (engine->field(i).caption == caption)
                return i;
        return -1;
    }
};

// Joins single areas into one flag set, so that the expected tables can list the allowed areas
// side by side.
PivotAreas areas(std::initializer_list<PivotArea> list)
{
    PivotAreas a;
    for (PivotArea x : list)
        a |= x;
    return a;
}

}   // namespace

TEST_F(PivotEntity, AreasTrendAndAllowedAreas)
{
    // Each entry holds a field name, its parameters and its flags. The first letter of AREA
    // decides, so "D" and "DATA" mean the same area. ALLOWED_AREAS is read letter by letter and
    // unknown letters are skipped: "xRC" gives row and column. An empty or unknown AREA puts the
    // field in the filter area, hidden.
    const QString z = zestaw("PV_OBSZARY",
                             {{"GRUPA", {{"AREA", "R"}, {"ALLOWED_AREAS", "xRC"}}, {}},
                              {"KWOTA", {{"AREA", "D"}, {"OPIS", "Kwota"}}, {"TREND"}},
                              {"ILOSC", {{"AREA", "DATA"}, {"OPIS", "Ilość"}, {"ALLOWED_AREAS", "DF"}}, {"TREND"}},
                              {"ID", {{"AREA", ""}}, {}},
                              {"DATA", {{"AREA", "X"}, {"OPIS", "Data"}}, {}},
                              {"ID", {{"AREA", "COLUMN"}, {"OPIS", "Numer"}}, {}}});
    TvynDevPivotEntity *e = pivot("PV_OBSZARY_1", z);
    ASSERT_NE(e, nullptr);
    const PivotEngine *engine = e->pivotGrid()->engine();
    // Six entries give seven fields: the trend of KWOTA is inserted right behind it and shifts the
    // later ones by one. ILOSC is marked TREND too but gets no extra field.
    ASSERT_EQ(engine->fieldCount(), 7);
    // Rows are in field order. Where ALLOWED_AREAS is absent, an ordinary field may go to the
    // column area only, even if it starts elsewhere, as Kwota does in the data area.
    const struct
    {
        const char *caption;
        PivotArea area;
        bool visible;
        PivotAreas allowed;
    } expected[] = {
        {"Grupa towarowa", PivotArea::Row, true, areas({PivotArea::Row, PivotArea::Column})},   // the table's OPIS
        {"Kwota", PivotArea::Data, true, areas({PivotArea::Column})},
        {"Kwota-trend", PivotArea::Filter, true, areas({PivotArea::Data})},
        {"Ilość", PivotArea::Data, true, areas({PivotArea::Data, PivotArea::Filter})},
        {"", PivotArea::Filter, false, areas({PivotArea::Column})},
        {"Data", PivotArea::Filter, false, areas({PivotArea::Column})},
        {"Numer", PivotArea::Column, true, areas({PivotArea::Column})},
    };
    for (int i = 0; i < 7; ++i) {
        const PivotField &f = engine->field(i);
        EXPECT_EQ(f.caption, QString::fromUtf8(expected[i].caption)) << i;
        EXPECT_EQ(f.area, expected[i].area) << i;
        EXPECT_EQ(f.visible, expected[i].visible) << i;
        EXPECT_EQ(f.allowedAreas, expected[i].allowed) << i;
        // Only the trend field, at index 2, shows a percentage change; the others show plain
        // values.
        EXPECT_EQ(f.variation, i == 2 ? PivotVariation::Percent : PivotVariation::None) << i;
    }
    // The trend reads the same column as the amount it belongs to, not one of its own.
    EXPECT_EQ(engine->field(2).fieldName, QStringLiteral("KWOTA"));
    // The trend field moves only into the data area; there it shows the change per column.
    PivotGrid *grid = e->pivotGrid();
    EXPECT_FALSE(grid->dropField(2, PivotArea::Row));
    ASSERT_TRUE(grid->dropField(2, PivotArea::Data));
    // Kwota, Ilość and now the trend.
    EXPECT_EQ(engine->dataFields().size(), 3u);
}

TEST_F(PivotEntity, DateGroupFields)
{
    const QString z = zestaw("PV_DATY",
                             {{"DATA", {{"AREA", "F"}, {"OPIS", "Data sprzedaży"}}, {"GROUP_INTERVAL"}},
                              {"GRUPA", {{"AREA", "R"}}, {}},
                              {"KWOTA", {{"AREA", "D"}}, {}}});
    TvynDevPivotEntity *e = pivot("PV_DATY_1", z);
    ASSERT_NE(e, nullptr);
    const PivotEngine *engine = e->pivotGrid()->engine();
    // The date field itself, its five group fields, then GRUPA and KWOTA: 1 + 5 + 2.
    ASSERT_EQ(engine->fieldCount(), 8);
    EXPECT_EQ(engine->field(0).caption, QStringLiteral("Data sprzedaży"));
    // Date groups may go anywhere but the data area, whatever the date field itself allows.
    const PivotAreas dates = areas({PivotArea::Column, PivotArea::Row, PivotArea::Filter});
    // The index counts within an area, not over the whole list: year and month are 0 and 1 among
    // the columns, while quarter, week and day are 0, 1 and 2 in the filter area.
    const struct
    {
        const char *name, *caption;
        PivotArea area;
        int index;
        PivotGroupInterval interval;
    } expected[] = {
        {"pvMainFieldData_Rok", "Data sprzedaży (Rok)", PivotArea::Column, 0, PivotGroupInterval::DateYear},
        {"pvMainFieldData_Kwartal", "Data sprzedaży (Kwartał)", PivotArea::Filter, 0, PivotGroupInterval::DateQuarter},
        {"pvMainFieldData_Miesiac", "Data sprzedaży (Miesiąc)", PivotArea::Column, 1, PivotGroupInterval::DateMonth},
        {"pvMainFieldData_Tydzien", "Data sprzedaży (Tydzień)", PivotArea::Filter, 1, PivotGroupInterval::Custom},
        {"pvMainFieldData_Dzien", "Data sprzedaży (Dzień)", PivotArea::Filter, 2, PivotGroupInterval::DateDay},
    };
    for (int i = 0; i < 5; ++i) {
        // Field 0 is the plain date, so the groups start at 1.
        const PivotField &f = engine->field(i + 1);
        EXPECT_EQ(f.name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(f.caption, QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(f.area, expected[i].area) << i;
        EXPECT_EQ(f.areaIndex, expected[i].index) << i;
        EXPECT_EQ(f.groupInterval, expected[i].interval) << i;
        EXPECT_EQ(f.allowedAreas, dates) << i;
        EXPECT_TRUE(f.visible);
        EXPECT_EQ(f.fieldName, QStringLiteral("DATA"));
    }
    // Only year (field 1) and month (field 3) start as columns, in that order. This is why the
    // group below is looked up by the path year, then month.
    EXPECT_EQ(engine->columnFields(), (std::vector<int>{1, 3}));
    // The result must be above 0, because index 0 stands for the total, as in the cellRows calls
    // of the week test.
    EXPECT_EQ(engine->findColumnGroup({2024, 3}) > 0, true);
}

TEST_F(PivotEntity, IsoWeekGroups)
{
    // ISO weeks start on Monday and belong to the year that holds their Thursday. So 1 January
    // 2021, a Friday, is still in week 53, and 30 December 2024, a Monday, is already in week 1.
    const struct
    {
        QDate date;
        int week;
    } cases[] = {
        {QDate(2020, 12, 31), 53}, {QDate(2021, 1, 1), 53}, {QDate(2024, 12, 30), 1},
        {QDate(2023, 1, 2), 1},    {QDate(2024, 1, 1), 1},  {QDate(2024, 3, 15), 11},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TvynDevPivotEntity::fieldData_TydzienGetGroupValue(c.date).toInt(), c.week)
            << qPrintable(c.date.toString());
        // The time of day must not move a date into the next week, hence the last minute of the
        // day.
        EXPECT_EQ(TvynDevPivotEntity::fieldData_TydzienGetGroupValue(QDateTime(c.date, QTime(23, 59))).toInt(), c.week);
    }
    // An empty value stays empty instead of falling into some numbered week.
    EXPECT_TRUE(TvynDevPivotEntity::fieldData_TydzienGetGroupValue(QVariant::fromValue(nullptr)).isNull());

    // DATA has no AREA here, yet its group fields are created and start in their usual areas, with
    // year and month as columns.
    const QString z =
        zestaw("PV_TYGODNIE", {{"DATA", {{"OPIS", "Data"}}, {"GROUP_INTERVAL"}}, {"ILOSC", {{"AREA", "D"}}, {}}});
    TvynDevPivotEntity *e = pivot("PV_TYGODNIE_1", z);
    ASSERT_NE(e, nullptr);
    PivotEngine *engine = e->pivotGrid()->engine();
    const int week = engine->fieldIndex(QStringLiteral("pvMainFieldData_Tydzien"));
    // The week starts in the filter area and has to become a row field before findRowGroup can
    // find its values.
    ASSERT_TRUE(engine->moveField(week, PivotArea::Row));
    // The year splits week 1 of 2023 from week 1 of 2024; the month field is put aside.
    ASSERT_TRUE(engine->moveField(engine->fieldIndex(QStringLiteral("pvMainFieldData_Miesiac")), PivotArea::Filter));
    // Group indexes hold only for the current layout, so they are looked up after the moves. Week
    // 1 is looked up again further down, once the year is gone too.
    const int w53 = engine->findRowGroup({53}), w1 = engine->findRowGroup({1});
    EXPECT_EQ(engine->cellRows(w53, 0).size(), 2u);   // 2020-12-31 and 2021-01-01
    EXPECT_EQ(engine->cellRows(w1, engine->findColumnGroup({2023})).size(), 1u);
    // The column is the calendar year of the date, not the ISO year. So 30 December 2024 stands
    // under 2024 together with 1 January, although its week 1 opens the ISO year 2025.
    EXPECT_EQ(engine->cellRows(w1, engine->findColumnGroup({2024})).size(), 2u);   // 2024-01-01, 2024-12-30
    // Without the year they share one group.
    ASSERT_TRUE(engine->moveField(engine->fieldIndex(QStringLiteral("pvMainFieldData_Rok")), PivotArea::Filter));
    // One row from 2023 and two from 2024 now fall together; the next check adds up their
    // quantities, 3 + 4 + 5 = 12.
    EXPECT_EQ(engine->cellRows(engine->findRowGroup({1}), 0).size(), 3u);
    EXPECT_EQ(engine->cellValue(engine->findRowGroup({1}), 0, 0).toDouble(), 3.0 + 4.0 + 5.0);
}

TEST_F(PivotEntity, AliasBindsEveryField)
{
    // ALIAS names the query column to read when it differs from the table field. Fields derived
    // from an entry, date groups and trend alike, must take over the same alias.
    const QString z = zestaw("PV_ALIAS",
                             {{"DATA", {{"ALIAS", "DZIEN_SPRZEDAZY"}, {"OPIS", "Dzień"}}, {"GROUP_INTERVAL"}},
                              {"KWOTA", {{"ALIAS", "WARTOSC"}, {"AREA", "D"}}, {"TREND"}}});
    TvynDevPivotEntity *e = pivot("PV_ALIAS_1", z);
    ASSERT_NE(e, nullptr);
    const PivotEngine *engine = e->pivotGrid()->engine();
    // Date with five groups at 0 to 5, then the amount at 6 and its trend at 7.
    ASSERT_EQ(engine->fieldCount(), 8);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(engine->field(i).fieldName, QStringLiteral("DZIEN_SPRZEDAZY")) << i;
    EXPECT_EQ(engine->field(6).fieldName, QStringLiteral("WARTOSC"));
    EXPECT_EQ(engine->field(7).fieldName, QStringLiteral("WARTOSC"));
    EXPECT_EQ(engine->field(7).caption, QStringLiteral("-trend"));   // the set's own, empty OPIS
    // Bound to the query's columns: the values arrive.
    EXPECT_EQ(engine->sourceRowCount(), 6);
    // Total row, total column, first data field: a field bound to a wrong column name would bring
    // no amounts here.
    EXPECT_DOUBLE_EQ(engine->cellValue(0, 0, 0).toDouble(), 300.0);
}

TEST_F(PivotEntity, RepositoryItemsAndDefaults)
{
    EditRepository repozytorium;
    // The set below does not name this item. GRUPA gets it through its table field, which is why
    // the name has to match exactly.
    EditItemPtr grupa = repozytorium.createItem(QStringLiteral("erPivotGrupa"), EditKind::Text);
    EditItemPtr kwota = repozytorium.createItem(QStringLiteral("erPivotKwota"), EditKind::Currency);
    kwota->changeProperties([](EditProperties &p) { p.displayFormat = QStringLiteral(",0.00 zł"); });
    // The current repository is shared by the whole program, so the old one is kept to be put
    // back.
    EditRepository *poprzednie = TvynEditRepository::repository();
    TvynEditRepository::setRepository(&repozytorium);
    // Three ways to an item: GRUPA takes the one from its table field, KWOTA names one in the set,
    // and ID names one that does not exist and ends up without any.
    const QString z = zestaw("PV_REPO",
                             {{"GRUPA", {{"AREA", "R"}}, {}},
                              {"KWOTA", {{"AREA", "D"}, {"REPOSITORY", "erPivotKwota"}}, {}},
                              {"ID", {{"AREA", "F"}, {"REPOSITORY", "erNieMaTakiego"}}, {}}});
    TvynDevPivotEntity *e = pivot("PV_REPO_1", z);
    // Put back before the ASSERT below, which leaves the test on failure and would otherwise keep
    // the shared pointer on a local repository that is about to be destroyed.
    TvynEditRepository::setRepository(poprzednie);
    ASSERT_NE(e, nullptr);
    PivotGrid *grid = e->pivotGrid();
    const PivotEngine *engine = grid->engine();
    EXPECT_TRUE(engine->field(0).repositoryItem == grupa.get());   // from the table field
    EXPECT_TRUE(engine->field(1).repositoryItem == kwota.get());
    EXPECT_TRUE(engine->field(2).repositoryItem.isNull());
    // A money field shows as money in every list, whatever its item's format says.
    EXPECT_EQ(engine->cellText(0, 0, 0), QStringLiteral("300,00"));

    // From here on the defaults of a generated grid are checked: it is named after the entity,
    // belongs to the form okno, and is the very object that getPointer returns.
    EXPECT_EQ(grid->objectName(), QStringLiteral("PV_REPO_1"));
    EXPECT_EQ(grid->parent(), &okno);
    EXPECT_EQ(e->getPointer(), grid);
    EXPECT_EQ(grid->font().family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(grid->isFlat());
    EXPECT_TRUE(grid->multiSelect());
    EXPECT_FALSE(grid->headerMenuBuiltIn());
    EXPECT_TRUE(engine->localeSort());
    // Locale sorting places Ł next to L; by plain character codes it would come after Z.
    EXPECT_EQ(grid->tableView()->model()->index(1, 0).data().toString(), QStringLiteral("Łożyska"));
}
