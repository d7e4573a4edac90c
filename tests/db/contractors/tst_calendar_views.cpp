// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar entries and reminders: the table's defaults and its start-before-end rule, the
// calendar view's contractor, contact person and visibility, and the reminder procedures for two
// users logged in on two connections (due reminders counted and cancelled one by one and all at
// once).

#include "CrmDbSupport.h"
#include "TestDatabase.h"

using namespace sysdict;

namespace {

// The reminder condition as the calendar logic applies it for the user over the calendar view.
QString dueFor(DictionarySession &s, const QString &user)
{
    return s.value(QStringLiteral("SELECT COUNT(*) FROM V_KALENDARZ WHERE OPCJE IN (4, 5) AND WYSWIETL IN (0, %1) "
                                  "AND DATA_PRZYPOMNIENIA <= CURRENT_TIMESTAMP")
                       .arg(user));
}

QString dueEntries(DictionarySession &s, const QString &user)
{
    return s.value(QStringLiteral("SELECT LIST(TEMAT, ' ') FROM (SELECT TEMAT FROM V_KALENDARZ WHERE OPCJE IN (4, 5) "
                                  "AND WYSWIETL IN (0, %1) AND DATA_PRZYPOMNIENIA <= CURRENT_TIMESTAMP ORDER BY TEMAT)")
                       .arg(user));
}

QString count(DictionarySession &s)
{
    TvynRecord out;
    EXPECT_EQ(s.execute(QStringLiteral("P_SA_PRZYPOMNIENIA"), {}, &out), 1);
    return out[QStringLiteral("PO_COUNT")];
}

int cancel(DictionarySession &s, const QString &entry)
{
    return s.execute(QStringLiteral("P_ODWOLAJ_PRZYPOMNIENIA"), {{QStringLiteral("PI_ID"), entry}});
}

// The login of the connection, committed: it outlives the transactions the test restarts.
void logIn(DictionarySession &s, const QString &user, const QString &workstation)
{
    EXPECT_GT(s.execute(QStringLiteral("P_LGW_LOGUJ"),
                        {{QStringLiteral("PI_UZT_ID"), user}, {QStringLiteral("PI_KMP_ID"), workstation}}),
              0);
    s.tech().CommitTrans();
    s.tech().StartTrans();
}

}   // namespace

TEST(CalendarEntries, DefaultsTheEndRuleAndTheView)
{
    DictionarySession s;
    const QString knt = crmdb::contractor(s, QStringLiteral("KLN-KNT"));
    const QString okn = crmdb::person(s, knt, QStringLiteral("Wiśniewska"), QStringLiteral("Ola"));
    const QString owner = s.addUser(QStringLiteral("kln-wlasciciel"));

    // The edit window's insert leaves out the type, state, options and private flag.
    TvynRecord values{{"ID", key(s, "G_KLN_ID")},
                      {"UZT_ID", owner},
                      {"TEMAT", "Spotkanie"},
                      {"DATA_ROZPOCZECIA", "2024-05-02 14:30:00"},
                      {"DATA_ZAKONCZENIA", "2024-05-02 15:00:00"},
                      {"FK_KLN_UZT_WLASCICIEL", owner},
                      {"FK_KLN_KNT", knt},
                      {"FK_KLN_OKN", okn}};
    QString field;
    ASSERT_GT(insert(s, "KALENDARZ", values, &field), 0) << field.toStdString() << s.lastRefusal().toStdString();
    const QString publicEntry = values[QStringLiteral("ID")];
    EXPECT_EQ(s.value(QStringLiteral("SELECT TYP || STAN || OPCJE || KLN_PRYWATNY || '|' || WYSWIETL || '|' || "
                                     "FK_KNT || '|' || KONTRAHENT || '|' || FK_OKN || '|' || OSOBA_KONTAKTOWA "
                                     "FROM V_KALENDARZ WHERE ID = ")
                      + publicEntry),
              QStringLiteral("0000|0|%1|KLN-KNT|%2|Wiśniewska").arg(knt, okn));

    const QString privateEntry =
        crmdb::entry(s, QStringLiteral("KLN_PRYWATNY, FK_KLN_UZT_WLASCICIEL"), QStringLiteral("1, ") + owner);
    EXPECT_EQ(s.value(QStringLiteral("SELECT WYSWIETL || '|' || COALESCE(KONTRAHENT, '-') || '|' || "
                                     "COALESCE(OSOBA_KONTAKTOWA, '-') FROM V_KALENDARZ WHERE ID = ")
                      + privateEntry),
              owner + QStringLiteral("|-|-"));

    // An entry never ends before it starts; ending as it starts is allowed.
    const struct
    {
        const char *start, *end;
        bool saved;
    } ends[] = {
        {"2024-05-02 15:00:00", "2024-05-02 14:59:00", false},
        {"2024-05-02 15:00:00", "2024-05-02 15:00:00", true},
        {"2024-05-02 15:00:00", nullptr, true},
    };
    for (const auto &e : ends) {
        const QString end = e.end ? QStringLiteral("'%1'").arg(QLatin1String(e.end)) : QStringLiteral("NULL");
        EXPECT_EQ(s.run(QStringLiteral("INSERT INTO KALENDARZ (ID, DATA_ROZPOCZECIA, DATA_ZAKONCZENIA) VALUES "
                                       "(%1, '%2', %3)")
                            .arg(key(s, "G_KLN_ID"), QLatin1String(e.start), end)),
                  e.saved)
            << e.start << " " << (e.end ? e.end : "NULL");
    }

    // The entry stays when its contractor goes (and the contact person with it).
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID = ") + knt)) << s.lastRefusal().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_KLN_KNT, 0) || '|' || COALESCE(FK_KLN_OKN, 0) FROM KALENDARZ "
                                     "WHERE ID = ")
                      + publicEntry),
              QStringLiteral("0|0"));
}

class Reminders : public ::testing::Test
{
protected:
    // Users A and B and the entries, committed so that both connections see them.
    void SetUp() override
    {
        a = setup.addUser(QStringLiteral("kln-a"));
        b = setup.addUser(QStringLiteral("kln-b"));
        workstation = setup.addWorkstation(QStringLiteral("KLN-STANOWISKO"));
        const struct
        {
            const char *subject;
            int options;
            const char *reminder;   // minutes from now, or nullptr
            const char *owner;      // "A", "B"
            int privateEntry;
            const char *start;   // minutes from now
        } entries[] = {
            {"publiczne", 4, "-60", "B", 0, "30"},            // due for both, upcoming
            {"publiczne-zalegle", 5, "-60", "B", 0, "-30"},   // due for both, overdue
            {"prywatne-a", 4, "-5", "A", 1, "30"},            // due for A only
            {"prywatne-b", 4, "-5", "B", 1, "30"},            // due for B only
            {"ciagle", 1, "-60", "A", 0, "30"},               // all day, no reminder: never due
            {"za-15-minut", 4, "15", "A", 0, "30"},           // snoozed 15 minutes ahead
            {"bez-daty", 4, nullptr, "A", 0, "30"},           // no reminder date: never due
        };
        for (const auto &e : entries) {
            const QString owner = QLatin1String(e.owner) == u"A" ? a : b;
            const QString reminder = e.reminder
                ? QStringLiteral("DATEADD(%1 MINUTE TO CURRENT_TIMESTAMP)").arg(QLatin1String(e.reminder))
                : QStringLiteral("NULL");
            crmdb::entry(setup,
                         QStringLiteral("TEMAT, OPCJE, DATA_PRZYPOMNIENIA, MINUTY_DO_PRZYPOMNIENIA, "
                                        "FK_KLN_UZT_WLASCICIEL, KLN_PRYWATNY, DATA_ROZPOCZECIA"),
                         QStringLiteral("'%1', %2, %3, 0, %4, %5, DATEADD(%6 MINUTE TO CURRENT_TIMESTAMP)")
                             .arg(QLatin1String(e.subject))
                             .arg(e.options)
                             .arg(reminder, owner)
                             .arg(e.privateEntry)
                             .arg(QLatin1String(e.start)));
        }
        setup.tech().CommitTrans();
        setup.tech().StartTrans();
    }

    void TearDown() override
    {
        setup.run(QStringLiteral("DELETE FROM KALENDARZ WHERE FK_KLN_UZT_WLASCICIEL IN (%1, %2)").arg(a, b));
        setup.run(QStringLiteral("DELETE FROM LOGOWANIA WHERE UZT_ID IN (%1, %2)").arg(a, b));
        setup.run(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID IN (%1, %2)").arg(a, b));
        setup.run(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = ") + workstation);
        setup.tech().CommitTrans();
        setup.tech().StartTrans();
    }

    QString entryOf(DictionarySession &s, const char *subject)
    {
        return s.value(
            QStringLiteral("SELECT ID FROM KALENDARZ WHERE TEMAT = '%1' AND FK_KLN_UZT_WLASCICIEL IN (%2, %3)")
                .arg(QLatin1String(subject), a, b));
    }

    DictionarySession setup{TestDatabase::instance().openAttachment()};
    QString a, b, workstation;
};

TEST_F(Reminders, DueForEachLoggedInUserAndCountedAsTheCalendarCountsThem)
{
    DictionarySession asA(TestDatabase::instance().openAttachment());
    DictionarySession asB(TestDatabase::instance().openAttachment());
    logIn(asA, a, workstation);
    logIn(asB, b, workstation);

    EXPECT_EQ(dueEntries(asA, a), QStringLiteral("prywatne-a publiczne publiczne-zalegle"));
    EXPECT_EQ(dueEntries(asB, b), QStringLiteral("prywatne-b publiczne publiczne-zalegle"));
    EXPECT_EQ(count(asA), dueFor(asA, a));
    EXPECT_EQ(count(asB), dueFor(asB, b));
    EXPECT_EQ(count(asA), QStringLiteral("3"));

    // Without a login on the connection nothing is counted or cancelled.
    DictionarySession nobody(TestDatabase::instance().openAttachment());
    EXPECT_EQ(count(nobody), QStringLiteral("0"));
    EXPECT_EQ(cancel(nobody, QStringLiteral("0")), 0);
    EXPECT_EQ(cancel(nobody, entryOf(nobody, "publiczne")), 0);
    EXPECT_EQ(dueFor(nobody, a), QStringLiteral("3"));
}

TEST_F(Reminders, CancellingOneAndAll)
{
    DictionarySession asA(TestDatabase::instance().openAttachment());
    DictionarySession asB(TestDatabase::instance().openAttachment());
    logIn(asA, a, workstation);
    logIn(asB, b, workstation);

    // One: it no longer meets the condition; an entry without a reminder answers 1 too.
    EXPECT_EQ(cancel(asA, entryOf(asA, "publiczne-zalegle")), 1);
    EXPECT_EQ(dueEntries(asA, a), QStringLiteral("prywatne-a publiczne"));
    EXPECT_EQ(asA.value(QStringLiteral("SELECT OPCJE || '|' || COALESCE(DATA_PRZYPOMNIENIA, '-') FROM KALENDARZ "
                                       "WHERE ID = ")
                        + entryOf(asA, "publiczne-zalegle")),
              QStringLiteral("1|-"));
    EXPECT_EQ(cancel(asA, entryOf(asA, "ciagle")), 1);
    EXPECT_EQ(asA.value(QStringLiteral("SELECT OPCJE FROM KALENDARZ WHERE ID = ") + entryOf(asA, "ciagle")),
              QStringLiteral("1"));
    EXPECT_EQ(count(asA), QStringLiteral("2"));

    // All as A: none of A's due reminders is left; B's private one and the future one stay.
    EXPECT_EQ(cancel(asA, QStringLiteral("0")), 1);
    EXPECT_EQ(count(asA), QStringLiteral("0"));
    EXPECT_EQ(dueEntries(asA, b), QStringLiteral("prywatne-b"));
    EXPECT_EQ(asA.value(QStringLiteral("SELECT OPCJE || '|' || IIF(DATA_PRZYPOMNIENIA > CURRENT_TIMESTAMP, 1, 0) "
                                       "FROM KALENDARZ WHERE ID = ")
                        + entryOf(asA, "za-15-minut")),
              QStringLiteral("4|1"));
    asA.tech().CommitTrans();
    asA.tech().StartTrans();
    asB.tech().CommitTrans();
    asB.tech().StartTrans();
    EXPECT_EQ(count(asB), QStringLiteral("1"));
    EXPECT_EQ(dueEntries(asB, b), QStringLiteral("prywatne-b"));
}
