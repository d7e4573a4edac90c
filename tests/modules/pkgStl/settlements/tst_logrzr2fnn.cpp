// SPDX-License-Identifier: GPL-3.0-or-later
// Settlements: the validation against what is free on the operation, the proposed amount, adding
// from an operation or from a receivable (also by the shipment number), and the database's refusals
// shown as the save's error.

#include "StlTestSupport.h"
#include "uLogRzr2Fnn.h"

using namespace stl_test;
using vyn::rtl::MessageAnswer;
using vyn::rtl::MessageKind;

namespace {

LogRzr2Fnn &rzr2fnn()
{
    return logika<LogRzr2Fnn>(kRzr2Fnn);
}

using Rozliczenia = StlKontrahenta;

TEST_F(Rozliczenia, WalidacjaWzgledemWolnejKwoty)
{
    // The contractor's key ends the document number, which keeps the numbers of different
    // contractors apart.
    const QString n = rozrachunek(knt, QStringLiteral("W1-") + knt, "100");
    const QString inny = rozrachunek(knt, QStringLiteral("W2-") + knt, "200");
    const QString op = operacja(rkb, knt, "100");
    wykonaj(rozliczenieSql(inny, op, "87.5"));   // 12.50 free
    const QString pelna = operacja(rkb, knt, "30");
    wykonaj(rozliczenieSql(n, pelna, "30"));   // used up by N's own settlement
    // The key of the settlement just made, needed to validate it as an edit of an existing row.
    const QString wlasne =
        tekst(QStringLiteral("SELECT ID FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = %1 AND FK_RZR = %2").arg(pelna, n));
    // pk is "0" for a new settlement, otherwise the key of the one edited; a null komunikat means
    // the case passes in silence.
    struct Przypadek
    {
        const char *nazwa;
        QString pk, rzr, fnn;
        const char *kwota;
        int kod;
        const char *komunikat;
    };
    // Operation op has 12.50 free: 12,51 is too much, while 12.505 passes because the half is
    // rounded to the even 12.50. Operation pelna has nothing left, yet its own settlement of 30
    // can be saved again, since the edited row's amount is not counted against it; a new one of
    // 0.01 is refused.
    const Przypadek przypadki[] = {
        {"bez rozrachunku", "0", "0", op, "1", -902, "Proszę wybrać rozrachunek!"},
        {"bez operacji", "0", n, "0", "1", -903, "Proszę wybrać operację finansową!"},
        {"cała wolna", "0", n, op, "12.50", 1, nullptr},
        {"grosz więcej", "0", n, op, "12,51", -904, "Kwota nie może przekraczać 12,50!"},
        {"pół grosza do parzystej", "0", n, op, "12.505", 1, nullptr},
        {"własna kwota zapisana", wlasne, n, pelna, "30", 1, nullptr},
        {"nowa na wyczerpanej", "0", n, pelna, "0.01", -904, "Kwota nie może przekraczać 0,00!"},
        {"operacja nieznana", "0", n, "987654321", "0.01", -904, "Kwota nie może przekraczać 0,00!"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_RZR"), p.rzr},
                   {QStringLiteral("FK_FNN"), p.fnn},
                   {QStringLiteral("KWOTA"), QLatin1String(p.kwota)}};
        QString pole;
        // The edit flag follows from the key, so the two never contradict each other in a case.
        EXPECT_EQ(rzr2fnn().SprawdzPoprawnosc(p.pk, &w, pole, p.pk != u"0", false), p.kod);
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList());
        if (p.kod == -904) {
            EXPECT_EQ(pole, QStringLiteral("KWOTA"));
            EXPECT_EQ(komunikaty.messages().back().kind, MessageKind::Information);
        }
        // The same values pass as a deletion, including those just refused.
        EXPECT_EQ(rzr2fnn().SprawdzPoprawnosc(p.pk, &w, pole, false, true), 1);
    }
    // Exact decimals: 12.50 free as the procedure answers it.
    EXPECT_EQ(rzr2fnn().DostepnaKwotaFnn(op, QStringLiteral("0")), 125000);
    // A key that is not a plain number gives 0, the same answer as for an unknown operation.
    EXPECT_EQ(rzr2fnn().DostepnaKwotaFnn(QStringLiteral("1 OR 1=1"), QStringLiteral("0")), 0);
}

// The free amount counts only where the database's procedure answers 1: an operation it knows (50.00
// free of 80.00); an unknown key or none answers its refusal, and 0 is free, with no message (not an
// error here).
TEST_F(Rozliczenia, WolnaTylkoGdyProceduraOdpowiadaJeden)
{
    const QString op = operacja(rkb, knt, "80");
    // The receivable is created within the call and settled in full at once; its key is not needed
    // later. 80 less 30 leaves the 50 expected below.
    wykonaj(rozliczenieSql(rozrachunek(knt, QStringLiteral("WJ-") + knt, "30"), op, "30"));
    const struct
    {
        QString fnn;
        // An amount is a whole number of small units: 12.50 comes back as 125000 above, which
        // makes 10000 units to one and leaves room for four decimals.
        stl::TKwota wolna;
    } przypadki[] = {{op, 50 * stl::kJednostka},
                     {QStringLiteral("987654321"), 0},
                     {QStringLiteral("0"), 0},
                     {QStringLiteral("-1"), 0}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.fnn.toStdString());
        komunikaty.clear();
        EXPECT_EQ(rzr2fnn().DostepnaKwotaFnn(p.fnn, QStringLiteral("0")), p.wolna);
        EXPECT_EQ(komunikaty.count(), 0);   // not an error here
    }
}

// The proposal is the smaller of what is open on the receivable and what is free on the operation,
// so it should pass both limits when saved.
TEST_F(Rozliczenia, ProponowanaKwotaMniejszaZOtwartejIWolnej)
{
    const QString op = operacja(rkb, knt, "100");
    const QString zajety = rozrachunek(knt, QStringLiteral("P0-") + knt, "30");
    wykonaj(rozliczenieSql(zajety, op, "30"));   // 70 free
    const QString maly = rozrachunek(knt, QStringLiteral("P1-") + knt, "50");
    const QString duzy = rozrachunek(knt, QStringLiteral("P2-") + knt, "90");
    const QString pelna = operacja(rkb, knt, "20");
    wykonaj(rozliczenieSql(rozrachunek(knt, QStringLiteral("P3-") + knt, "20"), pelna, "20"));
    // An amount in kwota takes the place of the operation's own: with 80 instead of 100 and 30
    // already settled, 50 is free, less than the 90 open. An empty kwota leaves the stored 100, so
    // 70 is free.
    const struct
    {
        QString fnn, rzr;
        const char *kwota;
        stl::TKwota oczekiwana;
    } przypadki[] = {
        {op, maly, "", 50 * stl::kJednostka},     // open is smaller
        {op, duzy, "", 70 * stl::kJednostka},     // free is smaller
        {op, duzy, "80", 50 * stl::kJednostka},   // of the amount given
        {pelna, maly, "", 0},                     // used up
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.rzr.toStdString() + " " + p.kwota);
        EXPECT_EQ(rzr2fnn().ProponujKwote(p.fnn, p.rzr, QLatin1String(p.kwota)), p.oczekiwana);
    }
    // A proposal of nothing is still written as an amount, not as an empty text.
    EXPECT_EQ(stl::TekstKwoty(rzr2fnn().ProponujKwote(pelna, maly, QString())), QStringLiteral("0,00"));
}

TEST_F(Rozliczenia, DodajOdOperacji)
{
    ListaZastepcza rozrachunki("MI_RZRKNT");
    FormularzZastepczy formularz("MI_RZR2FNN");
    formularz.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 5; };
    const QString n = rozrachunek(knt, QStringLiteral("DO1-") + knt, "100");
    // The last argument, 0, makes an operation that is not subject to settlement; the 1 before it
    // is the direction.
    const QString bez = operacja(rkb, knt, "100", 1, 0);
    const QString op = operacja(rkb, knt, "60");

    // An operation not subject to settlement: refused before any list.
    TAppMapa params, w{{QStringLiteral("FK_FNN"), bez}};
    komunikaty.clear();
    EXPECT_EQ(rzr2fnn().Dodaj(&params, &w, nullptr), LogRzr2Fnn::iDOKUMENT_BEZ_ROZLICZEN);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wybrany dokument nie podlega rozliczeniom!")});
    EXPECT_TRUE(rozrachunki.wywolania.empty());

    // The list offers the contractor's open receivables of the operation's currency and direction;
    // cancelled, nothing opens.
    TAppMapa p2, w2{{QStringLiteral("FK_FNN"), op}};
    // No wynik has been set yet, so the list answers as if cancelled and Dodaj returns 0 instead
    // of an error code.
    EXPECT_EQ(rzr2fnn().Dodaj(&p2, &w2, nullptr), 0);
    ASSERT_EQ(rozrachunki.wywolania.size(), 1u);
    EXPECT_TRUE(rozrachunki.wywolania[0].wybierz);
    EXPECT_EQ(rozrachunki.wywolania[0].logika, -1);
    EXPECT_EQ(rozrachunki.wywolania[0].sql, IDX("MI_RZRKNT"));
    // The whole map is compared, so a filter that is missing or added by mistake fails the test as
    // well.
    EXPECT_EQ(rozrachunki.wywolania[0].params,
              (TAppMapa{{QStringLiteral("FK_KNT"), knt},
                        {QStringLiteral("FK_WLT"), QStringLiteral("1")},
                        {QStringLiteral("KIERUNEK"), QStringLiteral("1")},
                        {QStringLiteral("STATUS"), QStringLiteral("0")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · ROZLICZENIE DOKUMENTU · ")},
                        {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}}));
    EXPECT_TRUE(formularz.otwarcia.empty());

    // Chosen: the form for a new row with both keys and the proposal.
    rozrachunki.wynik = n.toInt();
    TAppMapa p3, w3{{QStringLiteral("FK_FNN"), op}};
    // The choice set above stays in force for the later calls too; the next step relies on it to
    // pick the same receivable again.
    EXPECT_EQ(rzr2fnn().Dodaj(&p3, &w3, nullptr), 5);
    ASSERT_EQ(formularz.otwarcia.size(), 1u);
    EXPECT_FALSE(formularz.otwarcia[0].edycja);
    EXPECT_EQ(formularz.otwarcia[0].id, QStringLiteral("0"));
    // The caller gave only FK_FNN; Dodaj added the other two. The proposal is 60,00 because the
    // operation has 60 free and the receivable 100 open.
    EXPECT_EQ(formularz.otwarcia[0].wartosci,
              (TAppMapa{{QStringLiteral("FK_FNN"), op},
                        {QStringLiteral("FK_RZR"), n},
                        {QStringLiteral("KWOTA"), QStringLiteral("60,00")}}));

    // A pair that exists: refused after the list, before the form.
    wykonaj(rozliczenieSql(n, op, "10"));
    komunikaty.clear();
    TAppMapa p4, w4{{QStringLiteral("FK_FNN"), op}};
    // After the settlement of 10 there is still 90 open and 50 free, so only the existing pair can
    // be the reason for this refusal.
    EXPECT_EQ(rzr2fnn().Dodaj(&p4, &w4, nullptr), LogRzr2Fnn::iROZLICZENIE_ISTNIEJE);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Takie rozliczenie już istnieje!")});
    // The third opening of the list is this step's; the form's count remains at the one from the
    // step before.
    EXPECT_EQ(rozrachunki.wywolania.size(), 3u);
    EXPECT_EQ(formularz.otwarcia.size(), 1u);

    // Neither side given: nothing opens.
    TAppMapa p5, w5;
    // With no key on either side there is nothing to filter a list by, and the result equals that
    // of a cancelled one.
    EXPECT_EQ(rzr2fnn().Dodaj(&p5, &w5, nullptr), 0);
    EXPECT_EQ(rozrachunki.wywolania.size(), 3u);
    EXPECT_EQ(formularz.otwarcia.size(), 1u);
}

// First the way through the list of operations, then the one that looks for a payment by the
// shipment number and asks instead of showing a list.
TEST_F(Rozliczenia, DodajOdRozrachunku)
{
    ListaZastepcza operacje("MI_FNN");
    FormularzZastepczy formularz("MI_RZR2FNN");
    formularz.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 6; };
    // The operations' list is narrowed by the contractor's code, not by the key, so the code has
    // to be read first.
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = ") + knt);
    const QString bezPrzesylki = rozrachunek(knt, QStringLiteral("DR1-") + knt, "100");
    const QString op = operacja(rkb, knt, "40");

    // The operations' list filtered by the contractor's code, of the receivable's currency and direction.
    operacje.wynik = op.toInt();
    TAppMapa params, w{{QStringLiteral("FK_RZR"), bezPrzesylki}};
    EXPECT_EQ(rzr2fnn().Dodaj(&params, &w, nullptr), 6);
    ASSERT_EQ(operacje.wywolania.size(), 1u);
    EXPECT_EQ(operacje.wywolania[0].logika, -1);
    EXPECT_EQ(operacje.wywolania[0].sql, kFnn);
    EXPECT_EQ(operacje.wywolania[0].params,
              (TAppMapa{{QStringLiteral("_@KOD_NAZWA_FILTER"), kod},
                        {QStringLiteral("_@KOD_NAZWA_FILTER_FIELD"), QStringLiteral("KNT_KOD")},
                        {QStringLiteral("FK_WLT"), QStringLiteral("1")},
                        {QStringLiteral("KIERUNEK"), QStringLiteral("1")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · ROZLICZENIE DOKUMENTU · ")},
                        {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}}));
    ASSERT_EQ(formularz.otwarcia.size(), 1u);
    EXPECT_EQ(formularz.otwarcia[0].wartosci.at(QStringLiteral("FK_FNN")), op);
    // The operation's 40 is less than the 100 open, so it sets the proposal.
    EXPECT_EQ(formularz.otwarcia[0].wartosci.at(QStringLiteral("KWOTA")), QStringLiteral("40,00"));

    // Matched by the shipment number: no shipment, no payment with its number, a match answered.
    const QString numer = QStringLiteral("PX") + knt;
    // Inserted column by column, because this receivable must point through FK_DEW_ to a document
    // that has a shipment with the number numer.
    const QString zPrzesylka =
        stl_test::wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
                         QStringLiteral("FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, FK_TKR"),
                         QStringLiteral("%1, 1, 'DR2-%2', 100, 1, %2, 1, 1").arg(dokumentZPrzesylka(knt, numer), knt));
    // The order of the cases matters: the payment, once created, stays in the database, so the
    // case that must not find one comes before those with platnosc set.
    const struct
    {
        const char *nazwa;
        QString rzr;
        bool platnosc;
        MessageAnswer odpowiedz;
        int wynik;
        const char *komunikat;           // a prefix
        std::size_t listy, formularze;   // opened in this case
    } przypadki[] = {
        {"bez przesyłki", bezPrzesylki, false, MessageAnswer::Ok, -1311, "Nie znaleziono powiązanej przesyłki!", 0, 0},
        {"bez płatności", zPrzesylka, false, MessageAnswer::Ok, -1312,
         "Nie udało się znaleźć płatności po numerze przesyłki!", 0, 0},
        {"dopasowana, Nie", zPrzesylka, true, MessageAnswer::No, 0, "Czy rozliczyć rozrachunek płatnością: ", 0, 0},
        {"dopasowana, Tak", zPrzesylka, true, MessageAnswer::Yes, 6, "Czy rozliczyć rozrachunek płatnością: ", 0, 1},
    };
    // Kept outside the loop so that both cases with a payment use the same one; creating another
    // would give the shipment number two matches.
    QString dopasowana;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        if (p.platnosc && dopasowana.isEmpty()) {
            dopasowana = operacja(rkb, knt, "25");
            // The number is put inside a longer title, so the match has to find it within the text
            // and not compare the whole.
            wykonaj(
                QStringLiteral("UPDATE FINANSE SET NUMER_OBCY = 'Przelew %1' WHERE ID = %2").arg(numer, dopasowana));
        }
        komunikaty.clear();
        // The answer must be ready before Dodaj runs, because the question is asked inside that
        // call.
        komunikaty.answer(p.odpowiedz);
        operacje.wywolania.clear();
        formularz.otwarcia.clear();
        // DOPASUJ_FNN set to 1 is what turns Dodaj from the list to the search by shipment number.
        TAppMapa pd{{QStringLiteral("DOPASUJ_FNN"), QStringLiteral("1")}}, wd{{QStringLiteral("FK_RZR"), p.rzr}};
        EXPECT_EQ(rzr2fnn().Dodaj(&pd, &wd, nullptr), p.wynik);
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_TRUE(komunikaty.lastText().startsWith(QString::fromUtf8(p.komunikat)))
            << komunikaty.lastText().toStdString();
        // operacje still has op as its result from the first part, so an opened list would lead on
        // to the form. No case may open it, not even after a failed search.
        EXPECT_EQ(operacje.wywolania.size(), p.listy);
        EXPECT_EQ(formularz.otwarcia.size(), p.formularze);
        if (p.platnosc) {
            // The question names the payment by its number, amount and title, so that the user can
            // recognise it before agreeing.
            EXPECT_EQ(komunikaty.lastText(),
                      QStringLiteral("Czy rozliczyć rozrachunek płatnością: OP/%1 na kwotę 25,00 o tytule: Przelew %2?")
                          .arg(dopasowana, numer));
            EXPECT_EQ(komunikaty.messages().back().kind, MessageKind::Question);
        }
    }
    // Records are cleared before each case, so what is left comes from the last one, answered Yes.
    // The check has to stop the test, as back() needs an element.
    ASSERT_FALSE(formularz.otwarcia.empty());
    EXPECT_EQ(formularz.otwarcia.back().wartosci.at(QStringLiteral("FK_FNN")), dopasowana);
}

// The amounts here fit what is free on the operation, so the logic's own check lets them through
// and the refusal comes from the database while saving.
TEST_F(Rozliczenia, OdmowyBazyJakoBladZapisu)
{
    const QString n = rozrachunek(knt, QStringLiteral("OB1-") + knt, "50");
    const QString op = operacja(rkb, knt, "100");
    // The -1 gives this operation the direction opposite to the receivable's.
    const QString wyplata = operacja(rkb, knt, "100", -1);
    struct Przypadek
    {
        const char *nazwa;
        QString fnn;
        const char *kwota;
        const char *komunikat;
    };
    // In the first case 60 is within the 100 free on the operation but above the 50 open on the
    // receivable.
    const Przypadek przypadki[] = {
        {"powyżej otwartej", op, "60", "Kwota rozliczenia przekracza kwotę pozostałą do zapłaty rozrachunku"},
        {"zero", op, "0", "Kwota rozliczenia musi być większa od zera."},
        {"inny kierunek", wyplata, "10",
         "Operacja finansowa i rozrachunek muszą mieć tę samą walutę i ten sam kierunek."},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_RZR"), n},
                   {QStringLiteral("FK_FNN"), p.fnn},
                   {QStringLiteral("KWOTA"), QLatin1String(p.kwota)}};
        QString pole;
        // Any result below 1 means not saved; which refusal it was is told by the message.
        EXPECT_LT(rzr2fnn().Zapisz(false, QStringLiteral("0"), pole, &w, false, false), 1);
        ASSERT_EQ(komunikaty.count(), 1);
        // Only the beginning is compared, as the database may add details after it.
        EXPECT_TRUE(komunikaty.lastText().startsWith(QString::fromUtf8(p.komunikat)))
            << komunikaty.lastText().toStdString();
        // No row may be left behind by a refused save; the next case and the settlement made after
        // the loop count on an unsettled receivable.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + n), 0);
    }
    // A second settlement of one pair: the unique key's refusal in this object's words.
    wykonaj(rozliczenieSql(n, op, "10"));
    komunikaty.clear();
    // 5 would fit both the 40 still open and the 90 free, which leaves the repeated pair as the
    // only obstacle.
    TAppMapa w{{QStringLiteral("FK_RZR"), n}, {QStringLiteral("FK_FNN"), op}, {QStringLiteral("KWOTA"), "5"}};
    QString pole;
    EXPECT_LT(rzr2fnn().Zapisz(false, QStringLiteral("0"), pole, &w, false, false), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Takie rozliczenie już istnieje!")});
    // 10.00 settled and 40.00 open of the 50: the refused second settlement changed neither
    // amount.
    EXPECT_EQ(stan(n), QStringLiteral("10.00|40.00|0"));
}

}   // namespace
