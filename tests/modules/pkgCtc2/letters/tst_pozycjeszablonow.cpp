// SPDX-License-Identifier: GPL-3.0-or-later
// The template items: the title check as a table of cases; the list opened on a kind lists exactly
// that kind's items and presets it in a new item; the walk from the list window through "Dodaj"
// and "Edytuj" to the item row, its one attachment row and its bytes, replaced in place on the
// second save; the form's refusals (title, kind, both) with nothing written.

#include "CtcTestSupport.h"
#include "PismaTestSupport.h"
#include "GridControl.h"
#include "TestDatabase.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "uDrzewoObokListy.h"
#include "uLogPps.h"
#include "ufmPpsLst.h"
#include "ufmRtfEditor.h"
#include "ufrPpsEdc.h"
#include "uvynDbTechIBC.h"
#include "uxfrLista.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <string_view>

#include <utility>
#include <vector>

using namespace ctc_test;

namespace {

// The item's attachment headers and rows.
std::pair<int, int> zalaczniki(const QString &id)
{
    return zalacznikiRekordu(id, IDX("MI_PPS"));
}

// The current content's text, read back from the binaries database.
QString tresc(const QString &id)
{
    return trescRekordu(id, IDX("MI_PPS"));
}

class PozycjeSzablonow : public Crm
{
protected:
    static void SetUpTestSuite()
    {
        Crm::SetUpTestSuite();
        ASSERT_EQ(polaczBinaria(), 0);
    }
    ModalDriver driver;
};

TEST_F(PozycjeSzablonow, TytulWymaganyTabela)
{
    const struct
    {
        const char *tytul;
        bool usuwanie;
        int wynik;
    } przypadki[] = {{"", false, -301}, {"   ", false, -301}, {"Wstęp", false, 1}, {"", true, 1}};
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("TYTUL"), QString::fromUtf8(p.tytul)}};
        QString pole;
        EXPECT_EQ(logika<LogPps>("MI_PPS").SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, p.usuwanie), p.wynik)
            << p.tytul;
        const bool blad = p.wynik < 0;
        EXPECT_EQ(pole, blad ? QStringLiteral("TYTUL") : QString()) << p.tytul;
        EXPECT_EQ(komunikaty.texts(), blad ? QStringList{QStringLiteral("Pole nazwa jest wymagane.")} : QStringList())
            << p.tytul;
    }
}

// Opened on a kind: that kind focused, only its items; a new item under it (over the caller's
// kind), saved with one header and one row; saved again: the bytes replaced, no second row.
TEST_F(PozycjeSzablonow, PrzejscieRodzajDodajEdytujTresc)
{
    const QString a = rodzajPozycji(QStringLiteral("PPS-A"));
    const QString b = rodzajPozycji(QStringLiteral("PPS-B"));
    const QString wA = pozycja(QStringLiteral("W-A"), a);
    pozycja(QStringLiteral("W-B"), b);
    QString nowa;
    driver.then([&](QWidget *okno) {
        auto *r = okno->findChild<TfmPpsLst *>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->stxTytul->text(), QStringLiteral(" · BOKSY · "));
        EXPECT_EQ(r->Drzewo().Wezel(), a.toInt());
        EXPECT_EQ(wartosciKolumny(*r, "TYTUL"), QStringList{QStringLiteral("W-A")});
        EXPECT_TRUE(r->cxgrMain->isVisible());
        obraz(okno, "pps_lista");
        r->sbDodaj->click();
        nowa = QString::number(r->BiezaceId());
        r->sbEdytuj->click();
    });
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrPpsEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY SZABLON · "));
        EXPECT_EQ(f->edFk_Pps_Psr->text(), QStringLiteral("PPS-A"));
        ASSERT_NE(f->Edytor, nullptr);
        EXPECT_TRUE(f->Edytor->paZmienne->isVisibleTo(f));
        EXPECT_TRUE(f->Edytor->GetText().trimmed().isEmpty());
        ustawTresc(f->Edytor, QStringLiteral("Szanowni Państwo, <<KLIENT>>"));
        obraz(w, "pps_formularz");
    });
    driver.type(QStringLiteral("edTytul"), QStringLiteral("W-NOWA")).press(QStringLiteral("btZatwierdz"));
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrPpsEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA SZABLONU · "));
        EXPECT_EQ(f->Edytor->GetText().trimmed(), QStringLiteral("Szanowni Państwo, <<KLIENT>>"));
        EXPECT_EQ(zalaczniki(nowa), std::pair(1, 1));
        ustawTresc(f->Edytor, QStringLiteral("Druga treść"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    driver.press(QStringLiteral("btZamknij"));
    TAppMapa params{{QStringLiteral("ID_PSR"), a}};
    const int n = IDX("MI_PPS");
    AppIF->fmLista(n, false, n, n, &params, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_FALSE(nowa.isEmpty());
    EXPECT_NE(nowa, wA);
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT TYTUL || '<' || FK_PPS_PSR FROM PISMA_POZYCJE_SZABLONY WHERE ID = %1").arg(nowa)),
        QStringLiteral("W-NOWA<") + a);
    EXPECT_EQ(zalaczniki(nowa), std::pair(1, 1));
    EXPECT_EQ(tresc(nowa), QStringLiteral("Druga treść"));
}

// The form's refusals: the title first (also when the kind is missing too), then the kind; the form
// stays open and nothing is written.
TEST_F(PozycjeSzablonow, OdmowyTytuluIRodzaju)
{
    const QString k = rodzajPozycji(QStringLiteral("PPS-ODM"));
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_POZYCJE_SZABLONY"));
    const struct
    {
        bool rodzaj;
        std::vector<std::pair<const char *, const char *>> kroki;   // title, message
    } formy[] = {{false, {{"", "Pole nazwa jest wymagane."}, {"Bez rodzaju", "Pole 'Rodzaj' nie może być puste!"}}},
                 {true, {{"   ", "Pole nazwa jest wymagane."}}}};
    for (const auto &forma : formy) {
        driver.then([&](QWidget *w) {
            auto *f = qobject_cast<TfrPpsEdc *>(w);
            ASSERT_NE(f, nullptr);
            for (const auto &[tytul, komunikat] : forma.kroki) {
                komunikaty.clear();
                f->edTytul->setValue(QString::fromUtf8(tytul));
                f->btZatwierdzClick();
                EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(komunikat)}) << tytul;
                EXPECT_TRUE(f->isVisible()) << tytul;
            }
        });
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa w, params;
        if (forma.rodzaj)
            w[QStringLiteral("FK_PPS_PSR")] = k;
        const int n = IDX("MI_PPS");
        EXPECT_LE(AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), &w, &params, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_POZYCJE_SZABLONY")), przed);
}

// The editor's variable button in an item: DI_ZMIENNA asks for the name and the marker is written
// at the caret; a name left empty is confirmed (1) and writes nothing; cancelling writes nothing.
TEST_F(PozycjeSzablonow, ZmiennaZOknaNazwy)
{
    const struct
    {
        const char *nazwa;
        const char *przycisk;
        const char *tekst;
    } przypadki[] = {{"KLIENT", "btZatwierdz", "Dzień dobry <<KLIENT>>"},
                     {"", "btZatwierdz", "Dzień dobry "},
                     {"NIE", "btAnuluj", "Dzień dobry "}};
    int wynik = -5;
    const TDialogOpener dialog = AppIF->Dialogs.Val(IDX("DI_ZMIENNA"));
    ASSERT_TRUE(dialog);
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> podglad(AppIF->Dialogs, IDX("DI_ZMIENNA"),
                                                              [&](TAppMapa *w, TAppMapa *p, QWidget *o) {
                                                                  wynik = dialog(w, p, o);
                                                                  return wynik;
                                                              });
    for (const auto &p : przypadki) {
        driver.then([&](QWidget *w) {
            auto *f = qobject_cast<TfrPpsEdc *>(w);
            ASSERT_NE(f, nullptr);
            ustawTresc(f->Edytor, QStringLiteral("Dzień dobry "));
            f->Edytor->RichViewEdit1->setFocus();
            f->Edytor->RichViewEdit1->moveCursor(QTextCursor::End);
            f->Edytor->tbZmienna->click();
            EXPECT_EQ(f->Edytor->GetText(), QString::fromUtf8(p.tekst)) << p.nazwa;
        });
        driver.then([&](QWidget *w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("frZmiennaDlg"));
            obraz(w, "zmienna_dlg");
        });
        driver.type(QStringLiteral("edNazwa"), QString::fromUtf8(p.nazwa)).press(QString::fromLatin1(p.przycisk));
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa w{{QStringLiteral("FK_PPS_PSR"), QStringLiteral("0")}}, params;
        const int n = IDX("MI_PPS");
        AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), &w, &params, nullptr);
        EXPECT_EQ(driver.pending(), 0) << p.nazwa;
        EXPECT_EQ(wynik, p.przycisk == std::string_view("btZatwierdz") ? 1 : 0) << p.nazwa;
    }
}

// A caller's title replaces " · BOKSY · "; an item with no content opens empty and its save makes
// the header and the row; its clone takes title and kind, not the content.
TEST_F(PozycjeSzablonow, BezTresciIKlon)
{
    const QString k = rodzajPozycji(QStringLiteral("PPS-KLON"));
    const QString zrodlo = pozycja(QStringLiteral("W-KLON"), k);
    QString klon;
    driver.then([&](QWidget *okno) {
        auto *r = okno->findChild<TfmPpsLst *>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->stxTytul->text(), QStringLiteral(" · WYBIERZ · "));
        r->Refresh(zrodlo.toInt());
        ASSERT_EQ(QString::number(r->BiezaceId()), zrodlo);
        r->sbEdytuj->click();
        EXPECT_EQ(zalaczniki(zrodlo), std::pair(1, 1));
        EXPECT_EQ(tresc(zrodlo), QStringLiteral("Treść źródła"));
        r->sbKlonuj->click();
        klon = QString::number(r->BiezaceId());
    });
    driver.then([](QWidget *w) {
        auto *f = qobject_cast<TfrPpsEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Edytor->GetText().trimmed().isEmpty());
        ustawTresc(f->Edytor, QStringLiteral("Treść źródła"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([](QWidget *w) {
        auto *f = qobject_cast<TfrPpsEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY SZABLON · "));
        EXPECT_TRUE(f->Edytor->GetText().trimmed().isEmpty());
    });
    driver.press(QStringLiteral("btZatwierdz"));
    driver.press(QStringLiteral("btZamknij"));
    TAppMapa params{{QStringLiteral("ID_PSR"), k}, {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ · ")}};
    const int n = IDX("MI_PPS");
    AppIF->fmLista(n, false, n, n, &params, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_FALSE(klon.isEmpty());
    EXPECT_NE(klon, zrodlo);
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT TYTUL || '<' || FK_PPS_PSR FROM PISMA_POZYCJE_SZABLONY WHERE ID = %1").arg(klon)),
        QStringLiteral("W-KLON<") + k);
    EXPECT_EQ(zalaczniki(klon), std::pair(1, 1));
    EXPECT_TRUE(tresc(klon).isEmpty());
}

}   // namespace
