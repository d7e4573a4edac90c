// SPDX-License-Identifier: GPL-3.0-or-later
// Packaging: adding links of products and schemes and items of a scheme with their pickers scripted
// and the edit openers recorded, the item's quantity rule, the forms of an item and a link as they
// start and as a refused save leaves them, and the order of scheme items and parcel codes moved
// through the logic and through the lists' buttons.

#include "OpakowaniaSupport.h"
#include "uLogOpakowania.h"
#include "ufmOscLst.h"
#include "ufmOscPrd2Lst.h"
#include "ufmOscPrdLst.h"
#include "ufmOspLst.h"
#include "ufmPpcLst.h"
#include "ufrOpakowaniaEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "GridTableView.h"
#include "uvynDbControls2.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

// The tests compare these texts in full with the messages the logic raises, so a change of wording
// in the program, even of punctuation, must be made here too.
const QString kJuzPrzypisany = QStringLiteral("Wybrany produkt jest już przypisany do schematu opakowań.");
const QString kJuzWSchemacie = QStringLiteral("Wybrane opakowanie znajduje się już w schemacie.");
const QString kIlosc = QStringLiteral("Proszę określić ilość dla opakowania.");

// Turns an identifier such as MI_OSP into its number and fetches the logic registered under it.
// The identifier has to be a registered one, because the result is dereferenced at once.
TLog &logika(const char *identyfikator)
{
    return *AppIF->Logs.Val(AppIF->IConst(QLatin1String(identyfikator)));
}

// Reads the tick from the QCheckBox nested inside the editor widget. With no such child it returns
// false, so a test expecting a tick also proves that the box exists.
bool zaznaczony(vyn::widgets::EditorWidget *e)
{
    auto *ck = e->findChild<QCheckBox *>();
    return ck && ck->isChecked();
}

// Gives every test a product, a packaging product and an empty scheme of its own. Further rows are
// written straight to the tables by the helpers below, so a test can start from data that the
// logic would refuse.
class Opakowania : public Katalog
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the helpers used below come from it.
        Katalog::SetUp();
        // The counter is static and so outlives the fixture object, which is rebuilt for each
        // test: the first test gets OP-T1, OP-S1 and SCH-1, the second OP-T2, OP-S2 and SCH-2.
        // Codes therefore don't repeat within a run.
        static int n = 0;
        nr = QString::number(++n);
        towar = produkt(QStringLiteral("OP-T") + nr);
        // Carries OPAKOWANIE = 1, the same pair the item picker is expected to receive as a
        // parameter.
        skrzynka = produkt(QStringLiteral("OP-S") + nr, QStringLiteral("OPAKOWANIE"), QStringLiteral("1"));
        schemat = nowyKlucz("G_OSC_ID");
        wykonaj(QStringLiteral("INSERT INTO OPAKOWANIA_SCHEMATY (ID, KOD) VALUES (%1, 'SCH-%2')").arg(schemat).arg(nr));
    }

    // Inserts an item without going through the logic and returns its ID. LP is left out, so the
    // database sets the position, and the tests count on later items standing after earlier ones.
    // The quantity is pasted into the SQL as a number, hence a decimal point here ("0.5"), while
    // values handed to the logic are typed with a comma ("0,5").
    int pozycja(int prd, const char *ilosc = "1")
    {
        const int id = nowyKlucz("G_OSP_ID");
        wykonaj(QStringLiteral(
                    "INSERT INTO OPAKOWANIA_SCHEMATY_POZYCJE (ID, FK_OSC, FK_PRD, ILOSC) VALUES (%1, %2, %3, %4)")
                    .arg(id)
                    .arg(schemat)
                    .arg(prd)
                    .arg(QLatin1String(ilosc)));
        return id;
    }

    // Inserts a parcel code the same way, again leaving LP to the database. The code is placed
    // between quotes unescaped, so it must not contain an apostrophe.
    int paczka(int prd, const QString &kod)
    {
        const int id = nowyKlucz("G_PPC_ID");
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY_PACZKI (ID, FK_PRD, KOD) VALUES (%1, %2, '%3')")
                    .arg(id)
                    .arg(prd)
                    .arg(kod));
        return id;
    }

    QString nr;
    int towar = 0;
    int skrzynka = 0;
    int schemat = 0;
};

// Runs Dodaj with the product, the scheme, both or neither given. It must open a picker just for
// what is missing, the product before the scheme, then open the form with both keys. A cancelled
// picker ends it with 0, and a pair already linked ends it with -202 and a message.
TEST_F(Opakowania, AddingALinkAsksOnlyForWhatTheValuesLackProductFirst)
{
    const int inny = produkt(QStringLiteral("OP-I") + nr);
    // This existing link is what the last case runs into when the picker returns the same product
    // for the same scheme.
    wykonaj(QStringLiteral("INSERT INTO OSC_2_PRD (ID, FK_OSC, FK_PRD) VALUES (NEXT VALUE FOR G_OSCPRD_ID, %1, %2)")
                .arg(schemat)
                .arg(inny));
    const int prd = IDX("MI_PRD");
    const int osc = IDX("MI_OSC");
    const QString s = QString::number(schemat);
    const QString t = QString::number(towar);
    const struct
    {
        const char *opis;
        TAppMapa wartosci;
        // What the scripted pickers return, one per opening; 0 stands for a cancelled choice.
        std::vector<int> odpowiedzi;
        std::vector<int> listy;   // the pickers opened, in order
        int wynik;
        // Whether the edit form should have been opened at all.
        bool formularz;
        QString komunikat;
    } przypadki[] = {
        {"from a scheme's products", {{"FK_OSC", s}}, {towar}, {prd}, 7, true, {}},
        {"from a product's schemes", {{"FK_PRD", t}}, {schemat}, {osc}, 7, true, {}},
        {"with neither", {}, {towar, schemat}, {prd, osc}, 7, true, {}},
        {"with both at 0", {{"FK_PRD", "0"}, {"FK_OSC", "0"}}, {towar, schemat}, {prd, osc}, 7, true, {}},
        {"the product cancelled", {}, {0}, {prd}, 0, false, {}},
        {"the scheme cancelled", {{"FK_PRD", t}}, {0}, {osc}, 0, false, {}},
        {"a pair that exists", {{"FK_OSC", s}}, {inny}, {prd}, -202, false, kJuzPrzypisany},
    };
    for (const auto &p : przypadki) {
        // Both pickers are scripted in every case, so opening one that isn't needed shows up in
        // the recorded list and fails the comparison.
        Wybory wybory{prd, osc};
        wybory.odpowiedzi.assign(p.odpowiedzi.begin(), p.odpowiedzi.end());
        // Lives for one pass of the loop: its destructor puts the previous opener back, and the
        // next case starts with no recorded openings. The answer 7 differs from the 0 and -202 of
        // the other outcomes, so getting it back shows that Dodaj returned the form's own result.
        Edycje edycje({IDX("MI_OSCPRD")}, 7);
        // Without this, lastText() could still return the message of an earlier case.
        komunikaty.clear();
        // The table of cases is const and Dodaj takes a pointer to a modifiable map, so it works
        // on a copy.
        TAppMapa wartosci = p.wartosci;
        TAppMapa params;
        EXPECT_EQ(logika("MI_OSCPRD").Dodaj(&params, &wartosci, nullptr), p.wynik) << p.opis;
        std::vector<int> listy;
        for (const auto &o : wybory.otwarcia) {
            listy.push_back(o.lista);
            EXPECT_EQ(AppLog::vynValue(&o.params, QStringLiteral("_@NO_DETAILS")), QStringLiteral("1")) << p.opis;
        }
        EXPECT_EQ(listy, p.listy) << p.opis;
        EXPECT_EQ(komunikaty.lastText(), p.komunikat) << p.opis;
        // An ASSERT, because front() below must not be called on an empty vector.
        ASSERT_EQ(edycje.otwarcia.size(), p.formularz ? 1u : 0u) << p.opis;
        if (p.formularz) {
            const Otwarcie &o = edycje.otwarcia.front();
            EXPECT_FALSE(o.edycja) << p.opis;
            EXPECT_EQ(o.id, QStringLiteral("0")) << p.opis;
            EXPECT_EQ(o.indeks, IDX("MI_OSCPRD")) << p.opis;
            // Both keys have to reach the form whichever side was given and whichever was picked,
            // including when they came in as "0".
            EXPECT_EQ(AppLog::vynValue(&o.wartosci, QStringLiteral("FK_PRD")), t) << p.opis;
            EXPECT_EQ(AppLog::vynValue(&o.wartosci, QStringLiteral("FK_OSC")), s) << p.opis;
        }
    }
}

// The scheme is given in every case, so exactly one picker opens, for the product. That picker
// must be narrowed to packaging and carry its own title, and a product already in the scheme is
// refused before any form opens.
TEST_F(Opakowania, AddingAnItemPicksAPackagingProductOnceAScheme)
{
    // Puts the crate into the scheme first, so that picking it again in the last case is a
    // duplicate.
    pozycja(skrzynka);
    const int paleta = produkt(QStringLiteral("OP-P") + nr, QStringLiteral("OPAKOWANIE"), QStringLiteral("1"));
    const int prd = IDX("MI_PRD");
    const struct
    {
        const char *opis;
        int odpowiedz;
        int wynik;
        bool formularz;
        QString komunikat;
    } przypadki[] = {
        {"a new packaging product", paleta, 5, true, {}},
        {"nothing picked", 0, 0, false, {}},
        {"one the scheme holds", skrzynka, -202, false, kJuzWSchemacie},
    };
    for (const auto &p : przypadki) {
        Wybory wybory{prd};
        wybory.odpowiedzi = {p.odpowiedz};
        Edycje edycje({IDX("MI_OSP")}, 5);
        komunikaty.clear();
        TAppMapa wartosci{{QStringLiteral("FK_OSC"), QString::number(schemat)}};
        TAppMapa params;
        EXPECT_EQ(logika("MI_OSP").Dodaj(&params, &wartosci, nullptr), p.wynik) << p.opis;
        ASSERT_EQ(wybory.otwarcia.size(), 1u) << p.opis;
        const TAppMapa &wybor = wybory.otwarcia.front().params;
        // The first element names its type so that the second, in bare braces, can be converted to
        // the same pair.
        for (const auto &[klucz, wartosc] : {std::pair{"OPAKOWANIE", "1"}, {"_@NO_DETAILS", "1"}})
            EXPECT_EQ(AppLog::vynValue(&wybor, QLatin1String(klucz)), QLatin1String(wartosc)) << p.opis;
        EXPECT_EQ(AppLog::vynValue(&wybor, QStringLiteral("_@TITLE")), QStringLiteral(" LISTA OPAKOWAŃ ")) << p.opis;
        EXPECT_EQ(komunikaty.lastText(), p.komunikat) << p.opis;
        ASSERT_EQ(edycje.otwarcia.size(), p.formularz ? 1u : 0u) << p.opis;
        if (p.formularz) {
            // The picked product must be handed on to the form as its FK_PRD.
            EXPECT_EQ(AppLog::vynValue(&edycje.otwarcia.front().wartosci, QStringLiteral("FK_PRD")),
                      QString::number(paleta));
        }
    }
}

// The limit is a quantity of at least one, not a whole number: "0,5" is refused with -201 while
// "2,75" passes. The same "0,5" passes when the check is told that the record is being deleted.
TEST_F(Opakowania, AnItemNeedsAtLeastOneWholePackageButItsDeleteIsNotChecked)
{
    const struct
    {
        const char *ilosc;
        bool usuwanie;
        int wynik;
    } przypadki[] = {{"0,5", false, -201}, {"0", false, -201}, {"", false, -201},
                     {"1", false, 1},      {"2,75", false, 1}, {"0,5", true, 1}};
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w;
        // An empty entry leaves the key out altogether, so the third case checks a missing
        // quantity, not an empty text.
        if (*p.ilosc)
            w[QStringLiteral("ILOSC")] = QLatin1String(p.ilosc);
        QString pole;
        EXPECT_EQ(logika("MI_OSP").SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, p.usuwanie), p.wynik)
            << p.ilosc << p.usuwanie;
        EXPECT_EQ(komunikaty.lastText(), p.wynik < 0 ? kIlosc : QString()) << p.ilosc;
    }
    // Such an item is deleted through the logic.
    const int id = pozycja(skrzynka, "0.5");
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    // The row holds 0.5, which the check refuses on saving; a result of 1 and a count of 0 show
    // that the whole delete path lets it through.
    EXPECT_EQ(logika("MI_OSP").UsunRekord(QString::number(id), &params), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM OPAKOWANIA_SCHEMATY_POZYCJE WHERE ID = %1").arg(id)), 0);
}

// The steps are queued before the form is opened, because the opener returns only with the final
// result. They read the starting state, type 0.5, press save and are refused, read the form again,
// type 3 and save.
TEST_F(Opakowania, ANewItemStartsAtZeroTickedAndARefusedSaveKeepsTheFormAsTyped)
{
    const int n = IDX("MI_OSP");
    // -1 is none of the expected values, so a step that never ran can't pass for a correct
    // reading.
    double naPoczatku = -1, poOdmowie = -1;
    bool kaucja = false, zwrot = false;
    QString tytul;
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrOspEdc *>(okno);
            tytul = f->stxTytul->text();
            naPoczatku = f->meIlosc->value().toDouble();
            kaucja = zaznaczony(f->ckKaucja);
            zwrot = zaznaczony(f->ckZwrot);
            // Below the limit of one, so the first press of btZatwierdz is refused and the form
            // stays open for the next step.
            f->meIlosc->setValue(0.5);
            // Changes one of the two ticks, so the saved row shows both an untouched default
            // (KAUCJA 1) and a changed one (ZWROT 0).
            klik(f->ckZwrot);
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrOspEdc *>(okno);
            // Read before the correction: still finding 0.5 means that the refusal didn't reset or
            // reload the field.
            poOdmowie = f->meIlosc->value().toDouble();
            f->meIlosc->setValue(3);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_OSC"), QString::number(schemat)},
               {QStringLiteral("FK_PRD"), QString::number(skrzynka)}};
    const int id = AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), &params, &w, nullptr);
    // No steps left means the form went through the refusal and the second save.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · NOWA POZYCJA SCHEMATU · "));
    EXPECT_EQ(naPoczatku, 0.0);
    EXPECT_TRUE(kaucja);
    EXPECT_TRUE(zwrot);
    // The whole list is compared, so the second save must not have raised a message of its own.
    EXPECT_EQ(komunikaty.texts(), QStringList{kIlosc});
    EXPECT_EQ(poOdmowie, 0.5);
    ASSERT_GT(id, 0);
    // Joins the columns into one text so that a single comparison covers the row, for example
    // 12|34|3|1|0 for scheme 12 and product 34. The cast drops the decimal places from the
    // quantity, and a NULL in any column would make the whole text NULL and fail the test.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT FK_OSC || '|' || FK_PRD || '|' || CAST(ILOSC AS INTEGER) || '|' || KAUCJA || "
                               "'|' || ZWROT FROM OPAKOWANIA_SCHEMATY_POZYCJE WHERE ID = %1")
                    .arg(id)),
        QStringLiteral("%1|%2|3|1|0").arg(schemat).arg(skrzynka));
}

// The form receives just the two keys, yet must show the codes of both records, and saving it
// untouched must store the link with DOMYSLNY = 1.
TEST_F(Opakowania, ANewLinkIsTheDefaultSchemeAndShowsBothCodes)
{
    const int n = IDX("MI_OSCPRD");
    bool domyslny = false;
    QString produktKod, schematKod, tytul;
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrOscPrdEdc *>(okno);
            tytul = f->stxTytul->text();
            domyslny = zaznaczony(f->ckDomyslny);
            // The code was not among the values passed in, so the form must have looked it up by
            // FK_PRD; the scheme's code below likewise by FK_OSC.
            produktKod = f->Produkt()->GetValue(QStringLiteral("KOD"));
            schematKod = f->Schemat()->GetValue(QStringLiteral("KOD"));
            obraz(f, "opakowania_powiazanie");
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_OSC"), QString::number(schemat)},
               {QStringLiteral("FK_PRD"), QString::number(towar)}};
    const int id = AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), &params, &w, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · NOWE POWIĄZANIE · "));
    EXPECT_TRUE(domyslny);
    EXPECT_EQ(produktKod, QStringLiteral("OP-T") + nr);
    EXPECT_EQ(schematKod, QStringLiteral("SCH-") + nr);
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        wartosc(
            QStringLiteral("SELECT FK_OSC || '|' || FK_PRD || '|' || DOMYSLNY FROM OSC_2_PRD WHERE ID = %1").arg(id)),
        QStringLiteral("%1|%2|1").arg(schemat).arg(towar));
}

// The codes of the list's rows from top to bottom.
QStringList kody(TxfmListaBazowa &l, const char *kolumna)
{
    QStringList k;
    // Reads from the view and not from the database, so the result is what the user would see, in
    // the displayed order.
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        k << l.tvMain->value(r, QLatin1String(kolumna)).toString();
    return k;
}

// Checks the result of each move, the order stored afterwards and what the call leaves in its
// parameters: 1 for a move made, 0 at either end of the list, and -105 for a row that doesn't
// exist.
TEST_F(Opakowania, ZmienLpSendsTheDeltaAndRefusesAVanishedRowWithoutACall)
{
    const int a = pozycja(skrzynka);
    const int b = pozycja(produkt(QStringLiteral("OP-B") + nr));
    // Asks the database afresh on each call and gives the scheme's item IDs in LP order, such as
    // "5,6".
    const auto kolejnosc = [this] {
        return wartosc(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM OPAKOWANIA_SCHEMATY_POZYCJE WHERE "
                                      "FK_OSC = %1 ORDER BY LP)")
                           .arg(schemat));
    };
    const QString ab = QStringLiteral("%1,%2").arg(a).arg(b);
    const QString ba = QStringLiteral("%1,%2").arg(b).arg(a);
    // The cases build on one another, so their order matters. Starting from a,b: a down gives b,a;
    // a up gives a,b; b without a delta moves up to b,a; the remaining three must leave b,a as it
    // is.
    const struct
    {
        const char *opis;
        int id;
        const char *delta;   // null: none sent
        int wynik;
        QString po;
    } przypadki[] = {
        {"down", a, "1", 1, ba},          {"up", a, "-1", 1, ab},           {"none sent moves up", b, nullptr, 1, ba},
        {"the first up", b, "-1", 0, ba}, {"the last down", a, "1", 0, ba}, {"a vanished row", 999999, "1", -105, ba},
    };
    for (const auto &p : przypadki) {
        TAppMapa params;
        if (p.delta)
            params[QStringLiteral("PI_DELTA")] = QLatin1String(p.delta);
        // Taken before the call, because Operacja writes into the same map.
        const TAppMapa przed = params;
        TAppMapa wynik;
        EXPECT_EQ(logika("MI_OSP").Operacja(0, &params, nullptr, p.id, &wynik), p.wynik) << p.opis;
        EXPECT_EQ(kolejnosc(), p.po) << p.opis;
        // For a row that is found, the parameters must come back holding its ID as PI_OSP_ID. For
        // the vanished one they must be as they were before, which shows that it was refused
        // before anything was prepared for the database.
        const TAppMapa wyslane =
            p.wynik == -105 ? przed : TAppMapa{{QStringLiteral("PI_OSP_ID"), QString::number(p.id)}};
        EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("PI_OSP_ID")),
                  AppLog::vynValue(&wyslane, QStringLiteral("PI_OSP_ID")))
            << p.opis;
    }
    // The parcels' logic follows the same rule: given an ID that isn't there, it returns -105 and
    // leaves the empty map empty.
    TAppMapa params;
    EXPECT_EQ(logika("MI_PPC").Operacja(0, &params, nullptr, 999999, nullptr), -105);
    EXPECT_TRUE(params.empty());
}

// Drives the lists' own buttons, two for the items and two for the parcels, and checks after each
// click that the list shows the new order without a refresh by the test.
TEST_F(Opakowania, TheListsMoveTheFocusedRowAndShowTheStoredOrder)
{
    // The order of these inserts is the starting order the lists are expected to show: S, B, C for
    // the items, then P1, P2, P3 for the parcels.
    pozycja(skrzynka);
    pozycja(produkt(QStringLiteral("OP-B") + nr));
    pozycja(produkt(QStringLiteral("OP-C") + nr));
    for (const char *kod : {"P1", "P2", "P3"})
        paczka(towar, QLatin1String(kod));
    const QString s = QStringLiteral("OP-S") + nr, b = QStringLiteral("OP-B") + nr, c = QStringLiteral("OP-C") + nr;

    const int osp = IDX("MI_OSP");
    // Declared before the list, which is given its address, so that it is destroyed after the
    // list. The two keys limit the rows to this scheme; pPpc does the same for the product.
    TAppMapa pOsp{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_OSC")},
                  {QStringLiteral("_@FK_VALUE"), QString::number(schemat)}};
    auto pozycje = otwartaLista<TfmOspLst>(osp, IDX("MI_PRD"), osp, pOsp);
    const int ppc = IDX("MI_PPC");
    TAppMapa pPpc{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                  {QStringLiteral("_@FK_VALUE"), QString::number(towar)}};
    auto paczki = otwartaLista<TfmPpcLst>(ppc, ppc, ppc, pPpc);
    EXPECT_EQ(kody(*pozycje, "PRD_KOD"), (QStringList{s, b, c}));
    EXPECT_EQ(kody(*paczki, "KOD"), (QStringList{"P1", "P2", "P3"}));
    EXPECT_TRUE(pozycje->sbKlonuj->isHidden());
    EXPECT_TRUE(paczki->sbKlonuj->isHidden());
    EXPECT_EQ(pozycje->sbUp->toolTip(), QStringLiteral("Zmień LP"));
    EXPECT_EQ(paczki->sbWDol->toolTip(), QStringLiteral("Przesuń w dół"));

    // The row focused by its code, then the button; the list shows the stored order after it
    // (the items' moves go through their own logic although the list was opened with another).
    const auto klik = [](TxfmListaBazowa &l, const char *kolumna, const QString &kod, QToolButton *przycisk) {
        // The row is looked up by code before each click, because the previous move may have
        // changed its position.
        const int r = int(kody(l, kolumna).indexOf(kod));
        l.tvMain->setFocusedRow(r);
        przycisk->click();
        return kody(l, kolumna);
    };
    // The items go from S,B,C to B,S,C; then B up at the top and C down at the bottom change
    // nothing; S down gives B,C,S. Of the parcels, P3 up gives P1,P3,P2, and the two moves at the
    // ends leave that as it is.
    EXPECT_EQ(klik(*pozycje, "PRD_KOD", b, pozycje->sbUp), (QStringList{b, s, c}));
    EXPECT_EQ(klik(*pozycje, "PRD_KOD", b, pozycje->sbUp), (QStringList{b, s, c}));
    EXPECT_EQ(klik(*pozycje, "PRD_KOD", c, pozycje->sbDown), (QStringList{b, s, c}));
    EXPECT_EQ(klik(*pozycje, "PRD_KOD", s, pozycje->sbDown), (QStringList{b, c, s}));
    EXPECT_EQ(klik(*paczki, "KOD", "P3", paczki->sbWGore), (QStringList{"P1", "P3", "P2"}));
    EXPECT_EQ(klik(*paczki, "KOD", "P1", paczki->sbWGore), (QStringList{"P1", "P3", "P2"}));
    EXPECT_EQ(klik(*paczki, "KOD", "P2", paczki->sbWDol), (QStringList{"P1", "P3", "P2"}));
    // Read from the table itself, to show that the order on the screen was really stored and not
    // just rearranged in the view.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM PRODUKTY_PACZKI WHERE FK_PRD = %1 "
                                     "ORDER BY LP)")
                          .arg(towar)),
              QStringLiteral("P1,P3,P2"));
    obraz(pozycje.get(), "opakowania_pozycje");
}

// A title passed in _@TITLE replaces the default one; without the key the list uses its own.
TEST_F(Opakowania, TheSchemesListHasItsTitleAndTwoTabs)
{
    const int n = IDX("MI_OSC");
    for (const auto &[wlasny, oczekiwany] :
         {std::pair<QString, QString>{QString(), QStringLiteral(" · SCHEMATY OPAKOWAŃ · ")},
          {QStringLiteral(" MOJE "), QStringLiteral(" MOJE ")}}) {
        TAppMapa params;
        if (!wlasny.isEmpty())
            params[QStringLiteral("_@TITLE")] = wlasny;
        auto l = otwartaLista<TfmOscLst>(n, n, n, params);
        EXPECT_EQ(l->stxTytul->text(), oczekiwany);
        // At least two, so further tabs may be added without breaking the test, as long as these
        // two remain in this order.
        ASSERT_GE(l->pcDetails->count(), 2);
        // If the page weren't in the tab widget, indexOf would give -1 and tabText an empty text,
        // so this also checks that the tab is present.
        EXPECT_EQ(l->pcDetails->tabText(l->pcDetails->indexOf(l->tsOpakowania)), QStringLiteral("Opakowania"));
        EXPECT_EQ(l->pcDetails->tabText(l->pcDetails->indexOf(l->tsProdukty)), QStringLiteral("Produkty"));
        EXPECT_LT(l->pcDetails->indexOf(l->tsOpakowania), l->pcDetails->indexOf(l->tsProdukty));
    }
}

// Shows the same OSC_2_PRD row from both ends: one list is limited by scheme, the other by
// product. Both start empty and must show the link once it has been added.
TEST_F(Opakowania, ALinkIsListedUnderItsSchemeAndOnItsProductsCard)
{
    const int osc = IDX("MI_OSCPRD");
    TAppMapa pSchematu{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_OSC")},
                       {QStringLiteral("_@FK_VALUE"), QString::number(schemat)}};
    auto produkty = otwartaLista<TfmOscPrdLst>(osc, osc, osc, pSchematu);
    TAppMapa pProduktu{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                       {QStringLiteral("_@FK_VALUE"), QString::number(towar)}};
    // This list has a main index of its own, MI_OSCPRD2, but shares the logic and the SQL number
    // with the list above.
    auto schematy = otwartaLista<TfmOscPrd2Lst>(IDX("MI_OSCPRD2"), osc, osc, pProduktu);
    EXPECT_EQ(produkty->tvMain->rowCount(), 0);
    EXPECT_EQ(schematy->tvMain->rowCount(), 0);
    EXPECT_EQ(schematy->stxTytul->text(), QStringLiteral(" · SCHEMATY OPAKOWAŃ · "));

    // Added from the scheme's side (the form recorded as saving the link).
    Wybory wybory{IDX("MI_PRD")};
    wybory.odpowiedzi = {towar};
    // No Edycje object is alive here, so the real form opens and has to be saved. The press is
    // queued first because Dodaj doesn't return until the form is done.
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa w{{QStringLiteral("FK_OSC"), QString::number(schemat)}};
    TAppMapa params;
    ASSERT_GT(logika("MI_OSCPRD").Dodaj(&params, &w, nullptr), 0);
    // Both lists were loaded before the link existed and have to be read again to show it.
    produkty->Refresh(0);
    schematy->Refresh(0);
    ASSERT_EQ(produkty->tvMain->rowCount(), 1);
    ASSERT_EQ(schematy->tvMain->rowCount(), 1);
    EXPECT_EQ(produkty->tvMain->value(0, QStringLiteral("PRD_KOD")).toString(), QStringLiteral("OP-T") + nr);
    EXPECT_EQ(schematy->tvMain->value(0, QStringLiteral("OSC_KOD")).toString(), QStringLiteral("SCH-") + nr);
    EXPECT_TRUE(produkty->sbKlonuj->isHidden());
    EXPECT_TRUE(schematy->sbKlonuj->isHidden());
}

// Opens each of the four forms once for adding and once for editing, reads the title and cancels,
// then saves one new parcel for real.
TEST_F(Opakowania, TheFormsTitleAddingAndEditingAndAParcelKeepsItsCode)
{
    const int item = pozycja(skrzynka);
    const int link = nowyKlucz("G_OSCPRD_ID");
    wykonaj(QStringLiteral("INSERT INTO OSC_2_PRD (ID, FK_OSC, FK_PRD) VALUES (%1, %2, %3)")
                .arg(link)
                .arg(schemat)
                .arg(towar));
    const int parcel = paczka(towar, QStringLiteral("PA-1"));
    const struct
    {
        const char *identyfikator;
        int id;   // 0: adding
        const char *tytul;
    } przypadki[] = {
        {"MI_OSC", 0, " · NOWY SCHEMAT OPAKOWAŃ · "},    {"MI_OSC", schemat, " · EDYCJA SCHEMATU OPAKOWANIA · "},
        {"MI_OSP", 0, " · NOWA POZYCJA SCHEMATU · "},    {"MI_OSP", item, " · EDYCJA POZYCJI SCHEMATU · "},
        {"MI_OSCPRD", 0, " · NOWE POWIĄZANIE · "},       {"MI_OSCPRD", link, " · EDYCJA POWIĄZANIA · "},
        {"MI_PPC", 0, " · NOWE OPAKOWANIE PRODUKTU · "}, {"MI_PPC", parcel, " · EDYCJA OPAKOWANIA PRODUKTU · "},
    };
    for (const auto &p : przypadki) {
        const int n = AppIF->IConst(QLatin1String(p.identyfikator));
        QString tytul;
        // The title is read through the base class shared by the edit forms, so one step serves
        // all four kinds.
        driver.then([&](QWidget *okno) { tytul = static_cast<TxfrEdycja *>(okno)->stxTytul->text(); })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa params;
        TAppMapa w;
        // The ID decides the mode: 0 opens the form for adding, anything above it for editing that
        // record.
        AppIF->Edits.Val(n)(n, p.id > 0, QString::number(p.id), &params, &w, nullptr);
        EXPECT_EQ(driver.pending(), 0) << p.identyfikator << p.id;
        // Drops steps left over from a form that didn't open or close as planned, so they can't
        // run in the next case.
        driver.clear();
        EXPECT_EQ(tytul, QString::fromUtf8(p.tytul)) << p.identyfikator << p.id;
    }

    // A new parcel of the product saves its code; the database numbers it after the others.
    const int n = IDX("MI_PPC");
    driver.then([](QWidget *okno) { static_cast<TfrPpcEdc *>(okno)->edKod->setValue(QStringLiteral("PA-2")); })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_PRD"), QString::number(towar)}};
    const int id = AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), &params, &w, nullptr);
    ASSERT_GT(id, 0);
    // PA-1 already holds position 1 for this product and the cancelled forms added nothing, so the
    // new parcel must get LP 2, although the test never supplies one.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT FK_PRD || '|' || KOD || '|' || LP FROM PRODUKTY_PACZKI WHERE ID = %1").arg(id)),
        QStringLiteral("%1|PA-2|2").arg(towar));
}

}   // namespace
