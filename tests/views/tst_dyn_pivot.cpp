// SPDX-License-Identifier: GPL-3.0-or-later
// The dynamic pivot frame over a generated pivot of the test rows: the presentation action run
// with OWNER and DONT_OPEN_QUERY, the grid taken over, the field classification, the condition
// texts, the locks and switches, the entity it refreshes, and its layouts of every owner.

#include "ViewsTestSupport.h"

#include "CommonDbSupport.h"
#include "Convert.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "PivotGrid.h"
#include "SqlLiteral.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "TestDatabase.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uPkgTarvoRejestracja.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynPresentation.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"
#include "uxUkladyAnaliz.h"
#include "uxfmDynPivot.h"

#include <QLabel>
#include <QCheckBox>
#include <QDateEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace vyn::widgets;
using namespace vynSqlGlobal;

// One string serves as the name the action is registered under, as the PREZENTACJA parameter and
// as part of the layout file name, so the three cannot drift apart.
const QString kAkcja = QStringLiteral("TEST_PREZENTACJA_SPRZEDAZ");
const QString kZestaw = QStringLiteral("PV_TEST_SPRZEDAZ");

// The analysis action: completes the set and runs the generator with it, as the launcher's do.
class AkcjaAnalizy : public TvynAction
{
public:
    AkcjaAnalizy() : TvynAction(kAkcja) {}
    // Notes how it was called, fills in what the generator needs and passes the same parameter
    // object on. The generator's result goes back to the caller unchanged.
    QVariant Action(TvynParametry *p) override
    {
        ++uruchomienia;
        // Overwritten on each run, so it tells only about the latest one. DONT_OPEN_QUERY present
        // gives false, the value the first test expects.
        otwieraZapytanie = !p->Exs(QStringLiteral("DONT_OPEN_QUERY"));
        p->Ins(QStringLiteral("VIEW"), QStringLiteral("T_PV_SPRZEDAZ"));
        p->Ins(QStringLiteral("PARAM_SET"), kZestaw);
        p->Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
        p->Ins(QStringLiteral("GUI"), QStringLiteral("DEV_EXPRESS_PIVOT"));
        // A name given by the caller is kept; only a missing or empty one becomes pvSprzedaz.
        if (!p->Exs(QStringLiteral("FRAME_NAME")) || vyn::rtl::VarToStr(p->Val(QStringLiteral("FRAME_NAME"))).isEmpty())
            p->InsOvr(QStringLiteral("FRAME_NAME"), QStringLiteral("pvSprzedaz"));
        return IF->Exe(QStringLiteral("PRESENTATION_GENERATOR"), p);
    }
    // Static because the instance is handed over at registration and the tests keep no pointer to
    // it. The count is not reset between tests, so a test has to compare it with a value read
    // beforehand.
    static inline int uruchomienia = 0;
    static inline bool otwieraZapytanie = true;
};

// Prepares the process-wide state: actions, connection, table description and presentation set. It
// returns void, which the ASSERT macros inside require.
void przygotuj()
{
    static bool gotowe = false;
    if (gotowe)
        return;
    // Set before the work, so a setup that stops halfway at an ASSERT is not started again over
    // actions already registered.
    gotowe = true;
    common_db::prepare();
    if (!AppData)
        AppData = new TAppData();
    // The registrations come first because DB_CREATE and DB_CONNECT below are themselves run by
    // name.
    RejestrujAkcjePkgTarvo(IF);
    IF->ActReg(QStringLiteral("PREPARE_SQL"), vynNew<MakeSelectQuery>());
    IF->ActReg(QStringLiteral("GET_PRESENTATION_ENTITY_POIONTER"), vynNew<TvynPresentationEntity_Get_Pointer>());
    IF->ActReg(QStringLiteral("PRESENTATION_DO_REFRESH_WARUNEK"), vynNew<TvynPresentationEntity_Do_Refresh_Warunek>());
    IF->ActReg(kAkcja, vynNew<AkcjaAnalizy>());
    const vyn::fb::FbConnectParams db = TestDatabase::instance().params();
    TvynParametry p(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.Ins(QStringLiteral("USER"), db.user);
    p.Ins(QStringLiteral("PASSWORD"), db.password);
    p.Ins(QStringLiteral("DB_PATH"), db.database);
    p.Ins(QStringLiteral("CHARACTER_SET"), db.charset);
    p.Ins(QStringLiteral("REPEAT"), 1);
    ASSERT_EQ(IF->Exe(QStringLiteral("DB_CREATE"), &p).toInt(), 1);
    // The same CONNECT_NAME ties this call to the connection created above, and the action class
    // passes MAIN to the generator too.
    TvynParametry polacz(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    ASSERT_EQ(IF->Exe(QStringLiteral("DB_CONNECT"), &polacz).toInt(), 1);

    auto *t = new TvynDbTable(IF, QStringLiteral("T_PV_SPRZEDAZ"), QStringLiteral("PVS"));
    for (const char *f : {"ID", "DATA", "GRUPA", "KONTRAHENT", "ILOSC", "KWOTA", "SYSTEMOWY"})
        t->setPole(QString::fromLatin1(f));
    MTabel->add(t);
    auto *l = new TvynPresentationSetList(IF, kZestaw);
    // Adds one field to the set: parameters as key and value pairs, attributes as bare names.
    // Values are read as UTF-8 because captions such as "Ilość" need it.
    const auto dodaj = [l](const char *pole, std::initializer_list<std::pair<const char *, const char *>> parametry,
                           std::initializer_list<const char *> atrybuty = {}) {
        TvynMap<QString> p;
        for (const auto &[k, v] : parametry)
            p.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
        TvynSet<QString> a;
        for (const char *x : atrybuty)
            a.Ins(QString::fromLatin1(x));
        l->add(TvynPresentationSet(QStringLiteral("T_PV_SPRZEDAZ"), QString::fromLatin1(pole), p, a));
    };
    dodaj("DATA", {{"OPIS", "Data"}, {"AREA", "X"}}, {"GROUP_INTERVAL"});   // "X": neither list
    dodaj("GRUPA", {{"OPIS", "Grupa"}, {"AREA", "R"}});
    dodaj("KONTRAHENT", {{"OPIS", "Kontrahent"}});   // no AREA: a filter field
    // TREND is the attribute behind the single entry the first test finds in TrendFields. KWOTA
    // itself still appears just once in SortByFields.
    dodaj("KWOTA", {{"OPIS", "Kwota"}, {"AREA", "D"}}, {"TREND"});
    dodaj("ILOSC", {{"OPIS", "Ilość"}, {"AREA", "D"}, {"ALIAS", "Ilosc_Szt"}});   // the data set says ILOSC_SZT
    MPrezentacji->add(l);
    common_db::place("MI_PCZ", "PRZEDZIALY_CZASOWE",
                     common_db::fields({{"ID", dbfInteger}, {"OPIS", dbfText}, {"NUMER", dbfInteger}}));
}

// Counts straight from the database, through an attachment and read-only transaction of its own,
// to give the pivot's row count an independent figure. EXPECT is used since ASSERT cannot return
// from a function with a result. The -1 for an empty result cannot be mistaken for a real count.
int liczba(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction t(db, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbQuery q(t, sql);
    EXPECT_TRUE(q.open()) << sql.toStdString();
    return q.totalCount() > 0 ? q.value(0, 0).toInt() : -1;
}

// The launcher's parameters of the test analysis, with changes.
TvynMap<QString> parametry(const TAppMapa &zmiany)
{
    // The defaults go in first and the changes replace them through InsOvr, so passing TABELA, for
    // example, swaps V_RPRPRD_PRDBAZ for the caller's view while the other keys stay.
    TvynMap<QString> m;
    m.Ins(QStringLiteral("PREZENTACJA"), kAkcja);
    m.Ins(QStringLiteral("PARAM_SET"), kZestaw);
    m.Ins(QStringLiteral("FRAME_NAME"), QStringLiteral("pvSprzedaz"));
    m.Ins(QStringLiteral("TABELA"), QStringLiteral("V_RPRPRD_PRDBAZ"));
    m.Ins(QStringLiteral("DATA_FILTR"), QStringLiteral("DATA"));
    m.Ins(QStringLiteral("_@TITLE"), QStringLiteral("Analiza"));
    for (const auto &[k, v] : zmiany)
        m.InsOvr(k, v);
    return m;
}

// Takes the frame through its opening steps in order. Refreshing is not yet allowed after the
// constructor, so AfterCreate() has to come before anything that should load rows. The widget
// itself is not shown: a test that asks isVisible() must call show() first.
std::unique_ptr<TxfmDynPivot> otworz(const TAppMapa &zmiany = {})
{
    auto f = std::make_unique<TxfmDynPivot>(parametry(zmiany), TvynMap<QObject *>(), nullptr);
    f->AfterCreate();
    f->resize(1000, 600);
    f->BeforeShow();
    f->OnShow();
    return f;
}

class DynPivot : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { przygotuj(); }
    // The user is set again before each test. ID 7 is the one that shows up in the layout key
    // checked by the last test.
    void SetUp() override { AppData->Uzytkownik() = {{QStringLiteral("ID"), QStringLiteral("7")}}; }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

TEST_F(DynPivot, TakesTheGeneratedGridOverAndClassifiesItsFields)
{
    // Earlier tests may already have run the action, so only the difference is meaningful: one
    // opening, one run.
    const int przed = AkcjaAnalizy::uruchomienia;
    auto f = otworz();
    EXPECT_EQ(AkcjaAnalizy::uruchomienia, przed + 1);
    EXPECT_FALSE(AkcjaAnalizy::otwieraZapytanie);
    ASSERT_TRUE(f->pvMain);
    // The grid is made by the generator, and the frame then takes it into its own panel.
    EXPECT_EQ(f->pvMain->parentWidget(), f->paGrid);
    const PivotEngine *e = f->pvMain->engine();
    const auto nazwy = [e](const std::vector<int> &pola) {
        QStringList n;
        // Upper case makes the comparison independent of spelling: the alias is given as Ilosc_Szt
        // while the data set says ILOSC_SZT.
        for (int p : pola)
            n << e->field(p).fieldName.toUpper();
        return n;
    };
    // KONTRAHENT, which has no AREA, is listed beside the row field GRUPA. DATA, with its unknown
    // area "X", is in neither this list nor the next.
    EXPECT_EQ(nazwy(f->SortFields), (QStringList{QStringLiteral("GRUPA"), QStringLiteral("KONTRAHENT")}));
    EXPECT_EQ(nazwy(f->SortByFields), (QStringList{QStringLiteral("KWOTA"), QStringLiteral("ILOSC_SZT")}));
    // ASSERT, because front() on an empty vector in the next line would be undefined.
    ASSERT_EQ(f->TrendFields.size(), 1u);
    EXPECT_EQ(e->field(f->TrendFields.front()).variation, PivotVariation::Percent);
    // Loaded once AfterCreate allowed it, and expanded.
    EXPECT_EQ(e->sourceRowCount(), 3000);
    EXPECT_TRUE(f->pvMain->collapsedGroups(PivotAxis::Rows).isEmpty());
    EXPECT_TRUE(f->SaRekordy());
}

// The analysis's name, as the launcher passes it, is its header and its tab's caption.
TEST_F(DynPivot, TheHeaderAndTabCarryTheAnalysisName)
{
    // The outer spaces, the dots and the Polish letters must all come through unchanged; a trim or
    // a Latin-1 conversion on the way would fail here.
    const QString nazwa = QStringLiteral(" · ANALIZA KOSZTÓW I PRZESTOJÓW · ");
    auto f = otworz({{QStringLiteral("_@TITLE"), nazwa}});
    EXPECT_EQ(f->stxTytul->text(), nazwa);
    EXPECT_EQ(f->getTitle(), nazwa);
    // isHidden() tells whether the panel was hidden explicitly. isVisible() would be false here in
    // any case, since the frame has not been shown.
    EXPECT_FALSE(f->paTitle->isHidden());
}

TEST_F(DynPivot, ConditionTextsCharacterForCharacter)
{
    // With PCZ_NUMER 1 the period itself adds no date condition, as the frames g and h below show,
    // so the dates in the text are the ones set by hand.
    auto f = otworz({{QStringLiteral("PCZ_NUMER"), QStringLiteral("1")}});
    f->ckOd->setChecked(true);
    f->dtOd->setDate(QDate(2013, 1, 1));
    f->ckDo->setChecked(true);
    f->dtDo->setDate(QDate(2013, 6, 30));
    // DateToStr decides the date format, so the expected text is built with the same function. The
    // comparison with fully written-out dates is made only where that format gives 2013-01-01.
    const QString od = vyn::rtl::DateToStr(QDate(2013, 1, 1)), do_ = vyn::rtl::DateToStr(QDate(2013, 6, 30));
    // Each condition reads operator, field and value, then the table between double colons. Two
    // conditions simply follow one another, the lower bound first.
    EXPECT_EQ(f->TekstWarunku(),
              QStringLiteral("WO_GE:DATA:") + od + QStringLiteral("::V_RPRPRD_PRDBAZ::WO_LE:DATA:") + do_
                  + QStringLiteral("::V_RPRPRD_PRDBAZ::"));
    if (od == u"2013-01-01") {
        EXPECT_EQ(f->TekstWarunku(),
                  QStringLiteral("WO_GE:DATA:2013-01-01::V_RPRPRD_PRDBAZ::WO_LE:DATA:2013-06-30::V_RPRPRD_PRDBAZ::"));
    }
    // Refreshed through the entity: only the first half of 2013.
    f->Refresh(0);
    // BETWEEN includes both ends, which matches the pair WO_GE and WO_LE.
    const int ile =
        liczba(QStringLiteral("SELECT COUNT(*) FROM T_PV_SPRZEDAZ WHERE DATA BETWEEN '2013-01-01' AND '2013-06-30'"));
    // Lets queued events run before the row count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(f->pvMain->engine()->sourceRowCount(), ile);

    // A date that is not ticked takes no part, whatever its editor still holds, so with both off
    // the text is empty.
    f->ckOd->setChecked(false);
    f->ckDo->setChecked(false);
    EXPECT_EQ(f->TekstWarunku(), QString());
    // PI_SESJA 12 becomes the list "0,12", and the condition names the view passed in TABELA. Only
    // the text is checked for this frame, not its rows.
    auto g = otworz({{QStringLiteral("PCZ_NUMER"), QStringLiteral("1")},
                     {QStringLiteral("WARUNEK_ROZLICZENIE"), QStringLiteral("1")},
                     {QStringLiteral("PI_SESJA"), QStringLiteral("12")},
                     {QStringLiteral("TABELA"), QStringLiteral("V_ECZ_ROZLICZENIE")}});
    EXPECT_EQ(g->TekstWarunku(), QStringLiteral("WO_IN:SESJA_ROZLICZENIE:0,12::V_ECZ_ROZLICZENIE::"));
    // A caller's condition joins the period's.
    auto h = otworz({{QStringLiteral("PCZ_NUMER"), QStringLiteral("1")},
                     {QStringLiteral("WARUNEK"), QStringLiteral("WO_EQ:GRUPA:Oleje::T_PV_SPRZEDAZ::")}});
    EXPECT_EQ(h->TekstWarunku(), QStringLiteral("WO_EQ:GRUPA:Oleje::T_PV_SPRZEDAZ::"));
    QCoreApplication::processEvents();
    // No Refresh() is called for this frame, so the count shows that the caller's condition
    // already applies to the load made on opening.
    EXPECT_EQ(h->pvMain->engine()->sourceRowCount(),
              liczba(QStringLiteral("SELECT COUNT(*) FROM T_PV_SPRZEDAZ WHERE GRUPA = 'Oleje'")));
}

TEST_F(DynPivot, LocksSwitchesAndHelp)
{
    auto f = otworz({{QStringLiteral("DONT_MOVE"), QStringLiteral("1")},
                     {QStringLiteral("_@HIDE_FILTERS"), QStringLiteral("1")},
                     {QStringLiteral("HELP_LINK"), QStringLiteral("pomoc/analizy.html")}});
    // isVisible() is true only when the parents are shown too, so without this call the checks for
    // hidden controls would pass for the wrong reason.
    f->show();
    EXPECT_FALSE(f->pvMain->fieldsMovable());
    // The lock holds for a direct call as well: dropField() itself refuses the move to the column
    // area.
    EXPECT_FALSE(f->pvMain->dropField(f->SortFields.front(), PivotArea::Column));
    EXPECT_FALSE(f->sbKolumny->isVisible());
    EXPECT_FALSE(f->paFilters->isVisible());
    EXPECT_TRUE(f->sbPomoc->isVisible());
    EXPECT_EQ(f->LinkPomocy(), QStringLiteral("pomoc/analizy.html"));
    // The counterpart without locks, where everything hidden above except the help button must be
    // visible. A HELP_LINK of "0" counts as no link, so that button stays hidden.
    auto g = otworz({{QStringLiteral("HELP_LINK"), QStringLiteral("0")}});
    g->show();
    EXPECT_TRUE(g->pvMain->fieldsMovable());
    EXPECT_TRUE(g->sbKolumny->isVisible());
    EXPECT_TRUE(g->paFilters->isVisible());
    EXPECT_FALSE(g->sbPomoc->isVisible());
}

TEST_F(DynPivot, APeriodChangeDuringConstructionLoadsNothing)
{
    // PCZ_NUMER 5 (this year) ticks both dates while constructing: no refresh reaches the entity
    // before AfterCreate, and the generator left the query closed.
    TxfmDynPivot f(parametry({{QStringLiteral("PCZ_NUMER"), QStringLiteral("5")}}), TvynMap<QObject *>(), nullptr);
    // The grid already exists at this point, so the zero rows below mean that nothing was loaded,
    // not that there was nothing to load into. otworz() would not do here because it goes on to
    // AfterCreate().
    ASSERT_TRUE(f.pvMain);
    EXPECT_FALSE(f.RefreshAllowed);
    EXPECT_EQ(f.pvMain->engine()->sourceRowCount(), 0);
}

TEST_F(DynPivot, RefreshesItsOwnEntityAndAReopenedAnalysisReachesItsNewGrid)
{
    auto f = otworz();
    // Copied now, because the frame is destroyed further down and its name is still needed for the
    // lookup.
    const QString pierwsza = f->FrameName;
    auto g = otworz();   // the same name is taken: the generator names the second one anew
    EXPECT_NE(g->FrameName, pierwsza);
    // Two open copies of one analysis must each be reachable under their own name; a lookup
    // leading to the other grid would refresh the wrong tab.
    EXPECT_EQ(TvynPresentationEntityManager::getObject(g->FrameName)->getPointer(), g->pvMain);
    f.reset();   // its tab closed
    // Destroying the frame also removes its entity from the manager, so no entry is left pointing
    // to a deleted grid.
    EXPECT_EQ(TvynPresentationEntityManager::getObject(pierwsza), nullptr);
    auto h = otworz();
    ASSERT_TRUE(h->pvMain);
    EXPECT_EQ(TvynPresentationEntityManager::getObject(h->FrameName)->getPointer(), h->pvMain);
    // The row count alone would not show which grid was reached, so the pointer is compared first.
    // This refresh then confirms that the reopened analysis holds all 3000 rows.
    h->Refresh(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(h->pvMain->engine()->sourceRowCount(), 3000);
}

TEST_F(DynPivot, LayoutsKeyedByThePresentation)
{
    auto f = otworz();
    // The key depends on the user from SetUp(), ID 7, and on the presentation. The file name joins
    // the two, "user_7_qpv" and then the action name, so another analysis of the same user gets a
    // different file.
    const TxUkladyAnalizKlucz k = f->KluczUkladow();
    EXPECT_EQ(k.Mi, QStringLiteral("7000"));
    EXPECT_EQ(k.Plik, QStringLiteral("user_7_qpv") + kAkcja + QStringLiteral("_.vyn"));
    EXPECT_EQ(k.Dodatkowe.at(QStringLiteral("PREZENTACJA")), kAkcja);
    // Both switches are on for this frame, so the key is not confined to the user's own layouts.
    EXPECT_TRUE(k.MenuWszystkich);
    EXPECT_TRUE(k.DomyslnyInnych);
}
