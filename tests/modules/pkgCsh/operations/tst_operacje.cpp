// SPDX-License-Identifier: GPL-3.0-or-later
// The financial operations' logic: adding in the user's default open report on a transaction of its
// own (the form stood in for), the checks of a save, the settled sum, the closed reports, the
// defaults of a new row and the rate asked of the rate logic.

#include "CshTestSupport.h"
#include "Regional.h"
#include "uCshSloty.h"
#include "uDicSloty.h"
#include "uLogCommon.h"
#include "uWyciag.h"

#include <QDate>

using namespace csh_test;

namespace {

const QString kBrakRaportow = QStringLiteral("Nie można wykonać operacji, ponieważ brak otwartych raportów");

// The rate type held in the system constants. The save checks refuse a row without a type, so maps
// meant to pass them take it from here.
QString tkrSystemowy()
{
    return tekst(QStringLiteral("SELECT TKR_SYSTEMOWY FROM STALE_SYSTEMOWE"));
}

class CshOperacje : public Csh
{
protected:
    // The stand-in form, confirming with the amount and direction given (the kind from the
    // direction), or cancelling with 0.
    void formaZapisuje(FormularzZastepczy &forma, const QString &kwota, int kierunek,
                       const QString &data = QStringLiteral("2028-03-10"))
    {
        // Captured by value because the callback runs later, inside the addition, when the
        // temporary strings passed to this method no longer exist.
        forma.praca = [=](const QString &id, TAppMapa *, TAppMapa *wartosci) {
            (*wartosci)[QStringLiteral("KWOTA")] = kwota;
            (*wartosci)[QStringLiteral("KIERUNEK")] = QString::number(kierunek);
            (*wartosci)[QStringLiteral("FK_DKM")] = QString::number(
                LogCommon::DokumentSystemowy(kierunek > 0 ? QStringLiteral("KP") : QStringLiteral("KW")));
            (*wartosci)[QStringLiteral("DATA_WYSTAWIENIA")] = data;
            // Receives the name of the field a failed check points at; the callers here look at
            // the result and the messages instead.
            QString pole;
            return fnn().Zapisz(true, id, pole, wartosci, true, true);
        };
    }
    int dodaj(const QString &rbn)
    {
        // Just the register is named. Finding its open report is the work of the addition, and the
        // tests compare the report it chose with the one they created.
        TAppMapa params{{QStringLiteral("FK_RBN_"), rbn}}, wartosci;
        return fnn().Dodaj(&params, &wartosci, nullptr);
    }
};

TEST_F(CshOperacje, DodanieBezOtwartegoRaportuNicNieZostawia)
{
    // The register gets no report at all, so the addition has to stop before the form opens and
    // before a provisional row is left.
    const QString rbn = rejestr(QStringLiteral("RB-BRAK"));
    FormularzZastepczy forma("MI_FNN");
    // Compared with the count afterwards rather than with zero, as the table may already hold
    // rows.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE"));
    EXPECT_EQ(dodaj(rbn), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kBrakRaportow});
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE")), przed);
}

TEST_F(CshOperacje, DodanieAnulowaneWycofujeWierszTymczasowy)
{
    const QString rbn = rejestr(QStringLiteral("RB-ANUL"));
    const QString rkb = raport(rbn, QStringLiteral("RKB-ANUL"));
    FormularzZastepczy forma("MI_FNN");
    // While the form is open the provisional row is there for the program only, without a number.
    forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        // This query runs outside the addition's own transaction, which has not been committed, so
        // the row does not show yet although the form already has its id.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = ") + id), 0);
        return 0;
    };
    EXPECT_EQ(dodaj(rbn), 0);
    // Stops the test if the form was not opened exactly once, since the lines below index the
    // first opening.
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_TRUE(forma.otwarcia[0].edycja);
    EXPECT_EQ(forma.otwarcia[0].params[QStringLiteral("_TRYB_DODAWANIA")], QStringLiteral("1"));
    EXPECT_EQ(forma.otwarcia[0].wartosci[QStringLiteral("FK_RKB")], rkb);
    // The number -1 marks the row as provisional; a real, positive one comes with the
    // confirmation.
    EXPECT_EQ(forma.otwarcia[0].wartosci[QStringLiteral("NUMER")], QStringLiteral("-1"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = ") + forma.otwarcia[0].id), 0);
    EXPECT_EQ(operacjeRaportu(rkb), 0);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(CshOperacje, DodanieZatwierdzoneNumerujeIPytaOUjemnymSaldzie)
{
    const QString rbn = rejestr(QStringLiteral("RB-ZATW"));
    const QString rkb = raport(rbn, QStringLiteral("RKB-ZATW"));
    FormularzZastepczy forma("MI_FNN");
    using vyn::rtl::MessageAnswer;
    // A payout that leaves the report below zero is asked about before the commit; "Nie" keeps
    // nothing of it.
    const struct
    {
        // The steps build on one another, since they share a report that starts at zero: +25 gives
        // 25, -25 gives 0, -0.01 refused stays at 0, -0.01 accepted gives -0.01. A balance of
        // exactly zero asks nothing. Changing the order changes the expected balances.
        const char *kwota;
        int kierunek;
        const char *saldo;
        bool pytanie;
        MessageAnswer odpowiedz;
    } kroki[] = {{"25,00", 1, "25", false, MessageAnswer::None},
                 {"25,00", -1, "0", false, MessageAnswer::None},
                 {"0,01", -1, "0", true, MessageAnswer::No},
                 {"0,01", -1, "-0.01", true, MessageAnswer::Yes}};
    for (const auto &k : kroki) {
        SCOPED_TRACE(k.saldo);
        komunikaty.clear();
        // Queued first, because the question comes up inside the addition below.
        if (k.pytanie)
            komunikaty.answer(k.odpowiedz);
        formaZapisuje(forma, QLatin1String(k.kwota), k.kierunek);
        const int id = dodaj(rbn);
        // Checked for the refused step too: the balance must be back at 0, not at the -0.01 the
        // question spoke of.
        EXPECT_DOUBLE_EQ(wartoscZBazy(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ") + rkb).toDouble(),
                         QString::fromLatin1(k.saldo).toDouble());
        if (k.pytanie) {
            ASSERT_EQ(komunikaty.count(), 1);
            const vyn::rtl::MessageRequest &m = komunikaty.messages().front();
            // The text is compared by its beginning and its end; the digits after "-0" are left
            // open between them.
            EXPECT_TRUE(m.text.startsWith(QStringLiteral("Saldo dla raportu RKB-ZATW jest ujemne!  (-0")))
                << m.text.toStdString();
            EXPECT_TRUE(m.text.endsWith(QStringLiteral(" PLN) Czy mimo to zapisać wypłatę?"))) << m.text.toStdString();
            EXPECT_EQ(m.buttons, vyn::rtl::MessageButtons::YesNo);
            // The default is "Nie", so confirming without thought does not let the report go below
            // zero.
            EXPECT_EQ(m.defaultAnswer, MessageAnswer::No);
        } else {
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
        }
        if (k.odpowiedz == MessageAnswer::No) {
            // A refusal gives no usable id, so the checks of a numbered row are skipped.
            EXPECT_LE(id, 0);
            continue;
        }
        ASSERT_GT(id, 0);
        const QString sid = QString::number(id);
        EXPECT_GT(liczba(QStringLiteral("SELECT NUMER FROM FINANSE WHERE ID = ") + sid), 0);
        // A confirmed operation has lost the leading "~" from its code as well as gaining a
        // number.
        EXPECT_FALSE(tekst(QStringLiteral("SELECT KOD FROM FINANSE WHERE ID = ") + sid).startsWith(u'~'));
        EXPECT_EQ(tekst(QStringLiteral("SELECT FK_RKB FROM FINANSE WHERE ID = ") + sid), rkb);
    }
    // The kind's numbers follow one another; the refused payout left none.
    EXPECT_EQ(operacjeRaportu(rkb), 3);
}

TEST_F(CshOperacje, SprawdzenieZapisu)
{
    const QString rbn = rejestr(QStringLiteral("RB-SPR"));
    const QString rkb = raport(rbn, QStringLiteral("RKB-SPR"));
    const struct
    {
        // Each case changes one key of an otherwise valid row. The two edge days show that the
        // report's period includes both its ends; 2028 is a leap year, so 29 February is the day
        // before 1 March. A report of "0" and an empty one are told apart, as -901 and -910, and
        // neither names a field.
        const char *opis;
        const char *klucz, *wartosc;
        int wynik;
        const char *pole;
        QString tekst;
    } przypadki[] = {
        {"the first day", "DATA_WYSTAWIENIA", "2028-03-01", 1, "", {}},
        {"the last day", "DATA_WYSTAWIENIA", "2028-03-31", 1, "", {}},
        {"the day before", "DATA_WYSTAWIENIA", "2028-02-29", -902, "DATA_WYSTAWIENIA",
         QStringLiteral("Data operacji nie zawiera się w okresie raportu kasowego/bankowego!")},
        {"the day after", "DATA_WYSTAWIENIA", "2028-04-01", -902, "DATA_WYSTAWIENIA",
         QStringLiteral("Data operacji nie zawiera się w okresie raportu kasowego/bankowego!")},
        {"no rate type", "FK_TKR", "0", -907, "FK_TKR", QStringLiteral("Proszę wybrać typ kursu waluty!")},
        {"a zero rate", "WALUTA_KURS", "0", -908, "WALUTA_KURS",
         QStringLiteral("Proszę wpisać prawidłową wartość kursu waluty!")},
        {"report 0", "FK_RKB", "0", -901, "", QStringLiteral("Proszę wybrać numer raportu kasowego/bankowego!")},
        {"no report", "FK_RKB", "", -910, "", QStringLiteral("Raport kasowy/bankowy jest zamknięty!")},
        {"a negative new amount", "KWOTA", "-5", -909, "KWOTA",
         QStringLiteral("Wartość operacji finansowej nie może być mniejsza od sumy rozliczeń (0,00). Wprowadź "
                        "odpowiednie korekty w zakładce 'Rozliczenia'.")},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        // A row that passes by itself: dated inside the period, with a rate type, a rate of 1 and
        // a positive amount. A refusal thus comes from the key replaced below.
        TAppMapa w{{QStringLiteral("FK_RKB"), rkb},
                   {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2028-03-10")},
                   {QStringLiteral("FK_TKR"), tkrSystemowy()},
                   {QStringLiteral("WALUTA_KURS"), QStringLiteral("1")},
                   {QStringLiteral("KWOTA"), QStringLiteral("10")}};
        w[QLatin1String(p.klucz)] = QLatin1String(p.wartosc);
        if (p.wynik == -907)
            w[QStringLiteral("WALUTA_KURS")] = QStringLiteral("0");   // the type is asked first
        QString pole;
        // The id "0" stands for a row not yet stored, so it has no settlements and the sum in the
        // message is 0,00; that is why -5 is refused as being below it.
        EXPECT_EQ(fnn().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        EXPECT_EQ(komunikaty.texts(), p.tekst.isEmpty() ? QStringList() : QStringList{p.tekst});
    }
    // Another code has the general text.
    EXPECT_EQ(fnn().ListaBledow(-1, QString()), QStringLiteral("Proszę wybrać raport kasowy/bankowy!"));
    // No case above ends with -906, so its text is asked for directly.
    EXPECT_EQ(fnn().ListaBledow(-906, QString()), QStringLiteral("Brak typu kursu waluty!"));
}

TEST_F(CshOperacje, KwotaPonizejRozliczen)
{
    const QString rbn = rejestr(QStringLiteral("RB-RZR"));
    const QString rkb = raport(rbn, QStringLiteral("RKB-RZR"));
    // Saves an existing operation with another amount and leaves the remaining fields valid, so
    // that the settled sum alone decides. A successful save returns the operation's own id.
    const auto zapisz = [&](const QString &id, const char *kwota) {
        TAppMapa w{{QStringLiteral("FK_RKB"), rkb},
                   {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2028-03-10")},
                   {QStringLiteral("FK_TKR"), tkrSystemowy()},
                   {QStringLiteral("WALUTA_KURS"), QStringLiteral("1")},
                   {QStringLiteral("KWOTA"), QLatin1String(kwota)}};
        QString pole;
        return fnn().Zapisz(true, id, pole, &w, true, true);
    };
    // One settlement follows the lowered amount once the user agrees: "Nie" refuses the save with
    // nothing more said and nothing changed, "Tak" lowers both.
    const QString jedna = operacja(rkb, QStringLiteral("100"));
    // The settlement covers the whole 100, so lowering the operation to 60 puts it 40 under the
    // settled sum.
    const QString link = rozliczenie(jedna, "100");
    const struct
    {
        // "Nie" has to come first: it leaves both amounts at 100, so the second save meets the
        // same situation. After "Tak" both are 60 and another save of 60 would have nothing to
        // ask.
        vyn::rtl::MessageAnswer odpowiedz;
        int wynik;
        double kwota;
    } odpowiedzi[] = {{vyn::rtl::MessageAnswer::No, LogFnn::iPONIZEJ_ROZLICZEN, 100.0},
                      {vyn::rtl::MessageAnswer::Yes, jedna.toInt(), 60.0}};
    for (const auto &o : odpowiedzi) {
        komunikaty.clear();
        komunikaty.answer(o.odpowiedz);
        EXPECT_EQ(zapisz(jedna, "60"), o.wynik);
        // The settlement and the operation are compared with one expected amount, as they must
        // change together or not at all.
        EXPECT_DOUBLE_EQ(kwota(QStringLiteral("SELECT KWOTA FROM ROZRACHUNKI_2_FINANSE WHERE ID = ") + link), o.kwota);
        EXPECT_DOUBLE_EQ(kwota(QStringLiteral("SELECT KWOTA FROM FINANSE WHERE ID = ") + jedna), o.kwota);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Kwota operacji (60,00) jest mniejsza od sumy jej rozliczenia (100,00). "
                                             "Czy zmniejszyć rozliczenie do kwoty operacji?")});
    }
    komunikaty.clear();
    // Two of them: refused with the settled sum, nothing changed.
    const QString dwie = operacja(rkb, QStringLiteral("100"));
    // With two settlements there is no single one to lower, so no question is asked: 40 + 40 = 80
    // is above the new 50 and the save is refused outright.
    rozliczenie(dwie, "40");
    rozliczenie(dwie, "40");
    EXPECT_EQ(zapisz(dwie, "50"), LogFnn::iPONIZEJ_ROZLICZEN);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Wartość operacji finansowej nie może być mniejsza od sumy rozliczeń (80,00). Wprowadź "
                             "odpowiednie korekty w zakładce 'Rozliczenia'."));
    // Both stored figures are read back, since a refusal must leave the settlements at 80 and the
    // operation at its old 100, not at 50.
    EXPECT_DOUBLE_EQ(kwota(QStringLiteral("SELECT SUM(KWOTA) FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ") + dwie),
                     80.0);
    EXPECT_DOUBLE_EQ(kwota(QStringLiteral("SELECT KWOTA FROM FINANSE WHERE ID = ") + dwie), 100.0);
}

TEST_F(CshOperacje, ZamknietyRaportOdmawiaEdycjiIUsuniecia)
{
    const QString rbn = rejestr(QStringLiteral("RB-ZAMK"));
    const QString zamkniety = raport(rbn, QStringLiteral("RKB-ZAMK-1"), "2028-02-01", "2028-02-29");
    const QString otwarty = raport(rbn, QStringLiteral("RKB-ZAMK-2"));
    const QString wZamknietym = operacja(zamkniety, QStringLiteral("10"), "2028-02-10");
    const QString wOtwartym = operacja(otwarty, QStringLiteral("10"));
    const QString drugaWOtwartym = operacja(otwarty, QStringLiteral("5"));
    // Closed only after its operation has been added, so that there is a row on which to try the
    // edit and the deletion.
    zamknij(zamkniety);
    FormularzZastepczy forma("MI_FNN");
    // With this parameter the deletions go through without a question; the successful one below
    // expects no message at all.
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}}, wartosci;

    EXPECT_EQ(fnn().Edytuj(wZamknietym.toInt(), &params, &wartosci, nullptr), LogFnn::iRAPORT_ZAMKNIETY);
    // The edit is refused before the form opens, not when it is saved.
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(fnn().Usun(wZamknietym, &params), LogFnn::iUSUN_ZAMKNIETY);
    const QString nieUsunie =
        QStringLiteral("Nie można usunąć wskazanego dokumentu. Raport kasowy/bankowy jest zamknięty!");
    // The order follows the calls: the first text comes from the edit, the second from the
    // deletion.
    EXPECT_EQ(komunikaty.texts(), (QStringList{QStringLiteral("Raport kasowy/bankowy jest zamknięty!"), nieUsunie}));
    komunikaty.clear();
    // Several at once, one of them in the closed report: none goes.
    EXPECT_EQ(fnn().UsunWiele(wOtwartym + u',' + wZamknietym, &params), LogFnn::iUSUN_ZAMKNIETY);
    EXPECT_EQ(komunikaty.texts(), QStringList{nieUsunie});
    komunikaty.clear();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID IN (%1, %2)").arg(wOtwartym, wZamknietym)),
              2);
    // Of the open report alone they go.
    EXPECT_EQ(fnn().UsunWiele(wOtwartym + u',' + drugaWOtwartym, &params), 1);
    EXPECT_EQ(operacjeRaportu(otwarty), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    // Tried again after a successful deletion, to show that the closed report's row is still there
    // and still refused.
    EXPECT_EQ(fnn().Usun(wZamknietym, &params), LogFnn::iUSUN_ZAMKNIETY);
    EXPECT_EQ(komunikaty.texts(), QStringList{nieUsunie});
    EXPECT_EQ(operacjeRaportu(zamkniety), 1);
}

TEST_F(CshOperacje, NowyRekordDostajeDomyslne)
{
    // An empty map: the base currency, the user, the rate type and the day's rate.
    TAppMapa w;
    fnn().UzupelnijDomyslne(&w);
    // A default rate type wins when there is one; with 0 or less the system's type is expected.
    const int tkr = LogCommon::TkrDomyslny();
    EXPECT_EQ(w[QStringLiteral("FK_WLT")], tekst(QStringLiteral("SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE")));
    EXPECT_EQ(w[QStringLiteral("UZT_ID")], AppData->Val(1, QStringLiteral("ID")));
    EXPECT_EQ(w[QStringLiteral("FK_TKR")], tkr > 0 ? QString::number(tkr) : tkrSystemowy());
    // The base currency is worth 1 of itself, whatever rates are stored.
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(w[QStringLiteral("WALUTA_KURS")], 0), 1.0);
    EXPECT_EQ(csh::Dzien(w[QStringLiteral("WALUTA_DATA_KURSU")]), QDate::currentDate());

    // A register of another currency: its currency and that currency's rate.
    const QString eur = nastepnyZGeneratora("G_WLT_ID");
    wykonaj(QStringLiteral("INSERT INTO WALUTY (ID, KOD, PODSTAWOWA) VALUES (%1, 'XEU', 0)").arg(eur));
    // Dated the day before the current one, so the rate does not depend on when the test runs. It
    // uses the rate type the defaults gave above, as a rate stored under another type would not be
    // the one looked for.
    wykonaj(
        QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (GEN_ID(G_KWL_ID, 1), %1, %2, "
                       "DATEADD(-1 DAY TO CURRENT_DATE), 4.3)")
            .arg(eur, w[QStringLiteral("FK_TKR")]));
    const QString rkb = raport(rejestr(QStringLiteral("RB-XEU"), QString(), eur), QStringLiteral("RKB-XEU"));
    // Neither currency nor rate is given: both have to come by way of the report's register, and
    // the currency is also written back into this map.
    TAppMapa obca{{QStringLiteral("FK_RKB"), rkb},
                  {QStringLiteral("KWOTA"), QStringLiteral("10")},
                  {QStringLiteral("KIERUNEK"), QStringLiteral("1")},
                  {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2028-03-10")}};
    const int id = fnn().WstawNowyRekord(&obca);
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(obca[QStringLiteral("FK_WLT")], eur);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_WLT FROM FINANSE WHERE ID = %1").arg(id)), eur);
    EXPECT_DOUBLE_EQ(kwota(QStringLiteral("SELECT WALUTA_KURS FROM FINANSE WHERE ID = %1").arg(id)), 4.3);
}

// The rate logic object of the currencies' plug-in: records what it is asked and answers a rate.
class KursZastepczy : public TLog
{
public:
    // The handler keeps a pointer to this object, so the object must stay alive and in place while
    // it is registered.
    KursZastepczy() : TLog(IDX("MI_KWL"))
    {
        UstawOperacje(sloty::kwl::kPobierzKurs, [this](TAppMapa *p, QWidget *, int, TAppMapa *wynik) {
            // Stored as a copy, so the question can be compared after the caller's map is gone.
            pytania.push_back(*p);
            (*wynik)[QStringLiteral("PO_KURS")] = QStringLiteral("2,5");
            (*wynik)[QStringLiteral("PO_DATA_KURSU")] = QStringLiteral("2028-03-09");
            return 1;
        });
    }
    std::vector<TAppMapa> pytania;
};

TEST_F(CshOperacje, KursZObiektuLogikiKursow)
{
    const int n = IDX("MI_KWL");
    // The place must be free: the test puts its own object there and later deletes the entry,
    // which would otherwise remove another one.
    ASSERT_FALSE(AppIF->Logs.Exs(n));
    KursZastepczy kursy;
    AppIF->Logs.InsOvr(n, &kursy);
    TAppMapa w{{QStringLiteral("FK_WLT"), QStringLiteral("7")}, {QStringLiteral("FK_TKR"), QStringLiteral("3")}};
    fnn().UzupelnijDomyslne(&w);
    // Taken out before the checks, because the registry holds the address of a local object and a
    // failed ASSERT leaves the test at once.
    AppIF->Logs.Del(n);
    ASSERT_EQ(kursy.pytania.size(), 1u);
    // The whole map is compared, so an additional parameter would fail as well as a missing one.
    EXPECT_EQ(kursy.pytania[0],
              (TAppMapa{{QStringLiteral("PI_TKR_ID"), QStringLiteral("3")},
                        {QStringLiteral("PI_DATA"), vyn::rtl::DateToStr(QDate::currentDate())},
                        {QStringLiteral("PI_WLT_ID"), QStringLiteral("7")}}));
    // The answer is taken over as text, with its decimal comma and its own date, which is not the
    // day asked about.
    EXPECT_EQ(w[QStringLiteral("WALUTA_KURS")], QStringLiteral("2,5"));
    EXPECT_EQ(w[QStringLiteral("WALUTA_DATA_KURSU")], QStringLiteral("2028-03-09"));
}

TEST_F(CshOperacje, OperacjeOpublikowane)
{
    const QString rbn = rejestr(QStringLiteral("RB-SLOT"));
    const QString rkb = raport(rbn, QStringLiteral("RKB-SLOT"));
    TAppMapa p{{QStringLiteral("_ID_RBN"), rbn}}, wynik;
    // The calls here go through the object's name and an operation's key instead of the class, the
    // way another module would reach them.
    EXPECT_EQ(TLog::OperacjaObiektu(kFnn, sloty::fnn::kDomyslnyRaportUzytkownika, &p, nullptr, 0, &wynik), 1);
    EXPECT_EQ(wynik[QStringLiteral("__ID_RKB")], rkb);

    TAppMapa info{{QStringLiteral("ID_RKB"), rkb}}, figury;
    EXPECT_EQ(TLog::OperacjaObiektu(kFnn, sloty::fnn::kRkbInfo, &info, nullptr, 0, &figury), 1);
    EXPECT_EQ(figury[QStringLiteral("RKB_KOD")], QStringLiteral("RKB-SLOT"));
    EXPECT_EQ(figury[QStringLiteral("RBN_KOD")], QStringLiteral("RB-SLOT"));
    EXPECT_EQ(figury[QStringLiteral("WLT_KOD")], QStringLiteral("PLN"));
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(figury[QStringLiteral("RKB_SALDO_BZ")], -1), 0.0);

    TAppMapa nowa{{QStringLiteral("FK_RKB"), rkb},
                  {QStringLiteral("KWOTA"), QStringLiteral("3")},
                  {QStringLiteral("KIERUNEK"), QStringLiteral("1")},
                  {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2028-03-02")}};
    // No result map is passed; the new row's id is the return value itself.
    const int id = TLog::OperacjaObiektu(kFnn, sloty::fnn::kWstawNowyRekord, &nowa, nullptr, 0, nullptr);
    ASSERT_GT(id, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_RKB FROM FINANSE WHERE ID = %1").arg(id)), rkb);
    // A user without the right adds nothing.
    prawa(QString());
    FormularzZastepczy forma("MI_FNN");
    TAppMapa params{{QStringLiteral("FK_RBN_"), rbn}}, wartosci;
    komunikaty.clear();
    // The register has an open report, so the refusal cannot come from the lack of one; the sole
    // message is the one about rights.
    EXPECT_LE(fnn().Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
}

}   // namespace
