// SPDX-License-Identifier: GPL-3.0-or-later
// Document numbering on the test database: the number text of the format language, the counters of
// the periods, series and warehouses, and two workstations numbering documents of one kind at once.
#include "CommonDbSupport.h"
#include "CzekanieProba.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynDbTechIBC.h"

#include <gtest/gtest.h>

namespace {

using Mapa = LogCommon::TMapa;

// The fixed hour is there because numbering takes a QDateTime; the periods tested depend on the
// date alone.
QDateTime day(const char *text)
{
    return QDateTime(QDate::fromString(QString::fromLatin1(text), Qt::ISODate), QTime(10, 0));
}

// The tests share one database and leave rows in it. Each asks kind() for a kind of its own, so
// the documents of one test do not move the numbers of another.
class Numeracja : public testing::Test
{
protected:
    static void SetUpTestSuite() { common_db::prepare(); }

    // A new document kind, as its row is read into a record map.
    static Mapa kind(const char *numeracja, const char *serie = "0", const char *magazyny = "0",
                     const char *poczatek = "1")
    {
        const QString id = QString::number(++s_nextKind);
        // The tests below show the values of NUMERACJA: 0 counts within a year, 1 within a month,
        // 2 within a day and 3 without a break. KOD and SYGNATURA are built from the ID, so they
        // differ between kinds.
        Mapa row{{"ID", id},
                 {"KOD", QStringLiteral("RD") + id},
                 {"SYGNATURA", QStringLiteral("FV") + id},
                 {"FK_DKM_DGR", "1"},
                 {"FORMAT", "%S/%N4/%R"},
                 {"SEPARATOR", "/"},
                 {"NUMERACJA", QString::fromLatin1(numeracja)},
                 {"NUMERACJA_SERII_ODDZIELNA", QString::fromLatin1(serie)},
                 {"NUMERACJA_MAGAZYNOW_ODDZIELNA", QString::fromLatin1(magazyny)},
                 {"NUMER_POCZATKOWY", QString::fromLatin1(poczatek)}};
        QString column;
        // EXPECT is used because a gtest ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_EQ(common_db::table("MI_DKM")->Insert(&row, column, false, false), 1) << column.toStdString();
        return row;
    }

    // Stores a document under the number given, without asking the numbering for it, so tests can
    // leave gaps. With dbt the row goes in through that connection and belongs to its open
    // transaction.
    static void document(const Mapa &rodzaj, const QDateTime &date, int number, const QString &series = QString(),
                         const QString &warehouse = QStringLiteral("1"), TvynDbTech *dbt = nullptr)
    {
        const QString id = QString::number(++s_nextDocument);
        Mapa row{{"ID", id},
                 {"KOD", QStringLiteral("NR") + id},
                 {"FK_KNT", "1"},
                 {"FK_WLT", "1"},
                 {"FK_DKM", rodzaj.at("ID")},
                 {"FK_MGZ", warehouse},
                 {"DATA_WYSTAWIENIA", date.date().toString(Qt::ISODate)},
                 {"NUMER", QString::number(number)},
                 {"SERIA", series}};
        QString column;
        EXPECT_EQ(documents()->Insert(&row, column, false, false, dbt), 1) << column.toStdString();
    }

    // Works out a number without reserving it: until a document with that number is stored, the
    // same question gets the same answer.
    static int next(Mapa &rodzaj, const QDateTime &date, const QString &series = QString(),
                    const QString &warehouse = QStringLiteral("1"))
    {
        return LogCommon::NumerDokumentu(documents(), &rodzaj, date, warehouse, series);
    }

    static TvynTable *documents() { return common_db::table("MI_DEW"); }

    static inline int s_nextKind = 1000;   // above the built-in kinds
    // Also tells a test the ID of the document stored last, as it is raised just before each
    // insert.
    static inline int s_nextDocument = 0;
};

TEST_F(Numeracja, NumberTextByFormat)
{
    struct Case
    {
        const char *format;
        const char *separator;
        const char *number;
        const char *warehouse;
        const char *series;
        const char *text;
    };
    // The digit after %N is a least width filled with zeros: 7 with 4 gives 0007, while 123 with 2
    // stays whole. Text that is not a number and negative numbers pass unchanged. Capital %D and
    // %M give two digits, small %d and %m do not pad. An unknown mark stays in the text, and a
    // series is added at the end after the separator, unless the format is empty.
    const Case cases[] = {
        {"%S/%N4/%R", "/", "7", "", "", "FV/0007/2013"},
        {"%S/%N4/%R", "/", "7", "", "A", "FV/0007/2013/A"},
        {"%N2", "/", "123", "", "", "123"},
        {"%N2", "/", "x1", "", "", "x1"},
        {"%N4", "/", "-1", "", "", "-1"},
        {"%n9", "/", "42", "", "", "000000042"},
        {"%s-%n", "/", "7", "", "", "FV-7"},
        {"%S/%G/%N", "/", "7", "9", "", "FV/7"},   // no such warehouse: its separator goes
        {"%S/%G/%N", "/", "7", "3", "", "FV/7"},   // a warehouse without a signature: the same
        {"%S/%G/%N", "/", "7", "2", "", "FV/MP/7"},
        {"%g/%N", "/", "7", "", "", "/7"},     // nothing to remove at the start
        {"%S/%G", "", "7", "", "B", "FV/B"},   // no separator: nothing removed, series alone
        {"%x%N", "/", "5", "", "", "%x5"},
        {"%%N", "/", "5", "", "", "%%N"},
        {"FV%", "/", "5", "", "", "FV%"},
        {"%d.%m.%r %D-%M", "/", "5", "", "", "5.3.13 05-03"},
        {"", "/", "5", "", "A", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        Mapa rodzaj{{"FORMAT", c.format}, {"SEPARATOR", c.separator}, {"SYGNATURA", "FV"}};
        EXPECT_EQ(LogCommon::FormatNumeruDokumentu(&rodzaj, QString::fromLatin1(c.number), day("2013-03-05"),
                                                   QString::fromLatin1(c.warehouse), QString::fromLatin1(c.series)),
                  QString::fromLatin1(c.text));
    }
    // The overload without a date takes the current day. The map has no separator or signature,
    // which this format does not need.
    Mapa rodzaj{{"FORMAT", "%R"}};
    EXPECT_EQ(LogCommon::FormatNumeruDokumentu(&rodzaj, QStringLiteral("1"), QString(), QString()),
              QString::number(QDate::currentDate().year()));
}

TEST_F(Numeracja, NewKindStartsAtItsFirstNumberAndNewYearAtOne)
{
    // The first number, 7, counts just while the kind has no documents at all. Once one exists, a
    // year without documents starts at 1, and that holds for an earlier year as well as a later
    // one.
    Mapa yearly = kind("0", "0", "0", "7");
    EXPECT_EQ(next(yearly, day("2013-03-05")), 7);
    document(yearly, day("2013-03-05"), 7);
    EXPECT_EQ(next(yearly, day("2013-12-31")), 8);
    EXPECT_EQ(next(yearly, day("2014-01-01")), 1);
    EXPECT_EQ(next(yearly, day("2012-06-30")), 1);
}

TEST_F(Numeracja, MonthlyDailyAndContinuousCounters)
{
    Mapa monthly = kind("1");
    document(monthly, day("2013-03-01"), 1);
    document(monthly, day("2013-03-31"), 2);
    // The whole month counts, not just the days up to the one asked for: the document of 31 March
    // makes the number for 15 March a 3.
    EXPECT_EQ(next(monthly, day("2013-03-15")), 3);
    EXPECT_EQ(next(monthly, day("2013-04-01")), 1);
    // The same month of another year is a separate period.
    EXPECT_EQ(next(monthly, day("2012-03-15")), 1);

    Mapa daily = kind("2");
    document(daily, day("2013-03-05"), 4);
    // The next number is the highest plus one, not the count of documents: a single document
    // numbered 4 gives 5.
    EXPECT_EQ(next(daily, day("2013-03-05")), 5);
    EXPECT_EQ(next(daily, day("2013-03-06")), 1);

    Mapa continuous = kind("3");
    document(continuous, day("2013-12-31"), 41);
    // With continuous numbering the change of year does not restart the counter.
    EXPECT_EQ(next(continuous, day("2014-01-01")), 42);
}

TEST_F(Numeracja, SeriesAndWarehousesCountOnTheirOwn)
{
    Mapa bySeries = kind("0", "1");
    document(bySeries, day("2013-02-01"), 1, QStringLiteral("A"));
    document(bySeries, day("2013-02-02"), 2, QStringLiteral("A"));
    EXPECT_EQ(next(bySeries, day("2013-03-01"), QStringLiteral("B")), 1);
    document(bySeries, day("2013-03-01"), 1, QStringLiteral("B"));
    // Storing B's first document leaves A's counter at 2, so A goes on with 3.
    EXPECT_EQ(next(bySeries, day("2013-03-02"), QStringLiteral("A")), 3);
    EXPECT_EQ(next(bySeries, day("2013-03-02"), QStringLiteral("B")), 2);

    Mapa shared = kind("0");
    document(shared, day("2013-02-01"), 1, QStringLiteral("A"));
    // Without the flag for separate series, B goes on from the document that A stored.
    EXPECT_EQ(next(shared, day("2013-03-01"), QStringLiteral("B")), 2);

    Mapa byWarehouse = kind("0", "0", "1");
    document(byWarehouse, day("2013-02-01"), 1, QString(), QStringLiteral("1"));
    EXPECT_EQ(next(byWarehouse, day("2013-02-03"), QString(), QStringLiteral("2")), 1);
    EXPECT_EQ(next(byWarehouse, day("2013-02-03"), QString(), QStringLiteral("1")), 2);
}

// Each workstation numbers and inserts in its own transaction. The second waits for the first's
// lock on the kind, so it counts the first's document once that is committed.
TEST_F(Numeracja, TwoWorkstationsSavingAtOnceGetDifferentNumbers)
{
    Mapa rodzaj = kind("0");
    document(rodzaj, day("2013-05-01"), 1);

    struct Workstation
    {
        // Each workstation needs its own connection, since a row lock holds back other
        // transactions, not the one that owns it. The connection is declared before dbt, so it is
        // destroyed after it and dbt does not outlive what it points to.
        vyn::fb::FbAttachment connection = TestDatabase::instance().openAttachment();
        TvynDbTechIBC dbt;
        Workstation()
        {
            dbt.DbEngine = AppDM->DbE;
            dbt.SetMainConnection(&connection);
            // Both transactions are open before either one counts or stores anything, which is
            // what makes them compete.
            dbt.StartTrans();
        }
    };
    Workstation first, second;
    const QString id = rodzaj.at("ID");

    // The order matters: lock the kind, count, insert, commit. Counting before the lock would let
    // another workstation arrive at the same number. The result is 1 for a lock obtained, 0 for a
    // row still held by someone else and -1 for a kind that cannot be locked.
    ASSERT_EQ(LogCommon::ZablokujNumeracje(&first.dbt, id), 1);
    const int firstNumber = LogCommon::NumerDokumentu(documents(), &rodzaj, day("2013-05-02"), "1", "", &first.dbt);
    document(rodzaj, day("2013-05-02"), firstNumber, QString(), QStringLiteral("1"), &first.dbt);

    // Without waiting for the lock the second would count the same maximum.
    EXPECT_EQ(LogCommon::NumerDokumentu(documents(), &rodzaj, day("2013-05-02"), "1", "", &second.dbt), firstNumber);
    {
        // One wait for the held row, behind the wait window.
        const CzekanieProba okno;
        EXPECT_EQ(LogCommon::ZablokujNumeracje(&second.dbt, id), 0);
        EXPECT_EQ(okno.teksty(), QStringList{QStringLiteral(" · OCZEKIWANIE NA NUMERACJĘ... · ")});
    }

    // The commit does two things at once: it releases the lock on the kind and makes document 2
    // visible to the other connection.
    ASSERT_EQ(first.dbt.CommitTrans(), 1);
    {
        // A free row is locked without the window.
        const CzekanieProba okno;
        ASSERT_EQ(LogCommon::ZablokujNumeracje(&second.dbt, id), 1);
        EXPECT_TRUE(okno.teksty().isEmpty());
    }
    // The count has to be repeated after the lock is obtained; the number worked out earlier was
    // 2, which the first workstation has used. The second transaction began before that commit and
    // still sees the new row, so the answer is 3.
    const int secondNumber = LogCommon::NumerDokumentu(documents(), &rodzaj, day("2013-05-02"), "1", "", &second.dbt);
    document(rodzaj, day("2013-05-02"), secondNumber, QString(), QStringLiteral("1"), &second.dbt);
    ASSERT_EQ(second.dbt.CommitTrans(), 1);

    EXPECT_EQ(firstNumber, 2);
    EXPECT_EQ(secondNumber, 3);
    // An ID without a row and a text that is not a plain number both give -1, distinct from the 0
    // of a held lock.
    EXPECT_EQ(LogCommon::ZablokujNumeracje(&second.dbt, QStringLiteral("999999")), -1);
    EXPECT_EQ(LogCommon::ZablokujNumeracje(&second.dbt, QStringLiteral("1 OR 1=1")), -1);
    second.dbt.RollbackTrans();
}

// The program's save and the database's header maker number under the same lock of the kind's row:
// while the program holds it the maker refuses (-110) and writes nothing; afterwards it takes the
// next number.
TEST_F(Numeracja, AProgramSaveAndTheHeaderMakerTakeConsecutiveNumbers)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    Mapa rodzaj = kind("0");
    document(rodzaj, day("2013-05-01"), 1);
    vyn::fb::FbAttachment programConnection = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment makerConnection = TestDatabase::instance().openAttachment();
    TvynDbTechIBC program, maker;
    // Sets up both sides alike, each on its own connection and in its own transaction.
    for (auto [dbt, connection] : {std::pair{&program, &programConnection}, std::pair{&maker, &makerConnection}}) {
        dbt->DbEngine = AppDM->DbE;
        dbt->SetMainConnection(connection);
        dbt->StartTrans();
    }
    // The block joins the procedure's result code and the number of the document it made into one
    // field. COALESCE turns a missing document into 0, so a refusal reads as -110|0 and a success
    // as 1|3.
    const QString make =
        QStringLiteral(
            "EXECUTE BLOCK RETURNS (R VARCHAR(40)) AS DECLARE W INTEGER; DECLARE D INTEGER; BEGIN "
            "EXECUTE PROCEDURE P_DEW_UTWORZ(%1, 1, 0, '2013-05-03', 0, '') RETURNING_VALUES :W, :D; "
            "R = W || '|' || COALESCE((SELECT NUMER FROM DOKUMENTY_EWIDENCJA WHERE ID = :D), 0); SUSPEND; END")
            .arg(rodzaj.at("ID"));
    ASSERT_EQ(LogCommon::ZablokujNumeracje(&program, rodzaj.at("ID")), 1);
    const int number = LogCommon::NumerDokumentu(documents(), &rodzaj, day("2013-05-02"), "1", "", &program);
    // Stored but not yet committed, so the maker must meet the lock here rather than the new row.
    document(rodzaj, day("2013-05-02"), number, QString(), QStringLiteral("1"), &program);
    QString made;
    // The suite's documents take their keys by count, the maker from the generator: past them.
    ASSERT_EQ(maker.SelField(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 100000) FROM RDB$DATABASE"), made, false), 1);
    ASSERT_EQ(maker.SelField(make, made, false), 1);
    EXPECT_EQ(made, QStringLiteral("-110|0"));
    ASSERT_EQ(program.CommitTrans(), 1);
    // The same statement is run again in the maker's same transaction. With the program's lock
    // gone it finds numbers 1 and 2 and takes 3.
    ASSERT_EQ(maker.SelField(make, made, false), 1) << messages.lastText().toStdString();
    EXPECT_EQ(number, 2);
    EXPECT_EQ(made, QStringLiteral("1|3"));
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    // The maker's document is dropped, so it does not stay in the shared database. The generator
    // keeps its jump, as generators stand outside transactions.
    maker.RollbackTrans();
}

// Waybills carry numbers of a kind too: the kind's next number counts them by the same period and
// warehouse rules as headers, so neither takes a number the other holds.
TEST_F(Numeracja, WaybillsCountInTheirKindsNumbers)
{
    Mapa rodzaj = kind("0", "0", "1");
    // The lambda holds rodzaj by reference and reads its ID at each call, so assigning another
    // kind to rodzaj changes where the next waybill goes.
    const auto waybill = [&](const char *date, int number, const char *warehouse) {
        // Every waybill gets a new row in TABOR_SAMOCHODOWY to refer to. The first arg() call
        // fills %1 to %3 together, and the second fills the remaining %4.
        const QString sql =
            QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS DECLARE T INTEGER; BEGIN "
                           "T = GEN_ID(G_TSM_ID, 1); "
                           "INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (:T, 'NUM-' || :T, 1); "
                           "INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, "
                           "DATA_WYSTAWIENIA, NUMER) VALUES (GEN_ID(G_LPE_ID, 1), %1, :T, 1, %2, '%3', %4); "
                           "R = 1; SUSPEND; END")
                .arg(rodzaj.at("ID"), QLatin1String(warehouse), QLatin1String(date))
                .arg(number);
        QString r;
        ASSERT_EQ(AppDM->DbT->SelField(sql, r, false), 1);
    };
    EXPECT_EQ(next(rodzaj, day("2013-03-05")), 1);
    waybill("2013-03-01", 4, "1");
    document(rodzaj, day("2013-03-02"), 2);
    waybill("2013-03-03", -1, "1");   // unnumbered: does not count
    // Warehouse 1 holds waybill 4 and document 2 in 2013, so the higher one decides and 5 follows.
    // Warehouse 2 and the year 2014 have nothing yet and start at 1.
    const struct
    {
        const char *date;
        const char *warehouse;
        int next;
    } cases[] = {
        {"2013-05-01", "1", 5},
        {"2013-05-01", "2", 1},
        {"2014-01-01", "1", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(next(rodzaj, day(c.date), QString(), QLatin1String(c.warehouse)), c.next) << c.date << c.warehouse;
    // A waybill of another kind does not move the kind's numbers.
    Mapa inny = kind("0", "0", "1");
    // Keeps the first kind while rodzaj stands for the other one, so that waybill 40 is stored
    // under inny. The first kind must then still give 5, not 41.
    const Mapa zachowany = rodzaj;
    rodzaj = inny;
    waybill("2013-04-01", 40, "1");
    rodzaj = zachowany;
    EXPECT_EQ(next(rodzaj, day("2013-05-01")), 5);
}

TEST_F(Numeracja, KindByCodeAndKindOfDocument)
{
    Mapa rodzaj = kind("0");
    EXPECT_EQ(LogCommon::DokumentSystemowy(rodzaj.at("KOD")), rodzaj.at("ID").toInt());
    // An unknown code gives 0, even with an apostrophe in it, so a result above 0 means that the
    // kind was found.
    EXPECT_EQ(LogCommon::DokumentSystemowy(QStringLiteral("NIE_MA'")), 0);

    document(rodzaj, day("2013-05-01"), 1);
    // document() has just used s_nextDocument as its ID, so this asks for the kind of that very
    // row.
    EXPECT_EQ(LogCommon::GetDewTyp(QString::number(s_nextDocument)), rodzaj.at("KOD"));
    EXPECT_EQ(LogCommon::GetDewTyp(QStringLiteral("987654")), QString());
}

// The kinds the program looks up by code are built in; WZ numbers by its format within warehouse MG.
TEST_F(Numeracja, BuiltInKindsAndTheirNumbers)
{
    for (const char *code : {"PZ",  "WZ",  "MM-", "MM+", "RW",  "PW",  "FA",  "FZ",  "FZA", "FAP", "FWZ", "FWS", "FPF",
                             "KFW", "WNT", "PA",  "WKA", "PKA", "WKK", "PKK", "ZO",  "ZD",  "ZR",  "ZPR", "ZU",  "WU",
                             "ZWO", "KP",  "KW",  "RZ",  "RZG", "RSP", "RPR", "KJK", "PON", "NOT", "WDT", "FE"})
        EXPECT_GT(LogCommon::DokumentSystemowy(QString::fromLatin1(code)), 0) << code;

    Mapa wz;
    // The kind's whole row is read into the map, because the numbering rules and the format are
    // both taken from it.
    ASSERT_EQ(common_db::table("MI_DKM")->SelectRecordPk(
                  &wz, QString::number(LogCommon::DokumentSystemowy(QStringLiteral("WZ"))), true),
              1);
    const QDateTime date = day("2025-06-02");
    for (int i = 1; i <= 2; ++i) {
        // The second pass gets 2 because the first one stored its document; without the insert
        // below, both would get 1.
        const int number = next(wz, date);
        EXPECT_EQ(number, i);
        const QString code =
            LogCommon::FormatNumeruDokumentu(&wz, QString::number(number), date, QStringLiteral("1"), QString());
        EXPECT_EQ(code, QStringLiteral("WZ %1/MG/2025").arg(i));
        // The row is built here instead of by document(), because its KOD has to be the formatted
        // number itself.
        Mapa row{{"ID", QString::number(++s_nextDocument)},
                 {"KOD", code},
                 {"FK_DKM", wz.at("ID")},
                 {"FK_MGZ", "1"},
                 {"DATA_WYSTAWIENIA", date.date().toString(Qt::ISODate)},
                 {"NUMER", QString::number(number)}};
        QString column;
        EXPECT_EQ(documents()->Insert(&row, column, false, false), 1) << column.toStdString();
    }

    // The system keys as the main window reads them at login.
    if (!AppData)
        AppData = new TAppData();
    // Fills the shared map of system keys, from which AppLog::System reads below; without it the
    // key of the cash payment would not be there to look up.
    ASSERT_EQ(common_db::table("MI_SSS")->SelectRecordPk(&AppData->Systemowe(), QStringLiteral("1"), true), 1);
    QString cash;
    // Follows the key to its row and checks the name, which proves that it points to the right
    // record and not just to an existing one.
    ASSERT_EQ(common_db::table("MI_SZP")->SelectFieldPk(cash, QStringLiteral("NAZWA"),
                                                        QString::number(AppLog::System(QStringLiteral("SZP_GOTOWKA")))),
              1);
    EXPECT_EQ(cash, QStringLiteral("Gotówka"));
}

TEST_F(Numeracja, FailureOfTheCountGivesMinusOne)
{
    // A read of a missing table finds nothing: a WARN line, no message.
    MessageRecorder messages{MessageRecorder::Expecting};
    Mapa rodzaj = kind("0");
    TvynTable missing(QStringLiteral("NIE_MA_TAKIEJ_TABELI"), common_db::fields({{"ID", vynSqlGlobal::dbfInteger}}),
                      QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
    // The -1 keeps a failed count apart from 1, the valid first number of a period. A null table
    // gives the same result.
    EXPECT_EQ(LogCommon::NumerDokumentu(&missing, &rodzaj, day("2013-05-01"), "1", ""), -1);
    EXPECT_EQ(LogCommon::NumerDokumentu(nullptr, &rodzaj, day("2013-05-01"), "1", ""), -1);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'|').toStdString();
}

}   // namespace
