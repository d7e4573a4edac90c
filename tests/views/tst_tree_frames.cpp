// SPDX-License-Identifier: GPL-3.0-or-later
// The two tree frames over the test database with logic objects of their own: the register tree
// (counts, custom values, conditions, re-focus, display, actions, selection, commands, details) and
// the database tree (visibility parameters, commands through the row's entity, re-focus by key,
// drawing, messages).

#include "ViewsTestSupport.h"

#include "CommonDbSupport.h"
#include "FbQuery.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uxfmTreeListBazowa.h"
#include "uxfmTreeListaBazowa.h"

#include "uxfmTreeWspolne.h"

#include <QStyle>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vyn::widgets::TreeListNode;

namespace {

using namespace vynSqlGlobal;

// Test numbers of the registers' records and logic objects.
constexpr int kNaprawy = 590;
constexpr int kPusta = 591;

// Statements are committed at once, so rows written here outlive the test and must be deleted by
// the next SetUp; no rollback undoes them.
void sql(const QString &tekst)
{
    // ASSERT_GT returns from this helper alone: a statement answering 0 or less marks the test
    // failed and skips the commit, but the calling test or SetUp runs on.
    ASSERT_GT(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();   // as the logic objects' saves: seen by the grids' own transactions
}

// The suite's own tables under their numbers for as long as it runs: another suite may have placed
// the program's real record (MASZYNY under MI_MSZ) there, which it gets back afterwards.
struct TabeleZestawu
{
    // Registers a table the struct owns under number n. The record found there is read before
    // InsOvr replaces it, as it could not be recovered later. AppDM must already exist, because
    // its DbE and DbT go into the new table. Place a number once per suite: with a duplicate, the
    // second saved pointer would be the suite's own table, and oddaj would put that back last.
    void umiesc(int n, const char *nazwa, const TvynFieldMap &pola)
    {
        poprzednie.emplace_back(n, AppIF->Tables.Val(n));
        wlasne.push_back(std::make_unique<TvynTable>(QString::fromLatin1(nazwa), pola, QStringLiteral("ID"), AppDM->DbE,
                                                     AppDM->DbT));
        AppIF->Tables.InsOvr(n, wlasne.back().get());
    }
    // The old pointers go back first and the own tables are destroyed after that; in the reverse
    // order AppIF->Tables would hold pointers to destroyed tables for a while.
    void oddaj()
    {
        for (const auto &[n, t] : poprzednie)
            AppIF->Tables.InsOvr(n, t);
        // Both lists are emptied because the object is global and the second suite fills it again
        // through umiesc.
        poprzednie.clear();
        wlasne.clear();
    }
    // Pointers borrowed from AppIF->Tables, kept just to be put back; not deleted here.
    std::vector<std::pair<int, TvynTable *>> poprzednie;
    // Owners of the tables whose raw pointers AppIF->Tables holds between umiesc and oddaj.
    std::vector<std::unique_ptr<TvynTable>> wlasne;
};
TabeleZestawu tabele;

// A logic object whose edit form is faked: add inserts the row with the id `odpowiedz`, edit
// answers the edited id, clone copies the row under the id `odpowiedz`.
class LogikaTestowa : public TLog
{
public:
    LogikaTestowa(int n, QString tabela) : TLog(n), m_tabela(std::move(tabela)) { UstawPrawa(BezPrawa); }

    // Both maps are dereferenced unchecked, so the caller must pass non-null pointers. With
    // odpowiedz at 0 the call is still counted and its maps kept, but no row is written and 0 is
    // returned.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        ++dodania;
        // Copies, so a test can compare what the frame passed after the call has ended.
        ostatnieParametry = *params;
        ostatnieWartosci = *wartosci;
        // Example: odpowiedz 20 and TYP "0" give INSERT INTO T_TV_NAPRAWY (ID, NAZWA, TYP) VALUES
        // (20, 'Nowa', 0). The texts go into one arg call, which replaces the markers in a single
        // pass, so a percent sign inside a value is not taken for a marker. wartosciDodania is
        // called just in this branch and must be set by then.
        if (odpowiedz > 0)
            sql(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES (%3, %4)")
                    .arg(m_tabela, kolumnyDodania, QString::number(odpowiedz), wartosciDodania(*wartosci)));
        return odpowiedz;
    }
    // Touches no row: the frame gets the id back as after a saved edit, and the test reads from
    // edytowane which record was meant.
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        edytowane.push_back(id);
        return id;
    }
    // The INSERT names no columns, so values are matched by position. Cloning 20 as 21 runs INSERT
    // INTO T_TV_NAPRAWY SELECT 21, NAZWA, TYP, OPIS, SYSTEMOWY FROM T_TV_NAPRAWY WHERE ID = 20; an
    // id that is not in the table copies nothing, yet odpowiedz is still returned.
    int Klonuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        klonowane.push_back(id);
        if (odpowiedz > 0)
            sql(QStringLiteral("INSERT INTO %1 SELECT %2, %3 FROM %1 WHERE ID = %4")
                    .arg(m_tabela, QString::number(odpowiedz), kolumnyKlonu, QString::number(id)));
        return odpowiedz;
    }

    QString kolumnyDodania;   // e.g. "NAZWA, TYP"
    // Must follow the table's own column order after ID, since Klonuj inserts by position.
    QString kolumnyKlonu;     // the other columns of the table
    // Builds the SQL text of the values after the id, quotes included, in the order of
    // kolumnyDodania.
    std::function<QString(const TAppMapa &)> wartosciDodania;
    // Shared by Dodaj and Klonuj. A test sets a new unused number before each adding or cloning
    // call, otherwise two rows would get one id; 0 stands for nothing added.
    int odpowiedz = 0;
    int dodania = 0;
    TAppMapa ostatnieParametry;
    TAppMapa ostatnieWartosci;
    std::vector<int> edytowane;
    std::vector<int> klonowane;

private:
    QString m_tabela;
};

// One recorded OnAction call. The defaulted comparison lets a test check the four values together;
// rekord is -1 when the action ran on a register node, and ids is empty for a register without
// MultiSelect.
struct Wywolanie
{
    QString akcja;
    int ewidencja;
    int rekord;
    QString ids;
    bool operator==(const Wywolanie &) const = default;
};

// Registers: 1 repairs of kind 0 (actions, details, order by id), 2 reviews of kind 1 (multi-select),
// 3 an empty table, 4 fixed values.
class Naprawy : public TxfmTreeListaBazowa
{
public:
    explicit Naprawy(const TAppMapa *params) : TxfmTreeListaBazowa(0, 0, params, nullptr)
    {
        // Registers 1 and 2 read the same table and are told apart by these conditions on TYP
        // alone.
        const TvynConditions typ0{{"TYP", TvynDbWhereConditions(woEqual, "0", "", false, false)}};
        const TvynConditions typ1{{"TYP", TvynDbWhereConditions(woEqual, "1", "", false, false)}};
        // The condition ends up in the WHERE clause, {"TYP", "0"} is handed to Dodaj as the values
        // of a new record, so that it lands in the register it was added from, and IMAGE_INDEX
        // sets the image of the register's node. Register 2 passes no image and its node reports
        // -1.
        TTreeEwidencja *a = DodajEwidencje(1, kNaprawy, kNaprawy, QStringLiteral("NAZWA"), QStringLiteral("Naprawy"),
                                           typ0, {{"TYP", "0"}}, {{"IMAGE_INDEX", "31"}});
        a->OrderBy = QStringLiteral("ID");
        // Gives two rows in the details table, in this order; register 2 sets no such fields and
        // leaves that table empty.
        a->DetailFields = QStringLiteral("NAZWA, OPIS");
        // The order of adding matters: the first action fitting the focused node is the one behind
        // sbAkcja, here Zamknij for records, and the popup lists them in this order. The register
        // action added in between does not disturb the record actions.
        a->AddRecAction(QStringLiteral("Zamknij"), QStringLiteral("Zamknij naprawę"), 3);
        a->AddEwAction(QStringLiteral("Przelicz"), QStringLiteral("Przelicz naprawy"), 5);
        a->AddRecAction(QStringLiteral("Otworz"), QStringLiteral("Otwórz ponownie"), 4);
        TTreeEwidencja *b = DodajEwidencje(2, kNaprawy, kNaprawy, QStringLiteral("NAZWA"), QStringLiteral("Przeglądy"),
                                           typ1, {{"TYP", "1"}}, {});
        b->OrderBy = QStringLiteral("ID");
        b->MultiSelect = true;
        b->AddRecAction(QStringLiteral("Zatwierdz"), QStringLiteral("Zatwierdź"), 1);
        DodajEwidencje(3, kPusta, kPusta, QStringLiteral("NAZWA"), QStringLiteral("Puste"), {}, {}, {});
        // Table and logic numbers of 0 make a register without a query and without commands; its
        // nodes come from AddCustomValue.
        TTreeEwidencja *d = DodajEwidencje(4, 0, 0, QString(), QStringLiteral("Stałe"), {}, {}, {});
        // Added as 2, 10, 1 and expected in the tree as 1, 10, 2, which is neither the order of
        // adding nor the numeric one.
        d->AddCustomValue(2, QStringLiteral("dwa"));
        d->AddCustomValue(10, QStringLiteral("dziesięć"));
        d->AddCustomValue(1, QStringLiteral("jeden"));
    }

    // Called while a register is refreshed. It puts a second condition on TYP next to the fixed
    // one: with dodatkowy "1" register 1 asks for TYP equal to 0 and TYP in (1), which no row
    // meets. An empty dodatkowy adds nothing.
    void DodajWarunki(TTreeEwidencja *e) override
    {
        if (e->Id == 1 && !dodatkowy.isEmpty())
            e->RefreshConditions.insert({"TYP", TvynDbWhereConditions(woIn, dodatkowy, "", false, false)});
    }
    // Appends to the text already built from NAZWA, so record 3 reads "Łożysko  Opis: wymiana".
    // Limited to register 1: record 9 in register 2 has an OPIS too but stays plain "Silnik".
    void OnGetTreeDbRecord(int ewId, int, QString &tekst, TvynRecord &wiersz) override
    {
        if (ewId == 1)
            tekst += AddStrIfNotEmpty(QStringLiteral("Opis"), wiersz[QStringLiteral("OPIS")]);
    }
    int OnAction(const QString &akcja, int ewId, int recId, const QString &ids) override
    {
        wywolania.push_back({akcja, ewId, recId, ids});
        return 1;
    }

    // Text of the value list for the woIn condition; empty means no extra condition.
    QString dodatkowy;
    std::vector<Wywolanie> wywolania;
};

class TreeFrames : public ::testing::Test
{
protected:
    // The order is needed: umiesc uses AppIF and AppDM, so the environment and the data module
    // come before the first table.
    static void SetUpTestSuite()
    {
        views_test::prepare();
        appDM();
        // A global shared with other suites of the program, so an object that already exists is
        // kept.
        if (!AppData)
            AppData = new TAppData();
        tabele.umiesc(kNaprawy, "T_TV_NAPRAWY",
                      common_db::fields({{"ID", dbfInteger},
                                         {"NAZWA", dbfText},
                                         {"TYP", dbfInteger},
                                         {"OPIS", dbfText},
                                         {"SYSTEMOWY", dbfInteger}}));
        tabele.umiesc(kPusta, "T_TV_PUSTA", common_db::fields({{"ID", dbfInteger}, {"NAZWA", dbfText}}));
        tabele.umiesc(views_test::id("MI_KMP"), "T_TV_GRUPY",
                      common_db::fields(
                          {{"ID", dbfInteger}, {"FK_GRUPA", dbfInteger}, {"KOD", dbfText}, {"SYSTEMOWY", dbfInteger}}));
        tabele.umiesc(views_test::id("MI_MSZ"), "T_TV_OBIEKTY",
                      common_db::fields(
                          {{"ID", dbfInteger}, {"FK_GRUPA", dbfInteger}, {"KOD", dbfText}, {"SYSTEMOWY", dbfInteger}}));
    }

    // Brings the tables and the fake logic object to the same state before each test: register 1
    // gets records 3, 4 and 7, register 2 gets 5, 9 and 12.
    void SetUp() override
    {
        for (const char *t : {"T_TV_NAPRAWY", "T_TV_PUSTA", "T_TV_OBIEKTY", "T_TV_GRUPY"})
            sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // The texts hold Polish letters, hence fromUtf8; fromLatin1 would turn each such letter
        // into two wrong characters. Kind 1 is inserted first, so ids are not in insertion order
        // and the registers depend on ORDER BY ID.
        for (const char *w : {"(5, 'Pompa', 1, NULL)", "(9, 'Silnik', 1, 'stary')", "(12, 'Zawór', 1, NULL)",
                              "(3, 'Łożysko', 0, 'wymiana')", "(4, 'Pas', 0, NULL)", "(7, 'Filtr', 0, NULL)"})
            sql(QStringLiteral("INSERT INTO T_TV_NAPRAWY (ID, NAZWA, TYP, OPIS) VALUES ") + QString::fromUtf8(w));
        naprawy.kolumnyDodania = QStringLiteral("NAZWA, TYP");
        naprawy.kolumnyKlonu = QStringLiteral("NAZWA, TYP, OPIS, SYSTEMOWY");
        // TYP comes from the values of the register the frame adds to, so a record added under
        // register 1 is stored with TYP 0 and shows up there again.
        naprawy.wartosciDodania = [](const TAppMapa &w) {
            return QStringLiteral("'Nowa', %1").arg(w.at(QStringLiteral("TYP")));
        };
        // The registry receives the address of a fixture member, so the former pointer is kept and
        // TearDown puts it back before that member is destroyed.
        poprzednie = AppIF->Logs.Val(kNaprawy);
        AppIF->Logs.InsOvr(kNaprawy, &naprawy);
    }

    // DbTreeFrame declares no function of this name, so its suite ends with this one too.
    static void TearDownTestSuite() { tabele.oddaj(); }

    void TearDown() override { AppIF->Logs.InsOvr(kNaprawy, poprzednie); }

    // Texts of the direct children in column 0, in tree order; grandchildren are not visited.
    static QStringList teksty(vyn::widgets::TreeList *t, const TreeListNode *n)
    {
        QStringList out;
        for (int i = 0; i < n->childCount(); ++i)
            out << t->displayText(n->child(i), 0);
        return out;
    }

    // Object names of the entries in menu order. A separator gets a leading "-", so the one named
    // "_" appears as "-_" and cannot be confused with an action.
    static QStringList menu(QMenu *m)
    {
        QStringList out;
        for (QAction *a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("-") + a->objectName() : a->objectName());
        return out;
    }

    LogikaTestowa naprawy{kNaprawy, QStringLiteral("T_TV_NAPRAWY")};
    TLog *poprzednie = nullptr;
    // Records the messages raised during a test and supplies the answers queued with answer().
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

std::unique_ptr<Naprawy> utworzNaprawy(const TAppMapa *params = nullptr)
{
    // Stands in for a null argument. Being static, it outlives the call, so the address passed to
    // the frame does not dangle once this function returns.
    static const TAppMapa puste;
    auto f = std::make_unique<Naprawy>(params ? params : &puste);
    // The start-up steps are called by hand and in this order. The frame itself is not shown, so
    // tests ask its widgets for isHidden rather than isVisible.
    f->Inicjalizuj();
    f->AfterCreate();
    f->resize(600, 400);
    f->BeforeShow();
    return f;
}

}   // namespace

TEST_F(TreeFrames, RejestryLicznikiWartosciStaleIWarunki)
{
    auto f = utworzNaprawy();
    vyn::widgets::TreeList *t = f->treeMain;
    // An ASSERT, because the nodes 0 to 3 are dereferenced below.
    ASSERT_EQ(t->topLevelCount(), 4);
    EXPECT_EQ(t->displayText(t->topLevelNode(0), 0), QStringLiteral("Naprawy (3)"));
    EXPECT_EQ(t->displayText(t->topLevelNode(1), 0), QStringLiteral("Przeglądy (3)"));
    EXPECT_EQ(t->displayText(t->topLevelNode(2), 0), QStringLiteral("Puste")) << "no count for an empty register";
    EXPECT_EQ(teksty(t, t->topLevelNode(0)), QStringList({"Łożysko  Opis: wymiana", "Pas", "Filtr"}));
    EXPECT_EQ(teksty(t, t->topLevelNode(3)), QStringList({"jeden", "dziesięć", "dwa"}));
    EXPECT_EQ(t->topLevelNode(0)->imageIndex(), 31);
    EXPECT_EQ(t->topLevelNode(1)->imageIndex(), -1);
    // The fixed condition and OrderBy as the register turns them into SQL; the service message
    // test relies on the same text.
    EXPECT_EQ(f->EwidencjaById(1)->LastSql, QStringLiteral("SELECT * FROM T_TV_NAPRAWY WHERE TYP=0 ORDER BY ID"));

    // A fixed and an added condition on one column both apply; the added one lasts one refresh.
    f->dodatkowy = QStringLiteral("1");
    f->RefreshEwidencja(f->EwidencjaById(1), 0);
    // The extra condition leaves no row, and the caption then loses its count instead of showing
    // (0).
    EXPECT_EQ(f->EwidencjaById(1)->RecordCount, 0);
    EXPECT_EQ(t->displayText(t->topLevelNode(0), 0), QStringLiteral("Naprawy"));
    f->dodatkowy.clear();
    f->RefreshEwidencja(f->EwidencjaById(1), 0);
    EXPECT_EQ(f->EwidencjaById(1)->RecordCount, 3);

    // Node identity and lookups.
    int ew = 0;
    int rec = 0;
    // In ID order the third record of register 2 is 12. A register node answers -1 for the record,
    // so -1 tells the two kinds of node apart.
    TxfmTreeListaBazowa::GetNodeInfo(t->topLevelNode(1)->child(2), ew, rec);
    EXPECT_EQ(std::pair(ew, rec), std::pair(2, 12));
    TxfmTreeListaBazowa::GetNodeInfo(t->topLevelNode(3), ew, rec);
    EXPECT_EQ(std::pair(ew, rec), std::pair(4, -1));
    EXPECT_EQ(f->EwidencjaNodeById(3), t->topLevelNode(2));
    EXPECT_EQ(f->EwidencjaById(99), nullptr);
    EXPECT_TRUE(TxfmTreeListaBazowa::IsEwidencjaNode(t->topLevelNode(0)));
    EXPECT_TRUE(TxfmTreeListaBazowa::IsRecordNode(t->topLevelNode(0)->child(0)));

    // An empty value gives an empty string whatever the label, which is why "Pas", with no OPIS,
    // shows no dangling "Opis:". The two leading spaces separate the piece from the text before
    // it.
    EXPECT_EQ(TxfmTreeListaBazowa::AddStrIfNotEmpty("Typ", ""), QString());
    EXPECT_EQ(TxfmTreeListaBazowa::AddStrIfNotEmpty("", "X"), QStringLiteral("  X"));
    EXPECT_EQ(TxfmTreeListaBazowa::AddStrIfNotEmpty("Typ", "X"), QStringLiteral("  Typ: X"));
}

TEST_F(TreeFrames, FokusPoOdswiezeniu)
{
    auto f = utworzNaprawy();
    vyn::widgets::TreeList *t = f->treeMain;
    // Register id first, then record id. Focus is compared by displayed text across the refresh,
    // not by a node pointer taken before it.
    f->Locate(2, 9);
    EXPECT_EQ(t->displayText(t->focusedNode(), 0), QStringLiteral("Silnik"));
    f->RefreshAll();
    EXPECT_EQ(t->displayText(t->focusedNode(), 0), QStringLiteral("Silnik"));

    // Deleted directly in the database, so the frame learns of it at the next refresh.
    sql(QStringLiteral("DELETE FROM T_TV_NAPRAWY WHERE ID = 9"));
    f->RefreshAll();
    EXPECT_EQ(t->focusedNode(), f->EwidencjaNodeById(2)) << "the record is gone: its register";

    t->collapse(t->topLevelNode(0));
    // The second argument names the record to focus. 777 is not in register 1, so focus stays
    // where it was, on the node of register 2, while register 1 is expanded again.
    f->RefreshEwidencja(f->EwidencjaById(1), 777);
    EXPECT_EQ(t->focusedNode(), f->EwidencjaNodeById(2)) << "no record of that id is focused";
    EXPECT_TRUE(t->isExpanded(t->topLevelNode(0)));
}

TEST_F(TreeFrames, AkcjePrzyciskIMenu)
{
    auto f = utworzNaprawy();
    vyn::widgets::TreeList *t = f->treeMain;
    TreeListNode *pas = t->topLevelNode(0)->child(1);
    t->setFocusedNode(pas);
    EXPECT_TRUE(f->sbAkcja->isEnabled());
    EXPECT_EQ(f->sbAkcja->toolTip(), QStringLiteral("Zamknij naprawę"));
    f->sbAkcja->click();
    ASSERT_EQ(f->wywolania.size(), 1u);
    // Child 1 of register 1 is record 4; ids is empty because that register has no MultiSelect.
    EXPECT_EQ(f->wywolania[0], (Wywolanie{"Zamknij", 1, 4, ""}));
    EXPECT_EQ(t->focusedNode()->data(), f->treeMain->topLevelNode(0)->child(1)->data()) << "refreshed, refocused";

    // The fixed entries that end the popup for any node; generated ones come before them, named
    // "_" plus the action's name and closed by their own separator.
    const QStringList stale{"miDodajRekord", "miEdytujRekord",     "miKlonujRekord",    "miUsunRekord",
                            "miHistoria",    "-miSeparator1",      "miOdswiezRekord",   "miOdswiezWidok",
                            "-miSeparator2", "miZaznaczWszystkie", "miUsunZaznaczenie", "miOdwrocZaznaczenie",
                            "miKolor",       "-miSeparator3"};
    f->GenActionsPopup(t->focusedNode());
    EXPECT_EQ(menu(f->pmMain), QStringList({"_Zamknij", "_Otworz", "-_"}) + stale);
    f->GenActionsPopup(t->topLevelNode(0));
    EXPECT_EQ(menu(f->pmMain), QStringList({"_Przelicz", "-_"}) + stale);
    // Register 3 has no actions, so neither a generated entry nor its separator remains from the
    // popup made before.
    f->GenActionsPopup(t->topLevelNode(2));
    EXPECT_EQ(menu(f->pmMain), stale);

    // A generated entry runs for the focused node, whichever node the popup was made for.
    f->GenActionsPopup(t->topLevelNode(0)->child(0));
    // Index 1 is "_Otworz", behind "_Zamknij".
    f->pmMain->actions().at(1)->trigger();
    ASSERT_EQ(f->wywolania.size(), 2u);
    EXPECT_EQ(f->wywolania[1], (Wywolanie{"Otworz", 1, 4, ""}));

    t->setFocusedNode(t->topLevelNode(0));
    EXPECT_EQ(f->sbAkcja->toolTip(), QStringLiteral("Przelicz naprawy"));
    f->ButtonColumnPropertiesButtonClick(0);
    EXPECT_EQ(f->wywolania.back(), (Wywolanie{"Przelicz", 1, -1, ""}));
    // With no action to offer, the button is disabled and the hint of the previous node is cleared
    // too.
    t->setFocusedNode(t->topLevelNode(2));
    EXPECT_FALSE(f->sbAkcja->isEnabled());
    EXPECT_EQ(f->sbAkcja->toolTip(), QString());
}

TEST_F(TreeFrames, ZaznaczanieWieluRekordow)
{
    auto f = utworzNaprawy();
    vyn::widgets::TreeList *t = f->treeMain;
    TreeListNode *przeglady = t->topLevelNode(1);
    for (int i : {0, 1, 2})
        t->selectNode(przeglady->child(i));
    // This and the next call are meant to have no effect: a register node, and a record of a
    // register without MultiSelect. The count of 3 below confirms it.
    t->selectNode(przeglady);
    t->selectNode(t->topLevelNode(0)->child(0));
    EXPECT_EQ(f->GetSelectedIdList(2), QStringLiteral("5,9,12"));
    EXPECT_EQ(f->GetSelectedIdList(1), QString()) << "registers without MultiSelect select nothing";
    EXPECT_EQ(f->GetSelectedIdList(42), QString());
    EXPECT_EQ(t->selectedNodes().size(), 3u) << "register nodes are never selected";

    // Focus and selection are separate: the action gets the focused record 9 as rekord and the
    // whole selection as ids.
    t->setFocusedNode(przeglady->child(1));
    f->sbAkcja->click();
    EXPECT_EQ(f->wywolania.back(), (Wywolanie{"Zatwierdz", 2, 9, "5,9,12"}));
}

TEST_F(TreeFrames, PoleceniaRekordowISzczegoly)
{
    auto f = utworzNaprawy();
    vyn::widgets::TreeList *t = f->treeMain;
    QAbstractItemModel *szczegoly = f->tblDetails->model();

    t->setFocusedNode(t->topLevelNode(0)->child(0));
    // Rows follow DetailFields, NAZWA then OPIS, with the value in column 1. The ASSERT guards the
    // index calls below.
    ASSERT_EQ(szczegoly->rowCount(), 2);
    EXPECT_EQ(szczegoly->index(1, 1).data().toString(), QStringLiteral("wymiana"));
    EXPECT_EQ(szczegoly->index(0, 1).data().toString(), QStringLiteral("Łożysko"));
    t->setFocusedNode(t->topLevelNode(1)->child(0));
    EXPECT_EQ(szczegoly->rowCount(), 0) << "no detail fields";

    // Edit keeps the record focused; add under a record's register focuses the new one.
    t->setFocusedNode(t->topLevelNode(0)->child(2));
    f->sbEdytuj->click();
    EXPECT_EQ(naprawy.edytowane, std::vector<int>{7});
    EXPECT_EQ(t->displayText(t->focusedNode(), 0), QStringLiteral("Filtr"));
    // An id that SetUp does not use. The new record takes the focus, which the clone step relies
    // on when it expects 20 as its source.
    naprawy.odpowiedz = 20;
    f->sbDodaj->click();
    EXPECT_EQ(naprawy.ostatnieWartosci, (TAppMapa{{"TYP", "0"}}));
    // The frame was created with an empty parameter map, and an empty one reaches the logic
    // object.
    EXPECT_TRUE(naprawy.ostatnieParametry.empty());
    EXPECT_EQ(t->displayText(t->focusedNode(), 0), QStringLiteral("Nowa"));
    EXPECT_EQ(t->displayText(t->topLevelNode(0), 0), QStringLiteral("Naprawy (4)"));
    naprawy.odpowiedz = 21;
    f->sbKlonuj->click();
    EXPECT_EQ(naprawy.klonowane, std::vector<int>{20});
    EXPECT_EQ(t->displayText(t->topLevelNode(0), 0), QStringLiteral("Naprawy (5)"));

    // Delete asks, then refreshes the register with no record focused.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->sbUsun->click();
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Czy na pewno usunąć wskazany rekord?")));
    EXPECT_EQ(t->displayText(t->topLevelNode(0), 0), QStringLiteral("Naprawy (4)"));
    EXPECT_EQ(t->focusedNode(), t->topLevelNode(0));

    // Registers without a logic object have no commands.
    t->setFocusedNode(t->topLevelNode(3)->child(0));
    // The counter is compared with its value before the clicks, since the fake was already used
    // once above. Register 4 has logic number 0, so neither click may reach it or remove a fixed
    // value.
    const int dodania = naprawy.dodania;
    f->sbDodaj->click();
    f->sbUsun->click();
    EXPECT_EQ(naprawy.dodania, dodania);
    EXPECT_EQ(t->topLevelNode(3)->childCount(), 3);
}

TEST_F(TreeFrames, UkryteGuzikiISerwis)
{
    const TAppMapa ukryj{{"_@HIDE_BUTTONS", "1"}};
    auto f = utworzNaprawy(&ukryj);
    EXPECT_TRUE(f->paButtons->isHidden());
    EXPECT_EQ(f->paDetails->width(), 200);
    EXPECT_EQ(f->treeMain->objectName(), QStringLiteral("treeMain"));
    EXPECT_NE(f->findChild<QWidget *>(QStringLiteral("paSzczegoly")), nullptr);

    // The user data is global, so the flag is set explicitly for both cases and returned to "0" at
    // the end; a failed ASSERT in between would skip that last step.
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("0");
    f->paSzczegolyClick();
    EXPECT_EQ(komunikaty.count(), 0);
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("1");
    f->paSzczegolyClick();
    ASSERT_EQ(komunikaty.count(), 1);
    // Just the beginning is compared: the caption and last SQL of register 1, an empty line, then
    // the next register's caption.
    EXPECT_TRUE(komunikaty.texts().at(0).startsWith(
        QStringLiteral("Naprawy\nSELECT * FROM T_TV_NAPRAWY WHERE TYP=0 ORDER BY ID\n\nPrzeglądy\n")));
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("0");
}

// ---------------------------------------------------------------------------------------------
// The database tree: groups (MI_KMP) and their objects (MI_MSZ) of V_TV_DRZEWO.

namespace {

constexpr int kDrzewo = 593;   // not another file's number: the suite keeps a record found there

// The tree frame under test with two columns. POZIOM is hidden but still counts as column 0, so
// tests read KOD from column 1. zrodlo is what follows SELECT * FROM, so it may carry a WHERE
// clause as well as a name.
class Drzewo : public TxfmTreeListBazowa
{
public:
    Drzewo(int logIndex, int sqlIndex, const TAppMapa *params, const QString &zrodlo = QStringLiteral("V_TV_DRZEWO"))
        : TxfmTreeListBazowa(logIndex, sqlIndex, params, nullptr)
    {
        vyn::widgets::TreeListColumn poziom;
        poziom.name = QStringLiteral("clPoziom");
        poziom.field = QStringLiteral("POZIOM");
        poziom.visible = false;
        vyn::widgets::TreeListColumn kod;
        kod.name = QStringLiteral("clKod");
        kod.field = QStringLiteral("KOD");
        kod.width = 200;
        cxdbtlMain->addColumn(poziom);
        cxdbtlMain->addColumn(kod);
        cxdbtlMain->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
        FillTree(zrodlo);
    }
};

class DbTreeFrame : public TreeFrames
{
protected:
    // A static function hides the base one instead of extending it, so the base must be called by
    // name to register the tables and create AppData.
    static void SetUpTestSuite()
    {
        TreeFrames::SetUpTestSuite();
        if (!AppIF->Views.Val(kDrzewo))
            AppIF->Views.InsOvr(kDrzewo,
                                new TvynTable(QStringLiteral("V_TV_DRZEWO"),
                                              common_db::fields({{"POZIOM", dbfInteger},
                                                                 {"ID", dbfInteger},
                                                                 {"KEY_FIELD", dbfText},
                                                                 {"PARENT_FIELD", dbfText},
                                                                 {"MAIN_INDEX", dbfText},
                                                                 {"IMAGE_INDEX", dbfInteger},
                                                                 {"KOD", dbfText}}),
                                              QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    }

    void SetUp() override
    {
        // First, because it empties the tables the rows below go into.
        TreeFrames::SetUp();
        // Together with the objects this gives Zakład (1KMP) holding Hala (2KMP) and Prasa (2MSZ),
        // with Tokarka (15MSZ) and Frezarka (16MSZ) in Hala. Id 2 occurs in both tables on
        // purpose: a lookup by id alone would find the wrong row.
        for (const char *w : {"(1, NULL, 'Zakład')", "(2, 1, 'Hala')"})
            sql(QStringLiteral("INSERT INTO T_TV_GRUPY (ID, FK_GRUPA, KOD) VALUES ") + QString::fromUtf8(w));
        for (const char *w : {"(2, 1, 'Prasa')", "(15, 2, 'Tokarka')", "(16, 2, 'Frezarka')"})
            sql(QStringLiteral("INSERT INTO T_TV_OBIEKTY (ID, FK_GRUPA, KOD) VALUES ") + QString::fromUtf8(w));
        for (auto *l : {&grupy, &obiekty}) {
            l->kolumnyDodania = QStringLiteral("FK_GRUPA, KOD");
            l->kolumnyKlonu = QStringLiteral("FK_GRUPA, KOD, SYSTEMOWY");
            // The values from the frame are ignored: a new row goes into group 2 with the code
            // 'Nowy'.
            l->wartosciDodania = [](const TAppMapa &) { return QStringLiteral("2, 'Nowy'"); };
        }
        for (const auto &[n, l] :
             {std::pair(views_test::id("MI_KMP"), &grupy), std::pair(views_test::id("MI_MSZ"), &obiekty)}) {
            // Saved before being replaced, so TearDown can return the former logic objects before
            // grupy and obiekty are destroyed.
            zastapione.emplace_back(n, AppIF->Logs.Val(n));
            AppIF->Logs.InsOvr(n, l);
        }
    }

    void TearDown() override
    {
        for (const auto &[n, l] : zastapione)
            AppIF->Logs.InsOvr(n, l);
        TreeFrames::TearDown();
    }

    // Like utworzNaprawy for the database tree. An sqlIndex of 0 is used by tests that work on the
    // query text or the source themselves.
    static std::unique_ptr<Drzewo> utworz(int logIndex, const TAppMapa &params, int sqlIndex = kDrzewo)
    {
        auto f = std::make_unique<Drzewo>(logIndex, sqlIndex, &params);
        f->Inicjalizuj();
        f->AfterCreate();
        f->resize(400, 300);
        f->BeforeShow();
        return f;
    }

    LogikaTestowa grupy{views_test::id("MI_KMP"), QStringLiteral("T_TV_GRUPY")};
    LogikaTestowa obiekty{views_test::id("MI_MSZ"), QStringLiteral("T_TV_OBIEKTY")};
    std::vector<std::pair<int, TLog *>> zastapione;
};

}   // namespace

TEST_F(DbTreeFrame, ParametryWidocznosci)
{
    // With logic index -1 the button panel and the popup are absent even though both parameters
    // ask for them with "0".
    auto bez = utworz(-1, {{"_@HIDE_BUTTONS", "0"}, {"_@HIDE_POPUP", "0"}});
    EXPECT_TRUE(bez->paButtons->isHidden());
    EXPECT_EQ(bez->TreePopup(), nullptr);

    const struct
    {
        const char *wartosc;   // null: no parameter
        bool widoczne;
    } przypadki[] = {{"1", false}, {"0", true}, {nullptr, true}};
    for (const auto &p : przypadki) {
        TAppMapa params;
        if (p.wartosc)
            params[QStringLiteral("_@HIDE_ADD")] = QString::fromLatin1(p.wartosc);
        auto f = utworz(1, params);
        // An action's isVisible is its own property, but a widget's isVisible is false while its
        // window is not shown; so the button is asked for isHidden.
        EXPECT_EQ(f->miDodaj->isVisible(), p.widoczne);
        EXPECT_EQ(!f->sbDodaj->isHidden(), p.widoczne);
        EXPECT_TRUE(f->miUsun->isVisible());
        EXPECT_FALSE(f->paButtons->isHidden());
        EXPECT_EQ(f->TreePopup(), f->pmTree);
    }
    // Without captions the panel is low; a button without an image keeps its caption (it would
    // show nothing), one with an image shows the image alone.
    auto podpisy = utworz(1, {{"_@HIDE_CAPTIONS", "1"}});
    EXPECT_EQ(podpisy->paButtons->height(), 26);
    EXPECT_EQ(podpisy->sbDodaj->text(), QStringLiteral("Dodaj"));
    podpisy->sbDodaj->setIcon(podpisy->style()->standardIcon(QStyle::SP_FileIcon));
    // Applied again because the button had no image when the frame was created; now its caption
    // goes and its width shrinks to 26, while sbEdytuj, still without an image, keeps its text.
    vyn::views::tree::ukryjPodpisy(podpisy->paButtons);
    EXPECT_EQ(podpisy->sbDodaj->text(), QString());
    EXPECT_EQ(podpisy->sbDodaj->width(), 26);
    EXPECT_EQ(podpisy->sbEdytuj->text(), QStringLiteral("Edytuj"));
}

// A tree hiding clone and delete on object nodes (MI_MSZ) through SetParam in its UstawPopup.
class DrzewoBezKlonowaniaObiektow : public Drzewo
{
public:
    using Drzewo::Drzewo;
    // Both branches write a value, because a parameter set for one node stays for the next:
    // without the "0" the commands would remain hidden on a group visited after an object. The
    // base call comes last so that it works with the new values.
    void UstawPopup() override
    {
        const QString ukryj = GetMainIndex() == QLatin1String("MI_MSZ") ? QStringLiteral("1") : QStringLiteral("0");
        SetParam(QStringLiteral("_@HIDE_CLONE"), ukryj);
        SetParam(QStringLiteral("_@HIDE_DELETE"), ukryj);
        Drzewo::UstawPopup();
    }
};

// The commands follow the focused node's kind however the node is focused (a locate, the keys), and
// SetParam keeps the parameters given at creation.
TEST_F(DbTreeFrame, PolecenieWedlugRodzajuWezla)
{
    const TAppMapa params{{"_@HIDE_ADD", "1"}};
    DrzewoBezKlonowaniaObiektow f(1, kDrzewo, &params);
    f.Inicjalizuj();
    f.AfterCreate();
    f.resize(400, 300);
    f.BeforeShow();
    // Really shown and waited for, since the key presses below need an exposed window.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Objects and groups alternate, so each step has to switch the commands, and id 2 occurs as
    // both kinds.
    const struct
    {
        const char *klucz;
        bool ukryte;
    } wezly[] = {{"15MSZ", true}, {"1KMP", false}, {"2MSZ", true}, {"2KMP", false}};
    for (const auto &w : wezly) {
        SCOPED_TRACE(w.klucz);
        ASSERT_TRUE(f.cxdbtlMain->locateByKey(QString::fromLatin1(w.klucz)));
        for (QAction *a : {f.miKlonuj, f.miUsun})
            EXPECT_EQ(a->isVisible(), !w.ukryte);
        for (QToolButton *b : {f.sbKlonuj, f.sbUsun})
            EXPECT_EQ(b->isHidden(), w.ukryte);
        EXPECT_FALSE(f.miDodaj->isVisible()) << "the creation parameter kept";
        EXPECT_TRUE(f.miEdytuj->isVisible());
    }
    // A key press moving the focus to the next node.
    ASSERT_TRUE(f.cxdbtlMain->locateByKey(QStringLiteral("1KMP")));
    // Down moves over visible rows. With the tree expanded, the first press goes from 1KMP to its
    // child group 2KMP and the second to the first object in that group.
    f.cxdbtlMain->fullExpand();
    f.cxdbtlMain->treeView()->setFocus();
    QTest::keyClick(f.cxdbtlMain->treeView(), Qt::Key_Down);
    ASSERT_EQ(f.GetMainIndex(), QStringLiteral("MI_KMP")) << f.GetKeyField().toStdString();
    QTest::keyClick(f.cxdbtlMain->treeView(), Qt::Key_Down);
    ASSERT_EQ(f.GetMainIndex(), QStringLiteral("MI_MSZ")) << f.GetKeyField().toStdString();
    EXPECT_FALSE(f.miKlonuj->isVisible());
    EXPECT_TRUE(f.sbUsun->isHidden());
}

TEST_F(DbTreeFrame, DrzewoZKluczamiIRysowanie)
{
    auto f = utworz(1, {});
    vyn::widgets::TreeList *t = f->cxdbtlMain;
    EXPECT_EQ(f->TreeSource, QStringLiteral("V_TV_DRZEWO"));
    ASSERT_EQ(t->topLevelCount(), 1);
    vyn::widgets::TreeListNode *zaklad = t->topLevelNode(0);
    EXPECT_EQ(t->displayText(zaklad, 1), QStringLiteral("Zakład"));
    ASSERT_EQ(zaklad->childCount(), 2);
    EXPECT_EQ(t->displayText(zaklad->child(0), 1), QStringLiteral("Hala"));
    EXPECT_EQ(t->displayText(zaklad->child(1), 1), QStringLiteral("Prasa"));
    EXPECT_TRUE(t->cellStyle(zaklad, 1).bold) << "first column 0";
    EXPECT_FALSE(t->cellStyle(zaklad->child(1), 1).bold);
    EXPECT_TRUE(t->isDragSource());
    ASSERT_TRUE(t->locateByKey(QStringLiteral("15MSZ")));
    // The caller of dragData owns the returned object; ladunek points into it and is valid as long
    // as przeciagane lives.
    const std::unique_ptr<QMimeData> przeciagane(t->dragData());
    const vyn::widgets::GridDragPayload *ladunek = vyn::widgets::GridDragPayload::of(przeciagane.get());
    ASSERT_NE(ladunek, nullptr);
    EXPECT_EQ(ladunek->owner(), f.get()) << "the drag names the tree's frame";
    // The payload carries the plain id, without the suffix of the key.
    EXPECT_EQ(ladunek->ids(), QStringLiteral("15"));

    // Prasa shares id 2 with the group Hala, so key, entity and parent show which of the two rows
    // is focused.
    ASSERT_TRUE(t->locateByKey(QStringLiteral("2MSZ")));
    EXPECT_EQ(f->GetId(), 2);
    EXPECT_EQ(f->GetMainIndex(), QStringLiteral("MI_MSZ"));
    EXPECT_EQ(f->GetParentField(), QStringLiteral("1KMP"));
    EXPECT_EQ(t->cellStyle(t->focusedNode(), 1).background, QColor(Qt::red));
    EXPECT_EQ(t->cellStyle(t->focusedNode(), 1).foreground, QColor(Qt::white));
    f->Refresh(0);
    EXPECT_EQ(f->GetKeyField(), QStringLiteral("2MSZ")) << "a refresh keeps the node, not the first row of its id";
}

TEST_F(DbTreeFrame, PoleceniaPrzezEncjeWiersza)
{
    auto f = utworz(1, {});
    vyn::widgets::TreeList *t = f->cxdbtlMain;

    ASSERT_TRUE(t->locateByKey(QStringLiteral("15MSZ")));
    // The focused row is an object, so the add must reach obiekty and leave grupy untouched. The
    // returned 42 is then found in the tree as 42MSZ, the key of the same entity.
    obiekty.odpowiedz = 42;
    EXPECT_EQ(f->Dodaj({}, {}), 42);
    EXPECT_EQ(obiekty.dodania, 1);
    EXPECT_EQ(grupy.dodania, 0);
    EXPECT_EQ(f->GetKeyField(), QStringLiteral("42MSZ"));
    EXPECT_EQ(t->value(t->focusedNode(), 1).toString(), QStringLiteral("Nowy"));

    ASSERT_TRUE(t->locateByKey(QStringLiteral("2KMP")));
    // Object 2 exists too; the edited id in grupy and the unchanged key show that the group was
    // meant.
    EXPECT_EQ(f->Edytuj({}, {}), 2);
    EXPECT_EQ(grupy.edytowane, std::vector<int>{2});
    EXPECT_EQ(f->GetKeyField(), QStringLiteral("2KMP"));
    grupy.odpowiedz = 7;
    EXPECT_EQ(f->Klonuj({}, {}), 7);
    EXPECT_EQ(f->GetKeyField(), QStringLiteral("7KMP"));

    // Deleting a leaf focuses its parent.
    ASSERT_TRUE(t->locateByKey(QStringLiteral("16MSZ")));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    // Returns 1 once the row is deleted. Tokarka is still in the tree, yet focus goes to the
    // parent group and not to the sibling.
    EXPECT_EQ(f->Usun(f->GetId(), {}), 1);
    EXPECT_EQ(f->GetKeyField(), QStringLiteral("2KMP"));
    EXPECT_EQ(t->nodeByKey(QStringLiteral("16MSZ")), nullptr);

    // A delete naming another entity goes through that entity's logic object.
    ASSERT_TRUE(t->locateByKey(QStringLiteral("2MSZ")));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    // The focused row is the object 2, but the parameter overrides its entity: group 2 disappears
    // and object 2 stays.
    EXPECT_EQ(f->Usun(2, {{"_@MAIN_INDEX", "MI_KMP"}}), 1);
    EXPECT_EQ(t->nodeByKey(QStringLiteral("2KMP")), nullptr);
    EXPECT_NE(t->nodeByKey(QStringLiteral("2MSZ")), nullptr);
}

TEST_F(DbTreeFrame, PrzeladowanieZapytaniaIKomunikaty)
{
    // Narrows the tree to the 2 groups; the full view has 5 nodes, 2 groups and 3 objects. The
    // node count after an edit thus shows which query was run.
    const QString inne = QStringLiteral("SELECT * FROM V_TV_DRZEWO WHERE POZIOM = 0");
    for (const bool przeladuj : {true, false}) {
        auto f = utworz(1, {{"_@REFRESH_QUERY", przeladuj ? "1" : "0"}}, 0);
        EXPECT_EQ(f->RefreshQueryOnChange, przeladuj);
        // Swaps the query behind the frame's back. The refresh after the edit restores the SQL
        // built from the tree's source if the parameter is "1", and runs the swapped one again if
        // it is "0".
        f->iqMain->close();
        f->iqMain->setSql(inne);
        f->iqMain->open();
        ASSERT_TRUE(f->cxdbtlMain->locateByKey(QStringLiteral("1KMP")));
        EXPECT_EQ(f->Edytuj({}, {}), 1);
        EXPECT_EQ(f->iqMain->sql(), przeladuj ? QStringLiteral("SELECT * FROM V_TV_DRZEWO") : inne);
        EXPECT_EQ(f->cxdbtlMain->nodeCount(), przeladuj ? 5 : 2);
    }

    auto pusty = utworz(1, {}, 0);
    // No row has a negative id, so the tree is empty and there is no focused node for the
    // commands.
    pusty->FillTree(QStringLiteral("V_TV_DRZEWO WHERE ID < 0"));
    // Drops what was recorded so far, so the list below holds just the messages of the next four
    // calls. They give three messages, though each call returns 0.
    komunikaty.clear();
    EXPECT_EQ(pusty->Dodaj({}, {}), 0);
    EXPECT_EQ(pusty->Edytuj({}, {}), 0);
    EXPECT_EQ(pusty->Klonuj({}, {}), 0);
    EXPECT_EQ(pusty->Usun(0, {}), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList({"Zaznacz odpowiedni węzeł drzewka.", "Zaznacz odpowiedni węzeł drzewka!",
                           "Zaznacz odpowiedni węzeł drzewka!"}));

    // Set before the frame is created, and back to "0" before the last one, so the two frames
    // differ in this flag.
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("1");
    auto serwis = utworz(4, {}, kDrzewo);
    EXPECT_TRUE(serwis->miInfo->isVisible());
    // The two numbers are the logic and SQL indexes given to utworz: 4 and kDrzewo.
    EXPECT_EQ(serwis->InfoText(),
              QStringLiteral("iLogika:4\niSql:593\n\n\niqMain->SQL->Text:\n\n") + serwis->iqMain->sql()
                  + QStringLiteral("\n\n"));
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("0");
    EXPECT_FALSE(utworz(4, {})->miInfo->isVisible());
}

// Both frames shown and grabbed; with TARVO_SHOTS set the pictures are written to that folder.
TEST_F(DbTreeFrame, Zrzuty)
{
    auto rejestry = utworzNaprawy();
    rejestry->paDetails->show();
    rejestry->resize(760, 420);
    rejestry->BeforeShow();
    rejestry->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rejestry.get()));
    rejestry->treeMain->setFocusedNode(rejestry->treeMain->topLevelNode(0)->child(0));
    rejestry->treeMain->selectNode(rejestry->treeMain->topLevelNode(1)->child(0));
    rejestry->treeMain->selectNode(rejestry->treeMain->topLevelNode(1)->child(2));

    auto drzewo = utworz(1, {});
    drzewo->cxdbtlMain->fullExpand();
    drzewo->cxdbtlMain->locateByKey(QStringLiteral("15MSZ"));
    drzewo->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(drzewo.get()));
    // Runs the event loop for 20 ms so that pending paint events are handled before the grab.
    QTest::qWait(20);

    const QImage a = rejestry->grab().toImage();
    const QImage b = drzewo->grab().toImage();
    // Checks just that a picture was made; its content is not compared.
    EXPECT_FALSE(a.isNull());
    EXPECT_FALSE(b.isNull());
    // An unset variable reads as an empty string and nothing is written. The folder has to exist,
    // as QImage::save does not create it.
    const QString folder = qEnvironmentVariable("TARVO_SHOTS");
    if (!folder.isEmpty()) {
        a.save(folder + QStringLiteral("/tree_registers.png"));
        b.save(folder + QStringLiteral("/tree_database.png"));
    }
}
