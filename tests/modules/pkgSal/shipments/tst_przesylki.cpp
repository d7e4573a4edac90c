// SPDX-License-Identifier: GPL-3.0-or-later
// The shipments' logic on the test program's database: the check digit and the number check, the
// validation as a table of cases, adding and editing in a transaction of their own (the edit form a
// recording stand-in answering as the user would), the shipment made for a document, the prints
// (their openers recorded), the document links, and the database's refusal of a number saved twice.

#include "PrzesylkiTestSupport.h"

#include "uLogPrz.h"
#include "uLogPrzDew.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <functional>

#include <gtest/gtest.h>

namespace przesylki_test {
namespace {

// Fetches the shipments' logic from the application's registry. It is null when the entry is of
// another type, which SetUp asserts against, so the tests use the result unchecked.
LogPrz *logika()
{
    return dynamic_cast<LogPrz *>(AppIF->Logs.Val(IDX("MI_PRZ")));
}

// Inserts the row directly, past the logic's checks, so a test can store numbers that those checks
// would refuse. `sposob` goes into the statement as it stands, hence the text "NULL" for no
// method, and an empty number is stored as NULL.
int przesylka(const QString &numer, const char *sposob = "NULL")
{
    const int id = klucz("G_PRZ_ID");
    wykonaj(QStringLiteral("INSERT INTO PRZESYLKI (ID, NUMER, FK_SWS, FK_KNT) VALUES (%1, %2, %3, 1)")
                .arg(id)
                .arg(numer.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(numer))
                .arg(QLatin1String(sposob)));
    return id;
}

// The edit form of shipments replaced: each opening noted with what its transaction shows of the row
// and what another connection shows; it answers through `odpowiedz` (the key: saved; 0: cancelled).
struct FormularzNagrywajacy
{
    struct Otwarcie
    {
        // True for an added shipment as well: the row is created first and the form then opens on
        // it as an edit.
        bool edycja;
        QString id;
        TAppMapa wiersz;   // the row read through the shipments' table record (the form's transaction)
        // Counted over another connection: 0 for a new row that is not yet committed.
        int widzianeGdzieIndziej;
    };
    // The replacement captures `this`, so the object has to stay where it was made for as long as
    // the opener is in use.
    FormularzNagrywajacy()
        : zastepca(AppIF->Edits, IDX("MI_PRZ"),
                   [this](int, bool edycja, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
                       TvynRecord r;
                       // Read through the logic's own table record, which during an add or edit
                       // works in that operation's transaction. This is how an uncommitted row can
                       // be seen here.
                       logika()->Tabela()->SelectRecordPk(&r, id, true);
                       otwarcia.push_back(
                           {edycja, id, r,
                            liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI WHERE ID = %1").arg(id.toInt()))});
                       // With no answer set the form counts as cancelled, so a test that sets
                       // nothing exercises the rollback.
                       return odpowiedz ? odpowiedz(id.toInt()) : 0;
                   })
    {}
    std::function<int(int id)> odpowiedz;
    std::vector<Otwarcie> otwarcia;
    // Declared last, so it is built after the answer and the record of openings, and destroyed
    // before them: the replacement never outlives the fields it uses.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
};

// Gives every test the rights to add, edit and delete and fresh number pools, and empties
// PRZESYLKI afterwards so that numbers stored by one test do not count as duplicates in the next.
class Przesylki : public ListaTest
{
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        prawa(QStringLiteral("UPR_SPR_WDK,UPR_SPR_EDK,UPR_SPR_UDK"));
        pulePoDziesiec();
        // A fatal failure in SetUp keeps the test body from running, so no test can reach a null
        // logic.
        ASSERT_NE(logika(), nullptr);
    }
    void TearDown() override { wykonaj(QStringLiteral("DELETE FROM PRZESYLKI")); }
};

TEST_F(Przesylki, TheCheckDigitAndTheNumberCheck)
{
    // The whole twenty-digit number is passed in: its last digit only holds the place of the check
    // digit and does not enter the sum.
    EXPECT_EQ(LogPrz::SumaKontolna(kNumerPaczki), QStringLiteral("7"));
    QString osiem = kNumerPaczki;
    // Only the check digit changes, from 7 to 8, so the refusal can have no other cause.
    osiem[19] = QLatin1Char('8');
    QString litera = kNumerPaczki;
    litera[4] = QLatin1Char('A');
    QString pobranie = QStringLiteral("0010000000500000000");
    // The added '0' fills the twentieth place for the calculation, and the computed digit is then
    // appended to the nineteen. The sum is 1*3 + 5*3 = 18, so the digit is 2.
    pobranie += LogPrz::SumaKontolna(pobranie + QLatin1Char('0'));
    struct Przypadek
    {
        int sposob;
        QString numer;
        bool poprawny;
    };
    // Methods 1 and 2 each refuse the other's numbers, even with a correct check digit. Length is
    // exact: 19 or 21 characters fail, and so does a trailing blank. Method 3 and no method accept
    // anything, an empty number included.
    const Przypadek przypadki[] = {
        {1, kNumerPaczki, true},
        {2, kNumerPaczki, false},
        {1, osiem, false},
        {1, kNumerPaczki.left(19), false},
        {1, kNumerPaczki + QLatin1Char('7'), false},
        {1, litera, false},
        {1, kNumerPaczki + QLatin1Char(' '), false},
        {2, pobranie, true},
        {1, pobranie, false},
        {3, QStringLiteral("cokolwiek"), true},
        {0, QString(), true},
    };
    for (const Przypadek &c : przypadki) {
        EXPECT_EQ(LogPrz::CzyNumerPoprawny(c.sposob, c.numer), c.poprawny) << c.sposob << " " << c.numer.toStdString();
    }
}

TEST_F(Przesylki, ValidationRefusesByTheFirstFailingRuleAndNamesItsField)
{
    // This number is valid for method 1 (3 + 9 + 9*3 = 39, check digit 1), so when it is refused
    // the cause is the duplicate and not the format.
    const QString innej = QStringLiteral("00100000003000000091");
    const int inna = przesylka(innej, "1");
    struct Przypadek
    {
        const char *opis;
        const char *sposob;   // nullptr: absent
        QString numer;
        const char *kwota;
        // The key of the row being checked, "0" for a new one. It lets a shipment keep its own
        // number without being reported as a duplicate of itself.
        QString klucz;
        int wynik;
        const char *pole;
    };
    const QString o = QStringLiteral("0");
    // Each refused row breaks one rule, so the code shows which rule fired. The duplicate check
    // applies whatever the method, even with none, while number format and amount matter only for
    // methods 1 and 2. For method 1 an amount of 0.001 still passes as none, and 0.01 does not.
    const Przypadek przypadki[] = {
        {"method 1, a valid number, no amount", "1", kNumerPaczki, "0", o, 1, ""},
        {"method 2 with a parcel number", "2", kNumerPaczki, "5", o, -203, "NUMER"},
        {"method 1 without a number", "1", QString(), "0", o, -202, "NUMER"},
        {"method 2 without a number", "2", QString(), "5", o, -202, "NUMER"},
        {"a valid number followed by a blank", "1", kNumerPaczki + QLatin1Char(' '), "0", o, -203, "NUMER"},
        {"method 3 without a number", "3", QString(), "0", o, 1, ""},
        {"method 1, amount 0.01", "1", kNumerPaczki, "0.01", o, -205, "KWOTA_POBRANIA"},
        {"method 1, amount 0.001", "1", kNumerPaczki, "0.001", o, 1, ""},
        {"method 3, anything", "3", QStringLiteral("X"), "abc", o, 1, ""},
        {"no method, anything", nullptr, QStringLiteral("X"), "12", o, 1, ""},
        {"another shipment's number, method 1", "1", innej, "0", o, -201, "NUMER"},
        {"another shipment's number, method 3", "3", innej, "0", o, -201, "NUMER"},
        {"another shipment's number, no method", nullptr, innej, "0", o, -201, "NUMER"},
        {"its own number again", "1", innej, "0", QString::number(inna), 1, ""},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        TAppMapa w{{QStringLiteral("NUMER"), c.numer}, {QStringLiteral("KWOTA_POBRANIA"), QLatin1String(c.kwota)}};
        // Without a method the field is left out of the map altogether, not set to an empty text.
        if (c.sposob)
            w[QStringLiteral("FK_SWS")] = QLatin1String(c.sposob);
        QString pole;
        const int przed = komunikaty.count();
        EXPECT_EQ(logika()->SprawdzPoprawnosc(c.klucz, &w, pole, true, false), c.wynik);
        EXPECT_EQ(pole, QLatin1String(c.pole));
        // A refusal gives exactly one message and a pass gives none; counting from `przed` leaves
        // out the messages of earlier cases.
        EXPECT_EQ(komunikaty.count() - przed, c.wynik < 0 ? 1 : 0);
        if (c.wynik < 0) {
            EXPECT_EQ(komunikaty.lastText(), logika()->ListaBledow(c.wynik, QString()));
        }
    }
    // The cash-on-delivery amount of method 2.
    for (const char *kwota : {"0", "0.0009", "abc", ""}) {
        TAppMapa w{{QStringLiteral("NUMER"), QStringLiteral("00100000005000000002")},
                   {QStringLiteral("FK_SWS"), QStringLiteral("2")},
                   {QStringLiteral("KWOTA_POBRANIA"), QLatin1String(kwota)}};
        QString pole;
        komunikaty.expect(QStringLiteral("Dla wybranego sposobu wysyłki musi być określona kwota pobrania!"));
        EXPECT_EQ(logika()->SprawdzPoprawnosc(o, &w, pole, false, false), -204) << kwota;
        EXPECT_EQ(pole, QStringLiteral("KWOTA_POBRANIA"));
    }
    for (const char *kwota : {"0.001", "123.45"}) {
        TAppMapa w{{QStringLiteral("NUMER"), QStringLiteral("00100000005000000002")},
                   {QStringLiteral("FK_SWS"), QStringLiteral("2")},
                   {QStringLiteral("KWOTA_POBRANIA"), QLatin1String(kwota)}};
        QString pole;
        EXPECT_EQ(logika()->SprawdzPoprawnosc(o, &w, pole, false, false), 1) << kwota;
    }
    // The skip flag looks at nothing.
    TAppMapa zle{{QStringLiteral("FK_SWS"), QStringLiteral("1")}};
    QString pole;
    EXPECT_EQ(logika()->SprawdzPoprawnosc(o, &zle, pole, false, true), 1);
}

TEST_F(Przesylki, AddingWithoutADocumentOpensTheEmptyShipmentInItsOwnTransaction)
{
    FormularzNagrywajacy forma;
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI"));
    TAppMapa params;
    TAppMapa wartosci;
    // No answer is set, so the form cancels and the add returns 0.
    EXPECT_EQ(logika()->Dodaj(&params, &wartosci, host.get()), 0);
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    const auto &o = forma.otwarcia[0];
    EXPECT_TRUE(o.edycja);
    EXPECT_EQ(AppLog::vynValue(&o.wiersz, QStringLiteral("PRIORYTET")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynValue(&o.wiersz, QStringLiteral("ID")), o.id);
    // The form saw the row, the other connection did not: the insert was still uncommitted. The
    // unchanged count below shows that the cancel rolled it back.
    EXPECT_EQ(o.widzianeGdzieIndziej, 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI")), przed);

    // Saved: committed; the values' contractor (the contractor editor's tab) goes with it.
    const int kontrahent = dokumentSprzedazy(0, "1").kontrahent;
    forma.odpowiedz = [](int id) { return id; };
    TAppMapa wartosciKontrahenta{{QStringLiteral("FK_KNT"), QString::number(kontrahent)}};
    const int id = logika()->Dodaj(&params, &wartosciKontrahenta, host.get());
    ASSERT_GT(id, 0);
    // No number was drawn, so NUMER is NULL; without the COALESCE it would turn the whole joined
    // text into NULL.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT FK_KNT || '|' || PRIORYTET || '|' || UZT_ID || '|' || "
                                        "COALESCE(NUMER, '-') FROM PRZESYLKI WHERE ID = %1")
                             .arg(id)),
              QStringLiteral("%1|1|0|-").arg(kontrahent));
}

// With FK_DEW among the values, the database generates the shipment, its number and its link to
// the document before the form opens. All of it shares one transaction, so a cancel undoes the
// three together.
TEST_F(Przesylki, AddingForADocumentOpensTheGeneratedShipmentOrRollsBackItsRefusal)
{
    FormularzNagrywajacy forma;
    const Dokument d = dokumentSprzedazy(2, "123.45");
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_DEW"), QString::number(d.id)}};
    EXPECT_EQ(logika()->Dodaj(&params, &wartosci, host.get()), 0);
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    // Method 2 comes from the document, and the number is already drawn when the form opens.
    EXPECT_EQ(AppLog::vynValue(&forma.otwarcia[0].wiersz, QStringLiteral("FK_SWS")), QStringLiteral("2"));
    EXPECT_EQ(AppLog::vynValue(&forma.otwarcia[0].wiersz, QStringLiteral("NUMER")),
              QStringLiteral("00100000005000000002"));
    // Cancelled: no shipment, no link, the number drawn again.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW WHERE FK_DEW = %1").arg(d.id)), 0);
    // The rollback returned the pool to its start, which is why the saved add below gets the very
    // number the cancelled one had shown.
    EXPECT_EQ(nastepnyZPuli(2), kPulaPobraniaOd);

    forma.odpowiedz = [](int id) { return id; };
    const int id = logika()->Dodaj(&params, &wartosci, host.get());
    ASSERT_GT(id, 0);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT NUMER || '|' || KWOTA_POBRANIA || '|' || UZT_ID FROM PRZESYLKI "
                                        "WHERE ID = %1")
                             .arg(id)),
              QStringLiteral("00100000005000000002|123.45|1"));
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW WHERE FK_DEW = %1 AND FK_PRZ = %2").arg(d.id).arg(id)),
        1);

    // The pool used up: its message, no form, nothing made, its code.
    pula(2, kPulaPobraniaOd, kPulaPobraniaOd + 9, kPulaPobraniaOd + 10);
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI"));
    const int otwarc = int(forma.otwarcia.size());
    // The add passes the database's code on to the caller, and the unchanged count of openings
    // shows that the form was never reached.
    EXPECT_EQ(logika()->Dodaj(&params, &wartosci, host.get()), -1083);
    EXPECT_EQ(int(forma.otwarcia.size()), otwarc);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Pula numerów przesyłek jest wykorzystana. [1083]"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI")), przed);
}

TEST_F(Przesylki, EditingRunsInItsOwnTransactionAndWithoutTheRightOpensNothing)
{
    FormularzNagrywajacy forma;
    const int id = przesylka(QString());
    // The form writes through the moved records: seen by the form, not elsewhere, undone on cancel.
    forma.odpowiedz = [id](int) {
        TAppMapa w{{QStringLiteral("UWAGI"), QStringLiteral("pilne")}};
        QString pole;
        // Zapisz runs while the table record is moved to the edit's transaction, so the write
        // lands there. The 0 returned next cancels the edit, and the note must disappear with it.
        logika()->Zapisz(true, QString::number(id), pole, &w, false, false);
        return 0;
    };
    TAppMapa params;
    TAppMapa wartosci;
    EXPECT_EQ(logika()->Edytuj(id, &params, &wartosci, host.get()), 0);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT COALESCE(UWAGI, '-') FROM PRZESYLKI WHERE ID = %1").arg(id)),
              QStringLiteral("-"));
    // `inner` copies the earlier answer before the assignment replaces it. A reference to
    // `forma.odpowiedz` would make the lambda call itself without end.
    forma.odpowiedz = [id, inner = forma.odpowiedz](int x) {
        inner(x);
        return id;
    };
    EXPECT_EQ(logika()->Edytuj(id, &params, &wartosci, host.get()), id);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT COALESCE(UWAGI, '-') FROM PRZESYLKI WHERE ID = %1").arg(id)),
              QStringLiteral("pilne"));
    // Afterwards the table record is back on the default back-end.
    EXPECT_EQ(logika()->Tabela()->getDbT(), AppDM->DbT);

    prawa(QString());
    const size_t otwarc = forma.otwarcia.size();
    // One refusal is expected from each of the two calls below.
    komunikaty.expect(TLog::BrakUprawnien).expect(TLog::BrakUprawnien);
    EXPECT_LT(logika()->Edytuj(id, &params, &wartosci, host.get()), 1);
    EXPECT_LT(logika()->Dodaj(&params, &wartosci, host.get()), 1);
    EXPECT_EQ(forma.otwarcia.size(), otwarc);
}

TEST_F(Przesylki, ThePrintsCheckTheMethodAndTheNumber)
{
    WydrukiNagrywajace wydruki;
    const int trzeci = przesylka(QStringLiteral("X"), "NULL");
    // The digits before the last give a weighted sum of 39*3 + 36 = 153, so the check digit should
    // be 7. The number ends in 8 and the shipping form is refused.
    const int zly = przesylka(QStringLiteral("00123456783123456788"), "1");
    // Stored with blanks around it. CzyNumerPoprawny refuses a number with a blank, yet this row
    // must print, so the print does not take the blanks as part of the number.
    const int paczka = przesylka(QStringLiteral(" ") + kNumerPaczki + QStringLiteral("  "), "1");
    const int pobranie = przesylka(QStringLiteral("00100000005000000002"), "2");
    struct Przypadek
    {
        // Slot 0 prints the shipping form, whose kind follows the method; slot 1 prints the cash
        // payment form.
        int slot;
        int id;
        int wynik;
        const char *wydruk;   // nullptr: none
        const char *komunikat;
    };
    // Without a row (id 0) nothing prints and no message appears, but the codes differ: -1 for
    // slot 0 and 0 for slot 1. A successful print returns the row's id. Slot 1 checks neither
    // method nor number, so it prints even the two rows that slot 0 refuses.
    const Przypadek przypadki[] = {
        {0, 0, -1, nullptr, nullptr},
        {0, trzeci, -206, nullptr, "Nie można utworzyć wydruku. Nieznany sposób wysyłki."},
        {0, zly, -203, nullptr, "Niepoprawny format numeru przesyłki!"},
        {0, paczka, paczka, "PI_DEWZOWYS", nullptr},
        {0, pobranie, pobranie, "PI_DEWZOPOB", nullptr},
        {1, 0, 0, nullptr, nullptr},
        {1, trzeci, trzeci, "PI_PRZWPLATA", nullptr},
        {1, zly, zly, "PI_PRZWPLATA", nullptr},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.id);
        wydruki.druki.clear();
        const int przed = komunikaty.count();
        TAppMapa p;
        TAppMapa w;
        EXPECT_EQ(logika()->Operacja(c.slot, &p, host.get(), c.id, &w), c.wynik);
        EXPECT_EQ(komunikaty.count() - przed, c.komunikat ? 1 : 0);
        if (c.komunikat) {
            EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(c.komunikat));
        }
        // Fatal on purpose: the lines below read the first recorded print, which must exist.
        ASSERT_EQ(wydruki.druki.size(), c.wydruk ? 1u : 0u);
        if (c.wydruk) {
            EXPECT_STREQ(wydruki.druki[0].wydruk, c.wydruk);
            EXPECT_EQ(wydruki.druki[0].id, c.id);
            EXPECT_EQ(wydruki.druki[0].sql, IDX("MI_PRZPRN"));
            EXPECT_TRUE(wydruki.druki[0].tytul.isEmpty());
        }
    }
}

TEST_F(Przesylki, ADocumentIsLinkedOnceAndACancelledChoiceLinksNothing)
{
    auto *linki = dynamic_cast<LogPrzDew *>(AppIF->Logs.Val(IDX("MI_PRZDEW")));
    ASSERT_NE(linki, nullptr);
    OknoListyNagrywajace dokumenty("MI_DEWSPR");
    const int id = przesylka(QString());
    const Dokument d = dokumentSprzedazy(0, "1");
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_PRZ"), QString::number(id)}};
    // The recorded list has no answer yet, which counts as a cancelled choice: the list did open,
    // but no link is made.
    EXPECT_EQ(linki->Dodaj(&params, &wartosci, host.get()), 0);
    ASSERT_EQ(dokumenty.otwarcia.size(), 1u);
    EXPECT_TRUE(dokumenty.otwarcia[0].wybierz);
    EXPECT_EQ(dokumenty.otwarcia[0].logika, IDX("MI_DEW"));
    EXPECT_EQ(dokumenty.otwarcia[0].dane, IDX("MI_DEWSPR"));
    EXPECT_EQ(AppLog::vynValue(&dokumenty.otwarcia[0].parametry, QStringLiteral("_@NO_DETAILS")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynValue(&dokumenty.otwarcia[0].parametry, QStringLiteral("_@DISABLE_FILTERS")),
              QStringLiteral("0"));
    dokumenty.odpowiedz = d.id;
    const int przed = komunikaty.count();
    EXPECT_GT(linki->Dodaj(&params, &wartosci, host.get()), 0);
    EXPECT_EQ(komunikaty.count(), przed);
    // The same document chosen again for the same shipment is refused with -201, and the count
    // below confirms that the first link stays the only one.
    EXPECT_EQ(linki->Dodaj(&params, &wartosci, host.get()), -201);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Powiazanie wybranego dokumentu z przesyłką już istnieje!"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW WHERE FK_PRZ = %1").arg(id)), 1);
    // Without a shipment nothing is chosen.
    TAppMapa bez;
    const size_t otwarc = dokumenty.otwarcia.size();
    // Without FK_PRZ there is nothing to link to, so the add ends with 0 before the document list
    // opens.
    EXPECT_EQ(linki->Dodaj(&params, &bez, host.get()), 0);
    EXPECT_EQ(dokumenty.otwarcia.size(), otwarc);
}

TEST_F(Przesylki, LinksMadeInTheFormVanishWithACancelledEdit)
{
    FormularzNagrywajacy forma;
    auto *linki = dynamic_cast<LogPrzDew *>(AppIF->Logs.Val(IDX("MI_PRZDEW")));
    ASSERT_NE(linki, nullptr);
    OknoListyNagrywajace dokumenty("MI_DEWSPR");
    const int id = przesylka(QString());
    dokumenty.odpowiedz = dokumentSprzedazy(0, "1").id;
    // Stays -1 if the form never opens, so the check after the edit cannot pass by accident.
    int widziane = -1;
    // Capturing by reference works here because the answer runs inside the Edytuj call below,
    // while these locals still exist.
    forma.odpowiedz = [&](int) {
        TAppMapa p;
        TAppMapa w{{QStringLiteral("FK_PRZ"), QString::number(id)}};
        EXPECT_GT(linki->Dodaj(&p, &w, nullptr), 0);
        // Seen through the links' view of the form's transaction at once.
        TvynRecord r;
        const TAppMapa warunek{{QStringLiteral("FK_PRZ"), QString::number(id)}};
        TvynView *widok = AppIF->Views.Val(IDX("MI_PRZDEW"));
        // The view has to read in the same transaction that wrote the link. On the default
        // connection the uncommitted row would not be found, and the form's tab would look empty.
        widziane = widok ? widok->SelectRecordWhere(&r, widok->MakeWhere(&warunek, QString()), true) : -1;
        return 0;
    };
    TAppMapa params;
    TAppMapa wartosci;
    // The answer returned 0, so the edit is rolled back, and the link goes with it although its
    // own add had succeeded.
    EXPECT_EQ(logika()->Edytuj(id, &params, &wartosci, host.get()), 0);
    EXPECT_GT(widziane, 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW WHERE FK_PRZ = %1").arg(id)), 0);
}

TEST_F(Przesylki, AnotherWorkstationHoldingThePoolRefusesTheGenerationWithTheLockMessage)
{
    FormularzNagrywajacy forma;
    const Dokument d = dokumentSprzedazy(1, "1");
    vyn::fb::FbAttachment inne = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(inne);
    // The draw succeeds and its transaction stays open, which keeps the pool row locked until the
    // commit further down.
    ASSERT_EQ(wywolaj(inne, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(1)")).first, 1);
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI"));
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_DEW"), QString::number(d.id)}};
    // The shipment's transaction does not wait for the held row: refused at once.
    EXPECT_EQ(logika()->Dodaj(&params, &wartosci, host.get()), -1084);
    // The number is drawn before the form opens, so a refused draw means that no form appears.
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Pula numerów przesyłek jest używana na innym stanowisku. Zapisz "
                             "lub anuluj tamtą przesyłkę i spróbuj ponownie. [1084]"));
    // The commit frees the pool row and makes the other's draw final, so the next shipment gets
    // the second number, ending in 15, and not the first.
    ASSERT_TRUE(tr.commit());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI")), przed);
    // Once the other saved, the following number.
    forma.odpowiedz = [](int id) { return id; };
    const int id = logika()->Dodaj(&params, &wartosci, host.get());
    ASSERT_GT(id, 0);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT NUMER FROM PRZESYLKI WHERE ID = %1").arg(id)),
              QStringLiteral("00100000003000000015"));
}

// The transaction a shipment is added or edited in never waits for a row: its lock timeout is 0.
TEST_F(Przesylki, TheShipmentsOwnTransactionDoesNotWaitForAHeldRow)
{
    FormularzNagrywajacy forma;
    QStringList czekanie;
    forma.odpowiedz = [&czekanie](int id) {
        QString sekundy;
        // The query has to run through the table record's own back-end: CURRENT_TRANSACTION then
        // means the shipment's transaction, not the default one. Firebird reports 0 here for a
        // transaction that does not wait and -1 for one that waits without limit.
        logika()->Tabela()->getDbT()->SelField(
            QStringLiteral("SELECT MON$LOCK_TIMEOUT FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = "
                           "CURRENT_TRANSACTION"),
            sekundy, false);
        czekanie << sekundy.trimmed();
        return id;
    };
    TAppMapa params;
    TAppMapa wartosci;
    const int id = logika()->Dodaj(&params, &wartosci, host.get());
    ASSERT_GT(id, 0);
    TAppMapa edycja;
    EXPECT_EQ(logika()->Edytuj(id, &params, &edycja, host.get()), id);
    // Two entries, one from the add and one from the edit, so both ways of opening the form are
    // covered.
    EXPECT_EQ(czekanie, (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(Przesylki, ANumberSavedMeanwhileElsewhereIsRefusedInTheChecksWords)
{
    // The number is already stored when Zapisz is called directly, without SprawdzPoprawnosc
    // before it, so the refusal has to come from the write itself.
    przesylka(kNumerPaczki, "1");
    TAppMapa w{{QStringLiteral("NUMER"), kNumerPaczki}, {QStringLiteral("FK_KNT"), QStringLiteral("1")}};
    QString pole;
    // Saved past the read (as a second workstation that passed it): the database's refusal.
    EXPECT_LT(logika()->Zapisz(false, QStringLiteral("0"), pole, &w, false, false), 0);
    // The user reads a plain sentence about the duplicate number, not the database's own error
    // text.
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Przesyłka o podanym numerze już istnieje!"));
}

}   // namespace
}   // namespace przesylki_test
