// SPDX-License-Identifier: GPL-3.0-or-later
// Letters and letter templates: what the database fills in a new letter and pattern item, the
// numbering of a pattern's items (added, deleted, moved), copying a letter, the deletes the
// groups and block kinds refuse, the list of letters and the two trees shown by the tree list.

#include "CrmDbSupport.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "StockDbSupport.h"
#include "TreeList.h"

using namespace sysdict;

namespace {

// Inserts a letter under a new key and returns that key. The columns and values go into the SQL as
// they are, so the two lists must pair up by position and texts must come with their quotes, as in
// "'Bez grupy'". ID is put in front here and must not be among the columns.
QString letter(DictionarySession &s, const QString &columns, const QString &values)
{
    const QString id = key(s, "G_PSM_ID");
    // The three texts are filled in by one arg call, so a percent sign inside the values is not
    // taken for a marker. EXPECT is used because the function returns a value; after a refused
    // insert the key still comes back and the caller's own checks fail.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PISMA (ID, %1) VALUES (%2, %3)").arg(columns, id, values)))
        << s.messages().lastText().toStdString();
    return id;
}

// Adds one variable to a letter. The quotes are in the SQL here, so unlike in letter() the name
// and value are passed bare and must not contain an apostrophe.
QString variable(DictionarySession &s, const QString &letterKey, const char *name, const char *value)
{
    const QString id = key(s, "G_PZM_ID");
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO PISMA_ZMIENNE (ID, NAZWA, WARTOSC, FK_PZM_PSM) VALUES (%1, '%2', '%3', %4)")
                  .arg(id, QString::fromUtf8(name), QString::fromUtf8(value), letterKey)));
    return id;
}

// A pattern with items named after the letters of `names`, added as the item list adds them
// (no LP); their keys in that order.
QStringList pattern(DictionarySession &s, QString *patternKey, const QString &names)
{
    *patternKey = key(s, "G_PWZ_ID");
    // The pattern is stored first, because each item below names it in FK_PWP_PWZ.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PISMA_WZORY (ID, NAZWA) VALUES (%1, 'Wzór')").arg(*patternKey)));
    QStringList keys;
    for (const QChar name : names) {
        TvynRecord item{{"ID", key(s, "G_PWP_ID")}, {"NAZWA", QString(name)}, {"FK_PWP_PWZ", *patternKey}};
        QString field;
        EXPECT_GT(insert(s, "PISMA_WZORY_POZYCJE", item, &field), 0) << field.toStdString();
        // The keys follow the names, not the numbering: keys[0] stays the key of the first name
        // even after its LP has changed. The move cases rely on this.
        keys << item[QStringLiteral("ID")];
    }
    return keys;
}

// The pattern's items in LP order as "name:LP".
QString items(DictionarySession &s, const QString &patternKey)
{
    // LIST has no ordering of its own here, so the rows are sorted in the inner select. ID settles
    // the order if two items share an LP, which keeps a numbering fault readable, for example "A:1
    // B:1", instead of changing from run to run.
    return s.value(QStringLiteral("SELECT LIST(NAZWA || ':' || LP, ' ') FROM (SELECT NAZWA, LP FROM "
                                  "PISMA_WZORY_POZYCJE WHERE FK_PWP_PWZ = %1 ORDER BY LP, ID)")
                       .arg(patternKey));
}

// Calls the procedure that moves an item by a delta, -1 towards the start and 1 towards the end,
// and hands back its result unchanged so that the tests can check refusals too.
int moveItem(DictionarySession &s, const QString &item, int delta)
{
    return s.execute(QStringLiteral("P_PWP_ZMIEN_LP"),
                     {{QStringLiteral("PI_PWP_ID"), item}, {QStringLiteral("PI_DELTA"), QString::number(delta)}});
}

// A node and its children as "KOD(child child)".
QString walk(const vyn::widgets::TreeList &tree, const vyn::widgets::TreeListNode *node)
{
    QString text = tree.displayText(node, 0);
    // A leaf is written without brackets, which also ends the recursion.
    if (node->childCount() == 0)
        return text;
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children << walk(tree, node->child(i));
    // Children are joined in the order the tree holds them, so the text checks order as well as
    // nesting: Oferty with two leaves gives "Oferty(Krajowe Zagraniczne)".
    return text + QStringLiteral("(") + children.join(u' ') + QStringLiteral(")");
}

// The view as the letters' tree frame shows it: every row, ID the key, PARENT_FIELD the parent;
// the top-level nodes whose text begins with the prefix, walked.
QString shownTree(DictionarySession &s, const char *view, const QString &prefix)
{
    vyn::fb::FbQuery query(s.tech().getTransaction(), QStringLiteral("SELECT * FROM ") + QLatin1String(view));
    EXPECT_TRUE(query.open());
    // The order of these declarations matters: locals are destroyed in reverse, so the tree goes
    // before the data source it points to, and the source before its query.
    vyn::rtl::DataSource source(&query);
    vyn::widgets::TreeList tree;
    vyn::widgets::TreeListColumn column;
    // The only column, and so the column 0 that walk() and the prefix test below read. Both views
    // have a KOD field.
    column.field = QStringLiteral("KOD");
    tree.addColumn(column);
    tree.setKeyField(QStringLiteral("ID"));
    tree.setParentField(QStringLiteral("PARENT_FIELD"));
    // The source is attached last, when the column and the key and parent fields are already set.
    tree.setDataSource(&source);
    QStringList roots;
    for (int i = 0; i < tree.topLevelCount(); ++i)
        if (tree.displayText(tree.topLevelNode(i), 0).startsWith(prefix))
            roots << walk(tree, tree.topLevelNode(i));
    return roots.join(u' ');
}

}   // namespace

TEST(Letters, WhatTheDatabaseFillsAndTheListOfLetters)
{
    DictionarySession s;
    const QString group = key(s, "G_PGR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PISMA_GRUPY (ID, NAZWA) VALUES (%1, 'Oferty')").arg(group)));
    const QString knt = crmdb::contractor(s, QStringLiteral("PSM-KNT"), QStringLiteral("Adresat"));
    // The letter form sends neither SZABLON nor REWIZJA_BIEZACA.
    TvynRecord values{{"ID", key(s, "G_PSM_ID")}, {"FK_PSM_PGR", group},        {"REWIZJA_WERSJA", "0"},
                      {"IDENTYFIKATOR", "0"},     {"NAZWA", "Oferta"},          {"OPIS", "Opis oferty"},
                      {"FK_PSM_KNT", knt},        {"TRESC", "Szanowni Państwo"}};
    QString field;
    ASSERT_GT(insert(s, "PISMA", values, &field), 0) << field.toStdString() << s.messages().lastText().toStdString();
    const QString id = values[QStringLiteral("ID")];
    // The first three values are joined without a separator: "000" is the version 0 that was sent,
    // then REWIZJA_BIEZACA and SZABLON, both filled in by the database. In SQL, joining a NULL
    // makes the whole text NULL, so a column left unfilled would fail the comparison.
    EXPECT_EQ(s.value(QStringLiteral("SELECT REWIZJA_WERSJA || REWIZJA_BIEZACA || SZABLON || '|' || NAZWA || '|' || "
                                     "OPIS || '|' || TRESC || '|' || PGR_NAZWA || '|' || KNT_KOD || '|' || KNT_NAZWA "
                                     "FROM V_PISMA WHERE ID = ")
                      + id),
              QStringLiteral("000|Oferta|Opis oferty|Szanowni Państwo|Oferty|PSM-KNT|Adresat"));
    // A letter with neither group nor contractor must still be listed. If the view required a
    // matching row for either one, this letter would vanish and the query would return no row
    // instead of "--".
    const QString bare = letter(s, QStringLiteral("NAZWA"), QStringLiteral("'Bez grupy'"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(PGR_NAZWA, '-') || COALESCE(KNT_KOD, '-') FROM V_PISMA "
                                     "WHERE ID = ")
                      + bare),
              QStringLiteral("--"));

    // Two variables of one name are not refused; they go with their letter.
    for (const char *value : {"Jan", "Piotr"}) {
        TvynRecord v{{"ID", key(s, "G_PZM_ID")}, {"NAZWA", "Imię"}, {"WARTOSC", value}, {"FK_PZM_PSM", id}};
        expectInsert(s, "PISMA_ZMIENNE", v, 1, "");
    }
    // A group with letters is not deleted; the letter goes with its variables.
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM PISMA_GRUPY WHERE ID = ") + group));
    // The letter has to go first: it is what holds the group. The same group delete that was
    // refused above then succeeds below, which shows that the letter was the reason. The letter
    // without a group does not stand in the way.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PISMA WHERE ID = ") + id));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PISMA_ZMIENNE WHERE FK_PZM_PSM = ") + id),
              QStringLiteral("0"));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM PISMA_GRUPY WHERE ID = ") + group));
}

TEST(Letters, ACopyTakesTheLetterAndItsVariables)
{
    DictionarySession s;
    const QString group = key(s, "G_PGR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PISMA_GRUPY (ID, NAZWA) VALUES (%1, 'Umowy')").arg(group)));
    const QString knt = crmdb::contractor(s, QStringLiteral("PSM-KOPIA"));
    // The version is set to 3 so that the copy's version 0, checked below, cannot be a value
    // carried over from the source.
    const QString source =
        letter(s, QStringLiteral("FK_PSM_PGR, NAZWA, OPIS, FK_PSM_KNT, TRESC, REWIZJA_WERSJA"),
               QStringLiteral("%1, 'Umowa', 'Wzór umowy', %2, '<<Imię>> z <<Miasto>>', 3").arg(group, knt));
    // Miasto is added before Imię, against the alphabet. The lists below are sorted by ID, so they
    // show that the copy's variables were made in the order of the source's.
    variable(s, source, "Miasto", "Kraków");
    variable(s, source, "Imię", "Jan");

    TvynRecord out;
    EXPECT_EQ(s.execute(QStringLiteral("P_PSM_KLONUJ"), {{QStringLiteral("PI_PSM_ID"), source}}, &out), 1);
    const QString copy = out[QStringLiteral("PO_PSM_ID")];
    // An empty key would leave the queries below ending in "WHERE ID = ", so the test stops here.
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_NE(copy, source);
    // Ends in an open condition, so that the same query serves the copy and the source. The source
    // has all five columns filled; with a NULL among them both texts would be NULL and would match
    // without proving anything. The version is left out because it is meant to differ.
    const QString columns =
        QStringLiteral("SELECT FK_PSM_PGR || '|' || NAZWA || '|' || OPIS || '|' || FK_PSM_KNT || '|' "
                       "|| TRESC FROM PISMA WHERE ID = ");
    EXPECT_EQ(s.value(columns + copy), s.value(columns + source));
    EXPECT_EQ(s.value(QStringLiteral("SELECT REWIZJA_WERSJA FROM PISMA WHERE ID = ") + copy), QStringLiteral("0"));
    const QString variables = QStringLiteral("SELECT LIST(NAZWA || '=' || WARTOSC, ' ') FROM (SELECT NAZWA, WARTOSC "
                                             "FROM PISMA_ZMIENNE WHERE FK_PZM_PSM = %1 ORDER BY ID)");
    EXPECT_EQ(s.value(variables.arg(copy)), QStringLiteral("Miasto=Kraków Imię=Jan"));
    // The source keeps its own two variables: they are copied, not moved.
    EXPECT_EQ(s.value(variables.arg(source)), QStringLiteral("Miasto=Kraków Imię=Jan"));

    // A missing source: a negative answer with its message, nothing made.
    const QString letters = s.value(QStringLiteral("SELECT COUNT(*) FROM PISMA"));
    out.clear();
    const int missing =
        s.execute(QStringLiteral("P_PSM_KLONUJ"), {{QStringLiteral("PI_PSM_ID"), QStringLiteral("-7")}}, &out);
    EXPECT_EQ(missing, -2101);
    // Compared with the count taken before the call rather than a fixed number, since the table
    // already holds the source and its copy.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PISMA")), letters);
}

TEST(LetterPatterns, ItemsAreNumberedMovedAndRenumbered)
{
    DictionarySession s;
    QString wzor;
    const QStringList abc = pattern(s, &wzor, QStringLiteral("ABC"));
    EXPECT_EQ(items(s, wzor), QStringLiteral("A:1 B:2 C:3"));
    // Another pattern numbers its own items from 1.
    QString other;
    pattern(s, &other, QStringLiteral("X"));
    EXPECT_EQ(items(s, other), QStringLiteral("X:1"));

    struct Case
    {
        const char *name;
        int item;   // index into abc, or -1 for an unknown item
        int delta;
        // Moving past either end counts as done: the result is 1 and the order stays. Only a delta
        // other than -1 or 1, or an unknown item, gives -1326.
        int result;
        const char *after;
    };
    // The cases build on each other, each starting from the order the one before left. From A:1
    // B:2 C:3, B goes up to 1, back to 2 and then down to 3, where one more step changes nothing.
    // Adding, removing or reordering a case changes what the later ones, and the delete after the
    // loop, start from.
    const Case cases[] = {
        {"the middle one up", 1, -1, 1, "B:1 A:2 C:3"}, {"back down", 1, 1, 1, "A:1 B:2 C:3"},
        {"down once more", 1, 1, 1, "A:1 C:2 B:3"},     {"the last one down", 1, 1, 1, "A:1 C:2 B:3"},
        {"the first one up", 0, -1, 1, "A:1 C:2 B:3"},  {"a delta of 2", 2, 2, -1326, "A:1 C:2 B:3"},
        {"a delta of 0", 2, 0, -1326, "A:1 C:2 B:3"},   {"an unknown item", -1, -1, -1326, "A:1 C:2 B:3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The keys in order of name, read before the move. A move that swapped the names between
        // two rows instead of their LP would give the right text in items(), but the keys in this
        // list would change places.
        const QString ids = s.value(QStringLiteral("SELECT LIST(ID, ' ') FROM (SELECT ID FROM PISMA_WZORY_POZYCJE "
                                                   "WHERE FK_PWP_PWZ = %1 ORDER BY NAZWA)")
                                        .arg(wzor));
        EXPECT_EQ(moveItem(s, c.item < 0 ? QStringLiteral("-1") : abc[c.item], c.delta), c.result);
        EXPECT_EQ(items(s, wzor), QLatin1String(c.after));
        // Every item keeps its key.
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID, ' ') FROM (SELECT ID FROM PISMA_WZORY_POZYCJE "
                                         "WHERE FK_PWP_PWZ = %1 ORDER BY NAZWA)")
                              .arg(wzor)),
                  ids);
    }

    // Deleting the middle item closes the gap; a new item comes last.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PISMA_WZORY_POZYCJE WHERE ID = ") + abc[2]));
    // The moves ended with A:1 C:2 B:3, so the deleted abc[2], which is C, was the middle one, and
    // B drops from 3 to 2.
    EXPECT_EQ(items(s, wzor), QStringLiteral("A:1 B:2"));
    // No LP is sent; D gets 3, the number after the last one left.
    TvynRecord item{{"ID", key(s, "G_PWP_ID")}, {"NAZWA", "D"}, {"FK_PWP_PWZ", wzor}};
    ASSERT_GT(insert(s, "PISMA_WZORY_POZYCJE", item), 0);
    EXPECT_EQ(items(s, wzor), QStringLiteral("A:1 B:2 D:3"));
    // The pattern goes with its items.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PISMA_WZORY WHERE ID = ") + wzor))
        << s.messages().lastText().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PISMA_WZORY_POZYCJE WHERE FK_PWP_PWZ = ") + wzor),
              QStringLiteral("0"));
    // The moves, the delete and the renumbering in the first pattern have not touched the second.
    EXPECT_EQ(items(s, other), QStringLiteral("X:1"));
}

TEST(LetterTrees, GroupsAndBlockKindsShowInTheTreeList)
{
    DictionarySession s;
    // Inserts one tree node and returns its key. An empty parent is written as NULL, which makes a
    // top-level node; any other parent is a key and goes into the SQL without quotes. Names are
    // read as Latin-1, so they should be plain ASCII.
    const auto node = [&](const char *table, const char *generator, const char *parentColumn, const char *name,
                          const QString &parent) {
        const QString id = key(s, generator);
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO %1 (ID, NAZWA, %2) VALUES (%3, '%4', %5)")
                              .arg(QLatin1String(table), QLatin1String(parentColumn), id, QLatin1String(name),
                                   parent.isEmpty() ? QStringLiteral("NULL") : parent)))
            << s.messages().lastText().toStdString();
        return id;
    };
    // Both tables refer to themselves for the parent, under different column names, so one set of
    // steps covers the two trees.
    for (const auto &[table, generator, parentColumn, view] :
         {std::tuple{"PISMA_GRUPY", "G_PGR_ID", "FK_PGR_PGR", "V_PGR_TREE"},
          std::tuple{"PISMA_SZABLONY_RODZAJE", "G_PSR_ID", "FK_PSR_PSR", "V_PSR_TREE"}}) {
        SCOPED_TRACE(view);
        // Only the two top-level names carry "T-", the prefix that shownTree() filters by.
        const QString top = node(table, generator, parentColumn, "T-Handel", QString());
        const QString middle = node(table, generator, parentColumn, "Oferty", top);
        node(table, generator, parentColumn, "Krajowe", middle);
        node(table, generator, parentColumn, "Zagraniczne", middle);
        node(table, generator, parentColumn, "Reklamacje", top);
        node(table, generator, parentColumn, "T-Kadry", QString());
        // The top node must have a NULL parent in the view; a count of 1 shows both that the row
        // is there and that its parent is empty.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PARENT_FIELD IS NULL AND ID = %2")
                              .arg(QLatin1String(view), top)),
                  QStringLiteral("1"));
        // Two top-level nodes, the first three levels deep: Krajowe and Zagraniczne under Oferty,
        // which stands beside Reklamacje under T-Handel.
        EXPECT_EQ(shownTree(s, view, QStringLiteral("T-")),
                  QStringLiteral("T-Handel(Oferty(Krajowe Zagraniczne) Reklamacje) T-Kadry"));
        // A node with children is not deleted.
        EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(QLatin1String(table), middle)));
    }

    // A block kind in use is not deleted; the user reads why.
    const QString kind = node("PISMA_SZABLONY_RODZAJE", "G_PSR_ID", "FK_PSR_PSR", "Stopki", QString());
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO PISMA_POZYCJE_SZABLONY (ID, TYTUL, FK_PPS_PSR) VALUES (%1, 'Stopka', %2)")
                  .arg(key(s, "G_PPS_ID"), kind)));
    // The refused deletes in the loop above may have left messages of their own, and the last
    // check compares all the texts together, so the list is emptied first.
    s.messages().clear();
    stockdb::refusalsInPolish(s);
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM PISMA_SZABLONY_RODZAJE WHERE ID = ") + kind));
    // The whole list must be this one sentence; a second message would add a line and fail. The
    // user reads the name of the table that holds the reference, PISMA_POZYCJE_SZABLONY, in small
    // letters with spaces.
    EXPECT_EQ(s.messages().texts().join(u'\n').toStdString(),
              "Nie można usunąć rekordu, ponieważ jest używany w ewidencji „pisma pozycje szablony”.");
}
