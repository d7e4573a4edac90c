// SPDX-License-Identifier: GPL-3.0-or-later
// The chart and card views of the generated grid, built from presentation sets over a real query.
#include "DomainTest.h"
#include "EditItem.h"
#include "FbQuery.h"
#include "GridCardView.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "TestDatabase.h"
#include "uvynDbTable.h"
#include "uvynDevGridViews.h"
#include "uvynEditRepository.h"
#include "uvynInterface.h"
#include "uvynPresentationSet.h"

#include <QTest>
#include <cmath>

using namespace vyn::widgets;

namespace {

// One presentation set in short form, written positionally as field, key/value parameters,
// attributes and, where needed, the table. `{"KWOTA", {{"ALIAS", "SUMA"}}, {"WYKRES_SERIA"}}` is a
// set on KWOTA with one parameter and one attribute. `table` stays last because its default lets
// nearly all sets leave it out. The pointers own nothing, so they have to point at text that
// outlives the set, as literals do.
struct Set
{
    const char *field;
    std::vector<std::pair<const char *, const char *>> params;
    std::vector<const char *> attrs;
    const char *table = "T_SPRZEDAZ";
};

// Each test turns short sets into a presentation set list, has a chart or card view built from it
// over the open query, and reads the finished view back. `params` carries the settings of the
// whole view and lives as long as the test, so a value put there also acts on later builds in the
// same test until it is replaced or deleted.
class DevGridViews : public DomainTest
{
protected:
    // The order of these members matters: the transaction needs the attachment, the query the
    // transaction and the data source the query. Destruction runs backwards, so the grid goes
    // before the data its views read.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr{db, vyn::fb::FbTransactionMode::ReadOnly};
    // KWOTA is selected a second time as SUMA, so the alias test has another field with the same
    // values. ORDER BY ID fixes the record positions that the `rowText` checks count on.
    vyn::fb::FbQuery query{
        tr, QStringLiteral("SELECT ID, REGION, MIESIAC, KWOTA, NAZWA, KWOTA AS SUMA FROM T_SPRZEDAZ ORDER BY ID")};
    vyn::rtl::DataSource source{&query};
    GridControl grid;
    TvynParametry params;

    static void SetUpTestSuite()
    {
        // Field descriptions: NAZWA is a series by its description, REGION has a caption.
        if (MTabel->get(QStringLiteral("T_SPRZEDAZ")))
            return;
        // Reached only when the table has no description yet, so a repeated suite set-up does not
        // add it twice.
        auto *t = new TvynDbTable(&registry(), QStringLiteral("T_SPRZEDAZ"), QStringLiteral("SPR"));
        for (const char *f : {"ID", "REGION", "MIESIAC", "KWOTA", "NAZWA"})
            t->setPole(QString::fromLatin1(f));
        // Each entry ends with a comma, the last one too. This caption and group are what REGION
        // falls back on when a set names neither, giving "Region" in the chart and [Sprzedaż] in
        // the card.
        t->setParametry(QStringLiteral("REGION"), QStringLiteral("OPIS=Region,GRUPA=Sprzedaż,"));
        t->setAtrybuty(QStringLiteral("MIESIAC"), QStringLiteral("WYKRES_GRUPA,"));
        // This attribute keeps ID out of the card rows even when a set asks for the field.
        t->setAtrybuty(QStringLiteral("ID"), QStringLiteral("NIEDOSTEPNE,"));
        MTabel->add(t);
    }

    // A fatal failure in SetUp makes GoogleTest skip the test body, so no view is ever built over
    // a query that did not open.
    void SetUp() override { ASSERT_TRUE(query.open()); }

    // Keeps the order of the given sets, which the tests rely on for the order of series, groups
    // and rows. The list's name comes back as the start of the view's object name, as in
    // PRES_TEST_C for a chart and PRES_TEST_K for a card.
    TvynPresentationSetList list(std::initializer_list<Set> sets)
    {
        TvynPresentationSetList l(&registry(), QStringLiteral("PRES_TEST"));
        for (const Set &s : sets) {
            TvynMap<QString> p;
            // Keys are plain ASCII, but values may hold Polish letters such as "Sprzedaż" and so
            // must be read as UTF-8.
            for (const auto &[k, v] : s.params)
                p.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
            TvynSet<QString> a;
            for (const char *attr : s.attrs)
                a.Ins(QString::fromLatin1(attr));
            l.add(TvynPresentationSet(QString::fromLatin1(s.table), QString::fromLatin1(s.field), p, a));
        }
        return l;
    }

    // Overwrites a value already there, so a loop or a second build in one test can set the same
    // key again.
    void param(const char *key, const char *value)
    {
        params.InsOvr(QString::fromLatin1(key), QString::fromUtf8(value));
    }

    // The set list is a local that is gone when the caller reads the view, so a finished view must
    // not depend on it. Each call makes another view for the same grid; earlier ones are not
    // deleted here.
    GridChartView *chart(std::initializer_list<Set> sets)
    {
        TvynPresentationSetList l = list(sets);
        return TvynDevGridViews::chartGrid(&registry(), l, &params, &source, &grid);
    }

    GridCardView *card(std::initializer_list<Set> sets)
    {
        TvynPresentationSetList l = list(sets);
        return TvynDevGridViews::cardGrid(&registry(), l, &params, &source, &grid);
    }

    // The captions of the category rows and, after each, its data rows' fields.
    static QStringList structure(const GridCardView &v)
    {
        // Flattens the view to text such as [Inne informacje], NAZWA, KWOTA. Only category rows
        // are followed, so a caption row never shows up here and has to be checked through
        // `row(0)`.
        QStringList out;
        for (int r = 0; r < v.rowCount(); ++r) {
            const GridCardRow row = v.row(r);
            if (row.kind == CardRowKind::Category) {
                out << QLatin1Char('[') + row.caption + QLatin1Char(']');
                for (int data : v.categoryRows(r))
                    out << v.row(data).field;
            }
        }
        return out;
    }
};

TEST_F(DevGridViews, ChartSeriesAndGroupsFromSetsAndFieldDescriptions)
{
    // Sets without a chart attribute of their own or from a description add nothing, and a set on
    // a table nobody described must not break the build either.
    GridChartView *none = chart({{"REGION", {}, {}}, {"KWOTA", {}, {}}, {"OPIS", {}, {}, "NIE_MA_TAKIEJ"}});
    EXPECT_EQ(none->objectName(), QStringLiteral("PRES_TEST_C"));
    EXPECT_EQ(none->seriesCount(), 0);
    EXPECT_EQ(none->dataGroupCount(), 0);

    // Both attributes: a series and a group on the same field; MIESIAC is a group by its description.
    GridChartView *both =
        chart({{"REGION", {{"OPIS", "Regiony"}}, {"WYKRES_SERIA", "WYKRES_GRUPA"}}, {"MIESIAC", {}, {}}});
    // REGION gives one series and one group, MIESIAC a second group. The counts are asserted
    // because the checks below index into them.
    ASSERT_EQ(both->seriesCount(), 1);
    ASSERT_EQ(both->dataGroupCount(), 2);
    EXPECT_EQ(both->series(0).field, QStringLiteral("REGION"));
    EXPECT_EQ(both->dataGroup(0).field, QStringLiteral("REGION"));
    // The set's own OPIS wins over the caption "Region" from the field description.
    EXPECT_EQ(both->series(0).displayText, QStringLiteral("Regiony"));
    EXPECT_EQ(both->dataGroup(1).field, QStringLiteral("MIESIAC"));

    // Item settings: caption from the field description, sort order, hidden, customisation.
    GridChartView *items = chart({{"REGION",
                                   {{"CHART_SORT_ORDER", "DESCENDING"}},
                                   {"WYKRES_GRUPA", "UKRYTE", "CHART_VISIBLE_FOR_CUSTOMIZATION"}},
                                  {"KWOTA", {{"CHART_SORT_ORDER", "descending"}}, {"WYKRES_SERIA"}}});
    const GridChartDataGroup g = items->dataGroup(0);
    // No OPIS in this set, so the caption comes from the field description.
    EXPECT_EQ(g.displayText, QStringLiteral("Region"));
    EXPECT_EQ(g.sortOrder, ChartSortOrder::Descending);
    EXPECT_FALSE(g.visible);
    EXPECT_TRUE(g.visibleForCustomization);
    // Sort orders compare by exact case: "DESCENDING" above is taken, "descending" here leaves the
    // series unsorted.
    EXPECT_EQ(items->series(0).sortOrder, ChartSortOrder::None);
    EXPECT_TRUE(items->series(0).visible);
    EXPECT_FALSE(items->series(0).visibleForCustomization);
}

TEST_F(DevGridViews, ChartDiagramAndGroupOrderFromParameters)
{
    // Only the exact upper-case names choose a diagram; "line" and the empty text both end as a
    // column chart.
    const struct
    {
        const char *value;
        ChartDiagram diagram;
    } diagrams[] = {{"LINE", ChartDiagram::Line}, {"line", ChartDiagram::Column}, {"BAR", ChartDiagram::Bar},
                    {"AREA", ChartDiagram::Area}, {"PIE", ChartDiagram::Pie},     {"", ChartDiagram::Column}};
    for (const auto &c : diagrams) {
        param("WYKRES_DIAGRAM", c.value);
        // Built without any sets, since the diagram depends on the parameter alone.
        EXPECT_EQ(chart({})->activeDiagram(), c.diagram) << c.value;
    }
    // Removed so that the ordering checks below run without a diagram setting.
    params.Del(QStringLiteral("WYKRES_DIAGRAM"));

    // Named groups move to the front and the others follow in set order: REGION, MIESIAC, NAZWA
    // becomes MIESIAC, REGION, NAZWA.
    param("WYKRES_GRUPY_KOLEJNOSC", "MIESIAC");
    GridChartView *v = chart({{"REGION", {}, {"WYKRES_GRUPA"}}, {"MIESIAC", {}, {}}, {"NAZWA", {}, {"WYKRES_GRUPA"}}});
    ASSERT_EQ(v->dataGroupCount(), 3);
    EXPECT_EQ(v->dataGroup(0).field, QStringLiteral("MIESIAC"));
    EXPECT_EQ(v->dataGroup(1).field, QStringLiteral("REGION"));
    EXPECT_EQ(v->dataGroup(2).field, QStringLiteral("NAZWA"));

    // Blanks separate too; names of no group are skipped.
    param("WYKRES_GRUPY_KOLEJNOSC", "NAZWA BRAK,MIESIAC");
    // The parameter now splits into NAZWA, BRAK and MIESIAC. BRAK matches no group and drops out,
    // and REGION, which is not named, goes last.
    v = chart({{"REGION", {}, {"WYKRES_GRUPA"}}, {"MIESIAC", {}, {}}, {"NAZWA", {}, {"WYKRES_GRUPA"}}});
    EXPECT_EQ(v->dataGroup(0).field, QStringLiteral("NAZWA"));
    EXPECT_EQ(v->dataGroup(1).field, QStringLiteral("MIESIAC"));
    EXPECT_EQ(v->dataGroup(2).field, QStringLiteral("REGION"));
}

TEST_F(DevGridViews, SummaryKindsAndAlias)
{
    // Regions sorted ascending: "Południe" (25, 5, 30), "Północ" (10, 40).
    const struct
    {
        // `south` and `north` are the expected values for "Południe" and "Północ". An empty or
        // unknown kind, "max" in lower case included, falls back to the sum: 25 + 5 + 30 = 60 and
        // 10 + 40 = 50. The averages are 60 / 3 = 20 and 50 / 2 = 25.
        const char *kind;
        double south, north;
    } cases[] = {{"MAX", 30, 40}, {"", 60, 50}, {"MIN", 5, 10}, {"COUNT", 3, 2}, {"AVERAGE", 20, 25}, {"max", 60, 50}};
    for (const auto &c : cases) {
        GridChartView *v = chart(
            {{"REGION", {}, {"WYKRES_GRUPA"}}, {"KWOTA", {{"CHART_GROUP_SUMMARY_KIND", c.kind}}, {"WYKRES_SERIA"}}});
        ASSERT_EQ(v->categoryCount(), 2) << c.kind;
        EXPECT_EQ(v->categoryText(0), QStringLiteral("Południe"));
        // The first index is the series, the second the category.
        EXPECT_DOUBLE_EQ(v->value(0, 0), c.south) << c.kind;
        EXPECT_DOUBLE_EQ(v->value(0, 1), c.north) << c.kind;
    }

    // With ALIAS the series reads the field SUMA instead of KWOTA, and the alias also becomes the
    // value caption format.
    GridChartView *v = chart({{"KWOTA", {{"ALIAS", "SUMA"}}, {"WYKRES_SERIA"}}, {"MIESIAC", {}, {}}});
    ASSERT_EQ(v->seriesCount(), 1);
    EXPECT_EQ(v->series(0).field, QStringLiteral("SUMA"));
    EXPECT_EQ(v->series(0).valueCaptionFormat, QStringLiteral("SUMA"));
    ASSERT_EQ(v->categoryCount(), 2);   // by MIESIAC
    // The same five amounts split by month: 35 + 75 = 110, as 60 + 50 by region.
    EXPECT_DOUBLE_EQ(v->value(0, 0), 35);
    EXPECT_DOUBLE_EQ(v->value(0, 1), 75);
    // Without an alias the value caption format stays empty.
    EXPECT_TRUE(chart({{"KWOTA", {}, {"WYKRES_SERIA"}}})->series(0).valueCaptionFormat.isEmpty());
}

TEST_F(DevGridViews, CardCategoriesFollowGroups)
{
    // No set here has a group, so both visible fields land in the default category. ID is left out
    // because of its field description.
    GridCardView *v = card({{"NAZWA", {}, {}}, {"KWOTA", {{"OPIS", "Kwota"}}, {}}, {"ID", {}, {}}});
    EXPECT_EQ(v->objectName(), QStringLiteral("PRES_TEST_K"));
    EXPECT_EQ(structure(*v),
              (QStringList{QStringLiteral("[Inne informacje]"), QStringLiteral("NAZWA"), QStringLiteral("KWOTA")}));
    EXPECT_EQ(v->row(v->categoryRows(0).value(1)).caption, QStringLiteral("Kwota"));
    // The width used when CARD_WIDTH is not given.
    EXPECT_EQ(v->cardWidth(), 350);
    for (int r = 0; r < v->rowCount(); ++r)
        EXPECT_NE(v->row(r).kind, CardRowKind::Caption);

    // Renames the default category that takes the fields without a group.
    param("CARD_DOMYSLNA_GRUPA_CAPTION", "Pozostałe");
    param("CARD_WIDTH", "220");
    // Categories appear in the order in which the sets first need them: the default for NAZWA,
    // then Sprzedaż, then Kwoty.
    v = card({{"NAZWA", {}, {}}, {"REGION", {}, {}}, {"KWOTA", {{"GRUPA", "Kwoty"}}, {}}});
    // REGION's group comes from its field description.
    EXPECT_EQ(structure(*v),
              (QStringList{QStringLiteral("[Pozostałe]"), QStringLiteral("NAZWA"), QStringLiteral("[Sprzedaż]"),
                           QStringLiteral("REGION"), QStringLiteral("[Kwoty]"), QStringLiteral("KWOTA")}));
    EXPECT_EQ(v->cardWidth(), 220);
    for (int r = 0; r < v->rowCount(); ++r) {
        if (v->row(r).kind == CardRowKind::Category) {
            EXPECT_TRUE(v->row(r).expanded);
        }
    }
}

TEST_F(DevGridViews, CardCaptionRow)
{
    // A caption set in a group of its own: the category row stays, empty.
    GridCardView *v = card({{"NAZWA", {{"GRUPA", "Tytuł"}, {"ALIAS", "NAZWA"}}, {"CARD_CAPTION"}}, {"KWOTA", {}, {}}});
    // Guards the read of row 0, where the caption row has to be.
    ASSERT_GE(v->rowCount(), 1);
    const GridCardRow caption = v->row(0);
    EXPECT_EQ(caption.kind, CardRowKind::Caption);
    EXPECT_EQ(caption.field, QStringLiteral("NAZWA"));
    EXPECT_FALSE(caption.captionVisible);
    // NAZWA is missing under [Tytuł] because it has become the caption row, which `structure` does
    // not list.
    EXPECT_EQ(structure(*v),
              (QStringList{QStringLiteral("[Tytuł]"), QStringLiteral("[Inne informacje]"), QStringLiteral("KWOTA")}));
    // The caption row shows the field's value, here from the first record by ID.
    EXPECT_EQ(v->rowText(0, 0), QStringLiteral("Alfa"));

    // CARD_CAPTION as a parameter gives a fixed text, so the caption row has no field; as an
    // attribute, above, it binds the row to the set's field.
    param("CARD_CAPTION", "Sprzedaż");
    v = card({{"KWOTA", {}, {}}});
    EXPECT_EQ(v->row(0).kind, CardRowKind::Caption);
    EXPECT_EQ(v->row(0).caption, QStringLiteral("Sprzedaż"));
    EXPECT_TRUE(v->row(0).field.isEmpty());
}

TEST_F(DevGridViews, CardGroupOrder)
{
    // A named list, because the same sets are built twice and only the order parameter may differ.
    const std::initializer_list<Set> sets = {
        {"NAZWA", {{"GRUPA", "A"}}, {}}, {"KWOTA", {{"GRUPA", "B b"}}, {}}, {"MIESIAC", {}, {}}};
    // Only commas separate here, unlike in the chart's group order, since "B b" is one group name.
    // X and Y match no group and are skipped without a message.
    param("CARD_GRUPY_KOLEJNOSC", "X,Inne informacje,B b,Y,A");
    GridCardView *v = card(sets);
    EXPECT_EQ(structure(*v),
              (QStringList{QStringLiteral("[Inne informacje]"), QStringLiteral("MIESIAC"), QStringLiteral("[B b]"),
                           QStringLiteral("KWOTA"), QStringLiteral("[A]"), QStringLiteral("NAZWA")}));
    // Has to be checked before the second build, which does log this message.
    EXPECT_FALSE(logged(QStringLiteral("Nie zmieniono kolejności grup")));

    // "Inne informacje" is not named, so the whole order is refused and the set order stays. The
    // chart differs: it puts unnamed groups behind the named ones.
    param("CARD_GRUPY_KOLEJNOSC", "B b,A");
    v = card(sets);
    EXPECT_EQ(structure(*v),
              (QStringList{QStringLiteral("[A]"), QStringLiteral("NAZWA"), QStringLiteral("[B b]"),
                           QStringLiteral("KWOTA"), QStringLiteral("[Inne informacje]"), QStringLiteral("MIESIAC")}));
    EXPECT_TRUE(loggedError(QStringLiteral("Nie zmieniono kolejności grup w funkcji TvynDevGridEntity::cardGrid")));
}

TEST_F(DevGridViews, CardBuildStopsAtABadWidthAndStillShows)
{
    // The repository pointer is static while `repo` is local to this test, so it is reset below
    // before `repo` goes out of scope.
    EditRepository repo;
    TvynEditRepository::setRepository(&repo);
    repo.createItem(QStringLiteral("KWOTA_EDIT"), EditKind::Currency);
    // Not a number, so the build logs an error naming the key and keeps the view's width.
    param("CARD_WIDTH", "abc");
    param("CARD_LAYOUT_DIRECTION", "VERTICAL");
    GridCardView *v = card(
        {{"NAZWA", {}, {}}, {"KWOTA", {{"REPOSITORY", "KWOTA_EDIT"}}, {}}, {"REGION", {{"REPOSITORY", "BRAK"}}, {}}});
    TvynEditRepository::setRepository(nullptr);
    EXPECT_EQ(structure(*v).size(), 5);   // REGION in its description's group
    // The rows are [Inne informacje], NAZWA, KWOTA, [Sprzedaż], REGION. Row 2 found its edit item
    // by name; row 4 asked for BRAK, which the repository does not have, and simply goes without
    // one.
    EXPECT_TRUE(v->row(2).item);
    EXPECT_FALSE(v->row(4).item);
    // The update bracket must be closed even after the bad width, or the view would stay stuck in
    // its updating state.
    EXPECT_FALSE(v->isUpdating());
    EXPECT_EQ(v->cardLayoutDirection(), CardLayoutDirection::Vertical);
    EXPECT_EQ(v->cardWidth(), 200);   // the view's own default stays
    EXPECT_TRUE(loggedError(QStringLiteral("CARD_WIDTH")));

    grid.addLevel(QStringLiteral("level0"), QStringLiteral("Karta"), v);
    grid.resize(600, 400);
    grid.show();
    // Visibility is checked only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->cardCount(), 5);
    // The third record by ID; row 1 is NAZWA, since row 0 is the category.
    EXPECT_EQ(v->rowText(2, 1), QStringLiteral("Gamma"));
}

}   // namespace
