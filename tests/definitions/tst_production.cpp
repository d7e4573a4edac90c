// SPDX-License-Identifier: GPL-3.0-or-later
// The production definitions: the six tables, the analysis sources and the recipe-component view, the
// twelve sets, the SQL they make, the fixed conditions on the fixture objects, the generated usage grid
// and analysis pivot, the twelve actions and the generic inserts.
#include "FbTransaction.h"
#include "GeneratedViewTest.h"
#include "TestDatabase.h"
#include "Texts.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uvynDbAction.h"
#include "uvynDbTable.h"
#include "uvynDevPivotEntity.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"

using vyn::widgets::PivotArea;
using vyn::widgets::PivotEngine;

namespace {

// The tests go from definitions to behaviour: table and set contents first, then the SQL made from
// them, then grids and pivots built by the actions, and last real rows in the test database. The
// static helpers turn each of these into a value that can be compared, and report a missing field
// or pivot as a marker text or null.
class Production : public GeneratedViewTest
{
protected:
    static QString field(const char *table, const char *name, const char *key)
    {
        // The parameter named table hides the inherited function, hence the qualification. Only a
        // missing field is handled, giving a text that fails the comparison; the table itself must
        // exist, so callers assert it first.
        TvynDbTableField *f = DefinitionsTest::table(QString::fromLatin1(table))->pole(QString::fromLatin1(name));
        return f ? f->getParam(QString::fromLatin1(key)) : QStringLiteral("<no field>");
    }
    // The query PREPARE_SQL makes for the set over the view, with the caller's further keys.
    static QString query(const char *set, const char *view,
                         std::initializer_list<std::pair<const char *, const char *>> keys = {})
    {
        TvynParametry p(QStringLiteral("PARAM_SET"), QString::fromLatin1(set));
        p.Ins(QStringLiteral("VIEW"), QString::fromLatin1(view));
        for (const auto &[k, v] : keys)
            p.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
        // The parameter object carries both input and output: the action writes the finished
        // statement back into it under _SQL_QUERY, and its return value is not used.
        registry().Exe(QStringLiteral("PREPARE_SQL"), &p);
        return p.Val(QStringLiteral("_SQL_QUERY")).toString().simplified();
    }
    static const PivotEngine *pivot(const QString &frame)
    {
        // dynamic_cast turns both an unknown frame and a frame holding another kind of
        // presentation into null, so callers must assert the result before using it.
        auto *e = dynamic_cast<TvynDevPivotEntity *>(TvynPresentationEntityManager::getObject(frame));
        return e ? e->pivotGrid()->engine() : nullptr;
    }
};

}   // namespace

TEST_F(Production, TablesAndSources)
{
    const struct
    {
        const char *name, *alias;
        int fields;
    } tables[] = {
        {"RECEPTURY", "RCP", 11},
        {"SKLADNIKI_RECEPTURY", "SRC", 18},
        {"ZLECENIE_PRODUKCYJNE_POZYCJE", "ZPRPZ", 16},
        {"NUMERY_SERYJNE", "NSR", 19},
        {"ETAPY_PRODUKCJI", "EPR", 34},
        {"PRACOWNICY", "PRC", 12},
        {"V_RPRPRD_PRC", "", 8},
        {"V_ROZLICZENIE_PRACOWNIKOW", "", 33},
        {"V_ZSR_PRC", "", 41},
        {"V_KJK_ANALIZA", "", 26},
        {"V_PARTIE_KONTROLA_ANALIZA", "", 18},
        {"V_STANY_JEDNOSTKI", "", 18},
        {"V_MASZYNY_ANALIZA", "", 18},
        {"V_ECZ_ZESTAWIENIE", "", 23},
        {"V_ECZ_ROZLICZENIE", "", 27},
        {"V_RPRPRD_PRDBAZ", "", 13},
    };
    for (const auto &t : tables) {
        TvynDbTable *d = table(QString::fromLatin1(t.name));
        ASSERT_NE(d, nullptr) << t.name;
        EXPECT_EQ(d->getAlias(), QString::fromLatin1(t.alias)) << t.name;
        EXPECT_EQ(int(d->pola.Size()), t.fields) << t.name;
        // The comparison ignores case, so a caption "Id" passes too. A table without an ID field
        // fails here, because the helper then returns its "<no field>" text.
        EXPECT_EQ(field(t.name, "ID", "OPIS").toUpper(), QStringLiteral("ID")) << t.name;
    }
    // Types from the domains, set before the parameters; the text without a closing comma.
    const struct
    {
        // The generator names in these rows follow the table alias: RCP gives G_RCP_ID, and a view
        // with an empty alias gives G__ID, with nothing between the underscores.
        const char *table, *name, *key, *value;
    } params[] = {
        {"ZLECENIE_PRODUKCYJNE_POZYCJE", "ZPRPZ_ILOSC", "TYP", "FT_FLOAT"},
        {"ZLECENIE_PRODUKCYJNE_POZYCJE", "STATUS", "TYP", "FT_INT"},
        {"ZLECENIE_PRODUKCYJNE_POZYCJE", "DATA_ROZPOCZECIA", "TYP", "FT_DATE"},
        {"ETAPY_PRODUKCJI", "DATA_ZAKONCZENIA_OPERACJI", "TYP", "FT_DATETIME"},
        {"PRACOWNICY", "IMIE", "TYP", "FT_STR"},
        {"PRACOWNICY", "KOD", "OPIS", "Pracownik"},
        {"PRACOWNICY", "KOD", "WIDTH", "150"},
        {"V_RPRPRD_PRC", "DATA", "OPIS", "Data zakończenia"},
        {"V_RPRPRD_PRC", "KOSZT", "TYP", "FT_FLOAT"},
        {"V_ZSR_PRC", "WARTOSC_SUROWCA", "REPOSITORY", "cxerKwota"},
        {"V_ROZLICZENIE_PRACOWNIKOW", "PRD_WARTOSC_NETTO", "OPIS", "Wartość [PLN netto]"},
        {"V_MASZYNY_ANALIZA", "ID", "GENERATOR", "G__ID"},
        {"RECEPTURY", "ID", "GENERATOR", "G_RCP_ID"},
    };
    // Values are decoded as UTF-8 because some captions hold Polish letters; table, field and key
    // names are plain ASCII. Each table used here was asserted by the loop above, which field()
    // relies on.
    for (const auto &p : params)
        EXPECT_EQ(field(p.table, p.name, p.key), QString::fromUtf8(p.value)) << p.table << "." << p.name;
    // Each entry maps a key column to the table it points to, so one table may appear twice:
    // FK_PRD and FK_PRD_BAZOWY both lead to PRODUKTY.
    EXPECT_EQ(mapText(table(QStringLiteral("NUMERY_SERYJNE"))->getKluczeObce()),
              QStringLiteral("FK_DEW_ZAMOWIENIE=DOKUMENTY_EWIDENCJA;FK_NSR_MGZ=MAGAZYNY;FK_PRD=PRODUKTY;"
                             "FK_PRD_BAZOWY=PRODUKTY;FK_ZSZ=ZAMOWIENIA_SZCZEGOLY"));
    EXPECT_EQ(mapText(table(QStringLiteral("RECEPTURY"))->getKluczeObce()), QStringLiteral("FK_PRD=PRODUKTY"));
    EXPECT_EQ(table(QStringLiteral("PRACOWNICY"))->getKluczeObce().Size(), 0u);

    TvynDbView *v = vynJakoWidok(MTabel->get(QStringLiteral("V_SKLADNIKI_RECEPTURY")));
    ASSERT_NE(v, nullptr);
    // The view declares no fields of its own; its columns come from the joined tables. Two joins
    // link three tables, RECEPTURY, SKLADNIKI_RECEPTURY and PRODUKTY, as the full statement in the
    // next test shows.
    EXPECT_EQ(v->pola.Size(), 0u);
    // The size must be asserted before index 1 is read below.
    ASSERT_EQ(v->polaczenia.size(), 2u);
    EXPECT_EQ(v->polaczenia[1].getFirst()->getName(), QStringLiteral("PRODUKTY"));
    EXPECT_EQ(v->polaczenia[1].getOperation(), QStringLiteral("JOIN"));
}

TEST_F(Production, SetsAndTheirSql)
{
    const struct
    {
        const char *name;
        int entries;
    } sets[] = {{"SKLADNIKI_RECEPTUR", 5},       {"ANALIZA_PRODUKTY", 8},
                {"ANALIZA_PRACOWNICY", 20},      {"ANALIZA_SUROWCE", 28},
                {"ANALIZA_SUROWCE_KOREKTA", 19}, {"ANALIZA_SUROWCE2", 28},
                {"ANALIZA_KONTROLA_JAKOSCI", 9}, {"ANALIZA_PARTIE_KONTROLA_JAKOSCI", 16},
                {"ANALIZA_STANY_JEDNOSTKI", 6},  {"ANALIZA_ETAPY_CZASY", 7},
                {"ANALIZA_MASZYNY", 17},         {"ANALIZA_ETAPY_CZASY_ROZLICZENIE", 26}};
    for (const auto &s : sets) {
        // The assertion ends the test on a missing set, so the lookups by index further down never
        // dereference null.
        ASSERT_NE(set(QString::fromLatin1(s.name)), nullptr) << s.name;
        EXPECT_EQ(int(set(QString::fromLatin1(s.name))->zestawy.size()), s.entries) << s.name;
    }
    TvynPresentationSetList *surowce = set(QStringLiteral("ANALIZA_SUROWCE"));
    // The space after the caption belongs to the definition; the pivot test looks for the same
    // text, space included.
    EXPECT_EQ(surowce->zestawy[10].getParam(QStringLiteral("OPIS")), QStringLiteral("Numer zlecenia "));
    EXPECT_EQ(set(QStringLiteral("ANALIZA_SUROWCE2"))->zestawy[9].pole,
              QStringLiteral("ZPR_PLANOWANA_DATA_ZAKONCZENIA"));
    EXPECT_TRUE(set(QStringLiteral("ANALIZA_SUROWCE2"))->zestawy[9].hasAttr(QStringLiteral("GROUP_INTERVAL")));
    // With 28 entries, index 27 is the last one. It carries the plain completion date, while entry
    // 9 holds a date with a grouping interval; the attribute checks keep the two from being
    // swapped.
    EXPECT_EQ(set(QStringLiteral("ANALIZA_SUROWCE2"))->zestawy[27].pole, QStringLiteral("ZPRPZ_DATA_ZAKONCZENIA"));
    EXPECT_EQ(set(QStringLiteral("ANALIZA_SUROWCE2"))->zestawy[27].getParam(QStringLiteral("OPIS")),
              QStringLiteral("Data zakończenia"));
    EXPECT_FALSE(set(QStringLiteral("ANALIZA_SUROWCE2"))->zestawy[27].hasAttr(QStringLiteral("GROUP_INTERVAL")));

    // The dependency "SKLADNIKI_RECEPTURY.FK_PRD_SKLADNIK:ID" becomes SRC.FK_PRD_SKLADNIK=:ID: the
    // table name turns into its alias and the part after the colon into a query parameter. It is
    // placed after the fixed condition. RCP.KOD is renamed RCP_KOD because PRD.KOD already takes
    // the name KOD in the result.
    EXPECT_EQ(query("SKLADNIKI_RECEPTUR", "V_SKLADNIKI_RECEPTURY",
                    {{"ZALEZNA_POLE", "SKLADNIKI_RECEPTURY.FK_PRD_SKLADNIK:ID"},
                     {"WARUNEK", "WO_EQ:KATEGORIA_PRD:0::SKLADNIKI_RECEPTURY::"}}),
              QStringLiteral(
                  "SELECT PRD.KOD, PRD.NAZWA, RCP.KOD AS RCP_KOD, SRC.ILOSC, SRC.OPIS "
                  "FROM RECEPTURY AS RCP JOIN SKLADNIKI_RECEPTURY AS SRC ON RCP.ID = SRC.FK_RCP "
                  "JOIN PRODUKTY AS PRD ON PRD.ID = RCP.FK_PRD WHERE KATEGORIA_PRD = 0 AND SRC.FK_PRD_SKLADNIK=:ID"));
    const QString zsr = query("ANALIZA_SUROWCE", "V_ZSR_PRC");
    EXPECT_TRUE(zsr.startsWith(QStringLiteral("SELECT V_ZSR_PRC.PRD_KOD, V_ZSR_PRC.PRD_NAZWA,"))) << qPrintable(zsr);
    // Ending right after the view name shows that no WHERE is added when the caller gives no
    // condition.
    EXPECT_TRUE(zsr.endsWith(QStringLiteral(" FROM V_ZSR_PRC"))) << qPrintable(zsr);
    EXPECT_TRUE(
        query("ANALIZA_PRODUKTY", "V_RPRPRD_PRDBAZ").contains(QStringLiteral("V_RPRPRD_PRDBAZ.GPRD_KOD AS GPR_KOD,")));
    // The comma straight after the name shows that this column gets no AS, unlike GPRD_KOD above,
    // which is renamed to GPR_KOD.
    EXPECT_TRUE(
        query("ANALIZA_MASZYNY", "V_MASZYNY_ANALIZA").contains(QStringLiteral("V_MASZYNY_ANALIZA.KOSZT_PLANOWANY,")));
}

// Condition 2 compares two declared columns (mend: not quoted) and keeps the undeclared status as
// written; on the fixture view only differing uses of status 4 remain. A later period condition is
// added to the fixed one.
TEST_F(Production, FixedConditions)
{
    // Two conditions stand one after the other, each as operator, field, value, an empty part and
    // table, closed by a double colon. The first is an inequality between two columns, the second
    // compares the status with 4.
    const char *korekta = "WO_NE:ZSR_ILOSC_ZUZYTA:ZSR_ILOSC_RECEPTURA::V_ZSR_PRC::WO_EQ:ZPRPZ_STATUS:4::V_ZSR_PRC::";
    EXPECT_EQ(TvynSqlEngine::makeWhereWarunek(QStringLiteral("WO_EQ:KATEGORIA_PRD:0::SKLADNIKI_RECEPTURY::")),
              QStringLiteral("KATEGORIA_PRD = 0 "));
    EXPECT_EQ(TvynSqlEngine::makeWhereWarunek(QString::fromLatin1(korekta)),
              QStringLiteral("ZSR_ILOSC_ZUZYTA <> ZSR_ILOSC_RECEPTURA AND ZPRPZ_STATUS = 4 "));
    // The result is appended straight to the view name below, so it must bring its own WHERE
    // keyword and leading white space.
    const QString where =
        TvynSqlEngine::makeWhereMain(QString(), MTabel->get(QStringLiteral("V_ZSR_PRC")), QString::fromLatin1(korekta));
    // ORDER BY 1 sorts by the selected code; without it the database could return the rows in
    // either order and the list comparison would be unstable.
    EXPECT_EQ(rows(QStringLiteral("SELECT PRD_KOD FROM V_ZSR_PRC") + where + QStringLiteral(" ORDER BY 1")),
              (QStringList{"MNIEJ", "WIECEJ"}));
    // Conditions can be joined by plain concatenation because the fixed text already ends with its
    // closing double colon. The new one is then linked with AND after the first two.
    const QString period = QString::fromLatin1(korekta)
        + TvynSqlEngine::zapiszWarunek("WO_BT", "ZPRPZ_DATA_ZAKONCZENIA", "2026-01-01", "2026-01-31", "V_ZSR_PRC");
    // The comparison stops at BETWEEN and leaves the written form of the two dates open.
    EXPECT_TRUE(TvynSqlEngine::makeWhereWarunek(period).startsWith(QStringLiteral(
        "ZSR_ILOSC_ZUZYTA <> ZSR_ILOSC_RECEPTURA AND ZPRPZ_STATUS = 4 AND ZPRPZ_DATA_ZAKONCZENIA BETWEEN ")));
    // Text from outside still cannot name a column of another table nor become SQL.
    EXPECT_EQ(TvynSqlEngine::makeWhereWarunek(QStringLiteral("WO_EQ:KATEGORIA_PRD:KOD::SKLADNIKI_RECEPTURY::")),
              QStringLiteral("KATEGORIA_PRD = 'KOD' "));
}

TEST_F(Production, UsageGridAndActionKeys)
{
    TvynParametry p(QStringLiteral("DONT_OPEN_QUERY"), QStringLiteral("1"));
    // The action is run directly through the registry here instead of through run(), so the test
    // can see its return value; the owner therefore has to be supplied by hand, in the separate
    // map for objects.
    p.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
    EXPECT_FALSE(
        registry().Exe(QStringLiteral("TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA"), &p).isValid());   // empty result
    EXPECT_EQ(text(p, "VIEW"), QStringLiteral("V_SKLADNIKI_RECEPTURY"));
    EXPECT_EQ(text(p, "GRID_ORDER_BY"), QStringLiteral("KOD=ASC:"));
    EXPECT_EQ(text(p, "WARUNEK"), QStringLiteral("WO_EQ:KATEGORIA_PRD:0::SKLADNIKI_RECEPTURY::"));
    // The type is checked apart from the value because a text "1" would also pass toInt().
    EXPECT_EQ(p.Val(QStringLiteral("MULTI_SELECT")).typeId(), QMetaType::Int);
    EXPECT_EQ(p.Val(QStringLiteral("MULTI_SELECT")).toInt(), 1);
    // This action uses the program folder itself for layouts, not the settings/user_7/ folder that
    // the order lists receive.
    EXPECT_EQ(text(p, "INI_PATH"), AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")));
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));
    GridTableView *view = gridView(QStringLiteral("FR_WYKORZYSTANIE_SUROWCA"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(shown(view),
              QStringLiteral("Produkt:100|Nazwa produktu:150|Receptura:100|Zużycie normatywne:70|Przeznaczenie:100"));
    // The grid binds to the renamed result column. Bound to KOD it would show the product code,
    // which is also the column the sort key below refers to.
    EXPECT_EQ(view->column(2).field, QStringLiteral("RCP_KOD"));
    const auto keys = view->sortKeys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(view->column(keys[0].column).field, QStringLiteral("KOD"));

    // The caller's keys win, an empty condition too; a second grid under the same name is numbered.
    TvynParametry own =
        run({{"PARAM_SET", "SKLADNIKI_RECEPTUR"}, {"WARUNEK", ""}}, "TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA");
    // The default condition is filled in only when the key is absent; a present but empty WARUNEK
    // stays empty.
    EXPECT_EQ(text(own, "WARUNEK"), QString());
    EXPECT_TRUE(text(own, "FRAME_NAME").startsWith(QStringLiteral("FR_WYKORZYSTANIE_SUROWCA_")))
        << qPrintable(text(own, "FRAME_NAME"));
    TvynParametry named = run({{"FRAME_NAME", "FR_WLASNA"}}, "TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA");
    EXPECT_EQ(text(named, "FRAME_NAME"), QStringLiteral("FR_WLASNA"));
}

TEST_F(Production, AnalysisPivots)
{
    TvynParametry p = run({}, "TARVO_PREZENTACJA_ANALIZA_PRODUKTY");
    EXPECT_EQ(text(p, "GUI"), QStringLiteral("DEV_EXPRESS_PIVOT"));
    // MULTI_SELECT is set for the usage grid but must not reach the pivot's parameters.
    EXPECT_FALSE(p.Exs(QStringLiteral("MULTI_SELECT")));
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));
    const PivotEngine *e = pivot(QStringLiteral("FR_ANALIZA_PRODUKTY"));
    ASSERT_NE(e, nullptr);
    QStringList rowsArea, columns, data, hidden;
    for (int i = 0; i < e->fieldCount(); ++i) {
        const auto &f = e->field(i);
        // Visibility is tested before the area, so a hidden field is listed as hidden whatever
        // area it has. A visible field in an area not named here lands in none of the four lists,
        // so these checks do not cover it.
        if (!f.visible)
            hidden << f.caption;
        else if (f.area == PivotArea::Row)
            rowsArea << f.caption;
        else if (f.area == PivotArea::Column)
            columns << f.caption;
        else if (f.area == PivotArea::Data)
            data << f.caption;
    }
    EXPECT_EQ(rowsArea, QStringList{"Kod produktu"});
    // The completion date appears as two column fields, year and month, while the plain "Data
    // zakończenia" field is among the hidden ones below.
    EXPECT_EQ(columns, (QStringList{"Data zakończenia (Rok)", "Data zakończenia (Miesiąc)"}));
    EXPECT_EQ(data, QStringList{"Ilość"});
    EXPECT_EQ(hidden,
              (QStringList{"Opis", "Data zakończenia", "Rodzina", "Element rodziny", "Grupa produktowa",
                           "Grupa magazynowa"}));

    // Every one of the sixteen TREND entries gets its trend field.
    int trends = 0;
    for (const char *analysis : {"SUROWCE", "SUROWCE_KOREKTA", "SUROWCE2", "MASZYNY"}) {
        // The temporary byte array lives until the end of the full expression, so the pointer from
        // constData() stays valid for the whole call.
        run({}, QByteArray(QByteArray("TARVO_PREZENTACJA_ANALIZA_") + analysis).constData());
        const PivotEngine *a = pivot(QStringLiteral("FR_ANALIZA_") + QString::fromLatin1(analysis));
        ASSERT_NE(a, nullptr) << analysis;
        for (int i = 0; i < a->fieldCount(); ++i)
            trends += a->field(i).caption.endsWith(QStringLiteral("-trend")) ? 1 : 0;
    }
    // The loop must find 15 trend fields over its four analyses; the remaining one belongs to the
    // product analysis run at the start, which the loop does not visit.
    EXPECT_EQ(trends + 1, 16);   // with ANALIZA_PRODUKTY's
    // The loop above has already asserted this frame's pivot, so it is not checked for null again.
    const PivotEngine *s = pivot(QStringLiteral("FR_ANALIZA_SUROWCE"));
    QStringList captions;
    for (int i = 0; i < s->fieldCount(); ++i)
        captions << s->field(i).caption;
    for (const char *c :
         {"Ilość zużyta-trend", "Ilość wg receptur-trend", "Różnica ilości-trend", "Wartość-trend", "Numer zlecenia "})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.texts().join(u'\n'));
}

// The raw-material usage over the real recipe tables: a raw material's components of kind 0, not a group
// component that happens to carry the same key.
TEST_F(Production, RawMaterialUsageListsRealComponents)
{
    {
        // The block ends the handles' lifetime before the query runs, and the commit inside makes
        // the new rows visible to other transactions.
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(db);
        ASSERT_TRUE(
            db.execute(tr, QStringLiteral("INSERT INTO RECEPTURY (FK_TPR, FK_PRD, KOD) VALUES (1, 1, 'RCP_ANALIZA')")));
        // GEN_ID with step 0 reads the generator without advancing it, giving the key the recipe
        // above has just received. This holds only while no other recipe is inserted in between.
        ASSERT_TRUE(db.execute(
            tr,
            QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (FK_RCP, KATEGORIA_PRD, FK_PRD_SKLADNIK, ILOSC, OPIS) "
                           "VALUES (GEN_ID(G_RCP_ID, 0), 0, 1, 2, 'rama')")));
        // This row also has FK_PRD_SKLADNIK 1, so the dependency alone would match it. Only its
        // KATEGORIA_PRD of 1 keeps it out of the result, which is what makes it a useful
        // counterexample.
        ASSERT_TRUE(db.execute(
            tr,
            QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (FK_RCP, KATEGORIA_PRD, FK_KPR_SKLADNIK, "
                           "FK_PRD_SKLADNIK, ILOSC, OPIS) VALUES (GEN_ID(G_RCP_ID, 0), 1, 1, 1, 3, 'grupa')")));
        ASSERT_TRUE(tr.commit());
    }
    QString sql = query("SKLADNIKI_RECEPTUR", "V_SKLADNIKI_RECEPTURY",
                        {{"ZALEZNA_POLE", "SKLADNIKI_RECEPTURY.FK_PRD_SKLADNIK:ID"},
                         {"WARUNEK", "WO_EQ:KATEGORIA_PRD:0::SKLADNIKI_RECEPTURY::"}});
    // The statement is run as plain text, so the parameter is replaced by the literal 1. It ends
    // inside its WHERE clause, so a further AND can be appended, here to keep recipes made
    // elsewhere out of the count.
    const QStringList found =
        rows(sql.replace(QStringLiteral(":ID"), QStringLiteral("1")) + QStringLiteral(" AND RCP.KOD = 'RCP_ANALIZA'"));
    ASSERT_EQ(found.size(), 1) << qPrintable(found.join(u'\n'));
    // Columns are joined by bars in select order: RCP_KOD is third of five and so has a bar on
    // both sides, while OPIS is last and can be tested with endsWith.
    EXPECT_TRUE(found[0].contains(QStringLiteral("|RCP_ANALIZA|"))) << qPrintable(found[0]);
    EXPECT_TRUE(found[0].endsWith(QStringLiteral("|rama"))) << qPrintable(found[0]);
}

// Generic inserts: RECEPTURY (given the built-in technology it requires) takes its key from G_RCP_ID; ETAPY_PRODUKCJI's ID (no REQ) is left out of the
// statement and the table's trigger takes it from G_EPR_ID.
TEST_F(Production, GenericInserts)
{
    TvynMap<QVariant> recipe;
    recipe.Ins(QStringLiteral("KOD"), QStringLiteral("RCP_WSTAWIONA"));
    recipe.Ins(QStringLiteral("FK_TPR"), QStringLiteral("1"));
    // Step 0 leaves the generator as it is, so the insert below should take exactly the next
    // value: if it stands at 12, the returned key must be 13. Another recipe inserted in between
    // would break this.
    const int before = rows(QStringLiteral("SELECT GEN_ID(G_RCP_ID, 0) FROM RDB$DATABASE")).value(0).toInt();
    const int key = TvynDbAction::Insert(&registry(), QStringLiteral("RECEPTURY"), &recipe, QStringLiteral("MAIN"));
    EXPECT_EQ(key, before + 1);
    // Looking the row up by the returned key proves that the key belongs to the stored row and is
    // not merely a number drawn from the generator.
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD FROM RECEPTURY WHERE ID = %1").arg(key)), QStringList{"RCP_WSTAWIONA"});

    // The stage's item, with its order, written directly.
    {
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(db);
        ASSERT_TRUE(db.execute(tr,
                               QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (FK_MGZ, FK_DKM, FK_GPR, KOD) "
                                              "VALUES (1, 1, 1, 'ZP-ETAP')")));
        // The item refers to the order through the generator's current value, so the order must be
        // inserted immediately before it.
        ASSERT_TRUE(db.execute(tr,
                               QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (FK_ZPR, NUMER_PARTII) "
                                              "VALUES (GEN_ID(G_ZPR_ID, 0), 'P/E')")));
        ASSERT_TRUE(tr.commit());
    }
    // The item's key is read back from its generator, since the direct insert returns none. It
    // stays a text because it is used both as the stage's foreign key and in the expected string
    // below.
    const QString item = rows(QStringLiteral("SELECT GEN_ID(G_ZPRPZ_ID, 0) FROM RDB$DATABASE")).value(0);
    TvynMap<QVariant> stage;
    stage.Ins(QStringLiteral("KOD"), QStringLiteral("E1"));
    stage.Ins(QStringLiteral("FK_ZPRPZ"), item);
    stage.Ins(QStringLiteral("FK_OTC"), QStringLiteral("1"));
    // 0: the statement ran without a key of the action's own; the table's trigger gave the row its ID.
    EXPECT_EQ(TvynDbAction::Insert(&registry(), QStringLiteral("ETAPY_PRODUKCJI"), &stage, QStringLiteral("MAIN")), 0);
    // The newest stage is found through its generator's current value. Joining both columns checks
    // them in one text: with item 5 the row must read "E1|5".
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD || '|' || FK_ZPRPZ FROM ETAPY_PRODUKCJI WHERE ID = GEN_ID(G_EPR_ID, 0)")),
              QStringList{QStringLiteral("E1|") + item});
}
