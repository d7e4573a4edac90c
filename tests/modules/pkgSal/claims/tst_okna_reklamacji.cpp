// SPDX-License-Identifier: GPL-3.0-or-later
// The complaint windows offscreen on the test program's database: the reports list's "Dodaj" asks for
// the contractor, the report form saves with the default status and the receipt form opens at once
// for the new report (filled and saved; cancelled, the report stays saved and selected); the forms'
// titles, pickers, classification list, price list with its currency label and NULL for empty
// pickers; the receipt list's "Utwórz zlecenie serwisowe" handing the receipt's key to the service
// orders' slot; a typed number of another receipt refused with the focus on the number. Pictures go
// to TARVO_SCREENSHOTS.

#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "SalTestSupport.h"
#include "uLogCommon.h"
#include "uMchSloty.h"
#include "ufmRspZalLst.h"
#include "ufmRzgLst.h"
#include "ufrRspZalEdc.h"
#include "ufrRzgEdc.h"
#include "uvynDbControls2.h"
#include "uvynZakladki.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace okna_reklamacji_test {

using namespace sal_test;

// A contractor on a gross price list in the second currency, with a contact person; made once.
struct Dane
{
    // The keys stay 0 until dane() fills them; the insert statements there and the expected values
    // in the tests use the same numbers.
    int kontrahent = 0;
    int cennik = 0;
    int produkt = 0;
    QString waluta;
};

// Builds the rows on the first call and returns the same object afterwards, because the
// initialiser of a function-local static runs once. The first call writes to the database, so the
// fixture makes it only after the base class has been set up.
const Dane &dane()
{
    static const Dane d = [] {
        Dane w;
        w.cennik = klucz("G_CNN_ID");
        // The price list goes in before the contractor, whose FK_CNN points at it. QString::arg
        // replaces every %1 at once, so key 57 gives both the ID 57 and the code 'OKR57'.
        wykonaj(
            QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 2, 'OKR%1', 1)").arg(w.cennik));
        w.kontrahent = klucz("G_KNT_ID");
        wykonaj(
            QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, FK_CNN) VALUES (%1, 'OKR%1', 'Serwis Okien', %2)")
                .arg(w.kontrahent)
                .arg(w.cennik));
        w.produkt = klucz("G_PRD_ID");
        wykonaj(
            QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_SVT_SPRZEDAZ) VALUES (%1, 'OKP%1', 'Okno PCV', 1)")
                .arg(w.produkt));
        // The code is read from the table, so the label check follows whatever the test database
        // calls currency 2.
        w.waluta = wartoscZBazy(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = 2")).toString();
        return w;
    }();
    return d;
}

// A list window of the identifier in choose mode answered with the key (0: cancelled).
struct Wybor
{
    Wybor(const char *identyfikator, int klucz)
        : zastepca(AppIF->ListWindows, AppIF->IConst(QLatin1String(identyfikator)),
                   [this, klucz](bool wybierz, int, int, TAppMapa *p, QWidget *) {
                       // A null parameter map is recorded as an empty one, so every opening leaves
                       // exactly one entry and the vector's size counts the openings.
                       parametry.push_back(p ? *p : TAppMapa());
                       return wybierz ? klucz : 0;
                   })
    {}
    // Declared before zastepca on purpose: members are built in this order and destroyed in
    // reverse, so the vector exists for the whole time the callback can be called.
    std::vector<TAppMapa> parametry;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};

// For list fields only: the cast gives null when the inner widget is not a QComboBox, and the
// callers use the result without a check.
QComboBox *lista(vyn::widgets::ComboBoxEdit *pole)
{
    return qobject_cast<QComboBox *>(pole->inputWidget());
}

class OknaReklamacji : public ListaTest
{
protected:
    static void SetUpTestSuite()
    {
        ListaTest::SetUpTestSuite();
        dane();
    }
    void SetUp() override
    {
        ListaTest::SetUp();
        prawa(QStringLiteral("UPR_SPR UPR_SPR_WDK UPR_SPR_EDK UPR_SPR_UDK"));
    }
    // Gives the caller ownership of an opened and shown list, or null if it could not be opened;
    // each test asserts on the pointer before using it.
    std::unique_ptr<TfmRzgLst> zgloszenia()
    {
        auto l = otworz<TfmRzgLst>("MI_RZG", {}, IDX("MI_RZG"));
        if (l) {
            host->show();
            l->show();
        }
        return l;
    }
    // Takes the highest key as the newest report, which holds while keys are handed out in
    // ascending order. The tests call it before and after an action to see whether a report was
    // added.
    static int ostatnie() { return liczba(QStringLiteral("SELECT MAX(ID) FROM REKLAMACJE_ZGLOSZENIA")); }
};

TEST_F(OknaReklamacji, ANewReportIsSavedAndItsFirstReceiptFormOpensAtOnce)
{
    auto l = zgloszenia();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · REKLAMACJE · "));
    // isVisibleTo asks whether the button would show if the list did, so the result depends on the
    // button's own state and not on the windows above it.
    EXPECT_FALSE(l->sbZatwierdzDokument->isVisibleTo(l.get()));
    EXPECT_FALSE(l->sbKorekta->isVisibleTo(l.get()));
    EXPECT_EQ(l->sbDrukuj->menu(), nullptr);
    Wybor kontrahent("MI_KNT", dane().kontrahent);
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRzgEdc *>(okno);
        // An ASSERT inside a lambda leaves only the lambda. The test itself goes on, and the form
        // is then left without its click.
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->stxTytul->text().startsWith(QStringLiteral(" · NOWE ZGŁOSZENIE REKLEMACYJNE ")));
        EXPECT_TRUE(f->stxTytul->text().endsWith(QStringLiteral(" ) · ")));
        EXPECT_TRUE(f->sbAutonumerowanie->isChecked());
        EXPECT_EQ(f->Kontrahent->GetId(), dane().kontrahent);
        EXPECT_EQ(lista(f->cbFk_Etk)->currentText(), QStringLiteral("Nowe"));
        zrzut(f, "reklamacja_nowa.png");
        f->btZatwierdz->click();
    });
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRspZalEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->stxTytul->text().startsWith(QStringLiteral(" · NOWY REWERS ZGŁOSZENIOWY ")));
        // The report is already in the database while the receipt form is open; otherwise
        // ostatnie() would return an older key here.
        EXPECT_EQ(f->edFkRzg->text().toInt(), ostatnie());
        // Nobody picks a price list in this test: the form has to reach it through the report's
        // contractor, whose FK_CNN was set in dane().
        EXPECT_EQ(f->Cennik->GetId(), dane().cennik);
        // The suffix is "brutto" because the price list was inserted with BRUTTO = 1.
        EXPECT_EQ(f->laWaluta->text(), dane().waluta + QStringLiteral(" brutto"));
        QStringList klasy;
        // The entries are collected and checked by name, so further classifications or another
        // order do not break the test.
        for (int i = 0; i < lista(f->cbKlasyfikacja)->count(); ++i)
            klasy << lista(f->cbKlasyfikacja)->itemText(i);
        EXPECT_TRUE(klasy.contains(QStringLiteral("płatna")));
        EXPECT_TRUE(klasy.contains(QStringLiteral("gwarancja")));
        EXPECT_TRUE(klasy.contains(QStringLiteral("kontrakt")));
        f->Produkt->ChangeId(dane().produkt);
        lista(f->cbFk_Etk)->setCurrentIndex(0);
        f->meOpisUsterki->setText(QStringLiteral("Pęknięta szyba"));
        zrzut(f, "rewers_nowy_ogolne.png");
        // Without a tab widget the page is not switched, and the second picture shows the same
        // page as the first.
        if (QTabWidget *t = f->lcgZakladki->tabs()) {
            t->setCurrentIndex(1);
        }
        zrzut(f, "rewers_nowy_analiza.png");
        f->btZatwierdz->click();
    });
    QTest::mouseClick(l->sbDodaj, Qt::LeftButton);
    EXPECT_EQ(kontrahent.parametry.size(), 1U);
    // Nothing pending means both forms came up and took their answers; a failure prints the
    // messages shown so far, which usually tell why a form did not save.
    EXPECT_EQ(odpowiedzi.pending(), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(odpowiedzi.unanswered(), 0) << komunikaty.texts().join(u'\n').toStdString();
    const int raport = ostatnie();
    ASSERT_GT(raport, 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(l->BiezaceId(), raport);
    // In SQL, joining text with NULL gives NULL, so the nullable contact person is turned into -1.
    // That also tells an empty picker stored as NULL from one stored as 0, which would read "|0|"
    // in the middle.
    EXPECT_EQ(
        wartoscZBazy(QStringLiteral("SELECT FK_RZG_KNT || '|' || COALESCE(FK_RZG_OKN, -1) || '|' || FK_DKM FROM "
                                    "REKLAMACJE_ZGLOSZENIA WHERE ID = %1")
                         .arg(raport))
            .toString(),
        QStringLiteral("%1|-1|%2").arg(dane().kontrahent).arg(LogCommon::DokumentSystemowy(QStringLiteral("ZR"))));
    // The same check for the receipt: sales line, employee and batch were left empty and must each
    // read -1, between the product and the price list that were set.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT FK_RSP_PRD || '|' || COALESCE(FK_RSP_DPZ, -1) || '|' || "
                                          "COALESCE(FK_RSP_PRC, -1) || '|' || COALESCE(FK_RSP_PDP, -1) || '|' || "
                                          "FK_RSP_CNN || '|' || OPIS_USERTKI || '|' || FK_DKM FROM "
                                          "REKLAMACJE_SPECYFIKACJA WHERE FK_RSP_RZG = %1")
                               .arg(raport))
                  .toString(),
              QStringLiteral("%1|-1|-1|-1|%2|Pęknięta szyba|%3")
                  .arg(dane().produkt)
                  .arg(dane().cennik)
                  .arg(LogCommon::DokumentSystemowy(QStringLiteral("RZ"))));
    ASSERT_NE(l->Zakladki, nullptr);
    TxfmListaZalezna *rewersy = l->Zakladki->Lista(0);
    ASSERT_NE(rewersy, nullptr);
    // The dependent list is reloaded before its keys are counted, so the count includes the
    // receipt just saved.
    rewersy->Refresh(0);
    EXPECT_EQ(klucze(*rewersy).size(), 1);
    EXPECT_EQ(rewersy->getTitle(), QStringLiteral(" · REWERSY ZGŁOSZENIOWE · "));
    l->resize(1100, 600);
    zrzut(l.get(), "reklamacje_lista.png");

    // The receipt list's service order: the receipt's key to slot 3 of the service orders' logic.
    LogikaNagrywajaca zlecenia("MI_SRW", {sloty::srw::kZlecenieZRewersu});
    auto *lst = qobject_cast<TfmRspZalLst *>(rewersy);
    ASSERT_NE(lst, nullptr);
    // The handler is called directly and the logic behind MI_SRW is replaced by a recorder, so the
    // test sees the key passed on without a service order form opening.
    lst->btZlecenieClick();
    ASSERT_EQ(zlecenia.wywolania.size(), 1U);
    EXPECT_EQ(zlecenia.wywolania.front().id, lst->BiezaceId());
}

TEST_F(OknaReklamacji, CancellingTheContractorOpensNothingAndCancellingTheReceiptKeepsTheReport)
{
    auto l = zgloszenia();
    ASSERT_NE(l, nullptr);
    const int przed = ostatnie();
    {
        Wybor anulowany("MI_KNT", 0);
        DialogAnswers odpowiedzi;
        QTest::mouseClick(l->sbDodaj, Qt::LeftButton);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
        // Shows that the chooser did open once; without this, an unchanged highest key could also
        // mean that the button did nothing.
        ASSERT_EQ(anulowany.parametry.size(), 1U);
        EXPECT_EQ(AppLog::vynValue(&anulowany.parametry.front(), QStringLiteral("NIE_SYSTEMOWY")), QStringLiteral("1"));
        EXPECT_EQ(ostatnie(), przed);
    }
    Wybor kontrahent("MI_KNT", dane().kontrahent);
    DialogAnswers odpowiedzi;
    odpowiedzi.then([](QWidget *okno) { qobject_cast<TfrRzgEdc *>(okno)->btZatwierdz->click(); });
    odpowiedzi.then([](QWidget *okno) { qobject_cast<TfrRspZalEdc *>(okno)->btAnulujClick(); });
    QTest::mouseClick(l->sbDodaj, Qt::LeftButton);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    const int raport = ostatnie();
    EXPECT_GT(raport, przed);
    // Numbered after every report: no two share a number.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM REKLAMACJE_ZGLOSZENIA WHERE NUMER = (SELECT NUMER FROM "
                                    "REKLAMACJE_ZGLOSZENIA WHERE ID = %1)")
                         .arg(raport)),
              1);
    EXPECT_EQ(l->BiezaceId(), raport);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM REKLAMACJE_SPECYFIKACJA WHERE FK_RSP_RZG = %1").arg(raport)),
              0);

    // The report edited: its title and the contact list filtered by the contractor.
    Wybor osoba("MI_OKN", 0);
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRzgEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->stxTytul->text().startsWith(QStringLiteral(" · EDYCJA ZGŁOSZENIA REKLEMACYJNEGO ")));
        EXPECT_FALSE(f->sbAutonumerowanie->isEnabled());
        f->edFk_OknPropertiesButtonClick(0);
        f->Kontrahent->SetNullId();
        f->edFk_OknPropertiesButtonClick(0);
        zrzut(f, "reklamacja_edycja.png");
        f->btAnulujClick();
    });
    TAppMapa params, wartosci;
    AppIF->Logs.Val(IDX("MI_RZG"))->Edytuj(raport, &params, &wartosci, host.get());
    // An ASSERT, since the next lines index both entries.
    ASSERT_EQ(osoba.parametry.size(), 2U);
    EXPECT_EQ(AppLog::vynValue(&osoba.parametry[0], QStringLiteral("FK_KNT")), QString::number(dane().kontrahent));
    // With no contractor the filter has to be absent altogether, not passed as 0 or as an empty
    // value.
    EXPECT_EQ(osoba.parametry[1].count(QStringLiteral("FK_KNT")), 0U);
}

// The receipt form's pickers: an inactive employee refused, a product not on the chosen sales
// document refused and cleared, a batch filling the sales line, its document code and the product;
// the edited receipt shows its document's code and keeps its numbering off.
TEST_F(OknaReklamacji, TheReceiptPickersKeepTheLineTheProductAndTheEmployeeConsistent)
{
    // The report is inserted directly, so this test depends on the receipt form alone and not on
    // saving a report through its own form.
    const int raport = klucz("G_RZG_ID");
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_ZGLOSZENIA (ID, DATA_WYSTAWIENIA, NUMER, FK_DKM, KOD, FK_RZG_KNT, "
                           "FK_RZG_ETK) VALUES (%1, CURRENT_DATE, %1, 22, 'ZR/%1', %2, 1)")
                .arg(raport)
                .arg(dane().kontrahent));
    const int pracownik = klucz("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NIEAKTYWNY) VALUES (%1, 'NIE%1', 1)").arg(pracownik));
    const int inny = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_SVT_SPRZEDAZ) VALUES (%1, 'OKI%1', 'Inne', 1)")
                .arg(inny));
    // The qualification is needed: the new variable hides the function of the same name already in
    // its own initialiser.
    const int dokument = sal_test::dokument("FA", 2);
    const int linia = klucz("G_DPZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, PRD_NAZWA, ILOSC, "
                       "ILOSC_JM, CENA_WALUTA, RABAT, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, 1, 'OKP', 'Okno', 1, 1, "
                       "10, 0, 'szt')")
            .arg(linia)
            .arg(dokument)
            .arg(dane().produkt));
    // The rows form a chain: PARTIE_DPZ points at both the batch and the sales line, and each of
    // those points at the product. One chosen key is therefore enough for the form to find all of
    // them.
    const int partia = klucz("G_PRT_ID");
    const int partiaLinii = klucz("G_PDPZ_ID");
    wykonaj(vyn::test::ZapisKsiegi(
        QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD) VALUES (%1, 'OK-%1', %2)")
            .arg(partia)
            .arg(dane().produkt)));
    wykonaj(vyn::test::ZapisKsiegi(
        QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC) VALUES (%1, %2, %3, 1)")
            .arg(partiaLinii)
            .arg(partia)
            .arg(linia)));
    Wybor pracownicy("MI_PRC", pracownik);
    Wybor produkty("MI_PRD", inny);
    Wybor partie("MI_PDPZSPR", partiaLinii);
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRspZalEdc *>(okno);
        ASSERT_NE(f, nullptr);
        f->edFk_PrcPropertiesButtonClick(0);
        EXPECT_EQ(f->Pracownik->GetId(), 0);
        EXPECT_EQ(AppLog::vynValue(&pracownicy.parametry.front(), QStringLiteral("TYLKO_AKTYWNI")),
                  QStringLiteral("1"));
        // Comes before the product picker, because a product can only disagree with a sales line
        // that has already been chosen.
        f->edFk_PdpPropertiesButtonClick(0);
        EXPECT_EQ(f->Partia->GetId(), partiaLinii);
        EXPECT_EQ(f->Linia->GetId(), linia);
        EXPECT_EQ(f->Produkt->GetId(), dane().produkt);
        EXPECT_EQ(f->edFk_Dpz->text(), QStringLiteral("S/%1").arg(dokument));
        // The receipt is given only the report's key, so the contractor in this filter has to come
        // from the report's FK_RZG_KNT.
        EXPECT_EQ(AppLog::vynValue(&partie.parametry.front(), QStringLiteral("FK_KNT")),
                  QString::number(dane().kontrahent));
        f->cxButtonEdit1PropertiesButtonClick(0);
        // The refused product leaves the field empty; the product set earlier by the batch does
        // not come back.
        EXPECT_EQ(f->Produkt->GetId(), 0);
        EXPECT_EQ(AppLog::vynValue(&produkty.parametry.front(), QStringLiteral("FK_DPZ")), QString::number(linia));
        // Puts back the product that matches the line, so that the save can succeed and the stored
        // row can be checked.
        f->Produkt->ChangeId(dane().produkt);
        qobject_cast<QComboBox *>(f->cbFk_Etk->inputWidget())->setCurrentIndex(0);
        f->btZatwierdz->click();
    });
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_RSP_RZG"), QString::number(raport)},
                      {QStringLiteral("FK_DKM"), QStringLiteral("29")}};
    // The lambda above runs inside this call, while the form is open; the call returns the new
    // receipt's key, which the edit below needs.
    const int id = AppIF->Logs.Val(IDX("MI_RSP"))->Dodaj(&params, &wartosci, host.get());
    EXPECT_EQ(odpowiedzi.pending(), 0);
    // The whole list is compared, so the order counts (employee first, then product) and any
    // additional message fails the test.
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Nie można przydzielić nieaktywnego pracownika."),
                           QStringLiteral("Wskazany produkt jest inny niż w dokumencie sprzedaży!")}));
    ASSERT_GT(id, 0);
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT FK_RSP_DPZ || '|' || FK_RSP_PDP || '|' || FK_RSP_PRD || '|' || "
                                          "COALESCE(FK_RSP_PRC, -1) FROM REKLAMACJE_SPECYFIKACJA WHERE ID = %1")
                               .arg(id))
                  .toString(),
              QStringLiteral("%1|%2|%3|-1").arg(linia).arg(partiaLinii).arg(dane().produkt));

    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRspZalEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->stxTytul->text().startsWith(QStringLiteral(" · EDYCJA REWERSU ZGŁOSZENIOWEGO ")));
        // No picker is used this time, so the code must be worked out from the saved sales line
        // when the form loads.
        EXPECT_EQ(f->edFk_Dpz->text(), QStringLiteral("S/%1").arg(dokument));
        EXPECT_FALSE(f->sbAutonumerowanie->isEnabled());
        f->btAnulujClick();
    });
    AppIF->Logs.Val(IDX("MI_RSP"))->Edytuj(id, &params, &wartosci, host.get());
    EXPECT_EQ(odpowiedzi.pending(), 0);
}

// A typed number that another receipt holds: the form says so, keeps open with the focus on the
// number, and saves once the number is free.
TEST_F(OknaReklamacji, TheReceiptFormRefusesANumberOfAnotherReceiptWithTheFocusOnIt)
{
    const int raport = klucz("G_RZG_ID");
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_ZGLOSZENIA (ID, DATA_WYSTAWIENIA, NUMER, FK_DKM, KOD, FK_RZG_KNT, "
                           "FK_RZG_ETK) VALUES (%1, CURRENT_DATE, %1, 22, 'ZR/%1', %2, 1)")
                .arg(raport)
                .arg(dane().kontrahent));
    // The offset keeps the taken number well away from the low numbers of other receipts: key 120
    // gives 800120 as taken and 800121 as free.
    const int zajety = klucz("G_RSP_ID") + 800000;
    // INSERT ... SELECT finds the status by its label instead of a fixed key. If no label matches,
    // no row is inserted and the number is not taken, so the refusal expected below would not
    // come.
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_SPECYFIKACJA (ID, DATA_WYSTAWIENIA, NUMER, FK_DKM, KOD, FK_RSP_RZG, "
                           "FK_RSP_ETK, KLASYFIKACJA, KOSZT, FK_RSP_PRD) SELECT NEXT VALUE FOR G_RSP_ID, CURRENT_DATE, "
                           "%1, 29, 'RZ/%1', %2, ID, 'płatna', 0, %3 FROM ETYKIETY WHERE FK_ETK_EWD = 14 AND "
                           "VYN_ETYKIETA = 'Przyjęty'")
                .arg(zajety)
                .arg(raport)
                .arg(dane().produkt));
    const int wolny = zajety + 1;
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_RSP_RZG"), QString::number(raport)},
                      {QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("RZ")))}};
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRspZalEdc *>(okno);
        ASSERT_NE(f, nullptr);
        f->show();
        f->Produkt->ChangeId(dane().produkt);
        lista(f->cbFk_Etk)->setCurrentIndex(0);
        ASSERT_TRUE(f->sbAutonumerowanie->isChecked());
        // Automatic numbering starts switched on for a new receipt and has to be off before a
        // number typed by hand can count.
        f->sbAutonumerowanie->click();
        ASSERT_FALSE(f->sbAutonumerowanie->isChecked());
        f->meNumer->setValue(zajety);
        // Cleared right before saving, so the comparison covers only what this one click reports.
        komunikaty.clear();
        f->btZatwierdz->click();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Istnieje już dokument o podanym numerem!")});
        EXPECT_EQ(f->result(), 0) << "the form stays open";
        // focusWidget() gives the child that would hold the focus within the form even if its
        // window is not active, which suits an offscreen run.
        const QWidget *fokus = f->focusWidget();
        // The number field may pass the focus to an editor inside it, so a descendant counts as
        // well as the field itself.
        EXPECT_TRUE(fokus == f->meNumer || (fokus && f->meNumer->isAncestorOf(fokus)))
            << (fokus ? fokus->objectName().toStdString() : std::string("none"));
        // The same open form is corrected and saved again, which shows that the refusal left it
        // usable with the product and status still set.
        f->meNumer->setValue(wolny);
        f->btZatwierdz->click();
    });
    const int id = AppIF->Logs.Val(IDX("MI_RSP"))->Dodaj(&params, &wartosci, host.get());
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    // The stored number must be the typed one, 800121 in the example above, and not one assigned
    // automatically during the save.
    EXPECT_EQ(liczba(QStringLiteral("SELECT NUMER FROM REKLAMACJE_SPECYFIKACJA WHERE ID = %1").arg(id)), wolny);
}

}   // namespace okna_reklamacji_test
