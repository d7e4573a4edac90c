// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's loaded items through their logic: saved only with a product and a quantity, a new one
// only within the stock of the waybill's loading warehouse (from the product logic of the catalogue
// plug-in, loaded beside); every change refused while the waybill is not in planning, without a form
// and without a write; adding chooses the product from the warehouse's stock first.

#include "TrpTestSupport.h"
#include "ModalDriver.h"
#include "Editors.h"
#include "GridDrag.h"
#include "ufmLppLst.h"
#include "ufrLppEdc.h"
#include "uxfmLista.h"
#include "uLogLpp.h"

#include <QCoreApplication>

using namespace trp_test;

// Named apart: the test files share one unity build.
namespace pozycje_listu {

// Fixed at compile time and used for all three lookups here: the logic object, the edit form and
// the list window of the items.
constexpr int kLpp = IDX("MI_LPP");

// Both texts are compared with the shown messages character by character, the trailing space
// included, so a change of wording in the logic has to be repeated here.
const QString kStatus = QStringLiteral("Ze wzgędu na status listu przewozowego wprowadzanie zmian jest niemożliwe! ");
const QString kStan = QStringLiteral("Niewystarczająca ilość asortymentu w magazynie ! ");

// A fixture of its own gives these tests their own suite set-up, run once before the first of
// them. Every test makes its own vehicle, waybill and products under distinct codes, so no test
// looks for a row that another one made.
class Pozycje : public Trp
{
protected:
    // A static function here hides the base's one instead of extending it, so the base set-up has
    // to be called by name, and first: the steps after it build on what it prepares.
    static void SetUpTestSuite()
    {
        Trp::SetUpTestSuite();
        // The product logic gives the stock of a product in a warehouse.
        static const bool katalog =
            tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgCat.so"));
        // The result sits in a function-level static, so if the suite is set up again in one
        // process, the first outcome is checked and the module is not loaded twice. A failure
        // leaves the function before the warehouse step.
        ASSERT_TRUE(katalog);
        magazynZaladunkowy();
    }
};

// Inserts a product and returns its key as text. With `stan` it also gets one stock row in
// warehouse 1; a null `stan` leaves it with no stock row at all, which is a different case from a
// row of zero. `stan` goes into the SQL unquoted, so it needs a decimal point ("4.5"), while `kod`
// is quoted and must not hold an apostrophe.
QString produkt(const QString &kod, const char *stan = nullptr)
{
    const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"), u'\'' + kod + u'\'');
    if (stan)
        wykonaj(
            QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, %2)")
                .arg(prd, QLatin1String(stan)));
    return prd;
}

// "product|quantity" of the item, read through the test's connection; empty when it is gone.
QString pozycja(const QString &id)
{
    // The cast fixes one decimal place, so a quantity of 5 on product 17 reads "17|5.0" however
    // the column stores it.
    return tekst(QStringLiteral("SELECT FK_PRD || '|' || CAST(ILOSC AS NUMERIC(18,1)) FROM "
                                "LISTY_PRZEWOZOWE_POZYCJE WHERE ID = ")
                 + id);
}

// Saves five new items on one waybill, of which just the first may succeed, then edits that saved
// item twice. The second half depends on the key kept from the first.
TEST_F(Pozycje, ZapisPozycjiTabela)
{
    LogLpp &log = logika<LogLpp>(kLpp);
    const QString lpe = list(pojazd(QStringLiteral("TSM-LPP-ZAP")), 1);
    const QString piec = produkt(QStringLiteral("LPP-5"), "5");
    // Half a unit short of the 5 asked for below: a check that rounded the stock to whole units
    // would let this case through.
    const QString mniej = produkt(QStringLiteral("LPP-4,5"), "4.5");
    const QString bezStanu = produkt(QStringLiteral("LPP-0"));
    const struct
    {
        const char *nazwa;
        QString prd;
        const char *ilosc;
        int blad;   // 0: saved
        QString komunikat;
    } nowe[] = {
        {"as much as in stock", piec, "5", 0, QString()},
        {"more than in stock", mniej, "5", -204, kStan},
        {"no stock row", bezStanu, "5", -204, kStan},
        {"no product", QStringLiteral("0"), "5", -201, QStringLiteral("Proszę wybrać asortyment!")},
        {"no quantity", piec, "0", -202, QStringLiteral("Proszę określić ilość asortymentu!")},
    };
    QString zapisana;
    for (const auto &n : nowe) {
        SCOPED_TRACE(n.nazwa);
        // Messages accumulate between calls, so without this each case would also be compared with
        // the texts of the cases before it.
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_LPE"), lpe},
                   {QStringLiteral("FK_PRD"), n.prd},
                   {QStringLiteral("ILOSC"), QLatin1String(n.ilosc)}};
        QString pole;
        // A new item is saved with `false` and the key "0". The result is either the new row's
        // key, above zero, or a negative code naming the refusal.
        const int wynik = log.Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        EXPECT_EQ(komunikaty.texts(), n.komunikat.isEmpty() ? QStringList() : QStringList{n.komunikat});
        if (n.blad == 0) {
            ASSERT_GT(wynik, 0);
            // Set by the successful case alone; the edits further down need it, hence the fatal
            // assertion before it.
            zapisana = QString::number(wynik);
            EXPECT_EQ(pozycja(zapisana), piec + QStringLiteral("|5.0"));
        } else {
            EXPECT_EQ(wynik, n.blad);
        }
    }
    // One row after five attempts shows that the four refusals wrote nothing, beyond returning
    // their codes.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_POZYCJE WHERE FK_LPE = ") + lpe), 1);
    // An existing item is not held to the stock; a quantity of 0 still is refused.
    const struct
    {
        const char *ilosc;
        int blad;
        // The second row expects 12.0 because the refused 0 must leave the value written by the
        // first, so the order of the rows matters.
        QString zostaje;
    } edycje[] = {
        {"12", 0, piec + QStringLiteral("|12.0")},
        {"0", -202, piec + QStringLiteral("|12.0")},
    };
    for (const auto &e : edycje) {
        SCOPED_TRACE(e.ilosc);
        TAppMapa w{{QStringLiteral("FK_LPE"), lpe},
                   {QStringLiteral("FK_PRD"), piec},
                   {QStringLiteral("ILOSC"), QLatin1String(e.ilosc)}};
        QString pole;
        // The message has to be announced before the call that raises it.
        if (e.blad)
            komunikaty.expect(QStringLiteral("Proszę określić ilość asortymentu!"));
        // A successful edit returns the item's own key, a refused one its code.
        EXPECT_EQ(log.Zapisz(true, zapisana, pole, &w, true, true), e.blad ? e.blad : zapisana.toInt());
        EXPECT_EQ(pozycja(zapisana), e.zostaje);
    }
}

TEST_F(Pozycje, StatusListuIWyborProduktu)
{
    LogLpp &log = logika<LogLpp>(kLpp);
    const QString tsm = pojazd(QStringLiteral("TSM-LPP-STA"));
    const QString prd = produkt(QStringLiteral("LPP-STA"), "3");
    const QString planowany = list(tsm, 1);
    const QString wDrodze = list(tsm, 2);
    // Writes the item by SQL, past the logic, which is the way to get one onto a waybill that is
    // no longer in planning.
    const auto zaladuj = [&](const QString &lpe) {
        return wiersz("G_LPP_ID", QStringLiteral("LISTY_PRZEWOZOWE_POZYCJE"), QStringLiteral("FK_LPE, FK_PRD, ILOSC"),
                      QStringLiteral("%1, %2, 2").arg(lpe, prd));
    };
    const QString wTrasie = zaladuj(wDrodze);
    // A waybill on the road: no form, no stock list, nothing deleted.
    {
        FormularzZastepczy forma("MI_LPP");
        ListaZastepcza stany("MI_SMG");
        TAppMapa params;
        TAppMapa w{{QStringLiteral("FK_LPE"), wDrodze}};
        EXPECT_EQ(log.Dodaj(&params, &w, nullptr), -203);
        EXPECT_EQ(log.Edytuj(wTrasie.toInt(), &params, &w, nullptr), -203);
        EXPECT_EQ(log.UsunRekord(wTrasie, &params), -203);
        // Three calls, three equal texts: adding, editing and deleting each give the message once.
        EXPECT_EQ(komunikaty.texts(), QStringList(3, kStatus));
        EXPECT_TRUE(forma.otwarcia.empty());
        EXPECT_TRUE(stany.wywolania.empty());
        EXPECT_EQ(pozycja(wTrasie), prd + QStringLiteral("|2.0"));
        // An unknown waybill or item: -1 without a message.
        komunikaty.clear();
        TAppMapa nieznany{{QStringLiteral("FK_LPE"), QStringLiteral("987654321")}};
        EXPECT_EQ(log.Dodaj(&params, &nieznany, nullptr), -1);
        EXPECT_EQ(log.Edytuj(987654321, &params, &w, nullptr), -1);
        EXPECT_EQ(komunikaty.count(), 0);
    }
    // In planning: the product from the stock of the waybill's warehouse, then the new item's form.
    {
        FormularzZastepczy forma("MI_LPP");
        ListaZastepcza stany("MI_SMG");
        TAppMapa params;
        TAppMapa w{{QStringLiteral("FK_LPE"), planowany}};
        // A result of 0 from the stock list means no row was chosen. Adding then ends with 0 and
        // never reaches the form.
        stany.wynik = 0;
        EXPECT_EQ(log.Dodaj(&params, &w, nullptr), 0) << "nothing chosen";
        EXPECT_TRUE(forma.otwarcia.empty());
        stany.wynik = prd.toInt();
        // 77 is an arbitrary key; getting it back from `Dodaj` shows that the form's result is
        // passed on unchanged.
        forma.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 77; };
        EXPECT_EQ(log.Dodaj(&params, &w, nullptr), 77);
        // The cancelled choice was recorded too, so the successful one is the second, at index 1.
        // The size is asserted fatally because the lines below index into the vector.
        ASSERT_EQ(stany.wywolania.size(), 2U);
        EXPECT_TRUE(stany.wywolania[1].wybierz);
        EXPECT_EQ(stany.wywolania[1].logika, IDX("MI_PRD"));
        EXPECT_EQ(stany.wywolania[1].sql, IDX("MI_SMG"));
        // The whole map is compared, so an additional parameter fails the test just as a missing
        // one does.
        EXPECT_EQ(stany.wywolania[1].params,
                  (TAppMapa{{"_@NO_DETAILS", "1"}, {"_@DISABLE_EDITING", "1"}, {"FK_MGZ", "1"}}));
        ASSERT_EQ(forma.otwarcia.size(), 1U);
        EXPECT_FALSE(forma.otwarcia[0].edycja);
        EXPECT_EQ(forma.otwarcia[0].id, QStringLiteral("0"));
        // The key returned by the stock list has become FK_PRD, next to the waybill passed in by
        // the caller.
        EXPECT_EQ(forma.otwarcia[0].wartosci, (TAppMapa{{"FK_LPE", planowany}, {"FK_PRD", prd}}));
        // Its item edited in its form, then deleted after the question.
        const QString item = zaladuj(planowany);
        forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
        // No values are passed this time: the item's key is enough to find the waybill and its
        // status.
        EXPECT_EQ(log.Edytuj(item.toInt(), &params, nullptr, nullptr), item.toInt());
        ASSERT_EQ(forma.otwarcia.size(), 2U);
        EXPECT_TRUE(forma.otwarcia[1].edycja);
        komunikaty.clear();
        // The question is asked inside `UsunRekord`, so the answer must be queued beforehand.
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        EXPECT_EQ(log.UsunRekord(item, &params), 1);
        EXPECT_EQ(pozycja(item), QString());
    }
}

// Runs the real form twice, for a new item and for the same item edited, and checks the stored row
// after each. Only the stock list is replaced; it answers with the second product.
TEST_F(Pozycje, FormaPozycjiListu)
{
    const QString lpe = list(pojazd(QStringLiteral("TSM-LPP-FRM")), 1);
    const QString prd = produkt(QStringLiteral("LPP-FRM"), "7");
    const QString inny = produkt(QStringLiteral("LPP-FRM-2"), "7");
    const QString jm = tekst(QStringLiteral("SELECT RD_JM_SYMBOL FROM PRODUKTY WHERE ID = ") + prd);
    ListaZastepcza stany("MI_SMG");
    stany.wynik = inny.toInt();
    // A new item: its product chosen again from the waybill's warehouse, its quantity typed, saved.
    QString tytul, kod, jednostka;
    bool wlaczony = false;
    ModalDriver kierowca;
    // Opening the form blocks until it closes, so the steps are queued first and run in this order
    // while it is open. What they read is kept in locals and checked afterwards.
    kierowca
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrLppEdc *>(w);
            // A fatal assertion inside a lambda leaves just the lambda; the test itself goes on.
            ASSERT_NE(f, nullptr);
            tytul = tytulFormy(f);
            wlaczony = f->edFk_Prd->isEnabled();
            // Emits the button's signal directly. The code and the unit are read right after it,
            // so the choice has to be complete when the emit returns.
            Q_EMIT f->edFk_Prd->buttonClicked(0);
            kod = f->edFk_Prd->text();
            jednostka = f->laJm->text();
            f->resize(480, 220);
            zrzutOkna(f, "trp_pozycja_listu");
        })
        .type(QStringLiteral("meIlosc"), QStringLiteral("6"))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_LPE"), lpe}, {QStringLiteral("FK_PRD"), prd}};
    const int id = AppIF->Edits.Val(kLpp)(kLpp, false, QStringLiteral("0"), &params, &w, nullptr);
    // Zero steps left proves that the whole script ran, and so that the locals were really filled.
    EXPECT_EQ(kierowca.pending(), 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(tytul, QStringLiteral("· NOWA POZYCJA LISTU PRZEWOZOWEGO ·"));
    EXPECT_TRUE(wlaczony);
    EXPECT_EQ(kod, QStringLiteral("LPP-FRM-2"));
    EXPECT_EQ(jednostka, jm);
    ASSERT_EQ(stany.wywolania.size(), 1U);
    EXPECT_EQ(stany.wywolania[0].params,
              (TAppMapa{{"_@NO_DETAILS", "1"}, {"_@DISABLE_EDITING", "1"}, {"FK_MGZ", "1"}}));
    // The form was opened with the first product, so finding the second one here shows that the
    // new choice was saved.
    EXPECT_EQ(pozycja(QString::number(id)), inny + QStringLiteral("|6.0"));
    // Editing: the product fixed, the quantity raised above the stock.
    ModalDriver edycja;
    edycja
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrLppEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytul = tytulFormy(f);
            // Still true from the first part, so the later check for false also proves that this
            // step ran.
            wlaczony = f->edFk_Prd->isEnabled();
        })
        .type(QStringLiteral("meIlosc"), QStringLiteral("9"))
        .press(QStringLiteral("btZatwierdz"));
    // Left empty on purpose: when editing, the form gets its data from the stored row. The
    // quantity of 9 typed above exceeds the stock of 7 and is still accepted.
    TAppMapa puste;
    EXPECT_EQ(AppIF->Edits.Val(kLpp)(kLpp, true, QString::number(id), &params, &puste, nullptr), id);
    EXPECT_EQ(tytul, QStringLiteral("· EDYCJA POZYCJI LISTU PRZEWOZOWEGO ·"));
    EXPECT_FALSE(wlaczony);
    EXPECT_EQ(pozycja(QString::number(id)), inny + QStringLiteral("|9.0"));
}

// Opens the item list in a host widget, checks its look and its single row, then drops a stock row
// on it and reads the delivery line from the database.
TEST_F(Pozycje, ListaPozycjiListuIUpuszczenieStanow)
{
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
        tekst(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    const QString lpe = list(pojazd(QStringLiteral("TSM-LPP-LST")), 1);
    const QString prd = produkt(QStringLiteral("LPP-LST"), "3");
    const QString item = wiersz("G_LPP_ID", QStringLiteral("LISTY_PRZEWOZOWE_POZYCJE"),
                                QStringLiteral("FK_LPE, FK_PRD, ILOSC"), QStringLiteral("%1, %2, 2").arg(lpe, prd));
    QWidget rodzic;
    rodzic.resize(700, 300);
    // The field and value pair narrows the list to this waybill, which is why exactly one row is
    // expected below.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_LPE")},
                    {QStringLiteral("_@FK_VALUE"), lpe},
                    {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_LPP")}};
    auto *lista = qobject_cast<TfmLppLst *>(AppIF->fmLista(kLpp, kLpp, kLpp, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle().trimmed(), QStringLiteral("· SPECYFIKACJA DOKUMENTU ·"));
    EXPECT_EQ(kolumny(*lista, true), (QStringList{"PRD_KOD", "DEW_KOD", "KNT_KOD", "KNT2_KOD"}));
    EXPECT_TRUE(lista->sbDodaj->isHidden());
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    ASSERT_NE(lista->sbKartaProduktu, nullptr);
    EXPECT_EQ(lista->sbKartaProduktu->text(), QStringLiteral("Karta"));
    ASSERT_EQ(lista->tvMain->rowCount(), 1);
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("PRD_KOD")).toString(), QStringLiteral("LPP-LST"));
    zrzutOkna(&rodzic, "trp_pozycje_listu");
    // A stock row dropped through the base's drag entries: a delivery line of the list's waybill.
    TAppMapa zrodla{{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_SMG")}};
    // Holds pointers to `zrodla` and `rodzic`, so it is declared after both: locals are destroyed
    // in reverse order, and it goes first.
    TxfmLista stany(-1, IDX("MI_SMG"), &zrodla, &rodzic);   // a drag source without its logic
    // No opener is involved here, so the test makes the preparing calls itself before the rows are
    // read.
    stany.AfterCreate();
    stany.BeforeShow();
    stany.Refresh(prd.toInt());
    // Rows of this list are keyed by product, not by the key of the stock row, so the product's
    // key finds the row.
    ASSERT_EQ(stany.BiezaceId(), prd.toInt());
    stany.tvMain->selectRow(stany.tvMain->focusedRow(), false);
    FormularzZastepczy forma("MI_LPRSP");
    // Returns the key it was given and writes nothing, so the line found below comes from the drop
    // itself.
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    const vyn::widgets::GridDragPayload ladunek(stany.tvMain, &stany, prd);
    EXPECT_TRUE(lista->tvMainDragOver(ladunek));
    lista->tvMainDragDrop(ladunek, item.toInt());
    EXPECT_EQ(forma.otwarcia.size(), 1U);
    // LIST joins all lines of the waybill into one text, so a second line would fail the
    // comparison too. The quantity expected is 1, neither the stock of 3 nor the item's 2.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(FK_LPRSP_PRD || '|' || CAST(ILOSC AS INTEGER)) FROM "
                                   "LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = ")
                    + lpe),
              prd + QStringLiteral("|1"));
}

}   // namespace pozycje_listu
