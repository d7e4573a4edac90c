// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-out windows offscreen on the database: from the logic's slot through the two-panel dialog,
// whose drops hand materials to the chosen worker under the dialog's temporary id; the reservations
// dialog's drop assigning reservations; the terminal's consumption dialog.

#include "AppIFZastepca.h"
#include "DialogAnswers.h"
#include "ModalDriver.h"
#include "OknoListyZastepca.h"
#include "Screenshots.h"
#include "ufrPrzrEdc.h"
#include "uxfrLista.h"
#include "EditorTypes.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "SkladnikiTestSupport.h"
#include "uLogPrzr.h"
#include "uMfgSloty.h"
#include "ufmPrzrListy.h"
#include "ufrPrzrDialogi.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// Setting the rights before each test matters here, because one test takes them away and the next
// must not inherit that. The recorder belongs to the fixture object and so starts anew with each
// test.
class OknaPrzr : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// An order whose item needs 3 of R1 and 2 of R2, held in warehouse 1 (10 each); a worker.
struct Zlecenie
{
    // The material and worker codes are built from kod, so each test passes a different one:
    // PRZR-O1 gives the materials PRZR-O1-R1 and PRZR-O1-R2 and the worker PRC-PRZR-O1.
    explicit Zlecenie(const QString &kod)
    {
        p = pozycjaSkladnikow(kod, 2);
        // The item helper creates the order as well, so the order's key is read back from the
        // item's row.
        zpr = liczba(QStringLiteral("SELECT FK_ZPR FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(p.id));
        // The pairs hold pointers to the members, so writing through prd fills r1 and r2. The loop
        // order also fixes the order of skladniki: element 0 belongs to R1 and element 1 to R2.
        for (const auto &[prd, ilosc] : {std::pair{&r1, "3"}, std::pair{&r2, "2"}}) {
            *prd = surowiec(kod + (prd == &r1 ? QStringLiteral("-R1") : QStringLiteral("-R2")));
            wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, "
                                   "1, 10)")
                        .arg(*prd));
            skladniki.push_back(skladnik(p, *prd, QLatin1String(ilosc)).id);
        }
        // The key is drawn before the insert because the tests need it later to choose this
        // worker.
        prc = nowyKlucz("G_PRC_ID");
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-%2')").arg(prc).arg(kod));
    }
    QString ids() const { return QStringLiteral("%1,%2").arg(skladniki[0]).arg(skladniki[1]); }
    // The item's hand-out rows as "material:quantity type temp" in order.
    QString wydania() const
    {
        // The inner ORDER BY ID puts the rows in the order they were inserted, and the cast drops
        // decimals, so a quantity reads as 3. COALESCE turns the NULL that LIST gives for no rows
        // into an empty text. Rows are picked by item only, whatever their worker or temporary id.
        return wartosc(QStringLiteral("SELECT COALESCE(LIST(X, ' '), '') FROM (SELECT FK_PRZR_PRD || ':' || "
                                      "CAST(ILOSC AS INTEGER) || ' ' || TYP || ' ' || TEMP_ID AS X FROM "
                                      "PRACOWNICY_REZERWACJE WHERE FK_PRZR_ZPRPZ = %1 ORDER BY ID)")
                           .arg(p.id))
            .toString();
    }
    PozycjaSkladnikow p;
    int zpr = 0, r1 = 0, r2 = 0, prc = 0;
    std::vector<int> skladniki;
};

// Builds the payload directly, so a test can call the drag handlers without moving the mouse. The
// keys are given by the caller, and zrodlo tells the target which list the drag came from.
vyn::widgets::GridDragPayload ladunek(TxfmListaBazowa &zrodlo, const QString &ids)
{
    return vyn::widgets::GridDragPayload(zrodlo.tvMain, &zrodlo, ids);
}

}   // namespace

// The road of a hand-out: slot 0 for a given order opens the dialog with the order's items; drags
// with the blank worker, with a worker, again, after a return, and from the wrong list.
TEST_F(OknaPrzr, WydanieSurowcowPracownikowi)
{
    Zlecenie z(QStringLiteral("PRZR-O1"));
    DialogAnswers odpowiedzi;
    QString tempId;
    // The lambda is only stored here; it runs while Operacja below has the dialog open. An ASSERT
    // inside it leaves the lambda alone, not the test.
    odpowiedzi.then([&](QWidget *okno) {
        auto *d = qobject_cast<TfrPrzrDlg *>(okno);
        ASSERT_NE(d, nullptr);
        tempId = d->TempId();
        EXPECT_GT(tempId.toInt(), 0);
        EXPECT_EQ(d->height(), 700);
        EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · POBRANIE SUROWCÓW · "));
        TxfmListaBazowa *lewa = d->Lewa();
        auto *prawa = qobject_cast<TfmPrzrLst *>(d->Prawa());
        ASSERT_NE(lewa, nullptr);
        ASSERT_NE(prawa, nullptr);
        EXPECT_EQ(lewa->DragDropId, QStringLiteral("DRAG_PRACOWNICY_REZERWACJE_ZPRPZ"));
        EXPECT_EQ(prawa->DragDropId, QStringLiteral("DRAG_PRACOWNICY_REZERWACJE_PRZR"));
        EXPECT_EQ(lewa->tvMain->rowCount(), 2);
        // The order's two components stand on the left, and nothing has been handed out under this
        // new temporary id yet.
        EXPECT_EQ(prawa->tvMain->rowCount(), 0);
        EXPECT_FALSE(prawa->paFilters->isHidden());

        // The blank worker: the message and nothing.
        lewa->tvMain->selectAll();
        // The same payload serves every drop from the left list, so differing outcomes come from
        // the chosen worker and the rows already in the database.
        const auto dwa = ladunek(*lewa, z.ids());
        // Dragging over is accepted even with a blank worker; the refusal and its message come
        // only at the drop.
        EXPECT_TRUE(prawa->tvMainDragOver(dwa));
        prawa->tvMainDragDrop(dwa, 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano pracownika.")});
        EXPECT_EQ(z.wydania(), QString());

        prawa->Pracownik.Combo()->ChangeId(z.prc);
        prawa->tvMainDragDrop(dwa, 0);
        // With R1 as 11, R2 as 12 and temporary id 7 this reads "11:3 0 7 12:2 0 7": the full need
        // of each component, type 0. The second %3 is filled by the same arg call.
        const QString oba = QStringLiteral("%1:3 0 %3 %2:2 0 %3").arg(z.r1).arg(z.r2).arg(tempId);
        EXPECT_EQ(z.wydania(), oba);
        EXPECT_EQ(prawa->tvMain->rowCount(), 2);
        // Already held: nothing more.
        prawa->tvMainDragDrop(dwa, 0);
        // The need for R1 is 3 and 3 are held, for R2 it is 2 and 2, so nothing is left to hand
        // out and no row may be added.
        EXPECT_EQ(z.wydania(), oba);
        // A return of 1 lets the next drag hand out 1.
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY_REZERWACJE (ID, FK_PRZR_PRC, FK_PRZR_PRD, FK_PRZR_MGZ, "
                               "FK_PRZR_ZPRPZ, ILOSC, TYP) VALUES (NEXT VALUE FOR G_PRZR_ID, %1, %2, 1, %3, 1, 2)")
                    .arg(z.prc)
                    .arg(z.r1)
                    .arg(z.p.id));
        prawa->tvMainDragDrop(dwa, 0);
        // For R1, 3 handed out less 1 returned leaves 2 held of the 3 needed, so the drop adds 1.
        // R2 is still complete and gets no row.
        EXPECT_EQ(z.wydania(), oba + QStringLiteral(" %1:1 2 0 %1:1 0 %2").arg(z.r1).arg(tempId));
        // The item now has four rows in the database, but the list shows the three with the
        // dialog's temporary id and not the return.
        EXPECT_EQ(prawa->tvMain->rowCount(), 3);
        zrzut(d, "mfg_wydanie_surowcow");

        // A drag of the hand-outs themselves is refused while dragging and does nothing.
        const auto wlasny = ladunek(*prawa, QString::number(z.skladniki[0]));
        EXPECT_FALSE(prawa->tvMainDragOver(wlasny));
        // The drop handler is called although dragging over was refused, which shows that it turns
        // the payload down by itself.
        prawa->tvMainDragDrop(wlasny, 0);
        EXPECT_EQ(prawa->tvMain->rowCount(), 3);
        // Accepting closes the modal dialog, and only then does Operacja return to the test.
        static_cast<QDialog *>(okno)->accept();
    });
    // Giving the order's key skips the order list, and warehouse 1 is where the order's materials
    // were put in stock.
    TAppMapa params{{"ID_ZPR_LST", QString::number(z.zpr)}, {"MGZ_ID", "1"}};
    TAppMapa wynik;
    TLog *log = AppIF->Logs.Val(IDX("MI_PRZR"));
    ASSERT_NE(log, nullptr);
    // The dialog's own result: the drops did the work.
    EXPECT_GE(log->Operacja(sloty::przr::kPrzydzielSurowce, &params, nullptr, 0, &wynik), 0);
    // The checks inside the lambda count only if it ran, so no answer may be left waiting.
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
}

// The reservations dialog: a drop with a worker assigns the components' reservations to the worker,
// without one the message.
TEST_F(OknaPrzr, RezerwacjePracownikow)
{
    Zlecenie z(QStringLiteral("PRZR-O2"));
    // Only the first component gets a reservation. The drop later carries both components, and the
    // second one, without a reservation, must not disturb the result.
    const QString dpz =
        wartosc(QStringLiteral("SELECT FK_DPZ FROM ZUZYCIE_SUROWCOW WHERE ID = %1").arg(z.skladniki[0])).toString();
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, 3)")
                .arg(dpz));
    // LIST skips NULLs, so a reservation without a worker gives an empty text after COALESCE, and
    // an assigned one gives the worker's key.
    const QString przypisani =
        QStringLiteral("SELECT COALESCE(LIST(FK_RZW_PRC), '') FROM REZERWACJE WHERE FK_RZW_DPZ = ") + dpz;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *d = qobject_cast<TfrRzwPrcDlg *>(okno);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->height(), 700);
        auto *prawa = qobject_cast<TfmRzwPrcLst *>(d->Prawa());
        ASSERT_NE(prawa, nullptr);
        ASSERT_NE(d->Lewa(), nullptr);
        // The worker combo drops down sixteen rows.
        EXPECT_EQ(prawa->Pracownik.cbFk_Prc->dropDownRows(), 16);
        // The row limit is checked twice, on the control's own property and on the Qt combo box
        // inside it, because the latter is what decides how the list drops down.
        auto *pracownicy = qobject_cast<QComboBox *>(prawa->Pracownik.cbFk_Prc->inputWidget());
        ASSERT_NE(pracownicy, nullptr);
        EXPECT_EQ(pracownicy->maxVisibleItems(), 16);
        d->Lewa()->tvMain->selectAll();
        const auto dwa = ladunek(*d->Lewa(), z.ids());
        EXPECT_TRUE(prawa->tvMainDragOver(dwa));
        prawa->tvMainDragDrop(dwa, 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano pracownika.")});
        EXPECT_EQ(wartosc(przypisani).toString(), QString());
        prawa->Pracownik.Combo()->ChangeId(z.prc);
        prawa->tvMainDragDrop(dwa, 0);
        // The one reservation now names the worker. A second reservation row would show up here as
        // a second key after a comma.
        EXPECT_EQ(wartosc(przypisani).toString(), QString::number(z.prc));
        EXPECT_EQ(prawa->tvMain->rowCount(), 1);
        zrzut(d, "mfg_rezerwacje_pracownikow");
        // The popup is a window of its own, so it has to be open before the picture is taken and
        // its window is passed along with the dialog.
        pracownicy->showPopup();
        vyn::test::saveScreenshotWithPopup(d, pracownicy->view()->window(),
                                           QStringLiteral("mfg_rezerwacje_pracownicy_lista"));
        pracownicy->hidePopup();
        static_cast<QDialog *>(okno)->accept();
    });
    TAppMapa wartosci;
    // This dialog is opened directly, so it gets the item's key; no order has to be resolved into
    // items first.
    TAppMapa params{{"ID_ZPRPZ_LST", QString::number(z.p.id)},
                    {"MGZ_ID", "1"},
                    {"_@TITLE", " · POBRANIE SUROWCÓW · "},
                    {"_@ALLOW_MAXIMIZE", "1"}};
    AppIF->Dialog(IDX("DI_RZWPRC"), &wartosci, &params, nullptr);
    EXPECT_EQ(odpowiedzi.pending(), 0);
}

// The terminal's consumption: the rows of the worker and item given only, no title and no buttons;
// "0" filters by 0, absent keys find nothing; a double click opens nothing.
TEST_F(OknaPrzr, ZuzycieTerminala)
{
    Zlecenie z(QStringLiteral("PRZR-O3"));
    // The item is passed as text because it is placed straight into the SQL, which lets the same
    // helper write a key, 0 or NULL.
    const auto wydanie = [&](int prc, const QString &zprpz) {
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY_REZERWACJE (ID, FK_PRZR_PRC, FK_PRZR_PRD, FK_PRZR_MGZ, "
                               "FK_PRZR_ZPRPZ, ILOSC, TYP) VALUES (NEXT VALUE FOR G_PRZR_ID, %1, %2, 1, %3, 1, 0)")
                    .arg(prc)
                    .arg(z.r1)
                    .arg(zprpz));
    };
    // Five rows are prepared: two that match worker and item, one with item 0, one with item NULL
    // and one of another worker.
    wydanie(z.prc, QString::number(z.p.id));
    wydanie(z.prc, QString::number(z.p.id));
    wydanie(z.prc, QStringLiteral("0"));
    wydanie(z.prc, QStringLiteral("NULL"));
    wydanie(1, QString::number(z.p.id));
    const struct
    {
        const char *co;
        TAppMapa p;
        int wiersze;
    } przypadki[] = {
        {"worker and item", {{"PRC_ID", QString::number(z.prc)}, {"FK_ZPRPZ", QString::number(z.p.id)}}, 2},
        {"no item in hand", {{"PRC_ID", QString::number(z.prc)}, {"FK_ZPRPZ", "0"}}, 1},
        {"keys absent", {}, 0},
    };
    int edycje = 0;
    // The edit form is replaced by a counter for the whole loop, so an attempt to open it shows as
    // a number above 0 at the end.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycja(
        AppIF->Edits, IDX("MI_PRZR"),
        [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) { return ++edycje; });
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        TAppMapa wartosci;
        TAppMapa params = p.p;
        TfrPrzrTrmDlg d(&wartosci, &params, nullptr);
        // The dialog is built by hand here, so the step after creation has to be called before the
        // title and the list are read.
        d.AfterCreate();
        EXPECT_EQ(d.stxTytul->text(), QStringLiteral(" · ZUŻYCIE · "));
        ASSERT_NE(d.Lista(), nullptr);
        EXPECT_EQ(d.Lista()->tvMain->rowCount(), p.wiersze);
        EXPECT_TRUE(d.Lista()->paButtons->isHidden());
        // Only the first case has two rows, and row 1, counted from 0, needs the second.
        if (p.wiersze > 1) {
            d.Lista()->tvMain->setFocusedRow(1);
            // The handler may be unset, and calling an empty std::function throws; with or without
            // it, no form may open.
            if (d.Lista()->OnRecordDblClick)
                d.Lista()->OnRecordDblClick(d.Lista());
            d.show();
            zrzut(&d, "mfg_zuzycie_terminala");
        }
    }
    EXPECT_EQ(edycje, 0);
}

namespace {

// "worker material warehouse order item quantity type temp" of a hand-out row.
QString wydanie(int id)
{
    // In SQL, joining text with NULL gives NULL, so without COALESCE a row with no order or item
    // would read as nothing. Here -1 marks the missing key: "5 11 1 -1 -1 4 0 4242".
    return wartosc(QStringLiteral("SELECT FK_PRZR_PRC || ' ' || FK_PRZR_PRD || ' ' || FK_PRZR_MGZ || ' ' || "
                                  "COALESCE(FK_PRZR_ZPR, -1) || ' ' || COALESCE(FK_PRZR_ZPRPZ, -1) || ' ' || "
                                  "CAST(ILOSC AS INTEGER) || ' ' || TYP || ' ' || TEMP_ID FROM PRACOWNICY_REZERWACJE "
                                  "WHERE ID = %1")
                       .arg(id))
        .toString();
}

}   // namespace

// The walk: the hand-outs' list window of one temporary id, its own "Dodaj" asking for the worker,
// the form filled and saved, the new row in the list.
TEST_F(OknaPrzr, SpacerDodajWydanieZListy)
{
    Zlecenie z(QStringLiteral("PRZR-O4"));
    OknoListyZastepca pracownicy(IDX("MI_PRC"));
    pracownicy.klucz = z.prc;
    ModalDriver kierowca;
    // Starting at -1 tells a row count that was never read from an empty list.
    int wierszy = -1;
    // The steps are queued here and run one after another while fmLista below keeps its window
    // open: list, form, then list again.
    kierowca.then([](QWidget *w) { EXPECT_NE(qobject_cast<TxfrLista *>(w), nullptr); })
        .press(QStringLiteral("sbDodaj"))
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrPrzrEdc *>(w);
            ASSERT_NE(f, nullptr);
            // The worker reached the form from the substituted list, through the question asked
            // when adding.
            EXPECT_EQ(f->Pracownik->GetId(), z.prc);
            f->Surowiec->ChangeId(z.r1);
            f->Magazyn->ChangeId(1);
            // Warehouse 1 holds 10 of this material, so a hand-out of 4 stays within the stock and
            // the save goes through.
            f->meIlosc->setValue(4);
            zrzut(w, "mfg_forma_wydania");
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            auto *okno = qobject_cast<TxfrLista *>(w);
            // If the save was refused the form is still in front; the failure then prints its
            // class and the recorded messages.
            ASSERT_NE(okno, nullptr) << w->metaObject()->className() << " "
                                     << komunikaty.texts().join(u'|').toStdString();
            auto *lista = qobject_cast<TxfmListaBazowa *>(okno->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            wierszy = lista->tvMain->rowCount();
        })
        .press(QStringLiteral("btAnuluj"));
    const int kPrzr = IDX("MI_PRZR");
    TAppMapa parametry{{"TEMP_ID", "4242"}};
    AppIF->fmLista(kPrzr, false, kPrzr, kPrzr, &parametry, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    ASSERT_EQ(pracownicy.pokazane.size(), 1u);
    const int id = liczba(QStringLiteral("SELECT MAX(ID) FROM PRACOWNICY_REZERWACJE WHERE TEMP_ID = 4242"));
    // No order or item was chosen in the form, so both were stored as NULL and read -1; the last
    // value shows that the list's TEMP_ID reached the saved row.
    EXPECT_EQ(wydanie(id), QStringLiteral("%1 %2 1 -1 -1 4 0 4242").arg(z.prc).arg(z.r1));
    EXPECT_EQ(wierszy, 1);
}

// The same walk without a right: "Dodaj" asks for no worker, opens no form and saves nothing.
TEST_F(OknaPrzr, SpacerBezPrawaDodajNicNieZapisuje)
{
    Zlecenie z(QStringLiteral("PRZR-O4B"));
    // This overrides the rights given in SetUp, before the list window is opened.
    prawa(QString());
    OknoListyZastepca pracownicy(IDX("MI_PRC"));
    // A worker is ready to be chosen, so an empty record of the list means that nobody asked, not
    // that the choice was cancelled.
    pracownicy.klucz = z.prc;
    ModalDriver kierowca;
    QStringList okna;
    kierowca.then([&](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); })
        .press(QStringLiteral("sbDodaj"))
        .then([&](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); })
        .press(QStringLiteral("btAnuluj"));
    const int kPrzr = IDX("MI_PRZR");
    TAppMapa parametry{{"TEMP_ID", "4243"}};
    AppIF->fmLista(kPrzr, false, kPrzr, kPrzr, &parametry, nullptr);
    // The same class twice means that pressing "Dodaj" left the list window in front, with no form
    // over it.
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TxfrLista"}));
    EXPECT_TRUE(pracownicy.pokazane.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY_REZERWACJE WHERE TEMP_ID = 4243")), 0);
    // A single message is required first, because the next check reads element 0; the recorded
    // texts are printed if the count differs.
    ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_TRUE(komunikaty.texts()[0].contains(QStringLiteral("uprawnień"))) << komunikaty.texts()[0].toStdString();
}

// The form: its titles, type and warehouse fixed on a saved record, an inactive worker refused, the
// item picker setting the order, no order or item stored as NULL.
TEST_F(OknaPrzr, FormaWydania)
{
    Zlecenie z(QStringLiteral("PRZR-O5"));
    const int nieaktywny = nowyKlucz("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NIEAKTYWNY) VALUES (%1, 'PRC-NIE', 1)").arg(nieaktywny));
    const int kPrzr = IDX("MI_PRZR");
    {
        TAppMapa w{{"FK_PRZR_PRC", QString::number(z.prc)}};
        TAppMapa p;
        TfrPrzrEdc f(kPrzr, false, QStringLiteral("0"), &w, &p, nullptr);
        // The form is not opened by the application here, so the three preparing calls are made by
        // hand, in this order, before its state is read.
        f.Inicjalizuj();
        f.AfterCreate();
        f.BeforeShow();
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWE WYDANIE SUROWCÓW · "));
        EXPECT_TRUE(f.rgTyp->isEnabled());
        EXPECT_TRUE(f.cbFk_Przr_Mgz->isEnabled());
        OknoListyZastepca pracownicy(IDX("MI_PRC"));
        // The list is asked for active workers only but still answers with an inactive one, so the
        // refusal must come from the form's own check.
        pracownicy.klucz = nieaktywny;
        f.edFk_Przr_PrcPropertiesButtonClick(0);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można przydzielić nieaktywnego pracownika.")});
        // A refused choice leaves the worker chosen before in place.
        EXPECT_EQ(f.Pracownik->GetId(), z.prc);
        EXPECT_EQ(pracownicy.pokazane.at(0), (TAppMapa{{"_@NO_DETAILS", "1"}, {"TYLKO_AKTYWNI", "1"}}));
        OknoListyZastepca pozycje(IDX("MI_ZPRPZ"));
        pozycje.klucz = z.p.id;
        f.edFk_Przr_ZprpzPropertiesButtonClick(0);
        EXPECT_EQ(f.Pozycja->GetId(), z.p.id);
        // Only the item was picked; the form took over the order that the item belongs to.
        EXPECT_EQ(f.Zlecenie->GetId(), z.zpr);
        // Button 0 opens the picker and button 1 empties the field. Both fields are emptied, since
        // picking the item had filled the order too.
        f.edFk_Przr_ZprpzPropertiesButtonClick(1);
        f.edFk_Przr_ZprPropertiesButtonClick(1);
        TAppMapa wartosci;
        f.WczytajWartosci(&wartosci);
        // The marker "_@NULL" is expected in place of 0, so a hand-out without an order is not
        // stored as pointing to key 0.
        EXPECT_EQ(wartosci.at(QStringLiteral("FK_PRZR_ZPR")), QStringLiteral("_@NULL"));
        EXPECT_EQ(wartosci.at(QStringLiteral("FK_PRZR_ZPRPZ")), QStringLiteral("_@NULL"));
        // No TEMP_ID was given to the form, so it falls back to 0.
        EXPECT_EQ(wartosci.at(QStringLiteral("TEMP_ID")), QStringLiteral("0"));
        EXPECT_EQ(wartosci.at(QStringLiteral("TYP")), QStringLiteral("0"));
    }
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY_REZERWACJE (ID, FK_PRZR_PRC, FK_PRZR_PRD, FK_PRZR_MGZ, ILOSC, TYP) "
                           "VALUES (NEXT VALUE FOR G_PRZR_ID, %1, %2, 1, 1, 2)")
                .arg(z.prc)
                .arg(z.r1));
    const QString id = wartosc(QStringLiteral("SELECT MAX(ID) FROM PRACOWNICY_REZERWACJE")).toString();
    TAppMapa w;
    TAppMapa p;
    // With the edit flag set and a real key, the form loads the saved return, and its type and
    // warehouse can no longer be changed.
    TfrPrzrEdc f(kPrzr, true, id, &w, &p, nullptr);
    f.Inicjalizuj();
    f.AfterCreate();
    f.BeforeShow();
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA WYDANIA SUROWCÓW · "));
    EXPECT_FALSE(f.rgTyp->isEnabled());
    EXPECT_FALSE(f.cbFk_Przr_Mgz->isEnabled());
}

// A refused save keeps the form open with its message: no worker chosen (the choice cancelled).
TEST_F(OknaPrzr, OdmowaZostawiaFormeOtwarta)
{
    Zlecenie z(QStringLiteral("PRZR-O6"));
    // klucz is left unset, so the question about the worker ends as cancelled and the form opens
    // without one.
    OknoListyZastepca pracownicy(IDX("MI_PRC"));
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))
        .then([&](QWidget *w) {
            okno(w);
            auto *f = qobject_cast<TfrPrzrEdc *>(w);
            ASSERT_NE(f, nullptr);
            // Material, warehouse and quantity are all valid, so the missing worker is the only
            // reason left for refusing the save.
            f->Surowiec->ChangeId(z.r1);
            f->Magazyn->ChangeId(1);
            f->meIlosc->setValue(1);
        })
        .press(QStringLiteral("btZatwierdz"))
        .then(okno)
        .press(QStringLiteral("btAnuluj"))
        .then(okno)
        .press(QStringLiteral("btAnuluj"));
    const int kPrzr = IDX("MI_PRZR");
    TAppMapa parametry{{"TEMP_ID", "4343"}};
    AppIF->fmLista(kPrzr, false, kPrzr, kPrzr, &parametry, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    // The form appears twice: once when opened and once more after the refused save. The first
    // "btAnuluj" then closes it and the second closes the list.
    EXPECT_EQ(okna, (QStringList{"TxfrLista", "TfrPrzrEdc", "TfrPrzrEdc", "TxfrLista"}));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano pracownika.")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY_REZERWACJE WHERE TEMP_ID = 4343")), 0);
}
