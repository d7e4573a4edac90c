// SPDX-License-Identifier: GPL-3.0-or-later
// The reports' logic over a register with R1 (1-7 January, closed) and R2 (8-14 January, open): the
// sequence checks in their order with their focus, adding refused with two open reports, the offer
// of the next report after the last one is closed, closing from the list, removing, a closed report
// kept by the database and reopened as a step of its own, and the check for registers without an
// open report.

#include "CshTestSupport.h"
#include "uCshSloty.h"
#include "uLogRkb.h"

using namespace csh_test;

namespace {

inline constexpr int kRkb = IDX("MI_RKB");

// The logic registered for reports, as its own class, so that tests can call methods the general
// interface does not have.
LogRkb &rkb()
{
    auto *log = dynamic_cast<LogRkb *>(AppIF->Logs.Val(kRkb));
    // Throws instead of asserting, since the ASSERT macros work only in functions returning void.
    // GoogleTest reports the exception as a failure of the running test, where a null reference
    // would crash it.
    if (!log)
        throw std::runtime_error("logic object");
    return *log;
}

// The stored status as text, "0" open and "1" closed. It reads the table, so it shows what was
// really written and not what the logic returned.
QString status(const QString &id)
{
    return tekst(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = ") + id);
}

// Gives each test a register k1 with a closed R1 and an open R2 whose periods touch: R1 ends on 7
// January and R2 starts on the 8th. The sequence checks at the borders depend on exactly these
// dates.
class CshRaporty : public Csh
{
protected:
    void SetUp() override
    {
        Csh::SetUp();
        // Counts across the tests of this run, so the codes differ: the first test gets K1-1 with
        // K1-1-R1 and K1-1-R2, the second K1-2. Reports of earlier tests hang on other registers
        // and do not enter the checks.
        static int n = 0;
        const QString kod = QStringLiteral("K1-%1").arg(++n);
        k1 = rejestr(kod);
        r1 = raport(k1, kod + QStringLiteral("-R1"), "2029-01-01", "2029-01-07");
        zamknij(r1);
        r2 = raport(k1, kod + QStringLiteral("-R2"), "2029-01-08", "2029-01-14");
    }

    // The values of a report as its form gives them.
    TAppMapa wartosci(const char *od, const char *do_, const char *stan) const
    {
        // The dates stay text, as typed, so a test can also pass an empty or impossible one. The
        // register is k1 in each case.
        return {{QStringLiteral("FK_RBN"), k1},
                {QStringLiteral("DATA_WYSTAWIENIA"), QLatin1String(od)},
                {QStringLiteral("DATA_ZAMKNIECIA"), QLatin1String(do_)},
                {QStringLiteral("STATUS"), QLatin1String(stan)}};
    }

    // Keys as text, for SQL and for the values maps; the calls that take a number convert them.
    QString k1, r1, r2;
};

// Runs only the check, without saving, so the rows share the same R1 and R2. They test the
// borders: a new report may not open on 14 January, when R2 closes, but may on the 15th, and it
// may close on the day it opens. A pass here is not yet a save: R1 with status "0" passes, yet the
// database refuses the same change further down.
TEST_F(CshRaporty, KolejnoscRaportowWTabeli)
{
    // An operation inside R2 on 12 January. Closing R2 on the 11th or opening it on the 13th would
    // leave the operation outside the period, which gives the two -910 rows.
    operacja(r2, QStringLiteral("10"), "2029-01-12");
    const struct
    {
        const char *nazwa;
        int raport;   // 0 new, 1 R1, 2 R2
        const char *od, *do_, *stan;
        // 1 when the values are accepted, otherwise the negative code of the check that failed
        // first.
        int wynik;
        // The field the form should move to. It is empty on success and also for -910, where no
        // single field is named.
        const char *fokus;
        // nullptr means that the wording is not compared in this row; the number of messages still
        // is.
        const char *tekst;
    } przypadki[] = {
        {"a new report of one day", 0, "2029-01-15", "2029-01-15", "0", 1, "", nullptr},
        {"a new report opening on the previous closing", 0, "2029-01-14", "2029-01-20", "0", -903, "DATA_WYSTAWIENIA",
         "Data otwarcia raportu musi być późniejsza od daty zamknięcia poprzedniego raportu!"},
        {"closing before opening", 0, "2029-01-20", "2029-01-19", "0", -901, "DATA_ZAMKNIECIA",
         "Data zamknięcia raportu nie może być wcześniejsza od daty otwarcia!"},
        {"an empty closing date", 0, "2029-01-20", "", "0", -908, "DATA_ZAMKNIECIA",
         "Proszę wpisać prawidłową datę otwarcia i datę zamknięcia raportu!"},
        {"an unreadable opening date", 0, "32.13.2029", "2029-01-20", "0", -908, "DATA_WYSTAWIENIA", nullptr},
        {"R1 closing on R2's opening", 1, "2029-01-01", "2029-01-08", "1", -904, "DATA_ZAMKNIECIA",
         "Data zamknięcia raportu musi być wcześniejsza od daty otwarcia następnego raportu!"},
        {"R1 reopened while R2 is open", 1, "2029-01-01", "2029-01-07", "0", 1, "", nullptr},
        {"R2 closed before its operation", 2, "2029-01-08", "2029-01-11", "0", -910, "",
         "Zapis niemożliwy z powodu istnienia operacji finansowych z datą niezawierającą się w okresie raportu!"},
        {"R2 opened after its operation", 2, "2029-01-13", "2029-01-14", "0", -910, "", nullptr},
        {"R2 opening on R1's closing", 2, "2029-01-07", "2029-01-14", "0", -903, "DATA_WYSTAWIENIA", nullptr},
        {"R2 closed while R1 is closed", 2, "2029-01-08", "2029-01-14", "1", 1, "", nullptr},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w = wartosci(p.od, p.do_, p.stan);
        QString fokus;
        // A new report goes in with the key "0", and the edit flag in the call below is false for
        // it alone.
        const QString pk = p.raport == 0 ? QStringLiteral("0") : p.raport == 1 ? r1 : r2;
        EXPECT_EQ(rkb().SprawdzPoprawnosc(pk, &w, fokus, p.raport != 0, false), p.wynik);
        EXPECT_EQ(fokus, QLatin1String(p.fokus));
        // A refusal shows exactly one message even when several rules could fail; an accepted
        // report shows none.
        EXPECT_EQ(komunikaty.count(), p.wynik < 0 ? 1 : 0);
        if (p.tekst && komunikaty.count() == 1) {
            EXPECT_EQ(komunikaty.texts()[0], QString::fromUtf8(p.tekst));
        }
    }
}

// The same rules on the way to the table: a refused report must not leave a row behind.
TEST_F(CshRaporty, ZapisNowegoRaportuIZlejDaty)
{
    // The accepted row stands last because it really adds a report. Placed earlier it would change
    // both the neighbours and the count of two that the refused rows expect.
    const struct
    {
        const char *nazwa;
        const char *od, *do_;
        bool zapisany;
        const char *komunikat;
    } przypadki[] = {
        {"opening on 14 January", "2029-01-14", "2029-01-20", false,
         "Data otwarcia raportu musi być późniejsza od daty zamknięcia poprzedniego raportu!"},
        {"an empty opening date", "", "2029-01-20", false,
         "Proszę wpisać prawidłową datę otwarcia i datę zamknięcia raportu!"},
        {"opening on 15 January", "2029-01-15", "2029-01-21", true, nullptr},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w = wartosci(p.od, p.do_, "0");
        // The register's key makes the code unique between tests.
        w[QStringLiteral("KOD")] = QStringLiteral("R3-") + k1;
        QString pole;
        const int wynik = rkb().Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        EXPECT_EQ(wynik > 0, p.zapisany) << wynik;
        // R1 and R2 are there from the fixture, so a refused save leaves two reports and the
        // accepted one makes three.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB WHERE FK_RBN = ") + k1), p.zapisany ? 3 : 2);
        // Compares the whole list of messages, so an extra message fails as well as a missing one.
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList());
    }
}

// A report's status depends on its neighbours: the form's check will not close a report after an
// open one, nor reopen one before a closed one. The operation behind the list's button does not
// apply the first rule.
TEST_F(CshRaporty, StatusyWzgledemSasiadow)
{
    // R1 reopened first: closing R2 in the form is refused, the list's button closes it.
    wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 0 WHERE ID = ") + r1);
    // R2's own dates with only the status changed, so no date rule can be what refuses it.
    TAppMapa w = wartosci("2029-01-08", "2029-01-14", "1");
    QString fokus;
    EXPECT_EQ(rkb().SprawdzPoprawnosc(r2, &w, fokus, true, false), LogRkb::iPOPRZEDNI_OTWARTY);
    // No field is named for this refusal, unlike the refused reopening at the end of the test,
    // which points to STATUS.
    EXPECT_EQ(fokus, QString());
    EXPECT_EQ(komunikaty.texts().value(0),
              QStringLiteral("Aby ustawić status raportu na zamknięty, należy zamknąć poprzedni raport!"));
    TAppMapa params, wynik;
    // R1 is still open at this point, and the operation closes R2 all the same. The status is read
    // from the table afterwards to show that it was written.
    EXPECT_GT(rkb().Operacja(sloty::rkb::kZamknijRaport, &params, nullptr, r2.toInt(), &wynik), 0);
    EXPECT_EQ(status(r2), QStringLiteral("1"));
    // A closed report and an unknown key: nothing to close.
    EXPECT_EQ(rkb().Operacja(sloty::rkb::kZamknijRaport, &params, nullptr, r2.toInt(), &wynik), 0);
    // A key for which no report is expected. The result is 0, as for a report already closed, and
    // not an error.
    EXPECT_EQ(rkb().Operacja(sloty::rkb::kZamknijRaport, &params, nullptr, 999999, &wynik), 0);
    EXPECT_EQ(status(r2), QStringLiteral("1"));
    // R1 stays open only while R2 is open: reopening a report whose next one is closed is refused.
    komunikaty.clear();
    // Puts R1 back to closed by SQL. R2 was closed by the operation above, so R1 now has a closed
    // report after it.
    wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = ") + r1);
    TAppMapa r1Otwarty = wartosci("2029-01-01", "2029-01-07", "0");
    EXPECT_EQ(rkb().SprawdzPoprawnosc(r1, &r1Otwarty, fokus, true, false), LogRkb::iNASTEPNY_ZAMKNIETY);
    EXPECT_EQ(fokus, QStringLiteral("STATUS"));
    EXPECT_EQ(komunikaty.texts().value(0),
              QStringLiteral("Nie można otworzyć raportu gdyż kolejny raport jest zamknięty!"));
}

// Dodaj prepares the values and opens the form only while fewer than two reports of the register
// are open. The fixture leaves one open, R2.
TEST_F(CshRaporty, DodawanieITrzeciOtwarty)
{
    // The reports' built-in document kind.
    const QString dkm =
        vyn::test::tekst(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'RKB' AND SYSTEMOWY = 1"));
    // Without the built-in kind the comparison of FK_DKM below would be made against an empty
    // text.
    ASSERT_FALSE(dkm.isEmpty());
    // Replaces the report's form and records each opening. With no praca given, it acts as a form
    // the user cancelled.
    vyn::test::FormularzZastepczy forma("MI_RKB");
    // FK_DKM goes in as "0", and the form must receive the key of the built-in kind in its place.
    TAppMapa params, w{{QStringLiteral("FK_RBN"), k1}, {QStringLiteral("FK_DKM"), QStringLiteral("0")}};
    EXPECT_EQ(rkb().Dodaj(&params, &w, nullptr), 0);   // the form cancelled
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_FALSE(forma.otwarcia[0].edycja);
    EXPECT_EQ(forma.otwarcia[0].id, QStringLiteral("0"));
    EXPECT_EQ(forma.otwarcia[0].wartosci[QStringLiteral("FK_DKM")], dkm);
    // A second open report: no third one, and no form.
    raport(k1, QStringLiteral("R3-") + k1, "2029-01-15", "2029-01-21");
    komunikaty.clear();
    TAppMapa w2{{QStringLiteral("FK_RBN"), k1}};
    EXPECT_EQ(rkb().Dodaj(&params, &w2, nullptr), LogRkb::iDWA_OTWARTE);
    // Still the single opening from before, so the refusal came ahead of the form.
    EXPECT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_EQ(komunikaty.texts().value(0),
              QStringLiteral("Aby utworzyć kolejny raport bankowo-kasowy należy zamknąć pierwszy otwarty!"));
    EXPECT_EQ(rkb().IleRapOtwartych(k1), 2);
}

// Closing the register's last report in its form leads to the question about the next one, and
// only "Tak" opens a second form. The result is R2's key in both cases, even though the new
// report's form is then cancelled.
TEST_F(CshRaporty, ZamkniecieOstatniegoProponujeKolejny)
{
    vyn::test::FormularzZastepczy forma("MI_RKB");
    // The user closes the report in its form; the new report's form is cancelled.
    forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        if (id == u"0")
            return 0;
        wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = ") + id);
        return id.toInt();
    };
    const struct
    {
        const char *nazwa;
        MessageAnswer odpowiedz;
        int formy;   // openings: the edit, then the new report's
    } przypadki[] = {{"Nie", MessageAnswer::No, 1}, {"Tak", MessageAnswer::Yes, 2}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // R2 was closed by the previous row, so it is opened again before each one; otherwise the
        // edit would not change its status.
        wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 0 WHERE ID = ") + r2);
        forma.otwarcia.clear();
        komunikaty.clear();
        komunikaty.answer(p.odpowiedz);
        TAppMapa params, w;
        EXPECT_EQ(rkb().Edytuj(r2.toInt(), &params, &w, nullptr), r2.toInt());
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy dodać kolejny raport?")});
        // Asserted, because the lines below index the recorded openings.
        ASSERT_EQ(int(forma.otwarcia.size()), p.formy);
        EXPECT_TRUE(forma.otwarcia[0].edycja);
        if (p.formy == 2) {
            EXPECT_FALSE(forma.otwarcia[1].edycja);
            EXPECT_EQ(forma.otwarcia[1].wartosci[QStringLiteral("FK_RBN")], k1);
        }
    }
    // A report with a later one: no question.
    wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 0 WHERE ID IN (%1, %2)").arg(r1, r2));
    forma.otwarcia.clear();
    komunikaty.clear();
    TAppMapa params, w;
    EXPECT_EQ(rkb().Edytuj(r1.toInt(), &params, &w, nullptr), r1.toInt());
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(forma.otwarcia.size(), 1u);
}

// A closed report is refused before any question. An open one is removed only after a warning, and
// its operations go with it.
TEST_F(CshRaporty, UsuwanieRaportu)
{
    // Gives R2 one operation, so the test can see that "Nie" keeps it and that removal takes it
    // along.
    operacja(r2, QStringLiteral("10"), "2029-01-10");
    TAppMapa params;
    EXPECT_EQ(rkb().UsunRekord(r1, &params), LogRkb::iUSUN_ZAMKNIETY);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usuwać zamkniętego raportu!")});
    const QString ostrzezenie =
        QStringLiteral("Wszystkie operacje finansowe w ramach wybranego raportu zostaną usunięte! Kontynuować? ");
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    EXPECT_EQ(rkb().UsunRekord(r2, &params), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{ostrzezenie});
    EXPECT_EQ(operacjeRaportu(r2), 1);
    komunikaty.clear();
    // Two answers are prepared, but only the first message is compared below. Anything asked after
    // the warning is also answered with yes.
    komunikaty.answer(MessageAnswer::Yes);
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_GT(rkb().UsunRekord(r2, &params), 0);
    EXPECT_EQ(komunikaty.texts().value(0), ostrzezenie);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB WHERE ID = ") + r2), 0);
    EXPECT_EQ(operacjeRaportu(r2), 0);
}

// The check looks at registers in general, not at a given one, so the test must control which of
// them are active. It closes k1's only open report and then varies the right and the answer.
TEST_F(CshRaporty, RejestrBezOtwartegoRaportu)
{
    // Only this test's registers count: the others are made inactive for it.
    const QString inne =
        tekst(QStringLiteral("SELECT LIST(ID) FROM RACHUNKI_BANKOWE WHERE NIEAKTYWNY = 0 AND ID <> ") + k1);
    if (!inne.isEmpty())
        wykonaj(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET NIEAKTYWNY = 1 WHERE ID IN (%1)").arg(inne));
    vyn::test::ListaZastepcza rejestry("MI_RBNRJ");
    // The operation is called with the key 0, since it concerns no particular report.
    const auto otwartyRaport = [] {
        TAppMapa params, wynik;
        return rkb().Operacja(sloty::rkb::kOtwartyRaport, &params, nullptr, 0, &wynik);
    };
    const QString tekstBrak =
        QStringLiteral("Nie znaleziono otwartego raportu kasowego/bankowego dla co najmniej jednego rejestru.");
    // Every register has its open report: nothing.
    EXPECT_EQ(otwartyRaport(), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    // Closes k1's last open report. From here on the register has none.
    zamknij(r2);
    const struct
    {
        const char *nazwa;
        // Whether the user holds UPR_FNN_EWD. Without it the message only informs: the offer to
        // open a report is missing, and the prepared "Yes" must not open the list.
        bool prawo;
        MessageAnswer odpowiedz;
        QString tekst;
        std::size_t listy;
    } przypadki[] = {
        {"without the right", false, MessageAnswer::Yes, tekstBrak, 0},
        {"with the right, Nie", true, MessageAnswer::No, tekstBrak + QStringLiteral(" Czy chcesz otworzyć raport?"), 0},
        {"with the right, Tak", true, MessageAnswer::Yes, tekstBrak + QStringLiteral(" Czy chcesz otworzyć raport?"),
         1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        prawa(p.prawo ? vyn::test::PrawaLogiki() : vyn::test::PrawaLogikiBez({QStringLiteral("UPR_FNN_EWD")}));
        komunikaty.clear();
        komunikaty.answer(p.odpowiedz);
        rejestry.wywolania.clear();
        // The result is 0 in all the rows, the same as when nothing was missing, so only the
        // messages and the list show what happened.
        EXPECT_EQ(otwartyRaport(), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{p.tekst});
        ASSERT_EQ(rejestry.wywolania.size(), p.listy);
        if (p.listy > 0) {
            // The registers list opens for viewing, not for choosing, and with no parameters, so
            // it comes without a code filter.
            EXPECT_FALSE(rejestry.wywolania[0].wybierz);
            EXPECT_EQ(rejestry.wywolania[0].logika, IDX("MI_RBN"));
            EXPECT_EQ(rejestry.wywolania[0].sql, IDX("MI_RBN"));
            EXPECT_TRUE(rejestry.wywolania[0].params.empty());
        }
    }
    // Gives the other registers back their active state, which later tests on the same database
    // may count on.
    if (!inne.isEmpty())
        wykonaj(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET NIEAKTYWNY = 0 WHERE ID IN (%1)").arg(inne));
}


// A closed report's save changes nothing, whatever it changes: the database refuses it with its own
// sentence, through the form's save and beside it.
TEST_F(CshRaporty, ZamknietyNieZmieniaSieZapisem)
{
    // Status, closing date and remark in one text, the three fields the rows try to change.
    // COALESCE is needed because a NULL remark would turn the whole text into NULL and hide a
    // change in the other two. Inside this test the name covers the helper that inserts reports.
    const auto raport = [](const QString &id) {
        return tekst(QStringLiteral("SELECT STATUS || ' | ' || DATA_ZAMKNIECIA || ' | ' || COALESCE(UWAGI, '') FROM "
                                    "RAPORTY_KB WHERE ID = ")
                     + id);
    };
    const struct
    {
        const char *nazwa, *do_, *stan, *uwagi;
        // True sends the save through ZapiszRaport, which is given it as a function; false calls
        // Zapisz directly. Both ways must end with the same refusal.
        bool formularzem;
    } przypadki[] = {
        {"its closing date", "2029-01-06", "1", "", true},
        {"its closing date beside the form's save", "2029-01-06", "1", "", false},
        {"a remark", "2029-01-07", "1", "nowa", true},
        {"reopened by its status", "2029-01-07", "0", "", true},
    };
    // Taken once before the loop. No row may change R1, so it stays the right comparison for all
    // of them.
    const QString przed = raport(r1);
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w = wartosci("2029-01-01", p.do_, p.stan);
        w[QStringLiteral("UWAGI")] = QLatin1String(p.uwagi);
        QString pole;
        // Captures the row's map and field by reference, so it must be called within the same turn
        // of the loop, as the next line does.
        const auto zapis = [&] { return rkb().Zapisz(true, r1, pole, &w, true, true); };
        EXPECT_LE(p.formularzem ? rkb().ZapiszRaport(r1, zapis) : zapis(), 0);
        EXPECT_EQ(raport(r1), przed);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można zmienić ani usunąć zamkniętego raportu.")});
    }
}

// The reopening, a step of its own: asked first ("Nie" changes nothing), refused while the next report
// is closed and without the edit right, else committed at once with its history row.
TEST_F(CshRaporty, OtwarcieZamknietegoPytaIZapisujeHistorie)
{
    // The code is part of the question and is also stored in the history row, so it is read first
    // and used for both.
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM RAPORTY_KB WHERE ID = ") + r1);
    const QString pytanie = QStringLiteral("Czy otworzyć ponownie zamknięty raport %1?").arg(kod);
    // Counts only the reopenings of R1, found by key, description and code together.
    const auto otwarcia = [&] {
        return tekst(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND OPIS = 'Otwarcie raportu' "
                                    "AND KOD_REKORDU = '%2'")
                         .arg(r1, kod));
    };
    // The row that succeeds stands last, since it leaves R1 open and the others need it closed.
    // The expected messages also show the order of the checks: the missing right is reported
    // without a question, while the closed next report is reported only after "Tak".
    const struct
    {
        const char *nazwa;
        bool prawo, r2Zamkniety;
        vyn::rtl::MessageAnswer odpowiedz;
        int wynik;
        const char *statusPo;
        QStringList komunikaty;
    } przypadki[] = {
        {"answered Nie", true, false, vyn::rtl::MessageAnswer::No, 0, "1", {pytanie}},
        {"the next report closed",
         true,
         true,
         vyn::rtl::MessageAnswer::Yes,
         LogRkb::iNASTEPNY_ZAMKNIETY,
         "1",
         {pytanie, QStringLiteral("Nie można otworzyć raportu gdyż kolejny raport jest zamknięty!")}},
        {"without the right", false, false, vyn::rtl::MessageAnswer::Yes, -1, "1", {TLog::BrakUprawnien}},
        {"reopened", true, false, vyn::rtl::MessageAnswer::Yes, 1, "0", {pytanie}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Sets R2's status for the row: closed only where the next report has to block the
        // reopening.
        wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = %1 WHERE ID = %2").arg(p.r2Zamkniety ? 1 : 0).arg(r2));
        prawa(p.prawo ? vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD")
                      : vyn::test::PrawaLogikiBez({QStringLiteral("UPR_FNN_EWD")}));
        komunikaty.clear();
        komunikaty.answer(p.odpowiedz);
        EXPECT_EQ(rkb().OtworzRaport(r1.toInt()), p.wynik);
        EXPECT_EQ(status(r1), QLatin1String(p.statusPo));
        // The history row appears only with a reopening that was carried out; the three refused
        // rows before it must leave none.
        EXPECT_EQ(otwarcia(), p.wynik > 0 ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
    }
    // An open report asks nothing.
    komunikaty.clear();
    // R1 is open after the last row, so there is nothing to reopen and the result is 0.
    EXPECT_EQ(rkb().OtworzRaport(r1.toInt()), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

}   // namespace
