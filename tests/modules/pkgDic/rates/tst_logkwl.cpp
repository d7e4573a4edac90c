// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange-rate logic on the test database: the validation of a typed rate (also of an edited
// one), the question before a downloaded rate is edited, the existence checks, the weekend's Friday
// and the rate look-up that other modules call through its operation slot.

#include "DicTestSupport.h"
#include "Convert.h"
#include "MessageRecorder.h"
#include "uAppLog.h"
#include "uDicSloty.h"
#include "uLogKwl.h"
#include "uvynTable.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using namespace dic_test;

// Fetches the object registered under kKwl instead of building one, so the tests act on the same
// instance that the rest of the program finds by that key.
LogKwl &logika()
{
    // The registry hands out the base type TLog. The cast is needed to reach the methods that only
    // LogKwl has, such as JestKurs.
    auto *log = dynamic_cast<LogKwl *>(AppIF->Logs.Val(kKwl));
    EXPECT_TRUE(log);
    return *log;
}

// Each test starts with no rates and with full rights. Currencies and rate types are not reset
// here, so a test that adds a currency which could disturb others has to remove it itself.
class Kwl : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        // The tests reuse EUR, the NBP type and 2025-03-14. A rate left by an earlier test would
        // take that day and turn a valid save into a duplicate.
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        // Set again before each test because EdycjaKursuAutomatycznego blanks the rights and does
        // not put them back.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = wszystkiePrawa();
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The values of a rate as a form sends them.
TAppMapa rate(const QString &wlt, const QString &tkr, const QString &kurs, const QString &data = "2025-03-14")
{
    // All values travel as text, and the rate has a decimal comma as typed: "0,013204" ends up in
    // the database as 0.013204.
    return {{QStringLiteral("FK_WLT"), wlt},
            {QStringLiteral("FK_TKR"), tkr},
            {QStringLiteral("KURS"), kurs},
            {QStringLiteral("DATA"), data}};
}

// Runs one table of inputs through SprawdzPoprawnosc, which returns 1 for a valid rate or a
// negative code, names the field at fault and shows one message. The case "waluta 0" also has type
// "0" yet expects -902, so the currency is checked before the type. The delete case passes with
// every field empty, because a delete skips these checks.
TEST_F(Kwl, WalidacjaKursu)
{
    const int typA = typKursu(QStringLiteral("A-WAL"));
    const QString a = QString::number(typA);
    const QString eur = QString::number(kEur);
    // Both rates share currency and type and differ in the day. Editing this one on its own day
    // passes, since a rate is no duplicate of itself. Moving it to 2025-03-10 collides with the
    // other one and gives -904.
    const int stored = kurs(kEur, typA, "2025-03-14", "4.1234");
    const int other = kurs(kEur, typA, "2025-03-10", "4.2");
    const struct
    {
        const char *opis;
        TAppMapa wartosci;
        bool edycja;
        bool usuwanie;
        // Key of the rate being edited or deleted, 0 for a new one. The duplicate check needs it
        // to leave the edited rate out.
        int pk;
        int wynik;
        // Field that the check reports back. It stays empty for a duplicate, which no single field
        // causes.
        const char *pole;
        // Null means that the case must pass without a message.
        const char *tekst;
    } przypadki[] = {
        {"kurs 0", rate(eur, a, "0"), false, false, 0, -903, "KURS", "Proszę wpisać kurs waluty!"},
        {"kurs ujemny", rate(eur, a, "-1"), false, false, 0, -903, "KURS", "Proszę wpisać kurs waluty!"},
        {"kurs pusty", rate(eur, a, ""), false, false, 0, -903, "KURS", "Proszę wpisać kurs waluty!"},
        {"kurs nie liczba", rate(eur, a, "abc"), false, false, 0, -903, "KURS", "Proszę wpisać kurs waluty!"},
        {"waluta 0", rate("0", "0", "4,5"), false, false, 0, -902, "FK_WLT", "Proszę wybrać walutę!"},
        {"waluta pusta", rate("", a, "4,5"), false, false, 0, -902, "FK_WLT", "Proszę wybrać walutę!"},
        {"waluta nie liczba", rate("x", a, "4,5"), false, false, 0, -902, "FK_WLT", "Proszę wybrać walutę!"},
        {"typ 0", rate(eur, "0", "4,5"), false, false, 0, -901, "FK_TKR", "Proszę wybrać typ kursu!"},
        {"nowy na zajęty dzień", rate(eur, a, "4,5"), false, false, 0, -904, "",
         "Kurs waluty na wybrany dzień jest już określony"},
        {"nowy na wolny dzień", rate(eur, a, "4,5", "2025-03-13"), false, false, 0, 1, "", nullptr},
        {"nowy innego typu", rate(eur, QString::number(kNbp), "4,5"), false, false, 0, 1, "", nullptr},
        {"zapisany bez zmian", rate(eur, a, "4,1234"), true, false, stored, 1, "", nullptr},
        {"zapisany przeniesiony na dzień innego", rate(eur, a, "4,1234", "2025-03-10"), true, false, stored, -904, "",
         "Kurs waluty na wybrany dzień jest już określony"},
        {"usuwanie", rate("", "", ""), false, true, other, 1, "", nullptr},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        // The check takes a pointer to a map it may change, while the table is const, so each case
        // works on a copy.
        TAppMapa wartosci = p.wartosci;
        QString pole;
        EXPECT_EQ(logika().SprawdzPoprawnosc(QString::number(p.pk), &wartosci, pole, p.edycja, p.usuwanie), p.wynik)
            << p.opis;
        EXPECT_EQ(pole, QString::fromUtf8(p.pole)) << p.opis;
        if (p.tekst) {
            // Stops here when the count is wrong, because the checks below read the last message
            // and need one to exist.
            ASSERT_EQ(komunikaty.count(), 1) << p.opis;
            EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.tekst)) << p.opis;
            EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information) << p.opis;
        } else {
            EXPECT_EQ(komunikaty.count(), 0) << p.opis;
        }
    }
}

// A rate saved through the logic refuses a second rate of the day from the database key as well.
TEST_F(Kwl, ZapisPrzezLogikeIKluczBazy)
{
    // Six decimal places and a comma, to show that neither the precision nor the separator is lost
    // on the way to the column.
    TAppMapa wartosci = rate(QString::number(kEur), QString::number(kNbp), "0,013204");
    QString pole;
    // Key "0" without the edit flag makes a new record, and the result is the key it was given. A
    // refusal comes back as a negative code through the same value.
    const int id = logika().Zapisz(false, QStringLiteral("0"), pole, &wartosci, true, true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT KURS FROM KURSY_WALUT WHERE ID = %1").arg(id)), u"0.013204");
    // Only the rate differs from the first one. Currency, type and the default day are equal, and
    // these three decide that it is a duplicate.
    TAppMapa drugi = rate(QString::number(kEur), QString::number(kNbp), "4,5");
    komunikaty.clear();
    EXPECT_EQ(logika().Zapisz(false, QStringLiteral("0"), pole, &drugi, true, true), LogKwl::iKURS_ISTNIEJE);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Kurs waluty na wybrany dzień jest już określony")});
    // The refused save must leave no second row behind.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT")), 1);
}

TEST_F(Kwl, EdycjaKursuAutomatycznego)
{
    // This rate carries a table number and a trailing 1, the manual one below has neither. Only
    // this one may lead to the question.
    const int automat = kurs(kEur, kNbp, "2025-03-14", "4.3", "051/A/NBP/2025", 1);
    const int reczny = kurs(kEur, kNbp, "2025-03-13", "4.2");
    std::vector<QString> otwarte;
    // The form is replaced by a recorder of what was opened; the plug-in's opener comes back after.
    const TEditFormOpener formularz = AppIF->Edits.Val(kKwl);
    // Returning the key as the form's result lets the checks below see that Edytuj passes on what
    // the opener returned.
    AppIF->Edits.InsOvr(kKwl, [&](int, bool edycja, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
        EXPECT_TRUE(edycja);
        otwarte.push_back(id);
        return id.toInt();
    });
    const QString pytanie =
        QStringLiteral("Kurs został dodany automatycznie na podstawie danych NBP. Czy kontynuować?");

    komunikaty.expect(pytanie, vyn::rtl::MessageAnswer::No);
    // The answer No ends the edit with 0 before the opener is called.
    EXPECT_EQ(logika().Edytuj(automat, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(otwarte.empty());
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), pytanie);
    EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Warning);

    komunikaty.clear();
    komunikaty.expect(pytanie, vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(logika().Edytuj(automat, nullptr, nullptr, nullptr), automat);
    EXPECT_EQ(komunikaty.count(), 1);

    komunikaty.clear();
    EXPECT_EQ(logika().Edytuj(reczny, nullptr, nullptr, nullptr), reczny);
    EXPECT_EQ(komunikaty.count(), 0);
    // Two openings in this order: the automatic rate after Yes, then the manual one without a
    // question. The refused attempt left no entry.
    EXPECT_EQ(otwarte, (std::vector<QString>{QString::number(automat), QString::number(reczny)}));

    // Without the right nothing is asked and nothing opens.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QString();
    komunikaty.clear();
    // Uses the automatic rate on purpose: it would normally raise the question, so a single
    // message about rights shows that the rights are checked first.
    EXPECT_LT(logika().Edytuj(automat, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    // The replacement refers to local variables of this test, so it must not stay registered once
    // they are gone.
    AppIF->Edits.InsOvr(kKwl, formularz);
}

TEST_F(Kwl, PiatekZaWeekend)
{
    // Saturday goes back one day and Sunday two, so 8 and 9 January 2011 both give the 7th, while
    // Monday the 10th stays. The last case crosses a year: Saturday 1 January 2022 becomes 31
    // December 2021.
    const struct
    {
        QDate dzien, wynik;
    } przypadki[] = {
        {{2011, 1, 8}, {2011, 1, 7}},
        {{2011, 1, 9}, {2011, 1, 7}},
        {{2011, 1, 10}, {2011, 1, 10}},
        {{2022, 1, 1}, {2021, 12, 31}},
    };
    for (const auto &p : przypadki) {
        // The method changes the date in place, so it gets a copy.
        QDate d = p.dzien;
        LogKwl::ZwrocPiatekGdyNiedzielaLubSobota(d);
        EXPECT_EQ(d, p.wynik) << p.dzien.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(Kwl, WszystkieWalutyMajaKurs)
{
    const QString dzien = QStringLiteral("2025-03-14");
    const QString nbp = QString::number(kNbp);
    // Currencies that other tests of the program leave get a rate of the day: only EUR and the
    // test's own currency decide.
    wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) SELECT NEXT VALUE FOR G_KWL_ID, "
                           "ID, %1, '%2', 1 FROM WALUTY WHERE KOD <> 'PLN' AND ID <> %3")
                .arg(nbp, dzien)
                .arg(kEur));
    // Only the base currency: nothing to miss.
    wykonaj(QStringLiteral("UPDATE WALUTY SET KOD = 'PLN' WHERE ID = %1").arg(kEur));
    // EUR has no rate at this point, but under the code PLN it counts as the base currency and is
    // not asked for. The result is kept and checked only after the code is EUR again, as other
    // tests rely on that row.
    const bool tylkoPln = logika().WszystkieWalutyPosiadajaKurs(dzien, nbp);
    wykonaj(QStringLiteral("UPDATE WALUTY SET KOD = 'EUR' WHERE ID = %1").arg(kEur));
    EXPECT_TRUE(tylkoPln);

    // Created after the filling insert above, so this currency has no rate of the day yet.
    const int usd = waluta(QStringLiteral("USD"));
    const int inny = typKursu(QStringLiteral("INNY"));
    kurs(kEur, kNbp, "2025-03-14", "4.3");
    kurs(usd, inny, "2025-03-14", "3.9");   // another type
    kurs(usd, kNbp, "2025-03-13", "3.9");   // another day
    // USD has a rate of the right day with the wrong type and one of the right type on the wrong
    // day. Neither may count, so USD alone makes the answer false.
    EXPECT_FALSE(logika().WszystkieWalutyPosiadajaKurs(dzien, nbp));
    EXPECT_TRUE(logika().JestKurs(dzien, nbp, QString::number(kEur)));
    EXPECT_FALSE(logika().JestKurs(dzien, nbp, QString::number(usd)));
    kurs(usd, kNbp, "2025-03-14", "3.95");
    EXPECT_TRUE(logika().WszystkieWalutyPosiadajaKurs(dzien, nbp));
    // Rates point to their currency through FK_WLT, so they go before the currency is deleted.
    wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
    wykonaj(QStringLiteral("DELETE FROM WALUTY WHERE ID = %1").arg(usd));
}

TEST_F(Kwl, PobranieKursuPrzezOperacje)
{
    const int piatek = kurs(kEur, kNbp, "2025-03-14", "4.1834", "052/A/NBP/2025");
    kurs(kEur, kNbp, "2025-03-10", "4.1901", "048/A/NBP/2025");
    // Calls the operation by object key and slot name with text parameters, without touching
    // LogKwl. The result is the key of the rate found or a negative code, and the details come
    // back in the PO_ entries.
    const auto pobierz = [&](int wlt, const QDate &dzien, TAppMapa &wynik, bool bezKomunikatow = false) {
        TAppMapa params{{QStringLiteral("PI_WLT_ID"), QString::number(wlt)},
                        {QStringLiteral("PI_TKR_ID"), QString::number(kNbp)},
                        {QStringLiteral("PI_DATA"), vyn::rtl::DateToStr(dzien)}};
        if (bezKomunikatow)
            params[QStringLiteral("_@NO_MESSAGES")] = QStringLiteral("1");
        return TLog::OperacjaObiektu(kKwl, sloty::kwl::kPobierzKurs, &params, nullptr, 0, &wynik);
    };
    // The day found, in the workstation's format or as the database writes it.
    const auto dzien = [](const TAppMapa &w) {
        // Ten characters keep the date and drop a time part, so "2025-03-14 00:00:00" is read as
        // 2025-03-14.
        const QString t = AppLog::vynValue(&w, QStringLiteral("PO_DATA_KURSU")).left(10);
        const QDate iso = QDate::fromString(t, Qt::ISODate);
        return iso.isValid() ? iso : vyn::rtl::StrToDateDef(t, QDate());
    };

    TAppMapa w;
    // 16 March 2025 is a Sunday without a rate, so the latest earlier one is used, that of Friday
    // the 14th.
    EXPECT_EQ(pobierz(kEur, {2025, 3, 16}, w), piatek);
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(AppLog::vynValue(&w, QStringLiteral("PO_KURS")), 0), 4.1834);
    EXPECT_EQ(dzien(w), QDate(2025, 3, 14));
    EXPECT_EQ(AppLog::vynValue(&w, QStringLiteral("PO_NUMER_TABELI")), u"052/A/NBP/2025");

    w.clear();
    // For the 12th the rate of the 10th is taken. The one of the 14th is later and must not be
    // used.
    EXPECT_GT(pobierz(kEur, {2025, 3, 12}, w), 0);
    EXPECT_EQ(dzien(w), QDate(2025, 3, 10));

    // Emptied so that a PO_KURS from the previous call cannot pass for a result of this one.
    w.clear();
    komunikaty.clear();
    EXPECT_EQ(pobierz(kEur, {2025, 3, 1}, w), -262);
    EXPECT_TRUE(AppLog::vynValue(&w, QStringLiteral("PO_KURS")).isEmpty());
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Brak kursu waluty dla wskazanego typu kursu na ten dzień ani wcześniej.")});
    w.clear();
    komunikaty.clear();
    // The quiet flag drops only the message. The code stays the same, so a caller can still tell
    // that no rate was found.
    EXPECT_EQ(pobierz(kEur, {2025, 3, 1}, w, true), -262);
    EXPECT_EQ(komunikaty.count(), 0);

    w.clear();
    // No rate of PLN is stored in this test, yet the operation succeeds with 1 where EUR failed
    // for the same day.
    EXPECT_GT(pobierz(kPln, {2025, 3, 1}, w), 0);
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(AppLog::vynValue(&w, QStringLiteral("PO_KURS")), 0), 1.0);
}

}   // namespace
