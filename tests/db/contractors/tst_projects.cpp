// SPDX-License-Identifier: GPL-3.0-or-later
// Projects, stages, tasks and their links: writes through the table records with the table
// layer's checks, the database's defaults, the links' multi-insert (also from two workstations),
// what a delete of a project, a stage or a task takes with it, and the link lists.

#include "CrmDbSupport.h"
#include "TestDatabase.h"
#include "uAppInterface.h"

using namespace sysdict;

// Projects, stages, tasks and links are written through the table records and by plain SQL, then
// the tables and views are read back to see what was stored, refused or removed. Keys are taken
// with key() before an insert, so that later statements can name the row as parent or target.
// Three of the four tests stay in one session; the workstation test opens two attachments and must
// commit between steps, since neither sees the other's uncommitted rows.
TEST(ProjectWrites, TheTableLayerAndTheDatabaseDefaults)
{
    DictionarySession s;
    const QString prj = crmdb::project(s, QStringLiteral("PRJ-ZAPIS"));
    // The table layer's own marker for a missing value. The budget needs it because "0" is an
    // accepted amount, as the stage and task rows below show.
    const QString empty = s.table(QStringLiteral("PROJEKTY")).getDbE()->NullValue;
    // Each row gives a name, the table, its key generator, the values, the expected result and,
    // for a refusal, the field and its caption. A result of 1 is a stored row and leaves the last
    // two empty; -102 is a required field left empty.
    expectInserts(
        s,
        {
            {"project without a code",
             "PROJEKTY",
             "G_PRJ_ID",
             {{"KOD", ""}, {"BUDZET", "0"}, {"UZT_ID", "1"}},
             -102,
             "KOD",
             "Kod"},
            {"project without a budget",
             "PROJEKTY",
             "G_PRJ_ID",
             {{"KOD", "P-BEZ-BUDZETU"}, {"BUDZET", empty}, {"UZT_ID", "1"}},
             -102,
             "BUDZET",
             "Budżet"},
            {"project", "PROJEKTY", "G_PRJ_ID", {{"KOD", "P-1"}, {"BUDZET", "1500.50"}, {"UZT_ID", "1"}}, 1, "", ""},
            {"task of neither project nor stage",
             "PROJEKTY_ZADANIA",
             "G_PZD_ID",
             {{"NAZWA", "Zadzwonić"}, {"BUDZET", "0"}, {"STATUS", "0"}},
             1,
             "",
             ""},
            {"stage without priority and template",
             "PROJEKTY_ETAPY",
             "G_PET_ID",
             {{"FK_PET_PRJ", prj}, {"KOD", "E-1"}, {"BUDZET", "0"}, {"STATUS", "0"}, {"KAMIEN_MILOWY", "1"}},
             1,
             "",
             ""},
        });
    // The activity's caption is its column name, so the message names the column.
    const QString knt = crmdb::contractor(s, QStringLiteral("PRJ-AKT"));
    // The other fields are filled, so the empty RODZAJ_KONTAKTU is the one the refusal has to
    // name.
    TvynRecord activity{{"ID", key(s, "G_AKT_ID")},
                        {"FK_OKN", crmdb::person(s, knt, QStringLiteral("Zieliński"))},
                        {"RODZAJ_KONTAKTU", ""},
                        {"FK_UZT", "1"},
                        {"NOWY", "1"},
                        {"UZT_ID", "1"}};
    // Filled by the insert with the name of the refused field; the message is then built from that
    // field's description, so the insert has to run first.
    QString field;
    EXPECT_EQ(insert(s, "AKTYWNOSC", activity, &field), -102);
    EXPECT_EQ(TAppInterface::TekstBledu(-102, s.table(QStringLiteral("AKTYWNOSC")).getDescription(field)),
              QStringLiteral("Pole 'RODZAJ_KONTAKTU' nie może być puste!"));

    // What nothing writes comes from the database.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRIORYTET || '|' || SZABLON FROM PROJEKTY_ETAPY WHERE KOD = 'E-1'")),
              QStringLiteral("0|0"));
    // The two references are joined without a separator, so the closing "00" means neither a
    // project nor a stage. Without COALESCE their NULLs would turn the whole text into NULL.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(POSTEP AS INTEGER) || '|' || PRIORYTET || '|' || SZABLON || '|' "
                                     "|| COALESCE(FK_PZD_PRJ, 0) || COALESCE(FK_PZD_PET, 0) "
                                     "FROM PROJEKTY_ZADANIA WHERE NAZWA = 'Zadzwonić'")),
              QStringLiteral("0|0|0|00"));
    // A project written without a budget by the database's own defaults holds 0.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(BUDZET AS INTEGER) FROM PROJEKTY WHERE ID = ") + prj),
              QStringLiteral("0"));
    // A stage's parent is a stage of the same project, never itself.
    const QString other = crmdb::project(s, QStringLiteral("PRJ-INNY"));
    // The key is kept because this stage serves twice below: as a parent offered to another
    // project's stage, and as its own parent.
    const QString stage = key(s, "G_PET_ID");
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO PROJEKTY_ETAPY (ID, FK_PET_PRJ, KOD) VALUES (%1, %2, 'E-G')").arg(stage, prj)));
    // The new stage belongs to PRJ-INNY while its parent belongs to PRJ-ZAPIS, so the insert must
    // fail. A parent within the same project is accepted, as the stage tree in the delete test
    // shows.
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO PROJEKTY_ETAPY (ID, FK_PET_PRJ, FK_PET_PET, KOD) "
                                      "VALUES (%1, %2, %3, 'E-OBCY')")
                           .arg(key(s, "G_PET_ID"), other, stage)));
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE PROJEKTY_ETAPY SET FK_PET_PET = ID WHERE ID = ") + stage));
}

// The multi-insert returns the number of rows it added, not the number of keys it was given, and
// the counts below rest on that.
TEST(ProjectLinks, TheMultiInsertAddsOnlyPairsNotStored)
{
    DictionarySession s;
    const QString prj = crmdb::project(s, QStringLiteral("PRJ-LINKI"), QStringLiteral("Linki"));
    QStringList contractors;
    for (const char *code : {"PKN-A", "PKN-B", "PKN-C"})
        contractors << crmdb::contractor(s, QLatin1String(code), QStringLiteral("Firma ") + QLatin1String(code));
    // The middle contractor goes in alone first, so the next call meets a stored pair between two
    // new ones and has to carry on past it.
    EXPECT_EQ(crmdb::multiInsert(s, "PROJEKTY_KONTRAHENCI", QStringLiteral("FK_PKN_PRJ"), prj,
                                 QStringLiteral("FK_PKN_KNT"), {contractors[1]}),
              1);
    // Three contractors are given and PKN-B is already linked, so 3 - 1 = 2 rows are added.
    EXPECT_EQ(crmdb::multiInsert(s, "PROJEKTY_KONTRAHENCI", QStringLiteral("FK_PKN_PRJ"), prj,
                                 QStringLiteral("FK_PKN_KNT"), contractors),
              2);
    // An empty refusal list shows that the stored pair was left out beforehand, not sent to the
    // database and turned down there.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
    // LIST joins rows in the order it reads them, so the sorting sits in the inner select; without
    // it the expected text could come in another order.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(KNT_KOD || ':' || KNT_NAZWA || ':' || PRJ_KOD || ':' || PRJ_NAZWA, ' ') "
                               "FROM (SELECT * FROM V_PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1 AND ID > 0 "
                               "ORDER BY KNT_KOD)")
                    .arg(prj)),
        QStringLiteral("PKN-A:Firma PKN-A:PRJ-LINKI:Linki PKN-B:Firma PKN-B:PRJ-LINKI:Linki "
                       "PKN-C:Firma PKN-C:PRJ-LINKI:Linki"));
    // A pair given twice by hand is refused by the database.
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO PROJEKTY_KONTRAHENCI (FK_PKN_PRJ, FK_PKN_KNT) VALUES (%1, %2)")
                           .arg(prj, contractors[0])));

    const QString user = s.addUser(QStringLiteral("prj-uzytkownik"), {{"NAZWA", "Anna Nowak"}});
    const QString task = key(s, "G_PZD_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PROJEKTY_ZADANIA (ID, FK_PZD_PRJ) VALUES (%1, %2)").arg(task, prj)));
    // The second pass repeats the same pairs for both link tables: the first adds 1 row each, the
    // second 0.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(crmdb::multiInsert(s, "PROJEKTY_UZYTKOWNICY", QStringLiteral("FK_PUZ_PRJ"), prj,
                                     QStringLiteral("FK_PUZ_UZT"), {user}),
                  twice ? 0 : 1);
        EXPECT_EQ(crmdb::multiInsert(s, "ZADANIA_UZYTKOWNICY", QStringLiteral("FK_ZUZ_PZD"), task,
                                     QStringLiteral("FK_ZUZ_UZT"), {user}),
                  twice ? 0 : 1);
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT UZT_KOD || ':' || UZT_NAZWA FROM V_PROJEKTY_UZYTKOWNICY "
                                     "WHERE FK_PUZ_PRJ = ")
                      + prj),
              QStringLiteral("prj-uzytkownik:Anna Nowak"));
    // The user's key is part of the text, so the view must return the linked user's key along with
    // the code and name.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT FK_ZUZ_UZT || ':' || UZT_KOD || ':' || UZT_NAZWA FROM V_ZADANIA_UZYTKOWNICY "
                               "WHERE FK_ZUZ_PZD = ")
                + task),
        user + QStringLiteral(":prj-uzytkownik:Anna Nowak"));
}

// Two attachments mean two independent transactions, which one session cannot imitate: here a pair
// can be free when one side looks and taken when it saves.
TEST(ProjectLinks, APairAssignedFromTwoWorkstationsIsStoredOnce)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const QString prj = crmdb::project(first, QStringLiteral("PRJ-DWA"));
    const QString knt = crmdb::contractor(first, QStringLiteral("PKN-DWA"));
    // The commit makes the project and the contractor visible to the second attachment, whose
    // insert refers to both. CommitTrans ends the transaction, so a new one is started for the
    // statements that follow.
    first.tech().CommitTrans();
    first.tech().StartTrans();
    // Both workstations find the pair free; the first saves it, the second is refused.
    const QString pair = QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1 "
                                        "AND FK_PKN_KNT = %2")
                             .arg(prj, knt);
    EXPECT_EQ(second.value(pair), QStringLiteral("0"));
    EXPECT_EQ(crmdb::multiInsert(first, "PROJEKTY_KONTRAHENCI", QStringLiteral("FK_PKN_PRJ"), prj,
                                 QStringLiteral("FK_PKN_KNT"), {knt}),
              1);
    first.tech().CommitTrans();
    first.tech().StartTrans();
    TvynRecord values{{QStringLiteral("FK_PKN_PRJ"), prj}, {QStringLiteral("FK_PKN_KNT"), knt}};
    // The record goes in by a plain insert instead of the multi-insert, which leaves out stored
    // pairs and would not show the refusal. Any result below 1 counts as refused.
    EXPECT_LT(insert(second, "PROJEKTY_KONTRAHENCI", values), 1);
    // The second session drops its failed work and starts afresh, so the count of 1 read next can
    // only be the row the first session committed.
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    EXPECT_EQ(second.value(pair), QStringLiteral("1"));

    // The committed rows go again: the contractor's links go with it, and the project's with it.
    EXPECT_TRUE(first.run(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID = ") + knt));
    // These deletes have to be committed like the inserts were: the rows are already permanent and
    // a rollback at the end of the test would not remove them.
    EXPECT_TRUE(first.run(QStringLiteral("DELETE FROM PROJEKTY WHERE ID = ") + prj));
    first.tech().CommitTrans();
    first.tech().StartTrans();
    // The second session has not restarted its transaction since it read 1, so reading 0 here also
    // needs that transaction to see what others commit later.
    EXPECT_EQ(second.value(pair), QStringLiteral("0"));
}

// The deletes run from a stage to a task to the whole project on one set of rows, so each check
// counts on what the earlier deletes left behind.
TEST(ProjectDeletes, WhatAProjectAStageAndATaskTakeWithThem)
{
    DictionarySession s;
    const QString prj = crmdb::project(s, QStringLiteral("PRJ-USUN"));
    const QString knt = crmdb::contractor(s, QStringLiteral("KNT-USUN"));
    const QString okn = crmdb::person(s, knt, QStringLiteral("Kowalski"));
    const QString user = s.addUser(QStringLiteral("prj-usun"));
    // An empty parent is written as NULL and makes a top stage; otherwise the parent must already
    // be stored, so the tree is built from the top down.
    const auto stage = [&](const char *code, const QString &parent) {
        const QString id = key(s, "G_PET_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PROJEKTY_ETAPY (ID, FK_PET_PRJ, FK_PET_PET, KOD) "
                                         "VALUES (%1, %2, %3, '%4')")
                              .arg(id, prj, parent.isEmpty() ? QStringLiteral("NULL") : parent, QLatin1String(code))))
            << s.lastRefusal().toStdString();
        return id;
    };
    // The tree is E-1 over E-1.1 over E-1.1.1, with E-2 beside it. Deleting the middle one shows
    // both directions: what is under it goes, what is above and beside it stays.
    const QString top = stage("E-1", QString());
    const QString middle = stage("E-1.1", top);
    const QString leaf = stage("E-1.1.1", middle);
    const QString second = stage("E-2", QString());
    // Every task gets one user link, so a later count of 0 or 1 tells whether the link went with
    // its task or stayed.
    const auto task = [&](const char *name, const QString &stageKey) {
        const QString id = key(s, "G_PZD_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PROJEKTY_ZADANIA (ID, FK_PZD_PRJ, FK_PZD_PET, NAZWA) "
                                         "VALUES (%1, %2, %3, '%4')")
                              .arg(id, prj, stageKey, QLatin1String(name))));
        EXPECT_TRUE(s.run(
            QStringLiteral("INSERT INTO ZADANIA_UZYTKOWNICY (FK_ZUZ_PZD, FK_ZUZ_UZT) VALUES (%1, %2)").arg(id, user)));
        return id;
    };
    // One task hangs on the stage deleted first, the other on a stage that lasts until the project
    // itself is deleted.
    const QString underMiddle = task("T-E-1.1", middle);
    const QString underSecond = task("T-E-2", second);
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO PROJEKTY_KONTRAHENCI (FK_PKN_PRJ, FK_PKN_KNT) VALUES (%1, %2)").arg(prj, knt)));
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO PROJEKTY_UZYTKOWNICY (FK_PUZ_PRJ, FK_PUZ_UZT) VALUES (%1, %2)").arg(prj, user)));
    const QString activity = key(s, "G_AKT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO AKTYWNOSC (ID, FK_OKN, RODZAJ_KONTAKTU, FK_UZT, FK_PRJ) "
                                     "VALUES (%1, %2, 'telefon', %3, %4)")
                          .arg(activity, okn, user, prj)));
    // Gives the project's stage codes, then " | ", then the two tasks with M for the middle stage,
    // S for the second and 0 for none. A NULL stage matches no WHEN, so it falls to the ELSE
    // branch, where COALESCE makes it 0. The tasks are picked by key, not by project, so one cut
    // off from the project would still be listed.
    const auto stagesAndTasks = [&]() -> QString {
        return s.value(
                   QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM PROJEKTY_ETAPY WHERE FK_PET_PRJ = %1 "
                                  "ORDER BY KOD)")
                       .arg(prj))
            + QStringLiteral(" | ")
            // The stages' keys named in the query: a key's digits replaced in the text would also
            // change the tasks' names.
            + s.value(QStringLiteral("SELECT LIST(NAZWA || ':' || CASE FK_PZD_PET WHEN %3 THEN 'M' WHEN %4 THEN 'S' "
                                     "ELSE CAST(COALESCE(FK_PZD_PET, 0) AS VARCHAR(12)) END, ' ') FROM (SELECT * FROM "
                                     "PROJEKTY_ZADANIA WHERE ID IN (%1, %2) ORDER BY NAZWA)")
                          .arg(underMiddle, underSecond, middle, second));
    };
    EXPECT_EQ(stagesAndTasks(), QStringLiteral("E-1 E-1.1 E-1.1.1 E-2 | T-E-1.1:M T-E-2:S"));

    // A stage goes with the stages under it; its tasks stay, without the stage.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PROJEKTY_ETAPY WHERE ID = ") + middle))
        << s.lastRefusal().toStdString();
    EXPECT_EQ(stagesAndTasks(), QStringLiteral("E-1 E-2 | T-E-1.1:0 T-E-2:S"));
    // Asked by key, because the list above filters by project and would miss a leaf that had only
    // lost its project.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_ETAPY WHERE ID = ") + leaf), QStringLiteral("0"));

    // A task goes with its user links.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PROJEKTY_ZADANIA WHERE ID = ") + underMiddle));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ZADANIA_UZYTKOWNICY WHERE FK_ZUZ_PZD = ") + underMiddle),
              QStringLiteral("0"));

    // A project goes with its stages and links; its tasks and activities stay, without it.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PROJEKTY WHERE ID = ") + prj)) << s.lastRefusal().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_ETAPY WHERE FK_PET_PRJ = ") + prj),
              QStringLiteral("0"));
    // RDB$DATABASE is Firebird's system table with a single row, used here to select two counts at
    // once. One arg fills both places of %1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT (SELECT COUNT(*) FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1) || '|' "
                                     "|| (SELECT COUNT(*) FROM PROJEKTY_UZYTKOWNICY WHERE FK_PUZ_PRJ = %1) FROM "
                                     "RDB$DATABASE")
                          .arg(prj)),
              QStringLiteral("0|0"));
    // The remaining task loses the project and, as E-2 went with the project, its stage too: 0 and
    // 0. The closing 1 is its user link, counted for the outer row through the alias Z.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_PZD_PRJ, 0) || '|' || COALESCE(FK_PZD_PET, 0) || '|' || "
                                     "(SELECT COUNT(*) FROM ZADANIA_UZYTKOWNICY WHERE FK_ZUZ_PZD = Z.ID) "
                                     "FROM PROJEKTY_ZADANIA Z WHERE ID = ")
                      + underSecond),
              QStringLiteral("0|0|1"));
    // COALESCE gives 0 for an activity that stayed without its project; a deleted activity would
    // give an empty string instead.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_PRJ, 0) FROM AKTYWNOSC WHERE ID = ") + activity),
              QStringLiteral("0"));
}
