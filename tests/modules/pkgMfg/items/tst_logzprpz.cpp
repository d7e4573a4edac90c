// SPDX-License-Identifier: GPL-3.0-or-later
// The production-item logic on the database: the checks of a saved quantity, the edit refused while a
// worker is at work, the terminal's finishing quantity, the split and the quantity change run by the
// database in the edit's own transaction (a refusal rolls the saved values back), the delete through
// the withdrawal with its questions and summary, the items lacking workers and the named function.

#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "ZatwierdzonySql.h"
#include "MfgTestSupport.h"
#include "ZlecenieTestSupport.h"
#include "GotowaPozycjaTestSupport.h"
#include "uLogCommon.h"
#include "uLogZprPz.h"
#include "uMfgSloty.h"
#include "uvynParametry.h"
#include "uvynTable.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace mfg_test;
using vyn::rtl::MessageAnswer;

constexpr int kZprPz = IDX("MI_ZPRPZ");

LogZprPz &logZprPz()
{
    auto *log = dynamic_cast<LogZprPz *>(AppIF->Logs.Val(kZprPz));
    EXPECT_NE(log, nullptr);
    return *log;
}

// The item's edit form replaced: when given a quantity it saves it as the form would (through the
// logic's table record, in the edit's transaction).
FormaZapis::Odpowiedz zapisIlosci(const QString &ilosc)
{
    // The quantity is captured by value: the form runs later, inside Edytuj, when the caller's
    // temporary string is gone. A negative result of UpdatePk becomes -1, any other the item's
    // key, which is how the form reports a saved record.
    return [ilosc](const QString &id, TAppMapa *) {
        TAppMapa zmiana{{QStringLiteral("ZPRPZ_ILOSC"), ilosc}};
        QString pole;
        return logZprPz().Tabela()->UpdatePk(&zmiana, pole, id, false, false) >= 0 ? id.toInt() : -1;
    };
}

// Adds one stage to an item and returns the stage's key. The item must already exist, because the
// INSERT selects from its row and would add nothing without it. With 3 finished of 4 the stage is
// started but not finished; with 0 it is neither.
int etap(int pozycjaId, const QString &zakonczona, int rejestrujCzas = 0,
         const QString &czynnosci = QStringLiteral("0"))
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EPR_ID FROM RDB$DATABASE"));
    // Started when it holds pieces, finished at the item's quantity (the database keeps them in step).
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, ILOSC_ZAKONCZONA, "
                           "REJESTRUJ_CZAS_PRACY, ILOSC_CZYNNOSCI, ROZPOCZETY, ZAKONCZONY) SELECT %1, ID, 1, 'E', 1, "
                           "%3, %4, %5, IIF(%3 > 0, 1, 0), IIF(%3 >= ZPRPZ_ILOSC, 1, 0) FROM "
                           "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %2")
                .arg(id)
                .arg(pozycjaId)
                .arg(zakonczona)
                .arg(rejestrujCzas)
                .arg(czynnosci));
    // The item's stage count is set to 1, not increased, so it stays 1 when a test adds a second
    // stage to the same item.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET RD_ILOSC_ETAPOW = 1 WHERE ID = %1").arg(pozycjaId));
    return id;
}

class PozycjeZlecen : public ::testing::Test
{
protected:
    // The application must be up before the rights are set. Both run before every test of this
    // fixture.
    void SetUp() override
    {
        aplikacja();
        prawa(vyn::test::PrawaLogiki());
    }
};

TEST_F(PozycjeZlecen, IloscSprawdzana)
{
    const int zpr = zlecenie(QStringLiteral("ZP-PZ-SPR"), 1);
    const int nsr = numerSeryjny(QStringLiteral("NSR-PZ-SPR"));
    // The amounts fix the limits tested below: 4 on the order, 2 unattached and 3 finished. A new
    // item may take up to 2, an edit up to 4 + 2 = 6 and not less than 3.
    const int naZleceniu = pozycja(nsr, QString::number(zpr), QStringLiteral("4"));
    pozycja(nsr, QStringLiteral("NULL"), QStringLiteral("2"));   // 2 still to plan
    etap(naZleceniu, QStringLiteral("3"));
    // This serial number gets no item at all, so even a quantity of 1 finds nothing to plan from.
    const int bezWolnej = numerSeryjny(QStringLiteral("NSR-PZ-BRAK"));
    const QString n = QString::number(nsr);
    // Each case gives the values to check, the expected code and the field the check should point
    // at. Codes -306 and -307 name ZPRPZ_ILOSC, while -305 and -308 leave the field empty. The key
    // 0 goes with a new record, which has none yet.
    const struct
    {
        const char *opis;
        int pk;
        bool edycja;
        TAppMapa wartosci;
        int wynik;
        const char *pole;
    } przypadki[] = {
        {"zero", 0, false, {{"ZPRPZ_ILOSC", "0"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", n}}, -305, ""},
        {"negative", 0, false, {{"ZPRPZ_ILOSC", "-1"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", n}}, -305, ""},
        {"produced missing", 0, false, {{"ZPRPZ_ILOSC", "1"}, {"FK_NSR", n}}, -308, ""},
        {"produced not a number",
         0,
         false,
         {{"ZPRPZ_ILOSC", "1"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "x"}, {"FK_NSR", n}},
         -308,
         ""},
        {"new within the plannable",
         0,
         false,
         {{"ZPRPZ_ILOSC", "2"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", n}},
         1,
         ""},
        {"new above it",
         0,
         false,
         {{"ZPRPZ_ILOSC", "3"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", n}},
         -306,
         "ZPRPZ_ILOSC"},
        {"new without an unattached row",
         0,
         false,
         {{"ZPRPZ_ILOSC", "1"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", QString::number(bezWolnej)}},
         -306,
         "ZPRPZ_ILOSC"},
        {"edit keeps its own",
         naZleceniu,
         true,
         {{"ZPRPZ_ILOSC", "4"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", n}},
         1,
         ""},
        {"edit up to own and plannable",
         naZleceniu,
         true,
         {{"ZPRPZ_ILOSC", "6"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", n}},
         1,
         ""},
        {"edit above",
         naZleceniu,
         true,
         {{"ZPRPZ_ILOSC", "7"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", n}},
         -306,
         "ZPRPZ_ILOSC"},
        {"edit below the finished",
         naZleceniu,
         true,
         {{"ZPRPZ_ILOSC", "2"}, {"ZPRPZ_ILOSC_WYPRODUKOWANA", "0"}, {"FK_NSR", n}},
         -307,
         "ZPRPZ_ILOSC"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // A copy, because the check takes a pointer to a map it may change while the cases are
        // const.
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(logZprPz().SprawdzPoprawnosc(QString::number(p.pk), &w, pole, p.edycja, false), p.wynik);
        // A field never set is a null QString, which compares equal to the empty text of the
        // table.
        EXPECT_EQ(pole, QLatin1String(p.pole));
        // A refusal must show exactly one message, the text the logic itself gives for the code.
        // An accepted value must show none.
        EXPECT_EQ(komunikaty.texts(),
                  p.wynik > 0 ? QStringList() : QStringList{logZprPz().ListaBledow(p.wynik, QString())});
    }
    QString pole;
    // With the last argument true the check answers 1 even though the value map is null.
    EXPECT_EQ(logZprPz().SprawdzPoprawnosc(QStringLiteral("1"), nullptr, pole, false, true), 1);
    EXPECT_EQ(LogZprPz::ZwrocOpisStatusu(2), QStringLiteral("rozpoczętej"));
    EXPECT_EQ(LogZprPz::ZwrocOpisStatusu(4), QStringLiteral("zakończonej i wycofanie dokumentow PW RW"));
    // A status without a description gives an empty text.
    EXPECT_EQ(LogZprPz::ZwrocOpisStatusu(5), QString());
}

TEST_F(PozycjeZlecen, PracownikWPracyITerminal)
{
    const int zpr = zlecenie(QStringLiteral("ZP-PZ-PRC"), 2);
    const int pozycjaId =
        pozycja(numerSeryjny(QStringLiteral("NSR-PZ-PRC")), QString::number(zpr), QStringLiteral("5"), 2);
    // The stage registers working time and has 2 of the item's 5 pieces finished. That 2 is what
    // the terminal is offered further down.
    const int etapId = etap(pozycjaId, QStringLiteral("2"), 1, QStringLiteral("1"));
    const int rejestracja = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ECZ_ID FROM RDB$DATABASE"));
    // DATA_STOP is left out, so the worker's registration is still open, and this is what blocks
    // the edit.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START) "
                           "VALUES (%1, 1, %2, %3, %4, CURRENT_TIMESTAMP)")
                .arg(rejestracja)
                .arg(etapId)
                .arg(pozycjaId)
                .arg(zpr));
    // The same open registration refuses both kinds of edit. The __ROZDZIEL_ILOSC parameter only
    // decides whether the message speaks of splitting or of changing the quantity.
    const struct
    {
        const char *rozdziel;
        QString tekst;
    } otwarta[] = {
        {"1", QStringLiteral("Nie można rozdzielić ilości ponieważ nie wszyscy pracownicy zakończyli swoją pracę.")},
        {"0", QStringLiteral("Nie można zmienić ilości ponieważ nie wszyscy pracownicy zakończyli swoją pracę.")},
    };
    for (const auto &o : otwarta) {
        FormaZapis forma(kZprPz);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa params{{QStringLiteral("__ROZDZIEL_ILOSC"), QLatin1String(o.rozdziel)}}, wartosci;
        EXPECT_EQ(logZprPz().Edytuj(pozycjaId, &params, &wartosci, nullptr), 0);
        // An empty call list proves that the refusal comes before the form opens, not after the
        // user has filled it in.
        EXPECT_TRUE(forma.wywolania.isEmpty());
        EXPECT_EQ(komunikaty.texts(), QStringList{o.tekst});
    }
    // The named function gets the item's key under the full table and column name. It must agree
    // with the edit: true while the registration is open, false once it is stopped.
    TvynParametry p;
    p.Ins(QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE.ID"), pozycjaId);
    EXPECT_TRUE(IF->Funkcje.Val(QStringLiteral("Zprpz_Pracownicy_nie_zakonczyli_pracy"))(&p).toBool());

    // Stopped: the form opens; the terminal's finish offers the smallest finished quantity.
    wykonaj(QStringLiteral("UPDATE ETAPY_CZASY SET DATA_STOP = CURRENT_TIMESTAMP WHERE ID = %1").arg(rejestracja));
    EXPECT_FALSE(IF->Funkcje.Val(QStringLiteral("Zprpz_Pracownicy_nie_zakonczyli_pracy"))(&p).toBool());
    {
        FormaZapis forma(kZprPz);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa params{{QStringLiteral("TERMINAL_ZAKONCZ_PRODUKCJE"), QStringLiteral("1")},
                        {QStringLiteral("__ROZDZIEL_ILOSC"), QStringLiteral("0")}};
        TAppMapa wartosci;
        EXPECT_GT(logZprPz().Edytuj(pozycjaId, &params, &wartosci, nullptr), 0);
        EXPECT_EQ(forma.wywolania.size(), 1);
        // The item has a single stage with 2 finished, so the smallest finished quantity is 2, not
        // the item's 5. The same 2 is passed to the form as the upper limit.
        EXPECT_EQ(forma.wartosci[QStringLiteral("ZPRPZ_ILOSC")], QStringLiteral("2"));
        EXPECT_EQ(forma.params[QStringLiteral("MAX_ILOSC_DO_ROZDZIELENIA")], QStringLiteral("2"));
        EXPECT_EQ(komunikaty.count(), 0);
    }
    // A stage with nothing finished: the terminal's finish is refused before the form.
    etap(pozycjaId, QStringLiteral("0"), 0, QStringLiteral("1"));
    FormaZapis forma(kZprPz);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params{{QStringLiteral("TERMINAL_ZAKONCZ_PRODUKCJE"), QStringLiteral("1")}}, wartosci;
    // The stages now have 2 and 0 finished. The smallest is 0, so there is nothing to finish and
    // the answer is 0.
    EXPECT_EQ(logZprPz().Edytuj(pozycjaId, &params, &wartosci, nullptr), 0);
    EXPECT_TRUE(forma.wywolania.isEmpty());
    EXPECT_EQ(komunikaty.texts(),
              QStringList{
                  QStringLiteral("Ilości zakończone na wszystkich etapach produkcyjnych muszą być większe od zera!")});
}

TEST_F(PozycjeZlecen, PodzialIZmianaIlosciWBazie)
{
    const int zpr = zlecenie(QStringLiteral("ZP-PZ-ZMN"), 1);
    const int nsr = numerSeryjny(QStringLiteral("NSR-PZ-ZMN"));
    const int pozycjaId = pozycja(nsr, QString::number(zpr), QStringLiteral("6"));
    etap(pozycjaId, QStringLiteral("0"));
    // Shows all items of the serial number as one text, unattached ones first and then by key. The
    // cast drops the decimals, so "1 3 2" reads as 1 unattached, then items of 3 and 2. The
    // sorting sits in the inner query because LIST has no order of its own.
    const QString naZleceniu = QStringLiteral("SELECT LIST(CAST(ZPRPZ_ILOSC AS INTEGER), ' ') FROM (SELECT ZPRPZ_ILOSC "
                                              "FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1 ORDER BY FK_ZPR "
                                              "NULLS FIRST, ID)")
                                   .arg(nsr);
    // A split of 2: the database makes the item of 2 beside the one of 4.
    {
        FormaZapis forma(kZprPz);
        TAppMapa params{{QStringLiteral("__ROZDZIEL_ILOSC"), QStringLiteral("1")}};
        TAppMapa wartosci{{QStringLiteral("ZPRPZ_ILOSC"), QStringLiteral("2")}};
        // The result must be greater than the key of the item being split. Generator keys grow, so
        // a row made by the split has a higher key than the original.
        EXPECT_GT(logZprPz().Edytuj(pozycjaId, &params, &wartosci, nullptr), pozycjaId);
        EXPECT_EQ(wartosc(naZleceniu).toString(), QStringLiteral("4 2"));
    }
    // 4 -> 3 saved by the form: the unattached 1 appears.
    {
        FormaZapis forma(kZprPz, zapisIlosci(QStringLiteral("3")));
        TAppMapa params, wartosci;
        // The form returns the item's key, yet Edytuj answers 1 here, so the result is not simply
        // the form's answer passed on.
        EXPECT_EQ(logZprPz().Edytuj(pozycjaId, &params, &wartosci, nullptr), 1);
        EXPECT_EQ(wartosc(naZleceniu).toString(), QStringLiteral("1 3 2"));
    }
    // 3 -> 5 takes more than the unattached 1: the procedure refuses, the saved 5 is rolled back.
    FormaZapis forma(kZprPz, zapisIlosci(QStringLiteral("5")));
    TAppMapa params, wartosci;
    // The replaced form really writes 5 and reports success, so the refusal can only come after
    // the save. Going from 3 to 5 needs 2 more pieces and just 1 is unattached. The unchanged "1 3
    // 2" shows that the written 5 did not stay.
    EXPECT_EQ(logZprPz().Edytuj(pozycjaId, &params, &wartosci, nullptr), -485);
    EXPECT_EQ(wartosc(naZleceniu).toString(), QStringLiteral("1 3 2"));
}

// The item logic with a withdrawal (slot 8) that records its calls and answers by key.
class LogZprPzZWycofaniem : public LogZprPz
{
public:
    // The keys in udane are the items whose withdrawal is to succeed; the others fail.
    explicit LogZprPzZWycofaniem(QSet<int> udane)
    {
        // Replaces the operation in the slot, so no item is really withdrawn. The closure keeps a
        // pointer to this object, so the object must stay where it was built: a copy would go on
        // writing to the first one's list. The set is captured by value, as the argument ends with
        // the constructor.
        UstawOperacje(sloty::zprpz::kWycofajZProdukcji, [this, udane](TAppMapa *p, QWidget *, int id, TAppMapa *) {
            // The record has the form "key:value". "12:1" means the call was marked as one of
            // several, and "12:" that the parameter was missing or empty.
            wywolania << QStringLiteral("%1:%2").arg(id).arg(AppLog::vynValue(p, QStringLiteral("MULTI_USUWANIE")));
            return udane.contains(id) ? 1 : -1;
        });
    }
    QStringList wywolania;
};

TEST_F(PozycjeZlecen, UsuwanieZPytaniamiIPodsumowaniem)
{
    const int zpr = zlecenie(QStringLiteral("ZP-PZ-USN"), 1);
    const int nsr = numerSeryjny(QStringLiteral("NSR-PZ-USN"));
    const int a = pozycja(nsr, QString::number(zpr), QStringLiteral("1"));
    const int b = pozycja(nsr, QString::number(zpr), QStringLiteral("1"));
    // The only item at status 2. Its presence in a list turns the plain question into the warning.
    const int c = pozycja(nsr, QString::number(zpr), QStringLiteral("1"), 2);
    const QString pytanie = QStringLiteral("Czy na pewno usunąć wskazane rekordy?");
    const QString ostrzezenie = QStringLiteral("Wśród wybranych do usunięcia pozycji znajdują się produkty w produkcji "
                                               "lub zakończone. Czy na pewno usunąć wskazane rekordy?");
    // The expected calls prove the order and the extent of the work. Every listed item is tried
    // even after one fails, and a "no" or a malformed list leads to no call at all.
    const struct
    {
        const char *opis;
        QString lista;
        QSet<int> udane;
        MessageAnswer odpowiedz;
        int wynik;
        QStringList teksty;
        QStringList wywolania;
    } przypadki[] = {
        {"two at 1, yes",
         QStringLiteral("%1,%2").arg(a).arg(b),
         {a, b},
         MessageAnswer::Yes,
         1,
         {pytanie, QStringLiteral("Usunięto 2 pozycje z 2 zaznaczonych. ")},
         {QStringLiteral("%1:1").arg(a), QStringLiteral("%1:1").arg(b)}},
        {"two at 1, no", QStringLiteral("%1,%2").arg(a).arg(b), {a, b}, MessageAnswer::No, 0, {pytanie}, {}},
        {"one in production: the warning",
         QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(c),
         {a, c},
         MessageAnswer::Yes,
         1,
         {ostrzezenie, QStringLiteral("Usunięto 2 pozycje z 3 zaznaczonych. ")},
         {QStringLiteral("%1:1").arg(a), QStringLiteral("%1:1").arg(b), QStringLiteral("%1:1").arg(c)}},
        {"only one of three goes: its result, no summary",
         QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(c),
         {a},
         MessageAnswer::Yes,
         -1,
         {ostrzezenie},
         {QStringLiteral("%1:1").arg(a), QStringLiteral("%1:1").arg(b), QStringLiteral("%1:1").arg(c)}},
        {"one item: no question here", QString(), {a}, MessageAnswer::None, 1, {}, {QStringLiteral("%1:").arg(a)}},
        {"keys that are no numbers: nothing", QStringLiteral("%1,x").arg(a), {a}, MessageAnswer::None, 0, {}, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A new logic object for each case, so recorded calls do not run over into the next one.
        // As the withdrawal is replaced, the same three items serve all cases.
        LogZprPzZWycofaniem log(p.udane);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // An answer is prepared only for cases that expect a question.
        if (p.odpowiedz != MessageAnswer::None)
            komunikaty.answer(p.odpowiedz);
        // The list is empty in the one-item case. Usun then works on its first argument and the
        // withdrawal is not marked as one of several, which leaves the asking to the withdrawal
        // itself.
        TAppMapa params{{QStringLiteral("_@PK_LIST"), p.lista}};
        // With a and c succeeding out of three the result is 1 and the summary counts 2 of 3. With
        // a alone it is -1, although a's own call answered 1, and no summary appears.
        EXPECT_EQ(log.Usun(QString::number(a), &params), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        EXPECT_EQ(log.wywolania, p.wywolania);
    }
}

TEST_F(PozycjeZlecen, BezPracownikowIPusteOperacje)
{
    const int zpr = zlecenie(QStringLiteral("ZP-PZ-PPR"), 1);
    const int nsr = numerSeryjny(QStringLiteral("NSR-PZ-PPR"));
    const int zEtapem = pozycja(nsr, QString::number(zpr), QStringLiteral("1"));
    const int bezEtapow = pozycja(nsr, QString::number(zpr), QStringLiteral("1"));
    etap(zEtapem, QStringLiteral("0"));
    // Workers are now required on the stage of one item, and none is assigned. The other item has
    // no stages, so it can lack nobody.
    wykonaj(
        QStringLiteral("UPDATE ETAPY_PRODUKCJI SET PRZYDZIELANIE_PRACOWNIKOW = 1 WHERE FK_ZPRPZ = %1").arg(zEtapem));
    // The expected number is read from the database view instead of being written here. It counts
    // items, not stages.
    const int bezPracownikow = liczba(
        QStringLiteral("SELECT COUNT(*) FROM V_ZPRPZ_PPR WHERE ID IN (%1, %2) AND ILOSC_ETAPOW_BEZ_PRACOWNIKOW > 0")
            .arg(zEtapem)
            .arg(bezEtapow));
    // The item without stages gives 0. The last entry is not a plain list of keys and must also
    // give 0 rather than count other items.
    const std::pair<QString, int> listy[] = {
        {QStringLiteral("%1,%2").arg(zEtapem).arg(bezEtapow), bezPracownikow},
        {QStringLiteral("%1").arg(bezEtapow), 0},
        {QStringLiteral("%1) OR (1=1").arg(bezEtapow), 0},
    };
    for (const auto &[lista, ile] : listy) {
        TAppMapa params{{QStringLiteral("ZPRPZ_ID_LIST"), lista}};
        EXPECT_EQ(logZprPz().Operacja(6, &params, nullptr, 0, nullptr), ile) << lista.toStdString();
    }
    // These two slots answer 0 even with no parameters at all.
    for (const int k : {3, 4})
        EXPECT_EQ(logZprPz().Operacja(k, nullptr, nullptr, zEtapem, nullptr), 0);
    EXPECT_FALSE(logZprPz().StatusProdukcja(zEtapem));
    // A stage without activities counts 0 finished.
    EXPECT_TRUE(logZprPz().CzyIlosciZakonczoneEprowSaRowne(zEtapem, 0));
    EXPECT_FALSE(logZprPz().CzyIlosciZakonczoneEprowSaRowne(zEtapem, 1));
    // An item without stages is not equal to any quantity, not even 0, unlike the item whose
    // single stage stands at 0.
    EXPECT_FALSE(logZprPz().CzyIlosciZakonczoneEprowSaRowne(bezEtapow, 0));
}

}   // namespace

// The withdrawal from production through the real procedures: the question of each status (none with
// "MULTI_USUWANIE" "1", which the procedure never sees), a refusal by the user changing nothing, the
// item back on its serial number's unattached item and the history text of the withdrawal.
TEST_F(PozycjeZlecen, WycofanieZProdukcjiPytaIZapisujeHistorie)
{
    const QString plain = QStringLiteral("Czy na pewno usunąć wskazany rekord?");
    // Status and the multi mark together choose the question. An empty question means that none is
    // expected, and then no answer is prepared either.
    const struct
    {
        const char *opis;
        int status;
        bool multi;
        MessageAnswer odpowiedz;
        int wynik;
        QString pytanie;
    } przypadki[] = {
        {"at 1: the plain question", 1, false, MessageAnswer::Yes, 1, plain},
        {"at 2: the warning, declined", 2, false, MessageAnswer::No, 0,
         QStringLiteral("Wybrany produkt jest aktualnie w produkcji. ") + plain},
        {"at 3: the warning", 3, false, MessageAnswer::Yes, 1,
         QStringLiteral("Produkcja została zakończona. ") + plain},
        {"at 2 among several: no question", 2, true, MessageAnswer::None, 1, QString()},
        {"at 4: the production cancelled, declined", 4, false, MessageAnswer::No, 0,
         QStringLiteral("Produkcja została zakończono i wystawiono dokumenty PW RW. Czy na pewno anulować produkcję?")},
    };
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");   // the login, for history rows
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The number in the code keeps the order, serial number and product of each case apart,
        // and the history text is later compared with this code.
        const QString kod = QStringLiteral("WYC-%1").arg(++n);
        const int zpr = zlecenie(QStringLiteral("ZP-") + kod, 1);
        const int nsr = numerSeryjny(QStringLiteral("NSR-") + kod);
        const int prd = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'PRD-%2')").arg(prd).arg(kod));
        // The serial number needs a product, because the history text names the product by its
        // code.
        wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(prd).arg(nsr));
        // The unattached item holds 2 and the one on the order 3. A completed withdrawal must
        // therefore leave 2 + 3 = 5 on the unattached item.
        const int wolna = pozycja(nsr, QStringLiteral("NULL"), QStringLiteral("2"));
        const int id = pozycja(nsr, QString::number(zpr), QStringLiteral("3"), p.status);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        if (p.odpowiedz != MessageAnswer::None)
            komunikaty.answer(p.odpowiedz);
        TAppMapa params{{QStringLiteral("PI_ZPRPZ_ID"), QString::number(id)}};
        if (p.multi)
            params[QStringLiteral("MULTI_USUWANIE")] = QStringLiteral("1");
        TAppMapa wynik;
        EXPECT_EQ(logZprPz().Operacja(sloty::zprpz::kWycofajZProdukcji, &params, nullptr, id, &wynik), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.pytanie.isEmpty() ? QStringList() : QStringList{p.pytanie});
        // The operation must have taken the mark out of the caller's own map. In cases that never
        // set it the check holds by itself.
        EXPECT_FALSE(params.count(QStringLiteral("MULTI_USUWANIE")));
        const QString wolnaIlosc =
            wartosc(
                QStringLiteral("SELECT CAST(ZPRPZ_ILOSC AS INTEGER) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1")
                    .arg(wolna))
                .toString();
        // Looks up the history by the withdrawn item's key and the change status 13. With no such
        // row the text comes back empty, which the declined cases rely on.
        const QString opis =
            wartosc(QStringLiteral("SELECT OPIS FROM HISTORIA WHERE STATUS_ZMIANY = 13 AND ID_REKORDU = %1").arg(id))
                .toString();
        if (p.wynik > 0) {
            // Reached by the cases at statuses 1, 2 and 3 that go through. The status description
            // in the text comes from the same function the logic offers, so the wording is not
            // repeated here.
            EXPECT_EQ(wolnaIlosc, QStringLiteral("5"));
            EXPECT_TRUE(opis.startsWith(QStringLiteral("Wycofanie z produkcji ") + LogZprPz::ZwrocOpisStatusu(p.status)
                                        + QStringLiteral(" produktu PRD-") + kod))
                << opis.toStdString();
            EXPECT_TRUE(opis.contains(QStringLiteral("; Nr seryjny: "))
                        && opis.contains(QStringLiteral("; Zlecenie produkcyjne: ")))
                << opis.toStdString();
        } else {
            // A declined question must leave both the quantity and the history as they were.
            EXPECT_EQ(wolnaIlosc, QStringLiteral("2"));
            EXPECT_EQ(opis, QString());
        }
    }
}

// Withdrawal from planning: asked first; refused in words while the customer order is not approved or
// the serial number is in production; otherwise the quantity still to plan leaves with its rows.
TEST_F(PozycjeZlecen, WycofanieZPlanowaniaSprawdzaZamowienie)
{
    const QString pytanie = QStringLiteral("Czy na pewno usunąć rekord?");
    const QString status = QStringLiteral("Nieodpowiedni status dokumentu zamówienia.");
    // Both refusals come after the question was answered with yes, so the texts hold the question
    // first and the reason second. An unapproved order and a started production share one message
    // and the result 0.
    const struct
    {
        const char *opis;
        bool zatwierdzone;
        int statusProdukcji;
        MessageAnswer odpowiedz;
        int wynik;
        QStringList teksty;
    } przypadki[] = {
        {"declined", true, 0, MessageAnswer::No, 0, {pytanie}},
        {"order not approved", false, 0, MessageAnswer::Yes, 0, {pytanie, status}},
        {"already in production", true, 2, MessageAnswer::Yes, 0, {pytanie, status}},
        {"withdrawn", true, 0, MessageAnswer::Yes, 1, {pytanie}},
    };
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int nsr = numerSeryjny(QStringLiteral("NSR-WZP-%1").arg(++n));
        const int dew = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
        // The order is inserted with status 1 and approved only by the separate statement below,
        // so skipping that statement gives the unapproved case.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, STATUS) SELECT %1, 'ZO/WZP/%1', ID, 1, 1, 1, '2026-03-01', 1 FROM "
                               "DOKUMENTY WHERE KOD = 'ZO'")
                    .arg(dew));
        if (p.zatwierdzone)
            wykonaj(vyn::test::ZatwierdzBezKsiegowania(QString::number(dew)));
        wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_DEW_ZAMOWIENIE = %1 WHERE ID = %2").arg(dew).arg(nsr));
        pozycja(nsr, QStringLiteral("NULL"), QStringLiteral("3"));
        // Set after the item has been inserted, so this is the value the operation finds whatever
        // the earlier statements did to the row.
        wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET STATUS_PRODUKCJI = %1 WHERE ID = %2")
                    .arg(p.statusProdukcji)
                    .arg(nsr));
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.answer(p.odpowiedz);
        TAppMapa params, wynik;
        // The key passed here is the serial number's, not an item's as in the withdrawal from
        // production.
        EXPECT_EQ(logZprPz().Operacja(sloty::zprpz::kWycofajZPlanowania, &params, nullptr, nsr, &wynik), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        // A withdrawal removes the unattached row of 3. Any other outcome keeps exactly that one
        // row.
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1").arg(nsr)),
            p.wynik > 0 ? 0 : 1);
        // After a withdrawal the serial number's production status is -1. Otherwise it keeps the
        // value the case set.
        EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS_PRODUKCJI FROM NUMERY_SERYJNE WHERE ID = %1").arg(nsr)),
                  p.wynik > 0 ? -1 : p.statusProdukcji);
    }
}

// The work-centre change: over finished items only -309 and no dialog; over a mix the dialog gets the
// items at 1..3 alone and only their stages of the chosen operation at the first work centre move.
TEST_F(PozycjeZlecen, ZmianaGniazdaTylkoDlaProdukcjiNiezakonczonej)
{
    const int zpr = zlecenie(QStringLiteral("ZP-GPD"), 2);
    const int nsr = numerSeryjny(QStringLiteral("NSR-GPD"));
    // One item at status 4 and two still below it, at 2 and 3. Only b and c may be changed.
    const int a = pozycja(nsr, QString::number(zpr), QStringLiteral("1"), 4);
    const int b = pozycja(nsr, QString::number(zpr), QStringLiteral("1"), 2);
    const int c = pozycja(nsr, QString::number(zpr), QStringLiteral("1"), 3);
    QList<int> pierwsze, drugie;
    // Each item gets two stages of the same operation, as etap() writes FK_OTC 1 for both. They
    // differ only in the work centre, 0 against 3, so the test shows that the first work centre
    // chosen in the dialog limits the change.
    for (const int poz : {a, b, c}) {
        pierwsze << etap(poz, QStringLiteral("0"));
        drugie << etap(poz, QStringLiteral("0"));
        wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_GPD = 3 WHERE ID = %1").arg(drugie.last()));
    }
    QStringList okna;
    // Stands in for the dialog. It notes the keys it was given and answers as a user who moves
    // operation 1 from work centre 0 to 2. The closure writes to okna by reference, so okna is
    // declared before it and outlives it.
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> okno(
        AppIF->Dialogs, IDX("DI_GPRD"), [&](TAppMapa *w, TAppMapa *params, QWidget *) {
            okna << AppLog::vynValue(params, QStringLiteral("_@PK_LIST"));
            (*w)[QStringLiteral("FK_OTC")] = QStringLiteral("1");
            (*w)[QStringLiteral("FK_GPD1")] = QStringLiteral("0");
            (*w)[QStringLiteral("FK_GPD2")] = QStringLiteral("2");
            return 1;
        });
    // Reads the work centres in the order the stages were made: the pairs of a, b and c.
    // "0,3,0,3,0,3" is the untouched state.
    const auto gniazda = [&] {
        return wartosc(
                   QStringLiteral("SELECT LIST(FK_GPD, ',') FROM (SELECT FK_GPD FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ "
                                  "IN (%1, %2, %3) ORDER BY ID)")
                       .arg(a)
                       .arg(b)
                       .arg(c))
            .toString();
    };
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa tylkoZakonczone{{QStringLiteral("_@PK_LIST"), QString::number(a)}};
    EXPECT_EQ(logZprPz().Operacja(sloty::zprpz::kZmienGniazdoProdukcyjne, &tylkoZakonczone, nullptr, a, nullptr), -309);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można zmienić gniazda produkcyjnego dla produkcji zakończonej.")});
    // The refusal must come before the user is asked to choose anything, and the stages must be
    // unchanged.
    EXPECT_TRUE(okna.isEmpty());
    EXPECT_EQ(gniazda(), QStringLiteral("0,3,0,3,0,3"));

    TAppMapa mieszane{{QStringLiteral("_@PK_LIST"), QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(c)}};
    // The single key passed is that of the finished item, yet the operation goes through, so the
    // list in the parameters decides which items are meant.
    EXPECT_GT(logZprPz().Operacja(sloty::zprpz::kZmienGniazdoProdukcyjne, &mieszane, nullptr, a, nullptr), 0);
    // Ends the test if the dialog was not opened once, as front() below needs an element.
    ASSERT_EQ(okna.size(), 1);
    // Both lists are sorted as text in the same way, so the order in which the logic passes the
    // keys does not matter.
    QStringList klucze = okna.front().split(u',');
    std::sort(klucze.begin(), klucze.end());
    QStringList oczekiwane{QString::number(b), QString::number(c)};
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(klucze, oczekiwane);
    // Only the third and fifth values change from 0 to 2: the first stages of b and c. Item a
    // keeps its 0, and the stages at 3 stay where they were.
    EXPECT_EQ(gniazda(), QStringLiteral("0,3,2,3,2,3"));
}

// The item's documents: the forms opened per warehouse with the kind, contractor and series, the
// receipt for full production, the database's closing committed; a cancelled form or none to make
// leaves nothing and calls no procedure.
TEST_F(PozycjeZlecen, DokumentyRozchoduIPrzychoduPozycji)
{
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    MessageRecorder komunikaty{
        MessageRecorder::Expecting};   // any message of the run fails the case below instead of waiting
    // A separate contractor for the replaced form, so that it can be told apart from the one the
    // logic proposes.
    const int kontrahentFormy = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_KNT_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'KNT-FORMA')").arg(kontrahentFormy));
    const int rw = LogCommon::DokumentSystemowy(QStringLiteral("RW"));
    const int wz = LogCommon::DokumentSystemowy(QStringLiteral("WZ"));
    const int pw = LogCommon::DokumentSystemowy(QStringLiteral("PW"));
    const QString nieokreslony = QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    // Gives the item's status and the number of its production document rows in one text. "3/0" is
    // the item before the operation, "4/3" after an issue from two warehouses and a receipt.
    const auto stan = [](const GotowaPozycja &g) {
        return wartosc(QStringLiteral("SELECT STATUS || '/' || (SELECT COUNT(*) FROM DOKUMENTY_PRODUKCJA WHERE "
                                      "FK_ZPRPZ = %1) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1")
                           .arg(g.id))
            .toString();
    };
    {
        SCOPED_TRACE("full production");
        const GotowaPozycja g = gotowaPozycja(QStringLiteral("DR1"), 1);
        QStringList kontrahenci;
        FormaZapis forma(IDX("MI_DEW"), naglowek(kontrahentFormy, 0, &kontrahenci));
        const int wynik = logZprPz().Operacja(sloty::zprpz::kDokumentRozchodu, nullptr, nullptr, g.id, nullptr);
        // Checked before the number of forms, so an unexpected message is reported by its text
        // even when the assertion below ends the test.
        EXPECT_EQ(komunikaty.texts(), QStringList());
        // Three forms: two issues and one receipt. Each is called as a new record with key 0.
        ASSERT_EQ(forma.wywolania.size(), 3);
        EXPECT_EQ(forma.wywolania,
                  QStringList({QStringLiteral("nowy 0"), QStringLiteral("nowy 0"), QStringLiteral("nowy 0")}));
        // The recorded values are those of the form opened last, so this checks the receipt and
        // with it that the receipt comes after the issues.
        EXPECT_EQ(AppLog::vynValue(&forma.wartosci, QStringLiteral("FK_DKM")), QString::number(pw));
        EXPECT_EQ(AppLog::vynValue(&forma.wartosci, QStringLiteral("FK_MGZ")), QStringLiteral("1"));
        EXPECT_EQ(komunikaty.texts(), QStringList());
        EXPECT_EQ(stan(g), QStringLiteral("4/3"));
        // The answer is the highest key among the issue documents, not the key of the receipt,
        // although its form was the last to open.
        EXPECT_EQ(
            wynik,
            liczba(
                QStringLiteral("SELECT MAX(FK_DEW_ROZCHOD) FROM DOKUMENTY_PRODUKCJA WHERE FK_ZPRPZ = %1").arg(g.id)));
        // Only the first two entries are compared, those of the issues. They must carry the
        // system's undetermined contractor.
        EXPECT_EQ(kontrahenci.mid(0, 2), QStringList({nieokreslony, nieokreslony}));
        // Both issues must be RW documents and have reached status 2, so the drafts made by the
        // forms were also closed.
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_PRODUKCJA R JOIN DOKUMENTY_EWIDENCJA E ON E.ID = "
                                  "R.FK_DEW_ROZCHOD WHERE R.FK_ZPRPZ = %1 AND E.FK_DKM = %2 AND E.STATUS = 2")
                       .arg(g.id)
                       .arg(rw)),
            2);
    }
    // A cancelled form, the second issue's or the receipt's: the drafts made before it go too, no
    // later form opens and the item stays at 3.
    const struct
    {
        const char *opis;
        const char *kod;
        int anuluj;
    } anulowane[] = {{"the second issue's form cancelled", "DR6", 2}, {"the receipt's form cancelled", "DR2", 3}};
    for (const auto &a : anulowane) {
        SCOPED_TRACE(a.opis);
        const GotowaPozycja g = gotowaPozycja(QLatin1String(a.kod), 1);
        // Counted after the item is prepared and before the operation, so a document left behind
        // by the operation would show as a difference.
        const int naglowki = liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
        FormaZapis forma(IDX("MI_DEW"), naglowek(kontrahentFormy, a.anuluj));
        EXPECT_EQ(logZprPz().Operacja(sloty::zprpz::kDokumentRozchodu, nullptr, nullptr, g.id, nullptr), 0);
        EXPECT_EQ(forma.wywolania.size(), a.anuluj);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), naglowki);
        EXPECT_EQ(stan(g), QStringLiteral("3/0"));
        EXPECT_EQ(komunikaty.texts(), QStringList());
    }
    {
        SCOPED_TRACE("the database refuses: rolled back, its code answered rather than the last form's key");
        const GotowaPozycja g = gotowaPozycja(QStringLiteral("DR5"), 1);
        // With nothing produced the forms still open and are saved, and the refusal comes from the
        // database at the closing. That is the point at which all three documents already exist
        // and have to disappear again.
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC_WYPRODUKOWANA = 0 WHERE ID = %1")
                    .arg(g.id));
        const int naglowki = liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
        FormaZapis forma(IDX("MI_DEW"), naglowek(kontrahentFormy));
        // (Its text is the main program's message table, not this test application's.)
        EXPECT_EQ(logZprPz().Operacja(sloty::zprpz::kDokumentRozchodu, nullptr, nullptr, g.id, nullptr), -357);
        // All three forms were opened, which shows that -357 was answered after the last form
        // rather than in place of it.
        EXPECT_EQ(forma.wywolania.size(), 3);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), naglowki);
        EXPECT_EQ(stan(g), QStringLiteral("3/0"));
    }
    {
        SCOPED_TRACE("not full production: issues to the order's contractor, no receipt");
        // The second argument 0 prepares an item without full production. Two issues are made and
        // no receipt follows.
        const GotowaPozycja g = gotowaPozycja(QStringLiteral("DR3"), 0);
        const int knt = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_KNT_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'KNT-DR3')").arg(knt));
        const int zo = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA) SELECT %1, 'ZO/%1', ID, 1, %2, 1, '2026-03-01' FROM DOKUMENTY WHERE "
                               "KOD = 'ZO'")
                    .arg(zo)
                    .arg(knt));
        // Links the item to a customer order, whose contractor the issue forms must then receive
        // in place of the undetermined one.
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_DEW_ZAMOWIENIE = %1 WHERE ID = %2")
                    .arg(zo)
                    .arg(g.id));
        FormaZapis forma(IDX("MI_DEW"), naglowek(kontrahentFormy));
        EXPECT_GT(logZprPz().Operacja(sloty::zprpz::kDokumentRozchodu, nullptr, nullptr, g.id, nullptr), 0);
        EXPECT_EQ(forma.wywolania.size(), 2);
        // The last form is an issue of the kind WZ, where full production uses RW.
        EXPECT_EQ(AppLog::vynValue(&forma.wartosci, QStringLiteral("FK_DKM")), QString::number(wz));
        EXPECT_EQ(AppLog::vynValue(&forma.wartosci, QStringLiteral("FK_KNT")), QString::number(knt));
        // Two document rows, one for each issue. The item still reaches status 4 without a
        // receipt.
        EXPECT_EQ(stan(g), QStringLiteral("4/2"));
    }
    {
        SCOPED_TRACE("no components");
        // The last argument false leaves the item without components, so there is nothing to
        // issue. Even with full production set no form opens, and the status stays at 3.
        const GotowaPozycja g = gotowaPozycja(QStringLiteral("DR4"), 1, false);
        FormaZapis forma(IDX("MI_DEW"), naglowek(kontrahentFormy));
        EXPECT_EQ(logZprPz().Operacja(sloty::zprpz::kDokumentRozchodu, nullptr, nullptr, g.id, nullptr), 0);
        EXPECT_TRUE(forma.wywolania.isEmpty());
        EXPECT_EQ(stan(g), QStringLiteral("3/0"));
    }
}

// The product card opens through the registered free form with the serial number and the item it was
// given; without either it opens nothing and answers -1.
TEST_F(PozycjeZlecen, KartaProduktuTylkoZNumeremLubPozycja)
{
    const int n = AppIF->IConst(QStringLiteral("FFI_KRTPRD"));
    QStringList otwarcia;
    // Takes the place of the card under its number. The closure holds references to n and
    // otwarcia, so it has to be removed before they go out of scope at the end of the test.
    AppIF->FreeForms.InsOvr(n, [&](int indeks, QWidget *, TAppMapa *p) {
        // Records which form was asked for and both keys, as in "karta 5|7". A key that was not
        // given leaves its side of the bar empty.
        otwarcia << QStringLiteral("%1 %2|%3")
                        .arg(indeks == n ? QStringLiteral("karta") : QStringLiteral("inna"),
                             AppLog::vynValue(p, QStringLiteral("FK_NSR")),
                             AppLog::vynValue(p, QStringLiteral("FK_ZPRPZ")));
        return 1;
    });
    // One key is enough to open the card. A key of blanks counts as not given, so two of them give
    // -1 and no opening.
    const struct
    {
        const char *opis;
        QString nsr;
        QString pozycja;
        int wynik;
        QStringList otwarcia;
    } przypadki[] = {
        {"neither key", QString(), QString(), -1, {}},
        {"blank keys", QStringLiteral(" "), QStringLiteral(" "), -1, {}},
        {"the serial number", QStringLiteral("5"), QString(), 1, {QStringLiteral("karta 5|")}},
        {"the item", QString(), QStringLiteral("7"), 1, {QStringLiteral("karta |7")}},
        {"both", QStringLiteral("5"), QStringLiteral("7"), 1, {QStringLiteral("karta 5|7")}},
    };
    for (const auto &k : przypadki) {
        SCOPED_TRACE(k.opis);
        // The list is shared by all cases because the registered form writes to it, so it is
        // emptied before each one.
        otwarcia.clear();
        // Both entries are present in every case. A key that is not given is passed as an empty
        // text, not left out of the map.
        TAppMapa we{{QStringLiteral("FK_NSR"), k.nsr}, {QStringLiteral("FK_ZPRPZ"), k.pozycja}};
        EXPECT_EQ(logZprPz().Operacja(sloty::zprpz::kPokazKarteProduktu, &we, nullptr, 0, nullptr), k.wynik);
        EXPECT_EQ(otwarcia, k.otwarcia);
    }
    // The loop uses only checks that let the test go on, so this line is reached even when a case
    // fails. A check that ends the test early would leave the registry with a form that refers to
    // dead variables.
    AppIF->FreeForms.Del(n);
}
