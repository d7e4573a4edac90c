// SPDX-License-Identifier: GPL-3.0-or-later
// Presentation entities over the test database: query, refresh with a condition, key of the current
// record, the manager and the three actions; and layout forms.
#include "DataSet.h"
#include "FramesTestSupport.h"
#include "MessageRecorder.h"
#include "uvynDbConnectionActions.h"
#include "uvynDbQueryActions.h"
#include "uvynDbTable.h"
#include "uvynFormularz.h"
#include "uvynParametry.h"
#include "uvynPresentation.h"
#include "uvynSqlEngine.h"

#include <QWidget>

// Drives presentation entities through named actions against a live database and compares the
// exact SQL they send, the rows they show and the records they report. SetUp prepares the tables
// and registers the actions. encja then builds an entity from a parameter map and lists it with
// the manager, and akcjaNaEncji reaches it again by its FRAME_NAME, as a caller without the
// pointer would. Tests own their entities through unique_ptr while the manager only hands out raw
// pointers, so destroying an entity must also clear its entries. The form tests at the end check
// the same bond between a form and MFormularzy.
class Encje : public FramesTest
{
protected:
    void SetUp() override
    {
        k = kontaktyBaza();
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
        // runs without a connection.
        ASSERT_NE(polaczenieGlowne(), nullptr);
        akcja<MakeSelectQuery>(QStringLiteral("PREPARE_SQL"));
        akcja<TvynMakeQueryIBC>(QStringLiteral("GET_QUERY"));
        // The pointer is kept so that tests can read each SQL_QUERY text passed to this action and
        // compare the statement itself, not only its rows.
        zmiana = akcja<ZapisujacaTekst<TvynChangeQueryContent>>(QStringLiteral("CHANGE_QUERY_CONTENT"),
                                                                QStringLiteral("SQL_QUERY"));
        akcja<TvynPresentationEntity_Get_Pointer>(QStringLiteral("GET_PRESENTATION_ENTITY_POIONTER"));
        akcja<TvynPresentationEntity_Do_Refresh_Warunek>(QStringLiteral("PRESENTATION_DO_REFRESH_WARUNEK"));
        akcja<TvynPresentationEntity_Close_Data_Source>(QStringLiteral("PRESENTATION_CLOSE_DATA_SOURCE"));
    }

    // An entity over the contacts view of contractors 1 and 2 ("OSOBY": KATEGORIA <= 5, sorted).
    std::unique_ptr<TvynPresentationEntity> encja(const QString &nazwa, const QString &wariant = "OSOBY")
    {
        TvynParametry p;
        p.Obiekty.Ins(QStringLiteral("OWNER"), &okno);
        p.Ins(QStringLiteral("FRAME_NAME"), nazwa);
        p.Ins(QStringLiteral("VIEW"), k.widok);
        p.Ins(QStringLiteral("PARAM_SET"), k.lista);
        p.Ins(QStringLiteral("WARIANT"), wariant);
        // One condition is a group of six items, each closed by a colon: operator, field, value,
        // second value, table, flag. This one has no second value and no flag, and becomes "FK_KNT
        // IN ( 1,2 )".
        p.Ins(QStringLiteral("WARUNEK"), QString("WO_IN:FK_KNT:1,2::" + k.osoby + "::"));
        p.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
        // The map ends with this method while the entity lives on, so the constructor has to take
        // from it all that later refreshes need.
        auto e = std::make_unique<TvynPresentationEntity>(&reg, &p);
        // The result is ignored: when the name is taken the entity stays unlisted, yet the caller
        // still receives it.
        TvynPresentationEntityManager::addObject(nazwa, e.get());
        return e;
    }

    // Runs an action that finds its entity by name and returns its code: 1 for done, -1 for an
    // empty name, -2 when no entity is listed under it. WARUNEK is put in the map even when it is
    // empty.
    int akcjaNaEncji(const QString &akcja, const QString &nazwa, const QString &warunek = QString())
    {
        TvynParametry p(QStringLiteral("FRAME_NAME"), nazwa);
        p.Ins(QStringLiteral("WARUNEK"), warunek);
        return reg.Exe(akcja, &p).toInt();
    }

    // As a fixture member the owner window outlives the entities held by a test body.
    QWidget okno;
    Kontakty k;
    ZapisujacaTekst<TvynChangeQueryContent> *zmiana = nullptr;
};

TEST_F(Encje, OdswiezenieZWarunkiemIKluczRekordu)
{
    auto e = encja(QStringLiteral("OKN_LST"));
    vyn::rtl::DataSet *dane = e->getDataSource()->dataSet();
    ASSERT_NE(dane, nullptr);
    ASSERT_TRUE(dane->isActive());
    EXPECT_EQ(dane->totalCount(), 3);   // Piotr 4, Zofia 5, Anna 1: by surname, then first name descending
    EXPECT_EQ(e->getVisualSetName(), k.lista);

    TvynMap<QVariant> p;
    EXPECT_EQ(e->getId(p), 4);
    // The rows stand in the order 4, 5, 1, so this moves from the first row to the last.
    e->ustawFocus(QStringLiteral("1"));
    EXPECT_EQ(e->getId(p), 1);
    // With POPRZEDNI in the map getId answers for the row before the current one: the focus is on
    // 1, so the key is 5.
    p.Ins(QStringLiteral("POPRZEDNI"), QStringLiteral("1"));
    EXPECT_EQ(e->getId(p), 5);

    // The part that every statement below shares: the variant's condition, then the one given to
    // the constructor. Each builder adds its own blanks and the comparison is exact, so the double
    // blanks belong to the expected text.
    const QString poczatek = TvynSqlEngine::makeSelectClause(MPrezentacji->get(k.lista))
        + TvynSqlEngine::makeFromClause(MTabel->get(k.widok))
        + QStringLiteral(" WHERE KATEGORIA <= 5  AND FK_KNT IN ( 1,2 )  ");
    const QString warunek = TvynSqlEngine::zapiszWarunek("WO_EQ", "OKN.IMIE", "Anna", "", k.osoby);
    // The action's condition is added to the constructor's and does not replace it. The dataset
    // taken earlier stays in use, since dane shows the new row count.
    EXPECT_EQ(akcjaNaEncji(QStringLiteral("PRESENTATION_DO_REFRESH_WARUNEK"), "OKN_LST", warunek), 1);
    EXPECT_EQ(zmiana->wyslane.last(), poczatek + QStringLiteral(" AND OKN.IMIE = 'Anna' "));
    EXPECT_EQ(dane->totalCount(), 1);
    // Without POPRZEDNI getId is back to the current record, here the only one.
    p.Clr();
    EXPECT_EQ(e->getId(p), 1);

    // Called without an argument, doRefresh repeats the last added condition; an explicit empty
    // text drops it but leaves the constructor's condition in place.
    e->doRefresh();
    EXPECT_EQ(zmiana->wyslane.last(), poczatek + QStringLiteral(" AND OKN.IMIE = 'Anna' "));
    e->doRefresh(QString());
    EXPECT_EQ(zmiana->wyslane.last(), poczatek) << "no sort clause on a rebuilt query";
    EXPECT_EQ(dane->totalCount(), 3);

    // Closing leaves the dataset object alive and merely inactive, so refresh can open the same
    // one again.
    EXPECT_EQ(akcjaNaEncji(QStringLiteral("PRESENTATION_CLOSE_DATA_SOURCE"), "OKN_LST"), 1);
    EXPECT_FALSE(dane->isActive());
    e->refresh();
    EXPECT_TRUE(dane->isActive());
}

TEST_F(Encje, BezWarunkuWariantuWhereZWarunku)
{
    // BRAK brings no condition of its own, so the constructor's condition has to open the WHERE
    // clause and the refresh condition follows it with AND.
    auto e = encja(QStringLiteral("OKN_BEZ"), QStringLiteral("BRAK"));
    e->doRefresh(QStringLiteral("WO_EQ:OKN.ID:5::") + k.osoby + "::");
    // Three blanks precede AND: an IN condition ends with two and the joining text starts with
    // one.
    EXPECT_TRUE(
        zmiana->wyslane.last().endsWith(QStringLiteral("OKN.FK_KNT  WHERE FK_KNT IN ( 1,2 )   AND OKN.ID = 5 ")));
    EXPECT_EQ(e->getDataSource()->dataSet()->totalCount(), 1);
}

TEST_F(Encje, MenedzerIAkcje)
{
    auto e = encja(QStringLiteral("OKN_M"));
    auto drugi = encja(QStringLiteral("OKN_M2"));
    // A taken name is refused with -1 and the first entity keeps it.
    EXPECT_EQ(TvynPresentationEntityManager::addObject(QStringLiteral("OKN_M"), drugi.get()), -1);
    EXPECT_EQ(TvynPresentationEntityManager::getObject(QStringLiteral("OKN_M")), e.get());
    // Reading the counter also advances it, so two calls in a row differ by one whatever the
    // starting value.
    const int licznik = TvynPresentationEntityManager::getLicznik();
    EXPECT_EQ(TvynPresentationEntityManager::getLicznik(), licznik + 1);

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TvynParametry p(QStringLiteral("FRAME_NAME"), QStringLiteral("OKN_M"));
    // The entity exists, but the map names no control, so the action returns -2 and puts no
    // pointer in Obiekty.
    EXPECT_EQ(reg.Exe(QStringLiteral("GET_PRESENTATION_ENTITY_POIONTER"), &p).toInt(), -2) << "no control";
    EXPECT_FALSE(p.Obiekty.Exs(QStringLiteral("_PRESENTATION_ENTITY_POINTER")));
    EXPECT_EQ(akcjaNaEncji(QStringLiteral("PRESENTATION_CLOSE_DATA_SOURCE"), QString()), -1);

    // The destructor takes the entity out of the manager; otherwise the lookup by name would
    // return a dangling pointer.
    e.reset();
    EXPECT_EQ(TvynPresentationEntityManager::getObject(QStringLiteral("OKN_M")), nullptr);
    EXPECT_EQ(akcjaNaEncji(QStringLiteral("PRESENTATION_DO_REFRESH_WARUNEK"), "OKN_M"), -2);
    // Each of the three failed actions reports once, in call order. The plain getObject lookup of
    // a missing name adds no message.
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("TvynPresentationEntity_Get_Pointer - wskaźnik pusty"),
                           QStringLiteral("TvynPresentationEntity_Close_Data_Source - brak FRAME_NAME"),
                           QStringLiteral("TvynPresentationEntity_Do_Refresh_Warunki - wskaźnik entity jest pusty")}));
}

TEST_F(Encje, ZniszczonaZnikaTylkoZeSwoichWpisow)
{
    auto e = encja(QStringLiteral("OKN_W"));
    // The refused entity must not remove the entry of its namesake when it is destroyed, so
    // removal has to go by pointer and not by name.
    encja(QStringLiteral("OKN_W")).reset();   // a second entity of that name, refused by the manager
    EXPECT_EQ(TvynPresentationEntityManager::getObject(QStringLiteral("OKN_W")), e.get());

    auto inna = encja(QStringLiteral("OKN_W2"));
    // One entity can be listed under several names, and its destruction has to clear them all.
    TvynPresentationEntityManager::addObject(QStringLiteral("OKN_W3"), inna.get());
    inna.reset();
    EXPECT_EQ(TvynPresentationEntityManager::getObject(QStringLiteral("OKN_W2")), nullptr);
    EXPECT_EQ(TvynPresentationEntityManager::getObject(QStringLiteral("OKN_W3")), nullptr);
}

TEST_F(Encje, BrakZestawuIEncjaZalezna)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TvynParametry p(QStringLiteral("PARAM_SET"), QStringLiteral("NIE_MA"));
    p.Ins(QStringLiteral("FRAME_NAME"), QStringLiteral("X"));
    // An unknown set does not stop construction: the object exists with a null data source, which
    // callers have to check before using it.
    TvynPresentationEntity bez(&reg, &p);
    EXPECT_EQ(bez.getDataSource(), nullptr);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Błąd w TvynPresentationEntity: PARAMS_SET NIE_MA nie istnieje"));

    // The master has to be listed before the dependent entity is built, because ZALEZNA gives only
    // its name. Being declared first, it is also destroyed last.
    auto master = encja(QStringLiteral("KNT_MASTER"));
    TvynParametry z;
    z.Obiekty.Ins(QStringLiteral("OWNER"), &okno);
    z.Ins(QStringLiteral("FRAME_NAME"), QStringLiteral("OKN_ZAL"));
    z.Ins(QStringLiteral("VIEW"), k.widok);
    z.Ins(QStringLiteral("PARAM_SET"), k.lista);
    z.Ins(QStringLiteral("ZALEZNA"), QStringLiteral("KNT_MASTER"));
    // Table and field, then the parameter name after the colon. The table is replaced by its
    // alias, which gives "OKN.ID=:OKN_ID".
    z.Ins(QStringLiteral("ZALEZNA_POLE"), QStringLiteral("T_FR_OSOBY_KONTAKTOWE.ID:OKN_ID"));
    z.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    TvynPresentationEntity zalezna(&reg, &z);
    // The constructor writes its results back into the caller's map: the master's data source and
    // the clause it built.
    EXPECT_EQ(z.Obiekty.Val(QStringLiteral("DATA_SOURCE")), master->getDataSource());
    EXPECT_EQ(z.Val(QStringLiteral("_WHERE_CLAUSE")).toString(), QStringLiteral(" WHERE OKN.ID=:OKN_ID "));
    EXPECT_EQ(zalezna.getDataSource()->dataSet()->totalCount(), 1) << "follows the master's current record";
}

// --- layout forms ---

namespace {

// Keeps the received values in a map, so a test can see what the fill action hands over and change
// what the read action gets back.
class FormularzTestowy : public TvynFormularz
{
public:
    using TvynFormularz::TvynFormularz;
    void wypelnij(TvynMap<QString> *params, TvynMap<QObject *> *) override { wartosci = *params; }
    TvynMap<QString> pobierz() override { return wartosci; }
    TvynMap<QString> wartosci;
};

}   // namespace

TEST(Formularze, WypelnienieIOdczyt)
{
    TvynMap<QString> nazwa(QStringLiteral("PRESENTATION"), QStringLiteral("KNT_EDC"));
    TvynMap<QObject *> obiekty;
    auto f = std::make_unique<FormularzTestowy>(&nazwa, &obiekty);
    MFormularzy->add(f.get());

    TvynMap<QString> p(QStringLiteral("PRESENTATION"), QStringLiteral("KNT_EDC"));
    p.Ins(QStringLiteral("KOD"), QStringLiteral("K1"));
    p.Ins(QStringLiteral("NAZWA"), QStringLiteral("Alfa"));
    // PRESENTATION serves only to find the form and is not passed on, so two of the three entries
    // arrive.
    EXPECT_EQ(TvynFormularzWypelnij().Action(&p, &obiekty), 1);
    EXPECT_EQ(f->wartosci.Size(), 2u);
    EXPECT_FALSE(f->wartosci.Exs(QStringLiteral("PRESENTATION")));

    f->wartosci.Ins(QStringLiteral("UWAGI"), QStringLiteral("x"));
    TvynMap<QString> odczyt(QStringLiteral("PRESENTATION"), QStringLiteral("KNT_EDC"));
    odczyt.Ins(QStringLiteral("STARE"), QStringLiteral("1"));
    // Reading replaces the whole content of the map: STARE goes, and KOD, NAZWA and UWAGI make
    // three.
    EXPECT_EQ(TvynFormularzPobierz().Action(&odczyt, nullptr), 1);
    EXPECT_EQ(odczyt.Size(), 3u);
    EXPECT_FALSE(odczyt.Exs(QStringLiteral("STARE")));

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    f.reset();
    TvynMap<QString> poZniszczeniu(QStringLiteral("PRESENTATION"), QStringLiteral("KNT_EDC"));
    poZniszczeniu.Ins(QStringLiteral("KOD"), QStringLiteral("K1"));
    // For a name no longer registered the read action returns -2 and leaves the map empty, whereas
    // the fill action without a name returns -1 and leaves its map as it was.
    EXPECT_EQ(TvynFormularzPobierz().Action(&poZniszczeniu, nullptr), -2);
    EXPECT_EQ(poZniszczeniu.Size(), 0u);
    TvynMap<QString> bezNazwy(QStringLiteral("KOD"), QStringLiteral("K1"));
    EXPECT_EQ(TvynFormularzWypelnij().Action(&bezNazwy, &obiekty), -1);
    EXPECT_EQ(bezNazwy.Size(), 1u);
    EXPECT_EQ(komunikaty.texts(),
              QStringList({QStringLiteral("Nie znaleziono zadanej prezentacji w MFormularzy"),
                           QStringLiteral("Nie przekazano parametru PRESENTATION w metodzie TvynFormularzWypelnij")}));
}

TEST(Formularze, DrugiONazwieZajetejNieWyrejestrowujePierwszego)
{
    TvynMap<QString> nazwa(QStringLiteral("PRESENTATION"), QStringLiteral("KNT_DWA"));
    auto pierwszy = std::make_unique<FormularzTestowy>(&nazwa, nullptr);
    MFormularzy->add(pierwszy.get());
    auto drugi = std::make_unique<FormularzTestowy>(&nazwa, nullptr);
    MFormularzy->add(drugi.get());   // the name is taken: the first stays
    // If the destructor removed its entry by name alone, the first form would vanish from
    // MFormularzy while still alive.
    drugi.reset();
    EXPECT_EQ(MFormularzy->get(QStringLiteral("KNT_DWA")), pierwszy.get());
    pierwszy.reset();
    EXPECT_EQ(MFormularzy->get(QStringLiteral("KNT_DWA")), nullptr);
}
