// SPDX-License-Identifier: GPL-3.0-or-later
// The headers an issue creates: of a kind chosen in the kinds list (through the document logic's
// Dodaj, its form a stand-in) and the draft of an automatic issue, found again while it is a draft;
// the contractors of a production order line from P_DEW_KONTRAHENCI.

#include "OperacjeTestSupport.h"

using namespace dpz_test;

namespace {

// Compared word for word with the recorded message, so a change of wording in the program fails
// the refusal check below.
const QString kBrakMagazynu = QStringLiteral("Nie przekazano ID magazynu.");

// A list window of the identifier in choice mode as a stand-in: notes its parameters, answers as set.
struct TLista
{
    // 0 stands for a list closed without a choice; a positive number is the ID of the chosen row,
    // as with the 5 that comes back as FK_DKM.
    int wynik = 0;
    int otwarcia = 0;
    bool wybor = false;
    TAppMapa params;
    // Declared last on purpose: the fields the opener writes to are initialised before it is
    // registered and destroyed after it. The opener captures this, so a copied or moved TLista
    // would leave it writing to the old object.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wpis;
    explicit TLista(const char *identyfikator)
        : wpis(AppIF->ListWindows, AppIF->IConst(QLatin1String(identyfikator)),
               [this](bool w, int, int, TAppMapa *p, QWidget *) {
                   ++otwarcia;
                   wybor = w;
                   // A copy, because the map belongs to the caller and the tests read it after the
                   // window has returned.
                   params = *p;
                   return wynik;
               })
    {}
};

// Runs GenerujDokument three times: with the list closed, with a kind picked from the list, and
// with the kind already among the parameters. Both collaborators are replaced, so what is checked
// is the parameters passed on and the ID handed back.
TEST_F(Operacje, GenerujDokumentZWybranegoRodzaju)
{
    TLista rodzaje("MI_DKM");
    struct
    {
        int otwarcia = 0;
        bool edycja = true;
        TAppMapa params, wartosci;
        QString id;
    } formularz;
    // The opener holds formularz by reference, which is why that struct is declared first and
    // outlives the registration.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> wpis(
        AppIF->Edits, IDX("MI_DEW"), [&formularz](int, bool e, const QString &, TAppMapa *p, TAppMapa *w, QWidget *) {
            ++formularz.otwarcia;
            formularz.edycja = e;
            formularz.params = *p;
            formularz.wartosci = *w;
            // A new header as the form saves it: the logic then makes it a draft.
            formularz.id = naglowek(w->at(QStringLiteral("FK_DKM")), QStringLiteral("NULL"), QStringLiteral("0"));
            // The form answers with the ID of the header it stored, and GenerujDokument is
            // expected to return that same number to its caller.
            return formularz.id.toInt();
        });
    // The two entries take different ways: MAGAZYN_CZESCI_UR has to reach the kinds list, FK_MGZ
    // the values of the form.
    TAppMapa params{{QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                    {QStringLiteral("MAGAZYN_CZESCI_UR"), QStringLiteral("1")}};
    EXPECT_EQ(dpz().GenerujDokument(&params, nullptr), 0);   // the list closed
    EXPECT_TRUE(rodzaje.wybor);
    // Only these keys are compared, so a further parameter given to the list would not fail the
    // test.
    const TAppMapa oczekiwane{{QStringLiteral("_@SIZE"), QStringLiteral("M")},
                              {QStringLiteral("_@DISABLE_LOGIC"), QStringLiteral("1")},
                              {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TYP DOKUMENTU · ")},
                              {QStringLiteral("GRUPA"), QStringLiteral("0,1")},
                              {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
                              {QStringLiteral("KOREKTA"), QStringLiteral("0")},
                              {QStringLiteral("WYBOR"), QStringLiteral("1")},
                              {QStringLiteral("MAGAZYN_CZESCI_UR"), QStringLiteral("1")}};
    for (const auto &[k, v] : oczekiwane)
        EXPECT_EQ(rodzaje.params[k], v) << k.toStdString();
    // Closing the list has to end the operation before the edit form is reached.
    EXPECT_EQ(formularz.otwarcia, 0);

    rodzaje.wynik = 5;
    EXPECT_EQ(QString::number(dpz().GenerujDokument(&params, nullptr)), formularz.id);
    EXPECT_FALSE(formularz.edycja);
    // Here the whole map is compared, unlike the list's parameters: one extra or missing entry
    // fails.
    EXPECT_EQ(formularz.params,
              (TAppMapa{{QStringLiteral("TYLKO_NAGLOWEK"), QStringLiteral("1")},
                        {QStringLiteral("WYBOR_DOKUMENTU"), QStringLiteral("0")}}));
    EXPECT_EQ(formularz.wartosci[QStringLiteral("FK_DKM")], QStringLiteral("5"));
    EXPECT_EQ(formularz.wartosci[QStringLiteral("FK_MGZ")], QStringLiteral("1"));

    // A kind given: no list.
    TAppMapa zRodzajem{{QStringLiteral("FK_DKM"), QStringLiteral("6")},
                       {QStringLiteral("FK_MGZ"), QStringLiteral("1")}};
    EXPECT_EQ(QString::number(dpz().GenerujDokument(&zRodzajem, nullptr)), formularz.id);
    // The two openings are the cancelled call and the one that chose 5; the call with FK_DKM = 6
    // adds none.
    EXPECT_EQ(rodzaje.otwarcia, 2);
    EXPECT_EQ(formularz.wartosci[QStringLiteral("FK_DKM")], QStringLiteral("6"));
}

// Operacja takes a pointer to a map it may change. Working on a copy lets the tests pass
// temporaries and repeat a call with exactly the same input.
int auto4(const TAppMapa &params)
{
    TAppMapa p = params;
    return dpz().Operacja(4, &p, nullptr, 0, nullptr);
}

// The column name goes into the SQL text as it stands, so pass only literals.
QString kolumnaNaglowka(const QString &dew, const char *nazwa)
{
    return wartosc(QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2").arg(QLatin1String(nazwa), dew))
        .toString();
}

// Counts the headers of every kind and status, so it is of use only as a difference between two
// moments of one test.
int dokumentow()
{
    return wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt();
}

// Follows one pair of warehouse and kind through its life: refused without a warehouse, created as
// a draft, found again by the same call, and replaced by a new header once the draft is approved.
TEST_F(Operacje, GenerujDokumentAutoOdmowyIJedenBrudnopis)
{
    EXPECT_EQ(auto4({{QStringLiteral("FK_DKM"), QStringLiteral("5")}}), -214);
    EXPECT_EQ(komunikaty.texts(), QStringList{kBrakMagazynu});
    // The recorded messages add up, so they are emptied here to let the next count of 0 speak for
    // the second call alone.
    komunikaty.clear();
    // "0" is a warehouse given: only the empty text is refused.
    EXPECT_EQ(auto4({{QStringLiteral("FK_MGZ"), QStringLiteral("0")}, {QStringLiteral("FK_DKM"), QStringLiteral("0")}}),
              0);
    EXPECT_EQ(komunikaty.count(), 0);

    const QString rodzaj = rodzajDokumentu({.grupa = 0});
    const TAppMapa params{{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("FK_DKM"), rodzaj}};
    const int pierwszy = auto4(params);
    // An assertion that stops the test, because the ID is built into the queries that follow.
    ASSERT_GT(pierwszy, 0);
    const QString dew = QString::number(pierwszy);
    EXPECT_EQ(auto4(params), pierwszy);
    // No production line is given, so both contractor columns are expected to hold the
    // undetermined contractor of the system settings.
    const QString nieokreslony = AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")];
    const struct
    {
        const char *kolumna;
        QString wartosc;
    } zapisane[] = {
        {"FK_MGZ", QStringLiteral("1")},
        {"FK_DKM", rodzaj},
        {"STATUS", QStringLiteral("1")},
        {"UZT_ID", AppData->Uzytkownik()[QStringLiteral("ID")]},
        {"FK_KNT", nieokreslony},
        {"FK_KNT2_", nieokreslony},
        {"DKM_REZERWACJA_AUTOMATYCZNA", QStringLiteral("1")},
        {"FK_MGZ_DOCELOWY_", QStringLiteral("0")},
    };
    for (const auto &z : zapisane)
        EXPECT_EQ(kolumnaNaglowka(dew, z.kolumna), z.wartosc) << z.kolumna;
    // Compared as a date and not as text, which keeps the check independent of how the column is
    // formatted.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew).toDate(),
              AppData->Data.date());
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(QLatin1Char('|')).toStdString();

    // Approved, it is not reused.
    pozycja(dew, produkt(), QStringLiteral("1"));
    // Must succeed before going on: if the header stayed a draft, auto4 would rightly return the
    // old ID and the last check would mislead.
    ASSERT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(dew)).toInt(), 1);
    const int nastepny = auto4(params);
    EXPECT_GT(nastepny, 0);
    EXPECT_NE(nastepny, pierwszy);
}

// A kind with MAGAZYN = 1 needs a target warehouse. The test covers its three outcomes: choice
// cancelled, warehouse chosen from the list, and target taken from the source warehouse without
// asking.
TEST_F(Operacje, GenerujDokumentAutoPrzesuniecie)
{
    TLista magazyny("MI_MGZ");
    const QString rodzaj = rodzajDokumentu({.grupa = 0});
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET MAGAZYN = 1 WHERE ID = ") + rodzaj);
    // A new warehouse is inserted without FK_MGZ_MM, since a stored transfer target would keep the
    // list from opening.
    const QString mgz = klucz("G_MGZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'M%1', 'M%1')").arg(mgz));
    const TAppMapa params{{QStringLiteral("FK_MGZ"), mgz}, {QStringLiteral("FK_DKM"), rodzaj}};
    // Taken after the preparation, so that the cancelled call alone could change the number; it
    // must leave no header behind.
    const int przed = dokumentow();
    EXPECT_EQ(auto4(params), 0);
    EXPECT_EQ(dokumentow(), przed);
    EXPECT_TRUE(magazyny.wybor);
    EXPECT_EQ(magazyny.params[QStringLiteral("_@TITLE")], QStringLiteral(" · WYBIERZ MAGAZYN DOCELOWY · "));
    EXPECT_EQ(magazyny.params[QStringLiteral("BEZ_MGZ_ID")], mgz);
    EXPECT_EQ(magazyny.params[QStringLiteral("_@HIDE_DETAILS")], QStringLiteral("1"));
    EXPECT_EQ(magazyny.params[QStringLiteral("_@SIZE")], QStringLiteral("M"));

    magazyny.wynik = 1;
    const int dew = auto4(params);
    ASSERT_GT(dew, 0);
    EXPECT_EQ(kolumnaNaglowka(QString::number(dew), "FK_MGZ_DOCELOWY_"), QStringLiteral("1"));
    // A warehouse with its own transfer target asks nothing.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET FK_MGZ_MM = 1 WHERE ID = ") + mgz);
    // Status 1 marks a draft. Moving the header to 0 keeps the next call from finding it, so a new
    // header is really created and the target has to be worked out again.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 0 WHERE ID = %1").arg(dew));
    // Remembered instead of a fixed number; by now the list has opened twice, once cancelled and
    // once answered with 1.
    const int otwarcia = magazyny.otwarcia;
    EXPECT_GT(auto4(params), 0);
    EXPECT_EQ(magazyny.otwarcia, otwarcia);
}

// With a production line the contractors are those of the customer order it serves; a kind with
// sale prices takes the first one's price list, payment method and term and the list's currency,
// one without them nothing of the contractor.
TEST_F(Operacje, GenerujDokumentAutoZLiniiProdukcyjnej)
{
    const QString cennik = cennikTestowy(false);
    // A currency other than the base one, so that a header which merely kept its default would be
    // told from one that took the list's currency.
    wykonaj(QStringLiteral("UPDATE CENNIKI SET FK_WLT = 2 WHERE ID = ") + cennik);
    // The row has to exist before the contractor below refers to it by 77.
    wykonaj(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA) VALUES (77, 'PRZELEW 14', 'Przelew')"));
    // 14 is the payment term in days, seen again in the last check of the loop.
    const QString knt = kontrahent(14, cennik, QStringLiteral(", FK_SZP"), QStringLiteral(", 77"));
    // A second contractor without the price list and payment method, different from the first, so
    // swapped columns or terms taken from the wrong one would show.
    const QString odbiorca = kontrahent();
    const QString zamowienie = naglowek(rodzajDokumentu({}), QStringLiteral("NULL"), QStringLiteral("1"),
                                        QStringLiteral(", FK_KNT2_"), QStringLiteral(", ") + odbiorca);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt, zamowienie));
    const QString zprpz = pozycjaZlecenia(2, zamowienie);
    for (const bool ceny : {false, true}) {
        SCOPED_TRACE(ceny ? "sale prices" : "no sale prices");
        // Each pass makes its own kind; with a shared one the second call would find the draft of
        // the first.
        const QString rodzaj = rodzajDokumentu({.grupa = 0, .cenySprzedazy = ceny ? 1 : 0});
        const int dew = auto4({{QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                               {QStringLiteral("FK_DKM"), rodzaj},
                               {QStringLiteral("FK_ZPRPZ"), zprpz}});
        ASSERT_GT(dew, 0) << komunikaty.texts().join(QLatin1Char('|')).toStdString();
        const QString d = QString::number(dew);
        EXPECT_EQ(kolumnaNaglowka(d, "FK_KNT"), knt);
        EXPECT_EQ(kolumnaNaglowka(d, "FK_KNT2_"), odbiorca);
        // Comparing the equality with the flag tests both directions at once: with sale prices the
        // columns must match, without them they must differ.
        EXPECT_EQ(kolumnaNaglowka(d, "FK_CNN_") == cennik, ceny);
        EXPECT_EQ(kolumnaNaglowka(d, "FK_SZP") == QStringLiteral("77"), ceny);
        EXPECT_EQ(kolumnaNaglowka(d, "FK_WLT") == QStringLiteral("2"), ceny);
        const QDate termin =
            wartosc(QStringLiteral("SELECT TERMIN_ZAPLATY FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + d).toDate();
        // With sale prices the term falls 14 days after the program's date, otherwise on that date
        // itself.
        EXPECT_EQ(termin, AppData->Data.date().addDays(ceny ? 14 : 0));
    }
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(QLatin1Char('|')).toStdString();
}

// Calls the procedure directly, without creating a document, to fix where the contractors come
// from: a source document, the order behind a production line, or the undetermined contractor as
// the fallback.
TEST_F(Operacje, KontrahenciNowegoDokumentu)
{
    const QString nieokreslony = AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")];
    const QString knt = kontrahent();
    const QString odbiorca = kontrahent();
    const QString zrodlo = naglowek(rodzajDokumentu({}), QStringLiteral("NULL"), QStringLiteral("1"),
                                    QStringLiteral(", FK_KNT2_"), QStringLiteral(", ") + odbiorca);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt, zrodlo));
    // In the last row neither ID leads to a record: the result is -1326, yet both outputs are
    // still filled with the undetermined contractor.
    const struct
    {
        const char *opis;
        QString dew, zprpz;
        int wynik;
        QString fkKnt, fkKnt2;
    } przypadki[] = {
        {"source document", zrodlo, QStringLiteral("0"), 1, knt, odbiorca},
        {"line of a customer order", QStringLiteral("0"), pozycjaZlecenia(1, zrodlo), 1, knt, odbiorca},
        {"line without an order", QStringLiteral("0"), pozycjaZlecenia(1), 1, nieokreslony, nieokreslony},
        {"neither", QStringLiteral("987654"), QStringLiteral("987654"), -1326, nieokreslony, nieokreslony},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Both target kinds must give the same answers, so the result may not depend on PI_DKM_CEL
        // in these cases.
        for (const char *cel : {"1", "999"}) {
            TAppMapa we{{QStringLiteral("PI_DKM_CEL"), QLatin1String(cel)},
                        {QStringLiteral("PI_DEW_ZRODLO"), p.dew},
                        {QStringLiteral("PI_ZPRPZ_ID"), p.zprpz},
                        {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
            TAppMapa wy;
            EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_DEW_KONTRAHENCI"), &we, &wy), p.wynik) << cel;
            EXPECT_EQ(wy[QStringLiteral("PO_FK_KNT")], p.fkKnt) << cel;
            EXPECT_EQ(wy[QStringLiteral("PO_FK_KNT2")], p.fkKnt2) << cel;
        }
    }
}

}   // namespace
