// SPDX-License-Identifier: GPL-3.0-or-later
// The order item editor (MI_ZSZ) offscreen, opened through the item logic's Dodaj, Edytuj and Klonuj
// as the order's items list opens it, on groups, families, definable templates, recipes with category
// components, raw materials and price groups the tests make: the product filters, the set options, the
// recipe slots (rows by slot, links, the hard-to-obtain mark, price groups, a category without raw
// materials), the identification of the ordered variant, the value estimate and the confirmation up to
// the added item. The item dialog, the estimate window and the variant logic (another plug-in's) are
// test stand-ins; messages are answered through the message-box function.

#include "AppIFZastepca.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "OknaTestSupport.h"
#include "OrdTestSupport.h"
#include "Screenshots.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLog.h"
#include "Currency.h"
#include "ufmDpzZoLst.h"
#include "ufrZszEdc.h"
#include "ufrZszZmienneDlg.h"
#include "GridTableView.h"
#include "vynKmn.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractItemModel>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

using ord_test::klucz;
using ord_test::liczba;
using ord_test::wartosc;
using ord_test::wykonaj;
namespace w = vyn::widgets;

// The variant logic of the catalogue plug-in: slot 0 runs the identification with the inputs it gets.
struct LogWariantow : TLog
{
    // Registers identyfikuj as operation 0 of a logic keyed MI_PEG. The fixture puts this object
    // in AppIF->Logs under the same key, so the editor's identification request arrives here.
    LogWariantow() : TLog(IDX("MI_PEG")) { UstawOperacje(0, &LogWariantow::identyfikuj); }
    // Records the input first, then either refuses or runs the real procedure. A result goes into
    // `wynik` when the caller gives one, otherwise into a local map that is dropped.
    int identyfikuj(TAppMapa *p, QWidget *, int, TAppMapa *wynik)
    {
        // Recorded before the refusal below, so the size of `wejscia` counts refused calls too. A
        // null `p` is stored as an empty map, which keeps one entry per call.
        wejscia << (p ? *p : TAppMapa());
        // Any nonzero answer returns here without touching the database or `wynik`; a test uses
        // this to play a failed identification.
        if (odpowiedz != 0)
            return odpowiedz;
        // The procedure gets a copy of the input, so neither the caller's map nor the recorded
        // entry is the one handed to it.
        TAppMapa we = p ? *p : TAppMapa();
        TAppMapa wy;
        return AppLog::SPExecute(IDX("SPI_P_PRD_EGZEMPLARZ_ID"), &we, wynik ? wynik : &wy);
    }
    QList<TAppMapa> wejscia;
    int odpowiedz = 0;   // 0: the real identification
};

// The group switches a test cares about, off by default. They are set by designated initializers,
// such as {.definiowalny = true, .grupyCenowe = true}, which must name the fields in the order
// declared here.
struct Flagi
{
    bool rodziny = false;
    bool definiowalny = false;
    bool grupyCenowe = false;
    bool komplety = false;
};

class EdytorPozycji : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Must come first: the lines below use AppData and run SQL.
        ord_test::aplikacja();
        // The undefined contractor's id is read from the database instead of being written here as
        // a number. OdbiorcaZawezaProdukty reads the same column and expects the editor to treat
        // that recipient as none.
        AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
            wartosc(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
        // With setting 0 the product list shows codes alone, which the expected lists in these
        // tests rely on, for instance "ZWA" and not "N ZWA".
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET NAZWA_NA_ZO = 0"));
    }

    // The editor's opener as the registration leaves it (other tests of the program replace it).
    void SetUp() override { AppIF->Edits.InsOvr(IDX("MI_ZSZ"), &OtworzEdycje<TfrZszEdc>); }

    // The logic must already be registered under MI_ZSZ, since the pointer found is dereferenced
    // at once.
    TLog &zsz() { return *AppIF->Logs.Val(IDX("MI_ZSZ")); }

    static QString grupa(Flagi f)
    {
        // The new key serves as the id and as the tail of the code: arg() replaces both %1, so key
        // 57 gives the group 57 with the code 'GE57'. Codes therefore stay distinct between tests
        // sharing the database.
        const QString id = klucz("G_GPR_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PELNA_PRODUKCJA, KOMPLETY, NOWY, PRODUKT, "
                               "ZGODNOSC_PARTII, RODZINY, PRODUKT_DEFINIOWALNY, GRUPY_CENOWE) VALUES (%1, 'GE%1', 1, "
                               "%2, 0, 1, 0, %3, %4, %5)")
                    .arg(id)
                    .arg(int(f.komplety))
                    .arg(int(f.rodziny))
                    .arg(int(f.definiowalny))
                    .arg(int(f.grupyCenowe)));
        return id;
    }
    // A product of the group; `kolumny` more columns and values ("COL" -> "value").
    static QString produkt(const QString &gpr, const QString &kod, const TAppMapa &kolumny = {})
    {
        // Builds the column list and the value list side by side. For ("ZWA", {{"SPRZEDAWAC_PO",
        // "3"}}) the row gets NAZWA 'N ZWA' and SPRZEDAWAC_PO 3.
        const QString id = klucz("G_PRD_ID");
        QString nazwy = QStringLiteral("ID, KOD, NAZWA, FK_GPR");
        QString wartosci = QStringLiteral("%1, '%2', 'N %2', %3").arg(id, kod, gpr);
        // The values go into the statement as they are, so a caller passes an SQL literal: a
        // number or an id as it stands, a text with its own quotes.
        for (const auto &[k, v] : kolumny) {
            nazwy += QStringLiteral(", ") + k;
            wartosci += QStringLiteral(", ") + v;
        }
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (%1) VALUES (%2)").arg(nazwy, wartosci));
        return id;
    }
    static QString receptura(const QString &prd, const char *kod, int domyslna = 1, const char *nsr = "")
    {
        // The recipe starts without components, and the editor does not offer such a recipe. A
        // test that wants it in the list follows with stalySkladnik or skladnik.
        const QString id = klucz("G_RCP_ID");
        wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD, DOMYSLNA, NSR_FORMAT) VALUES (%1, 1, "
                               "%2, '%3', %4, '%5')")
                    .arg(id, prd, QLatin1String(kod))
                    .arg(domyslna)
                    .arg(QLatin1String(nsr)));
        return id;
    }
    // `tryb` decides how the slot's picker words its raw materials: the tests see the name alone
    // with 1, and the code followed by the name with 2.
    static QString kategoria(const QString &symbol, int tryb = 0)
    {
        const QString id = klucz("G_KPR_ID");
        wykonaj(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, FK_JM, SYMBOL, NOWY, STATUS_WYSWIETLANIA) VALUES "
                               "(%1, 1, '%2', 0, %3)")
                    .arg(id, symbol)
                    .arg(tryb));
        return id;
    }
    // A category component of the recipe in slot `n`; `zrodlo` the component whose slot it copies.
    static QString skladnik(const QString &rcp, int n, const QString &kpr, const char *ilosc = "1",
                            const QString &zrodlo = QStringLiteral("0"),
                            const QString &domyslny = QStringLiteral("NULL"), int grupyCenowe = 0)
    {
        // The returned id lets a later call name this component as its `zrodlo`, which is how two
        // slots are linked.
        const QString id = klucz("G_SRC_ID");
        // %4 stands twice, so slot 5 gets the description 'Miejsce 5' and PEG_KPR 5 from one
        // argument. `domyslny` goes in unquoted, which lets its default be the SQL word NULL.
        wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, OPIS, KATEGORIA_PRD, PEG_KPR, "
                               "FK_KPR_SKLADNIK, FK_SRC_UZUPELNIJ, FK_PRD_DOMYSLNY, GRUPY_CENOWE) VALUES (%1, %2, %3, "
                               "'Miejsce %4', 1, %4, %5, %6, %7, %8)")
                    .arg(id, rcp, QLatin1String(ilosc))
                    .arg(n)
                    .arg(kpr, zrodlo, domyslny)
                    .arg(grupyCenowe));
        return id;
    }
    // A component that names a product directly, with KATEGORIA_PRD 0, and so takes no slot. The
    // id comes from the generator inside the statement because the helper does not return it. Many
    // tests use it just to make a recipe orderable.
    static void stalySkladnik(const QString &rcp, const QString &prd, const char *ilosc)
    {
        wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, KATEGORIA_PRD, FK_PRD_SKLADNIK) "
                               "VALUES (NEXT VALUE FOR G_SRC_ID, %1, %2, 0, %3)")
                    .arg(rcp, QLatin1String(ilosc), prd));
    }
    // A raw material of the category.
    static QString surowiec(const QString &kpr, const QString &kod, const char *cena = "1", int trudny = 0,
                            const QString &gcnas = QString())
    {
        // `cena` is placed in the SQL as a number, so it needs a decimal point, as in "12.5". The
        // material reaches a slot through FK_KPR, not through its product group, which is 1 here
        // whatever group the test made.
        TAppMapa kolumny{{"FK_KPR", kpr},
                         {"BAZOWA_CENA_ZAKUPU", QLatin1String(cena)},
                         {"TRUDNE_DO_ZDOBYCIA", QString::number(trudny)}};
        // Without a price group the column is left out of the insert altogether; an empty value
        // would leave a gap in the list of values and break the statement.
        if (!gcnas.isEmpty())
            kolumny[QStringLiteral("FK_GCNAS")] = gcnas;
        return produkt(QStringLiteral("1"), kod, kolumny);
    }

    // A draft customer order; with a price list and a recipient when given.
    static QString zamowienie(int cnn, const QString &odbiorca = QStringLiteral("0"))
    {
        // The qualified name is needed: inside the class the plain name finds this very method.
        // With `cnn` 0 the editor asks for the quantity itself and adds the item without the item
        // dialog; with a price list the dialog is used.
        const QString id = ord_test::zamowienie("ZO");
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = %1, FK_KNT2_ = %2 WHERE ID = %3")
                    .arg(cnn)
                    .arg(odbiorca, id));
        return id;
    }

    using Krok = std::function<void(TfrZszEdc &)>;
    // The editor through the logic's command; `krok` runs while it is shown.
    int otworz(const std::function<int(TAppMapa *, TAppMapa *)> &polecenie, TAppMapa params, TAppMapa wartosci,
               const Krok &krok)
    {
        // The editor is modal from the caller's side: `polecenie` does not return until it closes.
        // The step is therefore queued beforehand and runs from inside that call, and what it
        // captures by reference is still alive then.
        DialogAnswers odpowiedzi;
        bool pokazany = false;
        odpowiedzi.then([&](QWidget *okno) {
            pokazany = true;
            auto *e = qobject_cast<TfrZszEdc *>(okno);
            // A failed ASSERT leaves this lambda and not the test, so for a window of another type
            // the step is skipped and the code after `polecenie` still runs.
            ASSERT_NE(e, nullptr);
            krok(*e);
            // A step may leave the editor open, after a refused confirmation or after merely
            // looking at it. It is cancelled here, or the command would go on waiting. An editor
            // that has already closed is left alone.
            if (e->isVisible() && e->result() == 0)
                anuluj(*e);
        });
        const int r = polecenie(&params, &wartosci);
        // Most checks of a test sit inside the step. Without this line a command that opens no
        // editor would skip them and could still pass.
        EXPECT_TRUE(pokazany);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
        if (!pokazany)
            odpowiedzi.then([](QWidget *) {});
        return r;
    }
    int dodaj(const QString &gpr, const QString &dew, const Krok &krok, TAppMapa params = {})
    {
        // The group given as an argument replaces any FK_GPR in `params`. The order travels in the
        // other map, the item's initial values. The result is the id in ZAMOWIENIA_SZCZEGOLY, or 0
        // when nothing was added.
        params[QStringLiteral("FK_GPR")] = gpr;
        return otworz([this](TAppMapa *p, TAppMapa *v) { return zsz().Dodaj(p, v, nullptr); }, params,
                      {{QStringLiteral("FK_DEW"), dew}}, krok);
    }
    // Editing replaces the item: the result is the id of the new one, and `id` no longer exists
    // after a confirmed edit. It is 0 when the edit was given up, and then the old item stays. A
    // caller must go on with the returned id.
    int edytuj(int id, const QString &gpr, const Krok &krok)
    {
        return otworz([this, id](TAppMapa *p, TAppMapa *v) { return zsz().Edytuj(id, p, v, nullptr); },
                      {{QStringLiteral("FK_GPR"), gpr}}, {}, krok);
    }
    int klonuj(int id, const QString &gpr, const Krok &krok)
    {
        // No order is passed: the clone lands in the order of its source, as the count by FK_DEW
        // in NumeracjaUzytkownikaKlonIEdycja shows.
        return otworz([this, id](TAppMapa *p, TAppMapa *v) { return zsz().Klonuj(id, p, v, nullptr); },
                      {{QStringLiteral("FK_GPR"), gpr}}, {}, krok);
    }

    // pozycje, wybrany and wybierz use the result without a test, so they are meant for editors
    // whose input widget is a QComboBox.
    static QComboBox *combo(w::ComboBoxEdit *e) { return qobject_cast<QComboBox *>(e->inputWidget()); }
    static QStringList pozycje(w::ComboBoxEdit *e)
    {
        QStringList l;
        for (int i = 0; i < combo(e)->count(); ++i)
            l << combo(e)->itemText(i);
        return l;
    }
    // The chosen entry's id. An empty list has no current data, and an invalid QVariant converts
    // to 0, so 0 here means nothing is chosen.
    static int wybrany(w::ComboBoxEdit *e) { return combo(e)->currentData().toInt(); }
    static void wybierz(w::ComboBoxEdit *e, const QString &id)
    {
        QComboBox *c = combo(e);
        // The entries hold their ids as item data, so the search is by the number and not by the
        // text. A missing id fails the test here, before an index of -1 could clear the choice.
        const int i = c->findData(id.toInt());
        ASSERT_GE(i, 0) << id.toStdString();
        // Qt does not emit activated() for a change made from code, only for one made by the user.
        // The signal is therefore sent by hand after the index is set, so that a slot listening to
        // it already reads the new choice.
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);   // as the user's choice
    }
    static bool widoczna(QWidget *okno, const QString &pozycja) { return w::LayoutGroup::isItemVisible(okno, pozycja); }
    static QString widoczneSloty(TfrZszEdc &e)
    {
        // The visible slots in rising order, joined by spaces: with slots 2 and 5 in use the
        // result is "2 5", with none it is empty. One string comparison thus checks both the slots
        // shown and those hidden.
        QStringList l;
        for (int n = 1; n <= TfrZszEdc::kSloty; ++n)
            if (widoczna(&e, QStringLiteral("lcgKpr%1").arg(n)))
                l << QString::number(n);
        return l.join(QLatin1Char(' '));
    }
    static void zatwierdz(TfrZszEdc &e) { e.btZatwierdz->click(); }
    static void anuluj(TfrZszEdc &e)
    {
        // click() by itself does not move the keyboard focus. The button is given it first, so
        // that no field being edited still holds it when the cancel runs.
        e.btAnuluj->setFocus();
        e.btAnuluj->click();
    }
    static QString pozycjeZamowienia(const QString &dew)
    {
        // One entry per line, product:quantity:set:date, in the order of adding, as in "17:4:1:-".
        // COALESCE is needed because joining with NULL gives NULL and LIST skips NULLs, so a line
        // without a date would vanish from the result instead of showing "-".
        return wartosc(QStringLiteral("SELECT LIST(D.FK_PRD || ':' || CAST(D.ILOSC AS INTEGER) || ':' || "
                                      "COALESCE(S.NUMER_KOMPLETU, 0) || ':' || COALESCE(CAST(D.TERMIN_REALIZACJI AS "
                                      "VARCHAR(24)), '-'), ' ') FROM (SELECT * FROM ZAMOWIENIA_SZCZEGOLY ORDER BY ID) "
                                      "S JOIN DOKUMENTY_POZYCJE D ON D.ID = S.FK_DPZ WHERE D.FK_DEW = ")
                       + dew);
    }

    // The texts pile up over the whole test, which is why tests call clear() before the part whose
    // messages they compare as a full list.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    LogWariantow warianty;
    // Declared after `warianty` because it takes its address: members are built in this order and
    // destroyed in reverse, so the logic outlives the object that registered it.
    Zastepca<decltype(AppIF->Logs), TLog *> zPeg{AppIF->Logs, IDX("MI_PEG"), &warianty};
    // The item dialog: what it was given; it confirms with the price 12 unless told otherwise.
    QList<TAppMapa> dialogWartosci, dialogParams;
    // What the item dialog returns: 1 confirms, 0 is a cancel, after which the editor adds
    // nothing.
    int dialogOdpowiedz = 1;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> zDialog{
        AppIF->Dialogs, IDX("DI_ZSZ"), [this](TAppMapa *wartosci, TAppMapa *params, QWidget *) {
            dialogWartosci << *wartosci;
            dialogParams << *params;
            (*wartosci)[QStringLiteral("CENA")] = QStringLiteral("12");
            return dialogOdpowiedz;
        }};
    QList<TAppMapa> szacunki;
    // The estimate window is replaced by one that just keeps its parameters and reports success,
    // so a test can read the sums without a second window opening.
    Zastepca<decltype(AppIF->FreeForms), TFreeFormOpener> zSzacunek{AppIF->FreeForms, IDX("FFI_ZSZWARTOSC"),
                                                                    [this](int, QWidget *, TAppMapa *p) {
                                                                        szacunki << *p;
                                                                        return 1;
                                                                    }};
};

TEST_F(EdytorPozycji, ZwyklaGrupaDodajePozycjeZamowienia)
{
    const QString gpr = grupa({});
    // SPRZEDAWAC_PO is what the editor proposes as the quantity, so 3 is expected in meIlosc as
    // long as this product is chosen.
    const QString a = produkt(gpr, QStringLiteral("ZWA"), {{"SPRZEDAWAC_PO", "3"}});
    const QString b = produkt(gpr, QStringLiteral("ZWB"));
    // An inactive product: it must be missing from the list checked below, which names ZWA and
    // ZWB.
    produkt(gpr, QStringLiteral("ZWC"), {{"NIEAKTYWNY", "1"}});
    const QString rcpA = receptura(a, "RA");
    stalySkladnik(rcpA, b, "1");
    // The other recipe is made before the default one, so a list in the order of ids would begin
    // with RB2 and fail the check below.
    const QString rcpB = receptura(b, "RB2", 0);
    const QString rcpB1 = receptura(b, "RB1", 1);
    stalySkladnik(rcpB, a, "1");
    stalySkladnik(rcpB1, a, "1");
    const QString dew = zamowienie(1);
    const int r = dodaj(gpr, dew, [&](TfrZszEdc &e) {
        EXPECT_EQ(e.stxTytul->text(), QStringLiteral(" · NOWA POZYCJA ZAMÓWIENIA · "));
        EXPECT_EQ(pozycje(e.cbFk_Prd), (QStringList{QStringLiteral("ZWA"), QStringLiteral("ZWB")}));
        EXPECT_EQ(wybrany(e.cbFk_Prd), a.toInt());
        EXPECT_EQ(pozycje(e.cbFk_Rcp), QStringList{QStringLiteral("RA")});
        EXPECT_DOUBLE_EQ(e.meIlosc->value().toDouble(), 3.0);
        EXPECT_FALSE(widoczna(&e, QStringLiteral("lcgKomplety")));
        EXPECT_FALSE(widoczna(&e, QStringLiteral("lcgIlosc")));   // a price list: the dialog asks
        EXPECT_FALSE(widoczna(&e, QStringLiteral("lcgRodzina")));
        EXPECT_TRUE(widoczna(&e, QStringLiteral("lcgProdukt")));
        EXPECT_FALSE(e.ckTylkoDlaOdbiorcy->isVisible());
        EXPECT_EQ(widoczneSloty(e), QString());
        EXPECT_TRUE(e.btZatwierdz->isEnabled());
        // The default recipe first.
        wybierz(e.cbFk_Prd, b);
        EXPECT_EQ(pozycje(e.cbFk_Rcp), (QStringList{QStringLiteral("RB1"), QStringLiteral("RB2")}));
        EXPECT_EQ(wybrany(e.cbFk_Rcp), rcpB1.toInt());
        vyn::test::saveScreenshot(&e, QStringLiteral("zsz_edytor_zwykla"));
        e.meUwagi_Do_Produkcji->setValue(QStringLiteral("uwagi"));
        zatwierdz(e);
    });
    // The result is compared with 0 because the id itself comes from a generator and is not known
    // beforehand.
    EXPECT_GT(r, 0);
    EXPECT_EQ(komunikaty.texts(), QStringList());
    ASSERT_EQ(dialogWartosci.size(), 1);
    EXPECT_EQ(dialogParams[0][QStringLiteral("TRYB_EDYCJI")], QStringLiteral("0"));
    EXPECT_EQ(dialogParams[0][QStringLiteral("FK_CNN")], QStringLiteral("1"));
    // The key must be absent, not merely "0": this recipe has no serial format.
    // NumeracjaUzytkownikaKlonIEdycja shows the other case, where the key is present.
    EXPECT_EQ(dialogParams[0].count(QStringLiteral("NSR_UZYTKOWNIKA_ENABLED")), 0u);
    // In an ordinary group the ordered variant is the product itself. In a definable group FK_PEG
    // differs from FK_PRD, as the slot tests check.
    EXPECT_EQ(dialogWartosci[0][QStringLiteral("FK_PEG")], b);
    EXPECT_EQ(dialogWartosci[0][QStringLiteral("FK_RCP")], rcpB1);
    EXPECT_EQ(dialogWartosci[0][QStringLiteral("NSR_UZYTKOWNIKA")], QStringLiteral("0"));
    EXPECT_EQ(dialogWartosci[0][QStringLiteral("NSR_NUMER_POCZATKOWY")], QStringLiteral("1"));
    // The empty completion date reaches the procedure as NULL; outside sets the number is 0.
    EXPECT_EQ(pozycjeZamowienia(dew), b + QStringLiteral(":1:0:-"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT UWAGI_DO_PRODUKCJI || '|' || FK_RCP || '|' || CAST(D.CENA_WALUTA AS "
                                     "INTEGER) FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE D ON D.ID = S.FK_DPZ "
                                     "WHERE S.ID = %1")
                          .arg(r)),
              QStringLiteral("uwagi|") + rcpB1 + QStringLiteral("|12"));
}


TEST_F(EdytorPozycji, KompletyBezCennikaINastepnaPozycja)
{
    const QString gpr = grupa({.komplety = true});
    const QString prd = produkt(gpr, QStringLiteral("KMA"));
    // The product is its own component here simply to keep the recipe from being empty, as an
    // empty one would block the confirmation.
    stalySkladnik(receptura(prd, "RK"), prd, "1");
    const QString dew = zamowienie(0);
    int druga = -1;
    // The parameter _@DODAJ at the end of this call is what keeps the editor open after a
    // confirmation. Two items are added in one session, and the step closes the editor itself.
    const int r = dodaj(gpr, dew,
                        [&](TfrZszEdc &e) {
                            EXPECT_EQ(e.btZatwierdz->text(), QStringLiteral("Dodaj"));
                            EXPECT_TRUE(widoczna(&e, QStringLiteral("lcgKomplety")));
                            EXPECT_TRUE(widoczna(&e, QStringLiteral("lcgIlosc")));   // no price list: the quantity here
                            // No set yet: "Nowy" chosen, the other option off.
                            EXPECT_TRUE(e.rbKomplet_Nowy->isChecked());
                            EXPECT_FALSE(e.rbKomplet_Dodaj->isEnabled());
                            EXPECT_FALSE(e.cbNumer_Kompletu->isEnabled());
                            e.meIlosc->setValue(4.0);
                            e.meUwagi_Do_Produkcji->setValue(QStringLiteral("pierwsza"));
                            // Moves to the second tab first, so that the index 0 checked after the
                            // confirmation proves a reset and not an untouched tab.
                            e.lcMainGroup1->setItemIndex(1);
                            zatwierdz(e);
                            // Kept open for the next item, reset, the sets read again.
                            EXPECT_TRUE(e.isVisible());
                            EXPECT_EQ(e.laFk_Prd->value().toString(), QStringLiteral("0"));
                            EXPECT_EQ(e.meUwagi_Do_Produkcji->value().toString(), QString());
                            EXPECT_EQ(e.lcMainGroup1->itemIndex(), 0);
                            EXPECT_FALSE(e.rbKomplet_Nowy->isChecked());
                            EXPECT_FALSE(e.rbKomplet_Dodaj->isChecked());
                            EXPECT_TRUE(e.rbKomplet_Dodaj->isEnabled());
                            EXPECT_EQ(pozycje(e.cbNumer_Kompletu), QStringList{QStringLiteral("1")});
                            // Neither option: refused, nothing added.
                            zatwierdz(e);
                            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Należy wybrać opcję kompletu."));
                            // JakiWynik speaks of the latest confirmation: it is 0 after the
                            // refusal although an item was added before it.
                            EXPECT_EQ(e.JakiWynik(), 0);
                            e.rbKomplet_Dodaj->click();
                            EXPECT_TRUE(e.cbNumer_Kompletu->isEnabled());
                            zatwierdz(e);
                            // Read straight after the confirmation, to be compared with what the
                            // command returns once the editor is closed.
                            druga = e.JakiWynik();
                            e.rbKomplet_Nowy->click();
                            EXPECT_FALSE(e.cbNumer_Kompletu->isEnabled());
                            e.btAnuluj->click();
                        },
                        {{QStringLiteral("_@DODAJ"), QStringLiteral("1")}});
    EXPECT_GT(druga, 0);
    // Closing with Cancel after items were added returns the id of the last one, not 0.
    EXPECT_EQ(r, druga);
    EXPECT_TRUE(dialogWartosci.isEmpty());
    // Both lines carry set 1: the first opened it as new, the second joined it. Quantity 4 was
    // typed once, so the reset between the items leaves the quantity as it was.
    EXPECT_EQ(pozycjeZamowienia(dew), prd + QStringLiteral(":4:1:- ") + prd + QStringLiteral(":4:1:-"));
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE CENA_WALUTA <> 0 AND FK_DEW = ") + dew), 0);
}

TEST_F(EdytorPozycji, NumeracjaUzytkownikaKlonIEdycja)
{
    const QString gpr = grupa({});
    const QString prd = produkt(gpr, QStringLiteral("NSA"));
    // A recipe with the format "%U" makes the editor send NSR_UZYTKOWNIKA as "1", where the
    // recipes without a format give "0".
    const QString rcp = receptura(prd, "RN", 1, "%U");
    stalySkladnik(rcp, prd, "1");
    const QString dew = zamowienie(1);
    const int pierwsza = dodaj(gpr, dew, [&](TfrZszEdc &e) { zatwierdz(e); });
    ASSERT_GT(pierwsza, 0);
    ASSERT_EQ(dialogWartosci.size(), 1);
    EXPECT_EQ(dialogWartosci[0][QStringLiteral("NSR_UZYTKOWNIKA")], QStringLiteral("1"));
    EXPECT_EQ(dialogParams[0][QStringLiteral("NSR_UZYTKOWNIKA_ENABLED")], QStringLiteral("0"));
    // The stored item is given serial settings that differ from the recipe's. The clone below can
    // then be seen to take them from the item (K-%N, 7, 0) and not from the recipe (%U, 1).
    wykonaj(QStringLiteral("UPDATE ZAMOWIENIA_SZCZEGOLY SET NSR_FORMAT = 'K-%N', NSR_NUMER_POCZATKOWY = 7, "
                           "NSR_UZYTKOWNIKA = 0 WHERE ID = %1")
                .arg(pierwsza));

    // A clone: the source's serial settings, a new item.
    const int kopia = klonuj(pierwsza, gpr, [&](TfrZszEdc &e) {
        EXPECT_EQ(e.stxTytul->text(), QStringLiteral(" · NOWA POZYCJA ZAMÓWIENIA · "));
        EXPECT_EQ(wybrany(e.cbFk_Prd), prd.toInt());
        zatwierdz(e);
    });
    // Keys grow, so a greater id means a new row. The same comparison is used for the edit below.
    EXPECT_GT(kopia, pierwsza);
    ASSERT_EQ(dialogWartosci.size(), 2);
    EXPECT_EQ(dialogParams[1][QStringLiteral("TRYB_EDYCJI")], QStringLiteral("0"));
    EXPECT_EQ(dialogParams[1][QStringLiteral("NSR_UZYTKOWNIKA_ENABLED")], QStringLiteral("0"));
    EXPECT_EQ(dialogWartosci[1][QStringLiteral("NSR_FORMAT")], QStringLiteral("K-%N"));
    EXPECT_EQ(dialogWartosci[1][QStringLiteral("NSR_NUMER_POCZATKOWY")], QStringLiteral("7"));
    EXPECT_EQ(dialogWartosci[1][QStringLiteral("NSR_UZYTKOWNIKA")], QStringLiteral("0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew), 2);

    // An edit: the replacement of the item, which is gone afterwards; its line's place kept.
    const int nowa = edytuj(kopia, gpr, [&](TfrZszEdc &e) {
        EXPECT_EQ(e.stxTytul->text(), QStringLiteral(" · EDYCJA POZYCJI ZAMÓWIENIA · "));
        EXPECT_EQ(wybrany(e.cbFk_Rcp), rcp.toInt());
        zatwierdz(e);
    });
    EXPECT_GT(nowa, kopia);
    ASSERT_EQ(dialogParams.size(), 3);
    EXPECT_EQ(dialogParams[2][QStringLiteral("TRYB_EDYCJI")], QStringLiteral("1"));
    // The edited item's own line: its price (the dialog's 12 of the clone) and VAT rate.
    EXPECT_EQ(dialogWartosci[2][QStringLiteral("CENA")], QStringLiteral("12"));
    EXPECT_EQ(dialogWartosci[2][QStringLiteral("FK_SVT")],
              wartosc(QStringLiteral("SELECT D.FK_SVT FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE D ON D.ID = "
                                     "S.FK_DPZ WHERE S.ID = %1")
                          .arg(nowa)));
    // The old row is gone while the order still counts two lines: the edit added one and removed
    // one.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(kopia)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew), 2);

    // A cancelled item dialog adds nothing and keeps the form open.
    dialogOdpowiedz = 0;
    // The editor stays open after the cancelled dialog, so it is otworz that closes it at the end
    // of the step, and the result is 0.
    EXPECT_EQ(dodaj(gpr, dew,
                    [&](TfrZszEdc &e) {
                        zatwierdz(e);
                        EXPECT_TRUE(e.isVisible());
                        EXPECT_EQ(e.laFk_Prd->value().toString(), prd);
                    }),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew), 2);
}

TEST_F(EdytorPozycji, ProduktBezRecepturyIGrupaBezProduktow)
{
    const QString gpr = grupa({});
    const QString prd = produkt(gpr, QStringLiteral("BRA"));
    receptura(prd, "PUSTA");   // no components: not offered
    const QString dew = zamowienie(1);
    dodaj(gpr, dew, [&](TfrZszEdc &e) {
        EXPECT_TRUE(pozycje(e.cbFk_Rcp).isEmpty());
        EXPECT_FALSE(e.btZatwierdz->isEnabled());
        // The message is shown while the editor opens, before the step runs, so it is already
        // recorded here.
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie można zamówić tego produktu, ponieważ nie ma on zdefiniowanej "
                                             "żadnej receptury albo receptury nie zawierają żadnych składników.")});
        komunikaty.clear();
        // A section number the editor does not know is answered with a message and must leave the
        // editor running. The list is cleared first so that this message is compared alone.
        e.ControlsDep(2);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 2!")});
    });
    EXPECT_TRUE(dialogWartosci.isEmpty());

    komunikaty.clear();
    // A group without products still opens its editor, with the confirmation disabled and the
    // message already given.
    const QString pusta = grupa({});
    bool otwarta = false;
    dodaj(pusta, dew, [&](TfrZszEdc &e) {
        otwarta = true;
        EXPECT_FALSE(e.btZatwierdz->isEnabled());
    });
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie zdefiniowano produktów dla wybranej grupy produkcyjnej!")});
}

TEST_F(EdytorPozycji, OdbiorcaZawezaProdukty)
{
    const QString gpr = grupa({});
    // Three products cover the filter: ODA is free for anyone, ODB is reserved but assigned to
    // nobody, ODC is reserved and assigned to this recipient. With the box ticked, the first and
    // the last are expected.
    const QString wolny = produkt(gpr, QStringLiteral("ODA"));
    const QString przydzielony = produkt(gpr, QStringLiteral("ODB"), {{"TYLKO_DLA_ODBIORCOW", "1"}});
    for (const QString &p : {wolny, przydzielony})
        stalySkladnik(receptura(p, "RO"), p, "1");
    const QString knt = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'KO%1', 'K')").arg(knt));
    // A product the recipient knows under its own code and name: listed so, its own in the hint.
    const QString wlasny = produkt(gpr, QStringLiteral("ODC"), {{"TYLKO_DLA_ODBIORCOW", "1"}});
    stalySkladnik(receptura(wlasny, "RO"), wlasny, "1");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT, UZYJ_NAZWY_ODBIORCY, KOD, "
                           "NAZWA) VALUES (NEXT VALUE FOR G_POD_ID, %1, %2, 1, 'OWN', 'Nazwa odbiorcy')")
                .arg(wlasny, knt));
    dodaj(gpr, zamowienie(1, knt), [&](TfrZszEdc &e) {
        EXPECT_TRUE(e.ckTylkoDlaOdbiorcy->isVisible());
        EXPECT_TRUE(e.ckTylkoDlaOdbiorcy->value().toBool());
        // ODC appears under the recipient's code OWN, because its assignment has
        // UZYJ_NAZWY_ODBIORCY 1. The hint below brings back the product's own code and name.
        EXPECT_EQ(pozycje(e.cbFk_Prd), (QStringList{QStringLiteral("ODA"), QStringLiteral("OWN")}));
        EXPECT_EQ(e.cbFk_Prd->toolTip(), QString());
        wybierz(e.cbFk_Prd, wlasny);
        EXPECT_EQ(e.cbFk_Prd->toolTip(), QStringLiteral("ODC (N ODC) "));
        // Unticking lifts the restriction and brings ODB in, yet OWN stays under the recipient's
        // code: the box changes which products are listed, not how they are named.
        e.ckTylkoDlaOdbiorcy->changeValue(false);
        EXPECT_EQ(pozycje(e.cbFk_Prd),
                  (QStringList{QStringLiteral("ODA"), QStringLiteral("ODB"), QStringLiteral("OWN")}));
    });
    // A recipient with no products of his own: the box shown, not ticked, the group's products listed.
    const QString bezWlasnych = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'KB%1', 'K')").arg(bezWlasnych));
    dodaj(gpr, zamowienie(1, bezWlasnych), [&](TfrZszEdc &e) {
        EXPECT_TRUE(e.ckTylkoDlaOdbiorcy->isVisible());
        EXPECT_FALSE(e.ckTylkoDlaOdbiorcy->value().toBool());
        EXPECT_TRUE(pozycje(e.cbFk_Prd).contains(QStringLiteral("ODA"))) << qPrintable(pozycje(e.cbFk_Prd).join(u'|'));
    });
    // The undefined contractor as the recipient: no box, no filter by what the recipient is given.
    const QString nieokreslony = wartosc(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    dodaj(gpr, zamowienie(1, nieokreslony), [&](TfrZszEdc &e) {
        EXPECT_FALSE(e.ckTylkoDlaOdbiorcy->isVisible());
        // With no real recipient the third product is listed under its own code ODC, not OWN, and
        // the reserved ODB is there too.
        EXPECT_EQ(pozycje(e.cbFk_Prd),
                  (QStringList{QStringLiteral("ODA"), QStringLiteral("ODB"), QStringLiteral("ODC")}));
    });
}


// A definable group's template with a recipe of category components.
struct Szablon
{
    // The ids as SQL text, ready to be put into further statements: the group, its template
    // product and that product's recipe.
    QString gpr, prd, rcp;
};

class SlotyEdytora : public EdytorPozycji
{
protected:
    // The recipe returned is still empty; the test adds the components. Price groups are on by
    // default, so a test about their absence passes its own flags.
    Szablon szablon(Flagi f = {.definiowalny = true, .grupyCenowe = true})
    {
        Szablon s;
        s.gpr = grupa(f);
        // The extra key drawn here just makes the code distinct; it is not the product's id, which
        // produkt() draws for itself.
        s.prd = produkt(s.gpr, QStringLiteral("SZ") + klucz("G_PRD_ID"), {{"PRODUKT_DEFINIOWALNY_SZABLON", "1"}});
        s.rcp = receptura(s.prd, "RS");
        return s;
    }
};

TEST_F(SlotyEdytora, RzedyTylkoUzytychMiejscIIdentyfikacjaWariantu)
{
    const Szablon s = szablon();
    const QString kat = kategoria(QStringLiteral("KAT") + s.rcp);
    const QString x1 = surowiec(kat, QStringLiteral("X1-") + kat);
    const QString x2 = surowiec(kat, QStringLiteral("X2-") + kat);
    // Slot 5 is inserted before slot 2, so rows placed in the order of ids, not of slots, would
    // come out reversed.
    skladnik(s.rcp, 5, kat, "1", QStringLiteral("0"), x2);
    skladnik(s.rcp, 2, kat);
    const QString dew = zamowienie(1);
    int wariant = 0;
    const int r = dodaj(s.gpr, dew, [&](TfrZszEdc &e) {
        EXPECT_EQ(widoczneSloty(e), QStringLiteral("2 5"));
        EXPECT_EQ(e.KprLayoutItemControl(2)->caption(), QStringLiteral("Miejsce 2 "));
        EXPECT_EQ(e.KprComboControl(5)->property("Tag").toInt(), 5);
        // Tag holds the slot number of a picker in use and 0 for one the recipe leaves unused.
        EXPECT_EQ(e.KprComboControl(1)->property("Tag").toInt(), 0);
        EXPECT_EQ(wybrany(e.KprComboControl(2)), x1.toInt());   // no default: the first
        EXPECT_EQ(wybrany(e.KprComboControl(5)), x2.toInt());   // the default
        // Slot numbers outside the range give a null pointer, here one above it and one below it,
        // so callers must test the result for a number they have not checked.
        EXPECT_EQ(e.KprComboControl(11), nullptr);
        EXPECT_EQ(e.GcnLayoutItem(0), nullptr);
        EXPECT_TRUE(widoczna(&e, QStringLiteral("lciGrupyCenowe")));
        EXPECT_TRUE(e.btZatwierdz->isEnabled());
        zatwierdz(e);
        // Read after the confirmation, hence the reset value. The variant's id has to be taken
        // from the recorded dialog values further down.
        wariant = e.laFk_Prd->value().toString().toInt();
    });
    ASSERT_GT(r, 0);
    ASSERT_EQ(warianty.wejscia.size(), 1);
    TAppMapa we = warianty.wejscia[0];
    EXPECT_EQ(we[QStringLiteral("PI_PRD_SZABLON")], s.prd);
    EXPECT_EQ(we[QStringLiteral("PI_RCP_ID")], s.rcp);
    // An unused slot is sent as "0" and not left out. The variables are sent as well, although
    // this recipe has none, and the total of 23 would reveal a missing or an extra parameter.
    EXPECT_EQ(we[QStringLiteral("PI_KPR1")], QStringLiteral("0"));
    EXPECT_EQ(we[QStringLiteral("PI_KPR2")], x1);
    EXPECT_EQ(we[QStringLiteral("PI_KPR5")], x2);
    EXPECT_EQ(we[QStringLiteral("PI_UZT_ID")], QStringLiteral("1"));
    EXPECT_EQ(we.count(QStringLiteral("PI_ZM10")), 1u);
    EXPECT_EQ(we.size(), 23u);
    // The ordered product is the variant: reset to "0" after the item was added, the dialog and the
    // line hold the variant, the template the product picked.
    EXPECT_EQ(wariant, 0);
    ASSERT_EQ(dialogWartosci.size(), 1);
    const QString egzemplarz = dialogWartosci[0][QStringLiteral("FK_PEG")];
    EXPECT_EQ(dialogWartosci[0][QStringLiteral("FK_PRD")], s.prd);
    // The variant row must lead back to the template and hold the choices in the columns of their
    // own slots: the choice of slot 5 in KPR5, with the unused slots between not closed up.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_PRD_SZABLON || '|' || KPR2 || '|' || KPR5 FROM PRODUKTY_EGZEMPLARZE "
                                     "WHERE FK_PRD_EGZEMPLARZ = ")
                      + egzemplarz),
              s.prd + QLatin1Char('|') + x1 + QLatin1Char('|') + x2);
    EXPECT_EQ(pozycjeZamowienia(dew), egzemplarz + QStringLiteral(":1:0:-"));

    // The same choices again: the same variant.
    dodaj(s.gpr, dew, [&](TfrZszEdc &e) { zatwierdz(e); });
    // The second size check matters: FK_PEG is read from the entry of this new confirmation, and
    // equality with the first shows that the variant was found again and not created twice.
    ASSERT_EQ(dialogWartosci.size(), 2);
    EXPECT_EQ(dialogWartosci[1][QStringLiteral("FK_PEG")], egzemplarz);

    // Editing the item shows the variant's choices; a failed identification adds nothing, keeps the
    // form open and leaves the old item as it was.
    warianty.odpowiedz = -1460;
    // Counted before the edit, when the order holds two items, so that an item added or lost by
    // the failed edit would show.
    const int stare = liczba(QStringLiteral("SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE D ON "
                                            "D.ID = S.FK_DPZ WHERE D.FK_DEW = ")
                             + dew);
    EXPECT_EQ(edytuj(r, s.gpr,
                     [&](TfrZszEdc &e) {
                         EXPECT_EQ(wybrany(e.cbFk_Prd), s.prd.toInt());
                         EXPECT_EQ(wybrany(e.KprComboControl(2)), x1.toInt());
                         EXPECT_EQ(wybrany(e.KprComboControl(5)), x2.toInt());
                         zatwierdz(e);
                         EXPECT_TRUE(e.isVisible());
                         EXPECT_EQ(e.JakiWynik(), 0);
                     }),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(r)), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE D ON "
                                    "D.ID = S.FK_DPZ WHERE D.FK_DEW = ")
                     + dew),
              stare);
    // Still two: the identification comes before the item dialog, so a failure there stops the
    // confirmation before the dialog is asked.
    EXPECT_EQ(dialogWartosci.size(), 2);
}

TEST_F(SlotyEdytora, PowiazaneMiejscaObrazekIGrupaCenowa)
{
    const Szablon s = szablon();
    const QString kat = kategoria(QStringLiteral("KL") + s.rcp, 1);
    const QString gcn = klucz("G_GCNAS_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_CENOWE_ASORTYMENTU (ID, FK_KPR, KOD) VALUES (%1, %2, 'GC-%1')")
                .arg(gcn, kat));
    // The two materials differ in both marks: A is hard to obtain and has a price group, B has
    // neither. Switching from one to the other therefore tests both displays.
    const QString a = surowiec(kat, QStringLiteral("A-") + kat, "1", 1, gcn);
    const QString b = surowiec(kat, QStringLiteral("B-") + kat, "1", 0);
    // Slot 1 starts with material A and shows price groups; slot 3 names it as its source and has
    // price groups off, so just the first shows the price group row.
    const QString pierwszy = skladnik(s.rcp, 1, kat, "1", QStringLiteral("0"), a, 1);
    skladnik(s.rcp, 3, kat, "1", pierwszy);
    // A slot copying itself has no link; two slots copying each other settle.
    const QString sam = klucz("G_SRC_ID");
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, KATEGORIA_PRD, PEG_KPR, FK_KPR_SKLADNIK, "
                           "FK_SRC_UZUPELNIJ) VALUES (%1, %2, 1, 2, %3, %1)")
                .arg(sam, s.rcp, kat));
    const QString czwarty = skladnik(s.rcp, 4, kat);
    const QString piaty = skladnik(s.rcp, 5, kat, "1", czwarty);
    // The loop is closed with an update, since the fifth component did not exist yet when the
    // fourth was inserted.
    wykonaj(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET FK_SRC_UZUPELNIJ = %1 WHERE ID = %2").arg(piaty, czwarty));
    dodaj(s.gpr, zamowienie(1), [&](TfrZszEdc &e) {
        EXPECT_EQ(widoczneSloty(e), QStringLiteral("1 2 3 4 5"));
        EXPECT_EQ(e.LinkSlotu(3), 1);
        EXPECT_EQ(e.LinkSlotu(2), 0);
        // Each of the two slots reports the other as its source, so a change in either sets off
        // the other. The choices made below must end with both equal and must not run on without
        // end.
        EXPECT_EQ(e.LinkSlotu(4), 5);
        EXPECT_EQ(e.LinkSlotu(5), 4);
        // Display mode 1: names, by name.
        EXPECT_EQ(pozycje(e.KprComboControl(1)),
                  (QStringList{QStringLiteral("N A-") + kat, QStringLiteral("N B-") + kat}));
        EXPECT_EQ(wybrany(e.KprComboControl(1)), a.toInt());
        EXPECT_TRUE(widoczna(&e, QStringLiteral("lciTDZ1")));
        EXPECT_TRUE(widoczna(&e, QStringLiteral("lciFk_Gcn1")));
        EXPECT_FALSE(widoczna(&e, QStringLiteral("lciFk_Gcn3")));
        EXPECT_EQ(e.GcnEditControl(1)->text(), QStringLiteral("GC-") + gcn);
        vyn::test::saveScreenshot(&e, QStringLiteral("zsz_edytor_definiowalny"));

        wybierz(e.KprComboControl(1), b);
        EXPECT_EQ(wybrany(e.KprComboControl(3)), b.toInt());   // follows slot 1
        // Slot 2 uses the same category and still keeps A, because a link to itself counts as none
        // (LinkSlotu gives 0).
        EXPECT_EQ(wybrany(e.KprComboControl(2)), a.toInt());   // its own choice
        EXPECT_FALSE(widoczna(&e, QStringLiteral("lciTDZ1")));
        // Choosing a material without a price group does not empty the field: the group shown for
        // A remains.
        EXPECT_EQ(e.GcnEditControl(1)->text(), QStringLiteral("GC-") + gcn);   // b has no price group
        wybierz(e.KprComboControl(4), b);
        EXPECT_EQ(wybrany(e.KprComboControl(5)), b.toInt());
        // The same pair in the other direction: slot 4 follows slot 5. Its hard-to-obtain mark
        // must follow too, which the check of lciTDZ4 shows, though the user did not touch that
        // slot.
        wybierz(e.KprComboControl(5), a);
        EXPECT_EQ(wybrany(e.KprComboControl(4)), a.toInt());
        EXPECT_TRUE(widoczna(&e, QStringLiteral("lciTDZ4")));
    });
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

TEST_F(SlotyEdytora, KategoriaBezSurowcowIZmianaReceptury)
{
    const Szablon s = szablon({.definiowalny = true});
    const QString pelna = kategoria(QStringLiteral("PE") + s.rcp, 2);
    const QString pusta = kategoria(QStringLiteral("PU") + s.rcp);
    const QString c1 = surowiec(pelna, QStringLiteral("C1-") + pelna);
    const QString c2 = surowiec(pelna, QStringLiteral("C2-") + pelna);
    skladnik(s.rcp, 1, pelna, "1", QStringLiteral("0"), c2);
    // Not the default, so the editor opens on the first recipe and the change to this one is made
    // by the test.
    const QString druga = receptura(s.prd, "RS2", 0);
    skladnik(druga, 1, pelna);
    // The empty category sits in slot 2 while slot 1 can be filled: one slot without raw materials
    // is enough to block the order.
    skladnik(druga, 2, pusta);
    dodaj(s.gpr, zamowienie(1), [&](TfrZszEdc &e) {
        EXPECT_FALSE(widoczna(&e, QStringLiteral("lciGrupyCenowe")));
        EXPECT_EQ(pozycje(e.KprComboControl(1)),
                  (QStringList{QStringLiteral("C1-") + pelna + QStringLiteral(" N C1-") + pelna,
                               QStringLiteral("C2-") + pelna + QStringLiteral(" N C2-") + pelna}));
        EXPECT_EQ(wybrany(e.KprComboControl(1)), c2.toInt());
        EXPECT_TRUE(e.btZatwierdz->isEnabled());
        komunikaty.clear();
        wybierz(e.cbFk_Rcp, druga);
        // The second layout keeps the slot's picker and its choice (no default in this recipe).
        EXPECT_EQ(widoczneSloty(e), QStringLiteral("1 2"));
        EXPECT_EQ(e.KprComboControl(1)->property("Tag").toInt(), 1);
        EXPECT_EQ(wybrany(e.KprComboControl(1)), c2.toInt());
        EXPECT_FALSE(e.btZatwierdz->isEnabled());
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie można zamówić tego produktu, ponieważ w grupie produkcyjnej "
                                             "surowców 'PU")
                              + s.rcp + QStringLiteral("' nie zdefiniowano żadnego surowca.")});
        // A choice other than the default is made before going back, so the c2 found afterwards
        // must come from the recipe's default and not from the choice carried over.
        wybierz(e.KprComboControl(1), c1);
        wybierz(e.cbFk_Rcp, s.rcp);
        EXPECT_EQ(wybrany(e.KprComboControl(1)), c2.toInt());   // the default again
        EXPECT_TRUE(e.btZatwierdz->isEnabled());
    });
}

TEST_F(SlotyEdytora, SzacunekWartosciWArytmetyceKwot)
{
    const Szablon s = szablon();
    const QString kat = kategoria(QStringLiteral("SW") + s.rcp);
    surowiec(kat, QStringLiteral("SW-") + kat, "12.5");
    skladnik(s.rcp, 1, kat, "0.3333");
    const QString kat2 = kategoria(QStringLiteral("SV") + s.rcp);
    surowiec(kat2, QStringLiteral("SV-") + kat2, "0");
    skladnik(s.rcp, 2, kat2, "3");
    // This material's category is not used by a slot of the recipe. The material enters the
    // estimate as a fixed component: 2 x 1.5 = 3.00.
    const QString staly = surowiec(kategoria(QStringLiteral("ST") + s.rcp), QStringLiteral("ST-") + s.rcp, "2");
    stalySkladnik(s.rcp, staly, "1.5");
    dodaj(s.gpr, zamowienie(1), [&](TfrZszEdc &e) {
        // The slot values stay 0 until the estimate is asked for, while the quantities are known
        // as soon as the recipe is laid out.
        EXPECT_EQ(e.WartoscSlotu(1).units(), 0);
        EXPECT_DOUBLE_EQ(e.IloscSlotu(1), 0.3333);
        e.btSzacuj->click();
        // 12.5 x 0.3333 = 4.16625 -> 4.1663 (halves away from zero) -> 4.17; no price counts as 0.
        EXPECT_EQ(e.WartoscSlotu(1).units(), 41700);
        EXPECT_EQ(e.WartoscSlotu(2).units(), 0);
        // Slot 3 is not used by the recipe and gives 0, not an error.
        EXPECT_EQ(e.WartoscSlotu(3).units(), 0);
    });
    EXPECT_EQ((vyn::rtl::Currency::fromText(QStringLiteral("12.5")) * vyn::rtl::Currency::fromDouble(0.3333)).units(),
              41663);
    ASSERT_EQ(szacunki.size(), 1);
    // The fixed components (2 x 1.5) added once.
    EXPECT_EQ(szacunki[0][QStringLiteral("WARTOSC_SUROWCOW")],
              vyn::rtl::Currency::fromUnits(71700).format(QStringLiteral("0.00")));
    EXPECT_EQ(szacunki[0].count(QStringLiteral("ROBOCIZNA_NORMA")), 1u);
    EXPECT_EQ(szacunki[0].count(QStringLiteral("ROBOCIZNA_AKORD")), 1u);
    // The estimate changes nothing of the item.
    EXPECT_TRUE(dialogWartosci.isEmpty());
}


TEST_F(EdytorPozycji, RodzinaIElementWybierajaProdukt)
{
    const QString gpr = grupa({.rodziny = true});
    const auto slownik = [&](const char *tabela, const char *kod) {
        // Picks the generator by the table's name. "RODZINA" has seven letters, so index 7 is its
        // closing zero and G_RDZ_ID is used; in "RODZINA_ELEMENTY" index 7 is the underscore,
        // which gives G_REL_ID.
        const QString id = klucz(tabela[0] == 'R' && tabela[7] == '_' ? "G_REL_ID" : "G_RDZ_ID");
        wykonaj(QStringLiteral("INSERT INTO %1 (ID, FK_GPR, KOD, NAZWA) VALUES (%2, %3, '%4%2', 'N')")
                    .arg(QLatin1String(tabela), id, gpr, QLatin1String(kod)));
        return id;
    };
    const QString r1 = slownik("RODZINA", "RA");
    const QString r2 = slownik("RODZINA", "RB");
    const QString e1 = slownik("RODZINA_ELEMENTY", "EA");
    const QString e2 = slownik("RODZINA_ELEMENTY", "EB");
    // A product for one pair of family and element, with an orderable recipe. The family's id is
    // added to the code to keep it distinct.
    const auto wyrob = [&](const QString &r, const QString &e, const char *kod) {
        const QString p = produkt(gpr, QLatin1String(kod) + r, {{"FK_RDZ", r}, {"FK_REL", e}});
        stalySkladnik(receptura(p, "RR"), p, "1");
        return p;
    };
    // Three of the four pairs get a product; the second family with the second element has none.
    const QString p11 = wyrob(r1, e1, "P11-");
    const QString p12 = wyrob(r1, e2, "P12-");
    const QString p21 = wyrob(r2, e1, "P21-");
    const QString dew = zamowienie(1);
    const int pozycja = dodaj(gpr, dew, [&](TfrZszEdc &e) {
        EXPECT_TRUE(widoczna(&e, QStringLiteral("lcgRodzina")));
        EXPECT_TRUE(widoczna(&e, QStringLiteral("lcgProdukt2")));
        EXPECT_FALSE(widoczna(&e, QStringLiteral("lcgProdukt")));
        EXPECT_EQ(wybrany(e.cbFk_Rdz), r1.toInt());
        EXPECT_EQ(wybrany(e.cbFk_Rel), e1.toInt());
        EXPECT_EQ(wybrany(e.cbFk_Prd), p11.toInt());
        // One entry: the list holds the product of the chosen pair, not the whole group.
        EXPECT_EQ(pozycje(e.cbFk_Prd).size(), 1);
        vyn::test::saveScreenshot(&e, QStringLiteral("zsz_edytor_rodzina"));
        wybierz(e.cbFk_Rel, e2);
        EXPECT_EQ(wybrany(e.cbFk_Prd), p12.toInt());
        // Goes back to the first element before changing the family, because the second family has
        // a product for that element alone.
        wybierz(e.cbFk_Rel, e1);
        wybierz(e.cbFk_Rdz, r2);   // the element stays: its products follow the family
        EXPECT_EQ(wybrany(e.cbFk_Rel), e1.toInt());
        EXPECT_EQ(wybrany(e.cbFk_Prd), p21.toInt());
        zatwierdz(e);
    });
    // The line holds the product chosen last, so the earlier choices of family and element left
    // nothing behind.
    EXPECT_EQ(pozycjeZamowienia(dew), p21 + QStringLiteral(":1:0:-"));
    // Editing it: its family, element and product chosen again.
    ASSERT_GT(pozycja, 0);
    edytuj(pozycja, gpr, [&](TfrZszEdc &e) {
        EXPECT_EQ(wybrany(e.cbFk_Rdz), r2.toInt());
        EXPECT_EQ(wybrany(e.cbFk_Rel), e1.toInt());
        EXPECT_EQ(wybrany(e.cbFk_Prd), p21.toInt());
        EXPECT_TRUE(e.btZatwierdz->isEnabled());
    });
    // A product given by the caller: its family and element chosen with it.
    dodaj(gpr, dew,
          [&](TfrZszEdc &e) {
              EXPECT_EQ(wybrany(e.cbFk_Rdz), r1.toInt());
              EXPECT_EQ(wybrany(e.cbFk_Rel), e2.toInt());
              EXPECT_EQ(wybrany(e.cbFk_Prd), p12.toInt());
          },
          {{QStringLiteral("FK_PRD"), p12}});
}


// The walk: the order's items list, its add through a product group, the editor kept open for the next
// item, the saved item in the list.
TEST_F(EdytorPozycji, ZListyPozycjiZamowieniaDoZapisanejPozycji)
{
    const QString gpr = grupa({});
    const QString prd = produkt(gpr, QStringLiteral("WLK"));
    stalySkladnik(receptura(prd, "RW"), prd, "1");
    const QString dew = zamowienie(1);
    // Limits the list to the lines whose FK_DEW is this order, so the row count read later is that
    // of the order alone.
    TAppMapa params{{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", dew}};
    const int n = IDX("MI_DPZZO");
    // The unique_ptr owns the list window, as it is opened without a parent. The cast gives null
    // for a window of another type, which the check below catches.
    std::unique_ptr<TfmDpzZoLst> lista(
        qobject_cast<TfmDpzZoLst *>(AppIF->fmLista(n, IDX("MI_ZSZ"), n, &params, nullptr)));
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    // Registers the list as the open one for its key, so that the program can reach it while the
    // editor is up. The registry holds a plain pointer, and the entry is cleared below before the
    // list is destroyed.
    AppIF->OpenLists.InsOvr(n, lista.get());
    DialogAnswers odpowiedzi;
    int dodana = 0;
    // Starts at -1, which is also the value for a list without a model, so neither case can be
    // mistaken for an empty list of 0 rows.
    int wierszeWLiscie = -1;
    odpowiedzi.then([&](QWidget *okno) {
        auto *e = qobject_cast<TfrZszEdc *>(okno);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->btZatwierdz->text(), QStringLiteral("Dodaj"));
        EXPECT_EQ(wybrany(e->cbFk_Prd), prd.toInt());
        e->meUwagi_Do_Produkcji->setValue(QStringLiteral("z listy"));
        zatwierdz(*e);
        dodana = e->JakiWynik();
        // Read before the editor is closed: a refresh that came only with the closing would still
        // show the old count here.
        wierszeWLiscie = lista->tvMain->model() ? lista->tvMain->model()->rowCount() : -1;
        anuluj(*e);
    });
    // The queued step runs inside this call, since the editor is modal to it. `dodana` and
    // `wierszeWLiscie` are therefore filled in by the time it returns.
    lista->ZamOdb(gpr.toInt());
    AppIF->OpenLists.InsOvr(n, nullptr);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    ASSERT_GT(dodana, 0);
    EXPECT_EQ(wierszeWLiscie, 1);   // refreshed while the editor waits for the next item
    EXPECT_EQ(wartosc(QStringLiteral("SELECT S.UWAGI_DO_PRODUKCJI || '|' || D.FK_PRD FROM ZAMOWIENIA_SZCZEGOLY S "
                                     "JOIN DOKUMENTY_POZYCJE D ON D.ID = S.FK_DPZ WHERE D.FK_DEW = ")
                      + dew),
              QStringLiteral("z listy|") + prd);
}


TEST_F(EdytorPozycji, PoleListyProduktowWgKonfiguracji)
{
    const QString gpr = grupa({});
    stalySkladnik(receptura(produkt(gpr, QStringLiteral("LK")), "RL"), QStringLiteral("1"), "1");
    // Settings 1, 2 and 3 give the name, the code with the name, and the name with the code. The
    // unlisted 7 falls back to the code, like 0. The 0 stands last, so the setting ends as the
    // suite set-up left it.
    const struct
    {
        const char *ustawienie;
        const char *tekst;
    } przypadki[] = {{"1", "N LK"}, {"2", "LK (N LK)"}, {"3", "N LK (LK)"}, {"7", "LK"}, {"0", "LK"}};
    const QString dew = zamowienie(1);
    for (const auto &p : przypadki) {
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET NAZWA_NA_ZO = ") + QLatin1String(p.ustawienie));
        // The setting is changed before each opening, and a new editor must show it at once, so
        // the value may not be kept from the editor before.
        dodaj(gpr, dew, [&](TfrZszEdc &e) {
            EXPECT_EQ(pozycje(e.cbFk_Prd), QStringList{QString::fromUtf8(p.tekst)}) << p.ustawienie;
        });
    }
}


TEST_F(SlotyEdytora, ZmienneRecepturyIdentyfikujaWariant)
{
    // Gives the first variable the name DLUG. The formula 'DLUG*2' below uses that name, and this
    // is what makes the editor ask for a value on confirmation.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'DLUG'"));
    const Szablon s = szablon({.definiowalny = true});
    const QString kat = kategoria(QStringLiteral("ZW") + s.rcp);
    const QString x = surowiec(kat, QStringLiteral("ZW-") + kat);
    skladnik(s.rcp, 1, kat);
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, KATEGORIA_PRD, FK_PRD_SKLADNIK, WZOR, "
                           "UZYJ_WZOR) VALUES (NEXT VALUE FOR G_SRC_ID, %1, 1, 0, %2, 'DLUG*2', 1)")
                .arg(s.rcp, x));
    const QString dew = zamowienie(1);
    // Answers the variables dialog as a user would: a value in the first field, then the dialog's
    // own confirm button, found by its object name.
    const auto podajDlugosc = [](QWidget *okno) {
        auto *d = qobject_cast<TfrZszZmienneDlg *>(okno);
        ASSERT_NE(d, nullptr);
        d->PoleLiczby(1)->changeValue(2000.0);
        EXPECT_TRUE(ord_test::nacisnij(okno, "btZatwierdz"));
    };
    const int r = dodaj(s.gpr, dew, [&](TfrZszEdc &e) {
        // Queued inside the step, just before the confirmation that opens the variables dialog;
        // the outer answer has already been used for the editor itself.
        DialogAnswers zmienne;
        zmienne.then(podajDlugosc);
        zatwierdz(e);
        // Nothing pending means that the variables dialog did open and took the answer.
        EXPECT_EQ(zmienne.pending(), 0);
    });
    ASSERT_GT(r, 0);
    ASSERT_EQ(warianty.wejscia.size(), 1);
    // Compared as numbers, because the text sent may write 2000 with or without decimals.
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(warianty.wejscia[0][QStringLiteral("PI_ZM1")], 0), 2000.0);
    EXPECT_EQ(warianty.wejscia[0][QStringLiteral("PI_ZM2")], QString());
    ASSERT_EQ(dialogWartosci.size(), 1);
    const QString egzemplarz = dialogWartosci[0][QStringLiteral("FK_PEG")];
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(wartosc(QStringLiteral("SELECT ZM1_WARTOSC FROM PRODUKTY_EGZEMPLARZE "
                                                                   "WHERE FK_PRD_EGZEMPLARZ = ")
                                                    + egzemplarz),
                                            0),
                     2000.0);

    // Editing: the variant's values are offered again; a cancelled variables dialog adds nothing.
    double podana = 0;
    EXPECT_EQ(edytuj(r, s.gpr,
                     [&](TfrZszEdc &e) {
                         DialogAnswers zmienne;
                         zmienne.then([&](QWidget *okno) {
                             auto *d = qobject_cast<TfrZszZmienneDlg *>(okno);
                             ASSERT_NE(d, nullptr);
                             podana = d->PoleLiczby(1)->value().toDouble();
                             d->btAnuluj->setFocus();
                             d->btAnuluj->click();
                         });
                         zatwierdz(e);
                         EXPECT_TRUE(e.isVisible());
                         EXPECT_EQ(e.JakiWynik(), 0);
                     }),
              0);
    EXPECT_DOUBLE_EQ(podana, 2000.0);
    // Still the one call from the first confirmation: the variables are asked for before the
    // identification, so cancelling them means the variant logic is not called and the old item
    // stays.
    EXPECT_EQ(warianty.wejscia.size(), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(r)), 1);
}

}   // namespace
