// SPDX-License-Identifier: GPL-3.0-or-later
// The events logic: the order of start and end, the six operations at their slots, the due-reminder
// count for each user at the calendar's clock, the due-reminder list window, and the cancelling of
// reminders through the database's procedure.

#include "KlnTestSupport.h"
#include "uCtcSloty.h"

#include <QWidget>

using namespace kln_test;

namespace {

// Serves both as the message shown and as the text that ListaBledow gives for -101, so the two
// cannot drift apart unnoticed. It is a UTF-8 literal and goes through fromUtf8 in comparisons.
const char *const kKoniecPrzedPoczatkiem = "Data zakończenia nie może być wcześniejsza od daty rozpoczęcia!";

using namespace sloty::kln;

// Number of due reminders for whoever is logged in at the call. The operation needs no event, so
// key 0 is fine here, while the operations on one event refuse it.
int licz()
{
    return operacja(kSaPrzypomnienia, 0);
}

// The count for each of the two users, in order.
std::pair<int, int> liczDla(const Uzytkownik &a, const Uzytkownik &b)
{
    // Logs in as each user in turn and ends as A again. Tests rely on that: counts and saves that
    // follow a call run as A.
    jako(a);
    const int dlaA = licz();
    jako(b);
    const int dlaB = licz();
    jako(a);
    return {dlaA, dlaB};
}

// What P_SA_PRZYPOMNIENIA counts on the application's connection for its login.
int procedura()
{
    // The block is there to take both outputs of the procedure: the first goes to W and is
    // dropped, the second is returned as N. SUSPEND turns it into a row that a select can read. A
    // text that is no number gives 0.
    QString n;
    AppDM->DbT->SelField(QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS DECLARE W INTEGER; BEGIN "
                                        "EXECUTE PROCEDURE P_SA_PRZYPOMNIENIA RETURNING_VALUES :W, :N; SUSPEND; END"),
                         n, false);
    AppDM->DbT->CommitTrans();
    return n.toInt();
}

// Passes 1 for every accepted pair and -101 for an end before the start. A side that is missing or
// cannot be read as a date leaves nothing to compare, so it is accepted too; equality is accepted,
// and one second less is not.
TEST_F(Kalendarz, TheEndMayEqualTheStartButNeverComeBeforeIt)
{
    const QDateTime t = zegar;
    const struct
    {
        const char *opis;
        // Texts and not dates, because the check reads its values from a string map; that also
        // makes room for "jutro", which is no date.
        QString poczatek, koniec;
        // Goes in as the last argument and switches the comparison off: the end a whole day too
        // early then passes without a message.
        bool pomin;
        int wynik;
    } przypadki[] = {
        {"end equal to start", vyn::rtl::DateTimeToStr(t), vyn::rtl::DateTimeToStr(t), false, 1},
        {"end one second earlier", vyn::rtl::DateTimeToStr(t), vyn::rtl::DateTimeToStr(t.addSecs(-1)), false, -101},
        {"end a day earlier, skipped", vyn::rtl::DateTimeToStr(t), vyn::rtl::DateTimeToStr(t.addDays(-1)), true, 1},
        {"end later", vyn::rtl::DateTimeToStr(t), vyn::rtl::DateTimeToStr(t.addSecs(60)), false, 1},
        {"start no date-time", QStringLiteral("jutro"), vyn::rtl::DateTimeToStr(t), false, 1},
        {"end missing", vyn::rtl::DateTimeToStr(t), QString(), false, 1},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("DATA_ROZPOCZECIA"), p.poczatek}, {QStringLiteral("DATA_ZAKONCZENIA"), p.koniec}};
        QString pole;
        EXPECT_EQ(logKln().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, p.pomin), p.wynik) << p.opis;
        // A refusal names the end's field in pole and shows a single message; an accepted pair
        // must leave both untouched.
        if (p.wynik < 0) {
            EXPECT_EQ(pole, QStringLiteral("DATA_ZAKONCZENIA")) << p.opis;
            ASSERT_EQ(komunikaty.count(), 1) << p.opis;
            EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(kKoniecPrzedPoczatkiem)) << p.opis;
            EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information) << p.opis;
        } else {
            EXPECT_EQ(komunikaty.count(), 0) << p.opis;
            EXPECT_TRUE(pole.isEmpty()) << p.opis;
        }
    }
    EXPECT_EQ(logKln().ListaBledow(-101, QString()), QString::fromUtf8(kKoniecPrzedPoczatkiem));
    // The check has the one error code -101; a neighbouring code must give an empty text and not
    // the same message.
    EXPECT_TRUE(logKln().ListaBledow(-102, QString()).isEmpty());
    // The save refuses the event whose end comes first, and writes nothing.
    TAppMapa w{{QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateTimeToStr(t)},
               {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateTimeToStr(t.addSecs(-1))},
               {QStringLiteral("TEMAT"), QStringLiteral("Odwrotne")}};
    QString pole;
    komunikaty.expect(QString::fromUtf8(kKoniecPrzedPoczatkiem));
    EXPECT_EQ(logKln().Zapisz(false, QStringLiteral("0"), pole, &w, true, true), -101);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ")), 0);
}

TEST_F(Kalendarz, TheSixOperationsSitAtTheirSlotsAndRefuseNoRecordUntouched)
{
    EXPECT_EQ(AppIF->Logs.Val(IDX("MI_KLN"))->Tabela(), AppIF->Tables.Val(IDX("MI_KLN")));
    // The operations fill the slots from 0 up to kPokazPrzypomnienia without a gap, and every slot
    // after it must be empty. A new operation moves this limit.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
        EXPECT_EQ(logKln().MaOperacje(slot), slot <= kPokazPrzypomnienia) << slot;
    const int id = zdarzenie(ev(zegar, zegar.addSecs(3600), 5, zegar.addSecs(-60)));
    const QString przed = wiersz(id);
    // What the probes count for no work at all.
    const qint64 nic = bezPracy();
    for (const int slot : {kUpdateLabel, kOdwolajPrzypomnienie, kUspijPrzypomnienie})
        for (const int zly : {0, -5}) {
            // Starts at 0, so the -1 expected below can come only from the operation.
            int wynik = 0;
            const qint64 polecen = statementyKroku([&] {
                // The colour is supplied in every call, so for the relabelling the refusal comes
                // from the key and not from a missing value. An equal statement count shows that
                // the key is refused before the database is asked.
                wynik = operacja(slot, zly, {{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("255")}});
            });
            EXPECT_EQ(wynik, -1) << slot << " " << zly;
            EXPECT_EQ(polecen, nic) << slot << " " << zly;
        }
    EXPECT_EQ(wiersz(id), przed);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Kalendarz, RelabellingWritesOnlyTheLabelColour)
{
    const int id = zdarzenie(ev(zegar, zegar.addSecs(3600), 4, zegar.addSecs(-60)));
    const int inny = zdarzenie(ev(zegar, zegar.addSecs(3600), 1, QDateTime()));
    const QString przed = wiersz(id), innyPrzed = wiersz(inny);
    EXPECT_GT(operacja(kUpdateLabel, id, {{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("8689404")}}), 0);
    QString oczekiwany = przed;
    // The row is taken apart, the colour at position 11 replaced, and the whole compared again, so
    // a change in any other column would show. A change to the column order of wiersz has to be
    // followed here.
    QStringList pola = oczekiwany.split(u'|');
    pola[11] = QStringLiteral("8689404");
    EXPECT_EQ(wiersz(id), pola.join(u'|'));
    EXPECT_EQ(wiersz(inny), innyPrzed);
    // No row with the key.
    EXPECT_EQ(operacja(kUpdateLabel, inny + 1000, {{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("1")}}), -105);
}

TEST_F(Kalendarz, TheCountTakesDueRemindersShownToTheUser)
{
    const QDateTime t = zegar;
    const QDateTime dawno = t.addDays(-3);
    const struct
    {
        const char *opis;
        // The owner given to ev in these rows does not matter: both loops below overwrite it from
        // the next field before storing. The last argument, private or not, is kept.
        Zdarzenie z;
        bool bPrywatnyWlasciciel;   // the event is B's
        int dlaA, dlaB;
    } przypadki[] = {
        {"no options, long due", ev(t, t.addSecs(3600), 0, dawno), false, 0, 0},
        {"all-day without reminder, long due", ev(t, t.addSecs(3600), 1, dawno), false, 0, 0},
        {"reminder due", ev(t, t.addSecs(3600), 4, dawno), false, 1, 1},
        {"all-day with reminder due", ev(t, t.addSecs(3600), 5, dawno), false, 1, 1},
        {"reminder due at this very second", ev(t, t.addSecs(3600), 4, t), false, 1, 1},
        {"reminder due in a second", ev(t, t.addSecs(3600), 4, t.addSecs(1)), false, 0, 0},
        {"reminder without a date", ev(t, t.addSecs(3600), 4, QDateTime()), false, 0, 0},
        {"event already begun", ev(t.addSecs(-7200), t.addSecs(3600), 4, t.addSecs(-7500)), false, 1, 1},
        {"A's private reminder", ev(t, t.addSecs(3600), 4, dawno, 1, 1), false, 1, 0},
        {"B's private reminder", ev(t, t.addSecs(3600), 4, dawno, 0, 1), true, 0, 1},
        {"B's public reminder", ev(t, t.addSecs(3600), 4, dawno, 0, 0), true, 1, 1},
    };
    for (const auto &p : przypadki) {
        // Each row is counted alone in the table, so an expected 0 or 1 speaks for that event and
        // nothing else.
        wykonaj(QStringLiteral("DELETE FROM KALENDARZ"));
        Zdarzenie z = p.z;
        z.wlasciciel = p.bPrywatnyWlasciciel ? b.id : a.id;
        zdarzenie(z);
        EXPECT_EQ(liczDla(a, b), std::pair(p.dlaA, p.dlaB)) << p.opis;
    }
    // All at once, the count is one statement.
    wykonaj(QStringLiteral("DELETE FROM KALENDARZ"));
    for (const auto &p : przypadki) {
        Zdarzenie z = p.z;
        z.wlasciciel = p.bPrywatnyWlasciciel ? b.id : a.id;
        zdarzenie(z);
    }
    // Logged in as A again after liczDla. Six rows count for A: reminder due, all-day due, due
    // this second, already begun, A's private and B's public.
    int razem = 0;
    const qint64 nic = bezPracy();
    EXPECT_EQ(statementyKroku([&] { razem = licz(); }) - nic, 1);
    // The sum of the dlaA column; a new row that A can see changes it.
    EXPECT_EQ(razem, 6);
}

TEST_F(Kalendarz, APostponedReminderLeavesTheCountUntilItsNewTime)
{
    const int id = zdarzenie(ev(zegar, zegar.addSecs(3600), 4, zegar.addSecs(-600)));
    const int zostaje = zdarzenie(ev(zegar, zegar.addSecs(3600), 4, zegar.addSecs(-600)));
    EXPECT_EQ(licz(), 2);
    const QString zostajePrzed = wiersz(zostaje);
    // Postponing writes the date it is handed and does no arithmetic itself; the caller works out
    // the new time. The clock stands at 2031-05-05 10:00:00, so an hour on is the 11:00:00 read
    // back below, with the options still 4.
    EXPECT_GT(operacja(kUspijPrzypomnienie, id,
                       {{QStringLiteral("DATA_PRZYPOMNIENIA"), vyn::rtl::DateTimeToStr(zegar.addSecs(3600))},
                        {QStringLiteral("MINUTY_DO_PRZYPOMNIENIA"), QStringLiteral("0")}}),
              0);
    EXPECT_EQ(licz(), 1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT OPCJE || ' ' || MINUTY_DO_PRZYPOMNIENIA || ' ' || DATA_PRZYPOMNIENIA FROM "
                                   "KALENDARZ WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("4 0 2031-05-05 11:00:00.0000"));
    EXPECT_EQ(wiersz(zostaje), zostajePrzed);
    // At 10:59:59 the postponed reminder is still out and just the other one counts. One second
    // later the times are equal, and equal already means due, so the count is back at 2.
    zegar = zegar.addSecs(3599);
    EXPECT_EQ(licz(), 1);
    zegar = zegar.addSecs(1);
    EXPECT_EQ(licz(), 2);
}

TEST_F(Kalendarz, TheDueListOpensOnlyWhenSomethingIsDueAndItIsNotOpenYet)
{
    // What one call of the window opener was given. The parameters are copied, since the map
    // behind the pointer need not outlive the call.
    struct Otwarcie
    {
        TAppMapa params;
        QWidget *owner = nullptr;
        bool wybierz = true;
        int logika = 0, sql = 0;
    };
    std::vector<Otwarcie> otwarcia;
    const int n = IDX("MI_KLN");
    // A recording function takes the place of the list window of MI_KLN, so no window opens and
    // the arguments can be checked. It answers 0 while the operation is expected to return 1,
    // which shows that the answer is not passed on.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(
        AppIF->ListWindows, n, [&](bool wybierz, int logika, int sql, TAppMapa *params, QWidget *owner) {
            otwarcia.push_back({params ? *params : TAppMapa(), owner, wybierz, logika, sql});
            return 0;   // the window's own result does not matter
        });
    QWidget wlasciciel;
    TAppMapa pusta, wynik;
    // Nothing due: nothing opens.
    zdarzenie(ev(zegar, zegar.addSecs(3600), 4, zegar.addSecs(60)));
    EXPECT_EQ(logKln().Operacja(kPokazPrzypomnienia, &pusta, &wlasciciel, 0, &wynik), 0);
    EXPECT_TRUE(otwarcia.empty());
    // Something due: the list window of MI_KLN with its parameters and owner; 1 whatever it answers.
    zdarzenie(ev(zegar, zegar.addSecs(3600), 5, zegar.addSecs(-60)));
    EXPECT_EQ(logKln().Operacja(kPokazPrzypomnienia, &pusta, &wlasciciel, 0, &wynik), 1);
    ASSERT_EQ(otwarcia.size(), 1u);
    const Otwarcie &o = otwarcia.front();
    EXPECT_EQ(o.params.at(QStringLiteral("_@TITLE")), QStringLiteral(" · PRZYPOMNIENIA · "));
    EXPECT_EQ(o.params.at(QStringLiteral("_@SIZE")), QStringLiteral("M"));
    EXPECT_EQ(o.params.at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    EXPECT_EQ(o.owner, &wlasciciel);
    EXPECT_FALSE(o.wybierz);
    EXPECT_EQ(std::pair(o.logika, o.sql), std::pair(n, n));
    EXPECT_TRUE(wynik.empty());
    // The list already open: 0, and not even a count.
    TAppMapa params;
    // Any real list frame will do as the open list, so one of MI_KGR is made and entered under the
    // index of MI_KLN. It is declared before lista and therefore destroyed after it, so the entry
    // does not outlive its frame.
    std::unique_ptr<TvynFrame> ramka(AppIF->fmLista(IDX("MI_KGR"), IDX("MI_KGR"), IDX("MI_KGR"), &params, nullptr));
    auto *otwarta = dynamic_cast<TxfmListaBazowa *>(ramka.get());
    ASSERT_NE(otwarta, nullptr);
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> lista(AppIF->OpenLists, n, otwarta);
    // Starts at -1, so the 0 checked below is the operation's own. A statement count equal to the
    // baseline shows that the open list is looked for before anything is counted.
    int wynikOtwarcia = -1;
    const qint64 nic = bezPracy();
    EXPECT_EQ(statementyKroku(
                  [&] { wynikOtwarcia = logKln().Operacja(kPokazPrzypomnienia, &pusta, &wlasciciel, 0, &wynik); }),
              nic);
    EXPECT_EQ(wynikOtwarcia, 0);
    EXPECT_EQ(otwarcia.size(), 1u);
}

TEST_F(Kalendarz, CancellingClearsTheChosenRemindersAndNothingElse)
{
    kln::UstawZegar({});   // the procedures read the database's clock
    const QDateTime t = terazBazy();
    const QDateTime dawno = t.addDays(-1), jutro = t.addDays(1);
    // Six events, three of them due for A: this one, the public one and A's private one. B's
    // private event is hidden from A, pozniejA is due tomorrow, and bez has no reminder at all.
    const int calodzienne = zdarzenie(ev(t, t.addSecs(3600), 5, dawno));
    const int publiczneA = zdarzenie(ev(t, t.addSecs(3600), 4, dawno, a.id));
    const int prywatneA = zdarzenie(ev(t, t.addSecs(3600), 4, dawno, a.id, 1));
    const int prywatneB = zdarzenie(ev(t, t.addSecs(3600), 4, dawno, b.id, 1));
    const int pozniejA = zdarzenie(ev(jutro, jutro.addSecs(3600), 4, jutro, a.id));
    const int bez = zdarzenie(ev(t, t.addSecs(3600), 1, QDateTime(), a.id));
    // The program's count and the database's agree for both users over the mix.
    for (const Uzytkownik &u : {a, b}) {
        jako(u);
        // Two separate implementations of one rule, the program's query and the database
        // procedure, are held against each other; private events make the answers depend on the
        // login.
        EXPECT_EQ(licz(), procedura()) << u.id;
    }
    // The loop ended logged in as B, and the counts and cancellings below are meant for A.
    jako(a);
    EXPECT_EQ(licz(), 3);
    EXPECT_EQ(komunikaty.count(), 0);

    // One event: its reminder bit and date go, the all-day bit stays; no other row changes.
    const auto stan = [](int id) {
        return tekst(QStringLiteral("SELECT OPCJE || ':' || COALESCE(DATA_PRZYPOMNIENIA, '-') FROM KALENDARZ WHERE "
                                    "ID = %1")
                         .arg(id));
    };
    QStringList inne;
    for (const int id : {publiczneA, prywatneA, prywatneB, pozniejA, bez})
        inne << wiersz(id);
    // Options 5 become 1, and A's count falls from 3 to 2, as the public and the private event of
    // A remain.
    EXPECT_GT(operacja(kOdwolajPrzypomnienie, calodzienne), 0);
    EXPECT_EQ(stan(calodzienne), QStringLiteral("1:-"));
    QStringList innePo;
    for (const int id : {publiczneA, prywatneA, prywatneB, pozniejA, bez})
        innePo << wiersz(id);
    EXPECT_EQ(innePo, inne);
    EXPECT_EQ(licz(), 2);

    // All, run by A on the later event's key (slot 2 ignores the key it is given): A's due
    // reminders go; B's private one and A's later one stay.
    const QString pozniejPrzed = wiersz(pozniejA), prywatneBPrzed = wiersz(prywatneB), bezPrzed = wiersz(bez);
    // The key passed belongs to an event that is not due. Its unchanged row below shows that being
    // due and visible to A decides, and not the key.
    EXPECT_GT(operacja(kOdwolajWszystkiePrzypomnienia, pozniejA), 0);
    EXPECT_EQ(stan(publiczneA), QStringLiteral("0:-"));
    EXPECT_EQ(stan(prywatneA), QStringLiteral("0:-"));
    EXPECT_EQ(wiersz(prywatneB), prywatneBPrzed);
    EXPECT_EQ(wiersz(pozniejA), pozniejPrzed);
    EXPECT_EQ(wiersz(bez), bezPrzed);
    // B's one is B's own private reminder, which A's cancelling did not reach; the public events
    // are gone for both.
    EXPECT_EQ(liczDla(a, b), std::pair(0, 1));
    for (const Uzytkownik &u : {a, b}) {
        jako(u);
        EXPECT_EQ(licz(), procedura()) << u.id;
    }
    // Every cancelled event fails the reminder condition.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ WHERE ID IN (%1, %2, %3) AND (BIN_AND(OPCJE, 4) "
                                    "<> 0 OR DATA_PRZYPOMNIENIA IS NOT NULL)")
                         .arg(calodzienne)
                         .arg(publiczneA)
                         .arg(prywatneA)),
              0);
    EXPECT_EQ(komunikaty.count(), 0);
}

// Follows one reminder from the logic's own save through the count to the cancelling, where the
// other tests insert their rows directly. The two rounds differ just in the private mark.
TEST_F(Kalendarz, ASavedReminderIsCountedForWhomItShowsUntilCancelled)
{
    kln::UstawZegar({});
    // Read once before the loop, so both rounds use the same times. The reminder falls at 600 -
    // 900 = -300 seconds, five minutes before the server's time, and is due at once.
    const QDateTime poczatek = terazBazy().addSecs(600);
    for (const bool prywatne : {false, true}) {
        wykonaj(QStringLiteral("DELETE FROM KALENDARZ"));
        jako(a);
        // Starting in 10 minutes, reminded 15 minutes before: due already.
        TAppMapa w{{QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateTimeToStr(poczatek)},
                   {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateTimeToStr(poczatek.addSecs(3600))},
                   {QStringLiteral("TEMAT"), QStringLiteral("Telefon")},
                   {QStringLiteral("TYP"), QStringLiteral("0")},
                   {QStringLiteral("OPCJE"), QStringLiteral("4")},
                   {QStringLiteral("MINUTY_DO_PRZYPOMNIENIA"), QStringLiteral("15")},
                   {QStringLiteral("DATA_PRZYPOMNIENIA"), vyn::rtl::DateTimeToStr(poczatek.addSecs(-900))},
                   {QStringLiteral("FK_KLN_UZT_WLASCICIEL"), QString::number(a.id)},
                   {QStringLiteral("KLN_PRYWATNY"), prywatne ? QStringLiteral("1") : QStringLiteral("0")}};
        QString pole;
        const int id = logKln().Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        ASSERT_GT(id, 0) << pole.toStdString();
        // A sees the event in both rounds; B sees it while it is public, so the expected pair is
        // (1, 1) and then (1, 0).
        EXPECT_EQ(liczDla(a, b), std::pair(1, prywatne ? 0 : 1)) << prywatne;
        EXPECT_GT(operacja(kOdwolajPrzypomnienie, id), 0);
        EXPECT_EQ(liczDla(a, b), std::pair(0, 0)) << prywatne;
    }
}

}   // namespace
