// SPDX-License-Identifier: GPL-3.0-or-later
// The shipment windows offscreen on the test program's database: the walk from the shipment list's
// "Dodaj" through the edit form (its defaults, "Generuj", a document linked on the "Dokumenty" tab) to
// the saved row, and without the right; "Generuj" as a table of cases; a number drawn in a cancelled
// form drawn again; another workstation refused while the form holds the pool; the contractor's
// address; the blank method saved as NULL; the lists' titles, columns and print buttons. Pictures go
// to TARVO_SCREENSHOTS.

#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "PrzesylkiTestSupport.h"
#include "uLogPrz.h"
#include "ufmDewPrzLst.h"
#include "ufmPrzDewLst.h"
#include "ufmPrzLst.h"
#include "ufrPrzEdc.h"
#include "uvynDbControls2.h"
#include "uvynZakladki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace przesylki_test {
namespace {

using vyn::rtl::MessageAnswer;

// Each test starts with the shipment rights granted and the number pools reset, and ends with
// PRZESYLKI emptied. The tests rely on that: they take the highest ID as the row just saved, and
// expect the first number of a pool.
class OknaPrzesylek : public ListaTest
{
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        prawa(QStringLiteral("UPR_SPR UPR_SPR_WDK UPR_SPR_EDK UPR_SPR_UDK"));
        pulePoDziesiec();
    }
    // Without this, the highest ID could belong to an earlier test's row and hide a save that
    // never happened, and the count of 0 after the cancelled forms would fail.
    void TearDown() override { wykonaj(QStringLiteral("DELETE FROM PRZESYLKI")); }

    // A null list is handed back without being shown, so the caller has to assert on the result
    // before using it.
    std::unique_ptr<TfmPrzLst> przesylki()
    {
        auto l = otworz<TfmPrzLst>("MI_PRZ", {}, IDX("MI_PRZ"));
        if (l) {
            host->show();
            l->show();
        }
        return l;
    }
    // The form opened by the list's "Dodaj", driven by `krok`; the result of the add.
    static int dodajZListy(TfmPrzLst &l, const std::function<void(TfrPrzEdc &)> &krok)
    {
        // The step is queued before the click because the form opens and closes inside it: the
        // click returns only once `krok` has saved or cancelled. Nothing pending afterwards proves
        // that the form did appear.
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrPrzEdc *>(okno);
            // A failed ASSERT leaves only this lambda, so `krok` is skipped and the test goes on
            // after the click.
            ASSERT_NE(f, nullptr);
            krok(*f);
        });
        QTest::mouseClick(l.sbDodaj, Qt::LeftButton);
        EXPECT_EQ(odpowiedzi.pending(), 0);
        // This is the highest ID in the table, not the add's own return value: after a cancelled
        // add it is an earlier row's ID, or 0 when the table is empty.
        return liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM PRZESYLKI"));
    }
    static int ostatnia() { return liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM PRZESYLKI")); }
};

// Reaches the combo box inside the wrapper, so that a test can read the text the user sees and not
// just the key. Null if the inner widget is of another kind.
QComboBox *lista(vyn::widgets::ComboBoxEdit *pole)
{
    return qobject_cast<QComboBox *>(pole->inputWidget());
}

TEST_F(OknaPrzesylek, OdMenuPrzezFormularzIDokumentDoZapisanejPrzesylki)
{
    auto l = przesylki();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · PRZESYŁKI · "));
    // isVisibleTo asks whether the button would show if the list were shown, so the answer does
    // not depend on the windows above it.
    EXPECT_FALSE(l->sbKlonuj->isVisibleTo(l.get()));
    EXPECT_TRUE(l->sbDrukuj->isVisibleTo(l.get()));
    const Dokument d = dokumentSprzedazy(0, "50");
    // Stands in for the document list: when the tab asks for a document, the answer is this key,
    // as if the user had picked that row.
    OknoListyNagrywajace dokumenty("MI_DEWSPR");
    dokumenty.odpowiedz = d.id;
    dodajZListy(*l, [&](TfrPrzEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA PRZESYŁKI · "));
        EXPECT_EQ(f.dtData->value().toDate(), QDate::currentDate());
        EXPECT_EQ(f.Kontrahent()->GetId(), liczba(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE")));
        EXPECT_TRUE(f.ckPriorytet->value().toBool());
        EXPECT_EQ(f.meKwota_Pobrania->text().toDouble(), 0.0);
        EXPECT_EQ(f.meMasa->text().toDouble(), 0.0);
        // No method is key 0 in the form with a blank text in the box, so both are checked.
        EXPECT_EQ(f.Sposob()->GetId(), 0);
        EXPECT_EQ(lista(f.cbFk_Sws)->currentText().trimmed(), QString());
        zrzut(&f, "przesylka_nowa.png");
        f.Sposob()->ChangeId(1);
        f.btGenNumer->click();
        // The last digit is the check digit. With weights 3 and 1 alternating from the left, the
        // other nineteen digits give 1*3 + 3*3 = 12, and 8 brings that up to 20.
        EXPECT_EQ(f.edNumer->text(), QStringLiteral("00100000003000000008"));
        EXPECT_TRUE(LogPrz::CzyNumerPoprawny(1, f.edNumer->text()));
        f.meMasa->setValue(2.5);
        ASSERT_NE(f.Zakladki, nullptr);
        TxfmListaZalezna *tab = f.Zakladki->Lista(0);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getTitle(), QStringLiteral(" · DOKUMENTY · "));
        TAppMapa wartosci;
        TAppMapa params;
        // The tab asks the recorded list for a document and writes the link inside the form's
        // still open transaction. That is why the tab shows one row while a count made outside the
        // form stays at 0 until the save.
        EXPECT_GT(tab->DodajRekord(&wartosci, &params), 0) << komunikaty.texts().join(u'\n').toStdString();
        tab->Refresh(0);
        EXPECT_EQ(klucze(*tab).size(), 1);
        // Not yet visible elsewhere.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW WHERE FK_DEW = %1").arg(d.id)), 0);
        // Only the picture needs the first page in front, so a form without tabs just skips this.
        if (QTabWidget *t = f.lcgPc->tabs()) {
            t->setCurrentIndex(0);
        }
        f.resize(700, 650);
        zrzut(&f, "przesylka_dokumenty.png");
        f.btZatwierdz->click();
    });
    const int id = ostatnia();
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    // The date is compared by the server and turned into a word, so no date format enters the
    // expected text. A NULL in any joined column would make the whole text NULL, so this also
    // proves that each of them was filled.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT FK_SWS || '|' || NUMER || '|' || MASA || '|' || PRIORYTET || '|' || "
                                        "UZT_ID || '|' || IIF(DATA = CURRENT_DATE, 'dziś', '') FROM PRZESYLKI WHERE ID "
                                        "= %1")
                             .arg(id)),
              QStringLiteral("1|00100000003000000008|2.5000|1|1|dziś"));
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW WHERE FK_DEW = %1 AND FK_PRZ = %2").arg(d.id).arg(id)),
        1);
    // The save used up exactly one number: the pool now stands one past its start.
    EXPECT_EQ(nastepnyZPuli(1), kPulaPaczekOd + 1);
    // The refresh makes the new row the current one, and the print button below works on the
    // current row.
    l->Refresh(id);
    EXPECT_EQ(l->BiezaceId(), id);
    // The print button prints the row's shipping form.
    WydrukiNagrywajace wydruki;
    QTest::mouseClick(l->sbDrukuj, Qt::LeftButton);
    ASSERT_EQ(wydruki.druki.size(), 1u);
    EXPECT_STREQ(wydruki.druki[0].wydruk, "PI_DEWZOWYS");
    EXPECT_EQ(wydruki.druki[0].id, id);
    l->resize(1100, 500);
    zrzut(l.get(), "przesylki_lista.png");

    // Without the right the add opens nothing.
    prawa(QString());
    DialogAnswers zadnych;
    // The list was opened while the right was still granted, so the refusal shows that the right
    // is checked at the click and not only when the list opens.
    komunikaty.expect(TLog::BrakUprawnien);
    QTest::mouseClick(l->sbDodaj, Qt::LeftButton);
    EXPECT_EQ(zadnych.unanswered(), 0);
    EXPECT_EQ(ostatnia(), id);
}

// Each case opens a new form, sets method and number, presses "Generuj" once and cancels, so no
// case passes a number on to the next.
TEST_F(OknaPrzesylek, GenerujDrawsTheMethodsNextNumberOrLeavesTheBox)
{
    auto l = przesylki();
    ASSERT_NE(l, nullptr);
    struct Przypadek
    {
        const char *opis;
        int sposob;
        const char *wpisany;
        // None means that no question is expected, so no answer is queued.
        MessageAnswer odpowiedz;
        // When true, the pool of method 1 is set past its end before the form opens.
        bool pulaWykorzystana;
        const char *numer;       // the box afterwards
        const char *komunikat;   // the last message, nullptr none
    };
    // The question comes up only when the box already holds text. In the last case the user agrees
    // to the replacement, but the draw fails, so "ABC" stays and the last message is the pool's,
    // not the question.
    const Przypadek przypadki[] = {
        {"no method", 0, "", MessageAnswer::None, false, "",
         " Aby wygenerować numer przesyłki, należy wybrać sposób wysyłki."},
        {"a typed number kept on Nie", 1, "ABC", MessageAnswer::No, false, "ABC",
         "Czy na pewno zastąpić wpisany numer przesyłki nowym?"},
        {"a typed number replaced on Tak", 2, "ABC", MessageAnswer::Yes, false, "00100000005000000002",
         "Czy na pewno zastąpić wpisany numer przesyłki nowym?"},
        {"an empty box filled", 1, "", MessageAnswer::None, false, "00100000003000000008", nullptr},
        {"the pool used up", 1, "ABC", MessageAnswer::Yes, true, "ABC",
         "Pula numerów przesyłek jest wykorzystana. [1083]"},
    };
    // Inserted only if absent, so the test works whether or not the database already has a method
    // with key 3.
    wykonaj(QStringLiteral("INSERT INTO SPOSOBY_WYSYLKI (ID, NAZWA) SELECT 3, 'Kurier' FROM RDB$DATABASE "
                           "WHERE NOT EXISTS (SELECT 1 FROM SPOSOBY_WYSYLKI WHERE ID = 3)"));
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        pulePoDziesiec();
        // The pool runs from its start to start + 9, ten numbers. Setting the next number to start
        // + 10 puts it one past the end, so nothing is left to draw.
        if (c.pulaWykorzystana)
            pula(1, kPulaPaczekOd, kPulaPaczekOd + 9, kPulaPaczekOd + 10);
        dodajZListy(*l, [&](TfrPrzEdc &f) {
            f.Sposob()->ChangeId(c.sposob);
            f.edNumer->setText(QLatin1String(c.wpisany));
            // Cleared after the fields are set, so that the last message can only come from the
            // click on "Generuj".
            komunikaty.clear();
            if (c.odpowiedz != MessageAnswer::None)
                komunikaty.answer(c.odpowiedz);
            f.btGenNumer->click();
            EXPECT_EQ(f.edNumer->text(), QLatin1String(c.numer));
            EXPECT_EQ(komunikaty.lastText(), c.komunikat ? QString::fromUtf8(c.komunikat) : QString());
            // Cancelling closes the form, which lets the click on "Dodaj" return, and undoes the
            // draw.
            f.btAnulujClick();
        });
    }
    // The third method gets the message too.
    dodajZListy(*l, [&](TfrPrzEdc &f) {
        // Method 3 has a key but gets the same message as no method at all: in these cases
        // "Generuj" draws for methods 1 and 2 only.
        f.Sposob()->ChangeId(3);
        komunikaty.clear();
        f.btGenNumer->click();
        EXPECT_EQ(komunikaty.lastText(),
                  QStringLiteral(" Aby wygenerować numer przesyłki, należy wybrać sposób wysyłki."));
        EXPECT_TRUE(f.edNumer->text().isEmpty());
        f.btAnulujClick();
    });
    // Every drawing above was cancelled with its form: the pool untouched, no shipment left.
    pulePoDziesiec();
    dodajZListy(*l, [&](TfrPrzEdc &f) {
        f.Sposob()->ChangeId(1);
        f.btGenNumer->click();
        EXPECT_EQ(f.edNumer->text(), QStringLiteral("00100000003000000008"));
        f.btAnulujClick();
    });
    // The pool was reset before this last draw, so a draw that outlived the cancel would show here
    // as start + 1.
    EXPECT_EQ(nastepnyZPuli(1), kPulaPaczekOd);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI")), 0);
}

TEST_F(OknaPrzesylek, AnotherWorkstationIsRefusedWhileTheFormHoldsThePoolThenGetsTheFollowingNumber)
{
    auto l = przesylki();
    ASSERT_NE(l, nullptr);
    dodajZListy(*l, [&](TfrPrzEdc &f) {
        f.Sposob()->ChangeId(1);
        f.btGenNumer->click();
        ASSERT_EQ(f.edNumer->text(), QStringLiteral("00100000003000000008"));
        // A second attachment plays the other workstation: it competes for the pool row that the
        // open form's transaction has locked.
        vyn::fb::FbAttachment druga = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(druga);
        // The lock is released only by the click further down, on this same thread. A transaction
        // that waited for it would therefore hang the test; with 0 it is refused at once.
        tr.setLockTimeout(0);
        EXPECT_EQ(wywolaj(druga, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(1)")).first, -1084);
        // Ended before the form saves; the later attempt uses a fresh transaction, which sees the
        // pool as the save left it.
        tr.rollback();
        f.btZatwierdz->click();
    });
    vyn::fb::FbAttachment druga = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(druga);
    // The form's save took the first number, so this is the second: the weighted sum grows by 1*3
    // to 15, and the check digit becomes 5.
    EXPECT_EQ(wywolaj(druga, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(1)")),
              std::make_pair(1, QStringLiteral("00100000003000000015")));
    tr.commit();
}

TEST_F(OknaPrzesylek, TheContractorFillsAnEmptyAddressAndABlankMethodSavesNull)
{
    auto l = przesylki();
    ASSERT_NE(l, nullptr);
    const Dokument d = dokumentSprzedazy(0, "1");
    OknoListyNagrywajace kontrahenci("MI_KNT");
    kontrahenci.odpowiedz = d.kontrahent;
    dodajZListy(*l, [&](TfrPrzEdc &f) {
        // Button 1 must not open the contractor list; button 0 does. The empty record in between
        // tells the two apart.
        f.edFk_KntPropertiesButtonClick(1);
        EXPECT_TRUE(kontrahenci.otwarcia.empty());
        f.edFk_KntPropertiesButtonClick(0);
        ASSERT_EQ(kontrahenci.otwarcia.size(), 1u);
        EXPECT_TRUE(kontrahenci.otwarcia[0].wybierz);
        EXPECT_EQ(AppLog::vynValue(&kontrahenci.otwarcia[0].parametry, QStringLiteral("_@NO_DETAILS")),
                  QStringLiteral("1"));
        EXPECT_EQ(f.Kontrahent()->GetId(), d.kontrahent);
        // The address was empty, so choosing the contractor copies all five fields from its
        // record.
        EXPECT_EQ(QStringList({f.edAdresat_Nazwa->text(), f.edAdresat_Ulica->text(), f.edAdresat_Kodp->text(),
                               f.edAdresat_Miasto->text(), f.edAdresat_Telefon->text()}),
                  QStringList({QStringLiteral("Odbiorca %1").arg(d.kontrahent), QStringLiteral("Polna 1"),
                               QStringLiteral("00-950"), QStringLiteral("Warszawa"), QStringLiteral("500600700")}));
        // A name typed: only the contractor changes.
        f.edAdresat_Nazwa->setText(QStringLiteral("Ktoś"));
        // The street is emptied while the name stays typed. It must remain empty after the next
        // choice: one typed field is enough to stop the filling, which does not go field by field.
        f.edAdresat_Ulica->setText(QString());
        kontrahenci.odpowiedz = 1;
        f.edFk_KntPropertiesButtonClick(0);
        EXPECT_EQ(f.Kontrahent()->GetId(), 1);
        EXPECT_EQ(f.edAdresat_Nazwa->text(), QStringLiteral("Ktoś"));
        EXPECT_TRUE(f.edAdresat_Ulica->text().isEmpty());
        f.btZatwierdz->click();
    });
    const int id = ostatnia();
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    // The blank method is key 0 in the form. The COALESCE to -1 tells a saved NULL from a saved 0,
    // which would read "0|1|Ktoś".
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT COALESCE(FK_SWS, -1) || '|' || FK_KNT || '|' || ADRESAT_NAZWA FROM "
                                        "PRZESYLKI WHERE ID = %1")
                             .arg(id)),
              QStringLiteral("-1|1|Ktoś"));
}

TEST_F(OknaPrzesylek, ARefusedSaveKeepsTheFormWithTheFocusOnTheField)
{
    auto l = przesylki();
    ASSERT_NE(l, nullptr);
    // An editor may give the focus to a widget inside it, so a focused descendant counts as the
    // field itself.
    const auto fokusNa = [](TfrPrzEdc &f, QWidget *pole) {
        const QWidget *fokus = f.focusWidget();
        return fokus == pole || (fokus && pole->isAncestorOf(fokus));
    };
    dodajZListy(*l, [&](TfrPrzEdc &f) {
        f.show();
        f.Sposob()->ChangeId(2);
        komunikaty.clear();
        // Number and amount are both missing for method 2, but only the number is reported: the
        // check stops at the first failure. The amount is reported by the next save, once the
        // number is there.
        f.btZatwierdz->click();
        EXPECT_EQ(komunikaty.lastText(),
                  QStringLiteral("Dla wybranego sposobu przesyłki, numer przesyłki musi być określony!"));
        EXPECT_EQ(f.result(), 0) << "the form stays open";
        EXPECT_TRUE(fokusNa(f, f.edNumer));
        // The box is empty, so the number is drawn without a question and no answer has to be
        // queued.
        f.btGenNumer->click();
        komunikaty.clear();
        f.btZatwierdz->click();
        EXPECT_EQ(komunikaty.lastText(),
                  QStringLiteral("Dla wybranego sposobu wysyłki musi być określona kwota pobrania!"));
        EXPECT_TRUE(fokusNa(f, f.meKwota_Pobrania));
        f.meKwota_Pobrania->setValue(12.5);
        f.btZatwierdz->click();
    });
    const int id = ostatnia();
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT FK_SWS || '|' || NUMER || '|' || KWOTA_POBRANIA FROM PRZESYLKI WHERE "
                                        "ID = %1")
                             .arg(id)),
              QStringLiteral("2|00100000005000000002|12.50"));
}

TEST_F(OknaPrzesylek, TheListsOfADocumentAndOfAShipmentShowTheirRowsAndPrint)
{
    const Dokument d = dokumentSprzedazy(0, "1");
    // The row is inserted directly, without a method. That is what makes the shipping form refuse
    // to print it further down.
    const int trzeci = klucz("G_PRZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PRZESYLKI (ID, NUMER, FK_KNT, PRIORYTET, KWOTA_POBRANIA) VALUES (%1, 'K1', %2, 1, "
                       "0)")
            .arg(trzeci)
            .arg(d.kontrahent));
    wykonaj(QStringLiteral("INSERT INTO PRZ_2_DEW (ID, FK_PRZ, FK_DEW) VALUES (NEXT VALUE FOR G_PRZ2DEW_ID, %1, %2)")
                .arg(trzeci)
                .arg(d.id));
    // The two parameters name the linking field and its value, so the list holds only the
    // shipments of this document.
    auto l = otworz<TfmDewPrzLst>("MI_DEWPRZ",
                                  {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
                                   {QStringLiteral("_@FK_VALUE"), QString::number(d.id)}},
                                  IDX("MI_PRZ"));
    ASSERT_NE(l, nullptr);
    host->show();
    l->show();
    l->Refresh(0);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · PRZESYŁKI · "));
    EXPECT_EQ(klucze(*l), QStringList{QString::number(trzeci)});
    EXPECT_FALSE(l->sbKlonuj->isVisibleTo(l.get()));
    ASSERT_NE(l->sbDrukujWplate, nullptr);
    EXPECT_EQ(l->sbDrukujWplate->toolTip(), QStringLiteral("Drukuj formularz wpłaty gotówkowej"));
    WydrukiNagrywajace wydruki;
    komunikaty.clear();
    QTest::mouseClick(l->sbDrukuj, Qt::LeftButton);
    EXPECT_TRUE(wydruki.druki.empty());
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można utworzyć wydruku. Nieznany sposób wysyłki."));
    // The cash payment form needs no method, so the same row that was refused above prints here.
    // One recorded print in all confirms that the first button added none.
    QTest::mouseClick(l->sbDrukujWplate, Qt::LeftButton);
    ASSERT_EQ(wydruki.druki.size(), 1u);
    EXPECT_STREQ(wydruki.druki[0].wydruk, "PI_PRZWPLATA");
    EXPECT_EQ(wydruki.druki[0].id, trzeci);
    l->resize(1100, 400);
    zrzut(l.get(), "przesylki_dokumentu.png");

    // The same link seen from the other side: the documents of one shipment. A link can be added
    // or removed here, but not edited or cloned.
    auto dok = otworz<TfmPrzDewLst>("MI_PRZDEW",
                                    {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRZ")},
                                     {QStringLiteral("_@FK_VALUE"), QString::number(trzeci)}},
                                    IDX("MI_PRZDEW"));
    ASSERT_NE(dok, nullptr);
    dok->show();
    dok->Refresh(0);
    EXPECT_EQ(dok->getTitle(), QStringLiteral(" · DOKUMENTY · "));
    EXPECT_EQ(klucze(*dok).size(), 1);
    EXPECT_FALSE(dok->sbEdytuj->isVisibleTo(dok.get()));
    EXPECT_FALSE(dok->sbKlonuj->isVisibleTo(dok.get()));
    EXPECT_TRUE(dok->sbDodaj->isVisibleTo(dok.get()));
    EXPECT_TRUE(dok->sbUsun->isVisibleTo(dok.get()));
    dok->resize(1100, 400);
    zrzut(dok.get(), "dokumenty_przesylki.png");
}

}   // namespace
}   // namespace przesylki_test
