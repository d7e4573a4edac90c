// SPDX-License-Identifier: GPL-3.0-or-later
// The valuation period dialog offscreen, opened through the dialog table as its callers open it:
// its four looks, the default end date, the checks of "Zatwierdź", and the valuation it runs day by
// day over documents approved through the ledger (nothing to value, every day posted, a failed day,
// zero prices with and without the question answered).

#include "WycenaTestSupport.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ufrWrzDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace wycena_test;
using vyn::rtl::MessageAnswer;

// Expected dates go through the same text form that the tests put into the dialog's value map, so
// maps and messages can be compared as plain strings.
QString data(const QDate &d)
{
    return vyn::rtl::DateToStr(d);
}

// A widget of another class is recorded as a failure but does not stop the caller, which then gets
// null back; a step that has to stop there asserts on the result itself.
TfrWrzDlg *okno(QWidget *w)
{
    auto *d = qobject_cast<TfrWrzDlg *>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

// The question the run asks before it closes the period; with the days not yet over named.
QString pytanie(const QDate &od, const QDate &doDnia, const QDate &otwarteOd = {})
{
    // The three parts are filled in by one multi-argument arg() call, so a percent sign inside an
    // inserted part is not expanded again. An invalid otwarteOd, the default, leaves the third
    // part empty; with 2046-03-05 the sentence about the days staying open is added.
    return QStringLiteral("Wycena zamknie okres od dnia %1 do dnia %2: dokumentów magazynowych z datą z tego okresu "
                          "nie będzie można już zatwierdzić ani przywrócić do bufora.%3 Czy kontynuować?")
        .arg(data(od), data(doDnia),
             otwarteOd.isValid()
                 ? QStringLiteral(" Dni od %1 jeszcze nie minęły i pozostaną otwarte.").arg(data(otwarteOd))
                 : QString());
}

QDate doDnia(const TfrWrzDlg *d)
{
    return d->dtData_Do->value().toDate();
}

// Each test scripts its steps in kierowca and its answers in komunikaty before it opens the
// dialog, because the call returns only once the window has closed. The working date lives in the
// shared AppData, so it is saved before each test and put back after it.
class DialogWyceny : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { whs_test::aplikacja(); }
    void SetUp() override
    {
        odNowa();
        AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
        dzis = AppData->Data;
        // Read before the test body adds any document, and handed to usunDokumentyPo in TearDown;
        // moving it behind a ruch call would shift that boundary.
        pierwszy = klucz("G_DEW_ID");
    }
    // Runs even when a fatal assertion ended the test body early, so the shifted date and the
    // added documents do not reach the next test.
    void TearDown() override
    {
        AppData->Data = dzis;
        usunDokumentyPo(pierwszy);
    }

    // The values are moved into the member wynikowe, because the dialog writes its results there
    // and tests read them after the call. Both maps come by value, so constant tables and maps can
    // be passed repeatedly without one opening changing the next. The result is 1 for a confirmed
    // dialog and 0 for one left with btAnuluj.
    int otworz(TAppMapa wartosci, TAppMapa parametry)
    {
        wynikowe = std::move(wartosci);
        return AppIF->Dialog(IDX("DI_WRZ"), &wynikowe, &parametry, nullptr);
    }
    // Sets the program's working date rather than reading the system clock, which keeps defaults
    // such as "yesterday" or "end of month" the same on every test run.
    static void naDzien(const QDate &d) { AppData->Data = QDateTime(d, QTime(10, 0)); }
    // Counts the stored runs; zero after a refused, declined or failed valuation shows that no run
    // record was left behind.
    static int runy() { return tekst(QStringLiteral("SELECT COUNT(*) FROM WYCENA_ROZCHODU")).toInt(); }

    QDateTime dzis;
    int pierwszy = 0;
    TAppMapa wynikowe;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
};

TEST_F(DialogWyceny, CzteryWygladyIchTytulyIPodpisy)
{
    naDzien(QDate(2030, 6, 15));
    // One row per look. The file name also labels the failure messages, so a failing check tells
    // which row it came from.
    struct Wyglad
    {
        const char *plik;
        TAppMapa parametry;
        QString tytul;
        QString od;
        bool odWlaczona;
        bool doWidoczna;
        QString doPodpis;
        bool stan;
        bool zerowe;
    };
    // One key in the parameters picks the look. The first two rows differ only in the zero-price
    // box, and cancelling is the one look with an editable start and no end date. The progress
    // field is hidden in each row, since nothing has run yet.
    const Wyglad wyglady[] = {
        {"wrz_wycena.png",
         {{QStringLiteral("FUNKCJA"), QStringLiteral("WYCENA_ROZCHODU")}},
         QStringLiteral(" · OKRES WYCENY MAGAZYNÓW · "),
         QStringLiteral("Data początkowa okresu wyceny"),
         false,
         true,
         QStringLiteral("Data końcowa okresu wyceny "),
         false,
         true},
        {"wrz_symulacja.png",
         {{QStringLiteral("SYMULACJA"), QStringLiteral("1")}},
         QStringLiteral(" · OKRES WYCENY MAGAZYNÓW · "),
         QStringLiteral("Data początkowa okresu wyceny"),
         false,
         true,
         QStringLiteral("Data końcowa okresu wyceny "),
         false,
         false},
        {"wrz_anulowanie.png",
         {{QStringLiteral("ANULOWANIE_WYCENY"), QStringLiteral("1")}},
         QStringLiteral(" · ANULOWANIE WYCENY MAGAZYNÓW · "),
         QStringLiteral("Anulowanie wyceny od dnia"),
         true,
         false,
         QString(),
         false,
         false},
        {"wrz_eksport.png",
         {{QStringLiteral("EKSPORT"), QStringLiteral("1")}},
         QStringLiteral(" · EKSPORT DOKUMENTÓW MAGAZYNOWYCH · "),
         QStringLiteral("Eksport dokumentów od dnia"),
         false,
         true,
         QStringLiteral("Eksport dokumentów do dnia"),
         false,
         false},
    };
    for (const Wyglad &w : wyglady) {
        kierowca
            .then([&w](QWidget *o) {
                TfrWrzDlg *d = okno(o);
                // Leaves only this step, not the test; the btAnuluj press queued behind it still
                // follows.
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->stxTytul->text(), w.tytul) << w.plik;
                EXPECT_EQ(d->lciDataOd->caption(), w.od) << w.plik;
                EXPECT_EQ(d->lciDataOd->isEnabled(), w.odWlaczona) << w.plik;
                // isVisibleTo asks whether the field would show inside the dialog, so the answer
                // does not depend on the state of the window itself.
                EXPECT_EQ(d->lciDataDo->isVisibleTo(d), w.doWidoczna) << w.plik;
                // The row without an end date has no caption to compare.
                if (w.doWidoczna) {
                    EXPECT_EQ(d->lciDataDo->caption(), w.doPodpis) << w.plik;
                }
                EXPECT_EQ(d->lcipbWycena->isVisibleTo(d), w.stan) << w.plik;
                EXPECT_EQ(d->lcipbWycena->caption(), QStringLiteral("Stan")) << w.plik;
                EXPECT_EQ(d->lciAkceptujCenyZerowe->isVisibleTo(d), w.zerowe) << w.plik;
                EXPECT_GE(d->width(), 362) << w.plik;
                whs_test::zrzut(d, w.plik);
            })
            .press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(QDate(2030, 6, 1))},
                          {QStringLiteral("DATA_DO"), data(QDate(2030, 6, 3))}},
                         w.parametry),
                  0)
            << w.plik;
        // Without this check, a dialog that never opened and returned 0 would pass, as the
        // expectations sit inside the scripted steps.
        EXPECT_EQ(kierowca.pending(), 0);
    }
}

TEST_F(DialogWyceny, DomyslnyKoniecOkresuIDatyPoZatwierdzeniu)
{
    const QDate dzien(2030, 6, 15);
    naDzien(dzien);
    struct Przypadek
    {
        const char *co;
        int dniWstecz;
        TAppMapa parametry;
        QDate koniec;
    };
    // 90 days before 2030-06-15 is 2030-03-17, so the expected end is 2030-03-31. One day further
    // back, 2030-03-16, the default switches to the working day itself.
    const QDate start90 = dzien.addDays(-90);
    const Przypadek przypadki[] = {
        {"90 days back: the end of its month",
         90,
         {{QStringLiteral("SYMULACJA"), QStringLiteral("1")}},
         QDate(start90.year(), start90.month(), start90.daysInMonth())},
        {"91 days back: today", 91, {{QStringLiteral("SYMULACJA"), QStringLiteral("1")}}, dzien},
        {"export keeps its end", 91, {{QStringLiteral("EKSPORT"), QStringLiteral("1")}}, QDate(2030, 12, 31)},
    };
    for (const Przypadek &p : przypadki) {
        kierowca.then([&p](QWidget *o) { EXPECT_EQ(doDnia(okno(o)), p.koniec) << p.co; })
            .press(QStringLiteral("btZatwierdz"));
        // Every row passes 2030-12-31 as the end. The two analysis rows prove that it is replaced
        // by the default, the export row that it is kept.
        EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(dzien.addDays(-p.dniWstecz))},
                          {QStringLiteral("DATA_DO"), data(QDate(2030, 12, 31))}},
                         p.parametry),
                  1)
            << p.co;
        EXPECT_EQ(wynikowe[QStringLiteral("DATA_DO")], data(p.koniec)) << p.co;
        // The key is written on confirmation even in these looks, where the zero-price box is
        // hidden.
        EXPECT_EQ(wynikowe[QStringLiteral("WYCENA_ROZCHODU_CENY_ZEROWE")], QStringLiteral("0")) << p.co;
    }

    // A start after the end: told, the window stays.
    kierowca.then([](QWidget *o) { okno(o)->dtData_Do->setValue(QDate(2030, 5, 1)); })
        .press(QStringLiteral("btZatwierdz"))
        .then([this](QWidget *o) {
            EXPECT_TRUE(o->isVisible());
            EXPECT_EQ(komunikaty.lastText(),
                      QStringLiteral("Data początkowa nie może być późniejsza niż data końcowa."));
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(QDate(2030, 6, 1))}},
                     {{QStringLiteral("SYMULACJA"), QStringLiteral("1")}}),
              0);

    // Cancelling takes any day, without a check.
    kierowca.then([](QWidget *o) { okno(o)->dtData_Od->setValue(QDate(2031, 1, 1)); })
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(QDate(2030, 6, 1))}},
                     {{QStringLiteral("ANULOWANIE_WYCENY"), QStringLiteral("1")}}),
              1);
    // The returned start lies after the working day 2030-06-15, so neither the end date nor today
    // limits it here.
    EXPECT_EQ(wynikowe[QStringLiteral("DATA_OD")], data(QDate(2031, 1, 1)));
    EXPECT_EQ(kierowca.pending(), 0);
}

TEST_F(DialogWyceny, WycenaKsiegujeKazdyDzienDoNajmlodszegoDokumentu)
{
    const int prd = produkt(1);
    ruch("PZ", prd, "5", QStringLiteral("2043-03-01"), "10");
    const int wz1 = ruch("WZ", prd, "2", QStringLiteral("2043-03-02"));
    const int wz2 = ruch("WZ", prd, "1", QStringLiteral("2043-03-05"));
    // The start is 40 days back, so the end defaults to 2043-03-31. That day is already over,
    // which is why the expected question has no sentence about open days.
    naDzien(QDate(2043, 4, 10));
    komunikaty.answer(MessageAnswer::Yes);
    // The picture can only be taken if the step gets its turn while the run is in progress. The
    // run may close the window first, so the script is cleared afterwards instead of being checked
    // for leftovers.
    kierowca.press(QStringLiteral("btZatwierdz")).then([](QWidget *o) { whs_test::zrzut(o, "wrz_w_toku.png"); });
    EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(QDate(2043, 3, 1))}},
                     {{QStringLiteral("FUNKCJA"), QStringLiteral("WYCENA_ROZCHODU")}}),
              1);
    kierowca.clear();
    EXPECT_EQ(cena(wz1) + QLatin1Char(' ') + cena(wz2), QStringLiteral("10.00 10.00"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ZAKSIEGOWANY = 0 AND "
                                   "DATA_EWIDENCJI BETWEEN '2043-03-01' AND '2043-03-31'")),
              QStringLiteral("0"));
    // The period closes on its chosen end, 03-31, although the youngest document is from 03-05.
    // The count of 2 covers the two issues and not the receipt.
    EXPECT_EQ(tekst(QStringLiteral("SELECT DATA_DO || ' ' || ZAMKNIETA || ' ' || LICZBA_WYCENIONYCH_POZYCJI FROM "
                                   "WYCENA_ROZCHODU")),
              QStringLiteral("2043-03-31 1 2"));
    // Comparing the whole list also fails on any additional message.
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie(QDate(2043, 3, 1), QDate(2043, 3, 31))});
}

TEST_F(DialogWyceny, NieudanyDzienCofaPrzebiegIZostawiaOkno)
{
    const int prd = produkt(1);
    ruch("PZ", prd, "5", QStringLiteral("2044-03-01"), "10");
    ruch("WZ", prd, "2", QStringLiteral("2044-03-02"));
    // This product gets an issue but no receipt. Its day, 03-03, follows the covered issue of
    // 03-02, so the run has a day behind it when it fails.
    const int pozniej = produkt(1, 0);
    const int niepokryte = ruch("WZ", pozniej, "1", QStringLiteral("2044-03-03"));
    // Set only after the issue has been entered, so the stock control affects the valuation and
    // not the entry of the document.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID = %1").arg(pozniej));
    naDzien(QDate(2044, 3, 20));
    komunikaty.answer(MessageAnswer::Yes);
    kierowca.press(QStringLiteral("btZatwierdz"))
        .then([](QWidget *o) {
            TfrWrzDlg *d = okno(o);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->lcipbWycena->caption(), QStringLiteral("Wycena przebiegła nieprawidłowo."));
            // After a failed run the window can no longer be confirmed, so it is left with
            // btAnuluj and the call returns 0.
            EXPECT_FALSE(d->btZatwierdz->isEnabled());
            whs_test::zrzut(d, "wrz_nieudana.png");
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(QDate(2044, 3, 1))}},
                     {{QStringLiteral("FUNKCJA"), QStringLiteral("WYCENA_ROZCHODU")}}),
              0);
    EXPECT_EQ(kierowca.pending(), 0);
    // Searched for rather than compared with the whole list, because the closing question is
    // recorded there as well.
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Problem z wyceną pozycji dokumentu: WRZ/%1 (%2)")
                                                .arg(dokumentPozycji(niepokryte))
                                                .arg(niepokryte)));
    EXPECT_EQ(runy(), 0);
    // Covers the first product too: the details of 03-02 must be gone along with those of the
    // failed day.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI >= '2044-03-01'")),
              QStringLiteral("0"));
}

// The three passes share the same documents. This works because the first two leave no run behind,
// so each later pass starts from the same period.
TEST_F(DialogWyceny, CenyZeroweZamykajaTylkoPoPotwierdzeniu)
{
    const int prd = produkt(1);
    // A receipt at price 0 is what gives the issue of the next day a zero price.
    ruch("PZ", prd, "5", QStringLiteral("2045-03-01"), "0");
    ruch("WZ", prd, "2", QStringLiteral("2045-03-02"));
    naDzien(QDate(2045, 3, 20));
    const TAppMapa start{{QStringLiteral("DATA_OD"), data(QDate(2045, 3, 1))}};
    const TAppMapa wycena{{QStringLiteral("FUNKCJA"), QStringLiteral("WYCENA_ROZCHODU")}};
    // Has to be queued ahead of the btZatwierdz press, since the run takes the box as it stands at
    // that moment.
    const auto zaznacz = [](QWidget *o) { okno(o)->ckAkceptujCenyZerowe->setValue(true); };

    // Unticked: the close is refused, the run rolled back and told as failed.
    komunikaty.answer(MessageAnswer::Yes);
    kierowca.press(QStringLiteral("btZatwierdz"))
        .then([](QWidget *o) {
            EXPECT_EQ(okno(o)->lcipbWycena->caption(), QStringLiteral("Wycena przebiegła nieprawidłowo."));
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz(start, wycena), 0);
    EXPECT_EQ(runy(), 0);

    // Ticked, "Nie": nothing written, the window stays.
    komunikaty.answer(MessageAnswer::Yes);
    // Answers are used in order: the first agrees to close the period, this one declines the
    // zero-price warning.
    komunikaty.answer(MessageAnswer::No);
    kierowca.then(zaznacz)
        .press(QStringLiteral("btZatwierdz"))
        .then([](QWidget *o) {
            // Unlike after a failed run, the caption is back to its initial text and the button
            // stays enabled, so the user can try again.
            EXPECT_EQ(okno(o)->lcipbWycena->caption(), QStringLiteral("Stan"));
            EXPECT_TRUE(okno(o)->btZatwierdz->isEnabled());
        })
        .press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz(start, wycena), 0);
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("UWAGA! Wybrano opcję zamknięcia okresu")));
    EXPECT_EQ(runy(), 0);

    // Ticked, "Tak": closed, the history says so.
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    komunikaty.answer(MessageAnswer::Yes);
    // No btAnuluj follows, because a successful run closes the window itself.
    kierowca.then(zaznacz).press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworz(start, wycena), 1);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT ZAMKNIETA FROM WYCENA_ROZCHODU")), QStringLiteral("1"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT H.OPIS FROM HISTORIA H JOIN WYCENA_ROZCHODU W ON W.ID = H.ID_REKORDU "
                                   "WHERE H.MI = %1")
                        .arg(IDX("MI_WRZ"))),
              QStringLiteral("Wycena magazynów z opcją akceptacji cen zerowych"));
}

TEST_F(DialogWyceny, WycenaBezDniDoWycenyZamykaOdRazu)
{
    // The youngest approved document lies before the start: no day is valued, the run closes. (Last
    // in the program: the youngest document of every later run.)
    ruch("PZ", produkt(1), "1", QStringLiteral("2097-12-31"), "1");
    // The month would end on 01-31, but only days before 01-20 are over, so the period closes on
    // 01-19 and the question names 01-20 as the first open day.
    naDzien(QDate(2098, 1, 20));
    komunikaty.answer(MessageAnswer::Yes);
    kierowca.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(QDate(2098, 1, 5))}},
                     {{QStringLiteral("FUNKCJA"), QStringLiteral("WYCENA_ROZCHODU")}}),
              1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT DATA_OD || ' ' || DATA_DO || ' ' || ZAMKNIETA || ' ' || "
                                   "LICZBA_WYCENIONYCH_POZYCJI FROM WYCENA_ROZCHODU")),
              QStringLiteral("2098-01-05 2098-01-19 1 0"));
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie(QDate(2098, 1, 5), QDate(2098, 1, 19), QDate(2098, 1, 20))});
}

TEST_F(DialogWyceny, ZamykaTylkoDniKtoreMinelyIPytaOZamkniecie)
{
    const int prd = produkt(1);
    ruch("PZ", prd, "5", QStringLiteral("2046-03-01"), "10");
    const int wz1 = ruch("WZ", prd, "2", QStringLiteral("2046-03-02"));
    // Dated two days after the working day, so it lies outside what can be closed but is still
    // there to be priced.
    const int wz2 = ruch("WZ", prd, "1", QStringLiteral("2046-03-07"));
    naDzien(QDate(2046, 3, 5));
    const TAppMapa wycena{{QStringLiteral("FUNKCJA"), QStringLiteral("WYCENA_ROZCHODU")}};
    // The hidden progress field tells a refusal before the run from a failed run, which leaves its
    // message there.
    const auto zostaje = [](QWidget *o) {
        TfrWrzDlg *d = okno(o);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->btZatwierdz->isEnabled());
        EXPECT_FALSE(d->lcipbWycena->isVisibleTo(d)) << "no run started";
    };
    const auto odmowa = [](const QDate &od) {
        return QStringLiteral("Nie można wycenić okresu od dnia %1: wycena zamyka wyceniony okres, a zamknąć można "
                              "tylko dni, które już minęły.")
            .arg(data(od));
    };
    // The first two rows have a Yes waiting, so their refusal cannot come from the answer; only
    // the third is stopped by a No.
    struct Przypadek
    {
        const char *co;
        QDate od;
        MessageAnswer odpowiedz;
        QStringList komunikaty;
    } const odmowy[] = {
        {"a start today: nothing is over yet", QDate(2046, 3, 5), MessageAnswer::Yes, {odmowa(QDate(2046, 3, 5))}},
        {"a start in the future", QDate(2046, 3, 6), MessageAnswer::Yes, {odmowa(QDate(2046, 3, 6))}},
        {"the close declined",
         QDate(2046, 3, 1),
         MessageAnswer::No,
         {pytanie(QDate(2046, 3, 1), QDate(2046, 3, 4), QDate(2046, 3, 5))}},
    };
    for (const Przypadek &p : odmowy) {
        // Drops the previous row's messages, as the whole list is compared below.
        komunikaty.clear();
        komunikaty.answer(p.odpowiedz);
        kierowca.press(QStringLiteral("btZatwierdz")).then(zostaje).press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(p.od)}}, wycena), 0) << p.co;
        EXPECT_EQ(kierowca.pending(), 0) << p.co;
        EXPECT_EQ(komunikaty.texts(), p.komunikaty) << p.co;
        EXPECT_EQ(runy(), 0) << p.co;
    }

    // Agreed: the period closes up to yesterday, the later issue is priced but not posted, and a
    // document of today is still approved.
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    kierowca.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworz({{QStringLiteral("DATA_OD"), data(QDate(2046, 3, 1))}}, wycena), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie(QDate(2046, 3, 1), QDate(2046, 3, 4), QDate(2046, 3, 5))});
    EXPECT_EQ(tekst(QStringLiteral("SELECT DATA_OD || ' ' || DATA_DO || ' ' || ZAMKNIETA FROM WYCENA_ROZCHODU")),
              QStringLiteral("2046-03-01 2046-03-04 1"));
    EXPECT_EQ(cena(wz1) + QLatin1Char(' ') + cena(wz2), QStringLiteral("10.00 10.00"));
    // LIST joins the flags of the matching rows into one string, so "0" means a single row that is
    // not posted.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(ZAKSIEGOWANY) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1")
                        .arg(dokumentPozycji(wz2))),
              QStringLiteral("0"));
    // 2046-03-05 is the first day after the closed end of 03-04, which checks the boundary from
    // its open side.
    ruch("PZ", prd, "1", QStringLiteral("2046-03-05"), "10");
}

}   // namespace
