// SPDX-License-Identifier: GPL-3.0-or-later
// The order items' small windows offscreen, opened as the item logic opens them through the
// plug-in's openers: the quantity to produce (refused above the ordered quantity, the form then
// staying open, saved when equal) and the move to another order (both orders shown, an empty reason
// accepted) and the value estimate (its total by the toggles and the user's right, the recipe's
// info row, an unreadable recipe that opens nothing); the order's details list in the orders tab and
// as a list of its own. Windows are answered through the dialog-run function; saved rows are read from a
// connection of the test's own.

#include "AppIFZastepca.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "FormaDoOdczytu.h"
#include "ZatwierdzonySql.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "OknaTestSupport.h"
#include "OrdTestSupport.h"
#include "Screenshots.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "ufrZszPrzepnijDlg.h"
#include "ufrZszWartoscFF.h"
#include "ufmZszLst.h"
#include "ufmDpzZoLst.h"
#include "GridTableView.h"
#include "uvynQuantumGridTools.h"
#include "vynKmn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <optional>
#include <utility>
#include <gtest/gtest.h>

namespace {

using ord_test::wartosc;
using ord_test::wykonaj;

using ord_test::nacisnij;
using ord_test::tekst;

// Slot 0's inputs for a plain item of the product at 10.
TAppMapa wejsciePozycji(const QString &dew, const QString &prd, const char *ilosc)
{
    // The caller sets only the order, the product and the quantity; the rest is constant, so items
    // made here differ in nothing else. All values travel as text, numbers included, and the
    // quantity must be plain Latin-1 digits such as "3".
    return {{"PI_DEW_ID", dew},      {"PI_PRD_ID", prd},
            {"PI_RCP_ID", "0"},      {"PI_KOMPLET", "0"},
            {"PI_UWAGI", ""},        {"PI_CENA_SPRZEDAZY", "10"},
            {"PI_RABAT", "0"},       {"PI_ILOSC", QString::fromLatin1(ilosc)},
            {"PI_FK_SVT", "0"},      {"PI_NUMER_KOMPLETU", "0"},
            {"PI_KONFIGURACJA", ""}, {"PI_TERMIN_REALIZACJI", "_@NULL"}};
}

// GoogleTest builds a new fixture object for each test, while SetUpTestSuite runs once before the
// first of them. The application, its database and the user's rights are therefore shared between
// tests, and whatever a test changes there it has to put back itself.
class OknaPozycji : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    // The pointer from the registry is dereferenced at once, so the logic has to be registered
    // under MI_ZSZ before a test calls this.
    TLog &zsz() { return *AppIF->Logs.Val(IDX("MI_ZSZ")); }

    // An item of 3 of a new product on a new draft customer order; its detail's key.
    int pozycja(const QString &dew)
    {
        // Each call makes its own product, so two items on one order never share one. The result
        // of the slot is the key in ZAMOWIENIA_SZCZEGOLY, not the key of the line in
        // DOKUMENTY_POZYCJE; callers treat anything not above 0 as a failed setup.
        TAppMapa we = wejsciePozycji(dew, ord_test::produkt(), "3");
        TAppMapa wynik;
        return zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &wynik);
    }

    // As a member it starts anew in every test. Within a test the messages add up, which is why
    // steps that compare the whole list or the count call clear() first.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The whole dialogue happens inside one Operacja call: the queued answer tries 4 of an ordered 3,
// sees the form stay, then saves 3. The checks after the call look at what the answer noted and at
// the saved row.
TEST_F(OknaPozycji, IloscDoProdukcjiNieWiekszaNizZamowiona)
{
    const QString zo = ord_test::zamowienie("ZO");
    const int id = pozycja(zo);
    ASSERT_GT(id, 0);
    // The slot for the quantity to produce is addressed by the line's key (FK_DPZ), while
    // pozycja() gave the detail's key. The two come from different tables and must not be swapped.
    const QString linia = wartosc(QStringLiteral("SELECT FK_DPZ FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(id));
    // This is a reference into the user's map, so assigning to it changes the rights the
    // application sees at once. The copy in "stare" is what makes it possible to put them back.
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const QString stare = prawa;
    prawa = stare + QStringLiteral(",UPR_PRD_ZPR_PLN");

    // The answer has to be queued before the operation starts, because the modal window opens and
    // closes within that call. The locals captured by reference are filled then and can be read
    // once the call has returned.
    DialogAnswers odpowiedzi;
    QString tytul, kod, zamowiona;
    bool zamknieteIlosc = false;
    bool otwartaPoOdmowie = false;
    odpowiedzi.then([&](QWidget *okno) {
        tytul = okno->windowTitle();
        kod = tekst(okno, "edKod");
        zamowiona = tekst(okno, "meIlosc");
        const auto *ilosc = okno->findChild<QWidget *>(QStringLiteral("lciIlosc"));
        const auto *produkt = okno->findChild<QWidget *>(QStringLiteral("lciPrdKod"));
        // Both pointers are tested before use, so a missing widget turns into a failed expectation
        // further down and not into a crash inside the open window.
        zamknieteIlosc = ilosc && produkt && !ilosc->isEnabled() && !produkt->isEnabled();
        auto *doProdukcji = okno->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meIloscDoProd"));
        // A failed ASSERT inside a lambda leaves the lambda alone, not the test. The code after
        // the operation still runs, including the line that restores the rights.
        ASSERT_NE(doProdukcji, nullptr);
        vyn::test::saveScreenshot(okno, QStringLiteral("zsz_ilosc_do_produkcji"));
        // One above the ordered 3 is the smallest whole quantity that must be refused.
        doProdukcji->changeValue(4.0);
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
        // This has to be read between the two presses. A QDialog's result stays 0 until it is
        // accepted, so visible together with 0 means that the refusal neither closed nor accepted
        // the form.
        otwartaPoOdmowie = okno->isVisible() && static_cast<QDialog *>(okno)->result() == 0;
        // Equal to the ordered quantity is the upper limit and still allowed, so this press saves
        // and closes the window.
        doProdukcji->changeValue(3.0);
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    });
    EXPECT_GT(zsz().Operacja(sloty::zsz::kUstawIloscDoProdukcji, nullptr, nullptr, linia.toInt(), nullptr), 0);
    // The rights go back before any check is made, so a failing expectation cannot leave the extra
    // right to the tests that follow.
    prawa = stare;
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_TRUE(zamknieteIlosc);
    EXPECT_TRUE(otwartaPoOdmowie);
    EXPECT_EQ(kod, wartosc(QStringLiteral("SELECT PRD_KOD FROM DOKUMENTY_POZYCJE WHERE ID = ") + linia));
    // Comparing the whole list proves two things: the 4 was refused with this message, and the 3
    // was taken without any message at all.
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Ilość do produkcji nie może być większa niż zamówiona.")});
    // The cast drops the decimals, so the text compares as "3" whatever scale the column is stored
    // with.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ZSZ_ILOSC_DO_PRODUKCJI AS INTEGER) FROM ZAMOWIENIA_SZCZEGOLY WHERE "
                                     "ID = %1")
                          .arg(id)),
              QStringLiteral("3"));
    EXPECT_FALSE(zamowiona.isEmpty());
    EXPECT_FALSE(tytul.isNull());
}

// An item is moved from one order to another with the reason left empty, then the move back is
// started and cancelled. The second part relies on the first having put the item on the target
// order.
TEST_F(OknaPozycji, PrzeniesienieZPustymPowodem)
{
    const QString zrodlo = ord_test::zamowienie("ZO");
    const QString cel = ord_test::zamowienie("ZO");
    const int id = pozycja(zrodlo);
    ASSERT_GT(id, 0);
    DialogAnswers odpowiedzi;
    QString nrZrodla, nrCelu, typ;
    odpowiedzi.then([&](QWidget *okno) {
        nrZrodla = tekst(okno, "edFk_Dew_Zrodlo");
        nrCelu = tekst(okno, "edFk_Dew");
        typ = tekst(okno, "edTyp");
        vyn::test::saveScreenshot(okno, QStringLiteral("zsz_przepnij"));
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    });
    // The target order goes in as a parameter and the item is named by its detail's key, unlike
    // the quantity slot, which takes the key of the line.
    TAppMapa p{{"DEW_ID_DOCELOWE", cel}};
    // A successful move answers with the same key it was given: the detail row stays and only its
    // order changes, so "id" remains valid for the second attempt below.
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPrzepnij, &p, nullptr, id, nullptr), id);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(nrZrodla, wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zrodlo));
    EXPECT_EQ(nrCelu, wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + cel));
    EXPECT_EQ(typ, QStringLiteral("Przeniesienie pozycji zamówienia"));
    // The count and the description are read as one text: "1:" is one history row on the target
    // order with an empty reason, "0:" would be no row. COALESCE is needed because joining text
    // with NULL gives NULL in SQL.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) || ':' || COALESCE(MAX(OPIS), '') FROM HISTORIA WHERE MI = 22 "
                                     "AND ID_REKORDU = ")
                      + cel),
              QStringLiteral("1:"));
    // Cancelled: nothing moves back or further.
    odpowiedzi.then([](QWidget *okno) { EXPECT_TRUE(nacisnij(okno, "btAnuluj")); });
    TAppMapa wstecz{{"DEW_ID_DOCELOWE", zrodlo}};
    // 0 is the answer for a cancelled window, distinct from the item's key returned by the
    // accepted move above.
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPrzepnij, &wstecz, nullptr, id, nullptr), 0);
    // The order is stored on the line in DOKUMENTY_POZYCJE, so the detail reaches it through
    // FK_DPZ. After the cancel it must still be the target of the first move.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT P.FK_DEW FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE P ON P.ID = "
                                     "S.FK_DPZ WHERE S.ID = %1")
                          .arg(id)),
              cel);
}

// The field that names an order depends on a setting of the document kind: a status above 1
// selects DOKUMENT_KOD, anything else KOD. The case changes the setting on both sides of that
// limit and asks again each time.
TEST_F(OknaPozycji, ZamowieniaWgNumeruObcegoGdyRodzajGoProwadzi)
{
    const QString rodzaj = wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'"));
    const QString stary = wartosc(QStringLiteral("SELECT DOKUMENT_OBCY_STATUS FROM DOKUMENTY WHERE ID = ") + rodzaj);
    // The first check follows whatever the database holds at the start, so the test does not
    // depend on a particular initial setting. A text that is no number counts as 0 and so expects
    // KOD.
    EXPECT_EQ(TfrZszPrzepnijDlg::PoleZamowienia(),
              stary.toInt() > 1 ? QStringLiteral("DOKUMENT_KOD") : QStringLiteral("KOD"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 2 WHERE ID = ") + rodzaj);
    // 2 is the first value past the limit and 1 the last one before it. Since both changes are
    // made through SQL, a result remembered from an earlier call would fail one of these two
    // checks.
    EXPECT_EQ(TfrZszPrzepnijDlg::PoleZamowienia(), QStringLiteral("DOKUMENT_KOD"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 1 WHERE ID = ") + rodzaj);
    EXPECT_EQ(TfrZszPrzepnijDlg::PoleZamowienia(), QStringLiteral("KOD"));
    // The row describes the kind shared by every "ZO" order, so the old status has to return for
    // the other tests.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = %1 WHERE ID = %2").arg(stary, rodzaj));
}

// The estimate as the free-form opener shows it; what the case reads runs while it is shown.
int szacunek(TAppMapa params, const std::function<void(TfrZszWartoscFF &)> &sprawdz)
{
    // The map is taken by value, so a caller can pass the same values to several estimates
    // whatever the opener writes into its copy.
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        // The cast guards against another window turning up: the checks are then skipped, but the
        // window is still accepted below, so the opener returns and the test does not hang.
        if (auto *forma = qobject_cast<TfrZszWartoscFF *>(okno))
            sprawdz(*forma);
        static_cast<QDialog *>(okno)->accept();
    });
    const int n = IDX("FFI_ZSZWARTOSC");
    const TFreeFormOpener otworz = AppIF->FreeForms.Val(n);
    // -99 stands for a missing opener and differs from the opener's own answers seen here, 0 after
    // an accepted window and -1 for an unreadable recipe.
    return otworz ? otworz(n, nullptr, &params) : -99;
}

// "RAZEM" as shown.
QString razem(const TfrZszWartoscFF &f)
{
    // The text of the line edit is preferred because it carries the formatting a user sees, such
    // as "1 104,00". The plain value is used only when the input widget is not a QLineEdit.
    const auto *linia = qobject_cast<const QLineEdit *>(f.meRazem->inputWidget());
    const QString tekst = linia ? linia->text() : f.meRazem->value().toString();
    return QString(tekst).replace(QChar(0x00A0), QLatin1Char(' '));   // the thousands' blank may be a fixed one
}

// The same values are estimated twice, first with the right to see labour and then without it. In
// between nothing changes but the rights text, so the difference in the totals comes from the
// right alone.
TEST_F(OknaPozycji, SzacunekWartosciSumujeWybranaRobocizne)
{
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const QString stare = prawa;
    prawa = stare + QStringLiteral(",UPR_PRC_EPR");
    // With these values the totals are 100 + 20 = 120 by norms and 100 + 4 = 104 by piece rates. A
    // fixed cost of 1000 on top of piece rates gives 1104. The three numbers differ enough to show
    // which labour was counted.
    const TAppMapa wartosci{{"WARTOSC_SUROWCOW", "100"}, {"ROBOCIZNA_NORMA", "20"}, {"ROBOCIZNA_AKORD", "4"}};
    QStringList sumy;
    bool bezInfo = false;
    EXPECT_EQ(szacunek(wartosci,
                       [&](TfrZszWartoscFF &f) {
                           // Read here because no recipe key was given: without one the info row
                           // has nothing to say and stays hidden.
                           bezInfo = f.lcxInfo->isHidden();
                           vyn::test::saveScreenshot(&f, QStringLiteral("zsz_szacunek"));
                           sumy << razem(f);      // norms down at opening
                           f.sbAkordy->click();   // piece rates
                           sumy << razem(f);
                           f.sbAkordy->click();   // both up: piece rates
                           sumy << razem(f);
                           // The cost is typed into the inner line edit with key events, so it
                           // passes through the editor's own input handling as a user's typing
                           // would. The field is emptied first, or the digits would join what is
                           // already there.
                           auto *linia = qobject_cast<QLineEdit *>(f.meKoszty_Stale->inputWidget());
                           ASSERT_NE(linia, nullptr);
                           linia->setText(QString());
                           QTest::keyClicks(linia, QStringLiteral("1000"));
                           sumy << razem(f);
                           linia->setText(QString());
                           // Letters add nothing to the total: it falls back from 1 104,00 to
                           // 104,00, so the earlier 1000 is gone as well.
                           QTest::keyClicks(linia, QStringLiteral("abc"));
                           sumy << razem(f);
                       }),
              0);
    EXPECT_TRUE(bezInfo);
    // One entry for each razem() call above, in the same order. If the ASSERT in the lambda fails,
    // the list is shorter and this comparison fails too.
    EXPECT_EQ(sumy, (QStringList{"120,00", "104,00", "104,00", "1 104,00", "104,00"}));
    // Without the right no labour counts.
    prawa = stare;
    QString bezRobocizny;
    bool ukryte = false;
    // The window reads the rights when it opens, so it is opened anew after the change. The total
    // must be the raw materials alone, 100, with both labour editors hidden. This rests on the
    // user's base rights not holding UPR_PRC_EPR.
    szacunek(wartosci, [&](TfrZszWartoscFF &f) {
        bezRobocizny = razem(f);
        ukryte = f.meNor->isHidden() && f.meAko->isHidden();
    });
    EXPECT_EQ(bezRobocizny, QStringLiteral("100,00"));
    EXPECT_TRUE(ukryte);
}

// The info row tells for how many units the estimate is made, which matters only when the recipe
// yields something other than 1. Two recipes of one product, yielding 2 and 1, cover both cases.
TEST_F(OknaPozycji, SzacunekDlaIlosciRecepturyInnejNizJeden)
{
    const QString prd = ord_test::produkt();
    // The unit's symbol is set on the product because the info text ends with it.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET RD_JM_SYMBOL = 'szt' WHERE ID = ") + prd);
    const QString dwa = ord_test::klucz("G_RCP_ID");
    wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, ILOSC_PRODUKTU) VALUES (%1, 1, %2, 2)")
                .arg(dwa, prd));
    const QString jeden = ord_test::klucz("G_RCP_ID");
    wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, ILOSC_PRODUKTU) VALUES (%1, 1, %2, 1)")
                .arg(jeden, prd));
    QString info;
    bool widoczne = false;
    EXPECT_EQ(szacunek({{"FK_RCP", dwa}, {"WARTOSC_SUROWCOW", "1"}},
                       [&](TfrZszWartoscFF &f) {
                           widoczne = !f.lcxInfo->isHidden();
                           if (auto *l = f.findChild<QLabel *>(QStringLiteral("laInfo")))
                               info = l->text();
                       }),
              0);
    EXPECT_TRUE(widoczne);
    // Only the beginning and the end are compared, so the number may be shown as "2" or with
    // decimals after it.
    EXPECT_TRUE(info.startsWith(QStringLiteral(" Szacunki dla 2"))) << info.toStdString();
    EXPECT_TRUE(info.endsWith(QStringLiteral(" szt produktu."))) << info.toStdString();
    bool ukryte = false;
    // The recipe yielding 1 gives a window as well, but with the info row hidden, as if no recipe
    // had been named.
    szacunek({{"FK_RCP", jeden}}, [&](TfrZszWartoscFF &f) { ukryte = f.lcxInfo->isHidden(); });
    EXPECT_TRUE(ukryte);
    // A recipe key with no row: no window, -1.
    DialogAnswers zadne;
    const int n = IDX("FFI_ZSZWARTOSC");
    TAppMapa brak{{"FK_RCP", "999999999"}};
    // The opener is called directly and not through szacunek(), which would queue an answer for a
    // window that must not come. -1 together with no unanswered window shows that nothing was
    // opened.
    EXPECT_EQ(AppIF->FreeForms.Val(n)(n, nullptr, &brak), -1);
    EXPECT_EQ(zadne.unanswered(), 0);
}

// The details list of the order as the orders list's tab (editing off) or as a list of its own.
std::unique_ptr<TfmZszLst> lista(const QString &dew, bool zakladka)
{
    // The existence of the container is tested before it is read, and the short circuit keeps that
    // order. Registration is skipped when an earlier list in the same process has already done it.
    if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
        || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
        IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
    // These two entries bind the list to one order: the field to filter by and its value.
    TAppMapa params{{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", dew}};
    if (zakladka) {
        params[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
        params[QStringLiteral("_@TITLE")] = QStringLiteral(" · SPECYFIKACJA PRODUKTÓW · ");
    }
    const int n = IDX("MI_ZSZ");
    // The cast gives null when the opener returns nothing or another class, and callers assert on
    // that. Otherwise the pointer owns the window and deletes it when the test leaves the scope.
    std::unique_ptr<TfmZszLst> l(qobject_cast<TfmZszLst *>(AppIF->fmLista(n, n, n, &params, nullptr)));
    if (l) {
        l->resize(900, 300);
        // The rows are loaded here, so callers can read rowCount() straight away. 0 names no row
        // to stand on; later calls pass a key instead.
        l->Refresh(0);
    }
    return l;
}

bool kolumnaWidoczna(const TfmZszLst &l, const char *pole)
{
    // A field the list does not have gives a negative index. It is tested before column() is
    // called, and it counts as not visible, the same answer as for a hidden column.
    const int k = l.ZnajdzKolumne(QLatin1String(pole));
    return k >= 0 && l.tvMain->column(k).visible;
}

// The same order is shown twice: as a tab with the extra right, then as a list of its own without
// it. The tab has the move and estimate buttons and no order panel; the separate list is the other
// way round.
TEST_F(OknaPozycji, ListaSzczegolowWZakladceIWeWlasnymOknie)
{
    const QString zo = ord_test::zamowienie("ZO");
    const int id = pozycja(zo);
    ASSERT_GT(id, 0);
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const QString stare = prawa;
    prawa = stare + QStringLiteral(",UPR_PRC_EPR");
    {
        auto zakladka = lista(zo, true);
        ASSERT_NE(zakladka, nullptr);
        // isHidden() asks for the widget's own hidden state. isVisible() would not do, since it is
        // false for every child of a window that has not been shown.
        EXPECT_FALSE(zakladka->sbPrzepnij->isHidden());
        EXPECT_FALSE(zakladka->sbSzacujWartosc->isHidden());
        EXPECT_TRUE(zakladka->paInfo->isHidden());
        EXPECT_TRUE(zakladka->sbDodaj->isHidden());
        EXPECT_TRUE(kolumnaWidoczna(*zakladka, "ROBOCIZNA_NORMA"));
        EXPECT_EQ(zakladka->tvMain->rowCount(), 1);
        vyn::test::saveScreenshot(zakladka.get(), QStringLiteral("zsz_lista_zakladka"));
    }
    // The right goes back before the second list is made, so that list decides its labour columns
    // without it.
    prawa = stare;
    auto wlasna = lista(zo, false);
    ASSERT_NE(wlasna, nullptr);
    EXPECT_TRUE(wlasna->sbPrzepnij->isHidden());
    EXPECT_TRUE(wlasna->sbSzacujWartosc->isHidden());
    EXPECT_FALSE(wlasna->paInfo->isHidden());
    EXPECT_EQ(wlasna->Panel().dokument->text(),
              wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo));
    EXPECT_TRUE(wlasna->Panel().cennik->isHidden());
    // Without the right to see labour costs its two columns are hidden.
    EXPECT_FALSE(kolumnaWidoczna(*wlasna, "ROBOCIZNA_NORMA"));
    EXPECT_FALSE(kolumnaWidoczna(*wlasna, "ROBOCIZNA_AKORD"));
    EXPECT_TRUE(kolumnaWidoczna(*wlasna, "WARTOSC_SZACUNKOWA"));
    EXPECT_EQ(wlasna->stxTytul->text(), QStringLiteral(" · SPECYFIKACJA ZAMÓWIENIA · "));
    vyn::test::saveScreenshot(wlasna.get(), QStringLiteral("zsz_lista_wlasna"));
    // The list has one row, so confirming succeeds without the question asked for an empty order.
    EXPECT_TRUE(wlasna->Potwierdz());
}

TEST_F(OknaPozycji, ListaSzczegolowPustaIPrzycisk)
{
    const QString pusty = ord_test::zamowienie("ZO");
    auto l = lista(pusty, true);
    ASSERT_NE(l, nullptr);
    int przepiecia = 0;
    const Zastepca<decltype(AppIF->Dialogs), TDialogOpener> przepnij(AppIF->Dialogs, IDX("DI_ZSZ_PRZEPNIJ"),
                                                                     [&](TAppMapa *, TAppMapa *, QWidget *) {
                                                                         ++przepiecia;
                                                                         return 0;
                                                                     });
    // Nothing to move or value on an empty list.
    l->sbPrzepnij->click();
    l->sbSzacujWartosc->click();
    EXPECT_EQ(przepiecia, 0);
    EXPECT_EQ(komunikaty.count(), 0);
    // Confirming an empty order asks; "Nie" keeps the window.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    // The answer is set beforehand because the question is asked inside Potwierdz(). "No" makes it
    // return false, which keeps the window; "Yes" below returns true.
    EXPECT_FALSE(l->Potwierdz());
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno zapisać pusty dokument?"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_TRUE(l->Potwierdz());
}

// The move button on the tab: the item leaves this order's list; the estimate button values it.
TEST_F(OknaPozycji, ListaSzczegolowPrzenosiISzacuje)
{
    const QString zo = ord_test::zamowienie("ZO");
    const QString cel = ord_test::zamowienie("ZO");
    const int id = pozycja(zo);
    ASSERT_GT(id, 0);
    auto l = lista(zo, true);
    ASSERT_NE(l, nullptr);
    // Both buttons work on the current row, so the test first makes sure that the list stands on
    // the new item.
    ASSERT_EQ(l->BiezaceId(), id);
    // The estimate of an item without a recipe: refused, nothing refreshed.
    l->sbSzacujWartoscClick();
    EXPECT_EQ(l->tvMain->rowCount(), 1);
    // The refusal has left a message; it is dropped so that it does not mix with those of the
    // move.
    komunikaty.clear();
    // The move asks two windows in turn, both replaced here: the orders list, which answers with
    // the key of the target order, and the move dialog, which supplies the reason.
    const Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> listaZamowien(
        AppIF->ListWindows, IDX("MI_DEWZO"), [&](bool, int, int, TAppMapa *, QWidget *) { return cel.toInt(); });
    const Zastepca<decltype(AppIF->Dialogs), TDialogOpener> przepnij(AppIF->Dialogs, IDX("DI_ZSZ_PRZEPNIJ"),
                                                                     [](TAppMapa *w, TAppMapa *, QWidget *) {
                                                                         (*w)[QStringLiteral("PRZYCZYNA")] = QString();
                                                                         // A positive answer means accepted. The empty reason
                                                                         // is written into the map the dialog was given, just
                                                                         // as a confirmed form would leave it.
                                                                         return 1;
                                                                     });
    // An open orders list (stood in for by the target order's details) refreshes after the move.
    auto otwarta = lista(cel, true);
    ASSERT_NE(otwarta, nullptr);
    EXPECT_EQ(otwarta->tvMain->rowCount(), 0);
    // The registry holds a plain pointer to a window owned by this test. The former entry is put
    // back right after the click, or the registry would keep pointing to a deleted window once the
    // test ends.
    TxfmListaBazowa *poprzednia = AppIF->OpenLists.Val(IDX("MI_DEWZO"));
    AppIF->OpenLists.InsOvr(IDX("MI_DEWZO"), otwarta.get());
    l->sbPrzepnij->click();
    AppIF->OpenLists.InsOvr(IDX("MI_DEWZO"), poprzednia);
    // The item changes lists: the target's goes from 0 rows to 1 and the source's from 1 to 0.
    // Neither is refreshed by the test, so both changes come from the click.
    EXPECT_EQ(otwarta->tvMain->rowCount(), 1);
    EXPECT_EQ(l->tvMain->rowCount(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT P.FK_DEW FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE P ON P.ID = "
                                     "S.FK_DPZ WHERE S.ID = %1")
                          .arg(id)),
              cel);
}

// Adding marks ordinary goods for the editor ("GPR_ND" "1" with no group or the ordinary one); editing
// a row replaces the item and the list stands on the replacement.
TEST_F(OknaPozycji, ListaSzczegolowDodajeIEdytujePrzezLogike)
{
    // Adding and editing both end in the same editor opener, replaced here by one that notes what
    // it was given. While "wejscie" is empty it acts as a cancelled form; once filled, it really
    // adds an item.
    const QString zo = ord_test::zamowienie("ZO");
    const int id = pozycja(zo);
    ASSERT_GT(id, 0);
    auto l = lista(zo, false);
    ASSERT_NE(l, nullptr);
    std::vector<TAppMapa> otwarcia;
    TAppMapa wejscie;
    const Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycjaPozycji(
        AppIF->Edits, IDX("MI_ZSZ"), [&](int, bool, const QString &, TAppMapa *p, TAppMapa *w, QWidget *) {
            // Parameters and values are joined into one map, so the checks below find a key
            // whichever of the two carried it.
            TAppMapa razem = p ? *p : TAppMapa();
            if (w)
                razem.insert(w->begin(), w->end());
            otwarcia.push_back(razem);
            if (wejscie.empty())
                return 0;
            // The slot takes a pointer to a map it may change, so it gets a copy and "wejscie"
            // stays as it was set.
            TAppMapa we = wejscie;
            TAppMapa wynik;
            return zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &wynik);
        });
    const QString gprNd = QString::number(AppLog::System(QStringLiteral("GPR_ND")));
    // Any number other than the ordinary group will do here, and adding 1000 to that key ensures
    // the difference.
    const QString inna = QString::number(gprNd.toInt() + 1000);
    for (const QString &grupa : {QString(), inna}) {
        TAppMapa w;
        TAppMapa p;
        if (!grupa.isEmpty())
            p[QStringLiteral("FK_GPR")] = grupa;
        l->DodajRekord(&w, &p);
        // Without a group the list itself marks the goods as ordinary; with the foreign group it
        // must leave the mark out. The order's key is expected among the values, not the
        // parameters.
        EXPECT_EQ(p.count(QStringLiteral("GPR_ND")), grupa.isEmpty() ? 1u : 0u) << grupa.toStdString();
        EXPECT_EQ(w[QStringLiteral("FK_DEW")], zo);
    }
    // Both open the item editor (the logic sends only a given ordinary group to the issue lines); the
    // editor is told of ordinary goods.
    ASSERT_EQ(otwarcia.size(), 2u);
    EXPECT_EQ(otwarcia[0][QStringLiteral("GPR_ND")], QStringLiteral("1"));
    EXPECT_EQ(otwarcia[1].count(QStringLiteral("GPR_ND")), 0u);
    wejscie = {{"PI_DEW_ID", zo},       {"PI_PRD_ID", ord_test::produkt()},
               {"PI_RCP_ID", "0"},      {"PI_KOMPLET", "0"},
               {"PI_UWAGI", ""},        {"PI_CENA_SPRZEDAZY", "10"},
               {"PI_RABAT", "0"},       {"PI_ILOSC", "2"},
               {"PI_FK_SVT", "0"},      {"PI_NUMER_KOMPLETU", "0"},
               {"PI_KONFIGURACJA", ""}, {"PI_TERMIN_REALIZACJI", "_@NULL"}};
    // The edit returns the key of the replacement, which is newer and therefore higher than the
    // old one. The count of 1 further down shows that the old item was removed and not kept beside
    // it.
    const int nowa = l->EdytujRekord(nullptr, nullptr);
    EXPECT_GT(nowa, id);
    EXPECT_EQ(otwarcia.back()[QStringLiteral("FK_DEW")], zo);
    l->Refresh(nowa);
    EXPECT_EQ(l->BiezaceId(), nowa);
    EXPECT_EQ(l->tvMain->rowCount(), 1);
}

// The order's items list opened by itself over an order of three items.
std::unique_ptr<TfmDpzZoLst> pozycjeZamowienia(const QString &dew)
{
    TAppMapa params{{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", dew}};
    const int n = IDX("MI_DPZZO");
    // The second argument is MI_ZSZ, while lista() passes its own number three times. As there,
    // null means that no window of this class was opened, and the caller owns the result.
    std::unique_ptr<TfmDpzZoLst> l(qobject_cast<TfmDpzZoLst *>(AppIF->fmLista(n, IDX("MI_ZSZ"), n, &params, nullptr)));
    if (l) {
        l->resize(1000, 300);
        l->Refresh(0);
    }
    return l;
}

QString rabaty(const QString &dew)
{
    // The inner query sorts by the line's number before the values are joined, and the cast fixes
    // one decimal. Three items at 12.5 percent read "-12.5 -12.5 -12.5": a discount is stored as a
    // negative number.
    return wartosc(QStringLiteral("SELECT LIST(CAST(RABAT AS NUMERIC(18,1)), ' ') FROM (SELECT RABAT FROM "
                                  "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                       .arg(dew));
}

TEST_F(OknaPozycji, PozycjeZamowieniaNaglowekSumyIRabat)
{
    const QString zo = ord_test::zamowienie("ZO");
    // Three separate items are needed so that a selection of two leaves one untouched.
    int pozycje[3] = {};
    for (int &p : pozycje)
        p = pozycja(zo);
    ASSERT_GT(pozycje[2], 0);
    auto l = pozycjeZamowienia(zo);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->paInfo->isHidden());
    EXPECT_EQ(l->Panel().dokument->text(),
              wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo));
    EXPECT_EQ(l->tvMain->rowCount(), 3);
    // The amounts themselves are not compared, only the layout of the text: net first, then gross,
    // each followed by the currency.
    EXPECT_TRUE(l->laNettoBrutto->text().startsWith(QStringLiteral(" Netto:")))
        << l->laNettoBrutto->text().toStdString();
    EXPECT_TRUE(l->laNettoBrutto->text().endsWith(QStringLiteral(" PLN"))) << l->laNettoBrutto->text().toStdString();
    EXPECT_TRUE(l->laNettoBrutto->text().contains(QStringLiteral(" PLN   Brutto:")));
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · SPECYFIKACJA ZAMÓWIENIA · "));
    vyn::test::saveScreenshot(l.get(), QStringLiteral("dpz_zo_lista"));

    // A discount of 12.5 with nothing selected: every item; two selected: only those.
    l->ceRabat->setValue(12.5);
    // No selection means every item, so a row selected by the refresh has to be cleared first or
    // the discount would reach that row alone.
    l->tvMain->clearSelection();
    l->sbPrzeliczClick();
    EXPECT_EQ(rabaty(zo), QStringLiteral("-12.5 -12.5 -12.5"));
    l->ceRabat->setValue(5);
    // Multiple selection must be on before the rows are picked, or the second pick would replace
    // the first.
    l->tvMain->setMultiSelect(true);
    l->tvMain->clearSelection();
    l->tvMain->selectRow(0, true);
    l->tvMain->selectRow(2, true);
    l->sbPrzeliczClick();
    // Counting values avoids relying on which grid row belongs to which line. Two at -5.0 and one
    // still at -12.5 also shows that a new discount replaces the old one and is not added to it.
    const QString wybrane = rabaty(zo);
    EXPECT_EQ(wybrane.count(QStringLiteral("-5.0")), 2) << wybrane.toStdString();
    EXPECT_EQ(wybrane.count(QStringLiteral("-12.5")), 1) << wybrane.toStdString();
    // 100 or more is refused and writes nothing.
    l->ceRabat->setValue(100);
    // 100 is the first refused value. The rows are still selected, so a discount that slipped
    // through would show against "wybrane", read just before.
    l->sbPrzeliczClick();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wartość procentowa rabatu musi być mniejsza od 100."));
    EXPECT_EQ(rabaty(zo), wybrane);
}

// The search is tried with text that matches nothing, with blanks, and with a prefix that two
// products share. After that an item is edited to see which key the list gets back.
TEST_F(OknaPozycji, PozycjeZamowieniaSzukanieIEdycja)
{
    const QString zo = ord_test::zamowienie("ZO");
    const int id = pozycja(zo);
    ASSERT_GT(id, 0);
    auto l = pozycjeZamowienia(zo);
    ASSERT_NE(l, nullptr);
    // A code with a quote is data: nothing found, no failure.
    komunikaty.clear();
    EXPECT_EQ(l->SzukajProduktu(QStringLiteral(" x' OR 'a'='a ")), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie znaleziono asortymentu o podanych kryteriach.")});
    // Blanks alone are no search text, so no product comes back.
    EXPECT_EQ(l->SzukajProduktu(QStringLiteral("   ")), 0);
    // Two products whose codes hold a quote and the text, one a definable template: the other one.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = (SELECT MIN(ID) FROM CENNIKI) WHERE ID = ") + zo);
    // This key is used only as a unique piece of the product codes, so that rows left by other
    // tests cannot match the search.
    const QString znak = ord_test::klucz("G_PRD_ID");
    const QString szablon = ord_test::klucz("G_PRD_ID");
    const QString zwykly = ord_test::klucz("G_PRD_ID");
    // The doubled quote is one quote inside an SQL literal. With "znak" equal to 5 the two codes
    // are Q'5-A for the template and Q'5-B for the ordinary product.
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, DO_SPRZEDAZY, PRODUKT_DEFINIOWALNY_SZABLON) VALUES (%1, "
                           "'Q''%2-A', 1, 1)")
                .arg(szablon, znak));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, DO_SPRZEDAZY) VALUES (%1, 'Q''%2-B', 1)").arg(zwykly, znak));
    komunikaty.clear();
    // The text is in small letters, with blanks around it and without the ending, yet it must find
    // the product. The prefix fits both codes; the template is passed over, which leaves exactly
    // one and so its key without a message.
    EXPECT_EQ(l->SzukajProduktu(QStringLiteral(" q'%1 ").arg(znak)), zwykly.toInt())
        << komunikaty.lastText().toStdString();
    EXPECT_EQ(komunikaty.count(), 0);
    // Editing an item with a detail gives the item's line, so the list stays on its row.
    TAppMapa wejscie{{"PI_DEW_ID", zo},       {"PI_PRD_ID", ord_test::produkt()},
                     {"PI_RCP_ID", "0"},      {"PI_KOMPLET", "0"},
                     {"PI_UWAGI", ""},        {"PI_CENA_SPRZEDAZY", "10"},
                     {"PI_RABAT", "0"},       {"PI_ILOSC", "2"},
                     {"PI_FK_SVT", "0"},      {"PI_NUMER_KOMPLETU", "0"},
                     {"PI_KONFIGURACJA", ""}, {"PI_TERMIN_REALIZACJI", "_@NULL"}};
    const Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycjaPozycji(
        AppIF->Edits, IDX("MI_ZSZ"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
            TAppMapa we = wejscie;
            TAppMapa wynik;
            return zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &wynik);
        });
    const int linia = l->EdytujRekord(nullptr, nullptr);
    const QString nowa =
        wartosc(QStringLiteral("SELECT MAX(ID) FROM ZAMOWIENIA_SZCZEGOLY S WHERE EXISTS (SELECT 1 FROM "
                               "DOKUMENTY_POZYCJE P WHERE P.ID = S.FK_DPZ AND P.FK_DEW = %1)")
                    .arg(zo));
    EXPECT_EQ(QString::number(linia),
              wartosc(QStringLiteral("SELECT FK_DPZ FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = ") + nowa));
    l->Refresh(linia);
    EXPECT_EQ(l->BiezaceId(), linia);
    // Confirming an empty order asks; a list with rows confirms.
    EXPECT_TRUE(l->Potwierdz());
}

// The walk from an order's edit through its item step: the items window reads through the step's
// transaction, so an item added in it shows at once while another connection sees nothing yet; closed
// without a button, the step is rolled back and the item is gone.
TEST_F(OknaPozycji, KrokPozycjiZamowieniaCzytaPrzezTransakcjeKroku)
{
    const QString zo = ord_test::zamowienie("ZO");
    const QString grupa = ord_test::klucz("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'ZG%1')").arg(grupa));
    const QString prd = ord_test::produkt();
    // The order's own form is answered with the key it was given, as if it had been saved
    // unchanged, so the walk goes on to the item step.
    const Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycjaDokumentu(
        AppIF->Edits, IDX("MI_DEW"),
        [](int, bool, const QString &id, TAppMapa *, TAppMapa *, QWidget *) { return id.toInt(); });
    const Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycjaPozycji(
        AppIF->Edits, IDX("MI_ZSZ"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
            TAppMapa we{{"PI_DEW_ID", zo},          {"PI_PRD_ID", prd},      {"PI_RCP_ID", "0"},
                        {"PI_KOMPLET", "0"},        {"PI_UWAGI", ""},        {"PI_CENA_SPRZEDAZY", "10"},
                        {"PI_RABAT", "0"},          {"PI_ILOSC", "4"},       {"PI_FK_SVT", "0"},
                        {"PI_NUMER_KOMPLETU", "0"}, {"PI_KONFIGURACJA", ""}, {"PI_TERMIN_REALIZACJI", "_@NULL"}};
            TAppMapa wynik;
            return zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &wynik);
        });
    // The same count is read twice through the test's own connection: while the window is open and
    // after the step has ended.
    const QString liczbaLinii = QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + zo;
    // -1 tells a window that never came from one that showed an empty grid.
    int wiersze = -1;
    QString zInnegoPolaczenia;
    QString klasa;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        klasa = QLatin1String(okno->metaObject()->className());
        auto *l = okno->findChild<TfmDpzZoLst *>();
        ASSERT_NE(l, nullptr);
        TAppMapa w{{"FK_GPR", grupa}};
        TAppMapa p;
        l->AddRecord(&w, &p);
        wiersze = l->tvMain->rowCount();
        // The grid already shows the row, while this connection must still read 0, because the
        // step has not committed. A list reading through another connection would have shown no
        // row either.
        zInnegoPolaczenia = wartosc(liczbaLinii);
        vyn::test::saveScreenshot(okno, QStringLiteral("dpz_zo_krok"));
    });
    TLog *zew = AppIF->Logs.Val(IDX("MI_ZEW"));
    ASSERT_NE(zew, nullptr);
    zew->Edytuj(zo.toInt(), nullptr, nullptr, nullptr);
    // The window left open by the step is closed without a button (the answers reject it).
    EXPECT_EQ(odpowiedzi.unanswered(), 1);
    EXPECT_EQ(klasa, QStringLiteral("TxfrLista"));
    EXPECT_EQ(wiersze, 1);
    EXPECT_EQ(zInnegoPolaczenia, QStringLiteral("0"));
    EXPECT_EQ(wartosc(liczbaLinii), QStringLiteral("0"));
}

// The add button's drop-down of product groups: every active group by code (case aside); one active
// group adds ordinary goods at once; none shows and adds nothing.
TEST_F(OknaPozycji, PozycjeZamowieniaMenuGrupProduktow)
{
    // pmGprPopup() answers in three ways: 0 when it filled a menu to choose from, a positive
    // number when a single group let it add at once, and -1 when there is no group. The case
    // narrows the active groups step by step to reach all three.
    const QString zo = ord_test::zamowienie("ZO");
    const QString a = ord_test::klucz("G_GPR_ID");
    const QString b = ord_test::klucz("G_GPR_ID");
    wykonaj(
        QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PELNA_PRODUKCJA) VALUES (%1, 'zz-mała%1', 0)").arg(a));
    // The groups are inserted in the reverse of the expected order and with different letter case,
    // so neither the order of insertion nor that of the keys gives the right menu.
    wykonaj(
        QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PELNA_PRODUKCJA) VALUES (%1, 'ZY-DUŻA%1', 0)").arg(b));
    auto l = pozycjeZamowienia(zo);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->pmGprPopup(), 0);
    QStringList kody;
    for (const QAction *pozycja : l->pmGpr->actions())
        kody << pozycja->text();
    // The whole menu is compared with a sorted copy of itself, so groups already in the database
    // are checked too.
    QStringList posortowane = kody;
    std::sort(posortowane.begin(), posortowane.end(),
              [](const QString &x, const QString &y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(kody, posortowane);
    EXPECT_EQ(kody.indexOf(QStringLiteral("ZY-DUŻA") + b) < kody.indexOf(QStringLiteral("zz-mała") + a), true);

    // Only one active group: ordinary goods added at once (the issue-line logic asked), no items.
    struct LogWydan : TLog
    {
        LogWydan() : TLog(IDX("MI_RBF")) {}
        int Dodaj(TAppMapa *params, TAppMapa *, QWidget *) override
        {
            ++dodania;
            parametry = params ? *params : TAppMapa();
            return 0;
        }
        int dodania = 0;
        TAppMapa parametry;
    } rbf;
    TLog *stara = AppIF->Logs.Val(IDX("MI_RBF"));
    // The registry now points to an object on this test's stack, so the former logic has to be put
    // back before the test ends.
    AppIF->Logs.InsOvr(IDX("MI_RBF"), &rbf);
    // The active groups are noted before any is switched off. Restoring by this list leaves groups
    // that were inactive from the start as they were.
    const QString aktywne = wartosc(QStringLiteral("SELECT LIST(ID) FROM GRUPA_PRODUKTOWA WHERE NIEAKTYWNY = 0"));
    wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 1 WHERE NIEAKTYWNY = 0 AND ID <> ") + a);
    EXPECT_GT(l->pmGprPopup(), 0);
    EXPECT_TRUE(l->pmGpr->actions().isEmpty());
    // With one group left there is nothing to choose: the menu stays empty and the logic is called
    // once, with BEZ_PRODUKTOW telling it that no product is given.
    EXPECT_EQ(rbf.dodania, 1);
    EXPECT_EQ(rbf.parametry[QStringLiteral("BEZ_PRODUKTOW")], QStringLiteral("1"));
    // None active: nothing.
    wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 1 WHERE ID = ") + a);
    EXPECT_EQ(l->pmGprPopup(), -1);
    // The count is still 1, so the call without any active group did not reach the logic.
    EXPECT_EQ(rbf.dodania, 1);
    wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 0 WHERE ID IN (%1)").arg(aktywne));
    AppIF->Logs.InsOvr(IDX("MI_RBF"), stara);
}

// Without a default product group the list takes the ordinary-goods group, and its plain add carries
// no "_@DODAJ"; Enter in the search field never closes the window; an empty order asks first.
TEST_F(OknaPozycji, PozycjeZamowieniaDomyslnaGrupaIPotwierdzenie)
{
    const QString zo = ord_test::zamowienie("ZO");
    // The default group is a precondition from the database, not something this test sets. With
    // one marked, the list would take that group and the checks below would not apply.
    ASSERT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA WHERE GPR_DOMYSLNY = 1")),
              QStringLiteral("0"));
    auto l = pozycjeZamowienia(zo);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->DomyslnaGrupa, AppLog::System(QStringLiteral("GPR_ND")));
    // The issue-line logic takes the order among its values, the group among its parameters.
    struct LogWydan : TLog
    {
        LogWydan() : TLog(IDX("MI_RBF")) {}
        int Dodaj(TAppMapa *p, TAppMapa *w, QWidget *) override
        {
            parametry = p ? *p : TAppMapa();
            wartosci = w ? *w : TAppMapa();
            return 0;
        }
        TAppMapa parametry, wartosci;
    } rbf;
    TLog *stara = AppIF->Logs.Val(IDX("MI_RBF"));
    AppIF->Logs.InsOvr(IDX("MI_RBF"), &rbf);
    TAppMapa w;
    TAppMapa p;
    // The group was in neither map, so the list has to supply its default on its own. It goes
    // among the parameters and the order among the values, and the logic reads each from its own
    // place.
    l->DodajRekord(&w, &p);
    EXPECT_EQ(rbf.parametry[QStringLiteral("FK_GPR")], QString::number(l->DomyslnaGrupa));
    EXPECT_EQ(rbf.parametry.count(QStringLiteral("_@DODAJ")), 0u);
    EXPECT_EQ(rbf.wartosci[QStringLiteral("FK_DEW")], zo);
    AppIF->Logs.InsOvr(IDX("MI_RBF"), stara);

    // The search field focused: confirming searches and stays.
    l->show();
    l->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the window is shown and
    // activated first. If the platform still refuses, the test reports that and does not pass
    // unnoticed.
    QApplication::setActiveWindow(l.get());
    l->edKod->setFocus();
    if (l->edKod->hasFocus()) {
        l->edKod->setText(QStringLiteral("NIC-TAKIEGO-%1").arg(zo));
        komunikaty.clear();
        // What confirming does depends on the focus: from the search field it runs the search and
        // returns false, which keeps the window open. The order's key in the text makes a match
        // unlikely.
        EXPECT_FALSE(l->Potwierdz());
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie znaleziono asortymentu o podanych kryteriach."));
        EXPECT_TRUE(l->edKod->hasFocus());
        // Down from the search field goes to the grid.
        QTest::keyClick(l->edKod, Qt::Key_Down);
        EXPECT_FALSE(l->edKod->hasFocus());
    } else {
        ADD_FAILURE() << "the search field takes no focus offscreen";
    }
    // With the focus on the grid the same call really confirms, and because the order has no items
    // it asks first.
    l->tvMain->setFocus();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_FALSE(l->Potwierdz());
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno zapisać pusty dokument?"));
}

// Final products matched by the search text: two non-templates left, so the stock list opens in choose
// mode with the text; the product chosen there is added to the order, a cancelled choice adds nothing.
TEST_F(OknaPozycji, PozycjeZamowieniaWyborZeStanowGdyKilkaPasuje)
{
    const QString zo = ord_test::zamowienie("ZO");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = (SELECT MIN(ID) FROM CENNIKI) WHERE ID = ") + zo);
    const QString znak = ord_test::klucz("G_PRD_ID");
    const QString grupa = ord_test::klucz("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'WG%1')").arg(grupa));
    QString produkty[2];
    for (int i = 0; i < 2; ++i) {
        produkty[i] = ord_test::klucz("G_PRD_ID");
        // The codes differ only in the last digit: with "znak" equal to 5 they are W5-0 and W5-1,
        // so the text "w5-" fits both.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, DO_SPRZEDAZY, PRODUKT_KONCOWY, FK_GPR) VALUES (%1, "
                               "'W%2-%3', 1, 1, %4)")
                    .arg(produkty[i], znak)
                    .arg(i)
                    .arg(grupa));
    }
    int wybor = 0;
    TAppMapa parametryListy;
    int otwarciaListy = 0;
    // "wybor" is captured by reference, so the loop below changes the answer between searches. It
    // is given in choose mode only; opened otherwise, the list would answer 0 and no item would be
    // added.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> stany(
        AppIF->ListWindows, IDX("MI_SMGWD"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            ++otwarciaListy;
            parametryListy = p ? *p : TAppMapa();
            return wybierz ? wybor : 0;
        });
    // The item editor stand-in adds the product it is given among its parameters (as the editor reads
    // it) through slot 0.
    QStringList edytowane;
    const Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycjaPozycji(
        AppIF->Edits, IDX("MI_ZSZ"), [&](int, bool, const QString &, TAppMapa *p, TAppMapa *, QWidget *) {
            // The product is looked for among the parameters alone. If the list handed it over
            // among the values, the text would be empty and the comparison with "edytowane" would
            // fail.
            const QString prd = p ? AppLog::vynValue(p, QStringLiteral("FK_PRD")) : QString();
            edytowane << prd;
            TAppMapa we = wejsciePozycji(zo, prd, "1");
            TAppMapa wynik;
            return zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &wynik);
        });
    auto l = pozycjeZamowienia(zo);
    ASSERT_NE(l, nullptr);
    l->show();
    l->activateWindow();
    QApplication::setActiveWindow(l.get());
    const QString linie =
        QStringLiteral("SELECT COALESCE(LIST(FK_PRD), '') FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + zo;
    const struct
    {
        int ktory;   // the product the list answers (-1: cancelled)
        // The cancelled case comes first, while the order is still empty. The other way round the
        // item added by the choice would already be there.
        QString linie;
    } przypadki[] = {{-1, QString()}, {1, produkty[1]}};
    for (const auto &c : przypadki) {
        // -1 is turned into 0, the answer of a list closed without a choice; otherwise it is the
        // key of the product at that index.
        wybor = c.ktory < 0 ? 0 : produkty[c.ktory].toInt();
        l->edKod->setFocus();
        ASSERT_TRUE(l->edKod->hasFocus()) << "the search field takes no focus offscreen";
        // Blanks and small letters are there on purpose: the filter handed to the stock list must
        // come out trimmed and in capitals, such as "W5-".
        l->edKod->setText(QStringLiteral(" w%1- ").arg(znak));
        komunikaty.clear();
        EXPECT_FALSE(l->Potwierdz());
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        EXPECT_EQ(wartosc(linie), c.linie) << c.ktory;
    }
    EXPECT_EQ(otwarciaListy, 2);
    // The list was opened twice but the editor once, and only for the chosen product.
    EXPECT_EQ(edytowane, QStringList{produkty[1]});
    EXPECT_EQ(parametryListy[QStringLiteral("LIKE_FILTER")], QStringLiteral("W%1-").arg(znak));
    EXPECT_EQ(parametryListy[QStringLiteral("FK_MGZ")], QStringLiteral("1"));
    EXPECT_EQ(parametryListy[QStringLiteral("FK_CNN")], wartosc(QStringLiteral("SELECT MIN(ID) FROM CENNIKI")));
    EXPECT_EQ(parametryListy[QStringLiteral("STANY_ZEROWE")], QStringLiteral("1"));
}

// "Importuj" opens the spreadsheet import of the order's items with the order's key, then refreshes;
// an order-less list opens nothing.
TEST_F(OknaPozycji, PozycjeZamowieniaImportOtwieraDialogImportu)
{
    const QString zo = ord_test::zamowienie("ZO");
    QList<TAppMapa> wywolania;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_ZSZIMP"),
                                                             [&](TAppMapa *, TAppMapa *p, QWidget *) {
                                                                 wywolania << (p ? *p : TAppMapa());
                                                                 // The import adds a line meanwhile.
                                                                 ord_test::linia(zo, ord_test::produkt());
                                                                 return 1;
                                                             });
    auto l = pozycjeZamowienia(zo);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->tvMain->rowCount(), 0);
    EXPECT_EQ(l->sbImportujProdukty->toolTip(), QStringLiteral("Importuj specyfikację z pliku zewnętrznego"));
    l->sbImportujProdukty->click();
    ASSERT_EQ(wywolania.size(), 1);
    EXPECT_EQ(wywolania[0][QStringLiteral("DEW_ID")], zo);
    EXPECT_EQ(wywolania[0][QStringLiteral("_@TITLE")], QStringLiteral(" · IMPORT SPECYFIKACJI DOKUMENTU · "));
    EXPECT_EQ(wywolania[0][QStringLiteral("_@ALLOW_MAXIMIZE")], QStringLiteral("1"));
    EXPECT_EQ(l->tvMain->rowCount(), 1);

    // "x" is no number, so this list has no order key to hand to the import. The count of calls
    // must stay at 1.
    auto bez = pozycjeZamowienia(QStringLiteral("x"));
    ASSERT_NE(bez, nullptr);
    bez->sbImportujProduktyClick();
    EXPECT_EQ(wywolania.size(), 1);
}

// Without any right the items list's own commands are refused with the rights message; one who sees
// the orders but may not change them reads the current item in its form. Nothing reaches the database
// (read from the test's connection).
TEST_F(OknaPozycji, PozycjeZamowieniaBezPrawaNicNieZapisuje)
{
    // Every command of the list is run by a user without rights, and after each one the message
    // and the database are checked. A second part gives back all rights but one and expects a form
    // that only shows the item.
    const QString zo = ord_test::zamowienie("ZO");
    ASSERT_GT(pozycja(zo), 0);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = (SELECT MIN(ID) FROM CENNIKI) WHERE ID = ") + zo);
    const QString prd = ord_test::klucz("G_PRD_ID");
    const QString grupa = ord_test::klucz("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'BG%1')").arg(grupa));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, DO_SPRZEDAZY, PRODUKT_KONCOWY, FK_GPR) VALUES (%1, 'BP%1', "
                           "1, 1, %2)")
                .arg(prd, grupa));
    int edytory = 0;
    int importy = 0;
    std::optional<Zastepca<decltype(AppIF->Edits), TEditFormOpener>> edycjaPozycji;
    edycjaPozycji.emplace(AppIF->Edits, IDX("MI_ZSZ"),
                          [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
                              ++edytory;
                              return 0;
                          });
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_ZSZIMP"),
                                                             [&](TAppMapa *, TAppMapa *, QWidget *) {
                                                                 ++importy;
                                                                 return 1;
                                                             });
    // One text describes the whole order: the number of lines, then line key, discount and detail
    // key of each. Any item added, removed, replaced or discounted changes it. The left join keeps
    // lines without a detail in the count.
    const QString stan =
        QStringLiteral("SELECT COUNT(*) || '|' || COALESCE(LIST(P.ID || ':' || P.RABAT || ':' || S.ID), '') FROM "
                       "DOKUMENTY_POZYCJE P LEFT JOIN ZAMOWIENIA_SZCZEGOLY S ON S.FK_DPZ = P.ID WHERE P.FK_DEW = ")
        + zo;
    const QString przed = wartosc(stan);
    // The list is opened and filled while the rights are still there. They are taken away
    // afterwards, so the refusals come from the commands and not from opening the list.
    auto l = pozycjeZamowienia(zo);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->tvMain->rowCount(), 1);
    l->show();
    l->activateWindow();
    QApplication::setActiveWindow(l.get());
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const QString stare = prawa;
    prawa = QString();
    const QString brak = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    // The commands are stored with a name and run later in the loop, so a failure tells which one
    // it was. They capture by reference and act on the list as the previous command left it.
    const std::pair<const char *, std::function<void()>> polecenia[] = {
        {"dodaj z grupy",
         [&] {
             TAppMapa w{{"FK_GPR", grupa}};
             TAppMapa p;
             l->AddRecord(&w, &p);
         }},
        {"edytuj", [&] { l->sbEdytuj->click(); }},
        {"klonuj", [&] { l->sbKlonuj->click(); }},
        {"usun", [&] { l->sbUsun->click(); }},
        {"rabat",
         [&] {
             // 10 is a discount that would be accepted, so the rights message cannot be confused
             // with the refusal of 100 or more.
             l->ceRabat->setValue(10);
             l->sbPrzeliczClick();
         }},
        {"szukaj i dodaj",
         [&] {
             l->edKod->setFocus();
             // The code fits exactly one product, so the search would go straight to adding it.
             // The lack of rights is then the only thing in the way.
             l->edKod->setText(QStringLiteral("BP") + prd);
             EXPECT_FALSE(l->Potwierdz());
         }},
        {"importuj", [&] { l->sbImportujProdukty->click(); }},
    };
    for (const auto &[nazwa, polecenie] : polecenia) {
        komunikaty.clear();
        polecenie();
        // The list must hold this one message: a command that refused twice, or refused and then
        // went on to another message, fails here.
        EXPECT_EQ(komunikaty.texts(), QStringList{brak}) << nazwa;
        EXPECT_EQ(wartosc(stan), przed) << nazwa;
    }
    EXPECT_EQ(edytory, 0);
    EXPECT_EQ(importy, 0);

    // One who sees the orders but may not change them reads the item in its own form and closes it.
    edycjaPozycji.reset();
    prawa = vyn::test::PrawaLogikiBez({QStringLiteral("UPR_ZMW_EWD")});
    komunikaty.clear();
    const QString historia = wartosc(QStringLiteral("SELECT COUNT(*) FROM HISTORIA"));
    // The starting text is a marker: if no form opens, it stays in the list and the comparison
    // with an empty list below fails.
    QStringList uwagi{QStringLiteral("no form")};
    {
        ModalDriver kierowca;
        // Both steps are queued before the click, because the click returns only after the form
        // has closed. The form is inspected first and closed second.
        kierowca.then([&](QWidget *w) { uwagi = vyn::test::uwagiPodgladu(w); })
            .press(QStringLiteral("btAnuluj"));   // "Zamknij"
        l->sbEdytuj->click();
        EXPECT_EQ(kierowca.pending(), 0);
    }
    EXPECT_EQ(uwagi, QStringList());
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(wartosc(stan), przed);
    // Reading an item must leave no trace either, so the history is compared as well as the
    // order's lines.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")), historia);
    prawa = stare;
}

}   // namespace
