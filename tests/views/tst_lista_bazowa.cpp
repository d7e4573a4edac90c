// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame over the test database: lifecycle and switches, refresh and current record,
// selection keys, record commands with rights, menus and keys, layout files and saved filters.

#include "ViewsTestSupport.h"
#include "Paths.h"

#include "CommonDbSupport.h"
#include "DataSetModel.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "FbQuery.h"
#include "FilterBuilder.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "TreeList.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynDevGridEntity.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynStoredProc.h"
#include "uxfmListaBazowa.h"
#include "uxfmTreeListBazowa.h"
#include "GridDrag.h"
#include "Shell.h"
#include "uAppRepozytoria.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"
#include "Workbook.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLayout>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QDropEvent>
#include <QUrl>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using namespace vynSqlGlobal;

// This one number keys AppIF->Views, AppIF->Tables and AppIF->Logs, so the same value in
// _@SQL_INDEX and _@LOGIC_INDEX leads a list to the suite's own view, table and logic.
// InformacjaOLiscie has it written out in its expected text.
constexpr int kListaListaBazowa = 592;   // the view V_TEST_M, the table TEST_M and their logic object
// SetUp registers a null logic object under this number. A list opened with it as _@LOGIC_INDEX
// reports the number in its message and still shows its rows.
constexpr int kBezLogiki = 7;
constexpr int kBezWidoku = 599;   // beyond the dictionary's identifiers: no record ever takes it
// The _@MAIN_INDEX of the lists. It keys AppIF->OpenLists, gives the layout file its name
// (qgr17_.vyn) and selects the labels offered: a label row with MI 17 gets into the menu, one with
// MI 18 does not.
constexpr int kEncja = 17;

// The column name is "tvMain" plus the field, so KOD gives tvMainKOD. Tests find columns by this
// name, and the frame itself names tvMainID when it needs the key column, so the pattern must not
// change.
vyn::widgets::GridColumnSpec kolumnaListaBazowa(const char *pole, bool widoczna = true)
{
    vyn::widgets::GridColumnSpec k;
    k.name = QStringLiteral("tvMain") + QString::fromLatin1(pole);
    k.field = QString::fromLatin1(pole);
    k.visible = widoczna;
    return k;
}

// Runs one statement and commits it at once, so no change is left waiting in an open transaction.
// The fatal assertion returns from this helper alone: the commit is skipped, and the calling test
// goes on although it is already marked as failed.
void sqlListaBazowa(const QString &tekst)
{
    ASSERT_GT(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();
}

// One field map for both the view and the table. FK_M is here although no grid column shows it,
// which lets tests tell a field of the view from a field of the grid.
TvynFieldMap polaTestu()
{
    TvynFieldMap pola = common_db::fields({{"ID", dbfInteger},
                                           {"KOD", dbfText},
                                           {"NAZWA", dbfText},
                                           {"SYSTEMOWY", dbfInteger},
                                           {"VYN_KOLOR", dbfInteger},
                                           {"FK_ETK", dbfInteger},
                                           {"WARTOSC", dbfDecimal},
                                           {"DATA", dbfDate},
                                           {"FK_M", dbfInteger}});
    // Just these two fields get a description. The caption checks depend on the difference: KOD
    // shows "Kod", while WARTOSC, left without one, must show an empty header.
    pola[QStringLiteral("KOD")].Description = QStringLiteral("Kod");
    pola[QStringLiteral("NAZWA")].Description = QStringLiteral("Nazwa");
    return pola;
}

// Add inserts a row with the id `odpowiedz`; edit answers the id; delete removes the row.
class LogikaTestowaListaBazowa : public TLog
{
public:
    LogikaTestowaListaBazowa() : TLog(kListaListaBazowa) { UstawPrawa(BezPrawa); }   // the list asks the rights

    // Both maps are copied because the test reads them after the call has ended. With odpowiedz 30
    // the row (30, 'NOWY') really goes into TEST_M and 30 is returned; with 0 nothing is inserted
    // and 0 goes back, which is how KomorkiLaczy uses an object of this class for mail.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        ++dodania;
        parametry = *params;
        this->wartosci = *wartosci;
        if (odpowiedz > 0)
            sqlListaBazowa(QStringLiteral("INSERT INTO TEST_M (ID, KOD) VALUES (%1, 'NOWY')").arg(odpowiedz));
        return odpowiedz;
    }
    // Changes nothing in the database: the id is noted and returned as it came, so a test checks
    // which record was edited and not what was altered.
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        edytowane.push_back(id);
        parametry = *params;
        return id;
    }
    // Reached when several rows are selected. It takes no id, so the copied parameters are how a
    // test sees what was passed, such as _@MULTISELECT "1".
    int EdytujWiele(TAppMapa *params, TAppMapa *, QWidget *) override
    {
        ++wiele;
        parametry = *params;
        return 1;
    }
    // Returns 0 and creates no row. The noted ids serve to show that an empty list does not get as
    // far as the logic.
    int Klonuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        klonowane.push_back(id);
        return 0;
    }
    // The key comes as text: "30" is noted and the row with ID 30 is really deleted, so the list's
    // requery afterwards no longer finds it and has to choose another current record.
    int Usun(const QString &pk, TAppMapa *) override
    {
        usuniete << pk;
        sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M WHERE ID = ") + pk);
        return 1;
    }

    // The id Dodaj will insert and return. It must not be in TEST_M yet; 0 stands for an add that
    // yields no record.
    int odpowiedz = 0;
    int dodania = 0;
    int wiele = 0;
    // Copies from the latest call that stores them: adding stores both maps, the two edits store
    // just the parameters, cloning and deleting store neither.
    TAppMapa parametry;
    TAppMapa wartosci;
    std::vector<int> edytowane;
    std::vector<int> klonowane;
    QStringList usuniete;
};

// The list of the tests: the grid shown with its key column, KOD, NAZWA and WARTOSC; a filter
// control of KOD in the filter panel; the group tree over the product groups (the test's own among them).
class TestLst : public TxfmListaBazowa
{
public:
    // Adds the columns in the order ID, KOD, NAZWA, WARTOSC, DATA. The tests use these positions
    // as numbers, so sort key 1 means KOD and 4 means DATA; a column put in between would shift
    // them. ID is hidden but must be there, because klucz() reads the keys from it.
    explicit TestLst(TvynMap<QString> params) : TxfmListaBazowa(params, {}, nullptr)
    {
        // The name is part of expected results: the frame's messages quote 'fmTestLst', and the
        // filters kept at close go to the section fmTestLst_LAST.
        setObjectName(QStringLiteral("fmTestLst"));
        cxgrMain->show();
        tvMain->addColumn(kolumnaListaBazowa("ID", false));
        tvMain->addColumn(kolumnaListaBazowa("KOD"));
        tvMain->addColumn(kolumnaListaBazowa("NAZWA"));
        tvMain->addColumn(kolumnaListaBazowa("WARTOSC"));
        tvMain->addColumn(kolumnaListaBazowa("DATA"));
        // Gives the group tree its statement. The tests that need nodes in the tree call
        // qFilter->open() themselves, after they have prepared the groups.
        qFilter->setSql(QStringLiteral("SELECT * FROM V_GPU_DRZEWO"));
        // A fixed order by key makes lists such as 2, 4, 7, 9, 12 predictable. It also keeps
        // sorting away from the server outside grid mode, so listaDoSortowania() clears it again.
        rdMain->ForceOrder = QStringLiteral("ID");
        edKod = vyn::widgets::createEditorAs<vyn::widgets::TextEdit>(
            std::make_shared<vyn::widgets::EditItem>(QStringLiteral("edKod"), vyn::widgets::EditKind::Text), paFilters);
        paFilters->layout()->addWidget(edKod);
        // FILTRY is read here, by the test class. Tests that filter or store by the KOD control
        // pass "1" so that its panel is shown.
        if (params.Val(QStringLiteral("FILTRY")) == u"1")
            paFilters->show();
    }

    // Ties the editor to the field KOD with the operator "equal": the text DDD leaves row 4 alone
    // in the list, and the same pairing gives the stored filter its key F_KOD.
    void RejestrujKontrolkiWarunkowe() override
    {
        TvynDbWhereControlMap2 m;
        m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), woEqual, QString()};
        WhereControls = std::make_unique<TvynDbWhereControls2>(m, View);
    }

    // View rows of the keys, in the given order.
    QList<int> wiersze(std::initializer_list<int> ids) const
    {
        // An id with no row adds nothing, so the result can be shorter than the input, and a
        // caller taking front() must ask for a row that is shown. With the five rows of SetUp, {4,
        // 9, 2} gives 1, 3, 0.
        QList<int> out;
        for (int id : ids)
            for (int r = 0; r < tvMain->rowCount(); ++r)
                if (klucz(r) == id)
                    out << r;
        return out;
    }
    // Reads the key through the hidden tvMainID column, so it works just as long as that column
    // exists. A value that is not a number comes back as 0.
    int klucz(int row) const { return tvMain->value(row, QStringLiteral("tvMainID")).toInt(); }
    int biezacyWiersz() const { return klucz(tvMain->focusedRow()); }
    // The keys in the order the grid shows them, after its sort and filter, and just for the rows
    // it holds now. With a fetch block of 4 it gives four keys until last() has brought in the
    // rest.
    QList<int> klucze() const
    {
        QList<int> out;
        for (int r = 0; r < tvMain->rowCount(); ++r)
            out << klucz(r);
        return out;
    }

    vyn::widgets::TextEdit *edKod = nullptr;
};

// The parameters nearly all lists here share: the view, the logic and the entity number. otworz()
// lays a test's changes over them.
TAppMapa domyslne()
{
    return {{QStringLiteral("_@SQL_INDEX"), QString::number(kListaListaBazowa)},
            {QStringLiteral("_@LOGIC_INDEX"), QString::number(kListaListaBazowa)},
            {QStringLiteral("_@MAIN_INDEX"), QString::number(kEncja)}};
}

// Creates the frame in the callers' order and runs the first refresh.
std::unique_ptr<TestLst> otworz(const TAppMapa &zmiany = {}, bool odswiez = true)
{
    TAppMapa p = domyslne();
    // A changed value replaces the default under the same key; a new key is added.
    for (const auto &[k, v] : zmiany)
        p[k] = v;
    TvynMap<QString> m;
    // "<brak>" takes a parameter out altogether. An empty string is something else and is passed
    // on, which matters for _@UR_INSERT, where an empty value means that no right is needed.
    for (const auto &[k, v] : p)
        if (v != u"<brak>")
            m.Ins(k, v);
    auto f = std::make_unique<TestLst>(m);
    f->Inicjalizuj();
    f->AfterCreate();
    f->resize(900, 500);
    f->BeforeShow();
    f->OnShow();
    // With odswiez false the list comes back before its first statement, so the caller can still
    // set the order and the block size. In the usual case the RefreshCount of an active list is 1
    // on return.
    if (odswiez)
        f->Refresh(-1);
    return f;
}

// Registrations are made once for the suite; rows, groups, the user and his files are renewed for
// each test. AppIF, AppDM and AppData are global, so what the suite puts there must be taken back
// at its end.
class ListaBazowa : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        views_test::prepare();
        // The dictionary's records: the group tree's procedure and tables are the program's own.
        common_db::prepare();
        // An AppData that already exists in the process is kept and used as it is.
        if (!AppData)
            AppData = new TAppData();
        // View and table are separate objects over the same fields and key, registered under the
        // same number, so a test can tell by the pointer which of the two a list took.
        widok = new TvynView(QStringLiteral("V_TEST_M"), polaTestu(), QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        tabela = new TvynTable(QStringLiteral("TEST_M"), polaTestu(), QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        AppIF->Views.InsOvr(kListaListaBazowa, widok);
        AppIF->Tables.InsOvr(kListaListaBazowa, tabela);
        // The view of the labels, found through the entity MI_ETK. EtykietyListy fills its table
        // to get entries into the label menu.
        AppIF->Views.InsOvr(
            views_test::id("MI_ETK"),
            new TvynView(QStringLiteral("T_LB_ETYKIETY"),
                         common_db::fields({{"ID", dbfInteger}, {"MI", dbfInteger}, {"VYN_ETYKIETA", dbfText}}),
                         QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
        // The action of the grid filter's SQL, registered directly (its holder registers it at start).
        IF->ActReg(QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER"),
                   vynNew<TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter>());
        // The settings of user 3: the layout and filter files and the user's folder.
        poprzednieUstawienia = std::exchange(
            AppDM->iniUstawienia,
            std::make_unique<vyn::rtl::IniFile>(testConfigFolder() + QStringLiteral("/dgr/dgrcol_3.vyn")));
        // The move leaves iniFilters null until SetUp gives it a file of its own;
        // TearDownTestSuite moves the old object back.
        poprzednieFiltry = std::move(AppDM->iniFilters);
        // The folder must exist before a filter file can be written into it.
        QDir().mkpath(testConfigFolder() + QStringLiteral("/flt"));
    }

    // Brings the database, the user and his files to one known state. MultiIdIZaznaczenie also
    // calls it in mid-test to refill the table, so it has to stay repeatable: it clears before it
    // inserts.
    void SetUp() override
    {
        sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M"));
        usunGrupy();
        // The values matter to many tests. Row 7 is the one with SYSTEMOWY 1. FK_M puts rows 4 and
        // 12 in group 11, row 7 in group 12 and row 9 in group 13; row 2 has no group.
        for (const char *w :
             {"(2, 'BBB', 'Beta', 0, 20, NULL)", "(4, 'DDD', 'Delta', 0, 40, 11)", "(7, 'GGG', 'Gamma', 1, 70, 12)",
              "(9, 'III', 'Iota', 0, 90, 13)", "(12, 'LLL', 'Lambda', 0, 120, 11)"})
            sqlListaBazowa(QStringLiteral("INSERT INTO TEST_M (ID, KOD, NAZWA, SYSTEMOWY, WARTOSC, FK_M) VALUES ")
                           + QString::fromLatin1(w));
        // A tree of three levels: 10 holds 11 and 13, and 11 holds 12. Group 11 with its subgroups
        // therefore covers rows 4, 7 and 12, and without them rows 4 and 12.
        for (const char *w :
             {"(10, 'Wszystkie', NULL)", "(11, 'Metale', 10)", "(12, 'Stal', 11)", "(13, 'Drewno', 10)"})
            sqlListaBazowa(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, FK_GPU) VALUES ")
                           + QString::fromLatin1(w));
        // The registry gets a pointer to a member of this fixture, valid for one test. TearDown
        // puts null in its place before the member is destroyed.
        AppIF->Logs.InsOvr(kListaListaBazowa, &logika);
        AppIF->Logs.InsOvr(kBezLogiki, nullptr);
        // The whole map is replaced, so rights or a service flag set by the test before are gone.
        // A test that needs a right adds UPRAWNIENIA itself.
        AppData->Uzytkownik() = {{QStringLiteral("ID"), QStringLiteral("3")}};
        // Lists write their layout into this folder when they close. Without emptying it a list
        // would open with the columns, widths and switches of the test before.
        QDir(folderUzytkownika()).removeRecursively();
        QDir().mkpath(folderUzytkownika());
        // The file goes first and the new IniFile is made after it, so the object starts without
        // any filters stored earlier.
        QFile::remove(plikFiltrow());
        AppDM->iniFilters = std::make_unique<vyn::rtl::IniFile>(plikFiltrow());
    }

    void TearDown() override { AppIF->Logs.InsOvr(kListaListaBazowa, nullptr); }

    // User 3 logs out and takes his layouts and filters along: later suites' lists would read them.
    static void TearDownTestSuite()
    {
        AppData->Uzytkownik().clear();
        usunGrupy();
        QDir(folderUzytkownika()).removeRecursively();
        QFile::remove(plikFiltrow());
        // The two settings objects of the time before the suite return to AppDM, and the suite's
        // own are destroyed by the assignment.
        AppDM->iniFilters = std::move(poprzednieFiltry);
        AppDM->iniUstawienia = std::move(poprzednieUstawienia);
    }

    // The product groups of the tests, in the real group table beside the one the database brings.
    static void usunGrupy()
    {
        // Lists the ids the tests insert: 10 to 13 in SetUp, and 20, 0 and -5 in single tests. A
        // test that adds a group under another id must extend the list, or the row stays in the
        // real table.
        sqlListaBazowa(
            QStringLiteral("DELETE FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID IN (-5, 0, 10, 11, 12, 13, 20)"));
    }
    // The 3 in this name and in the folder below is the user id SetUp logs in. Change them
    // together, or the cleaning misses the files the lists write.
    static QString plikFiltrow() { return testConfigFolder() + QStringLiteral("/flt/flt_3.vyn"); }
    static QString folderUzytkownika() { return UserSettingsFolder(*AppIF->AppConst, QStringLiteral("3")); }

    static inline std::unique_ptr<vyn::rtl::IniFile> poprzednieUstawienia;
    static inline std::unique_ptr<vyn::rtl::IniFile> poprzednieFiltry;
    // Kept so that tests can compare it with getView() and count rows in the database by
    // RecordCount, independently of what the grid shows.
    static inline TvynView *widok = nullptr;
    static inline TvynTable *tabela = nullptr;
    // googletest builds a new fixture for each test, so the counters and the noted ids start
    // empty.
    LogikaTestowaListaBazowa logika;
    // Takes the messages the frame would show. texts() returns them in order; a question has to be
    // announced by expect() together with its answer before the command that asks it.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

// ---- lifecycle and switches ----

TEST_F(ListaBazowa, FormaIPrzyciski)
{
    auto f = otworz();
    // No title of its own nor the caller's: no placeholder, no title bar.
    EXPECT_EQ(f->stxTytul->text(), QString());
    EXPECT_TRUE(f->paTitle->isHidden());
    EXPECT_TRUE(f->stxTytul->font().bold());
    const struct
    {
        QToolButton *b;
        const char *tytul;
        const char *podpowiedz;
    } przyciski[] = {
        {f->sbDodaj, "Dodaj", "Dodaj nowy rekord"},       {f->sbEdytuj, "Edytuj", "Edytuj bieżący rekord"},
        {f->sbKlonuj, "Klonuj", "Klonuj bieżący rekord"}, {f->sbUsun, "Usuń", "Usuń bieżący rekord"},
        {f->sbKolumny, "Widok", "Pokaż/ukryj kolumny"},   {f->sbEksportujGrid, "Eksport", "Eksportuj dane"},
        {f->sbDrukujGrid, "Drukuj listę", "Drukuj listę"}};
    for (const auto &p : przyciski) {
        EXPECT_EQ(p.b->text(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(p.b->toolTip(), QString::fromUtf8(p.podpowiedz));
    }
    EXPECT_EQ(f->sbKolumny->menu(), f->pmWidok);
    EXPECT_EQ(f->ckGrupyWynik->text(), QStringLiteral("Uwzględnij podgrupy"));
    // The box is ticked from the start, so a chosen group covers its subgroups until the user
    // clears it. WarunkiFiltrowIDrzewka builds on this default.
    EXPECT_TRUE(f->ckGrupyWynik->isChecked());

    // pmGrid with the view submenu before miKolor; shortcuts as data.
    QStringList nazwy;
    for (QAction *a : f->pmGrid->actions())
        nazwy << a->objectName();
    // actions() also returns separators and hidden entries, and the positions count them. A new
    // entry before these two moves both numbers, but the submenu must stay directly in front of
    // miKolor.
    EXPECT_EQ(nazwy.indexOf(QStringLiteral("miDostosujWidok")), 12);
    EXPECT_EQ(nazwy.indexOf(QStringLiteral("miKolor")), 13);
    EXPECT_EQ(f->miDostosujWidok->text(), QStringLiteral("Dostosuj widok"));
    EXPECT_EQ(f->miUsunRekord->shortcut(), QKeySequence(QStringLiteral("Ctrl+Del")));
    EXPECT_EQ(f->miZapiszUklad->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(f->miKolor->isVisible()) << "the view has VYN_KOLOR";
    EXPECT_FALSE(f->miLstInfo->isVisible());
    EXPECT_EQ(f->getTitle(), QString());

    // Undescribed fields give an empty header; described ones their description.
    EXPECT_EQ(f->tvMain->column(1).caption, QStringLiteral("Kod"));
    EXPECT_EQ(f->tvMain->column(3).caption, QString());
    // This local hides the fixture's static of the same name for the rest of the test.
    const auto *tabela = qobject_cast<const QTableView *>(f->tvMain->tableWidget());
    ASSERT_NE(tabela, nullptr);
    // Qt's own headerData() would answer with the section number, here 4, so an empty text shows
    // that the model itself answers for a field without a description.
    EXPECT_EQ(tabela->model()->headerData(3, Qt::Horizontal).toString(), QString());
    EXPECT_EQ(tabela->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kod"));
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(ListaBazowa, IndeksEncjiIRejestracja)
{
    // The right to the history is given first. Where the entry is hidden below, the cause is then
    // the entity number and not a missing right.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_QVR_HST");
    {
        // The lists of these three blocks are destroyed at the end of their block, before the
        // entry in OpenLists is examined.
        auto bez = otworz({{QStringLiteral("_@MAIN_INDEX"), QStringLiteral("<brak>")}});
        EXPECT_EQ(bez->MainIndex, -1);
        EXPECT_FALSE(bez->miHistoria->isVisible());
    }
    {
        auto zero = otworz({{QStringLiteral("_@MAIN_INDEX"), QStringLiteral("0")}});
        EXPECT_EQ(zero->MainIndex, 0);
        EXPECT_FALSE(zero->miHistoria->isVisible()) << "0 hides the history even with the right";
    }
    {
        auto zle = otworz({{QStringLiteral("_@MAIN_INDEX"), QStringLiteral("abc")}});
        EXPECT_EQ(zle->MainIndex, -1) << "not a whole number: -1 and a log line";
    }
    // From here several lists of one entity are open at once, as when a chooser is opened over a
    // tab. The newest takes the entry in OpenLists, and closing it hands the entry to the newest
    // one still open.
    auto pierwsza = otworz();
    EXPECT_EQ(AppIF->OpenLists.Val(kEncja), pierwsza.get());
    EXPECT_TRUE(pierwsza->miHistoria->isVisible());
    auto druga = otworz();
    EXPECT_EQ(AppIF->OpenLists.Val(kEncja), druga.get()) << "the later one is registered";
    druga.reset();
    EXPECT_EQ(AppIF->OpenLists.Val(kEncja), pierwsza.get()) << "a chooser closed gives the tab's list its place back";
    // The order of closing is the point. trzecia goes while czwarta holds the entry; when czwarta
    // goes too, the entry must pass to pierwsza. A list that merely remembered the one before it
    // would put the destroyed trzecia back.
    auto trzecia = otworz();
    auto czwarta = otworz();
    trzecia.reset();
    EXPECT_EQ(AppIF->OpenLists.Val(kEncja), czwarta.get()) << "an earlier one closed leaves the entry";
    czwarta.reset();
    EXPECT_EQ(AppIF->OpenLists.Val(kEncja), pierwsza.get()) << "past the closed one, to the one still open";
    pierwsza.reset();
    EXPECT_EQ(AppIF->OpenLists.Val(kEncja), nullptr) << "the last one closed clears the entry";
}

TEST_F(ListaBazowa, BrakLogikiIWidoku)
{
    {
        // SetUp has put a null object under 7, so the number is registered and still leads to no
        // logic. One message is expected, naming the number and the frame's object name.
        auto f = otworz({{QStringLiteral("_@LOGIC_INDEX"), QString::number(kBezLogiki)}});
        EXPECT_EQ(komunikaty.texts(),
                  QStringList({QStringLiteral("Nie znaleziono obiektu logiki [ 7 ] dla interfejsu 'fmTestLst' !")}));
        EXPECT_EQ(f->klucze().size(), 5) << "the list still shows rows";
        EXPECT_FALSE(f->miHistoria->isVisible());
    }
    // The recorder lives for the whole test, so it is emptied before the next block compares its
    // own messages.
    komunikaty.clear();
    {
        auto f = otworz({{QStringLiteral("_@SQL_INDEX"), QString::number(kBezWidoku)}});
        EXPECT_EQ(komunikaty.texts(),
                  QStringList({QStringLiteral("Nie znaleziono obiektu sql [ 599 ] dla interfejsu 'fmTestLst' !")}));
    }
    komunikaty.clear();
    {
        // The same missing view as above, but _@NO_SQL_OBJECT says that it is missing on purpose,
        // and the message does not appear.
        auto f = otworz({{QStringLiteral("_@SQL_INDEX"), QString::number(kBezWidoku)},
                         {QStringLiteral("_@NO_SQL_OBJECT"), QStringLiteral("1")}});
        EXPECT_TRUE(komunikaty.texts().isEmpty());
        // otworz() has already called Refresh(-1), so the count of 0 covers two calls.
        f->Refresh(0);
        EXPECT_EQ(f->RefreshCount, 0) << "an inactive frame does not refresh or count";
        EXPECT_EQ(f->tvMain->rowCount(), 0);
    }
    {
        // -1 says that the list has no logic by intention: the record commands are hidden and
        // nothing is reported. The numbers 7 here and 0 in another test do give a message.
        auto f = otworz({{QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-1")}});
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // any child of a window that is not on the screen and would prove nothing.
        for (QWidget *w : {static_cast<QWidget *>(f->sbDodaj), static_cast<QWidget *>(f->sbEdytuj),
                           static_cast<QWidget *>(f->sbKlonuj), static_cast<QWidget *>(f->sbUsun), f->bvl1})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        for (QAction *a : {f->miDodajRekord, f->miEdytujRekord, f->miKlonujRekord, f->miUsunRekord, f->miSeparator1})
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_TRUE(komunikaty.texts().isEmpty());
    }
}

TEST_F(ListaBazowa, TytulTabelaIParametry)
{
    {
        // A title made of spaces counts as no title: the text is empty and the bar is hidden.
        auto f = otworz({{QStringLiteral("_@TITLE"), QStringLiteral("   ")}});
        EXPECT_EQ(f->getTitle(), QString());
        EXPECT_TRUE(f->paTitle->isHidden());
    }
    {
        // Hiding the bar does not touch the title. getTitle() still returns it, with the spaces it
        // was given.
        auto f = otworz({{QStringLiteral("_@TITLE"), QStringLiteral(" Maszyny ")},
                         {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}});
        EXPECT_TRUE(f->paTitle->isHidden());
        EXPECT_EQ(f->getTitle(), QStringLiteral(" Maszyny "));
    }
    {
        // The view and the table stand under the same number in two registries, so the returned
        // pointer shows which registry was asked.
        auto f = otworz({{QStringLiteral("_@FORCE_TABLE"), QStringLiteral("1")}});
        EXPECT_EQ(f->getView(), tabela);
        auto g = otworz();
        EXPECT_EQ(g->getView(), widok);
    }
    // The expected value comes from the text itself: "1" turns the selection of several rows on,
    // "2" does not.
    for (const char *tryb : {"1", "2"}) {
        auto f = otworz({{QStringLiteral("_@MULTISELECT"), QString::fromLatin1(tryb)}});
        EXPECT_EQ(f->tvMain->multiSelect(), QByteArray(tryb) == "1") << tryb;
    }
    {
        // Row 7 is the one marked SYSTEMOWY, so the other four remain.
        auto f = otworz({{QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("1")}});
        EXPECT_EQ(f->klucze(), QList<int>({2, 4, 9, 12}));
    }
    {
        TvynMap<QString> m;
        m.Ins(QStringLiteral("X"), QStringLiteral("1"));
        TestLst f(m);
        f.ChangeParams();
        f.ChangeParams();
        EXPECT_EQ(AppLog::vynValue(f.Params, QStringLiteral("X")), QStringLiteral("1"));
        TAppMapa zewnetrzne{{QStringLiteral("Y"), QStringLiteral("2")}};
        // This constructor takes a pointer, and until ChangeParams() Params points straight at the
        // caller's map. zewnetrzne therefore has to live at least that long.
        TxfmListaBazowa g(0, 0, &zewnetrzne, nullptr);
        EXPECT_EQ(g.Params, &zewnetrzne) << "referenced until ChangeParams";
        // The first call moves the frame to its own copy. After it Params points at OwnParams, and
        // the second call must leave both the pointer and the contents as they are.
        g.ChangeParams();
        g.ChangeParams();
        EXPECT_EQ(g.Params, &g.OwnParams);
        EXPECT_EQ(g.OwnParams, zewnetrzne);
    }
}

// ---- refresh and current record ----

TEST_F(ListaBazowa, OdswiezanieIBiezacyRekord)
{
    // Refresh() takes an id to go to, 0 to stay on the current record or -1 to go to the first
    // row. The calls below try all three outside grid mode.
    auto f = otworz();
    EXPECT_EQ(f->RefreshCount, 1);
    EXPECT_EQ(f->klucze(), QList<int>({2, 4, 7, 9, 12}));
    f->tvMain->setFocusedRow(f->wiersze({9}).front());
    EXPECT_EQ(f->BiezaceId(), 9);
    f->Refresh(0);
    EXPECT_EQ(f->BiezaceId(), 9) << "Refresh(0) keeps the row the user moved to";
    f->Refresh(-1);
    EXPECT_EQ(f->BiezaceId(), 2);
    f->Refresh(12);
    EXPECT_EQ(f->BiezaceId(), 12);
    // NextId() names a neighbour of the current row: the next one if there is one, else the one
    // before. On 12, the last row, it gives 9; on 4 it gives 7.
    EXPECT_EQ(f->NextId(), 9) << "on the last row: the row before";
    f->tvMain->setFocusedRow(1);
    EXPECT_EQ(f->NextId(), 7);
    EXPECT_EQ(f->BiezaceId(), 4) << "NextId does not move the current record";

    auto g = otworz({{QStringLiteral("_@GRID_MODE"), QStringLiteral("1")}});
    // Row 3 is record 9. Both it and the requested 12 are ignored by the refresh, which ends on 2,
    // the first row.
    g->tvMain->setFocusedRow(3);
    g->Refresh(12);
    EXPECT_EQ(g->BiezaceId(), 2) << "grid mode: any id acts as -1";

    // Leaves the current record of f as the single row, so there is no neighbour to name and
    // NextId() answers 0.
    sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M WHERE ID <> 4"));
    f->Refresh(0);
    EXPECT_EQ(f->NextId(), 0) << "one row";
}

TEST_F(ListaBazowa, MultiIdIZaznaczenie)
{
    auto f = otworz({{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}});
    // A list opened for choosing several records offers "Zaznacz wszystkie"; a single-choice one does not.
    for (QAction *a : {f->miZaznaczWszystkie, f->miUsunZaznaczenie})
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_FALSE(otworz({{QStringLiteral("_@MULTISELECT"), QStringLiteral("0")}})->miZaznaczWszystkie->isVisible());
    TAppMapa p;
    // Record 7 becomes the current one and the selection is then cleared. With no row selected
    // MultiId() falls back to the current record and says so by _@MULTISELECT "0", although the
    // list allows several rows.
    f->Refresh(7);
    f->tvMain->clearSelection();
    EXPECT_EQ(f->MultiId(&p), 1);
    EXPECT_EQ(p, (TAppMapa{{"_@MULTISELECT", "0"}, {"_@ITEMS_COUNT", "1"}, {"_@PK_LIST", "7"}}));

    f->tvMain->clearSelection();
    // The rows are selected in an order that differs from the grid's. _@PK_LIST keeps the order of
    // selection, 4,9,2, and the list of KOD values follows the same order.
    for (int r : f->wiersze({4, 9, 2}))
        f->tvMain->selectRow(r, true);
    // MultiId() writes into the caller's map. Emptying it first makes the comparison show exactly
    // what one call adds.
    p.clear();
    EXPECT_EQ(f->MultiId(&p), 3);
    EXPECT_EQ(p, (TAppMapa{{"_@MULTISELECT", "1"}, {"_@ITEMS_COUNT", "3"}, {"_@PK_LIST", "4,9,2"}}));
    EXPECT_EQ(f->GetSelectedIdList(QStringLiteral("KOD")), QStringLiteral("DDD,III,BBB"));
    EXPECT_EQ(f->GetSelectedIdList(QStringLiteral("FK_M")), QString()) << "no column shows it";
    EXPECT_EQ(f->BiezaceId(), 7) << "collecting keys does not move the current record";

    f->miZaznaczWszystkieClick();
    EXPECT_EQ(f->tvMain->selectedRows().size(), 5);
    f->miUsunZaznaczenieClick();
    EXPECT_TRUE(f->tvMain->selectedRows().isEmpty());

    // With no rows there is no current record either. The count is 0 and the key _@PK_LIST is not
    // added at all, not even with an empty value.
    sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M"));
    f->Refresh(0);
    p.clear();
    EXPECT_EQ(f->MultiId(&p), 0);
    EXPECT_EQ(p, (TAppMapa{{"_@MULTISELECT", "0"}, {"_@ITEMS_COUNT", "0"}}));

    // Without the key column a multi-row list reports it and falls back to the current record.
    SetUp();
    auto g = otworz({{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}});
    // Takes all columns away, tvMainID among them, and puts back KOD alone, so the grid has no
    // column from which to read the keys of selected rows.
    g->tvMain->setColumns({});
    g->tvMain->addColumn(kolumnaListaBazowa("KOD"));
    g->Refresh(-1);
    komunikaty.clear();
    p.clear();
    EXPECT_EQ(g->MultiId(&p), 1);
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral(
                  "Do poprawnego działania trybu 'Multiselect' wymagana jest kolumna tvMainID dla pola ID!")}));
}

TEST_F(ListaBazowa, WarunkiFiltrowIDrzewka)
{
    // _@TL_FILTER_FIELD names the field of the list that is compared with the group chosen in the
    // tree, here FK_M.
    auto f = otworz({{QStringLiteral("FILTRY"), QStringLiteral("1")},
                     {QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_M")}});
    f->edKod->setText(QStringLiteral("DDD"));
    f->Refresh(0);
    EXPECT_EQ(f->klucze(), QList<int>({4}));
    // An empty control adds no condition. Without this line the filter DDD would also narrow the
    // results of the group checks.
    f->edKod->setText(QString());

    // Two panels with similar names: paFilter holds the group tree, while paFilters holds the KOD
    // editor.
    f->paFilter->show();
    f->qFilter->open();
    // Moving the focus in the tree does not requery the list by itself, so the lambda refreshes
    // after it and returns the keys found.
    const auto grupa = [&](int id) {
        f->tlFilter->setFocusedNode(f->tlFilter->nodeByKey(QString::number(id)));
        f->Refresh(0);
        return f->klucze();
    };
    EXPECT_EQ(grupa(11), QList<int>({4, 7, 12})) << "the group and its subgroups";
    f->ckGrupyWynik->setChecked(false);
    EXPECT_EQ(grupa(11), QList<int>({4, 12})) << "the group's own records";
    f->ckGrupyWynik->setChecked(true);
    sqlListaBazowa(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (0, 'Korzeń')"));
    sqlListaBazowa(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (-5, 'Zła')"));
    // The tree was read before groups 0 and -5 were inserted. Closing and opening the query gives
    // them nodes, which grupa() needs to focus.
    f->qFilter->close();
    f->qFilter->open();
    EXPECT_EQ(grupa(0), QList<int>({2, 4, 7, 9, 12})) << "a node with ID 0 adds no condition";
    EXPECT_EQ(grupa(-5), QList<int>({2, 4, 7, 9, 12})) << "not above 0: no condition";

    auto g = otworz(
        {{QStringLiteral("FILTRY"), QStringLiteral("1")}, {QStringLiteral("_@DISABLE_FILTERS"), QStringLiteral("1")}});
    g->edKod->setText(QStringLiteral("DDD"));
    g->Refresh(0);
    EXPECT_EQ(g->klucze().size(), 5) << "_@DISABLE_FILTERS adds no filter condition";
    EXPECT_TRUE(g->paFilters->isHidden());
}

// A group deleted after the tree was read: the group procedure refuses it
// (-1420), silently, and the list finds nothing.
TEST_F(ListaBazowa, NieudanaProceduraGrupNicNieZnajduje)
{
    sqlListaBazowa(
        QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, FK_GPU) VALUES (20, 'Pusta', 10)"));
    auto f = otworz({{QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_M")}});
    f->paFilter->show();
    // The tree is read while group 20 still exists, so its node stays in the panel after the row
    // is deleted below. That is the state under test.
    f->qFilter->open();
    f->tlFilter->setFocusedNode(f->tlFilter->nodeByKey(QStringLiteral("20")));
    ASSERT_NE(f->tlFilter->focusedNode(), nullptr);
    sqlListaBazowa(QStringLiteral("DELETE FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = 20"));
    // Calls the procedure directly to prove the premise: for the deleted group it returns an error
    // code. _@NO_MESSAGES keeps this call from reporting it.
    TAppMapa we{{QStringLiteral("PI_GPRUZ_ID"), QStringLiteral("20")}, {QStringLiteral("_@NO_MESSAGES"), "1"}}, wy;
    EXPECT_EQ(AppLog::SPExecute(views_test::id("SPI_P_GPRUZ_IDS"), &we, &wy), -1420);
    komunikaty.clear();
    f->Refresh(0);
    EXPECT_TRUE(f->klucze().isEmpty());
    // The statement has to run and find nothing. An inactive query would mean that the failed
    // procedure had left a WHERE the server could not read.
    EXPECT_TRUE(f->iqMain->isActive()) << "no SQL error";
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// ---- record commands ----

TEST_F(ListaBazowa, PoleceniaIUprawnienia)
{
    // Deleting asks for a right user 3 does not have, and adding names an empty right, so one
    // frame shows a refusal and a command open to the user.
    auto f = otworz(
        {{QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_TST_DEL")}, {QStringLiteral("_@UR_INSERT"), QString()}});
    f->Refresh(9);
    f->DeleteRecord();
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")}));
    EXPECT_TRUE(logika.usuniete.isEmpty());

    // The logic will insert and return 30, and the list has to requery and move to that record.
    logika.odpowiedz = 30;
    f->AddRecord();
    EXPECT_EQ(logika.dodania, 1) << "an empty _@UR_INSERT needs no right";
    EXPECT_EQ(f->BiezaceId(), 30);

    // Rights are looked up when the command runs: the frame is the same one that was refused
    // above, and no new list is opened.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_TST_DEL");
    f->Refresh(30);
    // The question must be announced with its answer before the command; Yes lets the deletion go
    // on.
    komunikaty.expect(QStringLiteral("Czy na pewno usunąć wskazany rekord?"), vyn::rtl::MessageAnswer::Yes);
    f->DeleteRecord();
    EXPECT_EQ(logika.usuniete, QStringList({QStringLiteral("30")}));
    // The rows were 2, 4, 7, 9, 12 and 30. With 30, the last, gone there is no following row, so
    // the grid goes to 12.
    EXPECT_EQ(f->BiezaceId(), 12) << "deleting the last row leaves the grid on the one before";

    // Edit with two rows selected: EdytujWiele, _@MULTISELECT "1", whole grid requeried.
    auto g = otworz({{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}});
    for (int r : g->wiersze({4, 9}))
        g->tvMain->selectRow(r, true);
    const int przed = g->RefreshCount;
    g->EditRecord();
    EXPECT_EQ(logika.wiele, 1);
    EXPECT_EQ(logika.parametry.at(QStringLiteral("_@MULTISELECT")), QStringLiteral("1"));
    EXPECT_EQ(g->RefreshCount, przed + 1);

    // Leaves one row, so the deletion that follows takes the grid to its empty state.
    sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M WHERE ID <> 2"));
    g->Refresh(0);
    komunikaty.expect(QStringLiteral("Czy na pewno usunąć wskazany rekord?"), vyn::rtl::MessageAnswer::Yes);
    g->DeleteRecord();
    EXPECT_EQ(logika.usuniete.back(), QStringLiteral("2"));
    EXPECT_TRUE(g->klucze().isEmpty()) << "deleting the only row leaves an empty grid";
    g->EditRecord();
    g->CloneRecord();
    EXPECT_TRUE(logika.klonowane.empty()) << "no rows: nothing";
}

TEST_F(ListaBazowa, PodwojneKlikniecieKlawiszeIKolko)
{
    {
        // The logic number 0 gives a message when the list is shown, and a double click then calls
        // no logic.
        auto f = otworz({{QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("0")}});
        f->tvMainCellDblClick(0, 1);
        EXPECT_TRUE(logika.edytowane.empty()) << "LogicIndex 0 does not edit";
        // No logic object is registered under 0: the list says so when shown.
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie znaleziono obiektu logiki [ 0 ] dla interfejsu 'fmTestLst' !")});
        komunikaty.clear();
    }
    auto f = otworz();
    // The current record has been 2 since the first refresh, and that is the one edited although
    // the click names another cell.
    f->tvMainCellDblClick(1, 1);
    EXPECT_EQ(logika.edytowane, std::vector<int>({2})) << "the current record is edited";
    int wybrane = 0;
    // A handler for choosing a record takes the place of editing. It receives the frame itself as
    // the sender, and the count of edited records stays at 1.
    f->OnRecordDblClick = [&](QObject *s) { wybrane += s == f.get() ? 1 : 0; };
    f->tvMainCellDblClick(1, 1);
    EXPECT_EQ(wybrane, 1);
    EXPECT_EQ(logika.edytowane.size(), 1u);
    // Without the handler a double click edits again, which the next checks need.
    f->OnRecordDblClick = nullptr;

    // The label cell of the labels' own list edits.
    f->tvMain->addColumn(kolumnaListaBazowa("VYN_ETYKIETA"));
    // With this entity number the frame counts as the labels' own list. The label column was added
    // last, so its index is columnCount() - 1.
    f->MainIndex = views_test::id("MI_ETK");
    f->tvMainCellDblClick(0, f->tvMain->columnCount() - 1);
    EXPECT_EQ(logika.edytowane.size(), 2u);

    EXPECT_TRUE(f->tvMainKeyUp(Qt::Key_Return, Qt::ControlModifier));
    EXPECT_EQ(logika.edytowane.size(), 3u) << "Ctrl+Enter edits";

    f->Refresh(4);
    // 120 is one notch of a wheel in Qt. A positive value goes one row up, from 4 to 2; two
    // negative ones go down from 2 over 4 to 7.
    f->tvMainMouseWheel(120);
    EXPECT_EQ(f->BiezaceId(), 2);
    f->tvMainMouseWheel(-120);
    f->tvMainMouseWheel(-120);
    EXPECT_EQ(f->BiezaceId(), 7);
}

TEST_F(ListaBazowa, SkrotyKlawiszowe)
{
    auto f = otworz({{QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_TST_DEL")}});
    f->show();
    // A shortcut is found by way of the active window and the focused widget, so both are set
    // before the first key is sent.
    QApplication::setActiveWindow(f.get());
    f->tvMain->tableWidget()->setFocus();
    // The refusal message is the proof that the key reached the delete command; without the right
    // nothing is removed.
    QTest::keyClick(f->tvMain->tableWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")}));

    QTest::keyClick(f->tvMain->tableWidget(), Qt::Key_F3);
    // Lets pending events run before the focus is checked, since showing the filter row also moves
    // the focus into it.
    QTest::qWait(20);
    EXPECT_TRUE(f->tvMain->isFilterRowVisible());
    EXPECT_TRUE(f->tvMain->filterRowHasFocus());
    // Sent to the widget that now has the focus, which lies in the filter row and is no longer the
    // table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);

    EXPECT_FALSE(f->tvMain->isFilterRowVisible()) << "F3 with the filter row focused hides it";
    EXPECT_FALSE(f->miWyszukiwarka->isChecked());
}

// A list embedded in another (a detail tab): the list the focus is in takes the view menu's
// shortcuts, Ctrl+G among them, and the other keeps its setting (two live shortcuts of one key
// would otherwise cancel each other).
TEST_F(ListaBazowa, SkrotyListyZagniezdzonejDzialajaWListyZFokusem)
{
    auto zewnetrzna = otworz();
    auto wewnetrzna = otworz();
    // For the test the inner list becomes a child widget of the outer one, so the shortcuts of
    // both live in the same window.
    wewnetrzna->setParent(zewnetrzna.get());
    zewnetrzna->show();
    // setParent() hides a widget, so the inner list needs a show() of its own.
    wewnetrzna->show();
    QApplication::setActiveWindow(zewnetrzna.get());
    for (TestLst *lista : {wewnetrzna.get(), zewnetrzna.get()}) {
        TestLst *druga = lista == wewnetrzna.get() ? zewnetrzna.get() : wewnetrzna.get();
        lista->tvMain->tableWidget()->setFocus();
        // The second pass finds the inner list's box still shown by the first one. The other list
        // is therefore compared with its state before the key and not with a fixed value.
        const bool przed = druga->tvMain->isGroupByBoxVisible();
        QTest::keyClick(lista->tvMain->tableWidget(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(lista->tvMain->isGroupByBoxVisible()) << (lista == wewnetrzna.get() ? "inner" : "outer");
        EXPECT_EQ(druga->tvMain->isGroupByBoxVisible(), przed);
    }
    // Takes the inner list out of the widget tree again, so that its unique_ptr is the single
    // owner when the lists are destroyed.
    wewnetrzna->setParent(nullptr);
}

TEST_F(ListaBazowa, InformacjaOLiscie)
{
    auto f = otworz();
    f->stxTytulDblClick();
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << "only in debug mode";
    const QString t = f->ListInfo();
    EXPECT_TRUE(t.startsWith(QStringLiteral("  K: TestLst T: "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("iLogika:592\niSql:592\n\n"))) << t.toStdString();
    // LOGIC_INDEX stands first although domyslne() names _@SQL_INDEX before it, so the order of
    // the parameters in the text is not the order in which they were given.
    EXPECT_TRUE(t.contains(QStringLiteral("\nAddParams:\n _@LOGIC_INDEX = 592 \n_@MAIN_INDEX = 17 \n")))
        << t.toStdString();
    // The text ends with the statement as it is sent; ORDER BY ID comes from the ForceOrder set in
    // the TestLst constructor.
    EXPECT_TRUE(t.endsWith(QStringLiteral("iqMain->SQL->Text:\n\nSELECT * FROM V_TEST_M ORDER BY ID\n\n")))
        << t.toStdString();
}

// ---- layout and saved filters ----

TEST_F(ListaBazowa, PlikUkladuIExtra)
{
    {
        // The name is built from the entity number and, after the underscore, the value of
        // _@MASTER_MI. The same entity shown under master 5 therefore keeps a layout of its own.
        auto f = otworz();
        EXPECT_EQ(f->PlikUkladu(), folderUzytkownika() + QStringLiteral("qgr17_.vyn"));
        auto g = otworz({{QStringLiteral("_@MASTER_MI"), QStringLiteral("5")}});
        EXPECT_EQ(g->PlikUkladu(), folderUzytkownika() + QStringLiteral("qgr17_5.vyn"));
        // Set on g alone. Both lists close at the end of the block: f writes its file, and g,
        // marked as restored to defaults, must not write one.
        g->DefaultsRestored = true;
        f->miDostosujSzerokoscClick(true);
        f->tvMain->setColumnWidth(2, 211);
    }
    const QString plik = folderUzytkownika() + QStringLiteral("qgr17_.vyn");
    ASSERT_TRUE(QFile::exists(plik));
    EXPECT_FALSE(QFile::exists(folderUzytkownika() + QStringLiteral("qgr17_5.vyn"))) << "DefaultsRestored: no file";
    {
        const vyn::rtl::IniFile ini(plik);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Extra"), QStringLiteral("szerokosc"), QString()), QStringLiteral("1"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Extra"), QStringLiteral("zawijanie"), QString()), QStringLiteral("0"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Extra"), QStringLiteral("grupyMagazynowe"), QString()),
                  QStringLiteral("1"));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("AlignmentHorz"));
    }
    {
        auto f = otworz();
        EXPECT_TRUE(f->miDostosujSzerokosc->isChecked());
        EXPECT_TRUE(f->tvMain->columnAutoWidth()) << "reopening applies the automatic width";
        f->miDostosujSzerokoscClick(true);
    }
    // A file without "Extra": the switches off and the group panel open.
    vyn::rtl::IniFile ini(plik);
    // Removes the section and writes the file, which leaves a layout with column data but without
    // the switches.
    ini.EraseSection(QStringLiteral("Extra"));
    ini.UpdateFile();
    auto f = otworz();
    f->paFilter->show();
    // The group panel is closed first, so that finding it open after Przywroc() shows the default
    // being applied and not a state that was there before.
    f->OtworzGrupy(false);
    f->Przywroc();
    EXPECT_FALSE(f->miDostosujSzerokosc->isChecked());
    EXPECT_FALSE(f->miZawijajTekst->isChecked());
    EXPECT_FALSE(f->miScalajKomorki->isChecked());
    EXPECT_TRUE(f->GrupyOtwarte());
}

TEST_F(ListaBazowa, BezUzytkownikaIFolderuNicNieZapisuje)
{
    // The folder is removed after SetUp made it, and the list is opened and closed at once.
    // Closing must neither fail nor create the folder.
    QDir(folderUzytkownika()).removeRecursively();
    otworz().reset();
    EXPECT_FALSE(QDir(folderUzytkownika()).exists()) << "a missing folder: nothing saved";
    // With the user id 0 there is no layout file name at all, and the text typed into the filter
    // must not reach the filter file either.
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("0");
    auto f = otworz({{QStringLiteral("FILTRY"), QStringLiteral("1")}});
    EXPECT_EQ(f->PlikUkladu(), QString());
    f->edKod->setText(QStringLiteral("X"));
    f.reset();
    EXPECT_FALSE(QFile::exists(AppDM->iniFilters->fileName()));
}

TEST_F(ListaBazowa, ZapisaneFiltry)
{
    {
        // No call to save here: the value is stored when f is destroyed at the end of the block,
        // under the frame's name with _LAST.
        auto f = otworz({{QStringLiteral("FILTRY"), QStringLiteral("1")}});
        f->edKod->setText(QStringLiteral("DDD"));
    }
    EXPECT_EQ(AppDM->iniFilters->ReadString(QStringLiteral("fmTestLst_LAST"), QStringLiteral("F_KOD"), QString()),
              QStringLiteral("DDD"));
    {
        auto f = otworz({{QStringLiteral("FILTRY"), QStringLiteral("1")},
                         {QStringLiteral("_@DONT_SAVE_FILTERS"), QStringLiteral("1")}});
        f->show();
        // Reads the last stored set back into the controls, so _@DONT_SAVE_FILTERS blocks the
        // writing but not the reading.
        f->WczytajFiltry(true, QString());
        EXPECT_EQ(f->edKod->text(), QStringLiteral("DDD"));
        // A value other than the stored one; if closing saved it, the check below would find EEE.
        f->edKod->setText(QStringLiteral("EEE"));
    }
    EXPECT_EQ(AppDM->iniFilters->ReadString(QStringLiteral("fmTestLst_LAST"), QStringLiteral("F_KOD"), QString()),
              QStringLiteral("DDD"))
        << "_@DONT_SAVE_FILTERS: not stored at close";
}


// ---- grid mode, sorting, code-or-name filter, defaults ----

TEST_F(ListaBazowa, SortowanieWTrybieSiatki)
{
    auto f = otworz({{QStringLiteral("_@GRID_MODE"), QStringLiteral("1")}});
    EXPECT_FALSE(f->miGrupowanie->isVisible());
    EXPECT_FALSE(f->tvMain->isFooterVisible());
    const int przed = f->RefreshCount;
    // The keys are column positions: 1 is KOD and 4 is DATA. Both arrive in one call and must cost
    // one statement.
    f->tvMain->setSortKeys({{1, Qt::AscendingOrder}, {4, Qt::DescendingOrder}});
    EXPECT_EQ(f->OdczytajSortowanie(), QStringLiteral("KOD, DATA DESC"));
    EXPECT_EQ(f->rdMain->GridOrderFields, QStringLiteral("KOD, DATA DESC")) << "an order an index may give";
    EXPECT_EQ(f->RefreshCount, przed + 1) << "one requery";
    // The list's own forced order stays in front and the grid's order is added after it. In grid
    // mode the fields are taken plain, without UPPER() and without a closing key.
    EXPECT_TRUE(f->rdMain->ShowSql().endsWith(QStringLiteral(" ORDER BY ID, KOD, DATA DESC")))
        << f->rdMain->ShowSql().toStdString();
    EXPECT_TRUE(f->tvMain->isSortedOnServer());
    f->tvMain->clearSorting();
    EXPECT_EQ(f->rdMain->GridOrderFields, QString());

    // Outside grid mode a sort runs no statement and only recomputes merging.
    auto g = otworz();
    g->miScalajKomorkiClick(true);
    const int przedG = g->RefreshCount;
    // Position 2 is NAZWA, so its cells are merged, while KOD at position 1 is not sorted and
    // stays unmerged.
    g->tvMain->setSortKeys({{2, Qt::AscendingOrder}});
    EXPECT_EQ(g->RefreshCount, przedG);
    EXPECT_TRUE(g->tvMain->column(2).mergeCells);
    EXPECT_FALSE(g->tvMain->column(1).mergeCells) << "merging only on sorted columns";
}

namespace {

// Rows of ties (letter case, equal numbers), NULLs and Polish letters, inserted out of key order so
// that the table's own order is no tie-break; id, name, value, date.
const char *const kWierszeSortowania[] = {"(15, 'Żaba', 10, '2025-01-03')",
                                          "(3, 'zebra', NULL, NULL)",
                                          "(11, 'Łódź', 5, '2025-01-01')",
                                          "(1, 'łódź', 5, '2025-01-02')",
                                          "(8, 'lody', 10, NULL)",
                                          "(19, NULL, 5, '2025-01-01')",
                                          "(6, 'Ćma', NULL, '2025-01-03')",
                                          "(14, 'cma', 7.5, NULL)",
                                          "(2, 'czapla', 10, '2025-01-02')",
                                          "(17, 'ćwierć', 7.5, '2025-01-01')",
                                          "(5, 'Ala', 5, NULL)",
                                          "(12, 'ala', NULL, '2025-01-02')",
                                          "(9, 'Ąka', 10, '2025-01-03')",
                                          "(20, 'akwen', 5, NULL)",
                                          "(4, NULL, 7.5, '2025-01-01')",
                                          "(16, 'Ślimak', 10, '2025-01-02')",
                                          "(7, 'slalom', 5, '2025-01-03')",
                                          "(13, 'Śnieg', NULL, NULL)",
                                          "(10, 'Źdźbło', 7.5, '2025-01-02')",
                                          "(18, 'zupa', 10, '2025-01-01')"};

// TEST_M holds those rows alone.
void wstawWierszeSortowania()
{
    sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M"));
    // The names hold Polish letters, hence fromUtf8() and not the fromLatin1() used in SetUp. KOD
    // is not given and stays NULL.
    for (const char *w : kWierszeSortowania)
        sqlListaBazowa(QStringLiteral("INSERT INTO TEST_M (ID, NAZWA, WARTOSC, DATA) VALUES ") + QString::fromUtf8(w));
}

// The list over those rows with nothing forcing its order, its grid reading `blok` rows at a time.
std::unique_ptr<TestLst> listaDoSortowania(int blok)
{
    // Opened without the first refresh, because the forced order and the block size must be
    // changed before the first statement runs.
    auto f = otworz({}, false);
    // While a forced order is set the list does not let the server sort, and the comparison with
    // the grid's own sort could not be made.
    f->rdMain->ForceOrder.clear();
    f->iqMain->setFetchBlockSize(blok);
    f->Refresh(-1);
    return f;
}

}   // namespace

// A sort of a list whose rows are not all read is the server's ORDER BY with ties by the key in the
// last key's direction; it gives the order the grid gives when it sorts every row itself (collation, NULLs, ties).
TEST_F(ListaBazowa, SortowanieNaSerwerzeJakWKliencie)
{
    wstawWierszeSortowania();
    constexpr int kNazwa = 2, kWartosc = 3, kData = 4;
    // Texts are ordered by UPPER(), numbers and dates as they are. The key closes the order and
    // takes the direction of the last sort key: DATA DESC, WARTOSC ends in ID, while WARTOSC,
    // UPPER(NAZWA) DESC ends in ID DESC.
    const struct
    {
        std::vector<vyn::widgets::SortKey> klucze;
        const char *kolejnosc;
    } przypadki[] = {
        {{{kNazwa, Qt::AscendingOrder}}, "UPPER(NAZWA), ID"},
        {{{kNazwa, Qt::DescendingOrder}}, "UPPER(NAZWA) DESC, ID DESC"},
        {{{kWartosc, Qt::AscendingOrder}}, "WARTOSC, ID"},
        {{{kWartosc, Qt::DescendingOrder}}, "WARTOSC DESC, ID DESC"},
        {{{kData, Qt::DescendingOrder}, {kWartosc, Qt::AscendingOrder}}, "DATA DESC, WARTOSC, ID"},
        {{{kWartosc, Qt::AscendingOrder}, {kNazwa, Qt::DescendingOrder}}, "WARTOSC, UPPER(NAZWA) DESC, ID DESC"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kolejnosc);
        // A block of 256 takes in all 20 rows at once, so this list can sort by itself and serves
        // as the model for the other.
        auto klient = listaDoSortowania(256);
        klient->tvMain->setSortKeys(p.klucze);
        EXPECT_FALSE(klient->tvMain->isSortedOnServer()) << "every row read: the grid sorts";
        // A block of 4 leaves 16 rows unread. Sorting just the four rows in hand would give a
        // wrong order, so the sort has to go to the server.
        auto serwer = listaDoSortowania(4);
        ASSERT_EQ(serwer->tvMain->rowCount(), 4) << "the first block";
        const int odswiezenia = serwer->RefreshCount;
        serwer->tvMain->setSortKeys(p.klucze);
        EXPECT_TRUE(serwer->tvMain->isSortedOnServer());
        EXPECT_EQ(serwer->RefreshCount, odswiezenia + 1) << "one requery";
        EXPECT_EQ(serwer->rdMain->GridOrderFields, QString::fromLatin1(p.kolejnosc));
        EXPECT_EQ(serwer->tvMain->rowCount(), 4) << "the first block of the new order";
        // Going to the last row makes the grid read the remaining blocks; only then can the two
        // orders be compared in full.
        ASSERT_TRUE(serwer->tvMain->last());
        ASSERT_EQ(klient->klucze().size(), 20);
        EXPECT_EQ(serwer->klucze(), klient->klucze());
    }

    // The order itself: NULLs first, Polish letters after their base letter, case ties by the key.
    auto f = listaDoSortowania(4);
    f->tvMain->setSortKeys({{kNazwa, Qt::AscendingOrder}});
    ASSERT_TRUE(f->tvMain->last());
    // Rows 4 and 19 have no name. 'Ala' (5) and 'ala' (12) are equal in upper case, so the key
    // decides, as it does for 1 and 11. 'czapla' (2) comes before 'Ćma' (6), because the letter
    // with the accent follows all words with the plain one.
    EXPECT_EQ(f->klucze(), QList<int>({4, 19, 20, 5, 12, 9, 14, 2, 6, 17, 8, 1, 11, 7, 16, 13, 3, 18, 10, 15}));
    // Descending is the exact reverse, ties too.
    auto odwrotnie = listaDoSortowania(4);
    odwrotnie->tvMain->setSortKeys({{kNazwa, Qt::DescendingOrder}});
    ASSERT_TRUE(odwrotnie->tvMain->last());
    // This works only because the closing key turns round with the sort: with ties kept in
    // ascending order, 5 and 12 would not change places.
    QList<int> wspak = f->klucze();
    std::reverse(wspak.begin(), wspak.end());
    EXPECT_EQ(odwrotnie->klucze(), wspak);
    // With a footer the server still sorts; the footer counts every row once they are all read.
    auto g = listaDoSortowania(4);
    g->tvMain->setFooterSummaries({{QStringLiteral("tvMainID"), vyn::widgets::SummaryKind::Count, {}, {}}});
    g->tvMain->setFooterVisible(true);
    g->tvMain->setSortKeys({{kNazwa, Qt::AscendingOrder}});
    EXPECT_TRUE(g->tvMain->isSortedOnServer());
    EXPECT_EQ(g->rdMain->GridOrderFields, QStringLiteral("UPPER(NAZWA), ID"));
    // Reading on for the footer goes through the event loop. The count of rounds is limited, and
    // the assertion after the loop reports a reading that has not finished.
    for (int i = 0; i < 100 && g->mdMain->isFetchingAll(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_FALSE(g->mdMain->isFetchingAll());
    EXPECT_EQ(g->tvMain->footerValue(0).toInt(), 20);
    EXPECT_EQ(g->klucze(), f->klucze()) << "sorted again by the grid over every row: the same order";

    // Sorted by the key itself: no second key.
    auto h = listaDoSortowania(4);
    // Position 0 is the key column. The key is unique, so adding it a second time to break ties
    // would be pointless.
    h->tvMain->setSortKeys({{0, Qt::DescendingOrder}});
    EXPECT_EQ(h->rdMain->GridOrderFields, QStringLiteral("ID DESC"));

    // A cleared sort reads the view's own order again.
    const int odswiezenia = f->RefreshCount;
    f->tvMain->clearSorting();
    EXPECT_EQ(f->rdMain->GridOrderFields, QString());
    EXPECT_EQ(f->RefreshCount, odswiezenia + 1);
}

namespace {

// Counts the rows a grid's model held at each paint of its rows.
class WierszePrzyMalowaniu : public QObject
{
public:
    // The list is kept by reference and its viewport calls this object, so the list has to outlive
    // it. In the test the counter is declared after the list and is therefore destroyed first.
    explicit WierszePrzyMalowaniu(TestLst &lista) : m_lista(lista)
    {
        // The paint events of a scroll area arrive at its viewport, a child that Qt itself names
        // qt_scrollarea_viewport, and not at the table widget.
        lista.tvMain->tableWidget()
            ->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"))
            ->installEventFilter(this);
    }
    // One number for each paint, in order. The first after a clear() tells how many rows were
    // loaded when the user saw the new content.
    QList<int> wiersze;

protected:
    // A filter runs before the widget handles the event, so the number is the one the coming paint
    // will work with. Returning false lets the paint go on.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            wiersze << m_lista.mdMain->rowCount();
        return false;
    }

private:
    TestLst &m_lista;
};

// Turns the event loop until the list has read all its rows, at most 1000 times, so that a reading
// that never ends does not hang the test. It gives no result, so a caller that depends on the rows
// must check isFetchingAll(). The last call handles events posted by the final block.
void PoczekajNaWszystkie(TestLst &lista)
{
    for (int i = 0; i < 1000 && lista.mdMain->isFetchingAll(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

}   // namespace

// A list on screen paints the first block of a requery before it reads on for its footer; the
// footer and the rows are the same as a hidden list's, which reads on at once, after every step.
TEST_F(ListaBazowa, StopkaCzytaPoPierwszymEkranie)
{
    wstawWierszeSortowania();
    constexpr int kNazwa = 2, kWartosc = 3, kBlok = 4;
    const std::vector<vyn::widgets::SummaryItem> stopka = {
        {QStringLiteral("tvMainID"), vyn::widgets::SummaryKind::Count, {}, {}},
        {QStringLiteral("tvMainWARTOSC"), vyn::widgets::SummaryKind::Sum, {}, {}}};
    // ukryta is never shown and gives the expected state; widoczna goes through the same steps on
    // the screen.
    auto ukryta = listaDoSortowania(kBlok);
    auto widoczna = listaDoSortowania(kBlok);
    for (TestLst *f : {ukryta.get(), widoczna.get()}) {
        f->tvMain->setFooterSummaries(stopka);
        f->tvMain->setFooterVisible(true);
    }
    widoczna->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widoczna.get()));
    // Both lists finish their first loading here, so the first step starts from complete lists.
    PoczekajNaWszystkie(*ukryta);
    PoczekajNaWszystkie(*widoczna);
    // Made after the first loading, so that no paint from before the steps is counted.
    WierszePrzyMalowaniu malowanie(*widoczna);

    // Sorted just after a refresh, before the rows are all read: the server sorts.
    const auto sortuj = [](std::vector<vyn::widgets::SortKey> klucze) {
        // The returned function keeps its own copy of the keys, because it is called long after
        // sortuj() has ended.
        return [klucze](TestLst &f) {
            // The refresh leaves just the first block loaded, and the sort comes before any event
            // is handled. That is what sends it to the server.
            f.Refresh(0);
            f.tvMain->setSortKeys(klucze);
        };
    };
    vyn::widgets::FilterItemList powyzejPieciu;
    powyzejPieciu.addCondition(
        {QStringLiteral("tvMainWARTOSC"), QStringLiteral("WARTOSC"), vyn::widgets::FilterOperator::Greater, 5, {}});
    // The steps form a sequence on the same two lists, each starting from what the last one left.
    // The sort by name with all rows loaded is done by the grid without a statement, the filter is
    // set on the sorted list, and the row with ID 21 is still there when the sort is cleared.
    const struct
    {
        const char *krok;
        const char *najpierw;   // a change of the table before the step, or empty
        std::function<void(TestLst &)> wykonaj;
        bool czytaOdNowa;    // a requery: the first paint shows the first block alone
        const char *gdzie;   // the rows the footer covers
    } kroki[] = {
        {"by name", "", sortuj({{kNazwa, Qt::AscendingOrder}}), true, ""},
        {"by name descending", "", sortuj({{kNazwa, Qt::DescendingOrder}}), true, ""},
        {"by value then name", "", sortuj({{kWartosc, Qt::DescendingOrder}, {kNazwa, Qt::AscendingOrder}}), true, ""},
        {"every row read, then by name", "",
         [](TestLst &f) {
             f.tvMain->setSortKeys({{kNazwa, Qt::AscendingOrder}});
         },
         false, ""},
        {"filtered", "", [&](TestLst &f) { f.tvMain->setFilter(powyzejPieciu); }, false, " WHERE WARTOSC > 5"},
        {"filter off", "", [](TestLst &f) { f.tvMain->setFilter({}); }, false, ""},
        {"a row added, refreshed", "INSERT INTO TEST_M (ID, NAZWA, WARTOSC) VALUES (21, 'nowy', 3)",
         [](TestLst &f) { f.Refresh(0); }, true, ""},
        {"sort cleared", "", [](TestLst &f) { f.tvMain->clearSorting(); }, true, ""},
    };
    for (const auto &k : kroki) {
        SCOPED_TRACE(k.krok);
        // The table is changed once, before both lists take the step, so they read the same data.
        if (*k.najpierw)
            sqlListaBazowa(QString::fromUtf8(k.najpierw));
        // Drops the paints of the step before, so that front() belongs to this one.
        malowanie.wiersze.clear();
        k.wykonaj(*ukryta);
        k.wykonaj(*widoczna);
        PoczekajNaWszystkie(*ukryta);
        PoczekajNaWszystkie(*widoczna);
        ASSERT_FALSE(widoczna->mdMain->isFetchingAll());
        ASSERT_FALSE(malowanie.wiersze.isEmpty());
        // Without a requery the rows are already loaded, and the first paint may show any number
        // of them.
        if (k.czytaOdNowa) {
            EXPECT_EQ(malowanie.wiersze.front(), kBlok) << "the first block painted before the rest is read";
        }
        // The expected figures come from the database by separate statements, so two lists that
        // were wrong in the same way would not pass.
        QString liczba, suma;
        AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM V_TEST_M") + QString::fromUtf8(k.gdzie), liczba,
                             false);
        AppDM->DbT->SelField(QStringLiteral("SELECT SUM(WARTOSC) FROM V_TEST_M") + QString::fromUtf8(k.gdzie), suma,
                             false);
        EXPECT_EQ(widoczna->tvMain->footerValue(0).toString(), liczba);
        EXPECT_DOUBLE_EQ(widoczna->tvMain->footerValue(1).toDouble(), suma.replace(u',', u'.').toDouble());
        EXPECT_EQ(widoczna->tvMain->footerValue(0), ukryta->tvMain->footerValue(0));
        EXPECT_EQ(widoczna->tvMain->footerValue(1), ukryta->tvMain->footerValue(1));
        EXPECT_EQ(widoczna->klucze(), ukryta->klucze());
        EXPECT_EQ(widoczna->klucze().size(), liczba.toInt());
    }
}

// The server sorts only what its statement can order by the same rule.
TEST_F(ListaBazowa, SortowanieNaSerwerzeTylkoPoKolumnachWidoku)
{
    // Asks the deciding method directly, without running a sort. One condition is changed at a
    // time from a state that gives true.
    auto f = listaDoSortowania(4);
    // The grid accepts a column whose field the view does not have; such a column can be sorted by
    // the grid but not named in ORDER BY.
    f->tvMain->addColumn(kolumnaListaBazowa("NIEMA"));
    const int niema = f->tvMain->columnIndex(QStringLiteral("tvMainNIEMA"));
    const std::vector<vyn::widgets::SortKey> nazwa{{2, Qt::AscendingOrder}};
    EXPECT_TRUE(f->SortowanieNaSerwerze(nazwa));
    EXPECT_FALSE(f->SortowanieNaSerwerze({{2, Qt::AscendingOrder}, {niema, Qt::AscendingOrder}}))
        << "a column the view has not";
    f->rdMain->ForceOrder = QStringLiteral("ID");
    EXPECT_FALSE(f->SortowanieNaSerwerze(nazwa)) << "an order of the list's own first";
    // The forced order is taken away again, so that the next refusal comes from GroupBy alone.
    f->rdMain->ForceOrder.clear();
    f->rdMain->GroupBy = QStringLiteral("NAZWA");
    EXPECT_FALSE(f->SortowanieNaSerwerze(nazwa)) << "grouped rows";
    f->rdMain->GroupBy.clear();
    f->tvMain->setKeyColumn(QStringLiteral("NIEMA"));
    EXPECT_FALSE(f->SortowanieNaSerwerze(nazwa)) << "ties by a key the view has not";
}

TEST_F(ListaBazowa, FiltrSiatkiNaSerwerze)
{
    auto f = otworz({{QStringLiteral("_@GRID_MODE"), QStringLiteral("1")}});
    vyn::widgets::FilterItemList filtr;
    // The asterisks are the grid's wildcards and become % in SQL. The text is written in lower
    // case on purpose: both sides of the comparison have to be brought to upper case for BBB to be
    // found.
    filtr.addCondition({QStringLiteral("tvMainKOD"),
                        QStringLiteral("KOD"),
                        vyn::widgets::FilterOperator::Like,
                        QStringLiteral("*bb*"),
                        {}});
    EXPECT_EQ(f->MakeWhereFromFilter({}), QStringLiteral(" (  ) "));
    const QString warunek = f->MakeWhereFromFilter(filtr);
    EXPECT_TRUE(warunek.contains(QStringLiteral("UPPER(KOD) LIKE '%BB%'"))) << warunek.toStdString();

    const int przed = f->RefreshCount;
    f->tvMain->setFilter(filtr);
    // The grid's filter reaches the statement through SecondOrderField, marked by the prefix "_@
    // WHERE ", and an empty field means that there is no filter.
    EXPECT_EQ(f->rdMain->SecondOrderField, QStringLiteral("_@ WHERE ") + warunek);
    EXPECT_EQ(f->RefreshCount, przed + 1) << "one requery";
    EXPECT_EQ(f->klucze(), QList<int>({2})) << "the server compares in upper case";

    // Deactivating removes the clause, reactivating restores it; each requeries once.
    f->tvMain->setFilterActive(false);
    EXPECT_EQ(f->rdMain->SecondOrderField, QString());
    EXPECT_EQ(f->klucze().size(), 5);
    f->tvMain->setFilterActive(true);
    EXPECT_EQ(f->rdMain->SecondOrderField, QStringLiteral("_@ WHERE ") + warunek);
    EXPECT_EQ(f->RefreshCount, przed + 3);

    // An edit giving the same condition runs no statement.
    filtr.items.front().condition.displayText = QStringLiteral("bb");
    // The display text has changed but the SQL made from the filter has not, so the list must
    // recognise the same condition and skip the requery.
    f->tvMain->setFilter(filtr);
    EXPECT_EQ(f->RefreshCount, przed + 3);

    // Outside grid mode the grid filters alone.
    auto g = otworz();
    const int przedG = g->RefreshCount;
    g->tvMain->setFilter(filtr);
    EXPECT_EQ(g->RefreshCount, przedG);
    EXPECT_EQ(g->rdMain->SecondOrderField, QString());
}

TEST_F(ListaBazowa, PodsumowaniaNaSerwerze)
{
    using vyn::widgets::SummaryKind;
    auto f = otworz({{QStringLiteral("_@GRID_MODE"), QStringLiteral("1")}});
    // footerValue() is called with positions in this list: 0 to 2 have real columns and figures, 3
    // has no kind of summary, and 4 names a column that does not exist.
    f->tvMain->setFooterSummaries({{QStringLiteral("tvMainWARTOSC"), SummaryKind::Sum, {}, {}},
                                   {QStringLiteral("tvMainID"), SummaryKind::Count, {}, {}},
                                   {QStringLiteral("tvMainWARTOSC"), SummaryKind::Max, {}, {}},
                                   {QStringLiteral("tvMainKOD"), SummaryKind::None, {}, {}},
                                   {QStringLiteral("tvMainNIEMA"), SummaryKind::Sum, {}, {}}});
    const int przed = f->SummaryCount;
    f->miPodsumowaniaClick();
    ASSERT_TRUE(f->tvMain->isFooterVisible());
    // Turning the footer on just queues the aggregate. Until posted events are delivered the
    // figures are not valid.
    EXPECT_EQ(f->SummaryCount, przed) << "the footer is read after the rows are shown";
    EXPECT_FALSE(f->tvMain->footerValue(1).isValid());
    // Delivers the queued request at once, without running the whole event loop.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f->SummaryCount, przed + 1);
    QString suma;
    AppDM->DbT->SelField(QStringLiteral("SELECT SUM(WARTOSC) FROM V_TEST_M"), suma, false);
    EXPECT_EQ(f->tvMain->footerValue(0).toString(), suma);
    EXPECT_EQ(f->tvMain->footerValue(1).toString(), QStringLiteral("5"));
    EXPECT_EQ(f->tvMain->footerValue(2).toString(), suma) << "one alias per field";
    EXPECT_EQ(f->tvMain->footerValue(3).toString(), QStringLiteral("0"));
    EXPECT_FALSE(f->tvMain->footerValue(4).isValid()) << "an item without a column is skipped";

    // The sums cover the list's WHERE.
    f->rdMain->Conditions.insert(
        {QStringLiteral("SYSTEMOWY"), TvynDbWhereConditions(woEqual, QStringLiteral("1"), {}, false, false)});
    f->Refresh(0);
    // Asks for the figures again under the new condition. Row 7 is the one with SYSTEMOWY 1, so
    // the count falls from 5 to 1.
    f->tvMain->recalculateSummaries();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f->tvMain->footerValue(1).toString(), QStringLiteral("1"));

    // A filter change requeries once and runs one aggregate.
    const int listy = f->RefreshCount;
    const int agregaty = f->SummaryCount;
    vyn::widgets::FilterItemList filtr;
    filtr.addCondition({QStringLiteral("tvMainKOD"),
                        QStringLiteral("KOD"),
                        vyn::widgets::FilterOperator::Like,
                        QStringLiteral("*G*"),
                        {}});
    // The filter leads both to a requery and to new figures, and these must end in one aggregate.
    // GGG, the row left by the condition, also matches *G*.
    f->tvMain->setFilter(filtr);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f->RefreshCount - listy, 1);
    EXPECT_EQ(f->SummaryCount - agregaty, 1);
    EXPECT_EQ(f->tvMain->footerValue(1).toString(), QStringLiteral("1"));

    // With the footer off no aggregate runs, nor one queued before it went off.
    f->tvMain->recalculateSummaries();
    f->miPodsumowaniaClick();
    // One request was queued before the footer went off and one comes after. Neither may run, so
    // the number of aggregates stays where it was.
    f->tvMain->recalculateSummaries();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(f->tvMain->footerValue(1).isValid());
    EXPECT_EQ(f->SummaryCount - agregaty, 1);
}

// The footer counts over the count view only while it gives the list's figures: counts alone, the
// counted column and every condition's column (and the column a condition compares with) among its
// columns, no grid filter. The test's count view leaves the first row out, so its count shows.
TEST_F(ListaBazowa, PodsumowaniaZWidokuLiczby)
{
    using vyn::widgets::SummaryItem;
    using vyn::widgets::SummaryKind;
    const SummaryItem liczba{QStringLiteral("tvMainKOD"), SummaryKind::Count, {}, {}};
    const SummaryItem suma{QStringLiteral("tvMainWARTOSC"), SummaryKind::Sum, {}, {}};
    const SummaryItem liczbaWartosci{QStringLiteral("tvMainWARTOSC"), SummaryKind::Count, {}, {}};
    // Builds one condition from an operator and a value. The value may also be the name of a
    // column, which one of the cases uses.
    const auto warunek = [](vynSqlGlobal::vynWhereOperators op, const char *wartosc) {
        return TvynDbWhereConditions(op, QLatin1String(wartosc), {}, false, false);
    };
    // zWidokuLiczby tells whether the count is expected from the count view; the other members
    // describe the list that leads to it.
    struct Przypadek
    {
        const char *opis;
        std::vector<SummaryItem> pozycje;
        TvynConditions warunki;
        bool filtr;
        bool zWidokuLiczby;
    };
    // The first two cases meet all the conditions for the count view, and the others break one
    // each, so a failure points to the rule that is not kept.
    const Przypadek przypadki[] = {
        {"counts alone", {liczba}, {}, false, true},
        {"a condition on its column", {liczba}, {{QStringLiteral("SYSTEMOWY"), warunek(woEqual, "0")}}, false, true},
        {"a sum beside the count", {liczba, suma}, {}, false, false},
        {"a counted column it lacks", {liczbaWartosci}, {}, false, false},
        {"a condition on a column it lacks",
         {liczba},
         {{QStringLiteral("WARTOSC"), warunek(woGreater, "10")}},
         false,
         false},
        {"a condition comparing with a column it lacks",
         {liczba},
         {{QStringLiteral("ID"), warunek(woNotEqual, "FK_M")}},
         false,
         false},
        {"a grid filter", {liczba}, {}, true, false},
    };
    for (const Przypadek &p : przypadki) {
        auto f = otworz({{QStringLiteral("_@GRID_MODE"), QStringLiteral("1")}});
        f->WidokLiczby = QStringLiteral("V_TEST_M_LICZBA");
        f->tvMain->setFooterSummaries(p.pozycje);
        if (!f->tvMain->isFooterVisible())
            f->miPodsumowaniaClick();   // the layout kept from the last case may show it already
        QCoreApplication::sendPostedEvents();
        // Replaces the conditions as a whole, then Refresh(0) brings them into the statement
        // before the figures are asked for.
        f->rdMain->Conditions = p.warunki;
        f->Refresh(0);
        if (p.filtr) {
            // The pattern "*" lets through all rows of this table. The count stays the same, and
            // what matters is that a filter is set.
            vyn::widgets::FilterItemList filtr;
            filtr.addCondition({QStringLiteral("tvMainKOD"),
                                QStringLiteral("KOD"),
                                vyn::widgets::FilterOperator::Like,
                                QStringLiteral("*"),
                                {}});
            f->tvMain->setFilter(filtr);
        }
        f->tvMain->recalculateSummaries();
        QCoreApplication::sendPostedEvents();
        QString naWidoku, naLiczbie;
        // The same WHERE the list uses goes into the direct count, so both figures cover the same
        // rows.
        const QString gdzie = f->rdMain->ShowWhere();
        const QString pole = f->tvMain->column(f->tvMain->columnIndex(p.pozycje[0].column)).field;
        AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(%1) FROM V_TEST_M").arg(pole) + gdzie, naWidoku, false);
        // With at least two rows the two views give different figures that are both above 0, so a
        // missing footer value cannot be taken for a right one.
        ASSERT_GT(naWidoku.toInt(), 1) << p.opis;
        // The count view answers one less than the real count: with no condition 4 against 5. The
        // figure itself shows which view was read.
        EXPECT_EQ(f->tvMain->footerValue(0).toString(),
                  p.zWidokuLiczby ? QString::number(naWidoku.toInt() - 1) : naWidoku)
            << p.opis;
    }
}

TEST_F(ListaBazowa, GenerowaneKolumny)
{
    auto f = otworz();
    f->tvMain->setColumns({});
    f->FieldsParams = {{QStringLiteral("KOD"), QStringLiteral("120")},
                       {QStringLiteral("NAZWA"), QStringLiteral("x")},
                       {QStringLiteral("WARTOSC"), QString()},
                       {QStringLiteral("NIEMA"), QStringLiteral("50")}};
    f->CreateColumns();
    // Three columns from four entries: ID is added without being asked for, and KOD and NAZWA
    // follow. WARTOSC, with an empty width, and NIEMA, which the view does not have, are left out
    // without a message.
    ASSERT_EQ(f->tvMain->columnCount(), 3);
    const vyn::widgets::GridColumnSpec id = f->tvMain->column(0);
    EXPECT_EQ(id.name, QStringLiteral("tvMainID"));
    EXPECT_FALSE(id.visible);
    EXPECT_FALSE(id.customizable) << "offered only to a service user";
    EXPECT_EQ(f->tvMain->column(1).name, QStringLiteral("tvMainKOD"));
    EXPECT_EQ(f->tvMain->column(1).caption, QStringLiteral("Kod"));
    EXPECT_EQ(f->tvMain->column(1).width, 120);
    // NAZWA was given "x", so the column is still made, with the width 100.
    EXPECT_EQ(f->tvMain->column(2).width, 100) << "a width that is no number";
    EXPECT_EQ(komunikaty.count(), 0);

    f->tvMain->setColumns({});
    f->FieldsParams.clear();
    // The user map is read when the columns are made, so this turns the same frame into one seen
    // by a service user.
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("1");
    f->CreateColumns();
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Blad: TxfmListaBazowa::CreateColumn() - brak definicji pól w FieldsParams ! ")});
    // Without any definitions the message appears, and the key column is made all the same.
    ASSERT_EQ(f->tvMain->columnCount(), 1);
    EXPECT_TRUE(f->tvMain->column(0).customizable);
}

TEST_F(ListaBazowa, UkrycieKolumnyPanelPrzyciskowIBudowniczyFiltra)
{
    auto f = otworz();
    f->tvMain->setSortKeys({{1, Qt::AscendingOrder}, {2, Qt::AscendingOrder}});
    f->HideColumn(QStringLiteral("tvMainKOD"));
    // A name that no column has must be passed over without a message or a change.
    f->HideColumn(QStringLiteral("tvMainNIEMA"));
    EXPECT_FALSE(f->tvMain->column(1).visible);
    EXPECT_FALSE(f->tvMain->column(1).customizable);
    // Hiding a column also takes it out of the sort. Of the two keys the one for NAZWA, position
    // 2, remains.
    ASSERT_EQ(f->tvMain->sortKeys().size(), 1u);
    EXPECT_EQ(f->tvMain->sortKeys().front().column, 2);

    vyn::widgets::FilterBuilderDialog budowniczy({});
    // Both buttons are shown first, so that finding them hidden proves the work of the handler.
    budowniczy.openButton()->show();
    budowniczy.saveButton()->show();
    TxfmListaBazowa::tvMainFilterControlDialogShow(&budowniczy);
    EXPECT_TRUE(budowniczy.openButton()->isHidden());
    EXPECT_TRUE(budowniczy.saveButton()->isHidden());

    // With the chart in focus the row of buttons disappears; going back to the table view must
    // bring it back.
    f->cxgrMainFocusedViewChanged(f->chvChart);
    EXPECT_TRUE(f->paButtons->isHidden());
    f->cxgrMainFocusedViewChanged(f->tvMain);
    EXPECT_FALSE(f->paButtons->isHidden());
}

TEST_F(ListaBazowa, FiltrKoduLubNazwy)
{
    // Row 40 has the text in both its code and its name, row 41 in its name alone.
    sqlListaBazowa(QStringLiteral("INSERT INTO TEST_M (ID, KOD, NAZWA) VALUES (40, 'ABC', 'Xabcx')"));
    sqlListaBazowa(QStringLiteral("INSERT INTO TEST_M (ID, KOD, NAZWA) VALUES (41, 'QQQ', 'Zabc')"));
    auto f = otworz({{QStringLiteral("_@KOD_NAZWA_FILTER"), QStringLiteral("abc")}});
    const vyn::widgets::FilterItemList filtr = f->tvMain->filter();
    ASSERT_EQ(filtr.items.size(), 1u);
    // The filter has a single top item, itself a list joined by Or. Further conditions would then
    // be added beside it without mixing with the choice between code and name.
    const vyn::widgets::FilterItemList &lub = filtr.items.front().list;
    EXPECT_EQ(lub.boolOperator, vyn::widgets::FilterBoolOperator::Or);
    ASSERT_EQ(lub.items.size(), 2u);
    EXPECT_EQ(lub.items[0].condition.field, QStringLiteral("KOD"));
    EXPECT_EQ(lub.items[1].condition.value.toString(), QStringLiteral("*abc*"));

    // With just the field given the filter is made for it alone. Its text is empty, and the
    // asterisks put around it give "**".
    auto g = otworz({{QStringLiteral("_@KOD_NAZWA_FILTER_FIELD"), QStringLiteral("NAZWA")}});
    ASSERT_EQ(g->tvMain->filter().items.size(), 1u);
    ASSERT_EQ(g->tvMain->filter().items.front().list.items.size(), 1u);
    EXPECT_EQ(g->tvMain->filter().items.front().list.items[0].condition.value.toString(), QStringLiteral("**"));

    // Two ways to get no filter: a field the view does not have, and a list that runs without a
    // view.
    for (const TAppMapa &bez : {TAppMapa{{QStringLiteral("_@KOD_NAZWA_FILTER_FIELD"), QStringLiteral("NIEMA")}},
                                TAppMapa{{QStringLiteral("_@KOD_NAZWA_FILTER"), QStringLiteral("abc")},
                                         {QStringLiteral("_@NO_SQL_OBJECT"), QStringLiteral("1")}}}) {
        auto h = otworz(bez);
        EXPECT_TRUE(h->tvMain->filter().isEmpty());
    }
}

TEST_F(ListaBazowa, PrzywrocenieUstawienDomyslnych)
{
    const QString plik = folderUzytkownika() + QStringLiteral("qgr17_.vyn");
    // Opening and closing a list writes the layout file that the command is to delete.
    otworz().reset();
    ASSERT_TRUE(QFile::exists(plik));
    auto f = otworz();
    komunikaty.clear();
    // The file is deleted at once, while the open list keeps its look. Closing that list must not
    // write the old layout back, which is checked after the reset.
    f->miUstawieniaDomyslne->trigger();
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Ustawienia domyślne zostaną przywrócone po ponownym otwarciu okna.")}));
    EXPECT_FALSE(QFile::exists(plik));
    f.reset();
    EXPECT_FALSE(QFile::exists(plik)) << "no layout file at close";
    auto g = otworz();
    g->SetParam(QStringLiteral("_@TITLE"), QStringLiteral("X"));
    EXPECT_EQ(g->Params->at(QStringLiteral("_@TITLE")), QStringLiteral("X"));
}

// ---- colour marks, labels ----

TEST_F(ListaBazowa, KolorZaznaczonychRekordow)
{
    auto f = otworz({{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}});
    int otwarcia = 0;
    // Takes the place of the colour dialog and counts how often it would open: once for all three
    // selected records.
    f->WybierzKolor = [&] {
        ++otwarcia;
        return QColor(Qt::red);
    };
    f->tvMain->clearSelection();
    for (int r : f->wiersze({4, 9, 12}))
        f->tvMain->selectRow(r, true);
    f->sbZmienKolorClick();
    EXPECT_EQ(otwarcia, 1);
    // The count is read from the database. 255 has red in the lowest byte, unlike QColor::rgb(),
    // so the value is not the one Qt would give.
    EXPECT_EQ(widok->RecordCount(QStringLiteral(" WHERE VYN_KOLOR = 255")), 3) << "red is stored as 255";

    f->WybierzKolor = [&] {
        ++otwarcia;
        // An invalid QColor is what a cancelled dialog returns.
        return QColor();
    };
    f->sbZmienKolorClick();
    EXPECT_EQ(widok->RecordCount(QStringLiteral(" WHERE VYN_KOLOR = 255")), 3) << "cancelling writes nothing";

    sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M"));
    f->Refresh(0);
    f->sbZmienKolorClick();
    EXPECT_EQ(otwarcia, 2) << "no record: the dialog does not open";
}

TEST_F(ListaBazowa, EtykietyListy)
{
    sqlListaBazowa(QStringLiteral("DELETE FROM T_LB_ETYKIETY"));
    auto f = otworz();
    // The menu is filled when it opens. With no labels there is a message and the menu stays
    // empty, without even the entry for removing a label.
    f->pmEtykietyPopup();
    EXPECT_EQ(komunikaty.texts(), QStringList({QStringLiteral("Nie zdefiniowano żadnej etykiety.")}));
    EXPECT_TRUE(f->pmEtykiety->isEmpty());

    sqlListaBazowa(QStringLiteral("INSERT INTO T_LB_ETYKIETY (ID, MI, VYN_ETYKIETA) VALUES (5, 17, 'Pilne')"));
    sqlListaBazowa(QStringLiteral("INSERT INTO T_LB_ETYKIETY (ID, MI, VYN_ETYKIETA) VALUES (6, 18, 'Obca')"));
    // Opening it again reads the labels anew. 'Pilne' belongs to entity 17 and is offered, 'Obca'
    // belongs to 18 and is not.
    f->pmEtykietyPopup();
    QStringList pozycje;
    for (QAction *a : f->pmEtykiety->actions())
        pozycje << a->text();
    EXPECT_EQ(pozycje, QStringList({QStringLiteral("Pilne"), QStringLiteral("Usuń")}));
    f->Refresh(9);
    // The label goes to the current record, 9, and its id 5 is written to FK_ETK. The last entry
    // clears the field of the same record.
    f->pmEtykiety->actions().front()->trigger();
    EXPECT_EQ(widok->RecordCount(QStringLiteral(" WHERE FK_ETK = 5")), 1);
    f->pmEtykiety->actions().back()->trigger();
    EXPECT_EQ(widok->RecordCount(QStringLiteral(" WHERE ID = 9 AND FK_ETK IS NULL")), 1) << "Usuń writes NULL";
}

// ---- check column ----

TEST_F(ListaBazowa, KolumnaZaznaczenia)
{
    for (const char *multi : {"0", "1"}) {
        auto bez = otworz({{QStringLiteral("_@MULTISELECT"), QString::fromLatin1(multi)}});
        EXPECT_EQ(bez->CheckColumn, -1);
        EXPECT_EQ(bez->GetCheckedIdList(QStringLiteral("ID")), QString()) << "no check column";
    }
    auto jednowierszowa = otworz({{QStringLiteral("_@CHECK"), QStringLiteral("1")}});
    EXPECT_EQ(jednowierszowa->CheckColumn, -1) << "a single-row list gets no check column";

    auto f = otworz(
        {{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")}, {QStringLiteral("_@CHECK"), QStringLiteral("1")}});
    // The check column takes position 0 and moves the data columns by one, so the tests below look
    // up KOD by its name.
    ASSERT_EQ(f->CheckColumn, 0);
    const vyn::widgets::GridColumnSpec k = f->tvMain->column(0);
    EXPECT_EQ(k.name, QStringLiteral("CheckColumn"));
    EXPECT_EQ(k.width, 20);
    EXPECT_TRUE(k.caption.isEmpty());
    EXPECT_FALSE(k.customizable);
    EXPECT_EQ(f->tvMain->rowCount(), 5) << "the data columns stay";

    // A press on a null check cell ticks it, a second one unticks it; a press elsewhere does nothing.
    f->show();
    auto *tabela = static_cast<QTableView *>(f->tvMain->tableWidget());
    // Clicks in the middle of a cell as the user would, at the viewport, which receives the mouse.
    // The row is looked up on each call.
    const auto klik = [&](int id, int column) {
        const QRect r = tabela->visualRect(tabela->model()->index(f->wiersze({id}).front(), column));
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, r.center());
    };
    const int wiersz4 = f->wiersze({4}).front();
    // An untouched cell is null and not false, and the first press has to treat null as not
    // ticked.
    EXPECT_TRUE(f->tvMain->checkValue(wiersz4, 0).isNull());
    klik(4, 0);
    EXPECT_EQ(f->tvMain->checkValue(wiersz4, 0), QVariant(true));
    klik(9, 0);
    // Row 2 is pressed twice, so its tick is set and taken away again. The press on row 7 falls on
    // the KOD column and ticks nothing, which leaves 4 and 9.
    klik(2, 0);
    klik(2, 0);
    klik(7, f->tvMain->columnIndex(QStringLiteral("tvMainKOD")));
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("ID")), QStringLiteral("4,9"));
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("KOD")), QStringLiteral("DDD,III"));
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("FK_M")), QString()) << "no column bound to the field";
    TAppMapa p;
    EXPECT_EQ(f->MultiId(&p), 2);
    EXPECT_EQ(p.at(QStringLiteral("_@PK_LIST")), QStringLiteral("4,9")) << "the ticks are the selection";

    // A row filtered out leaves the list, and comes back with the filter.
    vyn::widgets::FilterItemList filtr;
    filtr.addCondition({QStringLiteral("tvMainKOD"),
                        QStringLiteral("KOD"),
                        vyn::widgets::FilterOperator::NotEqual,
                        QStringLiteral("III"),
                        {}});
    f->tvMain->setFilter(filtr);
    // The filter takes effect through the event loop, so the row count is polled for up to about a
    // second.
    for (int i = 0; i < 100 && f->tvMain->rowCount() != 4; ++i)
        QTest::qWait(10);
    ASSERT_EQ(f->tvMain->rowCount(), 4);
    // Row 9 is ticked but filtered out and is therefore not listed. Its tick is kept and counts
    // again once the filter is cleared.
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("ID")), QStringLiteral("4"));
    f->tvMain->clearFilter();
    for (int i = 0; i < 100 && f->tvMain->rowCount() != 5; ++i)
        QTest::qWait(10);
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("ID")), QStringLiteral("4,9"));

    // SetCheckedIdList ticks the rows named and leaves the others as they were.
    f->SetCheckedIdList(QStringLiteral("12,2,99"), QStringLiteral("ID"));
    // The keys come in the order of the grid and not in the order they were given. 99 has no row
    // and is passed over.
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("ID")), QStringLiteral("2,4,9,12"));
    // Neither an empty list of keys nor a field without a column may change the ticks.
    f->SetCheckedIdList(QString(), QStringLiteral("ID"));
    f->SetCheckedIdList(QStringLiteral("7"), QStringLiteral("FK_M"));
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("ID")), QStringLiteral("2,4,9,12"));

    // Space toggles every selected row on its own.
    f->tvMain->clearSelection();
    for (int r : f->wiersze({7, 9, 2}))
        f->tvMain->selectRow(r, true);
    // Space acts on the three selected rows separately: 7 was not ticked and becomes so, 9 and 2
    // lose their ticks. From 2, 4, 9, 12 this leaves 4, 7, 12.
    QTest::keyClick(tabela, Qt::Key_Space);
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("ID")), QStringLiteral("4,7,12"));

    // The ticks last as long as the loaded rows.
    f->Refresh(0);
    EXPECT_EQ(f->GetCheckedIdList(QStringLiteral("ID")), QString());
}

// ---- export ----

TEST_F(ListaBazowa, EksportSiatki)
{
    auto f = otworz();
    QMainWindow glowne;   // the program's main window, whose status bar says where the file went
    // The dots and spaces around the title must not reach the file name or the name of the sheet.
    f->stxTytul->setText(QStringLiteral(" · LISTA TESTOWA · "));
    QTemporaryDir folder;
    QStringList dialogi;
    QString odpowiedz = folder.filePath(QStringLiteral("lista"));
    // Takes the place of the file dialog. It notes the proposed path and the filter, and returns
    // the current value of odpowiedz, which the test changes between exports.
    f->WybierzPlikEksportu = [&](const QString &poczatek, const QString &filtr) {
        dialogi << poczatek + u'>' + filtr;
        return odpowiedz;
    };
    // Grouping by KOD puts the data rows under collapsed headers. The export has to write them
    // although the grid does not show them.
    f->tvMain->setColumnGroupIndex(f->tvMain->columnIndex(QStringLiteral("tvMainKOD")), 0);
    for (int i = 0; i < 100 && f->tvMain->isDataRow(0); ++i)
        QTest::qWait(10);
    ASSERT_FALSE(f->tvMain->isDataRow(0)) << "collapsed groups";

    f->miExpXLS->trigger();
    // The dialog proposes the list's name in the user's documents folder, never the program's.
    const QString dokumenty = vyn::rtl::documentsFolder();   // one that exists
    // Works out the expected proposal from the title: spaces are collapsed, the dots removed and
    // the ends trimmed, so " · LISTA TESTOWA · " becomes "LISTA TESTOWA". If nothing is left the
    // name is "Lista".
    const auto proponowany = [&](const char *rozszerzenie) {
        QString nazwa = f->getTitle().simplified();
        nazwa.remove(QChar(0xB7));
        nazwa = nazwa.trimmed();
        return QDir(dokumenty).filePath((nazwa.isEmpty() ? QStringLiteral("Lista") : nazwa) + u'.'
                                        + QLatin1String(rozszerzenie));
    };
    EXPECT_EQ(dialogi, QStringList({proponowany("xlsx") + QStringLiteral(">Plik programu Excel (*.xlsx)|*.xlsx")}));
    vyn::workbook::Workbook arkusz;
    // The dialog answered with a name without an extension, and the export added .xlsx to it.
    ASSERT_TRUE(arkusz.open(odpowiedz + QStringLiteral(".xlsx"))) << arkusz.errorString().toStdString();
    // The sheet takes the list's title, the status bar the file's place.
    EXPECT_EQ(arkusz.sheetNames(), QStringList{QStringLiteral("LISTA TESTOWA")});
    EXPECT_EQ(glowne.statusBar()->currentMessage(),
              QStringLiteral("Zapisano plik: ") + QDir::toNativeSeparators(odpowiedz + QStringLiteral(".xlsx")));
    QStringList komorki;
    // Collects the first six cells of all rows of the sheet. The position of a code is not
    // checked, just that it is there.
    for (const vyn::workbook::Row &w : arkusz.sheet(arkusz.sheetNames().value(0))->rows)
        for (int c = 0; c < 6; ++c)
            komorki << w.value(c);
    for (const char *kod : {"BBB", "DDD", "GGG", "III", "LLL"})
        EXPECT_TRUE(komorki.contains(QString::fromLatin1(kod))) << kod << " every row of the grouped list";

    // The other formats with their filters and extensions; an unknown format opens nothing.
    odpowiedz = folder.filePath(QStringLiteral("lista.txt"));
    f->Eksportuj(1);
    EXPECT_TRUE(QFile::exists(odpowiedz));
    EXPECT_FALSE(QFile::exists(odpowiedz + QStringLiteral(".txt"))) << "an extension given is kept";
    for (int format : {2, 4})
        f->Eksportuj(format);
    f->Eksportuj(5);
    // One dialog for the workbook, one for the text file and two for formats 2 and 4. The unknown
    // number 5 adds none.
    EXPECT_EQ(dialogi.size(), 4);
    EXPECT_EQ(dialogi.mid(1),
              QStringList({proponowany("txt") + QStringLiteral(">Plik tekstowy (*.txt)|*.txt"),
                           proponowany("html") + QStringLiteral(">Plik HTML (*.html)|*.html"),
                           proponowany("xml") + QStringLiteral(">Plik XML (*.xml)|*.xml")}));

    // Cancelling writes nothing; an empty list opens no dialog.
    odpowiedz.clear();
    // An empty answer stands for a cancelled dialog. This is the fifth dialog, and the empty list
    // further down must not open a sixth.
    f->miExpHTML->trigger();
    // The workbook, the text file and one file each from formats 2 and 4. These two were given the
    // name of the text file and did not overwrite it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 4);
    sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M"));
    f->Refresh(0);
    f->miExpXML->trigger();
    EXPECT_EQ(dialogi.size(), 5);
}

// ---- link cells ----

TEST_F(ListaBazowa, KomorkiLaczy)
{
    QStringList otwarte;
    // Puts a recorder in place of the call to the system's shell, so that nothing is really
    // opened. The function set before is kept and put back at the end of the test.
    const vyn::rtl::ShellFunction poprzednia = vyn::rtl::setShellFunction([&](const vyn::rtl::ShellRequest &r) {
        otwarte << r.target;
        return r.kind == vyn::rtl::ShellRequest::Kind::Open;
    });
    // A second logic object, registered for mail. Its odpowiedz stays 0, so its Dodaj() notes the
    // values and inserts no row.
    LogikaTestowaListaBazowa poczta;
    AppIF->Logs.InsOvr(views_test::id("MI_EML"), &poczta);
    // A hyperlink item made for this test; a column that names it is treated as a column of file
    // links.
    TAppRepozytoria::cxerMain().createItem(QStringLiteral("erPlikTestu"), vyn::widgets::EditKind::HyperLink);
    QTemporaryDir folder;
    // Makes a real file of one byte in the temporary folder, with the owner's right to run it if
    // asked, and returns its full path.
    const auto plik = [&](const char *nazwa, bool program) {
        QFile f(folder.filePath(QString::fromLatin1(nazwa)));
        f.open(QIODevice::WriteOnly);
        f.write("x");
        f.close();
        if (program)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return f.fileName();
    };
    // Four kinds of file: a plain one, one with the right to run, and two without that right which
    // must be recognised as programs in another way.
    const QString notatka = plik("notatka.txt", false);
    const QString program = plik("narzedzie", true);
    const QString skrypt = plik("skrypt.sh", false);
    const QString skrot = plik("start.desktop", false);

    auto f = otworz();
    // The columns are copied, changed and set again as a whole, since the link item is part of a
    // column's description.
    std::vector<vyn::widgets::GridColumnSpec> kolumny;
    kolumny.reserve(size_t(f->tvMain->columnCount()));
    for (int i = 0; i < f->tvMain->columnCount(); ++i)
        kolumny.push_back(f->tvMain->column(i));
    const int kod = f->tvMain->columnIndex(QStringLiteral("tvMainKOD"));
    const int nazwa = f->tvMain->columnIndex(QStringLiteral("tvMainNAZWA"));
    kolumny[size_t(kod)].repositoryItem = QStringLiteral("erAdresWww");
    kolumny[size_t(nazwa)].repositoryItem = QStringLiteral("erAdresEmail");
    f->tvMain->setColumns(kolumny);
    const int wiersz = f->wiersze({2}).front();
    // The row number is used for all clicks below. It stays right because the list is ordered by
    // ID and record 2 is the smallest.
    ASSERT_EQ(wiersz, 0);

    // Web cells: a bare host gets "http://", "https://" stays; the click on the cell itself opens it.
    sqlListaBazowa(
        QStringLiteral("UPDATE TEST_M SET KOD = ' example.org ', NAZWA = 'mailto:jan@example.org' WHERE ID = 2"));
    f->Refresh(2);
    f->show();
    auto *tabela = static_cast<QTableView *>(f->tvMain->tableWidget());
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                      tabela->visualRect(tabela->model()->index(wiersz, kod)).center());
    EXPECT_EQ(otwarte, QStringList({QStringLiteral("http://example.org")}));
    sqlListaBazowa(QStringLiteral("UPDATE TEST_M SET KOD = 'https://example.org/a' WHERE ID = 2"));
    f->Refresh(2);
    // The handler is called directly this time. True means that the click was used by a link.
    EXPECT_TRUE(f->tvMainCellClick(f->tvMain, wiersz, kod));
    EXPECT_EQ(otwarte.last(), QStringLiteral("https://example.org/a"));

    // E-mail cells start a message of the e-mail logic object.
    EXPECT_TRUE(f->tvMainCellClick(f->tvMain, wiersz, nazwa));
    EXPECT_EQ(poczta.dodania, 1);
    // The mailto: prefix is removed, and the list of recipients begins with a comma.
    EXPECT_EQ(poczta.wartosci, (TAppMapa{{"_ODBIORCY", ",jan@example.org"}}));
    EXPECT_EQ(otwarte.size(), 2) << "no shell call for mail";

    // Other columns and empty cells do nothing.
    EXPECT_FALSE(f->tvMainCellClick(f->tvMain, wiersz, f->tvMain->columnIndex(QStringLiteral("tvMainWARTOSC"))));
    sqlListaBazowa(QStringLiteral("UPDATE TEST_M SET KOD = '  ' WHERE ID = 2"));
    f->Refresh(2);
    // A cell that holds nothing but spaces counts as empty.
    EXPECT_FALSE(f->tvMainCellClick(f->tvMain, wiersz, kod));

    // File links open existing files that are not programs; anything else is refused with an ERROR line.
    kolumny[size_t(nazwa)].repositoryItem = QStringLiteral("erPlikTestu");
    f->tvMain->setColumns(kolumny);
    struct Przypadek
    {
        QString tekst;
        bool otwarty;
    };
    // A folder, a file URL and a web address are opened like the plain file, and the target goes
    // to the shell exactly as it stands in the cell. A program, a missing file and a network share
    // are not opened.
    const Przypadek przypadki[] = {{notatka, true},
                                   {folder.path(), true},
                                   {QUrl::fromLocalFile(notatka).toString(), true},
                                   {program, false},
                                   {skrypt, false},
                                   {skrot, false},
                                   {folder.filePath(QStringLiteral("brak.txt")), false},
                                   {QStringLiteral("smb://serwer/udzial"), false},
                                   {QStringLiteral("https://example.org"), true}};
    for (const Przypadek &p : przypadki) {
        // One changed row is demanded, because otherwise the cell would keep the text of the case
        // before.
        ASSERT_EQ(AppDM->DbT->ModSql(QStringLiteral("UPDATE TEST_M SET NAZWA = '%1' WHERE ID = 2").arg(p.tekst)), 1);
        AppDM->DbT->CommitTrans();
        f->Refresh(2);
        otwarte.clear();
        // The click counts as used even when the file is refused, so the result alone does not
        // tell whether anything was opened.
        EXPECT_TRUE(f->tvMainCellClick(f->tvMain, wiersz, nazwa)) << p.tekst.toStdString();
        EXPECT_EQ(otwarte, p.otwarty ? QStringList({p.tekst}) : QStringList()) << p.tekst.toStdString();
        if (!p.otwarty) {
            // The refusal leaves its trace in the log: the last line has to name the text of the
            // cell, so that an entry for an earlier case does not pass.
            const QStringList linie = IF->Log->GetWlasnaLista().Linie();
            ASSERT_FALSE(linie.isEmpty());
            EXPECT_TRUE(linie.last().contains(QStringLiteral("ERROR")) && linie.last().contains(p.tekst))
                << linie.last().toStdString();
        }
    }

    // The hand cursor over web and e-mail cells only.
    const auto kursor = [&](int kolumna) {
        // The handler takes a point in the coordinates of the grid control, while visualRect()
        // gives one of the viewport, hence the mapping.
        const QPoint w =
            tabela->viewport()->mapTo(f->tvMain, tabela->visualRect(tabela->model()->index(wiersz, kolumna)).center());
        f->tvMainMouseMove(f->tvMain, w);
        return tabela->cursor().shape();
    };
    EXPECT_EQ(kursor(kod), Qt::PointingHandCursor);
    EXPECT_EQ(kursor(nazwa), Qt::ArrowCursor) << "file links keep the arrow";
    // poczta is a local object, so its pointer is taken out of the registry before the test ends.
    // The shell function, which refers to the local list otwarte, is replaced for the same reason.
    AppIF->Logs.InsOvr(views_test::id("MI_EML"), nullptr);
    vyn::rtl::setShellFunction(poprzednia);
}

// ---- drag and drop ----

namespace {

// A list that takes drops from the source "ZRODLO" and records them.
class CelLst : public TestLst
{
public:
    using TestLst::TestLst;
    // The note holds the source, the target and DragIds, so the test can see that the ids are
    // already set when the question is asked.
    bool DropAccepted(const QString &sourceId, const QString &targetId) override
    {
        pytania << sourceId + u'>' + targetId + u':' + DragIds;
        return sourceId == u"ZRODLO" || sourceId == u"MI_MSZ";
    }
    // targetRecord is the id of the record under the pointer as text, "0" when there is none.
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override
    {
        upuszczenia << sourceId + u'|' + ids + u'|' + targetRecord;
    }
    QStringList pytania;
    QStringList upuszczenia;
};

}   // namespace

TEST_F(ListaBazowa, PrzeciaganieIUpuszczanie)
{
    auto zrodlo = otworz({{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                          {QStringLiteral("_@DRAGDROPID"), QStringLiteral("ZRODLO")}});
    // A list becomes a source of drags by having _@DRAGDROPID.
    EXPECT_TRUE(zrodlo->tvMain->autoDrag());
    zrodlo->tvMain->clearSelection();
    for (int r : zrodlo->wiersze({9, 4}))
        zrodlo->tvMain->selectRow(r, true);

    // Built by hand because otworz() makes a TestLst, and the overridden methods of CelLst are
    // needed. The steps keep the same order.
    TvynMap<QString> m;
    for (const auto &[k, v] : domyslne())
        m.Ins(k, v);
    m.Ins(QStringLiteral("_@DRAGDROPID"), QStringLiteral("CEL"));
    CelLst cel(m);
    cel.Inicjalizuj();
    cel.AfterCreate();
    cel.BeforeShow();
    cel.Refresh(-1);

    // From another list: its selected ids; the drop names the row under the point or "0".
    const vyn::widgets::GridDragPayload zListy(zrodlo->tvMain, zrodlo.get(), QStringLiteral("9,4"));
    EXPECT_TRUE(cel.tvMainDragOver(zListy));
    EXPECT_EQ(cel.pytania, QStringList({QStringLiteral("ZRODLO>CEL:9,4")}));
    EXPECT_EQ(cel.DragIds, QStringLiteral("9,4"));
    // Dropped once on record 7 and once beside the rows, which gives the target "0".
    cel.tvMainDragDrop(zListy, 7);
    cel.tvMainDragDrop(zListy, 0);
    EXPECT_EQ(cel.upuszczenia, QStringList({QStringLiteral("ZRODLO|9,4|7"), QStringLiteral("ZRODLO|9,4|0")}));

    // A list's own rows, foreign payloads and refused sources are not dropped.
    const vyn::widgets::GridDragPayload wlasne(cel.tvMain, &cel, QStringLiteral("2"));
    const vyn::widgets::GridDragPayload obce(zrodlo->tvMain, nullptr, QStringLiteral("2"));
    EXPECT_FALSE(cel.tvMainDragOver(wlasne));
    EXPECT_FALSE(cel.tvMainDragOver(obce));
    // The payload refers to the source frame and not to a copy of its id. The payload accepted
    // above is therefore refused once the frame calls itself INNE.
    zrodlo->DragDropId = QStringLiteral("INNE");
    EXPECT_FALSE(cel.tvMainDragOver(zListy));

    // From a tree list frame: its focused node's id and its entity; a node with id 0 cannot be dropped.
    sqlListaBazowa(QStringLiteral("INSERT INTO T_TV_GRUPY (ID, KOD) VALUES (901, 'Hala A')"));
    sqlListaBazowa(QStringLiteral("INSERT INTO T_TV_OBIEKTY (ID, FK_GRUPA, KOD) VALUES (902, 901, 'Prasa A')"));
    sqlListaBazowa(QStringLiteral("INSERT INTO T_TV_OBIEKTY (ID, FK_GRUPA, KOD) VALUES (0, 901, 'Zerowy')"));
    // The tree frame gets a pointer to this map, so it is declared first and lives longer.
    const TAppMapa pusty;
    TxfmTreeListBazowa drzewo(0, 0, &pusty, nullptr);
    drzewo.FillTree(QStringLiteral("V_TV_DRZEWO"));
    // The text of ids is left empty: for a tree the id comes from the node that has the focus at
    // the time of the drag.
    const vyn::widgets::GridDragPayload zDrzewa(drzewo.cxdbtlMain->treeView(), &drzewo, QString());
    // The key joins the id and the short name of the entity, so "902MSZ" is dragged as id 902 from
    // MI_MSZ.
    ASSERT_TRUE(drzewo.cxdbtlMain->locateByKey(QStringLiteral("902MSZ")));
    cel.pytania.clear();
    EXPECT_TRUE(cel.tvMainDragOver(zDrzewa));
    EXPECT_EQ(cel.pytania, QStringList({QStringLiteral("MI_MSZ>CEL:902")}));
    cel.tvMainDragDrop(zDrzewa, 4);
    EXPECT_EQ(cel.upuszczenia.last(), QStringLiteral("MI_MSZ|902|4"));
    ASSERT_TRUE(drzewo.cxdbtlMain->locateByKey(QStringLiteral("0MSZ")));
    EXPECT_FALSE(cel.tvMainDragOver(zDrzewa)) << "id 0";
    EXPECT_EQ(cel.DragIds, QStringLiteral("0"));
    drzewo.iqMain->close();
    // The condition by group also takes the object with ID 0. The objects go before the group they
    // refer to.
    sqlListaBazowa(QStringLiteral("DELETE FROM T_TV_OBIEKTY WHERE FK_GRUPA = 901"));
    sqlListaBazowa(QStringLiteral("DELETE FROM T_TV_GRUPY WHERE ID = 901"));

    // The hooks of the table view run the same handlers.
    cel.upuszczenia.clear();
    // Undoes the name INNE given above, so the source is accepted again.
    zrodlo->DragDropId = QStringLiteral("ZRODLO");
    cel.resize(600, 300);
    cel.show();
    auto *tabela = static_cast<QTableView *>(cel.tvMain->tableWidget());
    // The middle of the KOD cell of record 12, in viewport coordinates. The grid has to be laid
    // out for this, hence the size and show() before it.
    const QPoint punkt = tabela->visualRect(tabela->model()->index(cel.wiersze({12}).front(), 1)).center();
    // The events just borrow the payload and do not own it, so the test deletes it after the drop.
    auto *dane = new vyn::widgets::GridDragPayload(zrodlo->tvMain, zrodlo.get(), QStringLiteral("9,4"));
    QDragEnterEvent wejscie(punkt, Qt::CopyAction, dane, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cel.tvMain->dropTarget(), &wejscie);
    EXPECT_TRUE(wejscie.isAccepted());
    QDropEvent upuszczenie(QPointF(punkt), Qt::CopyAction, dane, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cel.tvMain->dropTarget(), &upuszczenie);
    EXPECT_TRUE(upuszczenie.isAccepted())
        << punkt.x() << "," << punkt.y() << " " << cel.pytania.join(u' ').toStdString();
    delete dane;
    EXPECT_EQ(cel.upuszczenia, QStringList({QStringLiteral("ZRODLO|9,4|12")}));
    // The method expects a point of the grid control, so the viewport's point is mapped first; it
    // must find the same record as the drop did.
    EXPECT_EQ(cel.GetDestRecId(tabela->viewport()->mapTo(cel.tvMain, punkt)), 12);
}

// ---- group tree panel ----

namespace {

// The group logic: add inserts group 20 under the given parent, delete removes the group.
class GrupyTestowe : public TLog
{
public:
    GrupyTestowe() : TLog(views_test::id("MI_GPU")) { UstawPrawa(BezPrawa); }
    // Needs FK_GPU among the values, empty when no group is focused. Empty is written as NULL and
    // gives a top-level group, 13 gives a child of 13. The id is fixed at 20, so a test must
    // remove that group before it adds another.
    int Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *) override
    {
        dodane << wartosci->at(QStringLiteral("FK_GPU"));
        sqlListaBazowa(
            QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, FK_GPU) VALUES (20, 'Nowa', %1)")
                .arg(wartosci->at(QStringLiteral("FK_GPU")).isEmpty() ? QStringLiteral("NULL")
                                                                      : wartosci->at(QStringLiteral("FK_GPU"))));
        return 20;
    }
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        edytowane.push_back(id);
        return id;
    }
    int Usun(const QString &pk, TAppMapa *) override
    {
        sqlListaBazowa(QStringLiteral("DELETE FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = ") + pk);
        return 1;
    }
    QStringList dodane;
    std::vector<int> edytowane;
};

}   // namespace

TEST_F(ListaBazowa, PanelGrup)
{
    const int gpu = views_test::id("MI_GPU");
    const int prd = views_test::id("MI_PRD");
    // Puts a table of products with their group under MI_PRD, the entity that matters when a group
    // is to be deleted: a group with products must stay.
    AppIF->Tables.InsOvr(prd,
                         new TvynTable(QStringLiteral("T_LB_PRODUKTY"),
                                       common_db::fields({{"ID", dbfInteger}, {"FK_GPU", dbfInteger}}),
                                       QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    GrupyTestowe grupy;
    AppIF->Logs.InsOvr(gpu, &grupy);
    auto f = otworz({{QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_M")}});
    f->paFilter->show();
    f->qFilter->open();
    EXPECT_EQ(f->sbDodajGrupe->toolTip(), QStringLiteral("Dodaj nowy rekord"));
    EXPECT_EQ(f->sbDodajGrupe->width(), 28);

    // With no focused node: edit and delete do nothing, add passes an empty parent.
    f->tlFilter->setFocusedNode(nullptr);
    // Neither button may reach the logic or ask a question while no node has the focus.
    f->sbEdytujGrupe->click();
    f->sbUsunGrupe->click();
    EXPECT_TRUE(grupy.edytowane.empty());
    EXPECT_EQ(komunikaty.count(), 0);
    f->sbDodajGrupe->click();
    EXPECT_EQ(grupy.dodane, QStringList({QString()}));
    EXPECT_NE(f->tlFilter->nodeByKey(QStringLiteral("20")), nullptr) << "the tree is re-read";
    // The next add inserts the id 20 again, so the row is removed here. The tree learns of it by
    // the RefreshTreeList() that follows.
    sqlListaBazowa(QStringLiteral("DELETE FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = 20"));

    // After an add the focus stays on the group focused before; edit passes the group's id.
    f->RefreshTreeList(13);
    EXPECT_EQ(f->FocusedGroup(), 13);
    f->sbDodajGrupe->click();
    EXPECT_EQ(grupy.dodane.last(), QStringLiteral("13"));
    // The tree has been read again because of the new group, and the focus was put back by the
    // group's id and not moved to group 20.
    EXPECT_EQ(f->FocusedGroup(), 13);
    ASSERT_NE(f->tlFilter->nodeByKey(QStringLiteral("20")), nullptr);
    EXPECT_EQ(f->tlFilter->nodeByKey(QStringLiteral("20"))->parent(), f->tlFilter->nodeByKey(QStringLiteral("13")));
    f->sbEdytujGrupe->click();
    EXPECT_EQ(grupy.edytowane, std::vector<int>({13}));

    // A group with a product is not deleted; an empty one is, after the confirmation.
    f->RefreshTreeList(12);   // row 7 of the list is in group 12
    f->sbUsunGrupe->click();
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Do grupy magazynowej którą chcesz usunąć jest przypisany asortyment.")}));
    EXPECT_NE(f->tlFilter->nodeByKey(QStringLiteral("12")), nullptr);
    komunikaty.clear();
    f->RefreshTreeList(20);
    // Announced just for group 20. For group 12 above the refusal comes before any question.
    komunikaty.expect(QStringLiteral("Czy na pewno usunąć wskazany rekord?"), vyn::rtl::MessageAnswer::Yes);
    f->sbUsunGrupe->click();
    EXPECT_EQ(komunikaty.texts(), QStringList({QStringLiteral("Czy na pewno usunąć wskazany rekord?")}));
    EXPECT_EQ(f->tlFilter->nodeByKey(QStringLiteral("20")), nullptr) << "deleted and the tree re-read";

    // The check box and Enter requery; merely moving the focus does not.
    f->RefreshTreeList(11);
    const int przed = f->RefreshCount;
    // RefreshTreeList() moves the focus to 12 and back to 11 without running the list's statement,
    // so the user can walk through the tree at no cost.
    f->RefreshTreeList(12);
    f->RefreshTreeList(11);
    EXPECT_EQ(f->RefreshCount, przed);
    f->ckGrupyWynik->click();
    EXPECT_FALSE(f->ckGrupyWynik->isChecked());
    // With the box cleared group 11 stands for itself, so row 7 of subgroup 12 is left out.
    EXPECT_EQ(f->klucze(), QList<int>({4, 12})) << "the group's own records only";
    EXPECT_EQ(f->RefreshCount, przed + 1);
    f->show();
    f->activateWindow();
    // The focus checks below hold just in an active window, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->tlFilter->treeView()->setFocus();
    QTest::keyClick(f->tlFilter->treeView(), Qt::Key_Return);
    EXPECT_EQ(f->RefreshCount, przed + 2);
    EXPECT_TRUE(f->tvMain->tableWidget()->hasFocus()) << "a list with rows takes the focus";

    // Enter in the tree of an empty list requeries and leaves the focus in the tree.
    f->RefreshTreeList(13);
    // Record 9 is the one in group 13, so Enter now leads to an empty list.
    sqlListaBazowa(QStringLiteral("DELETE FROM TEST_M WHERE FK_M = 13"));
    f->tlFilter->treeView()->setFocus();
    QTest::keyClick(f->tlFilter->treeView(), Qt::Key_Return);
    EXPECT_EQ(f->RefreshCount, przed + 3);
    EXPECT_TRUE(f->klucze().isEmpty());
    EXPECT_TRUE(f->tlFilter->treeView()->hasFocus());
    // grupy is a local object, so the registry must not keep its address after the test.
    AppIF->Logs.InsOvr(gpu, nullptr);
}

// The view menu's switches (the entries of pmWidok, of sbKolumny's drop-down and their shortcuts,
// all of which trigger the action) turn their setting on and off again.
TEST_F(ListaBazowa, PrzelacznikiWidokuZmieniajaUstawienie)
{
    auto f = otworz();
    using Odczyt = std::function<bool(const TestLst &)>;
    // Pairs a pointer to the action's member with a function that reads the setting from the grid.
    // The setting is read from the grid itself, since the tick of the menu entry could change
    // without it.
    const std::pair<QAction * TestLst::*, Odczyt> przypadki[] = {
        {&TestLst::miGrupowanie, [](const TestLst &l) { return l.tvMain->isGroupByBoxVisible(); }},
        {&TestLst::miPodsumowania, [](const TestLst &l) { return l.tvMain->isFooterVisible(); }},
        {&TestLst::miDostosujSzerokosc, [](const TestLst &l) { return l.tvMain->columnAutoWidth(); }},
        {&TestLst::miZawijajTekst, [](const TestLst &l) { return l.tvMain->cellAutoHeight(); }},
    };
    for (const auto &[akcja, odczyt] : przypadki) {
        QAction *a = (*f).*akcja;
        // Two rounds, so each switch is tried in both directions whatever state it starts in, and
        // the grid must agree with the tick after each.
        for (int i = 0; i < 2; ++i) {
            const bool przed = a->isChecked();
            a->trigger();
            EXPECT_NE(a->isChecked(), przed) << qPrintable(a->objectName());
            EXPECT_EQ(odczyt(*f), a->isChecked()) << qPrintable(a->objectName());
        }
    }
}
