// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevGridTest.h"

#include "EditItem.h"
#include "TestDatabase.h"
#include "uvynAction.h"
#include "uvynDbAction.h"
#include "uvynDbConnectionActions.h"
#include "uvynDbQueryActions.h"
#include "uvynDbTable.h"
#include "uvynDomena.h"
#include "uvynEditRepository.h"
#include "uvynInterface.h"
#include "uvynKodyBledowFirebird.h"
#include "uvynLogLista.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"
#include "uvynSystemLog.h"

namespace {

// CHANGE_QUERY_CONTENT that keeps every statement it runs.
class ZapisujacaZmiana : public TvynChangeQueryContent
{
public:
    // Stores the statement before passing it on, so one that fails in the base class is still in
    // the list. A test can then see what was sent as well as what succeeded.
    QVariant Action(TvynParametry *p) override
    {
        DevGridStatements() << vyn::rtl::VarToStr(p->Val(QStringLiteral("SQL_QUERY")));
        return TvynChangeQueryContent::Action(p);
    }
    // One list for the whole program, reachable without the instance that the registry holds. It
    // would keep growing from test to test if the fixture's constructor did not empty it.
    static QStringList &DevGridStatements()
    {
        static QStringList lista;
        return lista;
    }
};

// The action stays owned here until ActReg accepts it. On false the unique_ptr deletes it on
// return; on true release() gives it up, and deleting it here as well would leave the registry
// with a dangling pointer.
template <class T>
void zarejestruj(TvynInterface *registry, const char *nazwa)
{
    std::unique_ptr<T> akcja(vynNew<T>());
    if (registry->ActReg(QString::fromLatin1(nazwa), akcja.get()))
        akcja.release();
}

// Describes a fixture table as pairs of field name and parameter text, where the text is a run of
// KEY=value items each closed by a comma. The field is declared before its parameters are set. The
// description is handed to MTabel and is not deleted here. Names are read as Latin-1 and
// parameters as UTF-8, so captions may hold Polish letters.
void tabela(TvynInterface *registry, const char *nazwa, const char *alias,
            std::initializer_list<std::pair<const char *, const char *>> pola)
{
    auto *t = new TvynDbTable(registry, QString::fromLatin1(nazwa), QString::fromLatin1(alias));
    for (const auto &[pole, parametry] : pola) {
        t->setPole(QString::fromLatin1(pole));
        t->setParametry(QString::fromLatin1(pole), QString::fromUtf8(parametry));
    }
    MTabel->add(t);
}

}   // namespace

DevGridTest::DevGridTest() : log(std::make_unique<TvynLogLista>())
{
    // The registry is shared by all tests but the log belongs to this one, so each test starts
    // with a log and a statement list of its own.
    registry().Log->Przekieruj(log.get());
    statements().clear();
    owner.resize(640, 320);
}

DevGridTest::~DevGridTest()
{
    // The registry outlives the fixture, and the log is destroyed right after this body. Without
    // the reset the registry would go on writing to a deleted object.
    registry().Log->Przekieruj(nullptr);
}

TvynInterface &DevGridTest::registry()
{
    static TvynInterface *const r = [] {
        auto *registry = new TvynInterface;   // lives as long as the program, as in the program
        zarejestruj<TvynDbCreateIBC>(registry, "DB_CREATE");
        zarejestruj<TvynMakeQueryIBC>(registry, "GET_QUERY");
        // The recording subclass takes the name of the ordinary action, so whatever the grid runs
        // through CHANGE_QUERY_CONTENT ends up in statements().
        zarejestruj<ZapisujacaZmiana>(registry, "CHANGE_QUERY_CONTENT");
        zarejestruj<TvynKodyBledowFirebird_Action>(registry, "KODY_BLEDOW_FIREBIRD");
        zarejestruj<TvynGetDisplayFormat>(registry, "GET_EDIT_DISPLAY_FORMAT");
        zarejestruj<MakeSelectQuery>(registry, "PREPARE_SQL");
        zarejestruj<TvynPreapareDbValue>(registry, "PREAPARE_DB_VALUE");
        zarejestruj<TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter>(registry,
                                                                             "LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER");
        return registry;
    }();
    return *r;
}

QStringList &DevGridTest::statements()
{
    return ZapisujacaZmiana::DevGridStatements();
}

vyn::widgets::EditRepository &DevGridTest::repository()
{
    static vyn::widgets::EditRepository *const r = [] {
        auto *repozytorium = new vyn::widgets::EditRepository;   // as the data module's, for the program
        // The format has two sections parted by a semicolon, the second for negative amounts. The
        // footer test relies on both being there.
        repozytorium->createItem(QStringLiteral("WALUTA"), vyn::widgets::EditKind::Currency)
            ->changeProperties(
                [](vyn::widgets::EditProperties &p) { p.displayFormat = QStringLiteral(",0.00 zł;-,0.00 zł"); });
        return repozytorium;
    }();
    return *r;
}

void DevGridTest::SetUpTestSuite()
{
    // googletest calls this for every suite built on the fixture, while the connection and the
    // descriptions last for the whole process. The table serves as the marker that the work is
    // done. It is added after the connection check, so a failed connection leaves no marker and
    // the next suite tries again.
    if (MTabel->get(QStringLiteral("T_GE_TOWAR")))
        return;
    TvynEditRepository::setRepository(&repository());
    const vyn::fb::FbConnectParams db = TestDatabase::instance().params();
    TvynParametry p(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.Ins(QStringLiteral("USER"), db.user);
    p.Ins(QStringLiteral("PASSWORD"), db.password);
    p.Ins(QStringLiteral("DB_PATH"), db.database);
    p.Ins(QStringLiteral("CHARACTER_SET"), db.charset);
    p.Ins(QStringLiteral("REPEAT"), 1);
    ASSERT_EQ(registry().Exe(QStringLiteral("DB_CREATE"), &p).toInt(), 1);

    auto *domena = vynNew<TvynDomena>(QStringLiteral("D_GE_25"));
    domena->setTypDanych(QStringLiteral("FT_STR"));
    domena->setSzerokosc(25);
    MDomen->add(domena);
    tabela(&registry(), "T_GE_TOWAR", "GT",
           {{"ID", "TYP=FT_INT, OPIS=Identyfikator,"},
            {"KOD", "TYP=FT_STR, OPIS=Kod,"},
            {"NAZWA", "TYP=FT_STR, OPIS=Nazwa,"},
            {"GRUPA", "TYP=FT_STR, OPIS=Grupa,"},
            {"CENA", "TYP=FT_FLOAT, OPIS=Cena,"},
            {"NUMER", "TYP=FT_INT, OPIS=Numer,"},
            {"DODANO", "TYP=FT_DATETIME, OPIS=Dodano,"}});
    MTabel->get(QStringLiteral("T_GE_TOWAR"))->setDomena(QStringLiteral("NAZWA"), QStringLiteral(" D_GE_25"));
    // The attribute sits on the table's field, not on a presentation set, so it applies to every
    // list that shows GRUPA from this table.
    MTabel->get(QStringLiteral("T_GE_TOWAR"))->setAtrybuty(QStringLiteral("GRUPA"), QStringLiteral("NIEDOSTEPNE,"));
    tabela(&registry(), "T_GE_CZTERY", "GC", {{"ID", "TYP=FT_INT,"}, {"KOD", "TYP=FT_STR,"}});
    tabela(&registry(), "T_GE_DUZA", "GD", {{"ID", "TYP=FT_INT,"}, {"KOD", "TYP=FT_STR,"}, {"ILOSC", "TYP=FT_INT,"}});
}

QString DevGridTest::list(std::initializer_list<Zestaw> zestawy)
{
    // The lists stay in MPrezentacji after the test that made them, so the counter gives each a
    // fresh name: PRES_GE_1, PRES_GE_2 and so on.
    static int licznik = 0;
    const QString nazwa = QStringLiteral("PRES_GE_") + QString::number(++licznik);
    auto *l = new TvynPresentationSetList(&registry(), nazwa);
    for (const Zestaw &z : zestawy) {
        TvynMap<QString> parametry;
        for (const auto &[k, v] : z.parametry)
            parametry.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
        TvynSet<QString> atrybuty;
        for (const char *a : z.atrybuty)
            atrybuty.Ins(QString::fromLatin1(a));
        l->add(TvynPresentationSet(QString::fromLatin1(z.tabela), QString::fromLatin1(z.pole), parametry, atrybuty));
    }
    MPrezentacji->add(l);
    return nazwa;
}

// Registers the sets as a new list and builds the entity from a parameter map that names it: list
// PRES_GE_1 gives the frame name frPRES_GE_1. The widget passed as OWNER is a fixture member, so
// the entity must not be kept beyond the test.
std::unique_ptr<TvynDevGridEntity> DevGridTest::entity(std::initializer_list<Zestaw> zestawy, const Klucze &klucze,
                                                       const char *widok)
{
    const QString nazwa = list(zestawy);
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
    p.Ins(QStringLiteral("FRAME_NAME"), QString(QStringLiteral("fr") + nazwa));
    p.Ins(QStringLiteral("VIEW"), QString::fromLatin1(widok));
    p.Ins(QStringLiteral("PARAM_SET"), nazwa);
    p.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    // The test's own keys go in last and through InsOvr, unlike the defaults above, so a key may
    // repeat one of them.
    for (const auto &[k, v] : klucze)
        p.InsOvr(QString::fromLatin1(k), QString::fromUtf8(v));
    return std::make_unique<TvynDevGridEntity>(&registry(), &p);
}

bool DevGridTest::loggedError(const QString &text) const
{
    // The level mark and the text must stand in the same line; a warning with the same text does
    // not count. The comparison is case sensitive.
    for (const QString &line : log->Linie())
        if (line.contains(QLatin1String("| ERROR |")) && line.contains(text))
            return true;
    return false;
}
