// SPDX-License-Identifier: GPL-3.0-or-later
// The product logic: its slots by position, record rules, rights, and the add, edit, multi-edit
// and clone flows with their transactions, on the database with scripted product forms.

#include "CatTestSupport.h"
#include "uLogPrd.h"

using namespace cat_test;

namespace {

// Calls the product logic directly and replaces the forms it opens with scripts, so each flow runs
// from the rights check to the database without a user. A test inserts its rows, puts a script
// under each form's number in formularze().skrypty, queues answers in komunikaty, then calls the
// logic through prd(). It judges the outcome by the returned key or code, the log of opened forms
// in formularze().otwarcia, the messages shown and the rows left behind. Scripts stay set within a
// test until replaced, while logs are cleared before a step that counts them.
const int kPrd = IDX("MI_PRD");
const int kKreator = IDX("MI_PRDNW");
// Opened in place of the usual card for a product with POZIOM_CECHY of 1, though the form is still
// given MI_PRD's number.
const int kCechy = IDX("MI_PRDCECHY");
// The multi-edit form is opened with id "0"; the products themselves travel in the parameter
// _@PK_LIST.
const int kWiele = IDX("MI_PRD_");

// Adds nothing to the base fixture, but gives these tests a suite name of their own.
class Produkty : public Katalog
{};

TEST_F(Produkty, SlotyNaSwoichPozycjach)
{
    // A module knowing only the logic object of MI_PRD calls the slots by position.
    TLog *log = AppIF->Logs.Val(kPrd);
    // Ends the test here, as the rest calls through this pointer.
    ASSERT_NE(log, nullptr);
    // Slots 0 to 7 must be filled and the others up to the limit empty. Moving a slot breaks
    // callers that know it by number alone.
    for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k)
        EXPECT_EQ(log->MaOperacje(k), k < 8) << k;

    // Not a final product, so the two kitting slots have something to refuse.
    const int p = produkt(QStringLiteral("SLOTY"), QStringLiteral("PRODUKT_KONCOWY"), QStringLiteral("0"));
    // BAZOWA of 0 marks the unit as auxiliary, which is what slot 0 looks for.
    wykonaj(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (%1, 1, %2, 0)")
                .arg(nowyKlucz("G_PRD2JM_ID"))
                .arg(p));
    // A product may already have its row on price list 1, so the price is updated in place if
    // there is one and inserted otherwise.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, 1, %2, 7, 7)"
                           " MATCHING (FK_CNN, FK_PRD)")
                .arg(nowyKlucz("G_CEN_ID"))
                .arg(p));
    TAppMapa w;
    EXPECT_EQ(log->Operacja(0, nullptr, nullptr, p, &w), 1);   // auxiliary units
    EXPECT_EQ(log->Operacja(1, nullptr, nullptr, p, &w), 1);   // sale price
    // The price comes back through the values map; the return value just says that one was found.
    EXPECT_EQ(AppLog::vynStrToDouble(w[QStringLiteral("CENA")], 0), 7.0);
    komunikaty.clear();
    EXPECT_EQ(log->Operacja(2, nullptr, nullptr, p, &w), 0);   // purchase prices
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wywołano nieistniejącą funkcję LogPrd::CenyZakupu!"));
    EXPECT_EQ(log->Operacja(3, nullptr, nullptr, 0, &w), 0);   // clone data: no clone
    // This slot takes the product from ID_PRD in the parameters, so the key argument is left at 0
    // and the result must still be the product's key.
    TAppMapa stan{{QStringLiteral("ID_PRD"), QString::number(p)}};
    EXPECT_EQ(log->Operacja(4, &stan, nullptr, 0, &w), p);   // stock: the product key
    komunikaty.clear();
    EXPECT_EQ(log->Operacja(5, nullptr, nullptr, p, &w), 0);   // kitting
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Asortyment nie podlega kompletacji."));
    EXPECT_EQ(log->Operacja(6, nullptr, nullptr, p, &w), 0);   // de-kitting
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Asortyment nie podlega dekompletacji."));
    TAppMapa data{{QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2026-01-15")}};
    // Removes any evidence price the product has, so the slot must end with the missing-valuation
    // code.
    wykonaj(QStringLiteral("DELETE FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = %1").arg(p));
    komunikaty.clear();
    EXPECT_EQ(log->Operacja(7, &data, nullptr, p, &w), LogPrd::iBRAK_WYCENY);   // evidence price
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Asortyment nie ma zdefiniowanej metody wyceny.")});
    // One past the last slot: -1 tells an empty slot from an operation that returned 0.
    EXPECT_EQ(log->Operacja(8, nullptr, nullptr, p, &w), -1);
}

TEST_F(Produkty, Walidacja)
{
    // A base product whose code the cases below reuse, in capitals and in small letters.
    const int uzyty = produkt(QStringLiteral("UZYTY"));
    const int rdz = nowyKlucz("G_RDZ_ID");
    wykonaj(QStringLiteral("INSERT INTO RODZINA (ID, KOD) VALUES (%1, 'R-TST')").arg(rdz));
    const int rel = nowyKlucz("G_REL_ID");
    wykonaj(QStringLiteral("INSERT INTO RODZINA_ELEMENTY (ID, KOD) VALUES (%1, 'E-TST')").arg(rel));
    // Takes the pair of family and element, so another product with the same pair must raise the
    // question.
    produkt(QStringLiteral("W-RODZINIE"), QStringLiteral("FK_RDZ, FK_REL"), QStringLiteral("%1, %2").arg(rdz).arg(rel));
    const QString r = QString::number(rdz), e = QString::number(rel);

    // A result of 1 means the record is accepted; a negative one is the refusal code, and field
    // then names the column at fault.
    struct Case
    {
        const char *name;
        QString pk;
        TAppMapa values;
        bool edit;
        std::vector<vyn::rtl::MessageAnswer> answers;
        int result;
        const char *field;
        const char *message;   // the last message shown, "" none
    };
    // Lets the table give values as short pairs instead of spelling out a QString key for each.
    const auto V = [](std::initializer_list<std::pair<const char *, QString>> l) {
        TAppMapa m;
        for (const auto &[k, v] : l)
            m[QLatin1String(k)] = v;
        return m;
    };
    // The key of a record that does not exist yet.
    const QString nowy = QStringLiteral("0");
    // Both 0 and -1 give -205 while an absent quantity passes. The code "uzyty" clashes with
    // "UZYTY", so letter case does not count, but a variant or the product itself may carry it. A
    // taken family and element pair asks on adding: "Nie" gives -201, "Tak" gives 1. Editing, or
    // the system's undefined family, asks nothing.
    const Case cases[] = {
        {"ZAMAWIAC_PO absent", nowy, V({{"KOD", "NOWY-1"}}), false, {}, 1, "", ""},
        {"ZAMAWIAC_PO zero",
         nowy,
         V({{"KOD", "NOWY-1"}, {"ZAMAWIAC_PO", "0"}}),
         false,
         {},
         -205,
         "ZAMAWIAC_PO",
         "Wartość pola 'ZAMAWIAĆ PO' musi być dodatnia."},
        {"ZAMAWIAC_PO negative",
         nowy,
         V({{"KOD", "NOWY-1"}, {"ZAMAWIAC_PO", "-1"}}),
         false,
         {},
         -205,
         "ZAMAWIAC_PO",
         "Wartość pola 'ZAMAWIAĆ PO' musi być dodatnia."},
        {"SPRZEDAWAC_PO zero",
         nowy,
         V({{"KOD", "NOWY-1"}, {"SPRZEDAWAC_PO", "0"}}),
         false,
         {},
         -205,
         "SPRZEDAWAC_PO",
         "Wartość pola 'SPRZEDAWAĆ PO' musi być dodatnia."},
        {"SPRZEDAWAC_PO negative",
         nowy,
         V({{"KOD", "NOWY-1"}, {"SPRZEDAWAC_PO", "-1"}}),
         false,
         {},
         -205,
         "SPRZEDAWAC_PO",
         "Wartość pola 'SPRZEDAWAĆ PO' musi być dodatnia."},
        {"a second base product with a used code", nowy, V({{"KOD", "uzyty"}}), false, {}, -103, "KOD", ""},
        {"a variant with that code",
         nowy,
         V({{"KOD", "UZYTY"}, {"FK_PRD_BAZOWY", QString::number(uzyty)}}),
         false,
         {},
         1,
         "",
         ""},
        {"editing the product keeps its code", QString::number(uzyty), V({{"KOD", "UZYTY"}}), true, {}, 1, "", ""},
        {"family and element taken, Nie",
         nowy,
         V({{"KOD", "NOWY-2"}, {"FK_RDZ", r}, {"FK_REL", e}}),
         false,
         {vyn::rtl::MessageAnswer::No},
         -201,
         "FK_RDZ",
         "Istnieje już produkt w podanej kombinacji Rodzina-Element. Czy na pewno dodać następny?"},
        {"family and element taken, Tak",
         nowy,
         V({{"KOD", "NOWY-2"}, {"FK_RDZ", r}, {"FK_REL", e}}),
         false,
         {vyn::rtl::MessageAnswer::Yes},
         1,
         "",
         "Istnieje już produkt w podanej kombinacji Rodzina-Element. Czy na pewno dodać następny?"},
        {"family and element on edit: no question",
         QString::number(uzyty),
         V({{"KOD", "UZYTY"}, {"FK_RDZ", r}, {"FK_REL", e}}),
         true,
         {},
         1,
         "",
         ""},
        {"the family not defined: no question",
         nowy,
         V({{"KOD", "NOWY-3"}, {"FK_RDZ", AppData->Systemowe()[QStringLiteral("RDZ_ND")]}, {"FK_REL", e}}),
         false,
         {},
         1,
         "",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        komunikaty.clear();
        // Queued before the call, because the question is asked and answered inside it.
        for (const auto a : c.answers)
            komunikaty.answer(a);
        // The check may change the map it is given, so it works on a copy of the case's values.
        TAppMapa values = c.values;
        QString field;
        // The last argument is false for a save; the recipe-component test passes true for the
        // check made before deleting.
        EXPECT_EQ(prd().SprawdzPoprawnosc(c.pk, &values, field, c.edit, false), c.result);
        EXPECT_EQ(field, QLatin1String(c.field));
        // The messages hold Polish letters in UTF-8, which a Latin-1 conversion would spoil.
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(c.message));
        // The variant case passes this key in, so the check has to read it and also take it out of
        // the map.
        EXPECT_EQ(values.count(QStringLiteral("FK_PRD_BAZOWY")), 0u);   // never written
    }
}

TEST_F(Produkty, UsuwanieSkladnikaReceptury)
{
    // Used in a recipe with KATEGORIA_PRD 0, the category that blocks deleting; the other product
    // is used with category 1.
    const int skladnik = produkt(QStringLiteral("SKLADNIK-0"));
    const int inny = produkt(QStringLiteral("SKLADNIK-1"));
    const int rcp = receptura(produkt(QStringLiteral("WYROB-S")), QStringLiteral("RS"));
    wykonaj(QStringLiteral(
                "INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, KATEGORIA_PRD) VALUES (%1, %2, %3, 0)")
                .arg(nowyKlucz("G_SRC_ID"))
                .arg(rcp)
                .arg(skladnik));
    wykonaj(QStringLiteral(
                "INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, KATEGORIA_PRD) VALUES (%1, %2, %3, 1)")
                .arg(nowyKlucz("G_SRC_ID"))
                .arg(rcp)
                .arg(inny));
    // Refused before any confirmation.
    EXPECT_EQ(prd().UsunRekord(QString::number(skladnik), nullptr), LogPrd::iSKLADNIK_RECEPTURY);
    // A count of one shows that the refusal was all the user saw, with no question before it.
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można usunąć tego asortymentu, ponieważ jest on składnikiem receptur."));
    // A component of another category does not block.
    QString pole;
    // Calls the check alone, so the product is judged but stays in the database.
    EXPECT_EQ(prd().SprawdzPoprawnosc(QString::number(inny), nullptr, pole, true, true), 1);
}

TEST_F(Produkty, PrawaOperacji)
{
    const int p = produkt(QStringLiteral("PRAWA"));
    // The mark that switches the rights check from the product rights to the spare-part ones.
    const TAppMapa czesc{{QStringLiteral("CZESC"), QStringLiteral("1")}};
    // One right is held at a time, so a case passes because of that right and no other.
    struct Case
    {
        const char *name;
        bool spare;
        QString right;   // the one right held besides nothing
        std::function<int(TAppMapa *params, TAppMapa *values)> run;
        bool allowed;
    };
    const auto dodaj = [](TAppMapa *pa, TAppMapa *w) { return prd().Dodaj(pa, w, nullptr); };
    const auto klonuj = [p](TAppMapa *pa, TAppMapa *w) { return prd().Klonuj(p, pa, w, nullptr); };
    const auto edytuj = [p](TAppMapa *pa, TAppMapa *w) { return prd().Edytuj(p, pa, w, nullptr); };
    // The multi-edit takes its products from the parameters, so the key is added there for each
    // run.
    const auto wiele = [p](TAppMapa *pa, TAppMapa *w) {
        (*pa)[QStringLiteral("_@PK_LIST")] = QString::number(p);
        return prd().EdytujWiele(pa, w, nullptr);
    };
    // The key stands for no product of this test, so the rights are tried without deleting any of
    // its rows.
    const auto usun = [](TAppMapa *pa, TAppMapa *) { return prd().Usun(QStringLiteral("999999"), pa); };
    // Spare parts need UPR_MSZ_MCZ_DDJ to add, UPR_MSZ_MCZ_EDC to edit and UPR_MSZ_MCZ_USN to
    // delete. A product is added or cloned with UPR_MGZ_ASR_EDC and deleted with UPR_MGZ_ASR_USW.
    // Each refused case holds a right from the other family, so mixing the two up shows at once.
    const Case cases[] = {
        {"add a spare part without its right", true, "UPR_MGZ_ASR_EDC", dodaj, false},
        {"add a spare part", true, "UPR_MSZ_MCZ_DDJ", dodaj, true},
        {"add a product without its right", false, "UPR_MSZ_MCZ_DDJ", dodaj, false},
        {"add a product", false, "UPR_MGZ_ASR_EDC", dodaj, true},
        {"clone a spare part without its right", true, "UPR_MGZ_ASR_EDC", klonuj, false},
        {"clone a product", false, "UPR_MGZ_ASR_EDC", klonuj, true},
        {"edit a spare part without its right", true, "UPR_MGZ_ASR_EDC", edytuj, false},
        {"edit a spare part", true, "UPR_MSZ_MCZ_EDC", edytuj, true},
        {"edit a product without its right", false, "UPR_MSZ_MCZ_EDC", edytuj, false},
        {"multi-edit a spare part", true, "UPR_MSZ_MCZ_EDC", wiele, true},
        {"multi-edit a product without its right", false, "UPR_MSZ_MCZ_EDC", wiele, false},
        {"delete a spare part without its right", true, "UPR_MGZ_ASR_USW", usun, false},
        {"delete a spare part", true, "UPR_MSZ_MCZ_USN", usun, true},
        {"delete a product without its right", false, "UPR_MSZ_MCZ_USN", usun, false},
        {"delete a product", false, "UPR_MGZ_ASR_USW", usun, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prawa(c.right);
        // Both logs are emptied for each case, since a refusal is recognised by exactly one
        // message and no opened form.
        formularze().otwarcia.clear();
        komunikaty.clear();
        // Add and clone read CZESC from the values, the others from the parameters.
        TAppMapa params = c.spare ? czesc : TAppMapa();
        TAppMapa values = c.spare ? czesc : TAppMapa();
        const int wynik = c.run(&params, &values);
        if (c.allowed) {
            // Past the rights check the result depends on forms and rows the case does not set up,
            // so any other value is accepted.
            EXPECT_NE(wynik, LogPrd::iBRAK_UPRAWNIEN);
        } else {
            EXPECT_EQ(wynik, LogPrd::iBRAK_UPRAWNIEN);
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
            // The right has to be checked before a form opens, not when it is confirmed.
            EXPECT_TRUE(formularze().otwarcia.empty());
        }
    }
}

TEST_F(Produkty, DodanieZatwierdzoneIAnulowane)
{
    // A recipe that belongs to no product yet, to be attached to the one being added.
    const int rcp = receptura(0, QStringLiteral("R-DO-PRZENIESIENIA"));
    formularze().skrypty[kKreator] = kreator(QStringLiteral("DODANY"));
    // The card script is confirmed here and leaves "z karty" in UWAGI, which shows that what the
    // card wrote was kept.
    formularze().skrypty[kPrd] = karta(true);
    // The entries "x" and 0 are not usable keys and must be passed over, while the real recipe
    // beside them is still moved.
    TAppMapa params{{QStringLiteral("_@PK_LIST_RCP"), QString::number(rcp) + QStringLiteral(",x,0")}};
    const int k = prd().Dodaj(&params, nullptr, nullptr);
    ASSERT_GT(k, 0);
    // A base product points to itself in FK_PRD_BAZOWY, so its own key is expected there.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_PRD_BAZOWY || '|' || UWAGI FROM PRODUKTY WHERE ID = %1").arg(k)),
              QString::number(k) + QStringLiteral("|z karty"));
    // Adding a product also creates its evidence-price rows, though no script inserts them.
    EXPECT_GT(ile(QStringLiteral("SELECT COUNT(*) FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = %1").arg(k)), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_PRD FROM RECEPTURY WHERE ID = %1").arg(rcp)), k);
    // The card opened in edit mode on the new key, with MI_PRD's number.
    ASSERT_EQ(otwarcia(kPrd), 1);
    // Refers into the log, so it must be read before the log is cleared further down.
    const Otwarcie &o = formularze().otwarcia.back();
    EXPECT_TRUE(o.edycja);
    EXPECT_EQ(o.indeks, kPrd);
    EXPECT_EQ(o.id, QString::number(k));
    EXPECT_FALSE(formularze().otwarcia.front().edycja);   // the wizard: new

    // A cancelled card: nothing of the product is left, read from a second connection.
    const int przed = ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY"));
    // Evidence prices are counted as well, because they are made along with the product and must
    // disappear with it.
    const int cewPrzed = ile(QStringLiteral("SELECT COUNT(*) FROM CENY_EWIDENCYJNE"));
    formularze().skrypty[kKreator] = kreator(QStringLiteral("ANULOWANY"));
    formularze().skrypty[kPrd] = karta(false);
    // The wizard's script has saved its row by the time the card is cancelled, so this tries the
    // rollback of work already done.
    EXPECT_LE(prd().Dodaj(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")), przed);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM CENY_EWIDENCYJNE")), cewPrzed);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE KOD = 'ANULOWANY'")), 0);

    // A cancelled wizard opens no card.
    formularze().otwarcia.clear();
    // A return of 0 is how a cancelled form reports itself to the logic.
    formularze().skrypty[kKreator] = [](const QString &, TAppMapa *, TAppMapa *) { return 0; };
    EXPECT_EQ(prd().Dodaj(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(otwarcia(kPrd), 0);
}

TEST_F(Produkty, DodanieZCechamiRecepturaJednymOknemICzesc)
{
    // A feature group other than "0" runs the procedure; its failure rolls everything back.
    formularze().skrypty[kKreator] = kreator(QStringLiteral("Z-CECHAMI"));
    // The second argument makes the card hand over a feature group with a key that is not expected
    // to exist, so the procedure fails after wizard and card were both confirmed.
    formularze().skrypty[kPrd] = karta(true, QStringLiteral("999999"));
    EXPECT_LE(prd().Dodaj(nullptr, nullptr, nullptr), 0);
    // The product row is written before the procedure runs, so finding none proves that the
    // rollback reached back to the wizard.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE KOD = 'Z-CECHAMI'")), 0);

    // A final product without an active recipe: the question; "Tak" asks the recipe logic to add one.
    struct LogRcpTestowa : TLog
    {
        // Takes the number of the recipe logic, as it is put in that object's place.
        LogRcpTestowa() : TLog(IDX("MI_RCP")) {}
        int Dodaj(TAppMapa *, TAppMapa *w, QWidget *) override
        {
            // Copies the values, because the caller's map need not exist once the call is over.
            wartosci = w ? *w : TAppMapa();
            // Returns 1 on the first call, a positive key as after a successful add.
            return ++wywolania;
        }
        int wywolania = 0;
        TAppMapa wartosci;
    } receptury;
    // The object in use is remembered so that it can be put back; the register is shared by the
    // whole program.
    TLog *stara = AppIF->Logs.Val(IDX("MI_RCP"));
    AppIF->Logs.InsOvr(IDX("MI_RCP"), &receptury);
    formularze().skrypty[kKreator] =
        kreator(QStringLiteral("KONCOWY"), {{QStringLiteral("PRODUKT_KONCOWY"), QStringLiteral("1")}});
    formularze().skrypty[kPrd] = karta(true);
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    const int k = prd().Dodaj(nullptr, nullptr, nullptr);
    // Put back before the assertion below, which may leave the test: the register would then keep
    // a pointer to a local object that is gone.
    AppIF->Logs.InsOvr(IDX("MI_RCP"), stara);
    ASSERT_GT(k, 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Produkt powinien posiadać co najmniej jedną recepturę, czy chcesz ją teraz utworzyć?"));
    EXPECT_EQ(receptury.wywolania, 1);
    // Compared as a whole: the recipe logic gets the new product's key and nothing else.
    EXPECT_EQ(receptury.wartosci, (TAppMapa{{QStringLiteral("FK_PRD"), QString::number(k)}}));

    // One-window mode: the wizard alone, no card; its row stays as the wizard saved it.
    formularze().otwarcia.clear();
    formularze().skrypty[kKreator] = kreator(QStringLiteral("JEDNYM-OKNEM"));
    // This parameter tells the add flow to finish with the wizard.
    TAppMapa jednym{{QStringLiteral("OPERACJE_JEDNYM_OKNEM"), QStringLiteral("1")}};
    const int j = prd().Dodaj(&jednym, nullptr, nullptr);
    ASSERT_GT(j, 0);
    EXPECT_EQ(otwarcia(kPrd), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE ID = %1").arg(j)), 1);
    // The evidence prices must be made here too, so they cannot depend on the card being opened.
    EXPECT_GT(ile(QStringLiteral("SELECT COUNT(*) FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = %1").arg(j)), 0);

    // A spare part gets the parts warehouse, whatever warehouse the values carried, and is kept in
    // stock there; no wizard.
    formularze().otwarcia.clear();
    // The expected warehouse is looked up by its flags, as its key may differ between databases.
    const int czesci = ile(QStringLiteral("SELECT ID FROM MAGAZYNY WHERE MAGAZYN_CZESCI = 1 AND SYSTEMOWY = 1"));
    ASSERT_GT(czesci, 0);
    TAppMapa czesc{{QStringLiteral("CZESC"), QStringLiteral("1")},
                   {QStringLiteral("KOD"), QStringLiteral("CZESC-1")},
                   {QStringLiteral("FK_MGZ"), QStringLiteral("1")}};
    // The mark comes in the values, where adding looks for it, and the parameters are null. The
    // card script set earlier in this test is still in force and confirms the card.
    const int c = prd().Dodaj(nullptr, &czesc, nullptr);
    ASSERT_GT(c, 0);
    EXPECT_EQ(otwarcia(kKreator), 0);
    // Warehouse 1 was asked for in the values, so finding the parts warehouse here shows that it
    // was replaced.
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_MGZ FROM PRODUKTY WHERE ID = %1").arg(c)), czesci);
    EXPECT_EQ(ile(QStringLiteral("SELECT KONTROLUJ_STAN FROM PRODUKTY WHERE ID = %1").arg(c)), 1);
    // Added from a list with nothing but the part mark: the row is written without a code, the card follows.
    formularze().otwarcia.clear();
    // No KOD at all: the flow must not refuse a part for a missing code before the user has seen
    // the card.
    TAppMapa bezKodu{{QStringLiteral("CZESC"), QStringLiteral("1")}};
    const int b = prd().Dodaj(nullptr, &bezKodu, nullptr);
    ASSERT_GT(b, 0);
    EXPECT_EQ(otwarcia(kPrd), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_MGZ FROM PRODUKTY WHERE ID = %1").arg(b)), czesci);
    EXPECT_EQ(ile(QStringLiteral("SELECT KONTROLUJ_STAN FROM PRODUKTY WHERE ID = %1").arg(b)), 1);
}

TEST_F(Produkty, EdycjaIEdycjaWielu)
{
    const int zwykly = produkt(QStringLiteral("EDYCJA"));
    // The feature level of 1 is what sends this product to the features form.
    const int cecha = produkt(QStringLiteral("EDYCJA-CECHA"), QStringLiteral("POZIOM_CECHY"), QStringLiteral("1"));
    // The usual card is cancelled and the features form confirmed, so the results 0 and 1 also
    // tell which of them was opened.
    formularze().skrypty[kPrd] = karta(false);
    formularze().skrypty[kCechy] = [](const QString &, TAppMapa *, TAppMapa *) { return 1; };
    EXPECT_EQ(prd().Edytuj(cecha, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(otwarcia(kCechy), 1);
    EXPECT_EQ(formularze().otwarcia.back().indeks, kPrd);
    // A cancelled edit rolls back what the tabs wrote.
    EXPECT_EQ(prd().Edytuj(zwykly, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(otwarcia(kPrd), 1);
    // An untouched UWAGI may be NULL, which COALESCE turns into empty text for the comparison.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(UWAGI, '') FROM PRODUKTY WHERE ID = %1").arg(zwykly)), QString());

    // Multi-edit: a feature variant in the selection is refused.
    const int wariant = produkt(QStringLiteral("WARIANT-W"), QStringLiteral("FK_PRD_BAZOWY, POZIOM_CECHY"),
                                QStringLiteral("%1, 1").arg(zwykly));
    // A variant needs the whole chain of rows: a feature group, a value in it, and the link from
    // the base product to that value.
    const int cwr = nowyKlucz("G_CWR_ID");
    const int cgr = nowyKlucz("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'G')").arg(cgr));
    wykonaj(QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC) VALUES (%1, %2, 'W')").arg(cwr).arg(cgr));
    // The link row takes the variant's product key as its own ID, so no new key is drawn here.
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_CECHY (ID, FK_PRD_BAZOWY, FK_CWR) VALUES (%1, %2, %3)")
                .arg(wariant)
                .arg(zwykly)
                .arg(cwr));
    // An ordinary product stands first in the list, so the variant has to be found among the
    // others and not just at the head.
    TAppMapa zWariantem{{QStringLiteral("_@PK_LIST"), QStringLiteral("%1,%2").arg(zwykly).arg(wariant)}};
    komunikaty.clear();
    EXPECT_EQ(prd().EdytujWiele(&zWariantem, nullptr, nullptr), LogPrd::iCECHY_WIELE);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można edytować cech w trybie wielozaznaczenia."));
    // The refusal comes before the multi-edit form is opened.
    EXPECT_EQ(otwarcia(kWiele), 0);

    // The hints of the selection.
    const int koncowy =
        produkt(QStringLiteral("W-KONCOWY"), QStringLiteral("PRODUKT_KONCOWY, KONTROLUJ_STAN, REZERWACJA_PARTII"),
                QStringLiteral("1, 1, 1"));
    // Differs from the first final product in REZERWACJA_PARTII alone, so BLOKUJ_KJK can be put
    // down to that column.
    const int koncowy2 =
        produkt(QStringLiteral("W-KONCOWY2"), QStringLiteral("PRODUKT_KONCOWY, KONTROLUJ_STAN, REZERWACJA_PARTII"),
                QStringLiteral("1, 1, 0"));
    // Has batch reservation but is not a final product, so it can change the hints just by being
    // in the selection.
    const int surowiec =
        produkt(QStringLiteral("W-SUROWIEC"), QStringLiteral("PRODUKT_KONCOWY, KONTROLUJ_STAN, REZERWACJA_PARTII"),
                QStringLiteral("0, 1, 1"));
    struct Case
    {
        const char *name;
        QString keys;
        TAppMapa given;
        QStringList hints;   // KEY=value
    };
    // Builds the comma-separated key list that _@PK_LIST expects.
    const auto lista = [](std::initializer_list<int> k) {
        QStringList t;
        for (const int x : k)
            t << QString::number(x);
        return t.join(u',');
    };
    // One final product is enough for NIEREJESTRUJ_NUMERY_PARTII. ZAKLADKA_PRODUKCJA needs all of
    // them to be final, so the pair with a raw material loses it. BLOKUJ_KJK appears once a final
    // product lacks batch reservation. A hint the caller has set, such as ZAKLADKA_PRODUKCJA=0, is
    // left as it is.
    const Case cases[] = {
        {"only final products", lista({koncowy}), {}, {"NIEREJESTRUJ_NUMERY_PARTII=1", "ZAKLADKA_PRODUKCJA=1"}},
        {"a final product without batch reservation",
         lista({koncowy, koncowy2}),
         {},
         {"BLOKUJ_KJK=1", "NIEREJESTRUJ_NUMERY_PARTII=1", "ZAKLADKA_PRODUKCJA=1"}},
        {"a raw material among them", lista({koncowy, surowiec}), {}, {"NIEREJESTRUJ_NUMERY_PARTII=1"}},
        {"raw material only", lista({surowiec}), {}, {}},
        {"a hint present keeps its value",
         lista({koncowy}),
         {{QStringLiteral("ZAKLADKA_PRODUKCJA"), QStringLiteral("0")}},
         {"NIEREJESTRUJ_NUMERY_PARTII=1", "ZAKLADKA_PRODUKCJA=0"}},
    };
    formularze().skrypty[kWiele] = [](const QString &, TAppMapa *, TAppMapa *) { return 1; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same map carries the keys in and the hints out, so each case starts from a fresh
        // copy.
        TAppMapa params = c.given;
        params[QStringLiteral("_@PK_LIST")] = c.keys;
        EXPECT_EQ(prd().EdytujWiele(&params, nullptr, nullptr), 1);
        QStringList hints;
        // Asked in the order in which the cases list their hints. count() comes first because
        // operator[] would add a missing key with an empty value.
        for (const char *k : {"BLOKUJ_KJK", "NIEREJESTRUJ_NUMERY_PARTII", "ZAKLADKA_PRODUKCJA"})
            if (params.count(QLatin1String(k)))
                hints << QLatin1String(k) + u'=' + params[QLatin1String(k)];
        EXPECT_EQ(hints, c.hints);
        EXPECT_EQ(formularze().otwarcia.back().id, QStringLiteral("0"));
    }
}

TEST_F(Produkty, Klonowanie)
{
    // Over 40 characters, so the shortened fiscal name differs from the full one.
    const QString dluga = QStringLiteral("Nazwa produktu klonowanego dłuższa niż czterdzieści znaków");
    const int zrodlo = produkt(QStringLiteral("ZRODLO-K"), QStringLiteral("NAZWA, POZIOM_CECHY"),
                               QStringLiteral("'%1', 0").arg(dluga));
    // An auxiliary unit of its own (the base unit is never one).
    const int karton = nowyKlucz("G_JM_ID");
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'KARTON-K', 'krt')").arg(karton));
    wykonaj(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (%1, %2, %3, 0)")
                .arg(nowyKlucz("G_PRD2JM_ID"))
                .arg(karton)
                .arg(zrodlo));
    // The price of 5 is a marker: it is counted on the clone to tell a copied price from a row
    // newly made for the list.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, 1, %2, 5, 5)"
                           " MATCHING (FK_CNN, FK_PRD)")
                .arg(nowyKlucz("G_CEN_ID"))
                .arg(zrodlo));
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT) VALUES (%1, %2, 1)")
                .arg(nowyKlucz("G_KNT2PRD_ID"))
                .arg(zrodlo));
    // A variant is recognised by pointing to another product as its base; the next product has the
    // same feature level but no such link.
    const int wariant = produkt(QStringLiteral("WARIANT-K"), QStringLiteral("FK_PRD_BAZOWY, POZIOM_CECHY"),
                                QStringLiteral("%1, 1").arg(zrodlo));
    const int cecha = produkt(QStringLiteral("CECHA-K"), QStringLiteral("POZIOM_CECHY"), QStringLiteral("1"));

    // A variant is not cloned; a product with a feature asks first and "Nie" ends it.
    EXPECT_EQ(prd().Klonuj(wariant, nullptr, nullptr, nullptr), LogPrd::iKLON_WARIANTU);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można klonować wariantów produktów."));
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(prd().Klonuj(cecha, nullptr, nullptr, nullptr), 0);
    // Just the start is compared, since the message goes on after this sentence.
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("Wybrano klonowanie asortymentu oznaczonego cechą.")));
    // Covers both attempts: neither the refused variant nor the question answered "Nie" got as far
    // as the wizard.
    EXPECT_TRUE(formularze().otwarcia.empty());

    // A confirmed clone: the source's units, prices and suppliers, the card on the clone.
    formularze().skrypty[kKreator] = kreator(QStringLiteral("KLON-K"), {{QStringLiteral("NAZWA"), dluga}});
    formularze().skrypty[kPrd] = karta(true);
    // Filled by the clone flow: the parameters return the new key, the values the data of the
    // clone.
    TAppMapa params, values;
    const int k = prd().Klonuj(zrodlo, &params, &values, nullptr);
    ASSERT_GT(k, 0);
    EXPECT_NE(k, zrodlo);
    EXPECT_EQ(params[QStringLiteral("_@PK_VALUE")], QString::number(k));
    // The script gave the full name alone, so the fiscal name must have been derived by cutting it
    // to 40 characters.
    EXPECT_EQ(values[QStringLiteral("NAZWA_FISKALNA")], dluga.left(40));
    EXPECT_EQ(values[QStringLiteral("KOD")], QStringLiteral("KLON-K"));
    // The clone becomes its own base product and must not keep pointing to the source.
    EXPECT_EQ(values[QStringLiteral("FK_PRD_BAZOWY")], QString::number(k));
    const Otwarcie &naKlonie = formularze().otwarcia.back();
    EXPECT_EQ(naKlonie.formularz, kPrd);
    EXPECT_EQ(naKlonie.id, QString::number(zrodlo));   // the card edits the clone through _@PK_VALUE
    EXPECT_EQ(formularze().otwarcia.front().id, QString::number(zrodlo));   // the wizard from the source
    // Expected "1|1|1|0": one auxiliary unit, one price of 5, one supplier, and as many price rows
    // as there are price lists. A price inserted beside the clone's own row, instead of into it,
    // would make the last number 1. RDB$DATABASE is Firebird's one-row table, used to select plain
    // expressions.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT (SELECT COUNT(*) FROM PRD_2_JM WHERE FK_PRD = %1 AND BAZOWA = 0) || '|' || "
                               "(SELECT COUNT(*) FROM CENY WHERE FK_PRD = %1 AND CENA = 5) || '|' || "
                               "(SELECT COUNT(*) FROM KNT_2_PRD WHERE FK_PRD = %1) || '|' || "
                               "((SELECT COUNT(*) FROM CENY WHERE FK_PRD = %1) - (SELECT COUNT(*) FROM CENNIKI)) "
                               "FROM RDB$DATABASE")
                    .arg(k)),
        QStringLiteral("1|1|1|0"));   // the price copied onto the clone's own row of the list

    // A cancelled clone leaves nothing, the wizard's row included.
    const int przed = ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY"));
    // The wizard is confirmed and the card after it cancelled, so there is a saved row to take
    // back.
    formularze().skrypty[kKreator] = kreator(QStringLiteral("KLON-ANULOWANY"));
    formularze().skrypty[kPrd] = karta(false);
    // Null parameters and values are accepted here, so the flow cannot rely on the caller's maps
    // to pass on the clone's key.
    EXPECT_LE(prd().Klonuj(zrodlo, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")), przed);
    // Looks for supplier rows whose product is gone, which would remain if the copied rows were
    // kept while the clone was rolled back.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM KNT_2_PRD WHERE FK_PRD NOT IN (SELECT ID FROM PRODUKTY)")), 0);
}

}   // namespace
