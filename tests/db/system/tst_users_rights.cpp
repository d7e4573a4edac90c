// SPDX-License-Identifier: GPL-3.0-or-later
// Users, the rights catalogue and grants: the codes a user holds, switching and copying rights,
// and the subtree procedure.

#include "DictionarySession.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every code the program tests, by area.
const char *const kTestedCodes[] = {
    "UPR_ADM_KNF",     "UPR_ADM_UZT",     "UPR_CRM",         "UPR_CRM_AKT",     "UPR_CRM_AKT_DDW",   "UPR_CRM_AKT_EDC",
    "UPR_CRM_AKT_USW", "UPR_CRM_KLN",     "UPR_CRM_KNT_EDC", "UPR_CRM_KNT_NUZ", "UPR_CRM_KNT_USW",   "UPR_CRM_KNT_UZT",
    "UPR_CRM_OKN",     "UPR_CRM_PCZ",     "UPR_FNN_DKM",     "UPR_FNN_EWD",     "UPR_FNN_RZR",       "UPR_LGS",
    "UPR_QVR_EPR",     "UPR_QVR_HST",     "UPR_QVR_LST",     "UPR_QVR_OPR",     "UPR_QVR_WSC",       "UPR_MGZ",
    "UPR_MGZ_ASR_EDC", "UPR_MGZ_ASR_USW", "UPR_MGZ_DST",     "UPR_MGZ_KJK",     "UPR_MGZ_KJK_RLZ",   "UPR_MGZ_STN",
    "UPR_MGZ_STN_INW", "UPR_MGZ_STN_RPR", "UPR_MGZ_WCN",     "UPR_MGZ_WDN",     "UPR_MGZ_WSZ",       "UPR_MGZ_ZKP_BRD",
    "UPR_MGZ_ZKP_DDW", "UPR_MGZ_ZKP_EDC", "UPR_MGZ_ZKP_USW", "UPR_MRP",         "UPR_MSZ",           "UPR_MSZ_ARP",
    "UPR_MSZ_CZN",     "UPR_MSZ_CZN_DDJ", "UPR_MSZ_CZN_EDC", "UPR_MSZ_CZN_USN", "UPR_MSZ_MCZ",       "UPR_MSZ_MCZ_DDJ",
    "UPR_MSZ_MCZ_DST", "UPR_MSZ_MCZ_EDC", "UPR_MSZ_MCZ_USN", "UPR_MSZ_MCZ_WDN", "UPR_MSZ_PREWENCJA", "UPR_MSZ_URZ",
    "UPR_MSZ_URZ_DDJ", "UPR_MSZ_URZ_EDC", "UPR_MSZ_URZ_LPR", "UPR_MSZ_URZ_OLC", "UPR_MSZ_URZ_USN",   "UPR_MSZ_URZ_WZW",
    "UPR_MSZ_URZ_ZLC", "UPR_MSZ_ZAW",     "UPR_MSZ_ZAW_DDJ", "UPR_MSZ_ZAW_EDC", "UPR_MSZ_ZAW_USN",   "UPR_MSZ_ZLC",
    "UPR_MSZ_ZLC_DDJ", "UPR_MSZ_ZLC_EDC", "UPR_MSZ_ZLC_USN", "UPR_MSZ_ZLC_WKN", "UPR_PRC",           "UPR_PRC_EPR",
    "UPR_PRC_EPR_DDJ", "UPR_PRC_EPR_EDC", "UPR_PRC_EPR_IDN", "UPR_PRC_EPR_RZL", "UPR_PRC_EPR_USN",   "UPR_PRC_EPR_ZDZ",
    "UPR_PRC_KPR",     "UPR_PRC_KPR_DDJ", "UPR_PRC_KPR_EDC", "UPR_PRC_KPR_USN", "UPR_PRC_KRT",       "UPR_PRC_KRT_DDJ",
    "UPR_PRC_KRT_EDC", "UPR_PRC_KRT_USN", "UPR_PRC_ODC",     "UPR_PRC_RJS",     "UPR_PRC_RZL",       "UPR_PRC_RZL_DDJ",
    "UPR_PRC_RZL_EDC", "UPR_PRC_RZL_USN", "UPR_PRD",         "UPR_PRD_RCP",     "UPR_PRD_ZPR",       "UPR_PRD_ZPR_PLN",
    "UPR_SPR",         "UPR_SPR_CFS",     "UPR_SPR_CNN",     "UPR_SPR_CSP_IMD", "UPR_SPR_DKM_BRD",   "UPR_SPR_DKM_IMD",
    "UPR_SPR_DSP",     "UPR_SPR_ECNSP",   "UPR_SPR_EDK",     "UPR_SPR_KSG",     "UPR_SPR_LDK",       "UPR_SPR_RHN",
    "UPR_SPR_UDK",     "UPR_SPR_WDK",     "UPR_SPR_WSZ",     "UPR_SPR_ZSPDT",   "UPR_TRM",           "UPR_TRM_PDG",
    "UPR_TRM_SZC",     "UPR_TRM_SZC_DRK", "UPR_TRM_SZC_KZZ", "UPR_TRM_SZC_MSZ", "UPR_TRM_SZC_WNM",   "UPR_TRM_SZC_ZLC",
    "UPR_TRM_SZC_ZMN", "UPR_TRM_WST",     "UPR_TRM_WZN",     "UPR_ZMW_BRD",     "UPR_ZMW_EWD",
};

// One entry of the rights catalogue; the parents link the entries into trees.
struct Right
{
    QString code;
    QString parent;   // the parent's ID, "" for a top-level right
};

// The catalogue by ID.
QHash<QString, Right> catalogue(DictionarySession &s)
{
    // The rows are read without a condition or an order, as the result is looked up by ID. They
    // are not const in the loop because the lookup by column name needs a record it may change.
    TvynRecordSet rows;
    s.table(QStringLiteral("UPRAWNIENIA")).SelectRecordSet(&rows, QString(), QString(), true);
    QHash<QString, Right> rights;
    for (TvynRecord &row : rows)
        rights.insert(row[QStringLiteral("ID")], Right{row[QStringLiteral("KOD")], row[QStringLiteral("FK_RODZIC")]});
    return rights;
}

// Finds the key by the code, so the tests do not depend on the numbers the catalogue's rows were
// given.
QString idOf(DictionarySession &s, const char *code)
{
    return s.value(QStringLiteral("SELECT ID FROM UPRAWNIENIA WHERE KOD = '%1'").arg(QLatin1String(code)));
}

// The codes the user holds, read as the user's record is filled at login: the conditions built
// through the grants' record, UPR_KOD of the grants' view.
QSet<QString> heldCodes(DictionarySession &s, const QString &user)
{
    // ID is the user's key here, not the key of a grant: a row of UZYTKOWNICY_UPRAWNIENIA is one
    // user with one right. The condition is built on the table but applied to the view, so both
    // must have the columns ID and AKTYWNE under these names.
    const TvynRecord conditions{{QStringLiteral("ID"), user}, {QStringLiteral("AKTYWNE"), QStringLiteral("1")}};
    const QString where = s.table(QStringLiteral("UZYTKOWNICY_UPRAWNIENIA")).MakeWhere(&conditions, QString());
    vyn::data::StringList codes;
    s.view(QStringLiteral("V_UZYTKOWNICY_UPRAWNIENIA"))
        .SelectListWhere(&codes, QStringLiteral("UPR_KOD"), where, false, false, false);
    const QStringList texts = codes.texts();
    // A set makes the comparison independent of the order in which the view returns the rights.
    return QSet<QString>(texts.begin(), texts.end());
}

// Switches one right as the rights tree does; PO_WYNIK.
int switchRight(DictionarySession &s, const QString &user, const QString &right, int active, int state)
{
    // Both numbers are passed on as the tree would have them: the flag the click asks for and the
    // state the node showed before it. For a right with others below it the state decides, so a
    // caller must not send a state that is out of date.
    return s.execute(QStringLiteral("P_UPDATE_UZT_UPR"),
                     {{QStringLiteral("PI_UZT_ID"), user},
                      {QStringLiteral("PI_UPR"), right},
                      {QStringLiteral("PI_AKTYWNE"), QString::number(active)},
                      {QStringLiteral("PI_STAN"), QString::number(state)}});
}

// Builds the expected set in the form heldCodes returns, so the two can be compared directly.
QSet<QString> codes(std::initializer_list<const char *> list)
{
    QSet<QString> result;
    for (const char *c : list)
        result.insert(QLatin1String(c));
    return result;
}

}   // namespace

// Checks the catalogue in three ways: the tested codes exist, the parent links lead to a top-level
// right without a gap or a cycle, and a code lying inside another one belongs to an ancestor. A
// new right must keep the last rule in its name, even if its place in the tree is right.
TEST(RightsCatalogue, HoldsEveryTestedCodeInAForestWhereACodeContainsOnlyItsAncestors)
{
    DictionarySession s;
    const QHash<QString, Right> rights = catalogue(s);
    QSet<QString> present;
    for (const Right &r : rights)
        present.insert(r.code);
    // Checked in one direction: a tested code missing from the catalogue fails, while a catalogue
    // entry that is not in the list is accepted.
    for (const char *code : kTestedCodes)
        EXPECT_TRUE(present.contains(QLatin1String(code))) << code;

    // The rights test searches the held codes as text: a code found inside another code must be one of
    // its ancestors, or holding the one would grant an unrelated right.
    for (auto it = rights.begin(); it != rights.end(); ++it) {
        QSet<QString> ancestors;
        // Climbs from parent to parent until a right has none: UPR_PRD_ZPR_PLN collects
        // UPR_PRD_ZPR, then UPR_PRD. The two assertions also end the walk, the first at a missing
        // parent and the second at a code met before, without which a cycle would loop forever.
        for (QString up = it->parent; !up.isEmpty(); up = rights.value(up).parent) {
            ASSERT_TRUE(rights.contains(up)) << it->code.toStdString() << " has no parent " << up.toStdString();
            ASSERT_FALSE(ancestors.contains(rights[up].code)) << it->code.toStdString() << " lies on a cycle";
            ancestors.insert(rights[up].code);
        }
        for (const Right &other : rights) {
            // The search is for plain text at any position, not for a prefix. UPR_PRD lies inside
            // UPR_PRD_RCP and is its ancestor, which is fine; a right named UPR_PRD_RC beside it
            // would fail.
            if (other.code != it->code && it->code.contains(other.code)) {
                EXPECT_TRUE(ancestors.contains(other.code))
                    << other.code.toStdString() << " is found inside " << it->code.toStdString();
            }
        }
    }
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
}

TEST(UserRights, HeldCodesAreTheUsersActiveGrantsAndTheViewOffersEveryRight)
{
    DictionarySession s;
    const QString user = s.addUser(QStringLiteral("KOWALSKI"));
    const QString other = s.addUser(QStringLiteral("NOWAK"));
    const QString rights = s.value(QStringLiteral("SELECT COUNT(*) FROM UPRAWNIENIA"));
    // The view has a row for each right of the catalogue for each user, granted or not. That is
    // why heldCodes has to filter by AKTYWNE as well as by the user.
    EXPECT_EQ(s.view(QStringLiteral("V_UZYTKOWNICY_UPRAWNIENIA")).RecordCount(QStringLiteral(" WHERE ID = ") + user),
              rights.toInt());
    EXPECT_TRUE(heldCodes(s, user).isEmpty());

    EXPECT_EQ(switchRight(s, user, idOf(s, "UPR_ADM_KNF"), 1, 0), 1);
    EXPECT_EQ(switchRight(s, user, idOf(s, "UPR_MSZ_MCZ_DDJ"), 1, 0), 1);
    EXPECT_EQ(switchRight(s, other, idOf(s, "UPR_LGS"), 1, 0), 1);
    // The grant of UPR_MSZ_MCZ_DDJ does not bring the rights above it along, and the other user's
    // UPR_LGS does not show up here.
    EXPECT_EQ(heldCodes(s, user), codes({"UPR_ADM_KNF", "UPR_MSZ_MCZ_DDJ"}));

    // Flag 0 with state 1 is a click on a right that was shown as granted.
    EXPECT_EQ(switchRight(s, user, idOf(s, "UPR_ADM_KNF"), 0, 1), 1);
    EXPECT_EQ(heldCodes(s, user), codes({"UPR_MSZ_MCZ_DDJ"}));
    EXPECT_EQ(heldCodes(s, other), codes({"UPR_LGS"}));
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
}

// A right with nothing below it takes the flag. A branch goes by its state: 0 or 2 grants the node
// and everything below it, 1 revokes it all. In the case of UPR_PRD with state 1 the flag is 1 and
// still nothing is left.
TEST(UserRights, ABranchFollowsTheStateTheTreeShowed)
{
    // UPR_PRD > (UPR_PRD_ZPR > UPR_PRD_ZPR_PLN, UPR_PRD_RCP)
    const struct
    {
        QSet<QString> granted;
        const char *clicked;
        int active;   // the node's own flag toggled
        // 0 stands for nothing granted, 1 for everything and 2 for a part, as with UPR_PRD when
        // UPR_PRD_RCP is its one granted right.
        int state;    // the node's state before the click
        int result;
        QSet<QString> held;
    } cases[] = {
        {{}, "UPR_PRD_ZPR_PLN", 1, 0, 1, codes({"UPR_PRD_ZPR_PLN"})},   // a leaf takes the flag
        {codes({"UPR_PRD_ZPR_PLN"}), "UPR_PRD_ZPR_PLN", 0, 1, 1, {}},
        {{}, "UPR_PRD_ZPR", 1, 0, 1, codes({"UPR_PRD_ZPR", "UPR_PRD_ZPR_PLN"})},   // nothing shown: all granted
        {codes({"UPR_PRD_RCP"}), "UPR_PRD", 1, 2, 1,
         codes({"UPR_PRD", "UPR_PRD_ZPR", "UPR_PRD_ZPR_PLN", "UPR_PRD_RCP"})},
        {codes({"UPR_PRD_ZPR", "UPR_PRD_ZPR_PLN", "UPR_PRD_RCP"}), "UPR_PRD", 1, 1, 1, {}},   // all shown: revoked
        {{}, "UPR_NIE_MA", 1, 0, -240, {}},
    };
    // Each case gets its own session and user, so grants left by one case do not count in the
    // next.
    for (const auto &c : cases) {
        DictionarySession s;
        const QString user = s.addUser(QStringLiteral("KOWALSKI"));
        // The starting grants are written straight into the table, so the state before the click
        // does not rely on the procedure being tested.
        for (const QString &code : c.granted)
            s.run(QStringLiteral("INSERT INTO UZYTKOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) "
                                 "SELECT %1, ID, 1 FROM UPRAWNIENIA WHERE KOD = '%2'")
                      .arg(user, code));
        // UPR_NIE_MA has no row to take a key from, so this case sends a key that the catalogue
        // does not hold.
        const QString right = c.result == -240 ? QStringLiteral("99999") : idOf(s, c.clicked);
        EXPECT_EQ(switchRight(s, user, right, c.active, c.state), c.result) << c.clicked;
        EXPECT_EQ(heldCodes(s, user), c.held) << c.clicked << " state " << c.state;
    }
}

// Needs three sessions in turn: the first commits the user, the second grants a right and ends
// without a commit, the third looks at what is left. The inner blocks matter, since the end of a
// block is what ends its session.
TEST(UserRights, ASwitchedRightIsUndoneByARollback)
{
    QString user;
    {
        DictionarySession s;
        user = s.addUser(QStringLiteral("EDYTOWANY"));
        // Without this commit the user would vanish with the session, and the last check would
        // pass for a user who does not exist.
        ASSERT_EQ(s.tech().CommitTrans(), 1);
    }
    {
        DictionarySession editor;   // the user editor's transaction, cancelled
        EXPECT_EQ(switchRight(editor, user, idOf(editor, "UPR_QVR_HST"), 1, 0), 1);
        // Inside its own transaction the grant is visible, so the empty set seen later comes from
        // the rollback and not from a grant that never happened.
        EXPECT_EQ(heldCodes(editor, user), codes({"UPR_QVR_HST"}));
    }
    DictionarySession after;
    EXPECT_TRUE(heldCodes(after, user).isEmpty());
    // The user was really committed, so it is removed by hand, and the deletion needs the commit
    // below to last beyond this session.
    EXPECT_EQ(after.table(QStringLiteral("UZYTKOWNICY")).DeletePk(user), 1);
    EXPECT_EQ(after.tech().CommitTrans(), 1);
}

TEST(UserRights, ACloneIsANewUnconfirmedAccountWithTheSourcesGrants)
{
    DictionarySession s;
    // The operator is a user apart from the source, so the test can tell which of the two keys
    // ends up in the copy.
    const QString operatorId =
        s.addUser(QStringLiteral("ADMIN"), {{QStringLiteral("ADMINISTRATOR"), QStringLiteral("1")}});
    // The source has values of both kinds: a password and an address that must not be copied, a
    // document series and a cashier flag that must.
    const QString source = s.addUser(QStringLiteral("WZOR"),
                                     {{QStringLiteral("HASLO"), QStringLiteral("0CC175B9C0F1B6A831C399E269772661")},
                                      {QStringLiteral("EMAIL"), QStringLiteral("wzor@firma.pl")},
                                      {QStringLiteral("DKM_SERIA_DOMYSLNA"), QStringLiteral("AB")},
                                      {QStringLiteral("KASJER"), QStringLiteral("1")}});
    switchRight(s, source, idOf(s, "UPR_SPR_LDK"), 1, 0);
    switchRight(s, source, idOf(s, "UPR_MGZ_WSZ"), 1, 0);

    TvynRecord out;
    const int copy =
        s.execute(QStringLiteral("P_UZT_KLONUJ"),
                  {{QStringLiteral("PI_UZT_ID_SOURCE"), source}, {QStringLiteral("PI_UZT_ID"), operatorId}}, &out);
    // The procedure returns the new user's key, or a negative code on failure. A key above the
    // source's shows that a new row was made and rules out both an error and the source itself.
    ASSERT_GT(copy, source.toInt());
    EXPECT_EQ(heldCodes(s, QString::number(copy)), codes({"UPR_SPR_LDK", "UPR_MGZ_WSZ"}));

    TvynRecord row;
    ASSERT_GT(s.table(QStringLiteral("UZYTKOWNICY")).SelectRecordPk(&row, QString::number(copy), true), 0);
    // The copy does not keep the code WZOR. It gets one that begins with this marker, and NOWY is
    // 1 beside it.
    EXPECT_TRUE(row[QStringLiteral("KOD")].startsWith(QLatin1String("!!!!!_____")))
        << row[QStringLiteral("KOD")].toStdString();
    EXPECT_EQ(row[QStringLiteral("NOWY")], QStringLiteral("1"));
    EXPECT_EQ(row[QStringLiteral("HASLO")], QString());   // no password travels with a copy
    EXPECT_EQ(row[QStringLiteral("EMAIL")], QString());   // the address is unique among users
    // The copy records the operator who made it, not the user it was made from.
    EXPECT_EQ(row[QStringLiteral("UZT_ID")], operatorId);
    EXPECT_EQ(row[QStringLiteral("DKM_SERIA_DOMYSLNA")], QStringLiteral("AB"));
    EXPECT_EQ(row[QStringLiteral("KASJER")], QStringLiteral("1"));

    // A source that does not exist gives -246 as an ordinary result, which is why the list of
    // refusals below is still empty.
    EXPECT_EQ(s.execute(QStringLiteral("P_UZT_KLONUJ"),
                        {{QStringLiteral("PI_UZT_ID_SOURCE"), QStringLiteral("99999")},
                         {QStringLiteral("PI_UZT_ID"), operatorId}}),
              -246);
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
}

// The result is the number of keys in the list, the starting row included: group 2 with 3, 4 and 5
// below it gives 4. A refusal gives -740, and the list then holds the asked key alone, so a caller
// that uses the list without looking at the result works on that one row.
TEST(SubtreeIds, ReturnsARowWithEverythingBelowItAndRefusesNamesTheDatabaseDoesNotHold)
{
    const struct
    {
        // Key 99 gives itself with result 1, like a group without subgroups, so the result does
        // not tell whether the row exists.
        const char *id;
        const char *table;
        // Spaces around a name and its letter case do not matter, as the second case shows, but
        // text that goes on after the name is refused.
        const char *column;
        int result;
        QSet<QString> ids;
    } cases[] = {
        {"2", "SD_GRUPY", "FK_GRP_GRP", 4, codes({"2", "3", "4", "5"})},
        {"1", "sd_grupy", " fk_grp_grp ", 5, codes({"1", "2", "3", "4", "5"})},
        {"6", "SD_GRUPY", "FK_GRP_GRP", 1, codes({"6"})},   // no subgroups: the group alone
        {"99", "SD_GRUPY", "FK_GRP_GRP", 1, codes({"99"})},
        {"7", "SD_GRUPY", "FK_GRP_GRP", -740, codes({"7"})},   // a cycle
        {"2", "SD_NIE_MA", "FK_GRP_GRP", -740, codes({"2"})},
        {"2", "SD_GRUPY", "FK_NIE_MA", -740, codes({"2"})},
        {"2", "V_SD_PROBA", "ID", -740, codes({"2"})},
        {"2", "RDB$RELATIONS", "RDB$RELATION_ID", -740, codes({"2"})},
        {"2", "SD_GRUPY T WHERE 1 = 0; DELETE FROM SD_GRUPY", "FK_GRP_GRP", -740, codes({"2"})},
        {"2", "SD_GRUPY", "FK_GRP_GRP = G.ID) SELECT 1, '1' FROM RDB$DATABASE --", -740, codes({"2"})},
    };
    DictionarySession s;
    for (const auto &c : cases) {
        TvynRecord out;
        EXPECT_EQ(s.execute(QStringLiteral("P_GETTREE_IDS"),
                            {{QStringLiteral("PI_ID"), QLatin1String(c.id)},
                             {QStringLiteral("PI_TABLE_NAME"), QLatin1String(c.table)},
                             {QStringLiteral("PI_FK_NAME"), QLatin1String(c.column)}},
                            &out),
                  c.result)
            << c.table << " " << c.column << " " << c.id;
        // The list is compared as a set because its order is not part of what is tested; a
        // repeated key would show in the result, which counts the keys.
        const QStringList ids = out[QStringLiteral("PO_WYNIK_IDS")].split(QLatin1Char(','));
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()), c.ids) << c.table << " " << c.column << " " << c.id;
    }
    // One of the table names carries a DELETE of this table, so the full number of rows shows that
    // it did not run.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM SD_GRUPY")), QStringLiteral("8"));
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
}
