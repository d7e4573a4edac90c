// SPDX-License-Identifier: GPL-3.0-or-later
// The analyses launcher over the test database: its tree by the user's rights, the filter panel
// and its period, and the catalogue of what each entry opens, through the real FRAME_REGISTER,
// recording print handlers and a recording logic object.

#include "AnalizyTestSupport.h"

#include "MessageRecorder.h"
#include "Convert.h"
#include "EditorTypes.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynDbTable.h"
#include "uvynPresentationSet.h"
#include "uvynSingletonManager.h"
#include "uxDateTimeManager.h"
#include "ufmAnalizy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace analizy_test;

// Records operation 0: its parameters, owner, record id and whether a result map came.
class LogikaAnaliz : public TLog
{
public:
    // The name is resolved to its number through AppIF, so prepare() must have run before an
    // object is built. SetUpTestSuite sees to that, as it runs before the fixture and its members
    // exist.
    explicit LogikaAnaliz(const char *identyfikator) : TLog(id(identyfikator))
    {
        // The handler captures this, so the object must stay at its address while it is
        // registered. The parameter map is copied because the pointer belongs to the caller; a
        // null pointer is recorded as an empty map, and the two can't be told apart afterwards.
        UstawOperacje(0, [this](TAppMapa *p, QWidget *o, int rekord, TAppMapa *w) {
            wywolania.push_back({p ? *p : TAppMapa(), o, rekord, w != nullptr});
            return 1;
        });
    }
    // Filled by position from the braces in the handler above, so the order of the fields must
    // follow the order of that list.
    struct Wywolanie
    {
        TAppMapa params;
        QWidget *owner;
        int id;
        // True when the caller passed a place for results; the map itself is not kept.
        bool wynik;
    };
    std::vector<Wywolanie> wywolania;
};

// One call of a print handler, filled by position in SetUp. The three leading numbers share a
// type, so swapping them here would still compile and merely mix up the recorded values.
struct Wydruk
{
    int druk;
    int id;
    // The constant of the list the print belongs to, for example that of MI_MGZPZFZ for entry 28.
    int indeks;
    QString tytul;
    QWidget *owner;
    TAppMapa params;
    // The second map of the call. A null pointer ends up here as an empty map, which is what the
    // rows with {} for it expect.
    TAppMapa druga;
};

// The launcher as the tests see it: every view its entries read is taken to exist, unless the
// test database is asked (bazaWidokow).
std::unique_ptr<TfmAnalizy> otworz(const TAppMapa &params = {}, bool bazaWidokow = false)
{
    // The caller owns the form, as it gets no parent. Each call builds a new one, so rights or
    // parameters changed between calls show up in the next form.
    auto f = std::make_unique<TfmAnalizy>(mapa(params), TvynMap<QObject *>(), nullptr);
    // Both hooks are set before AfterCreate, since the tree can already be read once that has run.
    // The expected dates come from chwila() too, so the results don't depend on the day of the
    // run.
    f->Teraz = &chwila;
    if (!bazaWidokow)
        f->IstniejaceWidoki = [](const QStringList &widoki) { return widoki; };
    f->AfterCreate();
    f->BeforeShow();
    f->resize(900, 600);
    return f;
}

// The identifiers of the tree in display order.
QList<int> wezly(const TfmAnalizy &f)
{
    // The iterator walks each group before its entries, so the result reads as group, its entries,
    // next group: 1, 10, 2, 20 and so on. Group numbers are part of the list.
    QList<int> out;
    for (QTreeWidgetItemIterator it(f.tlAnalizy); *it; ++it)
        out << (*it)->text(TfmAnalizy::tlclId).toInt();
    return out;
}

// Selects the entry with this number. FAIL() needs a void function and leaves just this one, so
// after a missing entry the calling test goes on with nothing selected.
void wybierz(TfmAnalizy &f, int wpis)
{
    // Cleared first, so that a number that isn't found can't leave the previous entry selected and
    // let the next Generuj() open that one.
    f.tlAnalizy->clearSelection();
    for (QTreeWidgetItemIterator it(f.tlAnalizy); *it; ++it)
        if ((*it)->text(TfmAnalizy::tlclId).toInt() == wpis) {
            // The item is made current as well as selected: WyzwalaczeIBrakWyboru passes
            // currentItem() to the double-click signal, while clearing the selection alone leaves
            // the current item in place.
            f.tlAnalizy->setCurrentItem(*it);
            (*it)->setSelected(true);
            return;
        }
    FAIL() << "no entry " << wpis;
}

// Neighbouring literals join into one text, so the comma that ends the first one is needed:
// without it UPR_PRC_EPR and UPR_SPR_RHN would run together into one code.
const char *const kWszystkiePrawa =
    "UPR_ZMW_EWD,UPR_MGZ,UPR_MGZ_DST,UPR_MGZ_WDN,UPR_MGZ_STN_RPR,UPR_PRD_ZPR,UPR_PRC_RZL,UPR_PRC_EPR,"
    "UPR_SPR_RHN,UPR_SPR_KSG,UPR_MSZ_ARP";

// Puts its own members into the global registries as a frame controller, print handlers and logic
// objects, then lets the launcher find them there. The registries get bare addresses, so SetUp and
// TearDown must stay in step: whatever is added in one has to be taken out in the other before the
// members are destroyed.
class Analizy : public ::testing::Test
{
protected:
    // Runs once for the suite. The warehouse function registered here is not renewed by SetUp, so
    // a test that removes it has to put it back.
    static void SetUpTestSuite()
    {
        prepare();
        // The warehouse module's condition: all but warehouse 3.
        IF->Funkcje.Ins(QStringLiteral("Mgz_Lista_Magazynow_Where"),
                        [](TvynParametry *) { return QVariant(QStringLiteral(" WHERE ID <> 3 ")); });
    }

    void SetUp() override
    {
        // Renewed before each test, because DrzewoWedlugUprawnien logs in with narrower rights and
        // would otherwise leave the later tests with a shorter tree.
        zaloguj(QString::fromLatin1(kWszystkiePrawa));
        IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), &kontroler);
        for (const char *druk : {"PI_MGZPZFZ", "PI_DEWDKM", "PI_SPROKR", "PI_SPROKRKNT", "PI_DVTREJ"})
            AppIF->Prints.InsOvr(
                id(druk),
                [this, druk](int rekord, int indeks, const QString &tytul, QWidget *o, TAppMapa *p, TAppMapa *d) {
                    // druk points to a string literal, so it outlives the loop that registered the
                    // handler. Both maps are copied, as the pointers are the caller's and may be
                    // null.
                    wydruki.push_back({id(druk), rekord, indeks, tytul, o, p ? *p : TAppMapa(), d ? *d : TAppMapa()});
                    return 1;
                });
        AppIF->Logs.InsOvr(id("MI_MGZ"), &magazyn);
        AppIF->Logs.InsOvr(id("MI_IEW"), &intrastat);
    }

    // Runs while the members are still alive, which is the last moment at which the registries can
    // let go of their addresses.
    void TearDown() override
    {
        IF->FrameControllers.Del(QStringLiteral("MAIN"));
        for (const char *druk : {"PI_MGZPZFZ", "PI_DEWDKM", "PI_SPROKR", "PI_SPROKRKNT", "PI_DVTREJ"})
            AppIF->Prints.Del(id(druk));
        // The key stays with a null object here instead of being deleted; the launcher takes such
        // an entry as a module that registered nothing, as the end of KatalogWydrukowIOperacji
        // shows.
        AppIF->Logs.InsOvr(id("MI_MGZ"), nullptr);
        AppIF->Logs.InsOvr(id("MI_IEW"), nullptr);
    }

    // The frame FRAME_REGISTER was asked to open by the last call, or an empty map.
    TAppMapa ostatniaRamka() const { return kontroler.otwarte.empty() ? TAppMapa() : kontroler.otwarte.back(); }

    // Goes through the same conversion as the other expected dates, so no date format is written
    // into the tests.
    static QString dzis() { return vyn::rtl::DateToStr(chwila().date()); }

    MessageRecorder komunikaty{MessageRecorder::Expecting};   // first: the logic objects without a table record say so
    Kontroler kontroler;
    std::vector<Wydruk> wydruki;
    // Members are built in the order they are declared, so this object and the next are created
    // with komunikaty already listening.
    LogikaAnaliz magazyn{"MI_MGZ"};
    LogikaAnaliz intrastat{"MI_IEW"};
};

// Returns a with the entries of b laid over it. On a shared key b wins: {X: 1} with {X: 2} gives
// {X: 2}, where a plain insert would have kept 1. The first map is taken by value, so the caller's
// stays as it was.
TAppMapa polacz(TAppMapa a, const TAppMapa &b)
{
    for (const auto &[k, v] : b)
        a.insert_or_assign(k, v);
    return a;
}

}   // namespace

TEST_F(Analizy, DrzewoWedlugUprawnien)
{
    const struct
    {
        const char *prawa;
        // Compared as a list, so the order counts as well as the content: 62 has to stand between
        // 25 and 26, and 49 before 48.
        QList<int> wezly;
    } przypadki[] = {
        {kWszystkiePrawa, {1,  10, 2,  20, 21, 22, 23, 24, 25, 62, 26, 27, 28, 29, 30, 3, 32,
                           45, 46, 47, 49, 48, 4,  40, 41, 42, 43, 44, 6,  60, 61, 63, 64}},
        {"", {}},
        // The spare-parts analyses go with their group; 62 stays under the warehouse.
        {"UPR_MGZ_STN_RPR", {2, 21, 22, 23, 24, 25, 62, 28, 29, 30}},
        // 20 needs both codes, 27 the second alone.
        {"UPR_MGZ", {}},
        {"UPR_MGZ,UPR_MGZ_DST", {2, 20, 27}},
        // the deeper code holds its ancestor, so it satisfies both; a partial name holds neither
        {"UPR_MGZ_DST", {2, 20, 27}},
        {"UPR_MGZ_DS,UPR_MG", {}},
        {"UPR_MGZ_WDN", {2, 26}},
        // 32 needs both codes.
        {"UPR_PRD_ZPR", {3, 45, 47, 49, 48}},
        {"UPR_PRD_ZPR,UPR_PRC_RZL", {3, 32, 45, 47, 49, 48}},
        {"UPR_PRC_EPR", {3, 46}},
        {"UPR_ZMW_EWD,UPR_SPR_KSG", {1, 10, 4, 43, 44}},
        {"UPR_SPR_RHN", {4, 40, 41, 42}},
        {"UPR_MSZ_ARP", {6, 60, 61, 63, 64}},
    };
    for (const auto &p : przypadki) {
        // The login comes before the form is opened, and each row gets a new form, so no row sees
        // a tree built for the rights of the one before.
        zaloguj(QString::fromLatin1(p.prawa));
        EXPECT_EQ(wezly(*otworz()), p.wezly) << p.prawa;
    }
}

// An entry whose view the database lacks is not offered (the database now holds every analysis view:
// the machines', the quality controls', the controlled batches', the stock in units, the production
// analysis's, the consumption's, the work-time settlement's and the employees' settlement's); a group
// left without entries goes; entries naming no view stay.
TEST_F(Analizy, WpisyBezWidokuWBazieNieSaOferowane)
{
    // The first form is told that every view exists; the second keeps the lookup it was built
    // with.
    const QList<int> wszystkie = wezly(*otworz());
    const QList<int> bezWidokow = wezly(*otworz({}, true));
    for (const int wpis : {10, 20, 23, 25, 29, 32, 45, 46, 47, 48, 49, 60, 61, 62, 63, 64})
        EXPECT_TRUE(bezWidokow.contains(wpis)) << wpis;
    EXPECT_TRUE(wszystkie.contains(63));
    EXPECT_TRUE(bezWidokow.contains(3)) << "PRODUKCJA keeps the production analysis";

    // Built by hand because otworz() would install its own answer and run AfterCreate before this
    // test could set another. The tree is complete after AfterCreate, so BeforeShow isn't needed.
    auto f = std::make_unique<TfmAnalizy>(mapa({}), TvynMap<QObject *>(), nullptr);
    QStringList pytane;
    // Each call overwrites pytane, so it holds the last request. The count below thus expects all
    // the views to be asked for in one go.
    f->IstniejaceWidoki = [&pytane](const QStringList &widoki) {
        pytane = widoki;
        return QStringList{QStringLiteral("V_MASZYNY_ANALIZA")};
    };
    f->AfterCreate();
    const QList<int> jeden = wezly(*f);
    // Entry 60 reads V_MASZYNY_ANALIZA, the one view reported as present. Entries 47, 48 and 49
    // all read V_ZSR_PRC and so disappear together.
    EXPECT_TRUE(jeden.contains(60));
    EXPECT_FALSE(jeden.contains(63));
    for (const int wpis : {47, 48, 49})
        EXPECT_FALSE(jeden.contains(wpis)) << wpis;
    // Entries that share a view add one name between them: 47, 48 and 49 count once, not three
    // times.
    EXPECT_EQ(pytane.size(), 9) << pytane.join(u' ').toStdString();   // each view once
}

TEST_F(Analizy, FormaIFiltry)
{
    auto f = otworz();
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · ANALIZY I RAPORTY · "));
    EXPECT_EQ(otworz({{"TITLE", "Raporty"}})->getTitle(), QStringLiteral("Raporty"));
    EXPECT_TRUE(f->tlAnalizy->isColumnHidden(TfmAnalizy::tlclId));
    EXPECT_TRUE(f->tlAnalizy->isHeaderHidden());
    EXPECT_EQ(f->sbGeneruj->text(), QStringLiteral("Generuj"));
    // Positions start at 0, so 1 is the second group, number 2 in the tree. This relies on the
    // full rights from SetUp; with fewer, the groups would move up.
    EXPECT_EQ(f->tlAnalizy->topLevelItem(1)->text(TfmAnalizy::tlclNazwa), QStringLiteral("MAGAZYN"));
    // Under the warehouse the entries run 20, 21, 22, 23, 24, 25, 62, 26, so position 7 is entry
    // 26.
    EXPECT_EQ(f->tlAnalizy->topLevelItem(1)->child(7)->text(TfmAnalizy::tlclNazwa),
              QStringLiteral("Wewnątrzwspólnotowe dostawy"));

    // Lists the texts on offer in display order. The edit must have a QComboBox as its input
    // widget, since the result of the cast is used directly.
    const auto pozycje = [](const vyn::widgets::ComboBoxEdit *c) {
        QStringList out;
        const auto *lista = qobject_cast<const QComboBox *>(c->inputWidget());
        for (int i = 0; i < lista->count(); ++i)
            out << lista->itemText(i);
        return out;
    };
    // The groups after "WSZYSTKIE"; the warehouses by the module's condition, the current one chosen.
    EXPECT_EQ(pozycje(f->cbFk_Gpu), QStringList({"WSZYSTKIE", "DOMYŚLNA", "SUROWCE", "WYROBY"}));
    // The condition from SetUpTestSuite drops ID 3, which is BEZ_SYGNATURY; the next test sees
    // that name come back once the condition is gone.
    QStringList magazyny = pozycje(f->cbFk_Mgz);
    EXPECT_FALSE(magazyny.contains(QStringLiteral("BEZ_SYGNATURY")));
    EXPECT_TRUE(magazyny.contains(QStringLiteral("POMOCNICZY")));
    // Warehouse 2 is the current one set by zaloguj().
    EXPECT_EQ(f->Magazyny->GetId(), 2);
    EXPECT_EQ(pozycje(f->cbPcz).value(0), QStringLiteral("Ujemny")) << "the periods in the order of their numbers";
}

// Without the warehouse module's function there is no condition: every warehouse is offered and
// no message is shown (its absent answer once became the where text "0").
TEST_F(Analizy, BezFunkcjiMagazynowBezWarunku)
{
    const QString funkcja = QStringLiteral("Mgz_Lista_Magazynow_Where");
    IF->Funkcje.Del(funkcja);
    // The logic objects of the fixture have already reported their missing table records. Clearing
    // here leaves just the messages that opening the form causes.
    komunikaty.clear();
    auto f = otworz();
    const auto *lista = qobject_cast<const QComboBox *>(f->cbFk_Mgz->inputWidget());
    QStringList magazyny;
    for (int i = 0; i < lista->count(); ++i)
        magazyny << lista->itemText(i);
    EXPECT_TRUE(magazyny.contains(QStringLiteral("BEZ_SYGNATURY")));
    EXPECT_TRUE(magazyny.contains(QStringLiteral("POMOCNICZY")));
    EXPECT_EQ(komunikaty.texts(), QStringList());
    // Restores what SetUpTestSuite registered once for all tests. The checks above are EXPECT
    // ones, so this line is reached even when one of them fails.
    IF->Funkcje.Ins(funkcja, [](TvynParametry *) { return QVariant(QStringLiteral(" WHERE ID <> 3 ")); });
}

TEST_F(Analizy, ZmianaOkresu)
{
    // Shown with period 2 ("Dzisiaj"): both dates ticked, today.
    auto f = otworz();
    // The id of a period is not its number: below, id 5 is compared with the dates of number 4, id
    // 1 stands for number 0 and id 90 for a negative one.
    EXPECT_EQ(f->Okresy->GetId(), 2);
    EXPECT_TRUE(f->ckOd->isChecked());
    EXPECT_TRUE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), chwila().date());
    EXPECT_EQ(f->dtDo->date(), chwila().date());

    // A positive number: ticked, the period's dates.
    f->Okresy->ChangeId(5);
    // The handler is called directly, so the outcome doesn't depend on whether ChangeId reports
    // the change itself.
    f->cbPczPropertiesChange();
    QDateTime od;
    QDateTime do_;
    // The expected range is calculated from the same fixed moment that the form was given through
    // Teraz.
    TxDateTimeManager(QStringLiteral("4"), QString(), QString(), false, true, chwila()).GetDates(od, do_);
    EXPECT_EQ(f->dtOd->date(), od.date());
    EXPECT_EQ(f->dtDo->date(), do_.date());
    EXPECT_TRUE(f->ckOd->isChecked() && f->ckDo->isChecked());

    // Zero: both unticked, the dates stay; a negative number changes nothing.
    f->Okresy->ChangeId(1);
    f->cbPczPropertiesChange();
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_FALSE(f->ckDo->isChecked());
    // Still the start of the period chosen under id 5: number 0 clears the ticks without touching
    // the edits.
    EXPECT_EQ(f->dtOd->date(), od.date());
    // Leaves one box clear and the other ticked, so a handler that set or cleared both would be
    // noticed in the checks that follow.
    f->ckDo->setChecked(true);
    f->Okresy->ChangeId(90);
    f->cbPczPropertiesChange();
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_TRUE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), od.date());
}

TEST_F(Analizy, KatalogPivotowIList)
{
    const struct
    {
        int wpis;
        // Gives the key of the tab together with logika: the number of this constant after PV_ for
        // -3, or after MI_ for -1. It is also passed as _@MAIN_INDEX.
        const char *glowny;
        int logika;
        const char *sql;
        // Parameters expected on top of the common ones; an empty map means that the entry adds
        // none.
        TAppMapa dodatki;
    } przypadki[] = {
        {10, "PV_ZMW", -3, "MI_ZMWPV", {}},
        {20, "PV_DPZDS", -3, "MI_DPZDSPV", {}},
        {22, "PV_MGZWRT", -3, "MI_MGZWRT", {}},
        {23, "MI_MGZWRT", -1, "MI_MGZWRT", {{"FK_MGZ", "2"}, {"_@TITLE", " · WARTOŚĆ MAGAZYNU NA DZIEŃ · "}}},
        {24,
         "MI_MGZWRT_STANY",
         -1,
         "MI_MGZWRT",
         {{"FK_MGZ", "2"}, {"STAN_MAGAZYNU", "1"}, {"_@TITLE", " · STAN MAGAZYNU NA DZIEŃ · "}}},
        {40, "PV_SPR", -3, "MI_DEWSPRPV", {}},
        {61, "PV_MSZ_ANALIZY", -3, "MI_MSZANL_TYDZIEN", {}},
        {63, "PV_MSZ_KOSZTY", -3, "MI_MASZYNY_ANALIZA_KOSZTOW", {}},
        {64, "PV_MSZ_CZASY", -3, "MI_MASZYNY_ANALIZA_CZASOW", {}},
    };
    auto f = otworz();
    for (const auto &p : przypadki) {
        wybierz(*f, p.wpis);
        f->Generuj();
        // This key both names the frame creator and identifies the tab, so two entries with equal
        // keys would share one tab. The table holds no logika values but -3 and -1, which is why a
        // single test picks the prefix.
        const QString klucz =
            (p.logika == -3 ? QStringLiteral("PV_") : QStringLiteral("MI_")) + QString::number(id(p.glowny));
        // The whole map is compared, so a parameter too many fails just like a missing or wrong
        // one.
        const TAppMapa oczekiwane = polacz({{"FRG:FRAME_CONTROLLER_NAME", "MAIN"},
                                            {"FCN:FRAME_CREATOR_NAME", klucz + QStringLiteral("_FRAME_CREATE")},
                                            {"FCN:MAIN_INDEX", klucz},
                                            {"_@SQL_INDEX", QString::number(id(p.sql))},
                                            {"_@LOGIC_INDEX", QString::number(p.logika)},
                                            {"_@MAIN_INDEX", QString::number(id(p.glowny))},
                                            {"PCZ_NUMER", "2"},
                                            {"DATE_FROM", dzis()},
                                            {"DATE_TO", dzis()}},
                                           p.dodatki);
        EXPECT_EQ(ostatniaRamka(), oczekiwane) << p.wpis;
    }
    // 23 and 24 share the SQL constant but differ in the main one. With a common key the second
    // would have been brought forward instead, giving 8 openings for the 9 rows.
    EXPECT_EQ(kontroler.otwarte.size(), std::size(przypadki)) << "23 and 24 open different tabs";

    // Open: brought forward, the new filters not applied; closed: opened again with them.
    f->ckOd->setChecked(false);
    f->ckDo->setChecked(false);
    wybierz(*f, 10);
    f->Generuj();
    const QString klucz = QStringLiteral("PV_%1").arg(id("PV_ZMW"));
    // Covers the whole test so far: the one activation is this last call, hence none of the
    // openings in the loop went that way.
    EXPECT_EQ(kontroler.aktywowane, QStringList({klucz}));
    EXPECT_EQ(kontroler.otwarte.size(), std::size(przypadki));
    // Releases the key so that the next Generuj() opens the tab anew. Entry 10 is still selected
    // and needs no second choice.
    kontroler.zamknij(klucz);
    f->Generuj();
    // Clearing the date boxes leaves the period alone, so its number is still passed.
    EXPECT_EQ(AppLog::vynValue(&kontroler.otwarte.back(), QStringLiteral("PCZ_NUMER")), QStringLiteral("2"));
    EXPECT_FALSE(kontroler.otwarte.back().count(QStringLiteral("DATE_FROM"))
                 || kontroler.otwarte.back().count(QStringLiteral("DATE_TO")))
        << "unticked dates are not passed";
}

TEST_F(Analizy, KatalogPivotuDynamicznego)
{
    // These entries share the frame creator of PV_DYN and are told apart by the frame name, which
    // serves as the tab key. That is how 47, 48 and 49 can read the same view and still open three
    // tabs.
    const struct
    {
        int wpis;
        const char *tytul;
        const char *widok;
        const char *kolumna;
        // In each row the two names after this one are built on it: ANALIZA_SUROWCE2 gives
        // TARVO_PREZENTACJA_ANALIZA_SUROWCE2 and FR_ANALIZA_SUROWCE2. A new row should keep the
        // three in line.
        const char *zestaw;
        const char *prezentacja;
        const char *ramka;
        TAppMapa dodatki;
    } przypadki[] = {
        {25,
         " · ANALIZA PRODUKCJI - KONTROLA JAKOŚCI PARTII - WADY · ",
         "V_KJK_ANALIZA",
         "KJK_DATA_KONTROLI",
         "ANALIZA_KONTROLA_JAKOSCI",
         "TARVO_PREZENTACJA_ANALIZA_KONTROLA_JAKOSCI",
         "FR_ANALIZA_KONTROLA_JAKOSCI",
         {}},
        {62,
         " · ANALIZA PRODUKCJI - KONTROLA JAKOŚCI PARTII · ",
         "V_PARTIE_KONTROLA_ANALIZA",
         "KJK_DATA_KONTROLI",
         "ANALIZA_PARTIE_KONTROLA_JAKOSCI",
         "TARVO_PREZENTACJA_ANALIZA_PARTIE_KONTROLA_JAKOSCI",
         "FR_ANALIZA_PARTIE_KONTROLA_JAKOSCI",
         {}},
        {29,
         " · STANY W INNYCH JEDNOSTKACH · ",
         "V_STANY_JEDNOSTKI",
         "DATA",
         "ANALIZA_STANY_JEDNOSTKI",
         "TARVO_PREZENTACJA_ANALIZA_STANY_JEDNOSTKI",
         "FR_ANALIZA_STANY_JEDNOSTKI",
         {{"_@HIDE_FILTERS", "1"}}},
        {45,
         " · ANALIZA PRODUKCJI · ",
         "V_RPRPRD_PRDBAZ",
         "DATA",
         "ANALIZA_PRODUKTY",
         "TARVO_PREZENTACJA_ANALIZA_PRODUKTY",
         "FR_ANALIZA_PRODUKTY",
         {}},
        {47,
         " · ZUŻYCIE SUROWCÓW · ",
         "V_ZSR_PRC",
         "ZPRPZ_DATA_ZAKONCZENIA",
         "ANALIZA_SUROWCE",
         "TARVO_PREZENTACJA_ANALIZA_SUROWCE",
         "FR_ANALIZA_SUROWCE",
         {}},
        {48,
         " · KOREKTA ZUŻYCIA · ",
         "V_ZSR_PRC",
         "ZPRPZ_DATA_ZAKONCZENIA",
         "ANALIZA_SUROWCE_KOREKTA",
         "TARVO_PREZENTACJA_ANALIZA_SUROWCE_KOREKTA",
         "FR_ANALIZA_SUROWCE_KOREKTA",
         {}},
        {49,
         " · ZUŻYCIE WG PLAN. DATY ZAKOŃCZENIA · ",
         "V_ZSR_PRC",
         "ZPR_PLANOWANA_DATA_ZAKONCZENIA",
         "ANALIZA_SUROWCE2",
         "TARVO_PREZENTACJA_ANALIZA_SUROWCE2",
         "FR_ANALIZA_SUROWCE2",
         {}},
        {60,
         " · ANALIZA KOSZTÓW I PRZESTOJÓW · ",
         "V_MASZYNY_ANALIZA",
         "SRW_DATA_WYKONANIA",
         "ANALIZA_MASZYNY",
         "TARVO_PREZENTACJA_ANALIZA_MASZYNY",
         "FR_ANALIZA_MASZYNY",
         {{"HELP_LINK", "podrecznik:utrzymanie_ruchu:analiza_kosztow_przestojow"}}},
    };
    auto f = otworz();
    for (const auto &p : przypadki) {
        wybierz(*f, p.wpis);
        f->Generuj();
        // The three index parameters are "0" here, unlike in KatalogPivotowIList; the view, date
        // column and sets are passed by name instead.
        const TAppMapa oczekiwane =
            polacz({{"FRG:FRAME_CONTROLLER_NAME", "MAIN"},
                    {"FCN:FRAME_CREATOR_NAME", QStringLiteral("PV_%1_FRAME_CREATE").arg(id("PV_DYN"))},
                    {"FCN:MAIN_INDEX", p.ramka},
                    {"_@SQL_INDEX", "0"},
                    {"_@LOGIC_INDEX", "0"},
                    {"_@MAIN_INDEX", "0"},
                    {"PCZ_NUMER", "2"},
                    {"DATE_FROM", dzis()},
                    {"DATE_TO", dzis()},
                    {"_@TITLE", QString::fromUtf8(p.tytul)},
                    {"TABELA", p.widok},
                    {"DATA_FILTR", p.kolumna},
                    {"PARAM_SET", p.zestaw},
                    {"PREZENTACJA", p.prezentacja},
                    {"FRAME_NAME", p.ramka}},
                   p.dodatki);
        EXPECT_EQ(ostatniaRamka(), oczekiwane) << p.wpis;
    }
}

TEST_F(Analizy, AnalizaPracownikowWedlugUstawienia)
{
    // The presentation sets of the staff analysis, with a column of another view as a control.
    static TvynPresentationSetList lista(IF, QStringLiteral("ANALIZA_PRACOWNICY"));
    // The list is static because its address is handed to MPrezentacji and must outlast the test.
    // The check keeps a repeated run in the same process from adding the sets and registering the
    // list twice.
    if (lista.zestawy.empty()) {
        for (const char *pole : {"DATA_ZAKONCZENIA_ETAPU", "DATA_ZAKONCZENIA_PRODUKCJI"})
            lista.add(TvynPresentationSet(QStringLiteral("V_ROZLICZENIE_PRACOWNIKOW"), QString::fromLatin1(pole), {}));
        // Shares its column name with the first set but belongs to another view, so it reveals a
        // search that goes by the column alone.
        lista.add(TvynPresentationSet(QStringLiteral("V_INNY"), QStringLiteral("DATA_ZAKONCZENIA_ETAPU"), {}));
        MPrezentacji->add(&lista);
    }
    // Tells whether the set for this view and column carries GROUP_INTERVAL. The set must be in
    // the list, as the result of find is used directly.
    const auto interwal = [](const char *widok, const char *pole) {
        return lista.find(QString::fromLatin1(widok), QString::fromLatin1(pole))
            ->hasAttr(QStringLiteral("GROUP_INTERVAL"));
    };
    auto f = otworz();
    wybierz(*f, 46);
    const struct
    {
        const char *ustawienie;
        const char *kolumna;
        const char *warunek;
    } przypadki[] = {
        {"1", "DATA_ZAKONCZENIA_ETAPU", "WO_EQ:ZPRPZ_STATUS:4::V_ROZLICZENIE_PRACOWNIKOW::"},
        {"0", "DATA_ZAKONCZENIA_PRODUKCJI", "WO_EQ:EPR_ZAKONCZONY:1::V_ROZLICZENIE_PRACOWNIKOW::"},
    };
    for (const auto &p : przypadki) {
        // There is no WHERE, so the setting changes in every row of the table; sql() reports a
        // failure if no row was changed, then commits.
        sql(QStringLiteral("UPDATE KONFIGURACJA SET PRC_ROZLICZENIE_PRACOWNIKA = ")
            + QString::fromLatin1(p.ustawienie));
        // Both settings open the tab under the same key. Left open, it would be brought forward on
        // the second pass, and ostatniaRamka() would still return the first frame.
        kontroler.zamknij(QStringLiteral("FR_ANALIZA_PRACOWNICY"));
        f->Generuj();
        // A named copy is needed, because vynValue takes the address of the map and
        // ostatniaRamka() returns a temporary.
        const TAppMapa r = ostatniaRamka();
        EXPECT_EQ(AppLog::vynValue(&r, QStringLiteral("DATA_FILTR")), QString::fromLatin1(p.kolumna)) << p.ustawienie;
        EXPECT_EQ(AppLog::vynValue(&r, QStringLiteral("WARUNEK")), QString::fromLatin1(p.warunek)) << p.ustawienie;
        EXPECT_EQ(AppLog::vynValue(&r, QStringLiteral("FCN:MAIN_INDEX")), QStringLiteral("FR_ANALIZA_PRACOWNICY"));
        EXPECT_EQ(AppLog::vynValue(&r, QStringLiteral("_@TITLE")),
                  QStringLiteral(" · ANALIZA PRODUKCJI - PRACOWNICY · "));
        EXPECT_TRUE(interwal("V_ROZLICZENIE_PRACOWNIKOW", p.kolumna)) << p.ustawienie;
    }
    // The second pass marked the other column; this one must have kept its mark from the first.
    EXPECT_TRUE(interwal("V_ROZLICZENIE_PRACOWNIKOW", "DATA_ZAKONCZENIA_ETAPU")) << "both columns after two runs";
    EXPECT_FALSE(interwal("V_INNY", "DATA_ZAKONCZENIA_ETAPU"));
}

TEST_F(Analizy, KatalogWydrukowIOperacji)
{
    auto f = otworz();
    // Group 12 is expected back just in entry 41, as FK_GPU; the other prints don't carry the
    // group.
    f->Grupy->ChangeId(12);
    const TAppMapa ogolna{{"PCZ_NUMER", "2"}, {"DATE_FROM", dzis()}, {"DATE_TO", dzis()}};
    // The same two dates as in ogolna under other keys. Entries that get both maps merged carry
    // each date twice, as DATE_FROM and DATA_OD for instance.
    const TAppMapa okres{{"DATA_OD", dzis()}, {"DATA_DO", dzis()}};
    const struct
    {
        int wpis;
        const char *druk;
        const char *lista;
        TAppMapa params;
        // Entries 41 and 42 get the general map here, apart from their own parameters; the other
        // four have it merged into the first map and leave this one empty.
        TAppMapa druga;
    } druki[] = {
        {28,
         "PI_MGZPZFZ",
         "MI_MGZPZFZ",
         polacz(polacz(ogolna, okres), {{"_@TITLE", " · RÓŻNICA WARTOŚCI PZ i WZ · "}, {"MGZ_ID", "2"}}),
         {}},
        {30,
         "PI_DEWDKM",
         "MI_DEWDKM",
         polacz(polacz(ogolna, okres), {{"_@TITLE", " · RAPORT Z DEKOMPLETACJI · "}, {"MGZ_ID", "2"}}),
         {}},
        {41, "PI_SPROKR", "MI_RPRSPRPRD", polacz(okres, {{"FK_GPU", "12"}}), ogolna},
        {42, "PI_SPROKRKNT", "MI_RPRSPRKNT", okres, ogolna},
        {43, "PI_DVTREJ", "MI_DEWREJ", polacz(polacz(ogolna, okres), {{"TYP", "1"}}), {}},
        {44, "PI_DVTREJ", "MI_DEWREJ", polacz(polacz(ogolna, okres), {{"TYP", "0"}}), {}},
    };
    for (const auto &p : druki) {
        // Emptied for each row, so that a size of 1 means this entry printed exactly once.
        wydruki.clear();
        wybierz(*f, p.wpis);
        f->Generuj();
        // ASSERT rather than EXPECT, as the next line reads the first element.
        ASSERT_EQ(wydruki.size(), 1u) << p.wpis;
        const Wydruk &w = wydruki[0];
        EXPECT_EQ(w.druk, id(p.druk)) << p.wpis;
        EXPECT_EQ(w.id, 0);
        EXPECT_EQ(w.indeks, id(p.lista)) << p.wpis;
        EXPECT_TRUE(w.tytul.isEmpty());
        EXPECT_EQ(w.owner, f.get());
        EXPECT_EQ(w.params, p.params) << p.wpis;
        EXPECT_EQ(w.druga, p.druga) << p.wpis;
    }

    // Operations: the warehouse summary with the general map; Intra-Community trade with a new one.
    wybierz(*f, 21);
    f->Generuj();
    ASSERT_EQ(magazyn.wywolania.size(), 1u);
    EXPECT_EQ(magazyn.wywolania[0].params, polacz(polacz(ogolna, okres), {{"MGZ_ID", "2"}}));
    EXPECT_EQ(magazyn.wywolania[0].owner, f.get());
    EXPECT_EQ(magazyn.wywolania[0].id, 0);
    EXPECT_FALSE(magazyn.wywolania[0].wynik);
    // Moves the start away from today, so the dates passed on can be seen to come from the edits
    // and not from the chosen period.
    f->dtOd->setDate(QDate(2026, 1, 2));
    f->ckOd->setChecked(false);
    f->ckDo->setChecked(false);
    // The two entries differ in KIERUNEK alone: 26 gives -1 and 27 gives 1. The whole-map
    // comparison also shows that the general map is not merged in.
    for (int wpis : {26, 27}) {
        wybierz(*f, wpis);
        f->Generuj();
    }
    ASSERT_EQ(intrastat.wywolania.size(), 2u);
    const QString drugiStycznia = vyn::rtl::DateToStr(QDate(2026, 1, 2));
    EXPECT_EQ(intrastat.wywolania[0].params,
              TAppMapa({{"KIERUNEK", "-1"}, {"DATA_OD", drugiStycznia}, {"DATA_DO", dzis()}}))
        << "the date edits, ticked or not";
    EXPECT_EQ(intrastat.wywolania[1].params,
              TAppMapa({{"KIERUNEK", "1"}, {"DATA_OD", drugiStycznia}, {"DATA_DO", dzis()}}));

    // Unticked: prints get empty dates; "WSZYSTKIE" gives group 0.
    f->Grupy->ChangeId(0);
    wydruki.clear();
    for (int wpis : {28, 41}) {
        wybierz(*f, wpis);
        f->Generuj();
    }
    ASSERT_EQ(wydruki.size(), 2u);
    // at() throws on a missing key, so this asks for DATA_OD to be present and empty. The pivots
    // behave differently: with the boxes clear they leave DATE_FROM and DATE_TO out altogether.
    EXPECT_EQ(wydruki[0].params.at(QStringLiteral("DATA_OD")), QString());
    EXPECT_EQ(wydruki[0].params.at(QStringLiteral("DATA_DO")), QString());
    EXPECT_EQ(wydruki[0].params.at(QStringLiteral("PCZ_NUMER")), QStringLiteral("2"));
    EXPECT_EQ(wydruki[1].params, TAppMapa({{"DATA_OD", ""}, {"DATA_DO", ""}, {"FK_GPU", "0"}}));

    // A module that registered nothing: nothing happens.
    AppIF->Prints.Del(id("PI_DVTREJ"));
    AppIF->Logs.InsOvr(id("MI_IEW"), nullptr);
    wydruki.clear();
    // One entry of each kind: 43 goes to a print handler, 26 to a logic object.
    for (int wpis : {43, 26}) {
        wybierz(*f, wpis);
        f->Generuj();
    }
    EXPECT_TRUE(wydruki.empty());
    // The two calls counted here are the ones made earlier by 26 and 27.
    EXPECT_EQ(intrastat.wywolania.size(), 2u);
}

TEST_F(Analizy, RozliczenieCzasuPracy)
{
    // Two registrations of employee 1 on an order (warehouse, product group and document kind 1).
    sql(QStringLiteral("DELETE FROM ETAPY_CZASY"));
    // Matching on ID lets the test run again on a database that already holds the order. The table
    // of registrations was emptied before, so the two rows below alone decide the range of dates.
    sql(QStringLiteral("UPDATE OR INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) "
                       "VALUES (1, 1, 1, 1, 'ZP-ANALIZA') MATCHING (ID)"));
    sql(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, ILOSC, DATA_START, DATA_STOP) "
                       "VALUES (1, 1, 1, 1, '2026-01-05 08:00', '2026-01-06 16:00')"));
    sql(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, ILOSC, DATA_START, DATA_STOP) "
                       "VALUES (2, 1, 1, 1, '2026-01-20 08:00', '2026-02-20 16:00')"));
    auto f = otworz();
    // With both boxes clear the launcher takes the range from the registrations: the earliest
    // start, 5 January, and the latest stop, 20 February.
    f->ckOd->setChecked(false);
    f->ckDo->setChecked(false);
    wybierz(*f, 32);
    f->Generuj();
    const QString od = vyn::rtl::DateToStr(QDate(2026, 1, 5));
    const QString do_ = vyn::rtl::DateToStr(QDate(2026, 2, 20));
    // Unlike in the other pivots, PCZ_NUMER is absent, and the dates are passed although the boxes
    // are clear.
    EXPECT_EQ(ostatniaRamka(),
              TAppMapa({{"FRG:FRAME_CONTROLLER_NAME", "MAIN"},
                        {"FCN:FRAME_CREATOR_NAME", QStringLiteral("PV_%1_FRAME_CREATE").arg(id("PV_DYN"))},
                        {"FCN:MAIN_INDEX", "FR_ANALIZA_ETAPY_CZASY_ROZLICZENIE"},
                        {"_@SQL_INDEX", "0"},
                        {"_@LOGIC_INDEX", "0"},
                        {"_@MAIN_INDEX", "0"},
                        {"DATE_FROM", od},
                        {"DATE_TO", do_},
                        {"_@TITLE", " · ROZLICZENIE CZASU PRACY · "},
                        {"TABELA", "V_ECZ_ROZLICZENIE"},
                        {"DATA_FILTR", "DATA"},
                        {"PARAM_SET", "ANALIZA_ETAPY_CZASY_ROZLICZENIE"},
                        {"DONT_MOVE", "1"},
                        {"WARUNEK_ROZLICZENIE", "1"},
                        {"PREZENTACJA", "TARVO_PREZENTACJA_ANALIZA_ETAPY_CZASY_ROZLICZENIE"},
                        {"FRAME_NAME", "FR_ANALIZA_ETAPY_CZASY_ROZLICZENIE"}}));
    // The settlement ran for this login over the two dates: a row of each registration, on its day.
    QString wywolanie;
    // 55 is the login set by zaloguj(), so rows of other sessions stay out. The inner query sorts
    // by date so that LIST joins the rows in a known order.
    AppDM->DbT->SelField(QStringLiteral("SELECT LIST(T, ',') FROM (SELECT DATA || ' ' || FK_ECZ AS T FROM "
                                        "ROZLICZENIA_WYNIKI WHERE SESJA_ROZLICZENIE = 55 ORDER BY DATA)"),
                         wywolanie, false);
    // Each registration shows up once, on the day it starts: number 2 runs until 20 February but
    // is listed under 20 January.
    EXPECT_EQ(wywolanie, QStringLiteral("2026-01-05 1,2026-01-20 2"));

    // Ticked dates are taken as they are.
    kontroler.zamknij(QStringLiteral("FR_ANALIZA_ETAPY_CZASY_ROZLICZENIE"));
    // Just the start is ticked, which shows that the two ends are settled separately: the start
    // becomes 1 March from the edit, while the end still comes from the latest stop.
    f->ckOd->setChecked(true);
    f->dtOd->setDate(QDate(2026, 3, 1));
    f->Generuj();
    EXPECT_EQ(AppLog::vynValue(&kontroler.otwarte.back(), QStringLiteral("DATE_FROM")),
              vyn::rtl::DateToStr(QDate(2026, 3, 1)));
    EXPECT_EQ(AppLog::vynValue(&kontroler.otwarte.back(), QStringLiteral("DATE_TO")), do_);
}

TEST_F(Analizy, WyzwalaczeIBrakWyboru)
{
    auto f = otworz();
    f->show();
    // Nothing selected, a group: nothing happens.
    f->tlAnalizy->clearSelection();
    f->Generuj();
    // 2 is the number of the MAGAZYN group, not of an entry.
    wybierz(*f, 2);
    f->sbGeneruj->click();
    EXPECT_TRUE(kontroler.otwarte.empty());
    // The button, a double click and Enter each open the entry.
    wybierz(*f, 45);
    f->sbGeneruj->click();
    // Closed after each opening; otherwise the next trigger would bring the tab forward and the
    // number of opened frames would not grow.
    kontroler.zamknij(QStringLiteral("FR_ANALIZA_PRODUKTY"));
    Q_EMIT f->tlAnalizy->itemDoubleClicked(f->tlAnalizy->currentItem(), 1);
    kontroler.zamknij(QStringLiteral("FR_ANALIZA_PRODUKTY"));
    // The key counts on release, and a held Shift doesn't stop it. sendEvent delivers at once, so
    // an event on the stack is enough.
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::ShiftModifier);
    QApplication::sendEvent(f->tlAnalizy, &enter);
    QKeyEvent inny(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(f->tlAnalizy, &inny);
    // One opening each for the button, the double click and Enter.
    EXPECT_EQ(kontroler.otwarte.size(), 3u);
}
