// SPDX-License-Identifier: GPL-3.0-or-later
// The business-logic base: saves with change history, deletions, transactions, edit forms and
// published operations.
#include "LogTestSupport.h"
#include "MessageRecorder.h"
#include "uAppLog.h"
#include "uLog.h"
#include "FbStatement.h"
#include "uvynDbTechIBC.h"

#include <QWidget>
#include <stdexcept>

using namespace logtest;
using vyn::rtl::MessageAnswer;

namespace {

// The logic class of the test machines: new keys from G_TLM_ID, one validation rule, one
// published operation.
class LogMaszyny : public TLog
{
public:
    LogMaszyny() : TLog(Maszyny)
    {
        // Without this call Zapisz and UsunRekord would end with -1 and the message about missing
        // rights, as the first test shows for an object that sets none.
        UstawPrawa(BezPrawa);   // a stand-in of the tests: no right asked
        // Slot 3 leads to Podwoj, so Operacja(3, ...) reaches it through the base class even
        // though the method is private. The slot tests depend on this number and on 4, 5 and 30
        // staying unbound.
        UstawOperacje(3, &LogMaszyny::Podwoj);
    }

    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_TLM_ID")); }
    // Supplies the text for a code given to Blad. The rule below returns Blad(-5), and the user
    // then sees this sentence; other codes have no text here.
    QString ListaBledow(int kod, const QString &) override
    {
        return kod == -5 ? QStringLiteral("Nazwa \"zła\" jest zakazana.") : QString();
    }
    // Answers 1 to accept the values. On refusal it puts the name of the offending field into pole
    // and returns the code from Blad, which Zapisz passes on to its caller. A deletion is accepted
    // whatever the name, because the rule is skipped when usuwanie is set.
    int SprawdzPoprawnosc(const QString &, TAppMapa *w, QString &pole, bool, bool usuwanie) override
    {
        ++sprawdzenia;
        if (!usuwanie && AppLog::vynValue(w, QStringLiteral("NAZWA")) == QStringLiteral("zła")) {
            pole = QStringLiteral("NAZWA");
            return Blad(-5, QString());
        }
        return 1;
    }

    // Grows with each call of the rule and is never reset, so a test has to compare it with a
    // value noted beforehand.
    int sprawdzenia = 0;

private:
    // The answer goes into the caller's map as text and the return value only reports success: id
    // 21 gives "42" and 1. The map is written without a null check, so the caller must pass one.
    int Podwoj(TAppMapa *, QWidget *, int id, TAppMapa *wynik)
    {
        (*wynik)[QStringLiteral("WYNIK")] = QString::number(2 * id);
        return 1;
    }
};

// The order of the members matters: lastHistory fills the struct from a braced list in the order
// of its SELECT, first the four numbers, then the three texts. In status the tests expect 0 for an
// insert, 1 for an update and 2 for a deletion.
struct History
{
    int mi, idRekordu, status, fkLgw;
    QString kod, opis, zmiany;
};

// The newest history row.
History lastHistory()
{
    // The row is read in a transaction of its own, so work that another transaction has not
    // committed yet does not show here.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    vyn::fb::FbStatement st(db);
    // With no history row, or with a statement that fails, the zeros and empty strings set here
    // are what the caller gets.
    History h{};
    if (st.prepare(tr,
                   QStringLiteral("SELECT FIRST 1 MI, ID_REKORDU, STATUS_ZMIANY, FK_LGW, KOD_REKORDU, OPIS, ZMIANY "
                                  "FROM HISTORIA ORDER BY ID DESC"))
        && st.execute(tr) && st.fetch())
        h = {st.value(0).toInt(), st.value(1).toInt(), st.value(2).toInt(), st.value(3).toInt(),
             st.text(4),          st.text(5),          st.text(6)};
    st.closeCursor();
    tr.commit();
    return h;
}

// The tests compare this number before and after a step, so history left by earlier work does not
// disturb them.
int historyRows()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM HISTORIA"));
}

// The condition is put into the statement as it is, so it has to be complete SQL, with text values
// already in quotes.
int machines(const QString &where)
{
    return count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_MASZYNY WHERE ") + where);
}

class Logic : public LogTest
{
protected:
    // The base set-up has to come first, because the constructor of LogMaszyny looks up the table
    // registered for Maszyny. The one object then serves all tests of the suite, so what a test
    // changes in it, such as the table's connection, must be put back.
    static void SetUpTestSuite()
    {
        LogTest::SetUpTestSuite();
        log = new LogMaszyny;
    }
    static void TearDownTestSuite()
    {
        delete log;
        log = nullptr;
    }
    static LogMaszyny *log;
};

LogMaszyny *Logic::log = nullptr;

TEST_F(Logic, ConstructionBindsTheTableOfTheIdentifier)
{
    EXPECT_EQ(log->Tabela(), table(Maszyny));
    // The test needs an identifier within the range that has no table. The assertion stops it if a
    // table is ever registered under the last index, since the missing-table path would then not
    // be taken.
    const int free = TAppInterface::TSize() - 1;
    ASSERT_FALSE(AppIF->Tables.Exs(free));
    MessageRecorder messages{MessageRecorder::Expecting};
    const TLog withoutTable(free);
    EXPECT_EQ(withoutTable.Tabela(), nullptr);
    // An identifier in the range without a table is reported to the user with its number. The
    // constructions further down, with -1 and MI_MAIN, also end without a table but say nothing.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Nie znaleziono obiektu sql [ %1 ] dla obiektu logiki!").arg(free)});
    messages.clear();
    const TLog negative(-1), main(IDX("MI_MAIN"));
    EXPECT_EQ(negative.Tabela(), nullptr);
    EXPECT_EQ(main.Tabela(), nullptr);
    EXPECT_EQ(messages.count(), 0);
    TLog noTable(-1);
    QString field;
    TAppMapa v{{QStringLiteral("NAZWA"), QStringLiteral("x")}};
    // Without a table the rights are still asked first, and an object that sets none refuses.
    EXPECT_EQ(noTable.Zapisz(false, QStringLiteral("0"), field, &v, true, true), -1);
    EXPECT_EQ(noTable.UsunRekord(QStringLiteral("1"), nullptr), -1);
    const QString refused = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    EXPECT_EQ(messages.texts(), QStringList({refused, refused}));
}

TEST_F(Logic, InsertWritesTheKeyAndAHistoryRowOfTheFilledFields)
{
    QString field;
    // The empty OPIS and the NOWY entry are there to be left out: neither appears in the list of
    // changes checked at the end.
    TAppMapa v{{QStringLiteral("KOD"), QStringLiteral("TOK-1")},
               {QStringLiteral("NAZWA"), QStringLiteral("Tokarka")},
               {QStringLiteral("OPIS"), QString()},
               {QStringLiteral("NOWY"), QStringLiteral("1")}};
    // The first argument chooses between insert (false) and update (true). An insert is given the
    // key "0" and returns the newly generated one, so a result above zero is both the success sign
    // and the record's ID.
    const int id = log->Zapisz(false, QStringLiteral("0"), field, &v, true, true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(machines(QStringLiteral("ID = %1 AND UZT_ID = %2").arg(id).arg(UserId)), 1);
    // The save writes the new key back into the caller's map, but leaves no ZMIANY entry there
    // although it builds such a list for the history.
    EXPECT_EQ(v.at(QStringLiteral("ID")), QString::number(id));
    EXPECT_EQ(v.count(QStringLiteral("ZMIANY")), 0u);

    const History h = lastHistory();
    EXPECT_EQ(h.mi, Maszyny);
    EXPECT_EQ(h.idRekordu, id);
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.fkLgw, LoginId.toInt());
    EXPECT_EQ(h.kod, QStringLiteral("TOK-1"));
    // The list uses field captions ("Kod", not KOD), and each entry ends with "; ", the last one
    // included. The UZT_ID written with the record is not listed.
    EXPECT_EQ(h.zmiany, QStringLiteral("ID=%1; Kod=TOK-1; Nazwa=Tokarka; ").arg(id));
}

TEST_F(Logic, UpdateListsOnlyTheChangedFields)
{
    const int id = machine(QStringLiteral("TOK-2"), QStringLiteral("Tokarka"));
    const QString key = QString::number(id);
    QString field;
    // Of these four entries only NAZWA and OPIS reach the list of changes. NOWY and UZT_ID are
    // passed in to show that they stay out of it.
    TAppMapa v{{QStringLiteral("NAZWA"), QStringLiteral("Tokarka 2")},
               {QStringLiteral("OPIS"), QStringLiteral("hala B")},
               {QStringLiteral("NOWY"), QStringLiteral("1")},
               {QStringLiteral("UZT_ID"), QStringLiteral("6")}};
    EXPECT_EQ(log->Zapisz(true, key, field, &v, true, true), id);
    History h = lastHistory();
    EXPECT_EQ(h.status, 1);
    EXPECT_EQ(h.idRekordu, id);
    EXPECT_EQ(h.kod, QStringLiteral("TOK-2"));   // read from the record: the save carried no KOD
    EXPECT_EQ(h.opis, QStringLiteral("hala B"));
    EXPECT_EQ(h.zmiany, QStringLiteral("Nazwa=Tokarka 2; Opis=hala B; "));

    // Nothing changed: a row all the same, with an empty list.
    const int before = historyRows();
    // The previous save already stored this name, so comparing it with the record finds no
    // difference.
    TAppMapa same{{QStringLiteral("NAZWA"), QStringLiteral("Tokarka 2")}};
    EXPECT_EQ(log->Zapisz(true, key, field, &same, true, true), id);
    EXPECT_EQ(historyRows(), before + 1);
    EXPECT_EQ(lastHistory().zmiany, QString());

    // A long list is cut at the column's width.
    TAppMapa longText{{QStringLiteral("OPIS"), QString(1500, u'x')}};
    EXPECT_EQ(log->Zapisz(true, key, field, &longText, true, true), id);
    h = lastHistory();
    // "Opis=" with 1500 characters and "; " would take 1507, so the stored list keeps "Opis=" and
    // the first 995 of them. The separate description is cut from 1500 to 1000 as well.
    EXPECT_EQ(h.zmiany.size(), 1000);
    EXPECT_TRUE(h.zmiany.startsWith(QStringLiteral("Opis=xxx")));
    EXPECT_EQ(h.opis.size(), 1000);
}

TEST_F(Logic, ValidationAndTableChecksRefuseWithoutHistory)
{
    const int before = historyRows();
    MessageRecorder messages{MessageRecorder::Expecting};
    QString field;
    TAppMapa bad{{QStringLiteral("NAZWA"), QStringLiteral("zła")}};
    // The code comes from the rule in LogMaszyny and the text from its ListaBledow; Zapisz hands
    // the code back unchanged.
    EXPECT_EQ(log->Zapisz(false, QStringLiteral("0"), field, &bad, true, true), -5);
    EXPECT_EQ(field, QStringLiteral("NAZWA"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nazwa \"zła\" jest zakazana.")});

    TAppMapa empty{{QStringLiteral("KOD"), QStringLiteral("BEZ_NAZWY")}, {QStringLiteral("NAZWA"), QString()}};
    // The rule of LogMaszyny refuses only "zła" and lets an empty name through, so this refusal
    // comes from the table's own check. It has a code of its own, -102, and names the field in the
    // same way.
    EXPECT_EQ(log->Zapisz(false, QStringLiteral("0"), field, &empty, true, true), -102);
    EXPECT_EQ(field, QStringLiteral("NAZWA"));
    EXPECT_EQ(historyRows(), before);

    // Without validation the rule is not asked.
    const int asked = log->sprawdzenia;
    TAppMapa unchecked{{QStringLiteral("NAZWA"), QStringLiteral("zła")}};
    // The name refused above is now stored, because the fifth argument turns the validation off.
    EXPECT_GT(log->Zapisz(false, QStringLiteral("0"), field, &unchecked, false, true), 0);
    EXPECT_EQ(log->sprawdzenia, asked);
}

// A history row that cannot be written (here the key the sequence gives next is already taken by a
// row the database's owner put there) fails its save: neither the new record nor the change stays.
TEST_F(Logic, ASaveWhoseHistoryRowCannotBeWrittenFailsAndKeepsNothing)
{
    const int id = machine(QStringLiteral("TOK-H"), QStringLiteral("Tokarka"));
    // GEN_ID with a step of 0 reads the sequence without moving it. If it stands at 40, this row
    // takes 41, the very key the next history row will draw. RDB$DATABASE holds a single row, so
    // exactly one record is inserted.
    exec(QStringLiteral("INSERT INTO HISTORIA (ID, MI, ID_REKORDU, STATUS_ZMIANY, FK_LGW) "
                        "SELECT GEN_ID(G_HST_ID, 0) + 1, 1, 0, 0, 0 FROM RDB$DATABASE"));
    // The insert did not move the sequence, so the same expression still gives the key of the
    // blocking row. It is kept as the lower bound for the clean-up.
    const int blocking = count(QStringLiteral("SELECT GEN_ID(G_HST_ID, 0) + 1 FROM RDB$DATABASE"));
    const int before = historyRows();
    QString field;
    {
        MessageRecorder messages{MessageRecorder::Expecting};
        TAppMapa added{{QStringLiteral("KOD"), QStringLiteral("TOK-BEZ-HISTORII")},
                       {QStringLiteral("NAZWA"), QStringLiteral("Wiertarka")}};
        // Any result of zero or less counts as failure here; the exact code is left open.
        EXPECT_LE(log->Zapisz(false, QStringLiteral("0"), field, &added, true, true), 0);
        TAppMapa changed{{QStringLiteral("NAZWA"), QStringLiteral("Tokarka bez historii")}};
        // The failed insert took the blocking key from the sequence: put the next one in its way.
        exec(QStringLiteral("INSERT INTO HISTORIA (ID, MI, ID_REKORDU, STATUS_ZMIANY, FK_LGW) "
                            "SELECT GEN_ID(G_HST_ID, 0) + 1, 1, 0, 0, 0 FROM RDB$DATABASE"));
        EXPECT_LE(log->Zapisz(true, QString::number(id), field, &changed, true, true), 0);
        // The blocked history key is what the user is told of, once for each save.
        const QString taken = QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje.");
        EXPECT_EQ(messages.texts(), QStringList({taken, taken}));
    }
    // The machine row itself was valid, so its absence shows that record and history row are
    // written in one transaction and undone together.
    EXPECT_EQ(machines(QStringLiteral("KOD = 'TOK-BEZ-HISTORII'")), 0);
    EXPECT_EQ(machines(QStringLiteral("ID = %1 AND NAZWA = 'Tokarka'").arg(id)), 1);
    EXPECT_EQ(historyRows(), before + 1);   // only the second blocking row
    // Both blocking rows have to go before the next save. MI = 1 with record 0 picks them out, and
    // the lower bound leaves older history alone.
    exec(QStringLiteral("DELETE FROM HISTORIA WHERE MI = 1 AND ID_REKORDU = 0 AND ID >= %1").arg(blocking));

    // With the key free again the same save goes through with its history row.
    TAppMapa changed{{QStringLiteral("NAZWA"), QStringLiteral("Tokarka z historią")}};
    EXPECT_EQ(log->Zapisz(true, QString::number(id), field, &changed, true, true), id);
    EXPECT_EQ(lastHistory().idRekordu, id);
}

TEST_F(Logic, UsunRekordProtectsSystemRowsAndAsks)
{
    // The third argument makes this a system row; the machine created next without it is an
    // ordinary one.
    const int system = machine(QStringLiteral("SYS"), QStringLiteral("s"), 1);
    const int plain = machine(QStringLiteral("ZWYKLY"));
    const int before = historyRows();
    MessageRecorder messages{MessageRecorder::Expecting};

    // The user hears why a system row stays; a caller deleting on its own hears nothing.
    EXPECT_EQ(log->UsunRekord(QString::number(system), nullptr), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nie można usunąć rekordu systemowego!")});
    EXPECT_EQ(messages.messages().front().kind, vyn::rtl::MessageKind::Information);
    messages.clear();
    TAppMapa sam{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    // "_@DONT_ASK" silences the explanation but does not lift the protection: the row stays and
    // the result is still 0.
    EXPECT_EQ(log->UsunRekord(QString::number(system), &sam), 0);
    EXPECT_EQ(messages.count(), 0);

    // The answer has to be registered before the call that asks. A "No" gives 0, the same result
    // as a protected row, so the return value alone does not tell a caller why nothing was
    // deleted.
    messages.expect(QStringLiteral("Czy na pewno usunąć wskazany rekord?"), MessageAnswer::No);
    EXPECT_EQ(log->UsunRekord(QString::number(plain), nullptr), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(machines(QStringLiteral("ID IN (%1, %2)").arg(system).arg(plain)), 2);
    EXPECT_EQ(historyRows(), before);

    messages.clear();
    messages.expect(QStringLiteral("Czy na pewno usunąć wskazany rekord?"), MessageAnswer::Yes);
    EXPECT_EQ(log->UsunRekord(QString::number(plain), nullptr), 1);
    EXPECT_EQ(machines(QStringLiteral("ID = %1").arg(plain)), 0);
    const History h = lastHistory();
    EXPECT_EQ(h.status, 2);
    EXPECT_EQ(h.idRekordu, plain);
    // The code in the history belongs to a record that no longer exists, so it has to be read
    // before the row is deleted.
    EXPECT_EQ(h.kod, QStringLiteral("ZWYKLY"));

    // "_@DONT_ASK" skips the question.
    messages.clear();
    const int quiet = machine(QStringLiteral("CICHY"));
    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(log->UsunRekord(QString::number(quiet), &p), 1);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Logic, ExceptionsOfAModulesOverridesEndAsFailuresWithALogLine)
{
    // A module's logic whose validation throws instead of returning a code. Rights are set as in
    // LogMaszyny, so that the calls get as far as the validation.
    class Zepsuty : public TLog
    {
    public:
        Zepsuty() : TLog(Maszyny) { UstawPrawa(BezPrawa); }
        int SprawdzPoprawnosc(const QString &, TAppMapa *, QString &, bool, bool) override
        {
            throw std::runtime_error("zepsuta walidacja");
        }
    };
    Zepsuty zepsuty;
    const int before = historyRows();
    // Noted before the calls, so that only lines added by this test are searched.
    const qsizetype lines = logLineCount();

    TAppMapa values{{QStringLiteral("KOD"), QStringLiteral("WYJATEK")}, {QStringLiteral("NAZWA"), QStringLiteral("w")}};
    QString field;
    EXPECT_EQ(zepsuty.Zapisz(false, QStringLiteral("0"), field, &values, true, true), -1);
    EXPECT_EQ(machines(QStringLiteral("KOD = 'WYJATEK'")), 0);

    const int kept = machine(QStringLiteral("ZOSTAJE"));
    TAppMapa quiet{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    // Deleting asks SprawdzPoprawnosc too, so the same exception arises here. It must not leave
    // UsunRekord, and the record has to survive it.
    EXPECT_EQ(zepsuty.UsunRekord(QString::number(kept), &quiet), -1);
    EXPECT_EQ(machines(QStringLiteral("ID = %1").arg(kept)), 1);

    EXPECT_EQ(historyRows(), before);
    // One line for the save and one for the deletion, each carrying the text of the exception.
    EXPECT_EQ(logLinesSince(lines).filter(QStringLiteral("zepsuta walidacja")).size(), 2);
}

TEST_F(Logic, UsunRekordRemovesTheAttachmentsFromBothDatabases)
{
    const int id = machine(QStringLiteral("Z_ZALACZNIKAMI"));
    // An attachment belongs to a record through the pair of table identifier and record key, so
    // the key alone would not be enough to find it.
    const auto ownerOf = [](int record) {
        return TAppMapa{{QStringLiteral("MI"), QString::number(Maszyny)},
                        {QStringLiteral("ID_REKORDU"), QString::number(record)}};
    };
    const TAppMapa owner = ownerOf(id);
    QList<int> versions;
    for (int i = 0; i < 2; ++i) {
        // The number returned is used below as the key both in ZALACZNIKI and in BINARIA of the
        // second database, which is how the test follows one attachment through both.
        versions << saveAttachment(0, owner, QByteArray("plik ") + QByteArray::number(i));
        ASSERT_GT(versions.back(), 0);
    }
    const int other = machine(QStringLiteral("INNY"));
    // The attachment of another machine shows that the deletion keeps to its own record: its
    // binary row must still be there at the end.
    const int kept = saveAttachment(0, ownerOf(other), "inny");

    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(log->UsunRekord(QString::number(id), &p), 1);
    const QString ids = QStringLiteral("%1, %2").arg(versions[0]).arg(versions[1]);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI WHERE MI = %1 AND ID_REKORDU = %2")
                        .arg(Maszyny)
                        .arg(id)),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE ID IN (%1)").arg(ids)), 0);
    EXPECT_EQ(binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID IN (%1)").arg(ids)).toInt(), 0);
    EXPECT_EQ(binValue(QStringLiteral("SELECT COUNT(*) FROM BINARIA WHERE ID = %1").arg(kept)).toInt(), 1);

    // Having no attachments to delete counts as success. The large offset gives a record key for
    // which none were saved.
    EXPECT_EQ(log->UsunZalaczniki(QString::number(other + 1000000), QString::number(Maszyny)), 1);   // none there
    // Text that is not a plain record key is refused with -1.
    EXPECT_EQ(log->UsunZalaczniki(QStringLiteral("1 OR 1=1"), QString::number(Maszyny)), -1);
}

TEST_F(Logic, UsunWieleDeletesInChunksInOneTransactionSkippingSystemRows)
{
    // One block inserts 1200 machines with fixed keys from 500000 to 501199. Only I = 7 gets
    // SYSTEMOWY = 1, so 500007 is the single row that the deletion must leave.
    exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                        "WHILE (I < 1200) DO BEGIN "
                        "INSERT INTO T_LOG_MASZYNY (ID, KOD, NAZWA, SYSTEMOWY) "
                        "VALUES (500000 + :I, 'M' || :I, 'm', IIF(:I = 7, 1, 0)); "
                        "I = I + 1; END END"));
    QStringList keys;
    for (int i = 0; i < 1200; ++i)
        keys << QString::number(500000 + i);

    MessageRecorder messages{MessageRecorder::Expecting};
    const QString question = QStringLiteral("Czy na pewno usunąć zaznaczone rekordy?");
    messages.expect(question, MessageAnswer::No);
    // Refusing the question leaves all 1200 rows, and the message about the system row is not
    // shown, since nothing was attempted.
    EXPECT_EQ(log->UsunWiele(keys.join(u','), nullptr), 0);
    EXPECT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(machines(QStringLiteral("ID >= 500000 AND ID < 501200")), 1200);

    messages.clear();
    messages.expect(question, MessageAnswer::Yes);
    // Leaving out the system row gives 1199 keys. The first two statements take 1000 of them
    // together, and 199 remain for the third.
    EXPECT_EQ(log->UsunWiele(keys.join(u','), nullptr), 1);
    // The system row that stays is said once, after the others are gone.
    EXPECT_EQ(messages.texts(), QStringList({question, QStringLiteral("Nie można usunąć rekordu systemowego!")}));
    EXPECT_EQ(machines(QStringLiteral("ID >= 500000 AND ID < 501200")), 1);
    EXPECT_EQ(machines(QStringLiteral("ID = 500007 AND SYSTEMOWY = 1")), 1);
    // The last of three statements read its remaining 199 keys from the key table, not an IN list.
    const QString ostatnie = log->Tabela()->getLastSql();
    EXPECT_TRUE(ostatnie.contains(QStringLiteral("TMP_KLUCZE"))) << ostatnie.toStdString();
    // 501199 is the last key of the list, so it would stand in this text if the keys were written
    // into the statement.
    EXPECT_FALSE(ostatnie.contains(QStringLiteral("501199"))) << ostatnie.toStdString();
    const History h = lastHistory();
    EXPECT_EQ(h.status, 2);
    // The whole deletion gets one history row. It has record 0, as it belongs to no single
    // machine, and the number actually deleted in its description: 1200 - 1 = 1199.
    EXPECT_EQ(h.idRekordu, 0);
    EXPECT_EQ(h.opis, QStringLiteral("Usunieto 1199 czynnosci"));
    // The table has to be back on the shared connection, since the same logic object goes on
    // working in the later tests.
    EXPECT_EQ(log->Tabela()->getDbT(), AppDM->DbT);

    messages.clear();
    // An empty list ends with 0 before anything is asked; the message count checked below covers
    // this call too.
    EXPECT_EQ(log->UsunWiele(QString(), nullptr), 0);
    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(log->UsunWiele(QStringLiteral("500007"), &p), 0);   // only a system row, deleted unasked
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Logic, UsunWieleReturnsTheFirstFailureAndDeletesNothing)
{
    exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                        "WHILE (I < 600) DO BEGIN "
                        "INSERT INTO T_LOG_MASZYNY (ID, KOD, NAZWA) VALUES (600000 + :I, 'B' || :I, 'b'); "
                        "I = I + 1; END END"));
    // This row refers to machine 600003, so the server refuses to delete that machine. As the key
    // stands near the start of the list, the very first statement fails.
    exec(QStringLiteral("INSERT INTO T_LOG_BLOKADY (ID, FK_TLM) VALUES (1, 600003)"));   // in the first chunk
    QStringList keys;
    for (int i = 0; i < 600; ++i)
        keys << QString::number(600000 + i);
    const int before = historyRows();
    MessageRecorder messages{MessageRecorder::Expecting};
    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(log->UsunWiele(keys.join(u','), &p), -1);
    // All 600 rows are still there, also those that shared a statement with the blocked one, and
    // no history row was added.
    EXPECT_EQ(machines(QStringLiteral("ID >= 600000 AND ID < 600600")), 600);
    EXPECT_EQ(historyRows(), before);
    // The way back to the shared connection has to work after a failure as well as after a
    // success.
    EXPECT_EQ(log->Tabela()->getDbT(), AppDM->DbT);
    // The refusal reaches the user as a sentence naming the referring table, with T_LOG_BLOKADY
    // shown in lower case and with spaces.
    EXPECT_EQ(
        messages.texts(),   // the server's refusal
        QStringList{QStringLiteral("Nie można usunąć rekordu, ponieważ jest używany w ewidencji „t log blokady”.")});
}

TEST_F(Logic, TransakcjaCommitsOrRollsBackTheWholeWork)
{
    // The same work is done twice, first rolled back and then committed, so the expected counts
    // are 0 and then 2.
    for (const bool commit : {false, true}) {
        // The connection object belongs to the test from here on and is given back through
        // DeleteDbT at the end of each round.
        TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);
        ASSERT_NE(t, nullptr);
        // The first argument begins (true) or ends (false) the work, and the second decides at the
        // end between commit and rollback. In between the table works on t, so each Zapisz joins
        // that transaction instead of committing by itself.
        EXPECT_EQ(log->Transakcja(true, false, t), 1);
        EXPECT_EQ(log->Tabela()->getDbT(), t);
        QStringList ids;
        for (int i = 0; i < 2; ++i) {
            QString field;
            TAppMapa v{{QStringLiteral("NAZWA"), QStringLiteral("w transakcji")}};
            ids << QString::number(log->Zapisz(false, QStringLiteral("0"), field, &v, true, true));
        }
        const QString where = QStringLiteral("ID IN (%1)").arg(ids.join(u','));
        EXPECT_EQ(machines(where), 0);   // nothing committed yet
        EXPECT_EQ(log->Transakcja(false, commit, t), 1);
        EXPECT_EQ(log->Tabela()->getDbT(), AppDM->DbT);
        EXPECT_EQ(machines(where), commit ? 2 : 0);
        // The history rows share the fate of their records: a rollback removes both, a commit
        // keeps both.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = %1 AND ID_REKORDU IN (%2)")
                            .arg(Maszyny)
                            .arg(ids.join(u','))),
                  commit ? 2 : 0);
        // Deleting t is in order only now, after Transakcja has put the table back on the shared
        // connection.
        EXPECT_EQ(AppDM->DeleteDbT(t), 1);
    }
}

TEST_F(Logic, ZapiszWieleWritesOneSetOfValuesIntoSeveralRecords)
{
    const int a = machine(QStringLiteral("ZW1"));
    const int b = machine(QStringLiteral("ZW2"));
    const int c = machine(QStringLiteral("ZW3"));
    TAppMapa v{{QStringLiteral("OPIS"), QStringLiteral("wspólny")}};
    // The records come as a comma-separated list of keys. UZT_ID is filled in with the current
    // user although the map does not carry it, and the third machine, which is not in the list,
    // stays as it was.
    EXPECT_EQ(log->ZapiszWiele(QStringLiteral("%1,%2").arg(a).arg(b), &v, true), 1);
    EXPECT_EQ(machines(QStringLiteral("OPIS = 'wspólny' AND UZT_ID = %1").arg(UserId)), 2);
    EXPECT_EQ(machines(QStringLiteral("ID = %1 AND OPIS IS NULL").arg(c)), 1);

    TAppMapa none;
    // An empty map is refused with its own code, -107, as there is nothing to write.
    EXPECT_EQ(log->ZapiszWiele(QString::number(c), &none, true), -107);
    // A list holding anything but keys and commas is refused as a whole with -1, and the check
    // below finds record c unchanged.
    EXPECT_EQ(log->ZapiszWiele(QStringLiteral("%1) OR (1=1").arg(c), &v, true), -1);
    EXPECT_EQ(machines(QStringLiteral("ID = %1 AND OPIS IS NULL").arg(c)), 1);
}

TEST_F(Logic, FormsAreOpenedThroughTheRegisteredOpener)
{
    struct Call
    {
        int indeks;
        bool edycja;
        QString id;
    };
    QList<Call> calls;
    // This opener takes the place of an edit form: it notes what it was asked for and returns 44,
    // which must come back unchanged from the three calls below. It refers to the local list of
    // calls, so it has to be unregistered before the test ends.
    AppIF->Edits.InsOvr(Maszyny, [&](int indeks, bool edycja, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
        calls << Call{indeks, edycja, id};
        return 44;
    });
    EXPECT_EQ(log->Dodaj(nullptr, nullptr, nullptr), 44);
    EXPECT_EQ(log->Edytuj(12, nullptr, nullptr, nullptr), 44);
    EXPECT_EQ(log->Klonuj(13, nullptr, nullptr, nullptr), 44);
    AppIF->Edits.Del(Maszyny);
    // The loop below reads three entries by index, so a wrong number has to stop the test here.
    ASSERT_EQ(calls.size(), 3);
    // A clone opens like a new record, with edycja false, but carries the key of its source: 13
    // instead of the "0" that Dodaj passes. That key is what lets a form tell the two apart.
    const Call expected[] = {{Maszyny, false, QStringLiteral("0")},
                             {Maszyny, true, QStringLiteral("12")},
                             {Maszyny, false, QStringLiteral("13")}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].indeks, expected[i].indeks);
        EXPECT_EQ(calls[i].edycja, expected[i].edycja);
        EXPECT_EQ(calls[i].id, expected[i].id);
    }
    MessageRecorder messages{MessageRecorder::Expecting};
    EXPECT_EQ(log->Dodaj(nullptr, nullptr, nullptr), -1);   // no opener registered: the user is told
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie.")});

    messages.clear();
    // LogMaszyny does not define EdytujWiele, so the base class answers: an explanation for the
    // user and 0, with no form opened.
    EXPECT_EQ(log->EdytujWiele(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "Ewidencja nie obsługuje edycji wielu rekordów. Proszę zaznaczyć jedną pozycję do edycji.")});
}

TEST_F(Logic, HistoryListOpensForTheRecordOfTheIdentifier)
{
    const int hst = IDX("MI_HST");
    QList<TAppMapa> opened;
    // Takes the place of the history window. The parameter map is copied into the list, because
    // the test reads it after the call has ended.
    AppIF->ListWindows.InsOvr(hst, [&](bool wybierz, int logIndeks, int sqlIndeks, TAppMapa *p, QWidget *) {
        EXPECT_FALSE(wybierz);
        EXPECT_EQ(logIndeks, hst);
        EXPECT_EQ(sqlIndeks, hst);
        opened << *p;
        return 0;
    });
    log->PokazHistorieRekordu(17, nullptr);
    // An object without an identifier has no history to show. This call must not reach the opener,
    // which is why just one opening is expected below.
    TLog(-1).PokazHistorieRekordu(17, nullptr);
    AppIF->ListWindows.Del(hst);
    ASSERT_EQ(opened.size(), 1);
    // The record is passed to the window as two parameters, the table identifier in "_MI" and the
    // record key in "_ID", both as text.
    EXPECT_EQ(opened[0].at(QStringLiteral("_MI")), QString::number(Maszyny));
    EXPECT_EQ(opened[0].at(QStringLiteral("_ID")), QStringLiteral("17"));
}

TEST_F(Logic, PublishedOperationsAreCalledBySlot)
{
    // The calls go through a pointer to the base class, the way code that does not know LogMaszyny
    // would make them.
    TLog *registered = log;
    TAppMapa result;
    EXPECT_TRUE(registered->MaOperacje(3));
    EXPECT_EQ(registered->Operacja(3, nullptr, nullptr, 21, &result), 1);
    EXPECT_EQ(result.at(QStringLiteral("WYNIK")), QStringLiteral("42"));
    // Neither slot 4 nor slot 30 has an operation bound to it, and both calls simply answer -1.
    EXPECT_EQ(registered->Operacja(4, nullptr, nullptr, 21, &result), -1);
    EXPECT_EQ(registered->Operacja(30, nullptr, nullptr, 21, &result), -1);
}

// Another module's logic object is called by its identifier: its slot when it is registered; a
// missing object answers -1 with a WARN line, no message and the result map untouched.
TEST_F(Logic, AnotherModulesOperationIsGuardedAgainstAMissingObject)
{
    const int free = TAppInterface::TSize() - 2;
    ASSERT_FALSE(AppIF->Logs.Exs(free));
    // The suite's own object is registered a second time under the free index. The entry must be
    // removed again, as the second half of the test relies on that index being empty.
    AppIF->Logs.InsOvr(free, log);
    TAppMapa result;
    EXPECT_EQ(TLog::OperacjaObiektu(free, 3, nullptr, nullptr, 4, &result), 1);
    EXPECT_EQ(result.at(QStringLiteral("WYNIK")), QStringLiteral("8"));
    // The object is found but has nothing in slot 5; the caller gets the same -1 as for a missing
    // object.
    EXPECT_EQ(TLog::OperacjaObiektu(free, 5, nullptr, nullptr, 4, &result), -1);
    AppIF->Logs.Del(free);

    MessageRecorder messages{MessageRecorder::Expecting};
    // Counted right before the call, so that exactly one new log line can be demanded below.
    const qsizetype before = logLineCount();
    TAppMapa empty;
    EXPECT_EQ(TLog::OperacjaObiektu(free, 3, nullptr, nullptr, 4, &empty), -1);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(messages.count(), 0);
    const QStringList lines = logLinesSince(before);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("WARN  | [TLog] Brak obiektu logiki %1 (operacja 3).").arg(free)))
        << lines[0].toStdString();
}

}   // namespace

namespace {

// A dictionary's logic publishing the variant hook: the where-text follows the "WARIANT" parameter;
// the owner and id of each call are noted.
class LogWariantow : public TLog
{
public:
    // The hook needs no table, so the object is built with -1, which also raises no message.
    LogWariantow() : TLog(-1) { UstawOperacje(iWARIANTY, &LogWariantow::Warianty); }
    std::vector<std::pair<QWidget *, int>> wywolania;

private:
    // Only the value "EXPORT" changes the result. A missing parameter, another value or a null map
    // gives the default condition. The text travels in the "WHERE" entry of the result map,
    // starting with a space and the keyword itself.
    int Warianty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
    {
        wywolania.emplace_back(owner, id);
        const bool eksport = params && AppLog::vynValue(params, QStringLiteral("WARIANT")) == QLatin1String("EXPORT");
        (*wynik)[QStringLiteral("WHERE")] =
            eksport ? QStringLiteral(" WHERE EXPORT = 1") : QStringLiteral(" WHERE OBOWIAZUJE = 1");
        return 1;
    }
};

// The variant hook of another module's dictionary: its where-text for the parameters, called with
// the owner and id 0; nothing (every row offered) without the object or without the slot.
TEST_F(Logic, VariantHookGivesTheDictionarysWhereText)
{
    const int free = TAppInterface::TSize() - 2;
    ASSERT_FALSE(AppIF->Logs.Exs(free));
    LogWariantow warianty;
    // The registered object lives on the stack of this test, so it has to be taken out of the
    // registry before the test ends.
    AppIF->Logs.InsOvr(free, &warianty);
    QWidget owner;
    // No parameter, the known variant and an unknown one ("KRAJ"), which has to behave as if none
    // had been given.
    const std::pair<TAppMapa, QString> przypadki[] = {
        {{}, QStringLiteral(" WHERE OBOWIAZUJE = 1")},
        {{{QStringLiteral("WARIANT"), QStringLiteral("EXPORT")}}, QStringLiteral(" WHERE EXPORT = 1")},
        {{{QStringLiteral("WARIANT"), QStringLiteral("KRAJ")}}, QStringLiteral(" WHERE OBOWIAZUJE = 1")},
    };
    for (const auto &[params, where] : przypadki)
        EXPECT_EQ(TLog::Warianty(free, &owner, params), where);
    // One noted call for each case shows that the hook is asked anew each time and that no earlier
    // answer is reused.
    ASSERT_EQ(warianty.wywolania.size(), std::size(przypadki));
    for (const auto &[o, id] : warianty.wywolania) {
        EXPECT_EQ(o, &owner);
        EXPECT_EQ(id, 0);
    }
    AppIF->Logs.Del(free);

    TLog bezHaka(-1);
    // First the object exists but its slot is empty, then the object itself is gone. Both give an
    // empty text, and the missing object raises no message for the user.
    AppIF->Logs.InsOvr(free, &bezHaka);   // no hook published
    EXPECT_EQ(TLog::Warianty(free, &owner), QString());
    AppIF->Logs.Del(free);
    MessageRecorder messages{MessageRecorder::Expecting};
    EXPECT_EQ(TLog::Warianty(free, &owner), QString());
    EXPECT_EQ(messages.count(), 0);
}

}   // namespace
