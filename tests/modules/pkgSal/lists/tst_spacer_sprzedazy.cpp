// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the main window's item "Dokumenty" of the sales group to the sales documents list in a
// tab: its five detail tabs, the items of the current receipt, the invoice made from it by the
// list's "Faktura" (the document logic of another plug-in recorded, writing the invoice as that
// logic does) with the list positioned on the saved invoice read back, its "Drukuj" (the recorded
// logic opening the invoice's print as it does, exported to PDF and read back), and the grid's
// pop-up commands; the receipt verified by scanning from the list's "Weryfikuj" and its
// discrepancy tab. Pictures of the window go to TARVO_SCREENSHOTS.

#include "DialogAnswers.h"
#include "MessageRecorder.h"
#include "PdfText.h"
#include "OknoGlowneTestSupport.h"
#include "SalTestSupport.h"
#include "ufmDewSprLst.h"
#include "ufmDpzSprLst.h"
#include "uvynFastReportExport.h"
#include "uvynZakladki.h"
#include "uxfrLista.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace spacer_sprzedazy_test {

using namespace sal_test;

TEST(SpacerSprzedazy, OdDokumentowPrzezFaktureDoZapisanegoDokumentu)
{
    aplikacja();
    prawa(QStringLiteral("UPR_SPR UPR_SPR_LDK UPR_SPR_WSZ UPR_SPR_CFS UPR_SPR_ZSPDT"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const okno_test::PolaczenieZaOknem polaczenie;
    // The receipt with its two items.
    const int paragon = dokument("PA", 2);
    const int prd = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, 'SPAC%1', 'Kawa ziarnista')").arg(prd));
    for (const int lp : {1, 2})
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, PRD_NAZWA, "
                               "ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, JM_BAZOWA_KOD) VALUES (NEXT VALUE FOR G_DPZ_ID, "
                               "%1, %2, 1, %3, 'SPAC', 'Kawa ziarnista', %3, %3, 24.5, 0, 'szt')")
                    .arg(paragon)
                    .arg(prd)
                    .arg(lp));
    // The document logic writes the invoice of the receipt and answers its key.
    LogikaNagrywajaca dokumenty("MI_DEW", {5, 7, 15});
    int faktura = 0;
    // Its print (slot 5) opens the invoice's print with the group it chooses for an invoice, exported.
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("faktura.pdf"));
    if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("FAST_REPORT_EXPORT")))
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    dokumenty.odpowiedz = [&](int slot, int id, TAppMapa *) {
        if (slot == 5) {
            TAppMapa params{{QStringLiteral("_@WSC_GRUPA"), QStringLiteral("13")},
                            {QStringLiteral("ORYGINAL_KOPIA"), QStringLiteral("O")},
                            {QStringLiteral("_@EXPORT_FILE_NAME"), pdf}},
                zmienne;
            return AppIF->Prints.Val(IDX("PI_DEWSPR"))(id, IDX("MI_DEWWDR"), QString(), nullptr, &params, &zmienne);
        }
        if (slot != 7 || id != paragon)
            return 0;
        faktura = dokument("FA", 2);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = 'Do paragonu S/%1' WHERE ID = %2")
                    .arg(paragon)
                    .arg(faktura));
        return faktura;
    };
    LogikaNagrywajaca paragony("MI_SEW", {0});

    TfrMain okno;
    okno.resize(1280, 860);
    auto *lista =
        okno_test::ramkaElementu<TfmDewSprLst>(okno, QStringLiteral("nbiDewSpr"), QStringLiteral("fmDewSprLst"));
    ASSERT_NE(lista, nullptr) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA DOKUMENTÓW SPRZEDAŻY · "));
    lista->sbPrzedzialyCzasowe->setChecked(false);
    lista->Refresh(paragon);
    ASSERT_EQ(lista->BiezaceId(), paragon);

    // The five detail tabs; the items tab lists the receipt's items.
    QStringList karty;
    for (int i = 0; i < lista->pcDetails->count(); ++i)
        if (lista->pcDetails->isTabVisible(i))
            karty << lista->pcDetails->tabText(i);
    for (const char *karta :
         {"Specyfikacja", "Dokumenty powiązane", "Niezgodności", "Przesyłki ", "Listy przewozowe CMR"})
        EXPECT_TRUE(karty.contains(QString::fromUtf8(karta))) << karta;
    if (!lista->Zakladki)
        lista->RamkiZalezne();
    ASSERT_NE(lista->Zakladki, nullptr);
    auto *pozycje = dynamic_cast<TfmDpzSprLst *>(lista->Zakladki->Lista(0));
    ASSERT_NE(pozycje, nullptr);
    lista->Zakladki->Odswiez(0);
    EXPECT_EQ(klucze(*pozycje).size(), 2);
    zrzut(&okno, "sal_spacer_lista_sprzedazy.png");

    // "Faktura": the invoice made, the list on it, what follows its approval called once.
    QTest::mouseClick(lista->sbPrg2Fkt, Qt::LeftButton);
    ASSERT_GT(faktura, 0);
    EXPECT_EQ(lista->BiezaceId(), faktura);
    EXPECT_EQ(
        wartoscZBazy(QStringLiteral("SELECT UWAGI FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(faktura)).toString(),
        QStringLiteral("Do paragonu S/%1").arg(paragon));
    EXPECT_EQ(wartoscZBazy(
                  QStringLiteral("SELECT COUNT(*) FROM V_DEW_SPRZEDAZ WHERE ID = %1 AND DKM_KOD = 'FA'").arg(faktura))
                  .toInt(),
              1);
    ASSERT_EQ(dokumenty.wywolania.size(), 2u);
    EXPECT_EQ(dokumenty.wywolania[1].slot, 15);
    EXPECT_EQ(dokumenty.wywolania[1].id, faktura);

    // "Fiskalizuj" from the button bar on the invoice now current.
    QTest::mouseClick(lista->sbFiskalizuj, Qt::LeftButton);
    ASSERT_EQ(paragony.wywolania.size(), 1u);
    EXPECT_EQ(paragony.wywolania[0].id, faktura);

    // "Drukuj" on the invoice: the document logic's print, the invoice's print to PDF.
    lista->sbDrukuj->click();
    ASSERT_EQ(dokumenty.wywolania.size(), 3u);
    EXPECT_EQ(dokumenty.wywolania[2].slot, 5);
    EXPECT_EQ(dokumenty.wywolania[2].id, faktura);
    EXPECT_EQ(AppLog::vynValue(&dokumenty.wywolania[2].parametry, QStringLiteral("DKM_GRUPA")), u"1");
    const QString tekst = vyn::test::pdfText(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Faktura VAT nr S/%1").arg(faktura))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(u"ORYGINAŁ"));
    vyn::test::keepCopy(pdf, QStringLiteral("sal_spacer_faktura.pdf"));

    // The grid's pop-up holds the fiscal and loyalty items after the list's own.
    QStringList menu;
    for (const QAction *a : lista->pmGrid->actions())
        if (!a->isSeparator() && a->isVisible())
            menu << a->text();
    for (const char *pozycja :
         {"Usuń znacznik fiskalizacji", "Nalicz punkty w programie lojaln.", "Usuń punkty z programu lojaln."})
        EXPECT_TRUE(menu.contains(QString::fromUtf8(pozycja))) << pozycja;
    lista->pmGrid->popup(lista->mapToGlobal(QPoint(200, 200)));
    zrzut(&okno, "sal_spacer_menu_siatki.png");
    zrzut(lista->pmGrid, "sal_spacer_menu.png");
    lista->pmGrid->close();

    // "Weryfikuj" on the receipt: the buffer window, one scan of its product through the reader
    // dialog, confirmed; the "Niezgodności" tab shows the difference of the receipt's two items.
    lista->Refresh(paragon);
    ASSERT_EQ(lista->BiezaceId(), paragon);
    const int logowanie = klucz("G_LGW_ID");
    wykonaj(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, AKTYWNY) VALUES (%1, %2, 1, CURRENT_TIMESTAMP)")
                .arg(logowanie)
                .arg(AppData->Val(1, QStringLiteral("ID")).toInt()));
    AppData->Wartosci()[QStringLiteral("ID")] = QString::number(logowanie);
    int czytania = 0;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> czytnik(
        AppIF->Dialogs, IDX("DI_NSR"), [&](TAppMapa *w, TAppMapa *, QWidget *) {
            if (czytania++ > 0)
                return 0;
            (*w)[QStringLiteral("NUMER_SERYJNY")] = QStringLiteral("spac%1").arg(prd);
            return 1;
        });
    DialogAnswers bufor;
    bufor.then([&](QWidget *w) {
        auto *weryfikacja = qobject_cast<TxfrLista *>(w);
        ASSERT_NE(weryfikacja, nullptr);
        QEvent aktywacja(QEvent::WindowActivate);
        QApplication::sendEvent(weryfikacja, &aktywacja);
        weryfikacja->RamkaAktywna->Refresh(0);
        EXPECT_EQ(klucze(*weryfikacja->RamkaAktywna).size(), 1);
        zrzut(weryfikacja, "sal_spacer_weryfikacja.png");
        weryfikacja->btZatwierdz->click();
    });
    QTest::mouseClick(lista->sbWeryfikacja, Qt::LeftButton);
    EXPECT_EQ(bufor.unanswered(), 0);
    EXPECT_EQ(czytania, 2);
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT CAST(DPZ_ILOSC AS INTEGER) || '/' || CAST(WBF_ILOSC AS INTEGER) || "
                                          "'/' || STATUS FROM V_WBF_NIEZGODNOSCI WHERE FK_DEW = %1")
                               .arg(paragon))
                  .toString(),
              QStringLiteral("3/1/2"));
    lista->Zakladki->Odswiez(2);
    auto *niezgodnosci = lista->Zakladki->Lista(2);
    ASSERT_NE(niezgodnosci, nullptr);
    EXPECT_EQ(klucze(*niezgodnosci).size(), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace spacer_sprzedazy_test
