// SPDX-License-Identifier: GPL-3.0-or-later
// The order and data-collector definitions: the five records, the five sets and their SQL, the two
// collector conditions, the five list actions and the serial-number list.
#include "GeneratedViewTest.h"
#include "Texts.h"
#include "uvynDbTable.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"

namespace {

// The first test reads loaded definitions directly and compares their fields, attributes and
// generated SQL; the second runs the list actions and inspects the parameters they fill and the
// grids they leave behind. Both lean on the inherited helpers for lookup and for turning maps,
// sets and grids into comparable text.
class Orders : public GeneratedViewTest
{
protected:
    static QString selectOf(const char *set)
    {
        // The parameter hides the inherited set(), hence the qualified call. simplified() folds
        // line breaks and repeated spaces, so expectations can be written on one line.
        return TvynSqlEngine::makeSelectClause(DefinitionsTest::set(QString::fromLatin1(set))).simplified();
    }
};

}   // namespace

TEST_F(Orders, RecordsAndSets)
{
    // An empty alias matters for the SQL: DOKUMENTY_KOLEKTOR columns come out as DKL.ID, while
    // V_DKL_WYDANIA, having no alias, prefixes its columns with its full name.
    const struct
    {
        const char *name, *alias;
        int fields;
    } records[] = {{"DOKUMENTY_KOLEKTOR", "DKL", 17},
                   {"NSR_ZSZ", "NSRZSZ", 4},
                   {"V_DKL_WYDANIA", "", 11},
                   {"V_NUMERY_SERYJNE", "", 76},
                   {"V_ZAMOWIENIA_SZCZEGOLY", "ZSZ", 78}};
    for (const auto &r : records) {
        TvynDbTable *t = table(QString::fromLatin1(r.name));
        ASSERT_NE(t, nullptr) << r.name;
        EXPECT_EQ(t->getAlias(), QString::fromLatin1(r.alias)) << r.name;
        EXPECT_EQ(int(t->pola.Size()), r.fields) << r.name;
    }
    // Not checked for null here because the loop above has already asserted this record; keep
    // NSR_ZSZ in that table if it is edited.
    TvynDbTable *nsr = table(QStringLiteral("NSR_ZSZ"));
    const struct
    {
        const char *field, *type;
    } types[] = {{"ID", "FT_INT"}, {"FK_ZSZ", "FT_INT"}, {"NUMER_SERYJNY", "FT_STR"}, {"NSR_NUMER", "FT_INT"}};
    for (const auto &t : types)
        EXPECT_EQ(nsr->pole(QString::fromLatin1(t.field))->getParam(QStringLiteral("TYP")), QString::fromLatin1(t.type))
            << t.field;
    EXPECT_EQ(setText(nsr->pole(QStringLiteral("ID"))->atrybuty), QStringLiteral("AUTOINCREMENT;NIEDOSTEPNE;REQ"));
    EXPECT_EQ(table(QStringLiteral("V_ZAMOWIENIA_SZCZEGOLY"))
                  ->pole(QStringLiteral("DATA_ZAMOWIENIA"))
                  ->getParam(QStringLiteral("TYP")),
              QStringLiteral("FT_DATE"));
    // DEFAULT= means that the key is present with an empty value, which differs from a missing
    // key.
    EXPECT_EQ(mapText(table(QStringLiteral("DOKUMENTY_KOLEKTOR"))->pole(QStringLiteral("ID"))->parametry),
              QStringLiteral("DEFAULT=;GENERATOR=G_DKL_ID;OPIS=ID;TYP=FT_INT"));

    EXPECT_EQ(
        selectOf("DOKUMENTY_KOLEKTOR_OD_ODBIORCOW"),
        QStringLiteral("SELECT DKL.ID, DKL.PRD_KOD, DKL.ILOSC, DKL.PRD_KOD_KRESKOWY, DKL.LOKALIZACJA, DKL.PARTIA"));
    // Only the first two columns are pinned; the closing comma shows that more follow.
    EXPECT_TRUE(selectOf("V_DKL_WYDANIA_PREZENTAJCA")
                    .startsWith(QStringLiteral("SELECT V_DKL_WYDANIA.PRD_KOD, V_DKL_WYDANIA.ILOSC,")));
    EXPECT_EQ(selectOf("NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA"),
              QStringLiteral("SELECT NSRZSZ.ID, NSRZSZ.NUMER_SERYJNY"));
    // Entries count from 0 in set order, so an entry inserted before the fourth one breaks this
    // check.
    EXPECT_EQ(set(QStringLiteral("V_DKL_WYDANIA_PREZENTAJCA"))->zestawy[3].getParam(QStringLiteral("OPIS")),
              QStringLiteral("Lokalizacja docelowa"));

    // DOKUMENTY_POZYCJE declares no TYP_OPERACJI: the value goes in quoted once, as written.
    EXPECT_EQ(TvynSqlEngine::makeWhereWarunek(QStringLiteral("WO_EQ:TYP_OPERACJI:'WYDANIE'::DOKUMENTY_POZYCJE::")),
              QStringLiteral("TYP_OPERACJI = 'WYDANIE' "));
    // Neither condition goes through simplified(), so the trailing space is part of the expected
    // text.
    EXPECT_EQ(
        TvynSqlEngine::makeWhereWarunek(QStringLiteral("WO_EQ:TYP_OPERACJI:'DOWOLNE_PRZYJECIE'::DOKUMENTY_POZYCJE::")),
        QStringLiteral("TYP_OPERACJI = 'DOWOLNE_PRZYJECIE' "));
}

TEST_F(Orders, ListActions)
{
    const struct
    {
        // A null condition means that the action must leave WARUNEK out altogether, not set it to
        // an empty text.
        const char *action, *view, *set, *condition;
    } actions[] = {
        {"TARVO_PREZENTACJA_KOLEKTOR_DO_DOSTAWCOW", "DOKUMENTY_KOLEKTOR", "DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW", nullptr},
        {"TARVO_PREZENTACJA_KOLEKTOR_OD_ODBIORCOW", "DOKUMENTY_KOLEKTOR", "DOKUMENTY_KOLEKTOR_OD_ODBIORCOW",
         "WO_EQ:TYP_OPERACJI:'WYDANIE'::DOKUMENTY_POZYCJE::"},
        {"TARVO_PREZENTACJA_KOLEKTOR_WYDANIA", "V_DKL_WYDANIA", "V_DKL_WYDANIA_PREZENTAJCA", nullptr},
        {"TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA", "DOKUMENTY_KOLEKTOR", "DOKUMENTY_KOLEKTOR_DOWOLNE_PRZYJECIA",
         "WO_EQ:TYP_OPERACJI:'DOWOLNE_PRZYJECIE'::DOKUMENTY_POZYCJE::"},
        {"TARVO_PREZENTACJA_NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA", "NSR_ZSZ",
         "NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA", nullptr},
    };
    for (const auto &a : actions) {
        // No caller keys are passed, so each value checked below is the action's own default. The
        // grids stay registered after the loop, and the later checks depend on that.
        TvynParametry p = run({}, a.action);
        EXPECT_EQ(text(p, "VIEW"), QString::fromLatin1(a.view)) << a.action;
        EXPECT_EQ(text(p, "PARAM_SET"), QString::fromLatin1(a.set)) << a.action;
        EXPECT_EQ(text(p, "FRAME_NAME"), QStringLiteral("FR_") + QString::fromLatin1(a.set)) << a.action;
        EXPECT_EQ(text(p, "GUI"), QStringLiteral("DEV_EXPRESS_GRID")) << a.action;
        // The number is the current user's ID; with ID 12 the folder would end in user_12/.
        EXPECT_EQ(text(p, "INI_PATH"), folder().path() + QStringLiteral("/settings/user_7/")) << a.action;
        EXPECT_EQ(p.Exs(QStringLiteral("WARUNEK")), a.condition != nullptr) << a.action;
        if (a.condition) {
            EXPECT_EQ(text(p, "WARUNEK"), QString::fromLatin1(a.condition)) << a.action;
        }
        EXPECT_NE(gridView(QStringLiteral("FR_") + QString::fromLatin1(a.set)), nullptr) << a.action;
    }
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));

    EXPECT_EQ(shown(gridView(QStringLiteral("FR_DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW"))),
              QStringLiteral("ID:40|Kod asortymentu:150|Ilość:100|Kod kreskowy:150|Lokalizacja:150|Partia:150"));
    GridTableView *issues = gridView(QStringLiteral("FR_V_DKL_WYDANIA_PREZENTAJCA"));
    EXPECT_EQ(issues->columnCount(), 11);
    // Nine separators mean ten shown columns, so one of the eleven is hidden.
    EXPECT_EQ(shown(issues).count(u'|'), 9);
    // The serial-number list: one shown column, 300 wide, the only editable one.
    GridTableView *serials = gridView(QStringLiteral("FR_NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA"));
    EXPECT_EQ(shown(serials), QStringLiteral("Numer seryjny:300"));
    // Column indexes include hidden columns: ID is 0 and hidden, so the only shown column has
    // index 1.
    EXPECT_EQ(serials->column(1).repositoryItem, QStringLiteral("_EDYCJA"));
    EXPECT_NE(issues->column(0).repositoryItem, QStringLiteral("_EDYCJA"));

    // The caller's condition and frame name win; a second grid under a taken name is numbered.
    TvynParametry own =
        run({{"WARUNEK", "WO_EQ:TYP_OPERACJI:'INNE'::DOKUMENTY_POZYCJE::"}, {"FRAME_NAME", "FR_KOLEKTOR_WLASNY"}},
            "TARVO_PREZENTACJA_KOLEKTOR_OD_ODBIORCOW");
    EXPECT_EQ(text(own, "WARUNEK"), QStringLiteral("WO_EQ:TYP_OPERACJI:'INNE'::DOKUMENTY_POZYCJE::"));
    EXPECT_NE(gridView(QStringLiteral("FR_KOLEKTOR_WLASNY")), nullptr);
    TvynParametry second = run({}, "TARVO_PREZENTACJA_KOLEKTOR_DO_DOSTAWCOW");
    // Only the prefix is compared, since the number comes from a counter that other grids may have
    // advanced.
    EXPECT_TRUE(text(second, "FRAME_NAME").startsWith(QStringLiteral("FR_DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW_")))
        << qPrintable(text(second, "FRAME_NAME"));
}
