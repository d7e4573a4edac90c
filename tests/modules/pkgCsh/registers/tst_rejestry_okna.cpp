// SPDX-License-Identifier: GPL-3.0-or-later
// The registers' windows: the registers list (only rows with a register, the code filter the user
// can take off, the reports of the current register in its tab), an owner's accounts list (a
// contractor's without series, balances and invoice flag) and the edit form in its variants: the
// controls shown and locked, the cash kind with its system bank, the currency label, the inactive
// box; a register saved through the form and read back.

#include "AppDmTestSupport.h"
#include "CshTestSupport.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynQuantumGridTools.h"
#include "uvynZakladki.h"
#include "ufmRbnLst.h"
#include "ufmRbnRjLst.h"
#include "ufrRbnEdc.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace csh_test;
namespace w = vyn::widgets;

namespace {

// Checks the lists and the edit form of bank and cash accounts by opening them through the
// application interface, as the program does. Helpers first insert firms, banks and accounts,
// whose keys travel as text so that they can be pasted into SQL. A list test then opens a frame
// through the fixture's lista() and reads its grid; a form test queues its steps in a ModalDriver
// before the call that opens the form. Expected counts and saved rows are read back from the
// database, which other tests may also have filled, so totals are compared with a query and not
// with fixed numbers.
inline constexpr int kRbn = IDX("MI_RBN");
inline constexpr int kRbnRj = IDX("MI_RBNRJ");

// Key of the firm itself as an owner of accounts. It is read from the table at each call, so it
// does not depend on what AppData holds.
QString firma()
{
    return tekst(QStringLiteral("SELECT KNT_FIRMA FROM STALE_SYSTEMOWE"));
}

// Key of the system's cash bank, the FK_BNK that a saved cash register must carry.
QString kasa()
{
    return tekst(QStringLiteral("SELECT BNK_KASA FROM STALE_SYSTEMOWE"));
}

// Inserts a contractor with nothing but its code and returns the new key as text, ready to be used
// as an account's FK_KNT.
QString kontrahent(const QString &kod)
{
    return vyn::test::wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD"),
                             QStringLiteral("'%1'").arg(kod));
}

// Inserts a bank and returns its key. One argument fills both places: "BNK-RJ" gives the code
// BNK-RJ and the name "Bank BNK-RJ". The form shows the code, so tests compare against that.
QString bank(const QString &kod)
{
    return vyn::test::wiersz("G_BNK_ID", QStringLiteral("BANKI"), QStringLiteral("KOD, NAZWA"),
                             QStringLiteral("'%1', 'Bank %1'").arg(kod));
}

// A committed account of the owner: a bank account (kind 1) of the bank, with or without a register.
QString konto(const QString &kod, const QString &knt, int rejestr, const QString &bnk, int rodzaj = 1)
{
    // The values follow the column list, not the order of the parameters: kod fills both %1
    // places, then come rodzaj, rejestr, owner and bank. The fixed number '11 2222 3333' is what
    // the form test expects to read back from an existing account, so changing it here breaks that
    // row.
    return vyn::test::wiersz(
        "G_RBN_ID", QStringLiteral("RACHUNKI_BANKOWE"),
        QStringLiteral("KOD, NAZWA, RODZAJ, REJESTR, FK_KNT, FK_BNK, NR_RACHUNKU, SERIA, OKRES_RAPORTOW"),
        QStringLiteral("'%1', 'Nazwa %1', %2, %3, %4, %5, '11 2222 3333', 'S', 1")
            .arg(kod)
            .arg(rodzaj)
            .arg(rejestr)
            .arg(knt, bnk));
}

// Field names of the grid's columns in grid order. With tylkoWidoczne false the hidden ones are
// included, so a test can tell a column that is hidden from one that is absent.
QStringList kolumny(const TxfmListaBazowa &lista, bool tylkoWidoczne)
{
    QStringList k;
    for (int i = 0; i < lista.tvMain->columnCount(); ++i)
        if (!tylkoWidoczne || lista.tvMain->isColumnVisible(i))
            k << lista.tvMain->column(i).field;
    return k;
}

// Fixture for the windows' tests. It owns the parent widget and the parameter map that the list
// frames are opened with, and prepares what the frames look up outside the database: the grid
// action and two system constants.
class CshRejestryOkna : public Csh
{
protected:
    // Runs once for the suite. The test for the "TvynAction" container comes before the look
    // inside it, so Val is not asked for a missing container, and the action is registered only if
    // nobody has done so yet.
    static void SetUpTestSuite()
    {
        Csh::SetUpTestSuite();
        // The grid action the lists hide their columns with, as the program registers it.
        if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
            || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
            IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
    }
    // Copies the two constants from the table into AppData's map before each test, so that code
    // reading them there meets the same keys that firma() and kasa() return. Without this the
    // expected owner or cash bank could differ from the one the form uses.
    void SetUp() override
    {
        Csh::SetUp();
        for (const char *stala : {"KNT_FIRMA", "BNK_KASA"})
            AppData->Systemowe()[QLatin1String(stala)] =
                tekst(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE").arg(QLatin1String(stala)));
        // A fixed size for the widget that holds the lists, which is also the window passed to
        // zrzutOkna for the list pictures.
        rodzic.resize(900, 500);
    }

    // The list frame of identifier n with the logic and SQL of MI_RBN, as the menu opens it.
    template <class T>
    T *lista(int n, TAppMapa params)
    {
        // The frame receives a pointer to the map, so the map lives in the fixture and not on this
        // call's stack. There is one map for the whole test: the next call of lista() overwrites
        // what an earlier frame was given, so finish with the first list's parameters before
        // opening a second.
        m_params = std::move(params);
        // Gives null when the frame opened for n is not a T, which is why each caller asserts the
        // result before using it. Identifier n alone selects the frame; the registers list and the
        // accounts list share the same logic and SQL.
        return qobject_cast<T *>(AppIF->fmLista(n, kRbn, kRbn, &m_params, &rodzic));
    }

    QWidget rodzic;

private:
    TAppMapa m_params;
};

// Four accounts cover the choice of rows: two of the firm with REJESTR = 1, one of the firm with 0
// and one of a contractor with 0. Only the first two may be listed.
TEST_F(CshRejestryOkna, ListaRejestrowTylkoZRejestremIFiltrKodu)
{
    const QString bnk = bank(QStringLiteral("BNK-RJ"));
    const QString zRejestrem = konto(QStringLiteral("RJ-Z-REJESTREM"), firma(), 1, bnk);
    const QString bezRejestru = konto(QStringLiteral("RJ-BEZ-REJESTRU"), firma(), 0, bnk);
    const QString kontrahenta = konto(QStringLiteral("RJ-KONTRAHENTA"), kontrahent(QStringLiteral("KNT-RJ")), 0, bnk);
    const QString drugi = konto(QStringLiteral("RJ-DRUGI"), firma(), 1, bnk);
    raport(zRejestrem, QStringLiteral("RJ-RAP-1"), "2029-02-01", "2029-02-07");
    raport(zRejestrem, QStringLiteral("RJ-RAP-2"), "2029-02-08", "2029-02-14");
    // A report of the other register over the same dates as RJ-RAP-1. It would turn up in the tab
    // if the reports were not tied to the current register.
    raport(drugi, QStringLiteral("RJ-RAP-INNY"), "2029-02-01", "2029-02-07");

    auto *rejestry = lista<TfmRbnRjLst>(kRbnRj, {});
    ASSERT_NE(rejestry, nullptr);
    EXPECT_EQ(rejestry->getTitle(), QStringLiteral(" · LISTA REJESTRÓW KASOWYCH/BANKOWYCH · "));
    EXPECT_EQ(kolumny(*rejestry, false),
              (QStringList{"ID", "KOD", "NAZWA", "RODZAJ", "NR_RACHUNKU", "WLT_KOD", "SALDO_BO", "SALDO_BZ",
                           "OKRES_RAPORTOW_SLOWNIE", "SERIA", "RBN_WYDRUK_TXT"}));
    // Of the eleven columns, ID, NAZWA and SERIA are hidden, which leaves eight. The order counts
    // in both comparisons.
    EXPECT_EQ(kolumny(*rejestry, true),
              (QStringList{"KOD", "RODZAJ", "NR_RACHUNKU", "WLT_KOD", "SALDO_BO", "SALDO_BZ", "OKRES_RAPORTOW_SLOWNIE",
                           "RBN_WYDRUK_TXT"}));
    const QStringList ids = wierszeListy(*rejestry, "ID");
    EXPECT_TRUE(ids.contains(zRejestrem));
    EXPECT_TRUE(ids.contains(drugi));
    EXPECT_FALSE(ids.contains(bezRejestru));
    EXPECT_FALSE(ids.contains(kontrahenta));
    // Registers left by other tests are listed too, so the total is taken from the table; a fixed
    // 2 would hold only in an otherwise empty database.
    EXPECT_EQ(ids.size(), liczba(QStringLiteral("SELECT COUNT(*) FROM RACHUNKI_BANKOWE WHERE REJESTR = 1")));

    // The reports tab follows the current register.
    rejestry->Refresh(zRejestrem.toInt());
    // Asserted, because the reports read below mean nothing unless the list really stands on this
    // register.
    ASSERT_EQ(rejestry->BiezaceId(), zRejestrem.toInt());
    ASSERT_NE(rejestry->tsRaporty, nullptr);
    EXPECT_EQ(rejestry->pcDetails->currentWidget(), rejestry->tsRaporty);
    TxfmListaZalezna *raporty = rejestry->ListaAktywnejZakladki();
    ASSERT_NE(raporty, nullptr);
    // Reads the dependent list anew, so that it shows the reports of the register just made
    // current.
    raporty->Refresh(-1);
    EXPECT_EQ(raporty->FkField, QStringLiteral("FK_RBN"));
    // Sorted before the comparison: the test is about which reports belong to the register, not
    // about the order in which the list shows them.
    QStringList kody = wierszeListy(*raporty, "KOD");
    kody.sort();
    EXPECT_EQ(kody, (QStringList{"RJ-RAP-1", "RJ-RAP-2"}));
    zrzutOkna(&rodzic, "csh_rejestry_lista");

    // The code filter: one row, through the grid's filter, which the user clears.
    auto *filtrowana = lista<TfmRbnRjLst>(kRbnRj, {{"_KOD_FILTER", "RJ-DRUGI"}});
    ASSERT_NE(filtrowana, nullptr);
    EXPECT_EQ(wierszeListy(*filtrowana, "ID"), QStringList{drugi});
    // The filter has to be visible as the grid's own filter text. Had the code been narrowed in
    // the query instead, clearing the grid's filter below could not bring the other rows back.
    EXPECT_FALSE(filtrowana->tvMain->filterText().isEmpty());
    filtrowana->tvMain->clearFilter();
    // Back to as many rows as the unfiltered list opened earlier in this test, which no insert in
    // between has changed.
    EXPECT_EQ(wierszeListy(*filtrowana, "ID").size(), ids.size());
}

// Opens the same list class twice, for a contractor and for the firm, and expects the differences
// to come from the owner passed in the parameters alone.
TEST_F(CshRejestryOkna, ListaRachunkowKontrahentaBezSaldISerii)
{
    const QString bnk = bank(QStringLiteral("BNK-LR"));
    const QString knt = kontrahent(QStringLiteral("KNT-LR"));
    const QString jego = konto(QStringLiteral("LR-KONTRAHENTA"), knt, 0, bnk);
    const QString firmowe = konto(QStringLiteral("LR-FIRMY"), firma(), 1, bnk);
    const struct
    {
        const char *nazwa;
        QString wlasciciel;
        QString konto;
        // One flag for two expectations: whether SERIA and the two balances are visible, and
        // whether the user may bring the invoice flag's column back through the grid's
        // customizing.
        bool pokazane;
    } przypadki[] = {
        {"a contractor's accounts", knt, jego, false},
        {"the firm's accounts", firma(), firmowe, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The two parameters name the owner's column and its value, here FK_KNT and the owner's
        // key, and so limit the list to that owner's accounts.
        auto *konta = lista<TfmRbnLst>(kRbn, {{"_@FK_FIELD", "FK_KNT"}, {"_@FK_VALUE", p.wlasciciel}});
        ASSERT_NE(konta, nullptr);
        EXPECT_EQ(konta->getTitle(), QStringLiteral(" · LISTA RACHUNKÓW BANKOWYCH/KASOWYCH · "));
        const QStringList ids = wierszeListy(*konta, "ID");
        EXPECT_TRUE(ids.contains(p.konto));
        // The firm may own accounts from other tests as well, so the size is compared with a count
        // for the same owner.
        EXPECT_EQ(ids.size(),
                  liczba(QStringLiteral("SELECT COUNT(*) FROM RACHUNKI_BANKOWE WHERE FK_KNT = ") + p.wlasciciel));
        for (const char *pole : {"SERIA", "SALDO_BO", "SALDO_BZ"})
            EXPECT_EQ(konta->tvMain->isColumnVisible(konta->ZnajdzKolumne(QLatin1String(pole))), p.pokazane) << pole;
        // The invoice flag is hidden by default; a contractor's list does not even offer it.
        const int wydruk = konta->ZnajdzKolumne(QStringLiteral("RBN_WYDRUK"));
        EXPECT_FALSE(konta->tvMain->isColumnVisible(wydruk));
        EXPECT_EQ(konta->tvMain->column(wydruk).customizable, p.pokazane);
        if (!p.pokazane)
            zrzutOkna(&rodzic, "csh_rachunki_kontrahenta_lista");
    }
}

// What the form shows, read when it opens.
struct Widok
{
    // The expected rows of the next test fill this struct by position, so a field added or moved
    // here shifts them all. For example "true, false, 1, true, true" reads: register ticked, its
    // box locked, kind 1, kind enabled, currency enabled.
    QString tytul;
    QStringList widoczne;   // of the items below, those shown
    bool rejestr = false, rejestrAktywny = false;
    // Neither of the kinds the tests use, 0 for cash and 1 for a bank account. If the form never
    // opened, the value stays -1 and the comparison fails instead of passing by accident.
    int rodzaj = -1;
    bool rodzajAktywny = false, walutaAktywna = false;
    QString kod, bank, rachunek, waluta, etykietaWaluty;
};

// Names of the layout items whose visibility is checked. widok() collects the visible ones in this
// order and the lists are compared as they stand, so expected lists must keep the same order.
const char *const kPozycje[] = {"lciKod",     "lciNieaktywny",  "lciNazwa",   "lcgRejestr",
                                "lciFk_Bnk",  "lciNr_Rachunku", "lciFk_Wlt",  "lcgSaldo",
                                "lcgRaporty", "lciWydruk",      "lciDomyslny"};

// Copies everything into plain values while the form is open, so the test can compare after the
// form has closed without touching its controls.
Widok widok(TfrRbnEdc *f)
{
    Widok v;
    v.tytul = f->stxTytul->text();
    for (const char *nazwa : kPozycje)
        if (w::LayoutGroup::isItemVisible(f, QLatin1String(nazwa)))
            v.widoczne << QLatin1String(nazwa);
    v.rejestr = vyn::views::Zaznaczony(f->ckRejestr);
    v.rejestrAktywny = f->ckRejestr->isEnabled();
    v.rodzaj = f->rgRodzaj->value().toInt();
    v.rodzajAktywny = f->rgRodzaj->isEnabled();
    v.walutaAktywna = f->cbFk_Wlt->isEnabled();
    v.kod = f->edKod->text();
    v.bank = f->edFk_Bnk->text();
    v.rachunek = f->edNr_Rachunku->text();
    // If the currency field's input is not a combo box, waluta stays empty and the comparison with
    // the base currency's code reports it.
    if (const auto *c = qobject_cast<const QComboBox *>(f->cbFk_Wlt->inputWidget()))
        v.waluta = c->currentText();
    v.etykietaWaluty = f->laWaluta->text();
    return v;
}

// Each row opens the form from a different place: the registers list, the firm's accounts list or
// a contractor's. The title, the visible items and the locks must follow from the parameters and
// the owner. The same new firm account has its register box locked when it comes from the
// registers list and free when _DODAJ_Z_LISTY_RBN is set.
TEST_F(CshRejestryOkna, FormularzWedlugPochodzeniaIWlasciciela)
{
    const QString bnk = bank(QStringLiteral("BNK-FORM"));
    const QString knt = kontrahent(QStringLiteral("KNT-FORM"));
    const QString istniejacy = konto(QStringLiteral("FORM-ISTNIEJACY"), firma(), 1, bnk);
    // The base currency's code, since that is what the combo box and the label show. The save test
    // reads its key instead.
    const QString bazowa =
        tekst(QStringLiteral("SELECT W.KOD FROM WALUTY W JOIN STALE_SYSTEMOWE S ON S.WLT_PODSTAWOWA = W.ID"));
    const QStringList wszystkie(std::begin(kPozycje), std::end(kPozycje));
    QStringList bezDomyslnego = wszystkie;
    // The firm's accounts are expected without the default box, so ten of the eleven items remain.
    // The contractor's row lists its six items by hand, the default box among them.
    bezDomyslnego.removeAll(QStringLiteral("lciDomyslny"));
    const struct
    {
        const char *nazwa;
        bool edycja;
        QString id;
        // params tells the form where it was opened from, wartosci gives the field values it
        // starts with. With FK_BNK among the values, a new contractor's account opens with the
        // bank's code already in its own code field.
        TAppMapa params, wartosci;
        const char *zrzut;
        Widok oczekiwany;
    } przypadki[] = {
        {"a new register from the registers list",
         false,
         QStringLiteral("0"),
         {},
         {},
         "csh_rejestr_nowy",
         {" · NOWY RACHUNEK BANKOWY/KASOWY · ", bezDomyslnego, true, false, 1, true, true, "", "", "", bazowa, bazowa}},
        {"an existing register from the registers list",
         true,
         istniejacy,
         {},
         {},
         "csh_rejestr_edycja",
         {" · EDYCJA RACHUNKU BANKOWEGO/KASOWEGO · ", bezDomyslnego, true, false, 1, false, false, "FORM-ISTNIEJACY",
          "BNK-FORM", "11 2222 3333", bazowa, bazowa}},
        {"a new firm account from the firm's accounts list",
         false,
         QStringLiteral("0"),
         {{"_DODAJ_Z_LISTY_RBN", "1"}},
         {{"FK_KNT", firma()}},
         nullptr,
         {" · NOWY RACHUNEK BANKOWY · ", bezDomyslnego, true, true, 1, true, true, "", "", "", bazowa, bazowa}},
        {"a new contractor's account, its bank chosen",
         false,
         QStringLiteral("0"),
         {{"_DODAJ_Z_LISTY_RBN", "1"}},
         {{"FK_KNT", knt}, {"FK_BNK", bnk}},
         "csh_rachunek_kontrahenta",
         {" · NOWY RACHUNEK BANKOWY · ",
          {"lciKod", "lciNieaktywny", "lciFk_Bnk", "lciNr_Rachunku", "lciFk_Wlt", "lciDomyslny"},
          false,
          true,
          1,
          true,
          true,
          "BNK-FORM",
          "BNK-FORM",
          "",
          bazowa,
          bazowa}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Widok v;
        ModalDriver kierowca;
        // The steps are queued before the form is opened, because the opening call further down
        // returns only when the form is closed. Pressing btAnuluj as the last step ends it without
        // a save.
        kierowca
            .then([&](QWidget *okno) {
                auto *f = qobject_cast<TfrRbnEdc *>(okno);
                // A failed assertion leaves only this step, not the test. v then keeps its
                // defaults and the comparisons below fail too.
                ASSERT_NE(f, nullptr);
                v = widok(f);
                if (p.zrzut)
                    zrzutOkna(f, p.zrzut);
            })
            .press(QStringLiteral("btAnuluj"));
        // The table's rows are const and the editor takes pointers to maps it may change, so each
        // opening gets its own copies.
        TAppMapa params = p.params, wartosci = p.wartosci;
        AppIF->Edits.Val(kRbn)(kRbn, p.edycja, p.id, &params, &wartosci, nullptr);
        // Nothing left in the queue proves that the form opened and that both steps ran.
        EXPECT_EQ(kierowca.pending(), 0);
        const Widok &o = p.oczekiwany;
        EXPECT_EQ(v.tytul, o.tytul);
        EXPECT_EQ(v.widoczne, o.widoczne);
        EXPECT_EQ(v.rejestr, o.rejestr);
        EXPECT_EQ(v.rejestrAktywny, o.rejestrAktywny);
        EXPECT_EQ(v.rodzaj, o.rodzaj);
        EXPECT_EQ(v.rodzajAktywny, o.rodzajAktywny);
        EXPECT_EQ(v.walutaAktywna, o.walutaAktywna);
        EXPECT_EQ(v.kod, o.kod);
        EXPECT_EQ(v.bank, o.bank);
        EXPECT_EQ(v.rachunek, o.rachunek);
        EXPECT_EQ(v.waluta, o.waluta);
        EXPECT_EQ(v.etykietaWaluty, o.etykietaWaluty);
    }
}

// All the steps act on one open form, so each row starts from the state the previous one left and
// their order matters. After "Kasa" the bank is not empty again but "WYBIERZ BANK!", and the
// account number is cleared. Ticking "Nieaktywny" clears and locks "Domyślny"; clearing it only
// unlocks the box, and the earlier tick does not return.
TEST_F(CshRejestryOkna, KasaBankINieaktywny)
{
    // The kind switched to "Kasa" and back, "Nieaktywny" ticked and cleared, one step at a time.
    const struct
    {
        const char *nazwa;
        std::function<void(TfrRbnEdc *)> krok;
        QString bank, rachunek;
        // Expected state after the step, in this order: the bank's button enabled, the number
        // enabled, the invoice item visible, the default box ticked, the default box enabled.
        bool przyciskBanku, rachunekAktywny, wydruk, domyslny, domyslnyAktywny;
    } kroki[] = {
        {"the form opens", [](TfrRbnEdc *) {}, "", "", true, true, true, false, true},
        {"Kasa", [](TfrRbnEdc *f) { f->rgRodzaj->changeValue(0); }, "KASA", "Kasa", false, false, false, false, true},
        {"back to a bank account", [](TfrRbnEdc *f) { f->rgRodzaj->changeValue(1); }, "WYBIERZ BANK!", "", true, true,
         true, false, true},
        {"Domyślny ticked", [](TfrRbnEdc *f) { f->ckDomyslny->changeValue(true); }, "WYBIERZ BANK!", "", true, true,
         true, true, true},
        {"Nieaktywny ticked", [](TfrRbnEdc *f) { f->ckNieaktywny->changeValue(true); }, "WYBIERZ BANK!", "", true, true,
         true, false, false},
        {"Nieaktywny cleared", [](TfrRbnEdc *f) { f->ckNieaktywny->changeValue(false); }, "WYBIERZ BANK!", "", true,
         true, true, false, true},
    };
    ModalDriver kierowca;
    for (const auto &k : kroki)
        kierowca.then([&k](QWidget *okno) {
            // The trace is set inside the step, since the loop only queues the steps. One set in
            // the loop's body would be gone by the time they run.
            SCOPED_TRACE(k.nazwa);
            auto *f = qobject_cast<TfrRbnEdc *>(okno);
            ASSERT_NE(f, nullptr);
            k.krok(f);
            EXPECT_EQ(f->edFk_Bnk->text(), k.bank);
            EXPECT_EQ(f->edNr_Rachunku->text(), k.rachunek);
            // The bank field is an edit with a button. The button is found as its child, and only
            // the button is checked here, not the field as a whole.
            const auto *przycisk = f->edFk_Bnk->findChild<QToolButton *>();
            ASSERT_NE(przycisk, nullptr);
            EXPECT_EQ(przycisk->isEnabled(), k.przyciskBanku);
            EXPECT_EQ(f->edNr_Rachunku->isEnabled(), k.rachunekAktywny);
            EXPECT_EQ(w::LayoutGroup::isItemVisible(f, QStringLiteral("lciWydruk")), k.wydruk);
            EXPECT_EQ(vyn::views::Zaznaczony(f->ckDomyslny), k.domyslny);
            EXPECT_EQ(f->ckDomyslny->isEnabled(), k.domyslnyAktywny);
        });
    // Queued after the loop, so the form closes only when all the rows have run.
    kierowca.press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    AppIF->Edits.Val(kRbn)(kRbn, false, QStringLiteral("0"), &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
}

// Saves through the logic's Dodaj and not through the editor alone, so the checks, the insert and
// the question about the first report all take part.
TEST_F(CshRejestryOkna, ZapisRejestruZFormularza)
{
    const QString bnk = bank(QStringLiteral("BNK-ZAPIS"));
    const QString bazowa = tekst(QStringLiteral("SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE"));
    // A cash register, weekly; a bank account left without its bank is refused.
    const struct
    {
        const char *nazwa;
        QString kod;
        // Fills in what differs from a new form's defaults. The cash row sets the period to 1 and
        // the bank row leaves it, which is why their expected OKRES_RAPORTOW are 1 and 0.
        std::function<void(TfrRbnEdc *)> wypelnij;
        QString zapisany;   // KOD|RODZAJ|REJESTR|FK_BNK|NR_RACHUNKU|OKRES_RAPORTOW|FK_WLT|FK_KNT; empty: refused
        QString komunikat;
    } przypadki[] = {
        {"a weekly cash register", QStringLiteral("ZAPIS-KASA"),
         [](TfrRbnEdc *f) {
             f->rgRodzaj->changeValue(0);
             f->cbOkres_Raportow->changeValue(1);
         },
         QStringLiteral("ZAPIS-KASA|0|1|%1|Kasa|1|%2|%3").arg(kasa(), bazowa, firma()), QString()},
        {"a bank account with its bank", QStringLiteral("ZAPIS-BANK"),
         [](TfrRbnEdc *f) {
             f->edNr_Rachunku->setValue(QStringLiteral("99 8888"));
             f->edFk_Bnk->findChild<QToolButton *>()->click();   // the banks list answers
         },
         QStringLiteral("ZAPIS-BANK|1|1|%1|99 8888|0|%2|%3").arg(bnk, bazowa, firma()), QString()},
        {"a bank account without a bank", QStringLiteral("ZAPIS-BEZ-BANKU"), [](TfrRbnEdc *) {}, QString(),
         QStringLiteral("Proszę wybrać bank!")},
    };
    // Stands in for the banks list while this object lives: the click on the bank field's button
    // gets the key set in wynik, and no real list opens.
    vyn::test::ListaZastepcza banki("MI_BNK");
    banki.wynik = bnk.toInt();
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        ModalDriver kierowca;
        // The code is typed before the bank is picked. The expected row holds ZAPIS-BANK and not
        // BNK-ZAPIS, so picking a bank must leave a typed code alone.
        kierowca.type(QStringLiteral("edKod"), p.kod)
            .then([&p](QWidget *okno) { p.wypelnij(qobject_cast<TfrRbnEdc *>(okno)); })
            .press(QStringLiteral("btZatwierdz"));
        // A refused save leaves the form open, so a further press has to cancel it or the call
        // would not return. A successful save closes the form and then asks about a first report,
        // so here an answer is queued instead.
        if (p.zapisany.isEmpty())
            kierowca.press(QStringLiteral("btAnuluj"));
        else
            komunikaty.answer(MessageAnswer::No);   // no first report now
        TAppMapa params, wartosci;
        const int wynik = AppIF->Logs.Val(kRbn)->Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        // Joins the row into one text, so a single comparison covers all eight fields. A NULL in
        // any of them makes the whole text NULL, and a refused save has no row; both read as
        // empty, which is exactly what the refused case expects.
        const QString zapisany =
            tekst(QStringLiteral("SELECT KOD || '|' || RODZAJ || '|' || REJESTR || '|' || FK_BNK || '|' || "
                                 "NR_RACHUNKU || '|' || OKRES_RAPORTOW || '|' || FK_WLT || '|' || FK_KNT "
                                 "FROM RACHUNKI_BANKOWE WHERE KOD = '%1'")
                      .arg(p.kod));
        EXPECT_EQ(zapisany, p.zapisany);
        if (p.zapisany.isEmpty()) {
            EXPECT_LE(wynik, 0);
            // Asserted, because the next line takes the first message.
            ASSERT_EQ(komunikaty.count(), 1);
            EXPECT_EQ(komunikaty.texts()[0], p.komunikat);
        } else {
            EXPECT_GT(wynik, 0);
            ASSERT_EQ(komunikaty.count(), 1);
            EXPECT_EQ(komunikaty.texts()[0], QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?"));
        }
    }
}

// Adds from a contractor's list, where the bank is chosen before the form opens. No code is typed,
// so the saved code must come from the bank.
TEST_F(CshRejestryOkna, DodanieZListyKontrahentaNajpierwBank)
{
    const QString bnk = bank(QStringLiteral("BNK-KNT-DODAJ"));
    const QString knt = kontrahent(QStringLiteral("KNT-DODAJ"));
    auto *konta = lista<TfmRbnLst>(kRbn, {{"_@FK_FIELD", "FK_KNT"}, {"_@FK_VALUE", knt}});
    ASSERT_NE(konta, nullptr);
    vyn::test::ListaZastepcza banki("MI_BNK");
    banki.wynik = bnk.toInt();
    ModalDriver kierowca;
    // Only the number is typed. The owner, the bank and the code have to be in the form already
    // for the save to succeed.
    kierowca.type(QStringLiteral("edNr_Rachunku"), QStringLiteral("PL 12 3456")).press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    // DodajRekord takes the values first and the parameters second, the reverse of Dodaj and of
    // the editor. Both are the same map type, so the compiler would not notice a swap.
    const int wynik = konta->DodajRekord(&wartosci, &params);
    EXPECT_EQ(kierowca.pending(), 0);
    ASSERT_EQ(banki.wywolania.size(), 1u);
    // The banks list has to be opened for choosing, not just for viewing.
    EXPECT_TRUE(banki.wywolania[0].wybierz);
    // The list itself adds these two parameters to the caller's map; the test passed it in empty.
    EXPECT_EQ(params[QStringLiteral("_DODAJ_Z_LISTY_RBN")], QStringLiteral("1"));
    EXPECT_EQ(params[QStringLiteral("_DODAJ_DO_KONTRAHENTA")], QStringLiteral("1"));
    // On success the result is the new account's key, and the query below uses it as the ID.
    ASSERT_GT(wynik, 0);
    // A contractor's account: the bank's code, no register, so no question about a first report.
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '|' || REJESTR || '|' || FK_BNK || '|' || NR_RACHUNKU || '|' || "
                                   "FK_KNT FROM RACHUNKI_BANKOWE WHERE ID = %1")
                        .arg(wynik)),
              QStringLiteral("BNK-KNT-DODAJ|0|%1|PL 12 3456|%2").arg(bnk, knt));
}

}   // namespace
