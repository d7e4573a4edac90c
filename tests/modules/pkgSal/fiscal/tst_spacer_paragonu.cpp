// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the main window's item "Dokumenty" of the sales group to the sales documents list: its
// "Fiskalizuj" prints the current receipt on the printer simulator through the real driver and marks
// it, the grid's "Usuń znacznik fiskalizacji" removes the mark after its warning, and "Detal" closes
// the retail sale of a period with the list positioned on the summary made. Pictures of the window go
// to TARVO_SCREENSHOTS.

#include "FiscalPrinterSimulator.h"
#include "MessageRecorder.h"
#include "OknoGlowneTestSupport.h"
#include "RejestryVatZastepcy.h"
#include "SalTestSupport.h"
#include "ufmDewSprLst.h"

#include <QAction>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace spacer_paragonu_test {

using namespace sal_test;

QString fiskalizacja(int id)
{
    return wartoscZBazy(QStringLiteral("SELECT FISKALIZACJA FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id))
        .toString()
        .trimmed();
}

// The workstation's printer on the simulator's terminal for the test's life.
struct DrukarkaStanowiska
{
    explicit DrukarkaStanowiska(const FiscalPrinterSimulator &drukarka) : poprzednie(AppData->Stanowisko())
    {
        AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
        AppData->Stanowisko()[QStringLiteral("BAUD_RATE")] = QStringLiteral("R_19200");
        AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("1");
    }
    ~DrukarkaStanowiska() { AppData->Stanowisko() = poprzednie; }
    DrukarkaStanowiska(const DrukarkaStanowiska &) = delete;
    DrukarkaStanowiska &operator=(const DrukarkaStanowiska &) = delete;
    TAppData::TMapa poprzednie;
};

TEST(SpacerParagonu, OdDokumentowPrzezFiskalizujDoZaznaczonegoParagonu)
{
    aplikacja();
    // The seller's rights; marking the receipt fiscalised edits the sales document.
    prawa(QStringLiteral("UPR_SPR UPR_SPR_LDK UPR_SPR_WSZ UPR_SPR_EDK UPR_SPR_CFS UPR_SPR_ZSPDT"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const okno_test::PolaczenieZaOknem polaczenie;
    FiscalPrinterSimulator drukarka;
    const DrukarkaStanowiska stanowisko(drukarka);
    // An approved gross-priced receipt of a period of its own with two items.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (9902, 'SPACER BRUTTO', 1) "
                           "MATCHING (ID)"));
    const int paragon = dokument("PA", 2);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 0, ZAKSIEGOWANY = 0, FK_CNN_ = 9902, "
                           "DATA_WYSTAWIENIA = '2034-05-12', DATA_EWIDENCJI = '2034-05-12' WHERE ID = %1")
                .arg(paragon));
    const int prd = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, NAZWA_FISKALNA) VALUES (%1, 'SPF%1', "
                           "'Herbata zielona', 'Herbata')")
                .arg(prd));
    for (const int lp : {1, 2})
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, PRD_NAZWA, "
                               "ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, JM_BAZOWA_KOD) VALUES (NEXT VALUE "
                               "FOR G_DPZ_ID, %1, %2, 1, %3, 'SPF', 'Herbata zielona', %3, %3, 8.5, 0, 1, 'szt')")
                    .arg(paragon)
                    .arg(prd)
                    .arg(lp));

    // The document logic of another plug-in, which the list asks for its rights.
    LogikaNagrywajaca dokumenty("MI_DEW", {});

    TfrMain okno;
    okno.resize(1280, 860);
    auto *lista =
        okno_test::ramkaElementu<TfmDewSprLst>(okno, QStringLiteral("nbiDewSpr"), QStringLiteral("fmDewSprLst"));
    ASSERT_NE(lista, nullptr) << komunikaty.texts().join(u'\n').toStdString();
    lista->sbPrzedzialyCzasowe->setChecked(false);
    lista->Refresh(paragon);
    ASSERT_EQ(lista->BiezaceId(), paragon);

    // "Fiskalizuj": the receipt printed line by line and the document marked.
    ASSERT_TRUE(lista->sbFiskalizuj->isEnabled());
    QTest::mouseClick(lista->sbFiskalizuj, Qt::LeftButton);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
    const std::vector<FiscalReceipt> paragony = drukarka.receipts();
    ASSERT_EQ(paragony.size(), 1u);
    EXPECT_TRUE(paragony[0].closed);
    ASSERT_EQ(paragony[0].lines.size(), 2u);
    EXPECT_EQ(paragony[0].lines[0].fields.value(0), QStringLiteral("Herbata"));
    EXPECT_EQ(paragony[0].lines[1].fields.value(4), QStringLiteral("17.00"));
    EXPECT_EQ(paragony[0].total, QStringLiteral("25.50"));
    EXPECT_EQ(fiskalizacja(paragon), QStringLiteral("1"));
    EXPECT_EQ(lista->BiezaceId(), paragon);
    zrzut(&okno, "sal_spacer_paragon_fiskalny.png");

    // A second "Fiskalizuj" is refused with its message, nothing printed.
    komunikaty.clear();
    QTest::mouseClick(lista->sbFiskalizuj, Qt::LeftButton);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wybrany dokument został już poddany fiskalizacji.")});
    EXPECT_EQ(drukarka.receipts().size(), 1u);

    // "Usuń znacznik fiskalizacji" after its warning answered Yes.
    ASSERT_TRUE(lista->miUsunZnacznikFiskalizacji->isVisible());
    komunikaty.clear();
    komunikaty.expect(QStringLiteral("UWAGA! Usunięcie znacznika fiskalizacji"), vyn::rtl::MessageAnswer::Yes);
    lista->miUsunZnacznikFiskalizacji->trigger();
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("UWAGA! Usunięcie znacznika fiskalizacji")));
    EXPECT_EQ(fiskalizacja(paragon), QStringLiteral("0"));

    // "Detal": the period's receipts closed into a summary, the list on it.
    ASSERT_FALSE(lista->sbZamkniecieSprzedazyDetalicznej->isHidden());
    DialogRejestrow dialog;
    dialog.wartosci = {{QStringLiteral("DATA_OD"), QStringLiteral("2034-05-01")},
                       {QStringLiteral("DATA_DO"), QStringLiteral("2034-05-31")}};
    komunikaty.clear();
    QTest::mouseClick(lista->sbZamkniecieSprzedazyDetalicznej, Qt::LeftButton);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
    const int zestawienie =
        liczba(QStringLiteral("SELECT FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                              "RODZAJ_POWIAZANIA = 11")
                   .arg(paragon));
    ASSERT_GT(zestawienie, 0);
    EXPECT_EQ(lista->BiezaceId(), zestawienie);
    zrzut(&okno, "sal_spacer_sprzedaz_detaliczna.png");
}

}   // namespace spacer_paragonu_test
