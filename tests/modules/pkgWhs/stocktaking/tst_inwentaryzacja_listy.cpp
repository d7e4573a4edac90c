// SPDX-License-Identifier: GPL-3.0-or-later
// The stocktaking lists offscreen on the test program's database: the stocktakings with the
// entries of the current one and its toggle, the sheet of a running count (its fixed conditions,
// the toggle of mismatches, "Edytuj asortyment" and the right it needs, a batch position's change
// refreshing the sheet, a refused one not, the finish closing the sheet's window or moving to the
// entry at fault).

#include "InwTestSupport.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ufmInwLst.h"
#include "uvynOtwieracze.h"
#include "uxfrLista.h"

#include <QApplication>
#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace inw_test;

constexpr int kInwL = IDX("MI_INW");
constexpr int kIwpL = IDX("MI_IWP");
constexpr int kIprL = IDX("MI_IPR");

int g_listy = 900;

class ListyInwentaryzacji : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { whs_test::aplikacja(); }
    void SetUp() override
    {
        wycena_test::odNowa();
        whs_test::prawa(QStringLiteral("UPR_MGZ_STN_INW,UPR_MGZ_ASR_EDC"));
        ++g_listy;
        mgz = whs_test::magazyn(QStringLiteral("INWS-%1").arg(g_listy), QStringLiteral("S%1").arg(g_listy));
        a = produkt(QStringLiteral("SA"));
        b = produkt(QStringLiteral("SB"), QStringLiteral("CZESC = 1"));
        d = produkt(QStringLiteral("SD"), QStringLiteral("PARTIE_MAGAZYNOWE = 1"));
        s = produkt(QStringLiteral("SS"), QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON = 1"));
        for (const int prd : {a, b, s})
            przyjecie(mgz, prd, "4");
        d1 = przyjecie(mgz, d, "5");
        inw = rozpocznij(mgz);
        host = std::make_unique<QWidget>();
        host->resize(1000, 600);
        poprzedni = AppIF->Edits.Val(kIprL);
    }
    void TearDown() override
    {
        AppIF->Edits.InsOvr(kIprL, poprzedni);
        host.reset();
    }

    TAppMapa parametryArkusza(bool czesci = false) const
    {
        TAppMapa p{{QStringLiteral("mgzId"), QString::number(mgz)}, {QStringLiteral("inwId"), QString::number(inw)}};
        // As the list window makes it: the open list of its identifier.
        p[QStringLiteral("_@MAIN_INDEX")] = QString::number(kIwpL);
        if (czesci)
            p[QStringLiteral("CZESC")] = QStringLiteral("1");
        return p;
    }
    std::unique_ptr<TfmIwpLst> arkusz(bool czesci = false)
    {
        parametry = parametryArkusza(czesci);
        std::unique_ptr<TfmIwpLst> lista(
            qobject_cast<TfmIwpLst *>(UtworzRamke<TfmIwpLst>(kIwpL, kIwpL, &parametry, host.get())));
        EXPECT_NE(lista, nullptr);
        host->show();
        QApplication::processEvents();
        return lista;
    }
    // The codes of the grid, their prefix before "-" only.
    static QString kody(const TxfmListaBazowa &lista)
    {
        QStringList k;
        for (int r = 0; r < lista.tvMain->rowCount(); ++r)
            k << lista.tvMain->value(r, QStringLiteral("tvMainPRD_KOD")).toString().section(u'-', 0, 0);
        std::sort(k.begin(), k.end());
        return k.join(u' ');
    }

    int mgz = 0, a = 0, b = 0, d = 0, s = 0, d1 = 0, inw = 0;
    std::unique_ptr<QWidget> host;
    TAppMapa parametry;
    TEditFormOpener poprzedni;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(ListyInwentaryzacji, StocktakingsWithTheirEntries)
{
    policz(inw, a, "3");
    TAppMapa p;
    std::unique_ptr<TfmInwLst> lista(qobject_cast<TfmInwLst *>(AppIF->fmLista(kInwL, kInwL, kInwL, &p, host.get())));
    ASSERT_NE(lista, nullptr);
    host->show();
    QApplication::processEvents();
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · INWENTARYZACJE · "));
    EXPECT_TRUE(lista->sbDodaj->isHidden());
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    lista->Refresh(inw);
    ASSERT_EQ(lista->BiezaceId(), inw);
    QApplication::processEvents();
    auto *wpisy = lista->findChild<TfmIwp2InwLst *>();
    ASSERT_NE(wpisy, nullptr);
    wpisy->Refresh(0);
    EXPECT_EQ(kody(*wpisy), QStringLiteral("SA SB SD SS"));
    wpisy->sbRozniceZerowe->click();
    EXPECT_EQ(kody(*wpisy), QStringLiteral("SA"));
    whs_test::zrzut(host.get(), "whs_inwentaryzacje_lista.png");
    wpisy->sbRozniceZerowe->click();
    EXPECT_EQ(kody(*wpisy), QStringLiteral("SA SB SD SS"));
}

TEST_F(ListyInwentaryzacji, SheetListsTheCountWithoutTemplates)
{
    std::unique_ptr<TfmIwpLst> lista = arkusz();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ARKUSZ SPISOWY · "));
    EXPECT_EQ(kody(*lista), QStringLiteral("SA SB SD"));
    EXPECT_EQ(lista->sbEdytuj->text(), QStringLiteral("Edytuj ilość"));
    for (QToolButton *ukryty : {lista->sbDodaj, lista->sbKlonuj, lista->sbUsun})
        EXPECT_TRUE(ukryty->isHidden()) << ukryty->objectName().toStdString();
    EXPECT_FALSE(lista->sbZakonczInwentaryzacje->isHidden());
    EXPECT_FALSE(lista->sbEdytujAsortyment->isHidden());
    // Only differences, refreshed by the click.
    policz(inw, b, "1");
    lista->sbRozniceZerowe->click();
    EXPECT_EQ(kody(*lista), QStringLiteral("SB"));
    lista->sbRozniceZerowe->click();
    EXPECT_EQ(kody(*lista), QStringLiteral("SA SB SD"));
    whs_test::zrzut(host.get(), "whs_arkusz_spisowy.png");
    lista.reset();
    // Parts only.
    std::unique_ptr<TfmIwpLst> czesci = arkusz(true);
    ASSERT_NE(czesci, nullptr);
    EXPECT_EQ(kody(*czesci), QStringLiteral("SB"));
    czesci.reset();
    // Without the right the product card is out of reach; on an empty sheet the button does nothing.
    whs_test::prawa(QStringLiteral("UPR_MGZ_STN_INW"));
    wykonaj(QStringLiteral("DELETE FROM INWENTARYZACJE_WPISY WHERE FK_INW = %1").arg(inw));
    std::unique_ptr<TfmIwpLst> pusty = arkusz();
    ASSERT_NE(pusty, nullptr);
    EXPECT_TRUE(pusty->sbEdytujAsortyment->isHidden());
    EXPECT_EQ(pusty->tvMain->rowCount(), 0);
    pusty->sbEdytujAsortymentClick();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(ListyInwentaryzacji, BatchPositionChangesRefreshTheSheet)
{
    int edycje = 0;
    AppIF->Edits.InsOvr(kIprL, [&](int, bool, const QString &pk, TAppMapa *, TAppMapa *, QWidget *) {
        ++edycje;
        wykonaj(QStringLiteral("UPDATE INWENTARYZACJE_PARTIE SET ILOSC_RZECZYWISTA = 2 WHERE ID = %1").arg(pk));
        return pk.toInt();
    });
    std::unique_ptr<TfmIwpLst> lista = arkusz();
    ASSERT_NE(lista, nullptr);
    lista->Refresh(wpis(inw, d));
    QApplication::processEvents();
    auto *partie = lista->findChild<TfmIprLst *>();
    ASSERT_NE(partie, nullptr);
    partie->Refresh(0);
    ASSERT_EQ(partie->tvMain->rowCount(), 1);
    whs_test::zrzut(host.get(), "whs_arkusz_partie.png");
    const auto ilosc = [&] {
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            if (lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == wpis(inw, d))
                return lista->tvMain->value(r, QStringLiteral("tvMainILOSC_RZECZYWISTA")).toDouble();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(ilosc(), 5.0);
    const int odswiezenia = lista->RefreshCount;
    EXPECT_GT(partie->EdytujRekord(nullptr, nullptr), 0);
    EXPECT_EQ(edycje, 1);
    EXPECT_GT(lista->RefreshCount, odswiezenia);
    EXPECT_DOUBLE_EQ(ilosc(), 2.0);
    // Refused under quality control: no form, no refresh.
    wykonaj(QStringLiteral("UPDATE PARTIE SET KONTROLA_JAKOSCI = 1 WHERE ID = %1").arg(d1));
    const int przed = lista->RefreshCount;
    EXPECT_EQ(partie->EdytujRekord(nullptr, nullptr), -302);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można modyfikować ilości w partii oczekującej na kontrolę jakości.")});
    EXPECT_EQ(edycje, 1);
    EXPECT_EQ(lista->RefreshCount, przed);
}

TEST_F(ListyInwentaryzacji, FinishMovesToTheFaultOrClosesTheWindow)
{
    // An entry apart from its batch positions: the sheet moves to it.
    {
        std::unique_ptr<TfmIwpLst> lista = arkusz();
        ASSERT_NE(lista, nullptr);
        lista->Refresh(wpis(inw, a));
        wykonaj(
            QStringLiteral("UPDATE INWENTARYZACJE_WPISY SET ILOSC_RZECZYWISTA = 1 WHERE ID = %1").arg(wpis(inw, d)));
        komunikaty.expect(kPytanieKonca, vyn::rtl::MessageAnswer::Yes)
            .expect(
                QStringLiteral("Na jednej lub większej ilości pozycji inwentaryzacji występują niezgodności "
                               "między ilością rzeczywistą a ilością rzeczywistą wynikającą z zakładki \"Partie\""));
        lista->sbZakonczInwentaryzacjeClick();
        EXPECT_EQ(lista->BiezaceId(), wpis(inw, d));
        EXPECT_EQ(ile(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = %1").arg(mgz)), inw);
        policzPartie(inw, d1, "5");
    }
    // In its list window, as the stock-level list opens it: a successful finish closes it (-1).
    // The window is driven from inside its modal loop; one that does not close is closed by force.
    // The driver's steps end with the case, so the forced close never reaches a later case's window.
    bool kliknieto = false;
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *okno) {
            if (auto *lista = okno->findChild<TfmIwpLst *>()) {
                komunikaty.expect(kPytanieKonca, vyn::rtl::MessageAnswer::Yes)
                    .expect(QStringLiteral("Inwentaryzacja została zakończona. Ilości policzone zgadzają się ze "
                                           "stanem w systemie, więc nie utworzono dokumentów różnic."));
                kliknieto = true;
                lista->sbZakonczInwentaryzacje->click();
            }
        })
        .closeBox();
    TAppMapa p = parametryArkusza();
    const int wynik = AppIF->fmLista(kIwpL, false, kIwpL, kIwpL, &p, nullptr);
    EXPECT_TRUE(kliknieto);
    EXPECT_EQ(wynik, -1);
    EXPECT_EQ(kierowca.pending(), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = %1").arg(mgz)), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM V_INWENTARYZACJE WHERE ID = %1").arg(inw)), 1);
}

}   // namespace
