// SPDX-License-Identifier: GPL-3.0-or-later
// The issue of one product onto an issue document on real documents, stock and batches: the
// refusals in their order, the item of a production item's batch (written directly or through the
// item form), the undoing of what the issue made, and the recipient question. The product logic,
// the reservation logic, the item and header forms are stand-ins.

#include "ObcaLogika.h"
#include "OperacjeTestSupport.h"

using namespace dpz_test;
using vyn::rtl::MessageAnswer;

namespace {

// The item form as a stand-in: saves an item of the quantity through the item logic, or is
// cancelled (empty quantity); notes its calls.
struct TFormularzPozycji
{
    // Stays empty unless a test sets it, so the default outcome of an opened form is a cancel: the
    // issue then has to undo what it made and return 0.
    QString ilosc;
    // Counted before the cancel check, so a cancelled opening counts too. Tests that loop over
    // cases set it back to 0 before each case.
    int otwarcia = 0;
    // A copy taken at each opening, so a test can read what the form was handed after the issue
    // has returned.
    TAppMapa params;
    // The lambda holds this, so the object must stay where it was built. The members it uses are
    // declared above it, which means they exist before the replacement is in place and outlive it.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> wpis{
        AppIF->Edits, IDX("MI_DPZ"), [this](int, bool edycja, const QString &id, TAppMapa *p, TAppMapa *, QWidget *) {
            ++otwarcia;
            params = *p;
            // The issue must ask for a new item: not an edit, and id "0" instead of an existing
            // row's.
            EXPECT_FALSE(edycja);
            EXPECT_EQ(id, QStringLiteral("0"));
            if (ilosc.isEmpty())
                return 0;
            // The document and product come from what the issue passed in; the rest is fixed.
            // ILOSC and ILOSC_JM get the same quantity, and the price of 10 gives a saved item a
            // value, which the check of the header's RD_WARTOSC relies on.
            TAppMapa w{{QStringLiteral("FK_DEW"), p->at(QStringLiteral("FK_DEW"))},
                       {QStringLiteral("FK_PRD"), p->at(QStringLiteral("FK_PRD"))},
                       {QStringLiteral("FK_SVT"), QStringLiteral("1")},
                       {QStringLiteral("PRD_KOD"), QStringLiteral("F")},
                       {QStringLiteral("ILOSC"), ilosc},
                       {QStringLiteral("ILOSC_JM"), ilosc},
                       {QStringLiteral("CENA_WALUTA"), QStringLiteral("10")}};
            QString pole;
            // The save goes through the real item logic, and its result becomes the form's result,
            // so a failed save reaches the issue just as it would from the form.
            return dpz().Zapisz(false, QStringLiteral("0"), pole, &w, false, false);
        }};
};

// Runs operation 1 of the item logic for one product. The map is taken by value because the
// operation gets a pointer to it and may change it; the caller's map stays as it was. The tests
// expect the document's ID on success, 0 when the form was cancelled or the question declined, and
// a negative code for most refusals.
int wydaj(const QString &prd, TAppMapa params)
{
    return dpz().Operacja(1, &params, nullptr, prd.toInt(), nullptr);
}

// Counts straight in the database, so the tests see what was really left behind and not what the
// operation reported.
int pozycjiDokumentu(const QString &dew)
{
    return wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew).toInt();
}

bool jestDokument(const QString &dew)
{
    return wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew).toInt() == 1;
}

// FIRST 1 has no ORDER BY, so the answer is definite just for a document with a single item;
// callers check the count first. The column name is pasted into the SQL, since an identifier can't
// be a value. A NULL column reads as an empty string.
QString kolumnaPozycji(const QString &dew, const char *kolumna)
{
    return wartosc(QStringLiteral("SELECT FIRST 1 %1 FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %2")
                       .arg(QLatin1String(kolumna), dew))
        .toString();
}

class Wydanie : public Operacje
{
protected:
    void SetUp() override
    {
        logikaPrd().zeruj();
        komunikaty.clear();
    }
    ZastepcaRzw rzw;
    TFormularzPozycji formularz;
};

// Several cases carry more than one reason to refuse, and the code returned shows which check
// comes first. The approved document, for example, is also passed where the warehouse is missing
// (-214) and where the stock is empty (-201), and its own -203 shows up once those two are passed.
TEST_F(Wydanie, OdmowyWKolejnosci)
{
    // KONTROLUJ_STAN makes the issue ask for the stock; the plain product below skips that
    // question, so it reaches the document check with no stock at all.
    const QString kontrolowany = produkt(QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
    const QString zwykly = produkt();
    // The last argument is the header's state: "2" is refused as no longer a draft, while the
    // tests below issue onto headers of state "0" and "1".
    const QString zatwierdzony = naglowek(rodzajDokumentu({.grupa = 0}), QStringLiteral("NULL"), QStringLiteral("2"));
    const struct
    {
        const char *opis;
        QString prd;
        TAppMapa params;
        int wynik;
        // How many times the stock may be asked for: 0 where the refusal comes earlier or the
        // product isn't stock-controlled, 1 where the stock itself decides.
        int stanWywolania;
        // Null stands for a refusal without a message, as for the unknown product.
        const char *tekst;
    } przypadki[] = {
        {"no warehouse", kontrolowany, {{"FK_DEW", zatwierdzony}}, -214, 0, "Nie przekazano ID magazynu."},
        {"no stock",
         kontrolowany,
         {{"FK_MGZ", "1"}, {"FK_DEW", zatwierdzony}},
         -201,
         1,
         "Brak asortymentu na magazynie."},
        {"not stock-kept, approved document",
         zwykly,
         {{"FK_MGZ", "1"}, {"FK_DEW", zatwierdzony}},
         -203,
         0,
         "Wybrany dokument musi być w brudnopisie."},
        {"unknown document",
         zwykly,
         {{"FK_MGZ", "1"}, {"FK_DEW", "987654"}},
         -202,
         0,
         "Nie odnaleziono wybranego dokumentu."},
        {"unknown product", QStringLiteral("987654"), {{"FK_MGZ", ""}}, -105, 0, nullptr},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        logikaPrd().zeruj();
        komunikaty.clear();
        EXPECT_EQ(wydaj(p.prd, p.params), p.wynik);
        EXPECT_EQ(logikaPrd().stanWywolania, p.stanWywolania);
        // The whole list is compared, so a second message fails the case as much as a wrong one.
        // The texts hold Polish letters, hence fromUtf8.
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList{});
    }
    // With 3 in stock the controlled product gets past -201, and the same approved document is now
    // refused with -203: the stock check precedes the document check.
    logikaPrd().stan = QStringLiteral("3");
    komunikaty.expect(QStringLiteral("Wybrany dokument musi być w brudnopisie."));
    EXPECT_EQ(wydaj(kontrolowany,
                    {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("FK_DEW"), zatwierdzony}}),
              -203);
    // The stock question must carry the product and the warehouse and nothing else, since whole
    // maps are compared.
    EXPECT_EQ(logikaPrd().stanParametry,
              (TAppMapa{{QStringLiteral("ID_PRD"), kontrolowany}, {QStringLiteral("ID_MGZ"), QStringLiteral("1")}}));
    // The counter isn't reset in this test, so the one check covers the refusals of the loop as
    // well as the last one.
    EXPECT_EQ(formularz.otwarcia, 0);
}

// A production item's batch: remaining / reserved / reader decide between the form, a refusal and
// one piece written directly (reserved from the batch).
TEST_F(Wydanie, PozycjaPartiiZlecenia)
{
    const QString cennik = cennikTestowy(true);
    const QString zlecenie = pozycjaZlecenia(2);
    const struct
    {
        const char *opis;
        // Used twice: as what remains of the batch and as the product's stock, so the stock
        // doesn't get in the way of the batch rules.
        const char *pozostalo;
        bool zarezerwowana;
        bool czytnik;
        bool zagraniczny, usluga;
        int wynik;   // 1: the document
        bool formularz;
        const char *tekst;
    } przypadki[] = {
        {"one free piece", "1", false, false, false, false, 1, false, nullptr},
        {"foreign contractor, goods", "1", false, false, true, false, 1, false, nullptr},
        {"foreign contractor, service", "1", false, false, true, true, 1, false, nullptr},
        {"five remaining", "5", false, false, false, false, 0, true, nullptr},
        {"five remaining, one reserved", "5", true, false, false, false, 0, true, nullptr},
        {"the piece reserved", "1", true, false, false, false, -220, false, "Produkt jest zarezerwowany."},
        {"reader", "5", true, true, false, false, 1, false, nullptr},
    };
    // What is free is the remainder less the reservations. With 1 and none reserved, one piece is
    // free and is written directly; 5 - 1 = 4 leaves a choice of quantity, so the form opens; 1 -
    // 1 = 0 is refused with -220. The reader skips the form even with 4 free and takes one piece.
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        logikaPrd().zeruj();
        // Set after the reset. Both values must come back as CENA_WALUTA and RABAT of the item
        // written directly.
        logikaPrd().cena = QStringLiteral("12.5");
        logikaPrd().rabat = QStringLiteral("-5");
        komunikaty.clear();
        formularz.otwarcia = 0;
        // A new product and batch in each round, so reservations made by earlier cases don't
        // reduce what is free here.
        const QString prd = p.usluga ? produkt(QStringLiteral(", USLUGA"), QStringLiteral(", 1")) : produkt();
        const QString partia = partiaProduktu(prd, p.pozostalo);
        stan(prd, p.pozostalo);
        // A reservation belongs to an item, so another document gets one first. It sits on its own
        // header, which keeps the item count of the document under test at 0.
        if (p.zarezerwowana) {
            const QString inny = pozycja(naglowek(rodzajDokumentu({})), prd, QStringLiteral("1"));
            wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) "
                                   "VALUES (NEXT VALUE FOR G_RZW_ID, %1, %2, 1)")
                        .arg(inny, partia));
        }
        // KRAJ_STATUS 1 makes the contractor foreign, which changes the VAT rate and the unit
        // checked further down.
        const QString knt = kontrahent(0, QStringLiteral("1"), QStringLiteral(", KRAJ_STATUS"),
                                       p.zagraniczny ? QStringLiteral(", 1") : QStringLiteral(", 0"));
        // The price list and the gross-price flag are put on the header because the item must take
        // both from there: the list goes into the price question, the flag into CENA_BRUTTO.
        const QString dew = naglowek(rodzajDokumentu({.grupa = 0}), cennik, QStringLiteral("1"),
                                     QStringLiteral(", DEW_CENY_BRUTTO"), QStringLiteral(", 1"));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt, dew));
        // FK_ZPRPZ together with FK_PRT leads to the batch rules; the tests that leave both out go
        // to the item form.
        const int wynik = wydaj(prd,
                                {{QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                                 {QStringLiteral("FK_DEW"), dew},
                                 {QStringLiteral("FK_ZPRPZ"), zlecenie},
                                 {QStringLiteral("FK_PRT"), partia},
                                 {QStringLiteral("WYDAJ_CZYTNIKIEM"), QLatin1String(p.czytnik ? "1" : "0")}});
        EXPECT_EQ(wynik, p.wynik == 1 ? dew.toInt() : p.wynik);
        EXPECT_EQ(formularz.otwarcia, p.formularz ? 1 : 0);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList{});
        // A refusal and a cancelled form both leave the document without items, and the checks
        // below need one to read.
        if (p.wynik != 1) {
            EXPECT_EQ(pozycjiDokumentu(dew), 0);
            continue;
        }
        // ASSERT and not EXPECT: the column reads that follow make sense just for a single item.
        ASSERT_EQ(pozycjiDokumentu(dew), 1);
        // One piece even for the reader case, where the batch has 5 remaining.
        EXPECT_EQ(kolumnaPozycji(dew, "ILOSC").toDouble(), 1.0);
        EXPECT_EQ(kolumnaPozycji(dew, "PRD_KOD"), QStringLiteral("PRD") + prd);
        EXPECT_EQ(kolumnaPozycji(dew, "CENA_BRUTTO"), QStringLiteral("1"));
        EXPECT_EQ(kolumnaPozycji(dew, "CENA_WALUTA").toDouble(), 12.5);
        EXPECT_EQ(kolumnaPozycji(dew, "RABAT").toDouble(), -5.0);
        EXPECT_EQ(logikaPrd().cenaParametry.at(QStringLiteral("FK_CNN")), cennik);
        EXPECT_EQ(logikaPrd().cenaProdukt, prd.toInt());
        // For a foreign contractor the rate is 4 for goods and 6 for a service, and the item's
        // unit is the base unit.
        if (p.zagraniczny) {
            EXPECT_EQ(kolumnaPozycji(dew, "FK_SVT"), p.usluga ? QStringLiteral("6") : QStringLiteral("4"));
            EXPECT_FALSE(kolumnaPozycji(dew, "JM_KOD").isEmpty());
            EXPECT_EQ(kolumnaPozycji(dew, "JM_KOD"), kolumnaPozycji(dew, "JM_BAZOWA_KOD"));
        }
        const QString linia = kolumnaPozycji(dew, "ID");
        // The item must hold exactly one reservation on this batch, and the reservation logic must
        // have been called once, for this item.
        EXPECT_EQ(liczbaRezerwacji(linia, QStringLiteral(" AND FK_RZW_PRT = ") + partia), 1);
        EXPECT_EQ(rzw.logika.wywolania, QStringList{QStringLiteral("1:") + linia});
        rzw.logika.wywolania.clear();
        // The header's total must be refreshed after the item is written, not just the item row.
        EXPECT_GT(wartosc(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew).toDouble(),
                  0.0);
    }
    // A batch that is not there: nothing free.
    const QString dew = naglowek(rodzajDokumentu({.grupa = 0}));
    komunikaty.clear();
    // A batch that isn't found gives -221 and its own text, unlike the -220 of a single piece that
    // is already reserved.
    EXPECT_EQ(wydaj(produkt(),
                    {{QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                     {QStringLiteral("FK_DEW"), dew},
                     {QStringLiteral("FK_ZPRPZ"), zlecenie},
                     {QStringLiteral("FK_PRT"), QStringLiteral("987654")}}),
              -221);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Cała partia jest zarezerwowana.")});
}

// What the issue made goes when a step fails; a document given stays.
TEST_F(Wydanie, CofniecieWlasnejPracy)
{
    const QString wydanie = rodzajDokumentu({.grupa = 0});
    // With 1 remaining and nothing reserved, the batch below passes the test for a free piece. The
    // item is therefore written first and the failure comes at the reservation, when there is
    // already something to undo.
    const QString zlecenie = pozycjaZlecenia(2);
    // A batch of another product: the reservation refuses it.
    const QString obca = partiaProduktu(produkt(), "1");
    // Keeps the ID of the header made last, so a test can look for it after the issue has removed
    // it. Declared before the replacement below, whose lambda refers to it.
    struct
    {
        QString ostatni;
    } naglowki;
    // Stands in for the header form by creating a real header of the kind passed in the values map
    // and returning its ID. The issue thus has a document of its own to take back.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> formularzNaglowka(
        AppIF->Edits, IDX("MI_DEW"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *w, QWidget *) {
            naglowki.ostatni = naglowek(w->at(QStringLiteral("FK_DKM")), QStringLiteral("NULL"), QStringLiteral("0"));
            return naglowki.ostatni.toInt();
        });
    {
        SCOPED_TRACE("refused reservation, document given");
        const QString dew = naglowek(wydanie);
        // The document came from the caller, so the item goes and the header stays; the refusal is
        // passed on as -1.
        EXPECT_EQ(wydaj(produkt(),
                        {{QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                         {QStringLiteral("FK_DEW"), dew},
                         {QStringLiteral("FK_ZPRPZ"), zlecenie},
                         {QStringLiteral("FK_PRT"), obca}}),
                  -1);
        EXPECT_EQ(pozycjiDokumentu(dew), 0);
        EXPECT_TRUE(jestDokument(dew));
    }
    {
        SCOPED_TRACE("cancelled form, document of a chosen kind");
        // FK_DKM without FK_DEW makes the issue open the header form first and the item form
        // second. When the item form is cancelled, the new header has to go as well.
        EXPECT_EQ(
            wydaj(produkt(), {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("FK_DKM"), wydanie}}),
            0);
        // Still 1 although the counter wasn't reset, because the block above wrote its item
        // directly without the form.
        EXPECT_EQ(formularz.otwarcia, 1);
        // Without a header made here, the check that it is gone would prove nothing.
        ASSERT_FALSE(naglowki.ostatni.isEmpty());
        EXPECT_FALSE(jestDokument(naglowki.ostatni));
    }
    {
        SCOPED_TRACE("cancelled form, document given");
        const QString dew = naglowek(wydanie);
        EXPECT_EQ(wydaj(produkt(), {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("FK_DEW"), dew}}),
                  0);
        EXPECT_TRUE(jestDokument(dew));
    }
    {
        SCOPED_TRACE("refused reservation, automatic document");
        // The automatic document's ID is not returned after the failure, so its removal is shown
        // by an unchanged number of headers.
        const int przed = wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt();
        // The same refused reservation as in the first block, but here the result is 0 and not -1,
        // as the document went too.
        EXPECT_EQ(wydaj(produkt(),
                        {{QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                         {QStringLiteral("FK_DKM"), wydanie},
                         {QStringLiteral("AUTOMATYCZNE_WYDANIE"), QStringLiteral("1")},
                         {QStringLiteral("FK_ZPRPZ"), zlecenie},
                         {QStringLiteral("FK_PRT"), obca}}),
                  0);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt(), przed);
    }
    {
        SCOPED_TRACE("an item saved in the form");
        // From here on the form saves instead of cancelling, so this block has to come after the
        // cancelled ones.
        formularz.ilosc = QStringLiteral("2");
        const QString dew = naglowek(wydanie);
        const QString prd = produkt();
        EXPECT_EQ(wydaj(prd, {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("FK_DEW"), dew}}),
                  dew.toInt());
        EXPECT_EQ(formularz.params.at(QStringLiteral("FK_PRD")), prd);
        EXPECT_EQ(formularz.params.at(QStringLiteral("FK_DEW")), dew);
        EXPECT_EQ(pozycjiDokumentu(dew), 1);
        // The messages were last cleared in SetUp, so this also shows that the four undone issues
        // above left no text behind.
        EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_GT(wartosc(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew).toDouble(),
                  0.0);
    }
}

// An item without a batch on a reserving document: a product reserved from batches after an issue
// (REZERWACJA_PARTII 2) chooses them in the list, or the database chooses them.
TEST_F(Wydanie, RezerwacjaNowejPozycjiBezPartii)
{
    const QString rezerwujacy = rodzajDokumentu({.grupa = 0, .rezerwujacy = 1});
    const struct
    {
        const char *opis;
        // Text and not numbers, as both values are pasted into the SQL that creates the product.
        const char *rezerwacjaPartii, *automat;
        int odpowiedzListy;
        // zostaje tells whether the item survives, lista whether the list of batches is opened.
        // Leaving the list is the one case here that removes the item already saved by the form.
        bool zostaje, lista;
    } przypadki[] = {
        {"chosen in the list", "2", "0", 1, true, true},
        {"list left", "2", "0", 0, false, true},
        {"chosen by the database", "2", "1", 1, true, false},
        {"reserved otherwise", "1", "0", 0, true, false},
    };
    // Makes the form save an item of 2 in each case; the reservation starts after that.
    formularz.ilosc = QStringLiteral("2");
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        rzw.logika.wywolania.clear();
        rzw.logika.wiersze.clear();
        rzw.logika.odpowiedz = p.odpowiedzListy;
        const QString prd =
            produkt(QStringLiteral(", REZERWACJA_PARTII, REZERWACJA_PARTII_AUTOMAT"),
                    QStringLiteral(", %1, %2").arg(QLatin1String(p.rezerwacjaPartii), QLatin1String(p.automat)));
        // A batch of 6 covers the quantity of 2, so a shortage can't be what removes an item.
        const QString partia = partiaProduktu(prd, "6");
        stan(prd, "6");
        const QString dew = naglowek(rezerwujacy);
        const int wynik =
            wydaj(prd, {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("FK_DEW"), dew}});
        // Leaving the list gives 0, like a cancelled form, and the document stays because it was
        // given by the caller.
        EXPECT_EQ(wynik, p.zostaje ? dew.toInt() : 0);
        EXPECT_EQ(pozycjiDokumentu(dew), p.zostaje ? 1 : 0);
        EXPECT_TRUE(jestDokument(dew));
        if (!p.zostaje)
            continue;
        const QString linia = kolumnaPozycji(dew, "ID");
        // The expected calls in order. Chosen in the list gives "1:" and then "2:" for the item,
        // chosen by the database gives "1:" alone, and a product reserved otherwise gives none.
        QStringList wywolania;
        if (QLatin1String(p.rezerwacjaPartii) == QLatin1String("2"))
            wywolania << QStringLiteral("1:") + linia;
        if (p.lista)
            wywolania << QStringLiteral("2:") + linia + QStringLiteral(":1");
        EXPECT_EQ(rzw.logika.wywolania, wywolania);
        // The sum is checked and not the row count, so it doesn't matter how many reservations the
        // quantity was split into. It must equal the 2 from the form.
        if (QLatin1String(p.automat) == QLatin1String("1")) {
            EXPECT_EQ(wartosc(QStringLiteral("SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_PRT = %1 AND "
                                             "FK_RZW_DPZ = %2")
                                  .arg(partia, linia))
                          .toDouble(),
                      2.0);
        }
    }
}

TEST_F(Wydanie, OdbiorcaAsortymentu)
{
    const QString wydanie = rodzajDokumentu({.grupa = 0});
    const QString tylkoDlaOdbiorcow = produkt(QStringLiteral(", TYLKO_DLA_ODBIORCOW"), QStringLiteral(", 1"));
    // The discount of -3 must reach the item form's parameters, which is checked at the end of the
    // loop.
    const QString knt = kontrahent(0, QStringLiteral("1"), QStringLiteral(", RABAT"), QStringLiteral(", -3"));
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = ") + knt).toString();
    // Compared as a whole, including the trailing space. The contractor's code in it shows which
    // party of the document was examined.
    const QString pytanie = QStringLiteral("Kontrahent ") + kod
        + QStringLiteral(" nie jest odbiorcą wybranego asortymentu. Czy mimo to kontynuować? ");
    const struct
    {
        const char *opis;
        QString prd;
        // When set, the contractor is written to the second party's column and the document is
        // marked as reversed; the question must then name that second party.
        bool odwrotnie;
        std::vector<MessageAnswer> odpowiedzi;
        bool pyta, formularz;
    } przypadki[] = {
        {"not meant for it, no", tylkoDlaOdbiorcow, false, {MessageAnswer::No}, true, false},
        {"not meant for it, yes", tylkoDlaOdbiorcow, false, {MessageAnswer::Yes}, true, true},
        {"reversed parties, second party", tylkoDlaOdbiorcow, true, {MessageAnswer::No}, true, false},
        {"for everyone", produkt(), false, {}, false, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        formularz.otwarcia = 0;
        // The answers are queued before the issue runs, since the question comes up in the middle
        // of the call.
        for (MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        const QString dew = naglowek(wydanie);
        wykonaj(p.odwrotnie ? QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET PODMIOTY_ODWROTNIE = 1, FK_KNT2_ = %1 "
                                             "WHERE ID = %2")
                                  .arg(knt, dew)
                            : QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt, dew));
        EXPECT_EQ(wydaj(p.prd, {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("FK_DEW"), dew}}), 0);
        EXPECT_EQ(komunikaty.texts(), p.pyta ? QStringList{pytanie} : QStringList{});
        if (p.pyta) {
            EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Warning);
        }
        EXPECT_EQ(formularz.otwarcia, p.formularz ? 1 : 0);
        if (p.formularz && !p.odwrotnie) {
            EXPECT_EQ(formularz.params.at(QStringLiteral("RABAT")).toDouble(), -3.0);
        }
        EXPECT_EQ(pozycjiDokumentu(dew), 0);
    }
}

}   // namespace
