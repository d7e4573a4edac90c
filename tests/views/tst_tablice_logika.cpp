// SPDX-License-Identifier: GPL-3.0-or-later
// The main list's logic object (add through another identifier's edit form, keys from the address
// generator) and the action "HIDE_COLUMNS" over a grid table view.

#include "TabliceTestSupport.h"

#include "GridBandedTableView.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynQuantumGridTools.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using tablice_test::id;

// A view with columns bound to MSZ_KOD, MSZ_NAZWA and NAZWA; MSZ_NAZWA grouped and sorted descending.
template <class V = vyn::widgets::GridTableView>
std::unique_ptr<V> widok()
{
    auto v = std::make_unique<V>();
    // NAZWA is also the tail of MSZ_NAZWA, so a plain substring search for the field name would
    // hide column 2 when only column 1 is named.
    for (const char *pole : {"MSZ_KOD", "MSZ_NAZWA", "NAZWA"})
        v->addColumn(tablice_test::kolumna(pole));
    // Column 1 is both grouped and sorted, so hiding it has something to undo in each respect;
    // column 2 is only sorted and column 0 neither.
    v->setColumnGroupIndex(1, 0);
    v->setSortKeys({{1, Qt::DescendingOrder}, {2, Qt::AscendingOrder}});
    return v;
}

QVariant ukryj(QObject *grid, const QString *nazwy)
{
    // The action is registered once per process. The container must be checked first: the second
    // half looks inside it and runs only when it exists.
    if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
        || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
        IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
    TvynParametry p;
    // A null pointer leaves the parameter out altogether, so the tests can tell a missing GRID or
    // FIELD_NAMES from one that is present.
    if (grid)
        p.Obiekty.InsOvr(QStringLiteral("GRID"), grid);
    if (nazwy)
        p.InsOvr(QStringLiteral("FIELD_NAMES"), *nazwy);
    return IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
}

bool ukryta(const vyn::widgets::GridTableView &v, int k)
{
    const auto klucze = v.sortKeys();
    const bool sortowana = std::any_of(klucze.begin(), klucze.end(), [k](const auto &s) { return s.column == k; });
    const auto c = v.column(k);
    // Hiding means four things at once: not visible, not offered for customizing, not grouped and
    // not sorted. A column that is invisible but still a sort key matches neither wszystko nor nic
    // and fails the check below.
    const bool wszystko = !c.visible && !c.customizable && v.columnGroupIndex(k) < 0 && !sortowana;
    const bool nic = c.visible && c.customizable;
    EXPECT_TRUE(wszystko || nic) << "column " << k << " half hidden";
    return wszystko;
}

}   // namespace

TEST(HideColumns, UkrywaKolumnyMiedzyDwukropkami)
{
    const struct
    {
        const char *nazwy;
        std::array<bool, 3> ukryte;
    } przypadki[] = {
        {":MSZ_KOD:MSZ_NAZWA:", {true, true, false}},
        {"MSZ_KOD:MSZ_NAZWA", {false, false, false}},   // neither name between colons
        {":MSZ_NAZWA:", {false, true, false}},          // NAZWA alone is not named
        {":msz_kod:", {false, false, false}},           // case-sensitive
        {"", {false, false, false}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwy);
        // A new view for each case, because the action only hides: columns hidden by one case
        // would stay hidden in the next.
        auto v = widok();
        const QString nazwy = QString::fromLatin1(p.nazwy);
        // The result is true even when no name matches; it says that a table view was found, not
        // that a column was hidden.
        EXPECT_EQ(ukryj(v.get(), &nazwy), QVariant(true));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(ukryta(*v, k), p.ukryte[std::size_t(k)]) << k;
        if (!p.ukryte[1]) {
            EXPECT_EQ(v->columnGroupIndex(1), 0) << "an unnamed column keeps its grouping";
            EXPECT_EQ(v->sortKeys().size(), 2u);
        }
    }
}

TEST(HideColumns, BezWidokuTabeliNicNieZmienia)
{
    const QString nazwy = QStringLiteral(":MSZ_KOD:");
    // It has the same columns, grouping and sort keys as the plain view, so the false result comes
    // from the kind of view and not from its contents.
    auto pasmowy = widok<vyn::widgets::GridBandedTableView>();
    EXPECT_EQ(ukryj(pasmowy.get(), &nazwy), QVariant(false));
    EXPECT_TRUE(pasmowy->column(0).visible);
    QObject inny;
    EXPECT_EQ(ukryj(&inny, &nazwy), QVariant(false));
    EXPECT_EQ(ukryj(nullptr, &nazwy), QVariant(false));

    // No FIELD_NAMES: nothing hidden, still true; a hidden column is never shown again.
    auto v = widok();
    v->setColumnVisible(2, false);
    EXPECT_EQ(ukryj(v.get(), nullptr), QVariant(true));
    EXPECT_TRUE(v->column(0).visible);
    EXPECT_FALSE(v->column(2).visible);
}

// ---- LogMain ----

class LogMainTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { tablice_test::przygotuj(); }

    void SetUp() override
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_PRD_ZPR_PLN");
        for (const char *nazwa : {"MI_AGR", "MI_ZPR"})
            AppIF->Edits.InsOvr(id(nazwa),
                                [this, nazwa](int n, bool edycja, const QString &rekord, TAppMapa *params,
                                              TAppMapa *wartosci, QWidget *owner) {
                                    wywolania << QStringLiteral("%1 %2 %3 %4")
                                                     .arg(QString::fromLatin1(nazwa))
                                                     .arg(n)
                                                     .arg(edycja ? 1 : 0)
                                                     .arg(rekord);
                                    // Addresses are compared, not contents: Dodaj must hand over
                                    // the caller's own maps and not copies. this-> is needed below
                                    // because the lambda's parameter hides the member of the same
                                    // name.
                                    EXPECT_EQ(params, &parametry);
                                    EXPECT_EQ(wartosci, &this->wartosci);
                                    EXPECT_EQ(owner, &wlasciciel);
                                    // A value that Dodaj would not produce by itself, so getting
                                    // 77 back shows that the form's result is passed through.
                                    return 77;
                                });
    }
    void TearDown() override
    {
        for (const char *nazwa : {"MI_AGR", "MI_ZPR"})
            AppIF->Edits.InsOvr(id(nazwa), nullptr);
        AppData->Uzytkownik().erase(QStringLiteral("UPRAWNIENIA"));
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    LogMain log;
    QStringList wywolania;
    TAppMapa parametry{{QStringLiteral("X"), QStringLiteral("1")}};
    TAppMapa wartosci;
    QWidget wlasciciel;
};

TEST_F(LogMainTest, DodajPrzezFormularzWskazanegoIdentyfikatora)
{
    EXPECT_EQ(log.Identyfikator(), id("MI_MAIN"));
    wartosci[QStringLiteral("MISQL")] = QStringLiteral("MI_AGR");
    EXPECT_EQ(log.Dodaj(&parametry, &wartosci, &wlasciciel), 77);
    EXPECT_EQ(wywolania, QStringList{QStringLiteral("MI_AGR %1 0 0").arg(id("MI_AGR"))}) << "add mode, record 0";

    wywolania.clear();
    // MI_ZPR has an opener registered as well, so the 0 shows that LogMain itself refuses the
    // identifier, not that the form is missing.
    wartosci[QStringLiteral("MISQL")] = QStringLiteral("MI_ZPR");
    EXPECT_EQ(log.Dodaj(&parametry, &wartosci, &wlasciciel), 0);
    EXPECT_TRUE(wywolania.isEmpty()) << "another identifier opens nothing";
    EXPECT_EQ(komunikaty.count(), 0);

    wartosci.clear();
    EXPECT_EQ(log.Dodaj(&parametry, &wartosci, &wlasciciel), 0);
    // A null map is treated like a map without MISQL: result 0 and the same message, which makes
    // two messages in all.
    EXPECT_EQ(log.Dodaj(&parametry, nullptr, &wlasciciel), 0);
    EXPECT_TRUE(wywolania.isEmpty());
    ASSERT_EQ(komunikaty.count(), 2);
    EXPECT_EQ(komunikaty.messages().front().text, QStringLiteral("Brak parametru MISQL w LogMain!"));
    EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Plain);
}

TEST_F(LogMainTest, DodajBezPrawaProdukcjiOdmowioneZanimCosSieOtworzy)
{
    // Having no rights and having only other rights must both be refused, with one message and
    // before any form opens.
    for (const QString &prawa : {QString(), QStringLiteral("UPR_MGZ,UPR_ADM_KNF")}) {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
        komunikaty.clear();
        wartosci[QStringLiteral("MISQL")] = QStringLiteral("MI_AGR");
        EXPECT_LE(log.Dodaj(&parametry, &wartosci, &wlasciciel), 0) << prawa.toStdString();
        EXPECT_TRUE(wywolania.isEmpty());
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("uprawnień"))) << komunikaty.lastText().toStdString();
    }
    EXPECT_EQ(log.KodPrawa(TLog::Polecenie::Dodaj, QStringLiteral("0"), &wartosci), QStringLiteral("UPR_PRD_ZPR_PLN"));
}

TEST_F(LogMainTest, NowyKluczZGeneratoraAdresow)
{
    const int a = log.NewPKValue().toInt();
    const int b = log.NewPKValue().toInt();
    EXPECT_GT(a, 0);
    // The second key follows the first directly, which holds only while nothing else draws from
    // the generator between the two calls.
    EXPECT_EQ(b, a + 1);
}

// ---- Work on a back-end of its own ----

// The work decides the commit; a throw rolls back; every way out puts the records back on the
// default back-end.
TEST(WTransakcji, ZatwierdzaTylkoGdyPracaTegoChce)
{
    tablice_test::przygotuj();
    tablice_test::LogBezPraw log(id("MI_AGR"));
    TvynDbTech *domyslny = log.Tabela()->getDbT();
    // Counts through AppDM->DbT and not through the back-end given to the work. The commit ends
    // the read, so it does not stay open while the next case runs.
    const auto ile = [](int klucz) {
        QString n;
        AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM T_AGR WHERE ID = %1").arg(klucz), n, false);
        AppDM->DbT->CommitTrans();
        return n.toInt();
    };
    const struct
    {
        // Each case inserts its own key, so a row left by one case cannot affect the count of
        // another.
        int klucz;
        int wynikPracy;
        bool zatwierdz;
        bool rzuc;
        int wynik;
        int wierszy;
    } przypadki[] = {
        {9101, 5, true, false, 5, 1},
        {9102, 5, false, false, 5, 0},   // a positive result alone does not commit
        {9103, 0, true, false, 0, 1},    // a commit asked with a result of 0
        {9104, 5, true, true, 0, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.klucz);
        int wynik = 0;
        TvynDbTech *wPracy = nullptr;
        const auto praca = [&](TvynDbTech *dbt, bool &zatwierdz) {
            wPracy = dbt;
            EXPECT_EQ(log.Tabela()->getDbT(), dbt) << "the records work on the back-end given";
            // The row is inserted in every case, so the count afterwards depends only on whether
            // the work was committed or rolled back.
            EXPECT_GT(dbt->ModSql(QStringLiteral("INSERT INTO T_AGR (ID, KOD) VALUES (%1, 'WT')").arg(p.klucz)), 0);
            // Set before the throw, so case 9104 has already asked for a commit when it fails; the
            // exception must win and leave 0 rows.
            zatwierdz = p.zatwierdz;
            if (p.rzuc)
                throw std::runtime_error("work failed");
            return p.wynikPracy;
        };
        // The exception has to reach the caller after the rollback. wynik then keeps its initial
        // 0, the value the table expects for this case.
        if (p.rzuc)
            EXPECT_THROW(vyn::views::WTransakcji(log, praca), std::runtime_error);
        else
            wynik = vyn::views::WTransakcji(log, praca);
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_NE(wPracy, domyslny);
        EXPECT_EQ(log.Tabela()->getDbT(), domyslny);
        EXPECT_EQ(ile(p.klucz), p.wierszy);
    }
}
