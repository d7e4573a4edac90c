// SPDX-License-Identifier: GPL-3.0-or-later
// The generated tree list over a self-referencing test table: columns from the presentation set
// (order, band, widths, visibility, binding), the links, read-only behaviour, the double-click
// action and the attach-file operation.
#include "DataSet.h"
#include "FramesTestSupport.h"
#include "MessageRecorder.h"
#include "TreeList.h"
#include "uvynAction.h"
#include "uvynDbConnectionActions.h"
#include "uvynDbQueryActions.h"
#include "uvynDbTable.h"
#include "uvynDevDbTreeListEntity.h"
#include "uvynDomena.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"

#include <QTest>
#include <QTreeView>
#include <QWidget>

namespace {

// Builds tree lists from metadata that the tests register themselves and checks the resulting
// columns, nodes and input handling. Helpers put the domains, the table and a presentation list
// into the shared registries MDomen, MTabel and MPrezentacji; the fixture then passes their names
// in a parameter map to TvynDevDbTreeListEntity, and the tests inspect the tree it made. Registry
// entries can outlive a test, so each helper looks a name up before adding it. The table and the
// list must be registered before the entity is constructed.
const QString kTabela = QStringLiteral("T_FR_DRZEWO");

// Remembers every map it is run with.
class Zapamietujaca : public TvynAction
{
public:
    Zapamietujaca() : TvynAction(QStringLiteral("Zapamietujaca")) {}
    QVariant Action(TvynParametry *p) override
    {
        // Stores a copy, not the pointer, so a test can still read the map after the call that ran
        // the action has returned.
        mapy.push_back(*p);
        return 1;
    }
    std::vector<TvynParametry> mapy;
};

// A name already registered keeps its first width; calling again with another szerokosc changes
// nothing.
void domenaTreelistEntity(const char *nazwa, int szerokosc)
{
    if (MDomen->get(QString::fromLatin1(nazwa)))
        return;
    auto *d = vynNew<TvynDomena>(QString::fromLatin1(nazwa));
    d->setTypDanych(QStringLiteral("FT_STR"));
    d->setSzerokosc(szerokosc);
    MDomen->add(d);
}

// The table's metadata, once: KOD, SYMBOL and UWAGI are not available; KOD carries a width of 25,
// UWAGI a domain 0 wide; PARENTID a domain 0 wide too.
void deklarujTabele()
{
    // Leaves before the domains too, so all the metadata is set up together or not at all. The
    // table is added to MTabel only after its fields are filled in.
    if (MTabel->get(kTabela))
        return;
    domenaTreelistEntity("D_DRZ_30", 30);
    domenaTreelistEntity("D_DRZ_0", 0);
    auto *t = new TvynDbTable(&rejestrWspolny(), kTabela, QStringLiteral("DRZ"));
    // OPIS becomes the column caption that the first test compares, and NIEDOSTEPNE makes the
    // second test expect a hidden column.
    const struct
    {
        const char *pole, *domena, *parametry, *atrybuty;
    } pola[] = {
        {"ID", " D_DRZ_30", "OPIS=Identyfikator,", ""},
        {"PARENTID", " D_DRZ_0", "OPIS=Nadrzędny,", ""},
        {"NAZWA", " D_DRZ_30", "OPIS=Nazwa,", ""},
        {"KOD", " D_DRZ_30", "OPIS=Kod, WIDTH=25,", "NIEDOSTEPNE,"},
        {"SYMBOL", " D_DRZ_30", "OPIS=Symbol,", "NIEDOSTEPNE,"},
        {"UWAGI", " D_DRZ_0", "OPIS=Uwagi,", "NIEDOSTEPNE,"},
    };
    for (const auto &p : pola) {
        const QString nazwa = QString::fromLatin1(p.pole);
        t->setPole(nazwa);
        t->setDomena(nazwa, QString::fromLatin1(p.domena));
        // UTF-8 here because "Nadrzędny" has a letter outside Latin-1; the other strings of a row
        // are plain ASCII.
        t->setParametry(nazwa, QString::fromUtf8(p.parametry));
        t->setAtrybuty(nazwa, QString::fromLatin1(p.atrybuty));
    }
    MTabel->add(t);
}

struct Wpis
{
    const char *tabela;
    const char *pole;
    // Kept as text so that an entry can also carry a width that is not a number, such as "x".
    const char *szerokosc;   // null: no "WIDTH" parameter
    bool ukryte;
};

// A presentation-set list of the entries (the first list of a name stays).
QString listaPrezentacji(const char *nazwa, std::initializer_list<Wpis> wpisy)
{
    const QString n = QString::fromLatin1(nazwa);
    // A reused name silently drops the new entries, so each test needs a list name of its own.
    if (MPrezentacji->get(n))
        return n;
    auto *l = new TvynPresentationSetList(&rejestrWspolny(), n);
    // The order of the entries matters: the tests expect the columns in this same order.
    for (const Wpis &w : wpisy) {
        TvynMap<QString> parametry;
        // A null width leaves the parameter out altogether, which is a different case from an
        // unreadable one: UWAGI with null ends at 40, SYMBOL with "x" at 100.
        if (w.szerokosc)
            parametry.Ins(QStringLiteral("WIDTH"), QString::fromLatin1(w.szerokosc));
        TvynSet<QString> atrybuty;
        if (w.ukryte)
            atrybuty.Ins(QStringLiteral("UKRYTE"));
        l->add(TvynPresentationSet(QString::fromLatin1(w.tabela), QString::fromLatin1(w.pole), parametry, atrybuty));
    }
    MPrezentacji->add(l);
    return n;
}

class DrzewoEncji : public FramesTest
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no entity is built without
        // the main connection.
        ASSERT_NE(polaczenieGlowne(), nullptr);
        deklarujTabele();
        akcja<MakeSelectQuery>(QStringLiteral("PREPARE_SQL"));
        akcja<TvynMakeQueryIBC>(QStringLiteral("GET_QUERY"));
        // The name that the double-click test passes as AKCJA_DWUKLIK; the pointer is kept to read
        // the recorded maps.
        dwuklik = akcja<Zapamietujaca>(QStringLiteral("AKCJA_TESTOWA"));
        okno.resize(400, 300);
    }

    // The map is a local that dies on return, so the constructor must take what it needs from it.
    // The owner window goes into Obiekty, apart from the plain values.
    std::unique_ptr<TvynDevDbTreeListEntity> encja(const QString &nazwa, const QString &lista,
                                                   const QString &akcjaDwuklik = QString())
    {
        TvynParametry p;
        p.Obiekty.Ins(QStringLiteral("OWNER"), &okno);
        p.Ins(QStringLiteral("FRAME_NAME"), nazwa);
        p.Ins(QStringLiteral("VIEW"), kTabela);
        p.Ins(QStringLiteral("PARAM_SET"), lista);
        p.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
        // With no action name the key is absent rather than empty.
        if (!akcjaDwuklik.isEmpty())
            p.Ins(QStringLiteral("AKCJA_DWUKLIK"), akcjaDwuklik);
        return std::make_unique<TvynDevDbTreeListEntity>(&reg, &p);
    }

    // Parent of the trees. Tests hold their entities in local variables, which are destroyed
    // before the fixture's members, so the window outlives them.
    QWidget okno;
    Zapamietujaca *dwuklik = nullptr;
};

}   // namespace

TEST_F(DrzewoEncji, TrzyKolumnyWKolejnosciWszystkoRozwiniete)
{
    const QString l = listaPrezentacji("DRZ_TRZY",
                                       {{"T_FR_DRZEWO", "NAZWA", "120", false},
                                        {"T_FR_DRZEWO", "ID", "50", false},
                                        {"T_FR_DRZEWO", "PARENTID", "60", false}});
    auto e = encja(QStringLiteral("DRZ_TRZY_LST"), l);
    vyn::widgets::TreeList *t = e->treeList();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(e->getPointer(), t);
    EXPECT_EQ(t->parent(), &okno);
    EXPECT_EQ(t->objectName(), QStringLiteral("DRZ_TRZY_LST"));
    ASSERT_EQ(t->columnCount(), 3);
    const QStringList pola{"NAZWA", "ID", "PARENTID"};
    const QStringList opisy{"Nazwa", "Identyfikator", "Nadrzędny"};
    const int szerokosci[] = {120, 50, 60};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t->column(i).field, pola[i]);
        EXPECT_EQ(t->column(i).caption, opisy[i]);
        EXPECT_EQ(t->column(i).bandIndex, 0);
        EXPECT_EQ(t->columnWidth(i), szerokosci[i]);
        EXPECT_TRUE(t->isColumnVisible(i));
    }
    EXPECT_TRUE(t->columnAutoWidth());
    // Linked by ID and PARENTID without KEY_FIELD and PARENT_FIELD.
    EXPECT_EQ(t->keyField(), QStringLiteral("ID"));
    EXPECT_EQ(t->parentField(), QStringLiteral("PARENTID"));
    // The four rows form a chain of three under the first root, with "Linia" at its end, and a
    // second root without children: 3 + 1 = 4.
    ASSERT_EQ(t->topLevelCount(), 2);
    EXPECT_EQ(t->displayText(t->topLevelNode(0), 0), QStringLiteral("Zakład"));
    EXPECT_EQ(t->displayText(t->topLevelNode(0)->child(0)->child(0), 0), QStringLiteral("Linia"));
    // A leaf must report that it is not expanded, so the state is compared with having children
    // instead of with true.
    for (vyn::widgets::TreeListNode *n : t->allNodes())
        EXPECT_EQ(t->isExpanded(n), n->childCount() > 0);
}

TEST_F(DrzewoEncji, SzerokosciIWidocznoscKolumn)
{
    const QString l = listaPrezentacji("DRZ_SZER",
                                       {{"T_FR_DRZEWO", "NAZWA", "25", false},
                                        {"T_FR_DRZEWO", "KOD", nullptr, false},
                                        {"T_FR_DRZEWO", "SYMBOL", "x", false},
                                        {"T_FR_DRZEWO", "UWAGI", nullptr, false},
                                        {"T_FR_DRZEWO", "ID", nullptr, true},
                                        {"T_FR_DRZEWO", "PARENTID", nullptr, false},
                                        {"T_FR_NIEZNANA", "POLE", nullptr, false}});
    auto e = encja(QStringLiteral("DRZ_SZER_LST"), l);
    vyn::widgets::TreeList *t = e->treeList();
    struct Oczekiwana
    {
        const char *pole;
        int szerokosc;
        bool widoczna;
    };
    // The floor of 40 shows only where the entry gives no width: KOD's 25 and ID's 30 both become
    // 40, while NAZWA's own 25 stays. A registered field is visible only if it is available and
    // its entry lacks UKRYTE.
    const Oczekiwana oczekiwane[] = {
        {"NAZWA", 25, true},      // the entry's width on an available field, below 40 too
        {"KOD", 40, false},       // not available: the field's 25 raised to 40
        {"SYMBOL", 100, false},   // not a number: 100
        {"UWAGI", 40, false},     // a domain 0 wide: 40
        {"ID", 40, false},        // hidden by the entry, still bound; the domain's 30 raised to 40
        {"PARENTID", 40, true},   // available without an entry width: the chosen width stays
        {"POLE", 100, true},      // an unregistered table: an empty description
    };
    // Must stop the test on a mismatch, since the loop runs to columnCount() and indexes the
    // expected array with it.
    ASSERT_EQ(t->columnCount(), int(std::size(oczekiwane)));
    for (int i = 0; i < t->columnCount(); ++i) {
        SCOPED_TRACE(oczekiwane[i].pole);
        EXPECT_EQ(t->column(i).field, QString::fromLatin1(oczekiwane[i].pole));
        EXPECT_EQ(t->columnWidth(i), oczekiwane[i].szerokosc);
        EXPECT_EQ(t->isColumnVisible(i), oczekiwane[i].widoczna);
    }
    EXPECT_EQ(t->column(6).caption, QString());
    // The first 4 is the column index of ID, the second is the ID of the second root row.
    EXPECT_EQ(t->value(t->topLevelNode(1), 4).toInt(), 4) << "the hidden column is bound";
}

TEST_F(DrzewoEncji, TylkoDoOdczytuDwuklikIPodpiecie)
{
    const QString l =
        listaPrezentacji("DRZ_DWA", {{"T_FR_DRZEWO", "NAZWA", "120", false}, {"T_FR_DRZEWO", "ID", "50", false}});
    auto e = encja(QStringLiteral("DRZ_DWA_LST"), l, QStringLiteral("AKCJA_TESTOWA"));
    vyn::widgets::TreeList *t = e->treeList();
    EXPECT_FALSE(t->editing());
    EXPECT_FALSE(t->deleting());

    okno.show();
    // The row's rectangle and the mouse events below need a window that is laid out and on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTreeView *widok = t->treeView();
    // Without a parent index, row 1 is the second root, not the first root's child. The rectangle
    // is reused for the double click, so the rows must not move in between.
    const QRect r = widok->visualRect(widok->model()->index(1, 0));
    // Makes the row current first, so that Delete and F2 have a target.
    QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, r.center());
    QTest::keyClick(widok, Qt::Key_Delete);
    QTest::keyClick(widok, Qt::Key_F2);
    EXPECT_EQ(t->nodeCount(), 4);
    EXPECT_EQ(widok->indexWidget(widok->currentIndex()), nullptr);

    QTest::mouseDClick(widok->viewport(), Qt::LeftButton, {}, r.center());
    // Exactly one map also shows that the single click and the two keys did not run the action; it
    // guards the access to mapy[0] as well.
    ASSERT_EQ(dwuklik->mapy.size(), 1u);
    // The action gets the frame name alone, none of the other construction parameters.
    EXPECT_EQ(dwuklik->mapy[0].Size(), 1u);
    EXPECT_EQ(dwuklik->mapy[0].Val(QStringLiteral("FRAME_NAME")).toString(), QStringLiteral("DRZ_DWA_LST"));

    // Has to exist before the call, so that the message is recorded.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    e->podepnijPlik(1, QStringLiteral("/tmp/plik.txt"), QStringLiteral("opis"));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Niezaimplementowane")});
    EXPECT_EQ(t->nodeCount(), 4);
    // Checked besides the node count, because the tree and the data set behind it could differ.
    EXPECT_EQ(e->getDataSource()->dataSet()->totalCount(), 4);

    auto bez = encja(QStringLiteral("DRZ_DWA_BEZ"), l);
    bez->dwuklik(nullptr);
    // The one map is still that of the earlier double click on the first entity.
    EXPECT_EQ(dwuklik->mapy.size(), 1u) << "no action name, nothing runs";
}
