// SPDX-License-Identifier: GPL-3.0-or-later
// The subscription windows offscreen on the test program's database: the editor's frequency and day
// lists (new, clone, stored quarterly and monthly rows), the service choice filling name, quantity and
// unit, a refused save keeping the form open; the list's "Wystaw dokumenty" and its two tabs; the
// issued documents' edit, delete, approve and print reaching the document logic with the document's
// key. Pictures go to TARVO_SCREENSHOTS.

#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "SalTestSupport.h"
#include "ufmAbn2KntLst.h"
#include "ufmAbnLst.h"
#include "ufmDewAbnLst.h"
#include "ufrAbn2KntEdc.h"
#include "ufrAbnEdc.h"
#include "ufrOkrEdc.h"
#include "uvynDbControls2.h"
#include "uvynZakladki.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace okna_abonamentow_test {

using namespace sal_test;
using vyn::rtl::MessageAnswer;

// Reaches the Qt combo box inside the field, where the tests read and set the index. The cast
// gives null when the input widget is of another kind; pozycje() then returns an empty list, but
// direct users don't check.
QComboBox *lista(vyn::widgets::ComboBoxEdit *pole)
{
    return qobject_cast<QComboBox *>(pole->inputWidget());
}

QStringList pozycje(vyn::widgets::ComboBoxEdit *pole)
{
    QStringList w;
    if (QComboBox *c = lista(pole))
        for (int i = 0; i < c->count(); ++i)
            w << c->itemText(i);
    return w;
}

// A service sold by 2 of the first unit, and a payment method; made once.
struct Dane
{
    int usluga = 0;
    int platnosc = 0;
    QString jm;
};

// The static is filled by the lambda on the first call, and later calls return the same keys, so
// tests share one service and one payment method. The first call writes to the database, which
// must be open by then; the fixture's SetUp makes that call.
const Dane &dane()
{
    static const Dane d = [] {
        Dane w;
        w.usluga = klucz("G_PRD_ID");
        // INSERT from SELECT MIN(ID) takes the first unit of measure without knowing its key.
        // SPRZEDAWAC_PO is 2, the quantity the editor later has to show.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, USLUGA, FK_JM, SPRZEDAWAC_PO, FK_SVT_SPRZEDAZ) "
                               "SELECT %1, 'OKN%1', 'Serwis okien', 1, MIN(ID), 2, 1 FROM JM")
                    .arg(w.usluga));
        // The insert gives the unit's key alone, so its symbol is read back from the product row,
        // where the form's label is expected to match it.
        w.jm = wartoscZBazy(QStringLiteral("SELECT RD_JM_SYMBOL FROM PRODUKTY WHERE ID = %1").arg(w.usluga)).toString();
        // MATCHING on list and product makes this safe to meet an existing price: that row is set
        // to 80, otherwise a new one is added.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE "
                               "FOR G_CEN_ID, 1, %1, 80, 80) MATCHING (FK_CNN, FK_PRD)")
                    .arg(w.usluga));
        w.platnosc = klucz("G_SZP_ID");
        wykonaj(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY) "
                               "VALUES (%1, 'OKN_%1', 'Przelew 7', 7)")
                    .arg(w.platnosc));
        return w;
    }();
    return d;
}

// A stored subscription of the kind and day; its key.
int abonament(int okres, int dzien, const char *seria = "OK")
{
    // okres is the kind of period, 0 weekly, 1 monthly, 2 quarterly, and dzien the day within it,
    // so (2, 45) is the 45th day of the quarter. The %M in the name is no marker for QString::arg,
    // which needs a digit, and is stored as written.
    const int id = klucz("G_ABN_ID");
    wykonaj(QStringLiteral("INSERT INTO ABONAMENTY (ID, FK_PRD, KOD, NAZWA, OKRES, OKRES_SZCZEGOLY, SYGNATURA, FK_SZP, "
                           "ILOSC) VALUES (%1, %2, 'OK%1', 'Okna %M', %3, %4, '%5', %6, 1)")
                .arg(id)
                .arg(dane().usluga)
                .arg(okres)
                .arg(dzien)
                .arg(QLatin1String(seria))
                .arg(dane().platnosc));
    return id;
}

// A contractor on the base price list subscribed from DATA_OD to DATA_DO; the contractor's key.
int abonent(int abn, const char *od, const char *doDnia)
{
    // The key goes into the code and the name too, 'Odbiorca 57' for key 57, so a test can work
    // out the buyer's name from FK_KNT alone.
    const int knt = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, FK_CNN) VALUES (%1, 'OA%1', 'Odbiorca %1', 1)")
                .arg(knt));
    wykonaj(QStringLiteral("INSERT INTO ABN_2_KNT (ID, FK_ABN, FK_KNT, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR "
                           "G_ABN2KNT_ID, %1, %2, '%3', '%4')")
                .arg(abn)
                .arg(knt)
                .arg(QLatin1String(od), QLatin1String(doDnia)));
    return knt;
}

// The product list in choose mode answered with the key; what it was given noted.
struct WyborProduktu
{
    // The lambda captures this and writes into the object, so the object must not be moved or
    // copied while the replacement is in place.
    explicit WyborProduktu(int klucz)
        : zastepca(AppIF->ListWindows, AppIF->IConst(QStringLiteral("MI_PRD")),
                   [this, klucz](bool wybierz, int, int, TAppMapa *p, QWidget *) {
                       parametry = p ? *p : TAppMapa();
                       ++otwarcia;
                       // The key is the answer in choose mode alone; a list opened just for
                       // viewing gives 0, as if nothing was picked.
                       return wybierz ? klucz : 0;
                   })
    {}
    int otwarcia = 0;
    TAppMapa parametry;
    // Declared last, so it is built after the fields the lambda writes to and destroyed before
    // them.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};

// The document logic on its own table for the test's life: slots 0, 5 and 15, Edytuj and Usun noted.
struct DokumentyNagrywajace : TLog
{
    struct Wywolanie
    {
        int slot;
        int id;
    };
    // Puts itself into the MI_DEW entry of the logic table, so code that looks the document logic
    // up there gets this object. Operations are noted with their slot and key before any answer is
    // worked out.
    DokumentyNagrywajace() : TLog(IDX("MI_DEW")), zastepca(AppIF->Logs, IDX("MI_DEW"), this)
    {
        UstawPrawa(QStringLiteral("UPR_SPR_WDK"));
        // In these tests slot 0 is approving, 5 printing and 15 the action after an approval. The
        // slot is captured by value, so each handler keeps its own number after the loop ends.
        for (const int slot : {0, 5, 15})
            UstawOperacje(slot, [this, slot](TAppMapa *, QWidget *, int id, TAppMapa *w) {
                wywolania.push_back({slot, id});
                // A test sets odpowiedz to choose the result or to change the database as the real
                // operation would; without it the answer is 0.
                return odpowiedz ? odpowiedz(slot, id, w) : 0;
            });
    }
    // Opens no form: it notes the key and answers 1, which the list must pass on to its caller.
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        edycje.push_back(id);
        return 1;
    }
    // Deletes nothing from the database; the key is noted as text, the form in which it arrives.
    int Usun(const QString &pk, TAppMapa *) override
    {
        usuniecia << pk;
        return 1;
    }
    std::function<int(int slot, int id, TAppMapa *wynik)> odpowiedz;
    std::vector<Wywolanie> wywolania;
    std::vector<int> edycje;
    QStringList usuniecia;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

// Fixes the program's day and the user's rights for the window tests, so dates worked out from
// "today" don't depend on when the tests run.
class OknaAbonamentow : public ListaTest
{
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        dane();
        prawa(QStringLiteral("UPR_SPR UPR_SPR_WDK"));
        // 10 May 2013, noon. The expected terms and the count of issued documents are worked out
        // from this day; moving it changes them.
        AppData->Data = QDateTime(QDate(2013, 5, 10), QTime(12, 0));
    }
    // Puts the real time back, since AppData is shared and a later test would otherwise still see
    // 2013. This also undoes the days set inside a test.
    void TearDown() override { AppData->Data = QDateTime::currentDateTime(); }
    TLog *logika() const { return AppIF->Logs.Val(IDX("MI_ABN")); }
};

// Opens the editor once per case as new, clone or edit, and compares the title, the frequency, the
// day list and the chosen day with the table.
TEST_F(OknaAbonamentow, TheEditorShowsTheFrequencyAndItsDays)
{
    const int tygodniowy = abonament(0, 3);
    const int kwartalny = abonament(2, 45);
    const int miesieczny = abonament(1, 20);
    enum class Tryb { Nowy, Klon, Edycja };
    // dni is both the length of the day list and its last entry: 7 for a week, 31 for a month, 92
    // for the longest quarter. A clone does not take over the frequency: the weekly source still
    // opens as monthly, day 1. Switching from monthly to weekly sets the day back to 1, as 20 is
    // not among the 7 days.
    const struct
    {
        const char *opis;
        Tryb tryb;
        int id;
        int zmienNa;   // -1: the frequency left as shown
        const char *okres;
        int dni;
        const char *dzien;
        const char *opisDnia;
        const char *tytul;
    } przypadki[] = {
        {"new", Tryb::Nowy, 0, -1, "Co miesiąc", 31, "1", "dzień miesiąca", " · NOWY ABONAMENT · "},
        {"clone of a weekly one", Tryb::Klon, tygodniowy, -1, "Co miesiąc", 31, "1", "dzień miesiąca",
         " · NOWY ABONAMENT · "},
        {"stored quarterly on day 45", Tryb::Edycja, kwartalny, -1, "Co kwartał", 92, "45", "dzień kwartału",
         " · EDYCJA ABONAMENTU · "},
        {"stored monthly day 20 switched to weekly", Tryb::Edycja, miesieczny, 0, "Co tydzień", 7, "1",
         "dzień tygodnia", " · EDYCJA ABONAMENTU · "},
        {"stored weekly on day 3", Tryb::Edycja, tygodniowy, -1, "Co tydzień", 7, "3", "dzień tygodnia",
         " · EDYCJA ABONAMENTU · "},
    };
    DialogAnswers odpowiedzi;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The handler is queued before the window is opened, because the call below does not
        // return until the form is closed. A failed ASSERT leaves just this lambda, not the test.
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrAbnEdc *>(okno);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QString::fromUtf8(p.tytul));
            // The change is made before anything is read, so the day list and its label are
            // checked as rebuilt for the new frequency.
            if (p.zmienNa >= 0)
                lista(f->cbOkres)->setCurrentIndex(p.zmienNa);
            EXPECT_EQ(lista(f->cbOkres)->currentText(), QString::fromUtf8(p.okres));
            const QStringList dni = pozycje(f->cbOkresSzczegoly);
            ASSERT_EQ(dni.size(), p.dni);
            EXPECT_EQ(dni.front(), QStringLiteral("1"));
            EXPECT_EQ(dni.back(), QString::number(p.dni));
            EXPECT_EQ(lista(f->cbOkresSzczegoly)->currentText(), QLatin1String(p.dzien));
            EXPECT_EQ(f->laOpis->text(), QString::fromUtf8(p.opisDnia));
            // The hidden field carries the frequency as a number, equal to the combo box's index;
            // it has to follow a switch made in the box.
            EXPECT_EQ(f->edOkres->text(), QString::number(lista(f->cbOkres)->currentIndex()));
            EXPECT_FALSE(f->edOkres->isVisibleTo(f));
            if (p.tryb == Tryb::Edycja && p.id == kwartalny)
                zrzut(f, "abonament_edycja.png");
            f->btAnuluj->setFocus();
            f->btAnulujClick();
        });
        // Fresh maps for each case, so values left by one window can't fill the next one.
        TAppMapa params;
        TAppMapa wartosci;
        if (p.tryb == Tryb::Nowy)
            logika()->Dodaj(&params, &wartosci, host.get());
        else if (p.tryb == Tryb::Klon)
            logika()->Klonuj(p.id, &params, &wartosci, host.get());
        else
            logika()->Edytuj(p.id, &params, &wartosci, host.get());
    }
    // The form's checks all live in the handlers, so a window that never opened would otherwise
    // pass unnoticed.
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
}

// One stay in the form covers the service choice, a refused save and a good one; the row is then
// read back from the database.
TEST_F(OknaAbonamentow, TheServiceChoiceFillsTheLineAndARefusedSaveKeepsTheForm)
{
    WyborProduktu wybor(dane().usluga);
    DialogAnswers odpowiedzi;
    int wynik = 0;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrAbnEdc *>(okno);
        ASSERT_NE(f, nullptr);
        f->edKod->setText(QStringLiteral("OKNA-Q"));
        f->edSygnatura->setText(QStringLiteral("OQ"));
        // Typed before the service is chosen, to show that the choice replaces a name already
        // entered.
        f->edNazwa->setText(QStringLiteral("wpisana nazwa"));
        f->edFk_PrdClick();
        EXPECT_EQ(wybor.otwarcia, 1);
        // These parameters ask the list for services and for items without stock, with its details
        // hidden.
        for (const char *k : {"_@HIDE_DETAILS", "TYLKO_NIESTANOWY", "TYLKO_USLUGA"})
            EXPECT_EQ(AppLog::vynValue(&wybor.parametry, QLatin1String(k)), QStringLiteral("1")) << k;
        EXPECT_EQ(f->Usluga()->GetId(), dane().usluga);
        EXPECT_EQ(f->edNazwa->text(), QStringLiteral("Serwis okien"));
        // The quantity comes from the product's SPRZEDAWAC_PO, set to 2 in dane().
        EXPECT_EQ(f->ceIlosc->value().toDouble(), 2.0) << f->ceIlosc->text().toStdString();
        EXPECT_EQ(f->laJm->text(), dane().jm);
        // Guards the comparison above: two empty texts would match and prove nothing.
        EXPECT_FALSE(dane().jm.isEmpty());
        // An empty name is refused with its message; the form stays with what was entered.
        f->edNazwa->setText(QString());
        // The click returns with the form still open, so the same handler can correct the name and
        // try again.
        f->btZatwierdz->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(komunikaty.texts().value(0), QStringLiteral("Proszę o wpisanie nazwy abonamentu!"));
        EXPECT_EQ(f->edKod->text(), QStringLiteral("OKNA-Q"));
        f->edNazwa->setText(QStringLiteral("Okna %M %R"));
        // Index 2 is quarterly. The frequency goes first, because changing it rebuilds the day
        // list and sets the day to 1; index 44 is then day 45, as the list starts at 1.
        lista(f->cbOkres)->setCurrentIndex(2);
        lista(f->cbOkresSzczegoly)->setCurrentIndex(44);
        zrzut(f, "abonament_nowy.png");
        f->btZatwierdz->click();
    });
    TAppMapa params;
    TAppMapa wartosci;
    wynik = logika()->Dodaj(&params, &wartosci, host.get());
    ASSERT_GT(wynik, 0) << komunikaty.texts().join(u'|').toStdString();
    // One joined text checks the row at once; a NULL in any column would make the whole text NULL
    // and fail. The cast drops the decimals of the quantity. The payment method was not touched in
    // the form and is expected as key 1.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT KOD || '|' || SYGNATURA || '|' || NAZWA || '|' || FK_PRD || '|' || "
                                          "OKRES || '|' || OKRES_SZCZEGOLY || '|' || CAST(ILOSC AS INTEGER) || '|' || "
                                          "FK_SZP FROM ABONAMENTY WHERE ID = %1")
                               .arg(wynik))
                  .toString(),
              QStringLiteral("OKNA-Q|OQ|Okna %M %R|%1|2|45|2|1").arg(dane().usluga));
    EXPECT_EQ(odpowiedzi.pending(), 0);
}

// Walks through the list as a user would: an empty list, the current subscription with its
// subscribers, issuing, issuing again, and a change to another subscription.
TEST_F(OknaAbonamentow, TheListIssuesTheCurrentSubscriptionsDocumentsAndShowsThemOnItsTab)
{
    // Rows left by earlier tests would keep the list from being empty, so they go first.
    wykonaj(QStringLiteral("DELETE FROM ABONAMENTY"));
    // An empty list: the button does nothing.
    {
        // The block closes this first list before the real one is opened.
        auto pusta = otworz<TfmAbnLst>("MI_ABN", {}, IDX("MI_ABN"));
        ASSERT_NE(pusta, nullptr);
        pusta->Refresh(0);
        pusta->sbDokumentyDlaAbonamentu->click();
        EXPECT_EQ(komunikaty.count(), 0);
    }
    // A second subscription of the same kind and day with a subscriber of its own. Its documents
    // would be due as well, so it shows that the button works for the current row alone.
    const int inny = abonament(1, 15, "OI");
    abonent(inny, "2013-01-01", "2013-12-31");
    const int abn = abonament(1, 15, "OL");
    const int pierwszy = abonent(abn, "2013-01-01", "2013-06-30");
    const int drugi = abonent(abn, "2013-01-01", "2013-06-30");
    auto lista = otworz<TfmAbnLst>("MI_ABN", {}, IDX("MI_ABN"));
    ASSERT_NE(lista, nullptr);
    lista->resize(1100, 600);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ABONAMENTY · "));
    EXPECT_EQ(lista->sbDokumentyDlaAbonamentu->text(), QStringLiteral("Wystaw dokumenty"));
    EXPECT_EQ(lista->sbDokumentyDlaAbonamentu->toolTip(), QStringLiteral("Wystaw dokumenty dla abonamentu"));
    // Puts the focus on the row with this key; the button takes its subscription from there, so
    // the next line must hold before any click.
    lista->Refresh(abn);
    ASSERT_EQ(lista->BiezaceId(), abn);
    // The text is put together from OKRES 1 and OKRES_SZCZEGOLY 15.
    EXPECT_EQ(lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("tvMainCZESTOTLIWOSC")).toString(),
              QStringLiteral("Co miesiąc, dzień 15"));
    // The list's own captions in its header.
    {
        // The captions are read from the Qt table inside the grid. If none is found the list stays
        // empty and the checks below fail, with the captions found printed in the message.
        QStringList naglowki;
        if (const auto *tabela = lista->tvMain->findChild<QTableView *>())
            for (int c = 0; c < tabela->model()->columnCount(); ++c)
                naglowki << tabela->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_TRUE(naglowki.contains(QStringLiteral("kod abonamentu"))) << naglowki.join(u'|').toStdString();
        EXPECT_TRUE(naglowki.contains(QStringLiteral("Sposób zapłaty"))) << naglowki.join(u'|').toStdString();
    }
    EXPECT_EQ(lista->pcDetails->tabText(0), QStringLiteral("Kontrahenci"));
    EXPECT_EQ(lista->pcDetails->tabText(1), QStringLiteral("Dokumenty"));
    EXPECT_EQ(lista->pcDetails->currentIndex(), 0);
    // The frames under the tabs may not have been made yet; without them there would be no
    // Zakladki to refresh.
    if (!lista->Zakladki)
        lista->RamkiZalezne();
    ASSERT_NE(lista->Zakladki, nullptr);
    // Loads the tab explicitly, so the test doesn't wait for events that a visible window would
    // get.
    lista->Zakladki->Odswiez(0);
    auto *abonenci = dynamic_cast<TfmAbn2KntLst *>(lista->Zakladki->Lista(0));
    ASSERT_NE(abonenci, nullptr);
    EXPECT_EQ(parametr(*abonenci, QStringLiteral("_@TITLE")), QStringLiteral(" · KONTRAHENCI · "));
    // Two, not three: the subscriber of the other subscription is filtered out.
    EXPECT_EQ(klucze(*abonenci).size(), 2);
    EXPECT_FALSE(abonenci->sbKlonuj->isVisibleTo(abonenci));

    // Issued from today (10 May) to the end of June: 15 May and 15 June for each.
    komunikaty.clear();
    lista->sbDokumentyDlaAbonamentu->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wystawiono 4 dokumenty dla abonamentu Okna %M")});
    // Counts in the database as well, so the message alone is not taken as proof. Two dates for
    // two contractors make 4.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ABN WHERE FK_ABN = %1 AND FK_KNT IN (%2, %3)")
                         .arg(abn)
                         .arg(pierwszy)
                         .arg(drugi)),
              4);
    // The buyer's name is on each document's header.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ABN WHERE FK_ABN = %1 AND KNT_NAZWA = 'Odbiorca ' || "
                                    "FK_KNT")
                         .arg(abn)),
              4);
    lista->pcDetails->setCurrentIndex(1);
    lista->Zakladki->Odswiez(1);
    auto *dokumenty = dynamic_cast<TfmDewAbnLst *>(lista->Zakladki->Lista(1));
    ASSERT_NE(dokumenty, nullptr);
    EXPECT_EQ(parametr(*dokumenty, QStringLiteral("_@TITLE")), QStringLiteral(" · WYSTAWIONE DOKUMENTY · "));
    EXPECT_EQ(klucze(*dokumenty).size(), 4);

    // Run again: nothing is due, the message says so and the documents stay.
    komunikaty.clear();
    lista->sbDokumentyDlaAbonamentu->click();
    // The noun follows the Polish plural: 4 dokumenty, 0 dokumentów and, in the next test, 1
    // dokument.
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wystawiono 0 dokumentów dla abonamentu Okna %M")});
    EXPECT_EQ(lista->BiezaceId(), abn);
    // The frame is the same object after a refresh, so the pointer taken earlier is used again to
    // count its rows.
    lista->Zakladki->Odswiez(1);
    EXPECT_EQ(klucze(*dokumenty).size(), 4);
    // The other subscription's tab shows none of them.
    lista->Refresh(inny);
    ASSERT_EQ(lista->BiezaceId(), inny);
    // The tab has to be loaded again after the current row changes; the empty result below shows
    // that it follows the new key.
    lista->Zakladki->Odswiez(1);
    EXPECT_TRUE(klucze(*dokumenty).isEmpty());
    // The pictures last: showing the list runs the event loop.
    lista->Refresh(abn);
    lista->pcDetails->setCurrentIndex(1);
    lista->Zakladki->Odswiez(1);
    zrzut(lista.get(), "abonamenty_dokumenty.png");
    lista->pcDetails->setCurrentIndex(0);
    lista->Zakladki->Odswiez(0);
    zrzut(lista.get(), "abonamenty_kontrahenci.png");
}

// Issues one real document, then swaps the document logic for a recorder and checks which calls
// the list's buttons make, with which key and in what order.
TEST_F(OknaAbonamentow, IssuedDocumentsGoToTheDocumentLogic)
{
    const int abn = abonament(1, 15, "OD");
    // The term ends on 31 May, so from 10 May just the 15th of May falls due and exactly one
    // document is issued.
    abonent(abn, "2013-01-01", "2013-05-31");
    TAppMapa brak;
    komunikaty.expect(QStringLiteral("Wystawiono 1 dokument dla abonamentu Okna %M"));
    // Issues through the operation that belongs to MI_ABN, without a window; 1 means it succeeded.
    ASSERT_EQ(TLog::OperacjaObiektu(IDX("MI_ABN"), 0, &brak, nullptr, abn, nullptr), 1);
    const int dew = liczba(QStringLiteral("SELECT ID FROM V_DEW_ABN WHERE FK_ABN = %1").arg(abn));
    ASSERT_GT(dew, 0);
    komunikaty.clear();

    // Made after the document exists. From here on a lookup of MI_DEW finds the recorder.
    DokumentyNagrywajace logikaDokumentow;
    // Captured by reference, so the test can turn the refusal, -1, into an approval between two
    // clicks.
    int odpowiedzZatwierdzenia = -1;
    // For an approval the handler also moves the document to status 2, as the list reads the
    // status from the database. The context variable, '57:2' for document 57, lives in the
    // transaction, so it is set in the same block as the update.
    logikaDokumentow.odpowiedz = [&](int slot, int id, TAppMapa *) {
        if (slot == 0 && odpowiedzZatwierdzenia > 0)
            wykonaj(
                QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN Z = RDB$SET_CONTEXT('USER_TRANSACTION', "
                               "'STN_DEW', '%1:2'); UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1; END")
                    .arg(id));
        return slot == 0 ? odpowiedzZatwierdzenia : 1;
    };
    // The list starts under the key 0, which matches no subscription, so it opens without rows.
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ABN")},
               {QStringLiteral("_@FK_VALUE"), QStringLiteral("0")}};
    auto lista = otworz<TfmDewAbnLst>("MI_DEWABN", p, IDX("MI_DEWABN"));
    ASSERT_NE(lista, nullptr);
    lista->resize(1000, 400);
    EXPECT_FALSE(lista->sbDodaj->isVisibleTo(lista.get()));
    EXPECT_FALSE(lista->sbKlonuj->isVisibleTo(lista.get()));
    EXPECT_TRUE(lista->sbDrukuj->isVisibleTo(lista.get()));
    EXPECT_EQ(lista->sbZatwierdzDokument->toolTip(), QStringLiteral("Zatwierdź dokument"));
    // No current row: nothing reaches the document logic.
    lista->Refresh(0);
    // Both buttons have to check for a current row on their own; otherwise a call with no valid
    // key would be noted.
    lista->sbZatwierdzDokument->click();
    lista->sbDrukuj->click();
    EXPECT_TRUE(logikaDokumentow.wywolania.empty());

    // The filter is moved to the subscription before the refresh, because the document can't be
    // found while the list still shows key 0.
    lista->ChangeFkValue(QString::number(abn));
    lista->Refresh(dew);
    ASSERT_EQ(lista->BiezaceId(), dew);
    // Reads the cell the user sees, not the table, so it also shows whether the list was
    // refreshed.
    auto status = [&] {
        return lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("tvMainSTATUS")).toInt();
    };
    EXPECT_EQ(status(), 1);
    // A refusal: the row refreshed, no after-approval action.
    lista->sbZatwierdzDokument->click();
    // One call and no more: after a refusal slot 15 must stay silent.
    ASSERT_EQ(logikaDokumentow.wywolania.size(), 1u);
    EXPECT_EQ(logikaDokumentow.wywolania[0].slot, 0);
    EXPECT_EQ(logikaDokumentow.wywolania[0].id, dew);
    // Approved: the row shows it, then the after-approval action with the key.
    odpowiedzZatwierdzenia = 1;
    lista->sbZatwierdzDokument->click();
    // Three in all: the refused approval, the accepted one and the action that follows it. The
    // index 2 below is therefore that action.
    ASSERT_EQ(logikaDokumentow.wywolania.size(), 3u);
    EXPECT_EQ(logikaDokumentow.wywolania[2].slot, 15);
    EXPECT_EQ(logikaDokumentow.wywolania[2].id, dew);
    EXPECT_EQ(status(), 2);
    zrzut(lista.get(), "abonament_dokumenty_zatwierdzony.png");
    lista->sbDrukuj->click();
    ASSERT_EQ(logikaDokumentow.wywolania.size(), 4u);
    // Printing goes straight to slot 5 with the same key.
    EXPECT_EQ(logikaDokumentow.wywolania[3].slot, 5);
    EXPECT_EQ(logikaDokumentow.wywolania[3].id, dew);
    TAppMapa wartosci;
    TAppMapa parametry;
    EXPECT_EQ(lista->EdytujRekord(&wartosci, &parametry), 1);
    EXPECT_EQ(logikaDokumentow.edycje, std::vector<int>{dew});
    // The answer is given ahead, because the question appears inside the delete call and has to be
    // answered before that returns.
    komunikaty.expect(QStringLiteral("Czy na pewno usunąć wskazany rekord?"), MessageAnswer::Yes);
    EXPECT_EQ(lista->UsunRekord(dew, &parametry), 1) << komunikaty.texts().join(u'|').toStdString();
    // The key passes from a number to text on its way to Usun.
    EXPECT_EQ(logikaDokumentow.usuniecia, QStringList{QString::number(dew)});
}


// The contractor list in choose mode answered with the first key; several keys also left as a
// multi-selection leaves them.
struct WyborKontrahentow
{
    // The keys are captured by value, so the lambda doesn't depend on the caller's list.
    explicit WyborKontrahentow(QList<int> klucze)
        : zastepca(AppIF->ListWindows, AppIF->IConst(QStringLiteral("MI_KNT")),
                   [klucze](bool wybierz, int, int, TAppMapa *p, QWidget *) {
                       if (!wybierz || klucze.isEmpty())
                           return 0;
                       // For keys 11 and 12 the map gets "_@PK_LIST" = "11,12" and "_@MULTISELECT"
                       // = "1", and the result is 11. With one key the map is left alone, which is
                       // how the caller tells the two cases apart.
                       if (klucze.size() > 1 && p) {
                           QStringList t;
                           for (const int k : klucze)
                               t << QString::number(k);
                           (*p)[QStringLiteral("_@PK_LIST")] = t.join(u',');
                           (*p)[QStringLiteral("_@MULTISELECT")] = QStringLiteral("1");
                       }
                       return klucze.front();
                   })
    {}
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};

// Puts the contractor on price list 1, the one for which dane() sets the service's price.
int kontrahent()
{
    const int knt = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, FK_CNN) VALUES (%1, 'OE%1', 'Edycja %1', 1)")
                .arg(knt));
    return knt;
}

// Gives the stored term of one contractor on one subscription as "2013-05-10|2013-07-10", ready to
// compare with a literal.
QString daty(int abn, int knt)
{
    return wartoscZBazy(
               QStringLiteral("SELECT CAST(DATA_OD AS VARCHAR(10)) || '|' || CAST(DATA_DO AS VARCHAR(10)) FROM "
                              "ABN_2_KNT WHERE FK_ABN = %1 AND FK_KNT = %2")
                   .arg(abn)
                   .arg(knt))
        .toString();
}

// The end date is today moved on by the number of periods. The editor must propose it, and a save
// without changes must store it.
TEST_F(OknaAbonamentow, ANewSubscriberEndsAfterTheSubscriptionsPeriods)
{
    // Twelve months from 31 January keep the 31st. One quarter from 30 November would be 30
    // February, so it becomes the 28th. Three weeks are 21 days, 10 to 31 May. A kind outside the
    // known ones adds nothing, so the end equals the start whatever the count.
    const struct
    {
        const char *opis;
        int okres;
        int okresow;
        QDate dzis;
        const char *koniec;
    } przypadki[] = {
        {"monthly 12 from 31 January", 1, 12, QDate(2013, 1, 31), "2014-01-31"},
        {"quarterly 1 from 30 November", 2, 1, QDate(2013, 11, 30), "2014-02-28"},
        {"weekly 3", 0, 3, QDate(2013, 5, 10), "2013-05-31"},
        {"a kind outside 0-3", 5, 4, QDate(2013, 5, 10), "2013-05-10"},
    };
    TLog *abonenci = AppIF->Logs.Val(IDX("MI_ABN2KNT"));
    ASSERT_NE(abonenci, nullptr);
    DialogAnswers odpowiedzi;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Set before the editor opens, since the start date is taken from the program's day.
        AppData->Data = QDateTime(p.dzis, QTime(10, 0));
        const int abn = abonament(p.okres, 1);
        // abonament() leaves the number of periods out, so it is written here, before the editor
        // reads it.
        wykonaj(QStringLiteral("UPDATE ABONAMENTY SET ILOSC_OKRESOW = %1 WHERE ID = %2").arg(p.okresow).arg(abn));
        const int knt = kontrahent();
        WyborKontrahentow wybor({knt});
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrAbn2KntEdc *>(okno);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY ... · "));
            EXPECT_EQ(f->Kontrahent()->GetId(), knt);
            EXPECT_EQ(f->Abonament()->GetId(), abn);
            // The subscription came in with FK_ABN, so it can't be changed in the form; the single
            // chosen contractor is shown.
            EXPECT_FALSE(f->lciAbn->isEnabled());
            EXPECT_TRUE(f->lcKnt->isVisibleTo(f));
            EXPECT_EQ(f->dtDataOd->value().toDate(), p.dzis);
            EXPECT_EQ(f->dtDataDo->value().toDate(), QDate::fromString(QLatin1String(p.koniec), Qt::ISODate));
            if (p.okres == 1)
                zrzut(f, "abonent_nowy.png");
            f->btZatwierdz->click();
        });
        TAppMapa params;
        TAppMapa wartosci{{QStringLiteral("FK_ABN"), QString::number(abn)}};
        EXPECT_GT(abonenci->Dodaj(&params, &wartosci, host.get()), 0) << komunikaty.texts().join(u'|').toStdString();
        // The start is today and the end the proposed date, now read from the table and not from
        // the form.
        EXPECT_EQ(daty(abn, knt), p.dzis.toString(Qt::ISODate) + u'|' + QLatin1String(p.koniec));
    }
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
}

// First adds two contractors through a single form, then edits one of the two rows, switching its
// price settings back and forth before saving.
TEST_F(OknaAbonamentow, SeveralContractorsAreSavedWithOneSettingAndAnExistingOneKeepsItsParties)
{
    TLog *abonenci = AppIF->Logs.Val(IDX("MI_ABN2KNT"));
    const int abn = abonament(1, 5);
    // Two monthly periods from 10 May give 10 July as the end for both contractors.
    wykonaj(QStringLiteral("UPDATE ABONAMENTY SET ILOSC_OKRESOW = 2 WHERE ID = %1").arg(abn));
    const QList<int> wybrani{kontrahent(), kontrahent()};
    WyborKontrahentow wybor(wybrani);
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrAbn2KntEdc *>(okno);
        ASSERT_NE(f, nullptr);
        // With several contractors no single one could be shown, so that part of the form is
        // hidden.
        EXPECT_FALSE(f->lcKnt->isVisibleTo(f));
        EXPECT_FALSE(f->lciAbn->isEnabled());
        zrzut(f, "abonenci_wielu.png");
        f->btZatwierdz->click();
    });
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_ABN"), QString::number(abn)}};
    EXPECT_GT(abonenci->Dodaj(&params, &wartosci, host.get()), 0) << komunikaty.texts().join(u'|').toStdString();
    for (const int knt : wybrani)
        EXPECT_EQ(daty(abn, knt), QStringLiteral("2013-05-10|2013-07-10")) << knt;

    // Edited: the parties fixed, the end date as stored; a gross list, then a net one, then back to the
    // contractor's list: saved without a list or an own price.
    const int brutto = klucz("G_CNN_ID");
    // The two lists differ in currency, 2 and 1, and in gross or net, so each switch must change
    // both labels.
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 2, 'OEB%1', 1)").arg(brutto));
    const int netto = klucz("G_CNN_ID");
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 1, 'OEN%1', 0)").arg(netto));
    const int a2k = liczba(
        QStringLiteral("SELECT ID FROM ABN_2_KNT WHERE FK_ABN = %1 AND FK_KNT = %2").arg(abn).arg(wybrani.front()));
    // Differs from the 10 July that would be worked out for a new row, so the form shows whether
    // it loads the stored date or computes it anew.
    wykonaj(QStringLiteral("UPDATE ABN_2_KNT SET DATA_DO = '2013-12-31' WHERE ID = %1").arg(a2k));
    const QString eur = wartoscZBazy(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = 2")).toString();
    const QString pln = wartoscZBazy(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = 1")).toString();
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrAbn2KntEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA · "));
        EXPECT_FALSE(f->cbFkKnt->isEnabled());
        EXPECT_FALSE(f->cbFkAbn->isEnabled());
        EXPECT_EQ(f->dtDataDo->value().toDate(), QDate(2013, 12, 31));
        EXPECT_FALSE(f->lcgCenaWlasna->isEnabled());
        // Choosing an own price is what opens the group; until then it is locked.
        f->rgCena->changeValue(1);
        EXPECT_TRUE(f->lcgCenaWlasna->isEnabled());
        QComboBox *cenniki = lista(f->cbCenniki);
        // The box is searched by the code, as the position of the new lists depends on what else
        // the database holds.
        cenniki->setCurrentIndex(cenniki->findText(QStringLiteral("OEB%1").arg(brutto)));
        EXPECT_EQ(f->Cennik()->GetId(), brutto);
        EXPECT_EQ(f->laCena->text(), QStringLiteral(" brutto"));
        EXPECT_EQ(f->laWaluta->text(), eur);
        EXPECT_EQ(f->laJm->text(), QStringLiteral("/ ") + dane().jm);
        cenniki->setCurrentIndex(cenniki->findText(QStringLiteral("OEN%1").arg(netto)));
        EXPECT_EQ(f->laCena->text(), QStringLiteral(" netto"));
        EXPECT_EQ(f->laWaluta->text(), pln);
        // Entered so that there is something to clear: the saved row must hold 0, not 12.5.
        f->edCenaWlasna->changeValue(12.5);
        zrzut(f, "abonent_edycja.png");
        // Going back locks the group and drops the chosen list, so its key reads 0.
        f->rgCena->changeValue(0);
        EXPECT_FALSE(f->lcgCenaWlasna->isEnabled());
        EXPECT_EQ(f->Cennik()->GetId(), 0);
        f->btZatwierdz->click();
    });
    TAppMapa p2;
    TAppMapa w2;
    EXPECT_GT(abonenci->Edytuj(a2k, &p2, &w2, host.get()), 0) << komunikaty.texts().join(u'|').toStdString();
    // COALESCE turns a missing price list into 0; a NULL would otherwise swallow the whole joined
    // text. The cast would show 12 if the own price had been kept.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT CENA || '|' || COALESCE(FK_CNN, 0) || '|' || CAST(CENA_WLASNA AS "
                                          "INTEGER) || '|' || FK_KNT || '|' || CAST(DATA_DO AS VARCHAR(10)) FROM "
                                          "ABN_2_KNT WHERE ID = %1")
                               .arg(a2k))
                  .toString(),
              QStringLiteral("0|0|0|%1|2013-12-31").arg(wybrani.front()));
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
}


// Tries the refusals one after another in the same open form, then enters valid data and checks
// the stored row.
TEST_F(OknaAbonamentow, ABillingPeriodNeedsItsNameNumberAndUnit)
{
    TLog *okresy = AppIF->Logs.Val(IDX("MI_OKR"));
    ASSERT_NE(okresy, nullptr);
    // The smallest key stands for any existing unit; the check after it stops the test if there is
    // none.
    const int jednostka = liczba(QStringLiteral("SELECT MIN(ID) FROM OKRESY_JEDNOSTKI"));
    ASSERT_GT(jednostka, 0);
    // The rows show the order of the rules: the name first, then the number, then the unit.
    // "Kwartał" with 0 and no unit complains about the number alone, and an empty name hides both
    // other faults. Just the missing unit is expected to move the focus.
    const struct
    {
        const char *opis;
        const char *nazwa;
        double liczba;
        bool zJednostka;
        const char *komunikat;
        bool fokusNaJednostce;
    } przypadki[] = {
        {"a name, the default number, no unit", "Kwartał", 1, false, "Proszę wybrać jednostkę czasu!", true},
        {"no units and no unit", "Kwartał", 0, false, "Proszę określić liczbę jednostek!", false},
        {"an empty name whatever else", "", 0, false, "Proszę o wpisanie nazwy abonamentu!", false},
        {"an empty name with the rest valid", "", 3, true, "Proszę określić nazwę okresu!", false},
    };
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrOkrEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY OKRES · "));
        EXPECT_EQ(f->meLiczba->value().toDouble(), 1.0);
        EXPECT_EQ(f->Jednostka()->GetId(), 0);
        for (const auto &p : przypadki) {
            SCOPED_TRACE(p.opis);
            komunikaty.clear();
            f->edNazwa->setText(QString::fromUtf8(p.nazwa));
            f->meLiczba->changeValue(p.liczba);
            if (p.zJednostka)
                f->Jednostka()->ChangeId(jednostka);
            else
                lista(f->cbFk_Ojd)->setCurrentIndex(-1);
            // A refused save leaves the form open, so the next case can go on in it.
            f->btZatwierdz->click();
            EXPECT_TRUE(f->isVisible());
            const QString oczekiwany = QString::fromUtf8(p.komunikat);
            // An empty name is the first rule: the period's own text.
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{oczekiwany == u"Proszę o wpisanie nazwy abonamentu!"
                                      ? QStringLiteral("Proszę określić nazwę okresu!")
                                      : oczekiwany});
            // The focus sits on a widget inside the field, so the field is tested as its ancestor;
            // the null test covers a form without any focus.
            if (p.fokusNaJednostce) {
                EXPECT_TRUE(f->focusWidget() && f->cbFk_Ojd->isAncestorOf(f->focusWidget()));
            }
        }
        // The last entry must be valid: the form closes on a good save, and Dodaj below returns
        // after that.
        f->edNazwa->setText(QStringLiteral("Co dwa"));
        f->meLiczba->changeValue(2.0);
        f->Jednostka()->ChangeId(jednostka);
        zrzut(f, "okres_nowy.png");
        f->btZatwierdz->click();
    });
    TAppMapa params;
    TAppMapa wartosci;
    const int id = okresy->Dodaj(&params, &wartosci, host.get());
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    // The period is stored with its owner: UZT_ID must equal the ID that AppData holds, though the
    // form never asked for it.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT NAZWA || '|' || LICZBA || '|' || FK_OJD || '|' || UZT_ID FROM OKRESY "
                                          "WHERE ID = %1")
                               .arg(id))
                  .toString(),
              QStringLiteral("Co dwa|2|%1|%2").arg(jednostka).arg(AppData->Val(1, QStringLiteral("ID"))));
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
}

}   // namespace okna_abonamentow_test
