// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail windows: the messages list with its own user's rows or everyone's, its three read-only
// tabs following the row and "Wyślij"; the recipients list's "Dodaj osobę kontaktową"; the message
// editor opened by the logic (title, sender fields, the lists inside the transaction, "Wyślij", the
// question of "Zamknij"); the recipient dialog; pictures of each.

#include "AktTestSupport.h"
#include "Editors.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "PocztaTestSupport.h"
#include "uLogCommon.h"
#include "uLogEod.h"
#include "ufmEmlLst.h"
#include "ufmEodLst.h"
#include "ufrEmlEdc.h"
#include "ufrEodDlg.h"
#include "ufrEodEdc.h"
#include "uvynZakladki.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace eml_test;
using akt_test::Wybor;
using vyn::rtl::MessageAnswer;

namespace {

// Makes the list of a module inside the given window and shows both. The result is null when the
// list is not a T, so callers assert on it first. Callers declare the window before the list:
// locals are destroyed in reverse order, so the list goes first and the window has no child left
// to delete a second time.
template <class T>
std::unique_ptr<T> lista(const char *identyfikator, TAppMapa params, QWidget &rodzic)
{
    const int n = AppIF->IConst(QLatin1String(identyfikator));
    std::unique_ptr<T> l(qobject_cast<T *>(AppIF->fmLista(n, n, n, &params, &rodzic)));
    rodzic.resize(1000, 650);
    rodzic.show();
    if (l) {
        l->resize(rodzic.size());
        l->show();
    }
    return l;
}

// The list read again with the row of the key current, as after an edit.
void wskaz(TxfmListaBazowa &l, const QString &id)
{
    l.Refresh(id.toInt());
}

// ADMINISTRATOR lives in the application's shared data, so a value changed by one test would reach
// the next; it is saved after the base set-up and put back before the base tear-down. Steps for
// modal windows are queued in driver before the call that opens them, since that call returns only
// when the window is closed.
class OknaPoczty : public Poczta
{
protected:
    void SetUp() override
    {
        Poczta::SetUp();
        administrator = AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")];
    }
    void TearDown() override
    {
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = administrator;
        Poczta::TearDown();
    }
    QString administrator;
    ModalDriver driver;
};

TEST_F(OknaPoczty, MessagesListShowsTheUsersOwnOrEveryonesAndItsTabsFollowTheRow)
{
    // One above the highest key, so the second user cannot collide with an existing one.
    const QString inny = tekst(QStringLiteral("SELECT MAX(ID) + 1 FROM UZYTKOWNICY"));
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'INNY')").arg(inny));
    const QString moja = wiadomosc(QStringLiteral("Moja wiadomość"));
    wykonaj(QStringLiteral("UPDATE EMAILE SET TRESC = 'Treść mojej' WHERE ID = %1").arg(moja));
    odbiorca(moja, QStringLiteral("Ala"), QStringLiteral("ala@example.pl"));
    odbiorca(moja, QStringLiteral("Olek"), QStringLiteral("olek@example.pl"));
    // A second message with a different recipient, so that a recipients tab that did not follow
    // the row would be noticed.
    const QString druga = wiadomosc(QStringLiteral("Druga moja"));
    odbiorca(druga, QStringLiteral("Ewa"), QStringLiteral("ewa@example.pl"));
    const QString cudza = wiadomosc(QStringLiteral("Cudza wiadomość"));
    // The message is first made as the test's own user and then handed to the other one.
    wykonaj(QStringLiteral("UPDATE EMAILE SET FK_UZT = %1 WHERE ID = %2").arg(inny, cudza));

    for (const char *admin : {"0", "1"}) {
        SCOPED_TRACE(admin);
        // Set before the list is made, and each pass makes a new window and list, so nothing is
        // carried over from the other setting.
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QLatin1String(admin);
        QWidget rodzic;
        auto l = lista<TfmEmlLst>("MI_EML", {}, rodzic);
        ASSERT_NE(l, nullptr);
        const QStringList tematy = wartosciKolumny(*l, "TEMAT");
        EXPECT_TRUE(tematy.contains(QStringLiteral("Moja wiadomość")));
        // One check for both passes: the other user's message must be missing for "0" and present
        // for "1".
        EXPECT_EQ(tematy.contains(QStringLiteral("Cudza wiadomość")), *admin == '1');
        EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · LISTA WIADOMOŚCI · "));
        EXPECT_FALSE(l->sbKlonuj->isVisibleTo(l.get()));
        EXPECT_EQ(l->sbWyslij->text(), QStringLiteral("Wyślij"));
        QStringList zakladki;
        // Hidden tabs are skipped, so the order is compared as the user sees it; tabs after the
        // third are not checked.
        for (int i = 0; i < l->pcDetails->count(); ++i)
            if (l->pcDetails->isTabVisible(i))
                zakladki << l->pcDetails->tabText(i);
        EXPECT_EQ(zakladki.mid(0, 3),
                  (QStringList{QStringLiteral("Treść"), QStringLiteral("Odbiorcy"), QStringLiteral("Załączniki")}));
    }

    // ADMINISTRATOR is still "1" from the last pass, so this list shows everyone's messages.
    QWidget rodzic;
    auto l = lista<TfmEmlLst>("MI_EML", {}, rodzic);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->Zakladki, nullptr);
    // Looked up from the page rather than written as a number, because the same index selects the
    // tab and finds its list in Zakladki.
    const int indeks = LogCommon::GetTabIndex(l->pcDetails, l->tsOdbiorcy);
    l->pcDetails->setCurrentIndex(indeks);
    // The tab is already open when the row changes, so the list must follow the row by itself: two
    // addresses for the first message, then one for the second.
    for (const auto &[id, adresy] :
         {std::pair{moja, QStringList{QStringLiteral("ala@example.pl"), QStringLiteral("olek@example.pl")}},
          std::pair{druga, QStringList{QStringLiteral("ewa@example.pl")}}}) {
        wskaz(*l, id);
        auto *odbiorcy = qobject_cast<TfmEodLst *>(l->Zakladki->Lista(indeks));
        ASSERT_NE(odbiorcy, nullptr);
        QStringList widziane = wartosciKolumny(*odbiorcy, "ADRES_ODBIORCY");
        // The order of the rows is not under test; the expected addresses are written in sorted
        // order.
        widziane.sort();
        EXPECT_EQ(widziane, adresy) << id.toStdString();
        EXPECT_FALSE(odbiorcy->paButtons->isVisibleTo(odbiorcy));
        EXPECT_FALSE(odbiorcy->sbDodaj->isVisibleTo(odbiorcy));
        EXPECT_EQ(odbiorcy->stxTytul->text(), QStringLiteral(" · LISTA ODBIORCÓW WIADOMOŚCI · "));
    }
    // The loop ended on the second message, so the row is moved back before the text is compared.
    wskaz(*l, moja);
    EXPECT_EQ(l->meTresc->toPlainText(), QStringLiteral("Treść mojej"));
    EXPECT_TRUE(l->meTresc->isReadOnly());
    obraz(l.get(), "poczta_lista_odbiorcy");
    l->pcDetails->setCurrentIndex(0);
    obraz(l.get(), "poczta_lista_tresc");
}

// "Wyślij" with no current row does nothing; with one it sends and the row shows as sent.
TEST_F(OknaPoczty, SendButtonOfTheList)
{
    // An empty table gives a list with no current row, and later lets the STATUS column be
    // compared as exactly one value.
    wykonaj(QStringLiteral("DELETE FROM EMAILE"));
    QWidget rodzic;
    {
        auto pusta = lista<TfmEmlLst>("MI_EML", {}, rodzic);
        ASSERT_NE(pusta, nullptr);
        pusta->sbWyslij->click();
        EXPECT_EQ(komunikaty.count(), 0);
        EXPECT_TRUE(sink->commands().isEmpty());
    }
    const QString id = wiadomosc(QStringLiteral("Z listy"));
    odbiorca(id, QStringLiteral("Ala"), QStringLiteral("ala@example.pl"));
    auto l = lista<TfmEmlLst>("MI_EML", {}, rodzic);
    ASSERT_NE(l, nullptr);
    wskaz(*l, id);
    EXPECT_EQ(wartosciKolumny(*l, "STATUS"), QStringList{QStringLiteral("0")});
    // The button works on the current row, so the row is pointed at again just before the click.
    wskaz(*l, id);
    l->sbWyslij->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wiadomość została wysłana.")});
    EXPECT_EQ(sink->messages().size(), 1);
    // Read from the grid and not from the database, so it also shows that the list was refreshed
    // after sending. The column's name in the grid is the view's name followed by the field's.
    EXPECT_EQ(l->tvMain->value(l->tvMain->focusedRow(), QStringLiteral("tvMainSTATUS")).toString(),
              QStringLiteral("1"));
}

// "Dodaj osobę kontaktową": the chosen person's name and address in the recipient editor, saved
// under the message; a cancelled choice adds nothing.
TEST_F(OknaPoczty, ContactPersonBecomesARecipient)
{
    const QString knt = kontrahent(QStringLiteral("EML-OKN"));
    const QString okn = nastepny("G_OKN_ID");
    wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, IMIE, NAZWISKO, EMAIL_DOMYSLNY) VALUES "
                           "(%1, %2, 'Anna', 'Żółkiewska', 'anna@example.pl')")
                .arg(okn, knt));
    const QString id = wiadomosc(QStringLiteral("Do osoby"));
    QWidget rodzic;
    // The two parameters tie the list to one message: it shows that message's recipients, and a
    // recipient added here is stored under it.
    auto l = lista<TfmEodLst>(
        "MI_EOD", {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_EML")}, {QStringLiteral("_@FK_VALUE"), id}},
        rodzic);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->sbDodajOkn->toolTip(), QStringLiteral("Dodaj osobę kontaktową"));
    EXPECT_FALSE(l->sbEdytuj->isVisibleTo(l.get()));
    {
        Wybor wybor("MI_OKN", 0);
        l->sbDodajOkn->click();
        EXPECT_EQ(wybor.wywolania.size(), 1U);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_TRUE(wartosciKolumny(*l, "ADRES_ODBIORCY").isEmpty());
    }
    Wybor wybor("MI_OKN", okn.toInt());
    QString nazwa, adres, tytul;
    // The values are copied out while the editor is open, because the form cannot be counted on
    // once it has closed. A failed ASSERT leaves only the lambda, so the checks after the click
    // would then fail on empty texts.
    driver
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrEodEdc *>(w);
            ASSERT_NE(f, nullptr);
            nazwa = f->Pola.edNazwa_Odbiorcy->value().toString();
            adres = f->Pola.edAdres_Odbiorcy->value().toString();
            tytul = f->stxTytul->text();
            obraz(f, "poczta_odbiorca_edycja");
        })
        .press(QStringLiteral("btZatwierdz"));
    l->sbDodajOkn->click();
    EXPECT_EQ(driver.pending(), 0);
    // First name and surname joined with a space.
    EXPECT_EQ(nazwa, QStringLiteral("Anna Żółkiewska"));
    EXPECT_EQ(adres, QStringLiteral("anna@example.pl"));
    EXPECT_EQ(tytul, QStringLiteral(" · NOWY ODBIORCA · "));
    EXPECT_EQ(wartosciKolumny(*l, "ADRES_ODBIORCY"), QStringList{QStringLiteral("anna@example.pl")});
    // The list shows the address; the name is checked in the stored row.
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA_ODBIORCY FROM EMAIL_ODBIORCY WHERE FK_EML = %1").arg(id)),
              QStringLiteral("Anna Żółkiewska"));
}

// The editor as the logic opens it: a new message's title and disabled sender, the recipients made
// before it in its list; "Wyślij" sends; "Zamknij" asks: "Tak" keeps it unsent, "Nie" leaves nothing.
TEST_F(OknaPoczty, MessageEditorSendsKeepsOrDrops)
{
    // None marks the case in which no question is asked. zostaje and wyslana are separate because
    // a message can stay without being sent.
    const struct
    {
        const char *co;
        bool wyslij;
        MessageAnswer odpowiedz;
        bool zostaje, wyslana;
    } przypadki[] = {
        {"Wyślij", true, MessageAnswer::None, true, true},
        {"Zamknij, Tak", false, MessageAnswer::Yes, true, false},
        {"Zamknij, Nie", false, MessageAnswer::No, false, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Messages of the previous case are dropped, so that front() below is this case's own
        // question.
        komunikaty.clear();
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE"));
        const qsizetype listy = sink->messages().size();
        QString tytul;
        bool nadawcaWylaczony = false;
        QStringList adresy;
        // Runs in the open editor, before the queued button press closes it.
        driver.then([&](QWidget *w) {
            auto *f = qobject_cast<TfrEmlEdc *>(w);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text();
            nadawcaWylaczony = !f->edNazwa_Nadawcy->isEnabled() && !f->edAdres_Nadawcy->isEnabled();
            EXPECT_EQ(f->edAdres_Nadawcy->value().toString(), QStringLiteral("jan@example.pl"));
            // If the editor had no recipients list, adresy would stay empty and the comparison
            // after the call would fail.
            if (auto *odbiorcy = f->findChild<TfmEodLst *>())
                adresy = wartosciKolumny(*odbiorcy, "ADRES_ODBIORCY");
            f->edTemat->setValue(QStringLiteral("Z edytora"));
            f->edTresc->setValue(QStringLiteral("Treść z edytora"));
            EXPECT_TRUE(f->Niewyslana());
            if (p.wyslij)
                obraz(f, "poczta_edytor");
        });
        // Only closing asks a question, and its answer has to be waiting before the editor opens.
        if (p.odpowiedz != MessageAnswer::None)
            komunikaty.answer(p.odpowiedz);
        // btZatwierdz is the editor's "Wyślij" and btAnuluj its "Zamknij".
        driver.press(QLatin1String(p.wyslij ? "btZatwierdz" : "btAnuluj"));
        // Dodaj stores this recipient before it opens the editor, which is why the step above
        // already finds the address in the list.
        TAppMapa params{{QStringLiteral("_ODBIORCY"), QStringLiteral("Ala,ala@example.pl")}}, wartosci;
        if (p.wyslana)
            komunikaty.expect(QStringLiteral("Wiadomość została wysłana."));
        const int wynik = eml().Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(tytul, QStringLiteral(" · NOWA WIADOMOŚĆ · "));
        EXPECT_TRUE(nadawcaWylaczony);
        EXPECT_EQ(adresy, QStringList{QStringLiteral("ala@example.pl")});
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE")), przed + (p.zostaje ? 1 : 0));
        EXPECT_EQ(sink->messages().size(), listy + (p.wyslana ? 1 : 0));
        if (!p.wyslij) {
            ASSERT_GE(komunikaty.count(), 1);
            EXPECT_EQ(komunikaty.texts().front(),
                      QStringLiteral("Wiadomość nie została wysłana. Czy chcesz zapisać wiadomość?"));
        }
        if (p.zostaje) {
            ASSERT_GT(wynik, 0);
            EXPECT_EQ(kolumna(QString::number(wynik), "TEMAT"), QStringLiteral("Z edytora"));
            EXPECT_EQ(kolumna(QString::number(wynik), "STATUS"), QLatin1String(p.wyslana ? "1" : "0"));
            // NOWY is 0 in every message that stays, sent or not.
            EXPECT_EQ(kolumna(QString::number(wynik), "NOWY"), QStringLiteral("0"));
        } else {
            EXPECT_LE(wynik, 0);
        }
    }
}

// A stored message in the editor: its title, a recipient added in the editor's list and "Zamknij"
// with "Nie": the recipients are as before (the list wrote inside the logic's transaction).
TEST_F(OknaPoczty, EditorOfAStoredMessageUndoesItsListsChanges)
{
    const QString id = wiadomosc(QStringLiteral("Zapisana"));
    odbiorca(id, QStringLiteral("Ala"), QStringLiteral("ala@example.pl"));
    // Queries again at each call, so it gives the state after the editor has closed.
    const auto adresy = [&] {
        return tekst(QStringLiteral("SELECT LIST(ADRES_ODBIORCY, ' ') FROM EMAIL_ODBIORCY WHERE FK_EML = %1").arg(id));
    };
    QString tytul;
    QStringList wEdytorze;
    // The steps nest: the click in the first one opens the recipient editor and waits, the second
    // and third fill and confirm it, and only then does the first go on and read the list. The
    // last press closes the message editor.
    driver
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrEmlEdc *>(w);
            ASSERT_NE(f, nullptr);
            tytul = f->stxTytul->text();
            auto *odbiorcy = f->findChild<TfmEodLst *>();
            ASSERT_NE(odbiorcy, nullptr);
            odbiorcy->sbDodaj->click();
            // The recipient editor has been confirmed by now, so the list must hold the old and
            // the new address.
            wEdytorze = wartosciKolumny(*odbiorcy, "ADRES_ODBIORCY");
        })
        .then([](QWidget *w) {
            auto *r = qobject_cast<TfrEodEdc *>(w);
            ASSERT_NE(r, nullptr);
            r->Pola.edAdres_Odbiorcy->setValue(QStringLiteral("nowy@example.pl"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .press(QStringLiteral("btAnuluj"));
    komunikaty.answer(MessageAnswer::No);
    TAppMapa p, v;
    EXPECT_EQ(eml().Edytuj(id.toInt(), &p, &v, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA WIADOMOŚCI · "));
    wEdytorze.sort();
    EXPECT_EQ(wEdytorze, (QStringList{QStringLiteral("ala@example.pl"), QStringLiteral("nowy@example.pl")}));
    // Two addresses were seen in the editor and one is left, so "Nie" also took back a recipient
    // that had been confirmed in its own window.
    EXPECT_EQ(adresy(), QStringLiteral("ala@example.pl"));
    EXPECT_TRUE(sink->messages().isEmpty());
}

// The recipient dialog: filled from the values, the edited values back on confirmation.
TEST_F(OknaPoczty, RecipientDialog)
{
    QString tytul;
    driver
        .then([&](QWidget *w) {
            auto *d = qobject_cast<TfrEodDlg *>(w);
            ASSERT_NE(d, nullptr);
            tytul = d->stxTytul->text();
            EXPECT_EQ(d->Pola.edNazwa_Odbiorcy->value().toString(), QStringLiteral("Jan Nowak"));
            d->Pola.edAdres_Odbiorcy->setValue(QStringLiteral("nowy@example.pl"));
            obraz(d, "poczta_odbiorca_dialog");
        })
        .press(QStringLiteral("btZatwierdz"));
    // The same map carries the values in and out: the address is edited in the dialog, while the
    // name is only shown there and must come back unchanged.
    TAppMapa wartosci{{QStringLiteral("NAZWA_ODBIORCY"), QStringLiteral("Jan Nowak")},
                      {QStringLiteral("ADRES_ODBIORCY"), QStringLiteral("jan@example.pl")}},
        params;
    // A result of at least 1 means the dialog was confirmed.
    EXPECT_GE(AppIF->Dialog(IDX("DI_EOD"), &wartosci, &params, nullptr), 1);
    EXPECT_EQ(tytul, QStringLiteral(" · ODBIORCA WIADOMOŚCI · "));
    EXPECT_EQ(wartosci[QStringLiteral("ADRES_ODBIORCY")], QStringLiteral("nowy@example.pl"));
    EXPECT_EQ(wartosci[QStringLiteral("NAZWA_ODBIORCY")], QStringLiteral("Jan Nowak"));
}

}   // namespace
