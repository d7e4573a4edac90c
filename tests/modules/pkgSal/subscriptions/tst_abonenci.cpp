// SPDX-License-Identifier: GPL-3.0-or-later
// The subscribers' logic on the test program's database: a contractor once per subscription, the term's
// order, several contractors saved at once with the settings entered once, and the add that chooses
// contractors before the editor opens.

#include "SalTestSupport.h"
#include "uLogAbn2knt.h"

#include <gtest/gtest.h>

namespace abonenci_test {

using namespace sal_test;

// Draws a key from the generator and puts it in for %1. QString::arg replaces each occurrence of
// the lowest marker, so key 57 gives both ID 57 and code 'AU57', which keeps codes as distinct as
// the keys. Any other marker must be filled before the text gets here, or it would reach the
// database as it stands.
int nowy(const char *generator, const QString &sql)
{
    const int id = klucz(generator);
    wykonaj(sql.arg(id));
    return id;
}

// Gives each test one service with two subscriptions to it. The helpers insert straight into the
// tables, past the logic under test, so a test can set up rows that the logic itself might refuse.
class Abonenci : public ListaTest
{
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        // The service comes before the subscriptions, because abonament() writes this key into
        // FK_PRD; in the other order it would write 0.
        usluga = nowy("G_PRD_ID",
                      QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, USLUGA) VALUES (%1, 'AU%1', "
                                     "'Usługa', 1)"));
        abn = abonament();
        drugi = abonament();
    }
    int abonament()
    {
        // The two-argument arg() works in one pass: %1 is replaced by the text "%1" and %2 by the
        // service's key, so the first marker survives for nowy() to fill. A plain arg(usluga)
        // would put the service's key in as the subscription's ID.
        return nowy("G_ABN_ID",
                    QStringLiteral("INSERT INTO ABONAMENTY (ID, FK_PRD, KOD, NAZWA, SYGNATURA, FK_SZP) "
                                   "VALUES (%1, %2, 'AB%1', 'Ab', 'AB', 1)")
                        .arg(QStringLiteral("%1"), QString::number(usluga)));
    }
    int kontrahent()
    {
        return nowy("G_KNT_ID", QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'KA%1', 'K')"));
    }
    // The term is fixed to the whole of 2013; the result is the key of the new ABN_2_KNT row, not
    // the contractor's.
    int zapisany(int abonament, int knt)
    {
        return nowy("G_ABN2KNT_ID",
                    QStringLiteral("INSERT INTO ABN_2_KNT (ID, FK_ABN, FK_KNT, DATA_OD, DATA_DO) "
                                   "VALUES (%1, %2, %3, '2013-01-01', '2013-12-31')")
                        .arg(QStringLiteral("%1"), QString::number(abonament), QString::number(knt)));
    }
    // Dates travel as plain text, so a case can also pass "jutro" or nothing at all. There is no
    // ID in the map, because the check takes the row's key as its own argument.
    TAppMapa wartosci(int abonament, int knt, const char *od, const char *doDnia) const
    {
        return {{QStringLiteral("FK_ABN"), QString::number(abonament)},
                {QStringLiteral("FK_KNT"), QString::number(knt)},
                {QStringLiteral("DATA_OD"), QLatin1String(od)},
                {QStringLiteral("DATA_DO"), QLatin1String(doDnia)}};
    }
    int usluga = 0;
    int abn = 0;
    int drugi = 0;
    LogAbn2knt logika;
};

// Runs the check over a table of cases. The stored row belongs to staly on abn, while wolny is on
// no subscription, so with wolny the dates alone decide the result.
TEST_F(Abonenci, AContractorStandsOnceOnASubscriptionAndItsTermIsInOrder)
{
    const int staly = kontrahent();
    const int wiersz = zapisany(abn, staly);
    const int wolny = kontrahent();
    // The expected texts are fetched by error code, so the table can pair each code with its
    // message; the first two are compared with their full wording at the end.
    const QString duplikat = logika.ListaBledow(-301, QString());
    const QString daty = logika.ListaBledow(-302, QString());
    const QString zla = logika.ListaBledow(-303, QString());
    struct Przypadek
    {
        // klucz is "0" for a row not yet stored, otherwise the key of the row being saved. wynik
        // is 1 for a pass or the negative error code, and teksty holds the messages that must
        // appear, none for a pass.
        const char *nazwa;
        QString klucz;
        TAppMapa wartosci;
        int wynik;
        QStringList teksty;
    };
    // The duplicate rule ignores the term: 2014 is refused although 2013 is what is stored. It
    // leaves out the row being saved, so the stored key passes and 999999 with the same values
    // does not. It also comes before the dates: the duplicate whose end precedes its start gives
    // -301 and one message. Equal start and end dates pass.
    const Przypadek przypadki[] = {
        {"the same contractor again",
         QStringLiteral("0"),
         wartosci(abn, staly, "2014-01-01", "2014-12-31"),
         -301,
         {duplikat}},
        {"in another subscription", QStringLiteral("0"), wartosci(drugi, staly, "2013-01-01", "2013-12-31"), 1, {}},
        {"the stored row saved unchanged",
         QString::number(wiersz),
         wartosci(abn, staly, "2013-01-01", "2013-12-31"),
         1,
         {}},
        {"another row with the stored contractor",
         QStringLiteral("999999"),
         wartosci(abn, staly, "2013-01-01", "2013-12-31"),
         -301,
         {duplikat}},
        {"start equals end", QStringLiteral("0"), wartosci(abn, wolny, "2013-05-01", "2013-05-01"), 1, {}},
        {"end a day before start", QStringLiteral("0"), wartosci(abn, wolny, "2013-05-02", "2013-05-01"), -302, {daty}},
        {"duplicate with wrong dates",
         QStringLiteral("0"),
         wartosci(abn, staly, "2013-05-02", "2013-05-01"),
         -301,
         {duplikat}},
        {"a text that is no date", QStringLiteral("0"), wartosci(abn, wolny, "jutro", "2013-05-01"), -303, {zla}},
        {"no end date", QStringLiteral("0"), wartosci(abn, wolny, "2013-05-01", ""), -303, {zla}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Messages pile up across cases, so they are dropped first; otherwise the texts of an
        // earlier refusal would be compared with this case.
        komunikaty.clear();
        // The check takes a pointer to a changeable map, while the table is const, so it works on
        // a copy.
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(logika.SprawdzPoprawnosc(p.klucz, &w, pole, false, false), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        EXPECT_TRUE(pole.isEmpty());
    }
    // Without the literal wording the loop would prove little, since both of its sides come from
    // the same ListaBledow call.
    EXPECT_EQ(duplikat,
              QStringLiteral(
                  "Kontrahent nie może zostać dodany do wybranego abonamentu ponieważ jest już do niego przypisany."));
    EXPECT_EQ(daty, QStringLiteral("Data końca abonamentu nie może być mniejsza od daty jego początku."));
}

// Follows one list of keys through ZapiszWiele: contractors already subscribed are reported and
// passed over, while the others get rows with the same settings. Then come an empty list, a
// refused key and a repeated key.
TEST_F(Abonenci, SeveralContractorsAreSavedWithTheSameSettingsAndSubscribersAreNamed)
{
    const int a = kontrahent();
    const int b = kontrahent();
    const int c = kontrahent();
    const int d = kontrahent();
    // b and d are subscribed beforehand and stand between and after the free ones in the list, so
    // the run has to go on past a refusal to reach c.
    zapisany(abn, b);
    zapisany(abn, d);
    prawa(QStringLiteral("UPR_SPR_WDK"));   // the subscribers' right
    // The ID must not be taken over, as two rows cannot share key 77; a later query looks for it.
    // The end date lies before the start, and the rows are expected back with both dates just as
    // given.
    TAppMapa w{{QStringLiteral("ID"), QStringLiteral("77")},
               {QStringLiteral("FK_ABN"), QString::number(abn)},
               {QStringLiteral("DATA_OD"), QStringLiteral("2013-06-01")},
               {QStringLiteral("DATA_DO"), QStringLiteral("2013-05-01")},
               {QStringLiteral("CENA"), QStringLiteral("1")},
               {QStringLiteral("FK_CNN"), QStringLiteral("2")},
               {QStringLiteral("CENA_WLASNA"), QStringLiteral("12.5")},
               {QStringLiteral("RABAT_KNT"), QStringLiteral("1")}};
    komunikaty.clear();
    // The list reads a,b,x,c,d. The "x" is no key: it is passed over and leaves no message.
    const QString lista =
        QStringList{QString::number(a), QString::number(b), QStringLiteral("x"), QString::number(c), QString::number(d)}
            .join(u',');
    // The result is 1 although two of the contractors were refused; the messages are what tells
    // the caller about them.
    EXPECT_EQ(logika.ZapiszWiele(lista, &w, false), 1);
    // Names the contractor by its code, which kontrahent() builds as KA and the key; this differs
    // from the single save's text, which names nobody.
    auto komunikat = [](int knt) {
        return QStringLiteral("Kontrahent KA%1 nie może zostać dodany do wybranego abonamentu ponieważ jest już do "
                              "niego przypisany.")
            .arg(knt);
    };
    EXPECT_EQ(komunikaty.texts(), (QStringList{komunikat(b), komunikat(d)}));
    // Joins the new rows into one text so that all the settings are compared at once. The inner
    // query sorts by contractor, and a was drawn from the generator before c, so a's row is
    // expected first. The price comes back with four decimals, 12.5 as 12.5000.
    EXPECT_EQ(
        tekstZBazy(QStringLiteral("SELECT LIST(X, ';') FROM (SELECT FK_KNT || '/' || DATA_OD || '/' || "
                                  "DATA_DO || '/' || CENA || '/' || FK_CNN || '/' || CENA_WLASNA || '/' || "
                                  "RABAT_KNT AS X FROM ABN_2_KNT WHERE FK_ABN = %1 AND FK_KNT IN (%2, %3) "
                                  "ORDER BY FK_KNT)")
                       .arg(abn)
                       .arg(a)
                       .arg(c)),
        QStringLiteral("%1/2013-06-01/2013-05-01/1/2/12.5000/1;%2/2013-06-01/2013-05-01/1/2/12.5000/1").arg(a).arg(c));
    // Four rows: b and d from the start, a and c from the call, each with a key of its own.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM ABN_2_KNT WHERE FK_ABN = %1").arg(abn)), 4);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ABN_2_KNT WHERE ID = 77")), 0);

    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM ABN_2_KNT"));
    // An empty list counts as done: the result is 1 and no row is added.
    EXPECT_EQ(logika.ZapiszWiele(QString(), &w, false), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ABN_2_KNT")), przed);

    // All or none: a key the database refuses (no such contractor) rolls back the one saved before it;
    // a key twice in the list is one row and the second one's message.
    const int e = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'KA%1', 'Nowy %1')").arg(e));
    komunikaty.clear();
    komunikaty.expect(QStringLiteral(
        "Nie można zapisać rekordu, ponieważ wartość pola „kontrahenci” nie wskazuje istniejącego rekordu."));
    // The good key stands first on purpose: its row is saved, the next key breaks the foreign key,
    // and the unchanged count shows that the first row went too.
    EXPECT_LE(logika.ZapiszWiele(QStringLiteral("%1,999999999").arg(e), &w, false), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ABN_2_KNT")), przed);
    komunikaty.clear();
    // Both markers get the same key. The first saves a row, the second meets that row and is
    // refused as a duplicate, and the result is still 1.
    EXPECT_EQ(logika.ZapiszWiele(QStringLiteral("%1,%1").arg(e), &w, false), 1);
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM ABN_2_KNT WHERE FK_ABN = %1 AND FK_KNT = %2").arg(abn).arg(e)), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{komunikat(e)});
}

TEST_F(Abonenci, AddingChoosesContractorsBeforeTheEditorOpens)
{
    struct Otwarcie
    {
        bool wybierz;
        int logika;
        int dane;
        TAppMapa parametry;
    };
    std::vector<Otwarcie> listy;
    // The lambda below holds this by reference, so changing it later changes what the list
    // answers; 0 means nothing was chosen.
    int wybor = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_KNT"), [&](bool wybierz, int logika, int dane, TAppMapa *p, QWidget *) {
            // The parameters are copied at the moment of the call, so later changes to the
            // caller's map don't show in what was noted.
            listy.push_back({wybierz, logika, dane, p ? *p : TAppMapa()});
            return wybor;
        });
    std::vector<TAppMapa> edytory;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edytor(
        AppIF->Edits, IDX("MI_ABN2KNT"), [&](int, bool edycja, const QString &id, TAppMapa *p, TAppMapa *, QWidget *) {
            EXPECT_FALSE(edycja);
            EXPECT_EQ(id, QStringLiteral("0"));
            edytory.push_back(p ? *p : TAppMapa());
            // An arbitrary answer that Dodaj is expected to hand back, which shows that its result
            // comes from the editor.
            return 5;
        });
    prawa(QStringLiteral("UPR_SPR_WDK"));
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_ABN"), QString::number(abn)}};
    // Nothing chosen: Dodaj returns 0 and the editor stays closed, but the list was still opened
    // once with its parameters.
    EXPECT_EQ(logika.Dodaj(&params, &w, host.get()), 0);
    ASSERT_EQ(listy.size(), 1u);
    EXPECT_TRUE(listy[0].wybierz);
    EXPECT_EQ(listy[0].logika, IDX("MI_KNT"));
    EXPECT_EQ(AppLog::vynValue(&listy[0].parametry, QStringLiteral("_@HIDE_DETAILS")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynValue(&listy[0].parametry, QStringLiteral("NIE_SYSTEMOWY")), QStringLiteral("1"));
    EXPECT_TRUE(edytory.empty());

    wybor = 42;
    // The caller's own value wins: with empty parameters the list got "1", while a "0" given here
    // is still "0" when it reaches the editor.
    TAppMapa dane{{QStringLiteral("NIE_SYSTEMOWY"), QStringLiteral("0")}};
    EXPECT_EQ(logika.Dodaj(&dane, &w, host.get()), 5);
    ASSERT_EQ(edytory.size(), 1u);
    EXPECT_EQ(AppLog::vynValue(&edytory[0], QStringLiteral("ID_KNT")), QStringLiteral("42"));
    EXPECT_EQ(AppLog::vynValue(&edytory[0], QStringLiteral("NIE_SYSTEMOWY")), QStringLiteral("0"));
}

}   // namespace abonenci_test
