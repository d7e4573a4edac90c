// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the main window's item "Szybka Sprzedaż" to a saved receipt: the desk in a tab, a
// cashier logging in with "ZALOGUJ [F6]" (the cashiers' logic of another plug-in recorded, keeping
// the login record as it does), "PARAGON [Ins]" starting the quick receipt (the receipts' logic
// recorded, writing the receipt as it does, in the desk's warehouse), the receipt read back, and
// "LISTA PARAGONÓW [F7]" opening the sales documents list of this plug-in on the receipts with the
// new one in it. (The keys themselves are pressed in the desk's own tests: the main window is never
// shown here, since showing it starts the program's session.) Pictures of the desk before
// and after the login go to TARVO_SCREENSHOTS.

#include "DialogAnswers.h"
#include "MessageRecorder.h"
#include "OknoGlowneTestSupport.h"
#include "SalTestSupport.h"
#include "ufmDewSprLst.h"
#include "ufmSzbSpr.h"
#include "uSzbSprDane.h"
#include "uLogCommon.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace spacer_szybkiej_sprzedazy_test {

using namespace sal_test;

TEST(SpacerSzybkiejSprzedazy, OdLogowaniaKasjeraDoZapisanegoParagonu)
{
    aplikacja();
    const std::vector<TAppData::TMapa> zapisane = {AppData->Uzytkownik(), AppData->Magazyn(), AppData->Wartosci()};
    prawa(QStringLiteral("UPR_SPR UPR_SPR_WDK UPR_SPR_LDK UPR_SPR_WSZ UPR_FNN_EWD UPR_MGZ_WSZ"));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QStringLiteral("0");
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const okno_test::PolaczenieZaOknem polaczenie;
    const int kasjer = kasjerZUzytkownikiem("SPACER");
    // The cashiers' logic logs the cashier in on the login record.
    LogikaNagrywajaca kasjerzy("MI_KSJ", {0, 1});
    kasjerzy.odpowiedz = [&](int slot, int, TAppMapa *wynik) {
        if (slot != 0)
            return 0;
        AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString::number(kasjer);
        (*wynik)[QStringLiteral("KSJ_KOD")] = QStringLiteral("SPACER");
        return kasjer;
    };
    // The document logic the sales documents list works with.
    LogikaNagrywajaca dokumenty("MI_DEW", {});
    // The receipts' logic writes the receipt in the warehouse it is given.
    LogikaNagrywajaca paragony("MI_SEW", {5});
    int paragon = 0;
    paragony.odpowiedz = [&](int, int, TAppMapa *) {
        paragon = dokument("PA", 2);
        const QString mgz = AppLog::vynValue(&paragony.wywolania.back().parametry, QStringLiteral("FK_MGZ"));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ = %1, UWAGI = 'Szybki paragon' WHERE ID = %2")
                    .arg(mgz.toInt())
                    .arg(paragon));
        return paragon;
    };

    TfrMain okno;
    okno.resize(1280, 900);
    okno_test::kontrolerZakladek(okno);
    // A cashier's workstation: nothing until a cashier logs in.
    AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("1");
    okno.KliknijElement(QStringLiteral("nbiSzbSpr"));
    ASSERT_EQ(okno.cxPageControl1->count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(okno.cxPageControl1->tabText(0), QStringLiteral(" · SZYBKA SPRZEDAŻ · "));
    auto *f = okno.cxPageControl1->currentWidget()->findChild<TfmSzbSpr *>(QStringLiteral("fmSzbSpr"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->btPrg->isEnabled());
    EXPECT_TRUE(f->btZaloguj->isEnabled());
    zrzut(&okno, "sal_szybka_sprzedaz_bez_kasjera.png");
    QTest::mouseClick(f->btZaloguj, Qt::LeftButton);
    ASSERT_EQ(f->edKasjer->text(), QStringLiteral("SPACER"));
    EXPECT_TRUE(f->btPrg->isEnabled());
    EXPECT_EQ(f->tmrLogout->isActive(), szbspr::MinutyBezczynnosci() > 0);
    f->edKod->setText(QStringLiteral("NIE-MA-TAKIEGO"));
    zrzut(&okno, "sal_szybka_sprzedaz_kasjer.png");

    // The quick receipt, saved in the desk's warehouse.
    QTest::mouseClick(f->btPrg, Qt::LeftButton);
    ASSERT_EQ(paragony.wywolania.size(), 1u);
    ASSERT_GT(paragon, 0);
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT D.KOD FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                          "E.FK_DKM WHERE E.ID = %1 AND E.FK_MGZ = 1 AND E.UWAGI = 'Szybki paragon'")
                               .arg(paragon))
                  .toString(),
              QStringLiteral("PA"));

    // The receipts list of this plug-in, the new receipt among them.
    int naLiscie = 0;
    QString rodzaj;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *oknoListy) {
        auto *lista = oknoListy->findChild<TfmDewSprLst *>();
        ASSERT_NE(lista, nullptr);
        rodzaj = parametr(*lista, QStringLiteral("DKMNALST"));
        lista->sbPrzedzialyCzasowe->setChecked(false);
        lista->Refresh(paragon);
        naLiscie = lista->BiezaceId();
        zrzut(oknoListy, "sal_szybka_sprzedaz_lista_paragonow.png");
        static_cast<QDialog *>(oknoListy)->reject();
    });
    QTest::mouseClick(f->Przycisk(30), Qt::LeftButton);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(rodzaj, QString::number(LogCommon::DokumentSystemowy(QStringLiteral("PA"))));
    EXPECT_EQ(naLiscie, paragon);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    AppData->Uzytkownik() = zapisane[0];
    AppData->Magazyn() = zapisane[1];
    AppData->Wartosci() = zapisane[2];
}

}   // namespace spacer_szybkiej_sprzedazy_test
