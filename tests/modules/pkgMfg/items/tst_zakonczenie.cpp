// SPDX-License-Identifier: GPL-3.0-or-later
// Finishing an item's stages and production through the item logic on the database: the stage's
// settings, the proposed quantity and its dialog, one step in its own transaction with the work-time
// logic's registration and suspension (stand-ins under MI_ECZ recording their calls), the token
// words of the description, the finish of the whole production with its questions and form, and the
// selections' summaries.

#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "MfgTestSupport.h"
#include "ZlecenieTestSupport.h"
#include "uLogZprPz.h"
#include "uMfgSloty.h"
#include "uWhsSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

namespace zakonczenie_test {

using namespace mfg_test;
using vyn::rtl::MessageAnswer;

// The logic is looked up in the registry on each call, and the cast gives the concrete type that
// the tests call Operacja on.
LogZprPz &logika()
{
    auto *log = dynamic_cast<LogZprPz *>(AppIF->Logs.Val(IDX("MI_ZPRPZ")));
    EXPECT_NE(log, nullptr);
    return *log;
}

// The work-time logic's stand-in: slots 8 (a worker's share) and 10 (the suspension of a stage's
// registrations) record their calls; the suspension marks the stage's registrations through the
// table record, which the step's transaction covers, and answers as told.
class Ecz : public TLog
{
public:
    // Both handlers capture this, so the object has to outlive its registration in AppIF->Logs.
    // Each one records its call before answering, so a refused call shows in wywolania as well.
    Ecz() : TLog(IDX("MI_ECZ"))
    {
        UstawPrawa(QStringLiteral("UPR_PRD_ZPR"));
        UstawOperacje(sloty::ecz::kRejestrujCzasPracyOrazIlosci, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
            // The record reads slot, stage, worker, quantity: worker 7 with quantity 2 on stage 15
            // gives "8:15:7:2". The three-value arg fills the markers in one pass, so a value is
            // never taken for a marker.
            wywolania << QStringLiteral("8:%1:%2:%3")
                             .arg(AppLog::vynValue(p, QStringLiteral("EPR_ID")),
                                  AppLog::vynValue(p, QStringLiteral("FK_PRC")),
                                  AppLog::vynValue(p, QStringLiteral("ILOSC")));
            return rejestracja;
        });
        // The marks are written before the answer is returned. With a refusal there is thus
        // already a changed row, and a test can see whether the step's rollback takes it back.
        UstawOperacje(sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
            const QString etap = AppLog::vynValue(p, QStringLiteral("EPR_ID"));
            wywolania << QStringLiteral("10:") + etap;
            // The write goes through the application's own table record and not through the test's
            // SQL helper, because it has to belong to the transaction that the step has open.
            TvynTable *czasy = vyn::views::Tabela(IDX("MI_ECZ"));
            TAppMapa znak{{QStringLiteral("CZAS"), QStringLiteral("99")}};
            QString pole;
            for (const QString &id : registrations)
                czasy->UpdatePk(&znak, pole, id, false, false);
            return wstrzymanie;
        });
    }
    // Calls pile up in order until a test clears the list, so a test that looks at one step clears
    // it first or uses a fresh fixture.
    QStringList wywolania;
    // Keys of the ETAPY_CZASY rows to mark, set by the test. While it is empty the suspension
    // writes nothing and just answers.
    QStringList registrations;
    // Handed back unchanged as the answer of slot 8. The tests use 1 for accepted and 0 for
    // refused, and a refusal comes out of the step as -1931.
    int rejestracja = 1;
    // Handed back unchanged as the answer of slot 10. A value of -1 becomes the result of the step
    // itself.
    int wstrzymanie = 1;
};

// The warehouse logic's answer whether the production warehouse is being counted.
class Mgz : public TLog
{
public:
    // The answer is captured by value and stays fixed for the object's life. A test that needs the
    // other answer registers a second object over the first.
    explicit Mgz(int liczenie) : TLog(IDX("MI_MGZ"))
    {
        UstawPrawa(QStringLiteral("UPR_PRD_ZPR"));
        UstawOperacje(sloty::mgz::kJestInwentaryzacja,
                      [liczenie](TAppMapa *, QWidget *, int, TAppMapa *) { return liczenie; });
    }
};

// Both keys are kept because a work-time row in ETAPY_CZASY refers to the item and to its order.
struct Pozycja
{
    int id;
    int zpr;
};

// An item of `ilosc` at 2 on an order at 2.
Pozycja pozycjaWProdukcji(const QString &kod, const char *ilosc)
{
    // The order comes first because the item is created with its key. The serial number is built
    // from the same code, so each item in these tests gets a code of its own.
    const int zpr = zlecenie(kod, 2);
    const int nsr = numerSeryjny(QStringLiteral("NSR-") + kod);
    return {pozycja(nsr, QString::number(zpr), QLatin1String(ilosc), 2), zpr};
}

// A stage of the item with the columns given ("" none); its key.
int etapPozycji(const Pozycja &p, int lp, const QString &kolumny = QString(), const QString &wartosci = QString())
{
    // The key is drawn from the generator before the insert, so it can be returned without reading
    // the row back.
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EPR_ID FROM RDB$DATABASE"));
    // Extra columns and values are spliced in as SQL text, so they must agree in number and order,
    // and a text value needs its own quotes. With lp 1, "FK_PRC" and "1" the statement ends "KOD,
    // LP, FK_PRC) VALUES (id, item, 1, 'E1', 1, 1)". The marker %4 stands twice, so lp gives both
    // the code and the position.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP%1) VALUES (%2, %3, 1, 'E%4', "
                           "%4%5)")
                .arg(kolumny.isEmpty() ? QString() : u", " + kolumny)
                .arg(id)
                .arg(p.id)
                .arg(lp)
                .arg(wartosci.isEmpty() ? QString() : u", " + wartosci));
    return id;
}

// Reads the finished quantity and the finished flag as one text, so a single comparison covers
// both: "2:0" is 2 done with the stage still open, "4:1" is 4 done and the stage closed. The cast
// keeps decimals out of the text.
QString stanEtapu(int etap)
{
    return wartosc(QStringLiteral("SELECT CAST(ILOSC_ZAKONCZONA AS INTEGER) || ':' || ZAKONCZONY FROM ETAPY_PRODUKCJI "
                                  "WHERE ID = %1")
                       .arg(etap))
        .toString();
}

class Zakonczenie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        aplikacja();
        prawa(vyn::test::PrawaLogiki());
    }
    Ecz ecz;
    Zastepca<decltype(AppIF->Logs), TLog *> m_ecz{AppIF->Logs, IDX("MI_ECZ"), &ecz};
};

// The cases share one item and run in order on the same rows. The refused ones must leave the
// time-registering stage at "0:0", the accepted one brings it to 2, and the closing step adds 3 to
// reach 5 of 10. Reordering them changes the expected states.
TEST_F(Zakonczenie, UstawieniaEtapuIIloscWJegoTransakcji)
{
    const Pozycja p = pozycjaWProdukcji(QStringLiteral("ZP-ZK-UST"), "10");
    const int czasowy = etapPozycji(p, 1, QStringLiteral("REJESTRUJ_CZAS_PRACY"), QStringLiteral("1"));
    const int czynnosci = etapPozycji(p, 2, QStringLiteral("ILOSC_CZYNNOSCI"), QStringLiteral("2"));
    const QString t = QString::number(czasowy);
    const struct
    {
        const char *opis;
        TAppMapa params;
        int wynik;
        const char *stan;   // the time-registering stage afterwards
        QStringList wywolania;
    } przypadki[] = {
        {"a no-login terminal on a time-registering stage",
         {{"PI_EPR_ID", t}, {"TERMINAL_TRYB_BEZ_LOGOWANIA_PRACOWNIKA", "1"}, {"PI_PRC_ID", "0"}, {"ILOSC", "2"}},
         -1930,
         "0:0",
         {}},
        {"activities 2 for a named worker",
         {{"PI_EPR_ID", QString::number(czynnosci)}, {"PI_PRC_ID", "7"}, {"ILOSC", "1"}},
         -1930,
         "0:0",
         {}},
        {"the worker's registration fails",
         {{"PI_EPR_ID", t}, {"PI_PRC_ID", "0"}, {"ILOSC", "2"}, {"_FAIL_", "1"}},
         -1931,
         "0:0",
         {}},
        {"the same stage from a list proceeds", {{"PI_EPR_ID", t}, {"PI_PRC_ID", "0"}, {"ILOSC", "2"}}, 1, "2:0", {}},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        ecz.wywolania.clear();
        // A copy, because the table is const and the logic writes ZMIENIONO back into the map it
        // is given.
        TAppMapa params = c.params;
        // "_FAIL_" is a marker of this test. The erase both detects it and removes it, so the
        // logic never receives it.
        if (params.erase(QStringLiteral("_FAIL_"))) {
            // A worker whose registration the work-time logic refuses.
            params[QStringLiteral("PI_PRC_ID")] = QStringLiteral("7");
            // The flag is off for this case alone and goes back to 1 after the checks, since the
            // case that follows is about a time-registering stage.
            wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET REJESTRUJ_CZAS_PRACY = 0 WHERE ID = ") + t);
            ecz.rejestracja = 0;
        }
        TAppMapa wynik;
        EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczEtap, &params, nullptr, p.id, &wynik), c.wynik);
        EXPECT_EQ(stanEtapu(czasowy), QLatin1String(c.stan));
        if (ecz.rejestracja == 0) {
            EXPECT_EQ(ecz.wywolania, QStringList{QStringLiteral("8:%1:7:2").arg(t)});
            ecz.rejestracja = 1;
            wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET REJESTRUJ_CZAS_PRACY = 1 WHERE ID = ") + t);
        }
        if (c.wynik > 0) {
            EXPECT_EQ(params[QStringLiteral("ZMIENIONO")], QStringLiteral("1"));
            // The stage had not been started, so one step reports two events, the start and the
            // partial finish. "2 z 10" is the quantity done against the item's quantity, and E1 is
            // the code built from position 1.
            EXPECT_EQ(wynik[QStringLiteral("PO_OPIS")],
                      QStringLiteral("Rozpoczęcie etapu E1\nCzęściowe zakończenie "
                                     "etapu E1: 2 z 10"));
            EXPECT_EQ(wynik[QStringLiteral("EPR_ZAKONCZONY")], QStringLiteral("0"));
        }
    }
    // A worker's share registered, then the step: the stage chosen by the database (PI_EPR_ID 0).
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET REJESTRUJ_CZAS_PRACY = 0 WHERE ID = ") + t);
    ecz.wywolania.clear();
    // Without PI_EPR_ID the choice falls on the first stage, which already holds 2. Adding 3 gives
    // 5 of 10, so the stage stays open and no suspension is recorded, just the worker's share.
    TAppMapa params{{QStringLiteral("PI_PRC_ID"), QStringLiteral("7")}, {QStringLiteral("ILOSC"), QStringLiteral("3")}};
    EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczEtap, &params, nullptr, p.id, nullptr), 1);
    EXPECT_EQ(ecz.wywolania, QStringList{QStringLiteral("8:%1:7:3").arg(t)});
    EXPECT_EQ(stanEtapu(czasowy), QStringLiteral("5:0"));
}

TEST_F(Zakonczenie, ZakonczonyEtapWstrzymujeRejestracjeWTejSamejTransakcji)
{
    const Pozycja p = pozycjaWProdukcji(QStringLiteral("ZP-ZK-WST"), "4");
    const int etap = etapPozycji(p, 1);
    // The second stage keeps the production open after the first one is finished, which is why
    // PO_KONIEC_PRODUKCJI is expected to be 0 below.
    etapPozycji(p, 2);
    const int rejestracja = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ECZ_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START) "
                           "VALUES (%1, 1, %2, %3, %4, CURRENT_TIMESTAMP)")
                .arg(rejestracja)
                .arg(etap)
                .arg(p.id)
                .arg(p.zpr));
    ecz.registrations = {QString::number(rejestracja)};
    const QString znak = QStringLiteral("SELECT CAST(CZAS AS INTEGER) FROM ETAPY_CZASY WHERE ID = %1").arg(rejestracja);
    // The suspension refused: the whole step is rolled back, its mark too.
    ecz.wstrzymanie = -1;
    // The step covers the item's whole quantity of 4, so the stage would be finished, and that is
    // what leads to the suspension call. A partial step would not reach it.
    TAppMapa params{{QStringLiteral("PI_EPR_ID"), QString::number(etap)},
                    {QStringLiteral("ILOSC"), QStringLiteral("4")}};
    EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczEtap, &params, nullptr, p.id, nullptr), -1);
    EXPECT_EQ(ecz.wywolania, QStringList{QStringLiteral("10:%1").arg(etap)});
    EXPECT_EQ(stanEtapu(etap), QStringLiteral("0:0"));
    EXPECT_EQ(liczba(znak), 0);
    // Allowed: the stage finished and the registrations marked, committed together.
    ecz.wstrzymanie = 1;
    TAppMapa wynik;
    // The same step is repeated with the other answer. It can succeed because the refused attempt
    // left the stage at "0:0".
    EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczEtap, &params, nullptr, p.id, &wynik), 1);
    EXPECT_EQ(stanEtapu(etap), QStringLiteral("4:1"));
    EXPECT_EQ(liczba(znak), 99);
    EXPECT_EQ(wynik[QStringLiteral("EPR_ZAKONCZONY")], QStringLiteral("1"));
    EXPECT_EQ(wynik[QStringLiteral("PO_KONIEC_PRODUKCJI")], QStringLiteral("0"));
}

TEST_F(Zakonczenie, IloscProponowanaIJejOkno)
{
    const Pozycja p = pozycjaWProdukcji(QStringLiteral("ZP-ZK-ILE"), "10");
    const int nierozpoczety = etapPozycji(p, 1);
    // Started stages holding 7 of 10 (3 remaining) with default quantities 5, 2, 0.
    const auto etap = [&](const char *domyslna, int edycja) {
        return etapPozycji(p, 0, QStringLiteral("ROZPOCZETY, ILOSC_ZAKONCZONA, ILOSC_DOMYSLNA, EDYCJA_ILOSCI"),
                           QStringLiteral("1, 7, %1, %2").arg(QLatin1String(domyslna)).arg(edycja));
    };
    QStringList okna;
    QStringList odpowiedzi;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> okno(AppIF->Dialogs, IDX("DI_EPR_ILOSC"),
                                                           [&](TAppMapa *w, TAppMapa *, QWidget *) {
                                                               // Records the quantity the dialog is opened with,
                                                               // before an answer replaces it. This shows what the
                                                               // logic proposes on each round.
                                                               okna << AppLog::vynValue(w, QStringLiteral("ILOSC"));
                                                               // Running out of answers acts as a cancel, which
                                                               // also ends a loop that asks more often than the
                                                               // case expects.
                                                               if (odpowiedzi.isEmpty())
                                                                   return 0;
                                                               (*w)[QStringLiteral("ILOSC")] = odpowiedzi.takeFirst();
                                                               return 1;
                                                           });
    const struct
    {
        const char *opis;
        int etap;
        QStringList odpowiedzi;
        int wynik;
        // The proposal is the smaller of the default and the remaining quantity: 5 against 3 gives
        // 3, and 2 against 3 gives 2. A default of 0 means the whole remainder, 3. A cancelled
        // dialog returns 0 but still leaves the proposal in ILOSC.
        const char *ilosc;
        // Quantities shown at each opening. In the entered case the dialog opens with 3; the
        // answer 4 is too much, so it opens again with 3; the answer 0 is refused but kept, so the
        // third opening shows 0; then 2 is accepted.
        QStringList okna;
        QStringList komunikaty;
    } przypadki[] = {
        {"not started: 0 without the dialog", nierozpoczety, {}, 1, "0", {}, {}},
        {"default 5, remaining 3", etap("5", 0), {}, 1, "3", {}, {}},
        {"default 2, remaining 3", etap("2", 0), {}, 1, "2", {}, {}},
        {"default 0: the remaining", etap("0", 0), {}, 1, "3", {}, {}},
        {"entered: 4 over 3, then 0, then 2",
         etap("0", 1),
         {"4", "0", "2"},
         1,
         "2",
         {"3", "3", "0"},
         {QStringLiteral("Wprowadzona ilość przekracza ilość pozostałą do zakończenia."),
          QStringLiteral("Proszę wprowadzić dodatnią ilość.")}},
        {"the dialog cancelled", etap("0", 1), {}, 0, "3", {"3"}, {}},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        okna.clear();
        odpowiedzi = c.odpowiedzi;
        TAppMapa params{{QStringLiteral("EPR_ID"), QString::number(c.etap)}};
        TAppMapa wynik;
        // The item argument is 0 on purpose: the logic has to find the item from the stage's
        // EPR_ID, and PRD_ID below confirms that it did.
        EXPECT_EQ(logika().Operacja(sloty::zprpz::kIloscDoZakonczenia, &params, nullptr, 0, &wynik), c.wynik);
        EXPECT_EQ(wynik[QStringLiteral("ILOSC")], QLatin1String(c.ilosc));
        EXPECT_EQ(wynik[QStringLiteral("PRD_ID")], QString::number(p.id));
        EXPECT_EQ(okna, c.okna);
        EXPECT_EQ(komunikaty.texts(), c.komunikaty);
    }
}

// The mapping is a static function, so no stage or item is needed. The letter picks the wording
// and its case picks the capital: %Z% gives "Zakończenie", %z% "zakończenie". A token without a
// mapping, such as %c%, stays in the text as written.
TEST_F(Zakonczenie, TokenyOpisu)
{
    const std::pair<const char *, const char *> przypadki[] = {
        {"%Z% %e%", "Zakończenie etapów"},
        {"%z%", "zakończenie"},
        {"%C% %R% %r%", "Częściowe zakończenie Rozpoczęcie rozpoczęcie"},
        {"%c% %E%", "%c% %E%"},   // case-sensitive
    };
    // Both sides are decoded as UTF-8 because the expected words hold Polish letters.
    for (const auto &[opis, tekst] : przypadki)
        EXPECT_EQ(LogZprPz::MapujIdentyfikatoryOpisu(QString::fromUtf8(opis)), QString::fromUtf8(tekst)) << opis;
}

TEST_F(Zakonczenie, ZakonczenieProdukcjiPytaniaIFormularz)
{
    const QString pytanie = QStringLiteral("Wszystkie etapy produkcji zostaną zakończone. Czy kontynuować?");
    const QString ostrzezenie =
        QStringLiteral("Nie przydzielono pracowników do wszystkich etapów produkcji. Czy kontynuować?");
    Mgz bezLiczenia(0);
    Zastepca<decltype(AppIF->Logs), TLog *> mgz(AppIF->Logs, IDX("MI_MGZ"), &bezLiczenia);
    // Gives a fresh map for each call, since the logic writes its results into the one it
    // receives.
    const auto wszystko = [] { return TAppMapa{{QStringLiteral("ZAKONCZ_WSZYSTKO"), QStringLiteral("1")}}; };

    // Quantity 1: the question, no form; the item finished by the database.
    {
        // The stage has a worker, so the plain question is asked and not the warning about
        // unassigned workers. It is also the item's single stage, so finishing it ends the
        // production.
        const Pozycja p = pozycjaWProdukcji(QStringLiteral("ZP-ZK-JEDEN"), "1");
        const int e = etapPozycji(p, 1, QStringLiteral("FK_PRC"), QStringLiteral("1"));
        FormaZapis forma(IDX("MI_ZPRPZ"));
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(MessageAnswer::Yes);
        TAppMapa params = wszystko(), wynik;
        EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczProdukcje, &params, nullptr, p.id, &wynik), 1);
        EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
        EXPECT_TRUE(forma.wywolania.isEmpty());
        EXPECT_EQ(stanEtapu(e), QStringLiteral("1:1"));
        EXPECT_EQ(wynik[QStringLiteral("PO_KONIEC_PRODUKCJI")], QStringLiteral("1"));
        EXPECT_EQ(params[QStringLiteral("ZMIENIONO")], QStringLiteral("1"));
    }
    // Quantity 3, nothing produced: the form proposes 3; a stage without workers gives the warning.
    {
        const Pozycja p = pozycjaWProdukcji(QStringLiteral("ZP-ZK-TRZY"), "3");
        const int e = etapPozycji(p, 1);   // no worker
        FormaZapis forma(IDX("MI_ZPRPZ"));
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(MessageAnswer::Yes);
        TAppMapa params = wszystko();
        EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczProdukcje, &params, nullptr, p.id, nullptr), 1);
        // The warning takes the place of the question; the user is not asked twice. After Yes the
        // form opens for the item, and the 3 it proposes ends up on the stage as "3:1".
        EXPECT_EQ(komunikaty.texts(), QStringList{ostrzezenie});
        EXPECT_EQ(forma.wywolania, QStringList{QStringLiteral("edycja %1").arg(p.id)});
        EXPECT_EQ(forma.wartosci[QStringLiteral("ZPRPZ_ILOSC_WYPRODUKOWANA")], QStringLiteral("3"));
        EXPECT_EQ(forma.params[QStringLiteral("KOREKTA_ZUZYCIA")], QStringLiteral("1"));
        EXPECT_EQ(stanEtapu(e), QStringLiteral("3:1"));
    }
    // "Nie" to the question, a worker at work, the warehouse being counted: nothing changes.
    const Pozycja p = pozycjaWProdukcji(QStringLiteral("ZP-ZK-NIE"), "1");
    // One item serves all the refusals that follow, so each block adds its obstacle to those
    // already there and the stage is checked once at the end.
    const int e = etapPozycji(p, 1, QStringLiteral("REJESTRUJ_CZAS_PRACY, FK_PRC"), QStringLiteral("1, 1"));
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(MessageAnswer::No);
        TAppMapa params = wszystko();
        EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczProdukcje, &params, nullptr, p.id, nullptr), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    }
    // The row has a start and no end, which is what makes the worker count as still working.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START) "
                           "VALUES (NEXT VALUE FOR G_ECZ_ID, 1, %1, %2, %3, CURRENT_TIMESTAMP)")
                .arg(e)
                .arg(p.id)
                .arg(p.zpr));
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa params = wszystko();
        EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczProdukcje, &params, nullptr, p.id, nullptr), 0);
        // No answer is prepared and the refusal is the single message, so the workers are checked
        // before the user is asked anything.
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie można zakończyć produkcji ponieważ nie wszyscy "
                                             "pracownicy zakończyli swoją pracę.")});
    }
    {
        Mgz liczenie(1);
        Zastepca<decltype(AppIF->Logs), TLog *> wLiczeniu(AppIF->Logs, IDX("MI_MGZ"), &liczenie);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa params = wszystko();
        EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczProdukcje, &params, nullptr, p.id, nullptr), 0);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie można zakończyć produkcji ponieważ magazyn "
                                             "produkcyjny jest w trakcie inwentaryzacji.")});
    }
    EXPECT_EQ(stanEtapu(e), QStringLiteral("0:0"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params = wszystko();
    // None of the items made here has this key. A missing item gives a negative code and one
    // message, unlike the refusals above, which return 0.
    EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczProdukcje, &params, nullptr, 987654, nullptr), -105);
    EXPECT_EQ(komunikaty.count(), 1);
}

// Three items of 2 go through one call: the first can be finished, the second is refused for its
// status, the third has a worker at work. Two of them failing must not stop the first or turn the
// result into an error.
TEST_F(Zakonczenie, ZaznaczenieLiczyTylkoZmienione)
{
    Mgz bezLiczenia(0);
    Zastepca<decltype(AppIF->Logs), TLog *> mgz(AppIF->Logs, IDX("MI_MGZ"), &bezLiczenia);
    const Pozycja a = pozycjaWProdukcji(QStringLiteral("ZP-ZK-ZA"), "2");
    const Pozycja b = pozycjaWProdukcji(QStringLiteral("ZP-ZK-ZB"), "2");
    const Pozycja c = pozycjaWProdukcji(QStringLiteral("ZP-ZK-ZC"), "2");
    // Every stage has its worker: the question, not the warning.
    const QString zPracownikiem = QStringLiteral("FK_PRC");
    const int ea = etapPozycji(a, 1, zPracownikiem, QStringLiteral("1"));
    etapPozycji(b, 1, zPracownikiem, QStringLiteral("1"));
    etapPozycji(c, 1, zPracownikiem, QStringLiteral("1"));
    // The status is lowered after the item and its stage exist, so nothing but the status sets
    // this item apart from the first.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 1 WHERE ID = %1").arg(b.id));   // refused
    // The stage's key was not kept, so the insert takes it from ETAPY_PRODUKCJI. It would add one
    // open registration for each stage of the item; here there is one.
    wykonaj(
        QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START) "
                       "SELECT NEXT VALUE FOR G_ECZ_ID, 1, ID, FK_ZPRPZ, %1, CURRENT_TIMESTAMP FROM ETAPY_PRODUKCJI "
                       "WHERE FK_ZPRPZ = %2")
            .arg(c.zpr)
            .arg(c.id));   // at work: skipped before the procedure
    const QString lista = QStringLiteral("%1,%2,%3").arg(a.id).arg(b.id).arg(c.id);
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // One Yes serves the whole selection: the question appears once for three items, followed
        // by the summary.
        komunikaty.answer(MessageAnswer::Yes);
        TAppMapa params{{QStringLiteral("_@PK_LIST"), lista},
                        {QStringLiteral("ZAKONCZ_WSZYSTKO"), QStringLiteral("1")}};
        TAppMapa wynik;
        EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczProdukcjeMultiSel, &params, nullptr, 0, &wynik), 1);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        EXPECT_EQ(komunikaty.texts(),
                  (QStringList{QStringLiteral("Wszystkie etapy produkcji zostaną zakończone. Czy kontynuować?"),
                               QStringLiteral("Dokonano zmian dla 1 pozycji z 3 zaznaczonych.")}));
        EXPECT_EQ(wynik[QStringLiteral("PO_KONIEC_PRODUKCJI")], QStringLiteral("1"));
        EXPECT_EQ(stanEtapu(ea), QStringLiteral("2:1"));
    }
    // Stage steps over a selection: a refused one is not counted.
    const Pozycja d = pozycjaWProdukcji(QStringLiteral("ZP-ZK-ZD"), "2");
    const int ed = etapPozycji(d, 1);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // No stage is named, so each item's stage is chosen for it. The first item does 1 of 2 and
    // stays open at "1:0"; the second still has status 1 and is refused, which gives 1 of 2 in the
    // summary.
    TAppMapa params{{QStringLiteral("_@PK_LIST"), QStringLiteral("%1,%2").arg(d.id).arg(b.id)},
                    {QStringLiteral("ILOSC"), QStringLiteral("1")}};
    EXPECT_EQ(logika().Operacja(sloty::zprpz::kZakonczEtapMultiSel, &params, nullptr, 0, nullptr), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Dokonano zmian dla 1 pozycji z 2 zaznaczonych.")});
    EXPECT_EQ(stanEtapu(ed), QStringLiteral("1:0"));
}

}   // namespace zakonczenie_test
