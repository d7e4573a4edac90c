// SPDX-License-Identifier: GPL-3.0-or-later
// The statement, record and query actions on the named connections.
#include "DomainTest.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "uvynAction.h"
#include "uvynDbConnectionManager.h"
#include "uvynIbcDbConnection.h"
#include "uvynIbcTransaction.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <QPointer>

using vyn::fb::FbQuery;

namespace {

// Checks what the actions return, what they leave in the parameter map and what they do to
// transactions. Each case fills a map, runs an action by name with exe(), then reads the results
// back from the same map: values by key, objects through Obiekty. The actions find their
// connection by name, so main() has to run before the first one that uses "MAIN". Changes are
// confirmed with value(), which sees only what was committed. The result codes belong to each
// action: 0 is success for some and 1 for others.
std::map<QString, QString> teksty(TvynMap<QVariant> &map)
{
    std::map<QString, QString> wynik;
    for (const auto &[k, v] : map)
        wynik[k] = v.toString();
    return wynik;
}

class RecordActions : public DomainTest
{};

TEST_F(RecordActions, SelRecordIbcAnswersEachMissingInputAndReplacesTheMapWithTheRow)
{
    main();
    // Ins() is skipped for an invalid value, so a missing key is tested and not a key with an
    // empty value.
    const QVariant brak;   // invalid: the key is left out
    const struct
    {
        QVariant table, id, connection;
        int result;
        QStringList shown;
    } cases[] = {
        {brak, 2, brak, -2, {QStringLiteral("Brak tabeli w TvynSelRecordIBC.")}},
        {QStringLiteral("T_MASTER"), brak, brak, -4, {}},
        {QStringLiteral("T_MASTER"), 2, QStringLiteral("NIE_MA"), -3, {}},
        {QStringLiteral("T_MASTER"), 99, brak, -1, {}},
        // Each would select exactly row 2 if pasted into the statement.
        {QStringLiteral("T_MASTER"), QStringLiteral("2 OR 1=0"), brak, -1, {}},
        {QStringLiteral("T_MASTER WHERE ID = 2 --"), 99, brak, -1, {}},
        {QStringLiteral("T_NIE_MA"), 2, QStringLiteral("MAIN"), -1, {}},
    };
    for (const auto &c : cases) {
        messages.clear();
        // INNY is in the map from the start, so a failed call that cleared or partly filled the
        // map would show in the comparison below.
        TvynParametry p(QStringLiteral("INNY"), QStringLiteral("zostaje"));
        if (c.table.isValid())
            p.Ins(QStringLiteral("TABLE"), c.table);
        if (c.id.isValid())
            p.Ins(QStringLiteral("ID"), c.id);
        if (c.connection.isValid())
            p.Ins(QStringLiteral("CONNECT_NAME"), c.connection);
        // Taken after the inputs are in: on failure the map must come back exactly as it was
        // handed over.
        const auto przed = teksty(p);
        EXPECT_EQ(exe(QStringLiteral("SEL_RECORD_IBC"), p), c.result) << c.table.toString().toStdString();
        EXPECT_EQ(messages.texts(), c.shown);
        EXPECT_EQ(teksty(p), przed);
    }

    // The table name in lower case and the ID with a leading space must still find row 2. No
    // CONNECT_NAME is given, so this also covers a read without a named connection.
    TvynParametry p(QStringLiteral("TABLE"), QStringLiteral("t_master"));
    p.Ins(QStringLiteral("ID"), QStringLiteral(" 2"));
    p.Ins(QStringLiteral("INNY"), QStringLiteral("znika"));
    QObject obiekt;
    p.Obiekty.Ins(QStringLiteral("OBIEKT"), &obiekt);
    EXPECT_EQ(exe(QStringLiteral("SEL_RECORD_IBC"), p), 1);
    // The whole map is compared: INNY and TABLE are gone and only the row's columns are left.
    // KWOTA comes back with a decimal comma, and the NULL in OPIS as an empty text.
    EXPECT_EQ(teksty(p),
              (std::map<QString, QString>{{QStringLiteral("ID"), QStringLiteral("2")},
                                          {QStringLiteral("KOD"), QStringLiteral("B")},
                                          {QStringLiteral("KWOTA"), QStringLiteral("12,5")},
                                          {QStringLiteral("DATA"), QStringLiteral("2024-03-01")},
                                          {QStringLiteral("OPIS"), QString()}}));
    // Only the values are replaced; the objects in the map stay.
    EXPECT_EQ(p.Obiekty.Val(QStringLiteral("OBIEKT")), &obiekt);
    EXPECT_FALSE(main()->GetTransaction().isActive());
}

// Stands in for the framework's select builder: the select of "WARUNEK" on T_MASTER.
class FakePrepareSql : public TvynAction
{
public:
    FakePrepareSql() : TvynAction(QStringLiteral("PREPARE_SQL")) {}
    QVariant Action(TvynParametry *p) override
    {
        const QString sql =
            QStringLiteral("SELECT ID, KOD FROM T_MASTER WHERE ") + p->Val(QStringLiteral("WARUNEK")).toString();
        p->Ins(QStringLiteral("_SQL_QUERY"), sql);
        return 1;
    }
};

TEST_F(RecordActions, SelectRecordNeedsExactlyOneRowAndSimpleSelectCountsThem)
{
    static const bool zarejestrowane = registry().ActReg(QStringLiteral("PREPARE_SQL"), vynNew<FakePrepareSql>());
    ASSERT_TRUE(zarejestrowane);
    main();

    TvynParametry jeden(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    jeden.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID = 3"));
    // Already in the map, so the row's "C" must not replace it. SEL_RECORD_IBC differs here, as it
    // drops the caller's keys.
    jeden.Ins(QStringLiteral("KOD"), QStringLiteral("mój"));
    EXPECT_EQ(exe(QStringLiteral("SELECT_RECORD"), jeden), 1);
    EXPECT_EQ(jeden.Val(QStringLiteral("ID")).toString(), QStringLiteral("3"));
    EXPECT_EQ(jeden.Val(QStringLiteral("KOD")).toString(), QStringLiteral("mój"));

    TvynParametry dwa(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    // Matches rows 1 and 2. The result is -1 because there is more than one row, but the first row
    // has been copied into the map by then, so a caller must look at the result before using the
    // values.
    dwa.Ins(QStringLiteral("WARUNEK"), QStringLiteral("ID < 3 ORDER BY ID"));
    EXPECT_EQ(exe(QStringLiteral("SELECT_RECORD"), dwa), -1);
    EXPECT_EQ(dwa.Val(QStringLiteral("KOD")).toString(), QStringLiteral("A"));   // read all the same
    EXPECT_FALSE(main()->GetTransaction().isActive());

    TvynParametry bezNazwy;
    // Without a connection name the answer is -2, apart from the -1 for a wrong number of rows.
    EXPECT_EQ(exe(QStringLiteral("SELECT_RECORD"), bezNazwy), -2);

    TvynParametry proste(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    proste.Ins(QStringLiteral("SQL_QUERY"), QStringLiteral("SELECT ID, KOD FROM T_MASTER ORDER BY ID"));
    proste.Ins(QStringLiteral("ID"), QStringLiteral("stare"));
    // The result is the number of rows, 3, not a success flag. Only the first row reaches the map:
    // KOD becomes "A", while the ID that was there before stays "stare".
    EXPECT_EQ(exe(QStringLiteral("DB_SIMPLE_SELECT"), proste), 3);
    EXPECT_EQ(proste.Val(QStringLiteral("ID")).toString(), QStringLiteral("stare"));
    EXPECT_EQ(proste.Val(QStringLiteral("KOD")).toString(), QStringLiteral("A"));
}

class Statements : public DomainTest
{};

TEST_F(Statements, ModSqlCommitsItsStatementAndNeedsAKnownConnection)
{
    main();
    TvynParametry bezNazwy(QStringLiteral("SQL_TEXT"), QStringLiteral("DELETE FROM T_ROWS"));
    // The statement would empty the table if it ran. The count of 1000 shows that the missing name
    // stops it first.
    EXPECT_EQ(exe(QStringLiteral("MOD_SQL"), bezNazwy), -2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM T_ROWS")), QStringLiteral("1000"));

    TvynParametry p(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.Ins(QStringLiteral("SQL_TEXT"), QStringLiteral("UPDATE T_MASTER SET OPIS = 'zmiana' WHERE ID = 3"));
    EXPECT_EQ(exe(QStringLiteral("MOD_SQL"), p), 1);
    // Read through another attachment, so "zmiana" is visible only because MOD_SQL committed. The
    // change stays in row 3; the record cases compare OPIS of row 2.
    EXPECT_EQ(value(QStringLiteral("SELECT OPIS FROM T_MASTER WHERE ID = 3")), QStringLiteral("zmiana"));
    EXPECT_FALSE(main()->GetTransaction().isActive());
}

class Queries : public DomainTest
{
protected:
    // Runs GET_QUERY with "MAIN" and the select; the query made.
    FbQuery *getQuery(TvynParametry &p, const QString &sql)
    {
        p.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
        p.Ins(QStringLiteral("_SQL_QUERY"), sql);
        main();
        EXPECT_EQ(exe(QStringLiteral("GET_QUERY"), p), 1);
        // Null when the action left no object or one of another type, so callers assert the
        // pointer before using it.
        return qobject_cast<FbQuery *>(p.Obiekty.Val(QStringLiteral("_OBJECT_QUERY")));
    }
    // The same with owner as "OWNER" and nothing else.
    FbQuery *ownedQuery(const QString &sql)
    {
        TvynParametry p;
        p.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
        return getQuery(p, sql);
    }

    // Parent of the queries made with "OWNER". It is destroyed before the base fixture's
    // destructor runs, so those queries are gone before a transaction left open on "MAIN" is
    // rolled back.
    QObject owner;
};

TEST_F(Queries, GetQueryRunsUnlessToldNotToAndOpensInAGivenTransaction)
{
    FbQuery *q = ownedQuery(QStringLiteral("SELECT ID FROM T_MASTER ORDER BY ID"));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->parent(), &owner);
    EXPECT_TRUE(q->isActive());
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(q->transaction().mode(), vyn::fb::FbTransactionMode::ReadOnly);

    // Mind the value: "0" leaves the query closed, and "1" is what the map holds after the query
    // was opened in a given transaction.
    TvynParametry zamkniete(QStringLiteral("DONT_OPEN_QUERY"), QStringLiteral("0"));
    // No "OWNER" was given, so the query has no parent and the caller has to delete it.
    std::unique_ptr<FbQuery> bezWlasciciela(getQuery(zamkniete, QStringLiteral("SELECT ID FROM T_MASTER")));
    ASSERT_TRUE(bezWlasciciela);
    EXPECT_EQ(bezWlasciciela->parent(), nullptr);
    EXPECT_FALSE(bezWlasciciela->isActive());

    vyn::fb::FbTransaction wlasna(main()->GetCon());
    TvynIbcTransaction transakcja(wlasna);
    TvynParametry zTransakcja;
    zTransakcja.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
    zTransakcja.Obiekty.Ins(QStringLiteral("TRANSACTION"), &transakcja);
    q = getQuery(zTransakcja, QStringLiteral("SELECT ID FROM T_MASTER"));
    ASSERT_TRUE(q);
    EXPECT_EQ(zTransakcja.Val(QStringLiteral("DONT_OPEN_QUERY")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(q->isActive());
    // The same underlying transaction, not another one with equal settings.
    EXPECT_EQ(q->transaction().data(), wlasna.data());
    EXPECT_TRUE(wlasna.isActive());
    // The transaction came from the caller, so the caller ends it.
    wlasna.commit();

    TvynParametry nieMa(QStringLiteral("CONNECT_NAME"), QStringLiteral("NIE_MA"));
    EXPECT_EQ(exe(QStringLiteral("GET_QUERY"), nieMa), -1);
    // On failure the key must be absent altogether, not present with a null object.
    EXPECT_FALSE(nieMa.Obiekty.Exs(QStringLiteral("_OBJECT_QUERY")));
}

TEST_F(Queries, DetailQueryFollowsItsMastersCurrentRow)
{
    FbQuery *master = ownedQuery(QStringLiteral("SELECT ID, KOD FROM T_MASTER ORDER BY ID"));
    ASSERT_TRUE(master);
    vyn::rtl::DataSource zrodlo(master);

    TvynParametry d;
    d.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
    d.Obiekty.Ins(QStringLiteral("DATA_SOURCE"), &zrodlo);
    // Appended to the select as it stands, so the leading space is needed to keep the table name
    // and WHERE apart. The :ID takes its value from the master's column of that name.
    d.Ins(QStringLiteral("MASTER_DETAIL_WARUNEK"), QStringLiteral(" WHERE ID_MASTER = :ID"));
    FbQuery *detail = getQuery(d, QStringLiteral("SELECT NAZWA FROM T_DETAIL"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->sql(), QStringLiteral("SELECT NAZWA FROM T_DETAIL WHERE ID_MASTER = :ID"));
    // Master rows 1, 2 and 3 have two, one and no details. The empty last list checks that the
    // names of the previous master do not linger.
    const QStringList expected[] = {{QStringLiteral("a1"), QStringLiteral("a2")}, {QStringLiteral("b1")}, {}};
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(master->moveTo(row));
        QStringList names;
        for (int i = 0; i < detail->totalCount(); ++i)
            names << detail->text(i, 0);
        // The detail select has no ORDER BY, so the order of its rows is not promised.
        names.sort();
        EXPECT_EQ(names, expected[row]) << row;
    }
}

TEST_F(Queries, AGridQueryKeepsItsCursorAcrossAModSqlCommit)
{
    FbQuery *grid = ownedQuery(QStringLiteral("SELECT ID FROM T_ROWS ORDER BY ID"));
    ASSERT_TRUE(grid);
    // Of the 1000 rows only the first block has been fetched. The cursor is therefore still open
    // when MOD_SQL commits, and a commit of its own transaction would close it.
    ASSERT_EQ(grid->recordCount(), 256);

    TvynParametry mod(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    mod.Ins(QStringLiteral("SQL_TEXT"), QStringLiteral("UPDATE T_LOCK SET N = N + 10 WHERE ID = 1"));
    EXPECT_EQ(exe(QStringLiteral("MOD_SQL"), mod), 1);

    // Still the first block: the commit did not touch the grid's transaction.
    EXPECT_TRUE(grid->isActive());
    EXPECT_EQ(grid->recordCount(), 256);
    EXPECT_TRUE(grid->transaction().isActive());
    EXPECT_TRUE(grid->fetchMore());
    EXPECT_EQ(grid->totalCount(), 1000);
    // The last row, far beyond the first block, proves that the rest really came from the open
    // cursor.
    EXPECT_EQ(grid->text(999, 0), QStringLiteral("999"));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Queries, ChangeQueryContentAndGetDataSet)
{
    FbQuery *q = ownedQuery(QStringLiteral("SELECT ID FROM T_MASTER"));
    ASSERT_TRUE(q);
    vyn::rtl::DataSource zrodlo(q);

    TvynParametry zmiana(QStringLiteral("SQL_QUERY"), QStringLiteral("SELECT KOD FROM T_MASTER WHERE ID = 2"));
    zmiana.Obiekty.Ins(QStringLiteral("DATA_SOURCE"), &zrodlo);
    // Here 0 is success. The action reaches the query through the data source and changes it in
    // place, so q itself shows the new row below.
    EXPECT_EQ(exe(QStringLiteral("CHANGE_QUERY_CONTENT"), zmiana), 0);
    EXPECT_EQ(q->totalCount(), 1);
    EXPECT_EQ(q->text(0, 0), QStringLiteral("B"));
    // InsOvr replaces the text already under the key. The column does not exist, so the statement
    // fails, and it does so without showing a message.
    zmiana.InsOvr(QStringLiteral("SQL_QUERY"), QStringLiteral("SELECT NIE_MA FROM T_MASTER"));
    EXPECT_EQ(exe(QStringLiteral("CHANGE_QUERY_CONTENT"), zmiana), -1);
    TvynParametry bezZrodla(QStringLiteral("SQL_QUERY"), QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_EQ(exe(QStringLiteral("CHANGE_QUERY_CONTENT"), bezZrodla), -1);
    EXPECT_EQ(messages.count(), 0);

    TvynParametry zbior(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    zbior.Ins(QStringLiteral("QUERY"), QStringLiteral("SELECT KOD FROM T_MASTER ORDER BY ID"));
    EXPECT_EQ(exe(QStringLiteral("GET_DATASET"), zbior), 0);
    // A QPointer turns null when its object is deleted. It can therefore tell below whether the
    // second call with the same map destroyed the first data set.
    QPointer<QObject> pierwszy = zbior.Obiekty.Val(QStringLiteral("DATASET"));
    EXPECT_EQ(exe(QStringLiteral("GET_DATASET"), zbior), 0);
    auto *drugi = qobject_cast<FbQuery *>(zbior.Obiekty.Val(QStringLiteral("DATASET")));
    ASSERT_TRUE(drugi);
    EXPECT_NE(drugi, pierwszy.data());
    EXPECT_TRUE(pierwszy);   // still alive, owned by the application
    EXPECT_EQ(drugi->parent(), QCoreApplication::instance());
    EXPECT_EQ(drugi->text(0, 0), QStringLiteral("A"));
    TvynParametry nieMa(QStringLiteral("CONNECT_NAME"), QStringLiteral("NIE_MA"));
    // An unknown connection is -2 here, while GET_QUERY answers -1 for it.
    EXPECT_EQ(exe(QStringLiteral("GET_DATASET"), nieMa), -2);
}

}   // namespace
