// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the main window's item "Abonamenty" of the sales group: the subscription list in a tab,
// a subscription added through the list's "Dodaj" and its editor (the service chosen from the product
// list), the list on the saved row read back; two subscribers added at once through the
// "Kontrahenci" tab's "Dodaj" and the subscriber editor, then "Wystaw dokumenty" and the issued
// documents on "Dokumenty"; then the item "Reklamacje": a complaint report added through its list's
// "Dodaj" with its first service receipt; and the same list for a user without the rights, whose
// record commands are refused. Pictures of the window go to TARVO_SCREENSHOTS.

#include "DialogAnswers.h"
#include "FormaPodgladu.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "OknoGlowneTestSupport.h"
#include "SalTestSupport.h"
#include "ufmAbnLst.h"
#include "ufrAbn2KntEdc.h"
#include "ufrAbnEdc.h"
#include "ufmRzgLst.h"
#include "ufrRspZalEdc.h"
#include "ufrRzgEdc.h"
#include "uxfmListaZalezna.h"
#include "uvynDbControls2.h"
#include "uvynZakladki.h"

#include "GridTableView.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace spacer_abonamentow_test {

using namespace sal_test;

TEST(SpacerAbonamentow, OdMenuPrzezDodanieIWystawienieDoDokumentow)
{
    aplikacja();
    prawa(QStringLiteral("UPR_SPR UPR_SPR_WDK"));
    AppData->Data = QDateTime(QDate(2013, 9, 1), QTime(9, 0));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const okno_test::PolaczenieZaOknem polaczenie;
    const int usluga = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, USLUGA, FK_SVT_SPRZEDAZ) VALUES (%1, 'SPW%1', "
                           "'Opieka serwisowa', 1, 1)")
                .arg(usluga));
    // The product list in choose mode answers the service.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wyborProduktu(
        AppIF->ListWindows, IDX("MI_PRD"),
        [usluga](bool wybierz, int, int, TAppMapa *, QWidget *) { return wybierz ? usluga : 0; });

    TfrMain okno;
    okno.resize(1280, 860);
    okno_test::kontrolerZakladek(okno);
    okno.KliknijElement(QStringLiteral("nbiAbonamenty"));
    ASSERT_EQ(okno.cxPageControl1->count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    auto *lista = okno.cxPageControl1->currentWidget()->findChild<TfmAbnLst *>(QStringLiteral("fmAbnLst"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ABONAMENTY · "));

    // "Dodaj": the editor filled as the user does, saved.
    DialogAnswers odpowiedzi;
    odpowiedzi.then([](QWidget *w) {
        auto *f = qobject_cast<TfrAbnEdc *>(w);
        ASSERT_NE(f, nullptr);
        f->edKod->setText(QStringLiteral("SERWIS-SPACER"));
        f->edSygnatura->setText(QStringLiteral("SPW"));
        f->edFk_PrdClick();
        qobject_cast<QComboBox *>(f->cbOkresSzczegoly->inputWidget())->setCurrentIndex(9);
        f->meUwagi->setText(QStringLiteral("Za %M %R"));
        f->ceOkres->changeValue(4);
        zrzut(f, "spacer_abonament_nowy.png");
        f->btZatwierdz->click();
    });
    QTest::mouseClick(lista->sbDodaj, Qt::LeftButton);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    const int abn = liczba(QStringLiteral("SELECT ID FROM ABONAMENTY WHERE KOD = 'SERWIS-SPACER'"));
    ASSERT_GT(abn, 0) << komunikaty.texts().join(u'\n').toStdString();
    ASSERT_EQ(lista->BiezaceId(), abn);
    EXPECT_EQ(
        wartoscZBazy(QStringLiteral("SELECT NAZWA || '|' || OKRES || '|' || OKRES_SZCZEGOLY || '|' || UWAGI || '|' "
                                    "|| ILOSC_OKRESOW FROM ABONAMENTY WHERE ID = %1")
                         .arg(abn))
            .toString(),
        QStringLiteral("Opieka serwisowa|1|10|Za %M %R|4"));

    if (!lista->Zakladki)
        lista->RamkiZalezne();
    ASSERT_NE(lista->Zakladki, nullptr);
    lista->Zakladki->Odswiez(0);
    TxfmListaZalezna *abonenci = lista->Zakladki->Lista(0);
    ASSERT_NE(abonenci, nullptr);

    // The tab's "Dodaj": two contractors chosen at once, one editor, a row for each.
    QList<int> wybrani;
    for (int i = 0; i < 2; ++i) {
        wybrani << klucz("G_KNT_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, FK_CNN) VALUES (%1, 'SPW%1', 'Klient %1', 1)")
                    .arg(wybrani.back()));
    }
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wyborKontrahentow(
        AppIF->ListWindows, IDX("MI_KNT"), [&wybrani](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            if (!wybierz || !p)
                return 0;
            (*p)[QStringLiteral("_@PK_LIST")] = QStringLiteral("%1,%2").arg(wybrani[0]).arg(wybrani[1]);
            (*p)[QStringLiteral("_@MULTISELECT")] = QStringLiteral("1");
            return wybrani[0];
        });
    odpowiedzi.then([](QWidget *w) {
        auto *f = qobject_cast<TfrAbn2KntEdc *>(w);
        ASSERT_NE(f, nullptr);
        zrzut(f, "spacer_abonenci_nowi.png");
        f->btZatwierdz->click();
    });
    QTest::mouseClick(abonenci->sbDodaj, Qt::LeftButton);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    abonenci->Refresh(0);
    EXPECT_EQ(klucze(*abonenci).size(), 2);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ABN_2_KNT WHERE FK_ABN = %1 AND DATA_OD = '2013-09-01' AND "
                                    "DATA_DO = '2014-01-01'")
                         .arg(abn)),
              2);

    // "Wystaw dokumenty": September to December for both, listed under the subscription.
    QTest::mouseClick(lista->sbDokumentyDlaAbonamentu, Qt::LeftButton);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Wystawiono 8 dokumentów dla abonamentu Opieka serwisowa")});
    EXPECT_EQ(lista->BiezaceId(), abn);
    lista->pcDetails->setCurrentIndex(1);
    lista->Zakladki->Odswiez(1);
    ASSERT_NE(lista->Zakladki->Lista(1), nullptr);
    EXPECT_EQ(klucze(*lista->Zakladki->Lista(1)).size(), 8);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ABN WHERE FK_ABN = %1 AND STATUS = 1").arg(abn)), 8);
    // The pictures last: showing the window runs the event loop.
    zrzut(&okno, "spacer_abonamenty_dokumenty.png");
    lista->pcDetails->setCurrentIndex(0);
    zrzut(&okno, "spacer_abonamenty_kontrahenci.png");

    // The item "Reklamacje": a complaint report of the first subscriber added through the list's
    // "Dodaj", its first service receipt saved from the form that opens at once.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wyborZglaszajacego(
        AppIF->ListWindows, IDX("MI_KNT"),
        [&wybrani](bool wybierz, int, int, TAppMapa *, QWidget *) { return wybierz ? wybrani[0] : 0; });
    okno.KliknijElement(QStringLiteral("nbiRkl"));
    ASSERT_EQ(okno.cxPageControl1->count(), 2) << komunikaty.texts().join(u'\n').toStdString();
    auto *reklamacje = okno.cxPageControl1->currentWidget()->findChild<TfmRzgLst *>(QStringLiteral("fmRzgLst"));
    ASSERT_NE(reklamacje, nullptr);
    odpowiedzi.then([](QWidget *w) {
        auto *f = qobject_cast<TfrRzgEdc *>(w);
        ASSERT_NE(f, nullptr);
        f->meUwagi->setText(QStringLiteral("Reklamacja ze spaceru"));
        f->btZatwierdz->click();
    });
    odpowiedzi.then([usluga](QWidget *w) {
        auto *f = qobject_cast<TfrRspZalEdc *>(w);
        ASSERT_NE(f, nullptr);
        f->Produkt->ChangeId(usluga);
        qobject_cast<QComboBox *>(f->cbFk_Etk->inputWidget())->setCurrentIndex(0);
        f->btZatwierdz->click();
    });
    QTest::mouseClick(reklamacje->sbDodaj, Qt::LeftButton);
    EXPECT_EQ(odpowiedzi.pending(), 0) << komunikaty.texts().join(u'\n').toStdString();
    const int rzg =
        liczba(QStringLiteral("SELECT ID FROM REKLAMACJE_ZGLOSZENIA WHERE UWAGI = 'Reklamacja ze spaceru'"));
    ASSERT_GT(rzg, 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(reklamacje->BiezaceId(), rzg);
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM V_RSP WHERE FK_RSP_RZG = %1 AND FK_PRD = %2").arg(rzg).arg(usluga)),
        1);
    zrzut(&okno, "spacer_reklamacje.png");
    AppData->Data = QDateTime::currentDateTime();
}

// The item "Reklamacje" for a user who sees the sales group but holds none of the sales documents'
// rights: the list and its receipts tab open, their "Edytuj" shows the row read-only, and "Dodaj" and
// "Usuń" are refused with the rights message; no row changes.
TEST(SpacerAbonamentow, ReklamacjeBezPrawOdrzucajaPolecenia)
{
    aplikacja();
    prawa(QStringLiteral("UPR_SPR"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const okno_test::PolaczenieZaOknem polaczenie;
    const int kontrahent = klucz("G_KNT_ID");
    wykonaj(
        QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'SPB%1', 'Bez praw')").arg(kontrahent));
    const int rzg = klucz("G_RZG_ID");
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_ZGLOSZENIA (ID, DATA_WYSTAWIENIA, NUMER, FK_DKM, KOD, FK_RZG_KNT, "
                           "FK_RZG_ETK) SELECT %1, CURRENT_DATE, %1, D.ID, 'ZR/SPB/%1', %2, E.ID FROM DOKUMENTY D, "
                           "ETYKIETY E WHERE D.KOD = 'ZR' AND E.FK_ETK_EWD = 13 AND E.VYN_ETYKIETA = 'Nowe'")
                .arg(rzg)
                .arg(kontrahent));
    const int rsp = klucz("G_RSP_ID");
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_SPECYFIKACJA (ID, DATA_WYSTAWIENIA, NUMER, FK_DKM, KOD, FK_RSP_RZG, "
                           "FK_RSP_ETK, KLASYFIKACJA, KOSZT) SELECT %1, CURRENT_DATE, %1 + 700000, D.ID, 'RZ/SPB/%1', "
                           "%2, E.ID, 'płatna', 0 FROM DOKUMENTY D, ETYKIETY E WHERE D.KOD = 'RZ' AND "
                           "E.FK_ETK_EWD = 14 AND E.VYN_ETYKIETA = 'Przyjęty'")
                .arg(rsp)
                .arg(rzg));
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM REKLAMACJE_SPECYFIKACJA WHERE ID = %1").arg(rsp)), 1);
    int wyboryKontrahenta = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wyborKontrahenta(
        AppIF->ListWindows, IDX("MI_KNT"), [&wyboryKontrahenta, kontrahent](bool, int, int, TAppMapa *, QWidget *) {
            ++wyboryKontrahenta;
            return kontrahent;
        });

    TfrMain okno;
    okno.resize(1280, 860);
    okno_test::kontrolerZakladek(okno);
    okno.KliknijElement(QStringLiteral("nbiRkl"));
    ASSERT_EQ(okno.cxPageControl1->count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    auto *reklamacje = okno.cxPageControl1->currentWidget()->findChild<TfmRzgLst *>(QStringLiteral("fmRzgLst"));
    ASSERT_NE(reklamacje, nullptr);
    reklamacje->Refresh(rzg);
    ASSERT_EQ(reklamacje->BiezaceId(), rzg);
    if (!reklamacje->Zakladki)
        reklamacje->RamkiZalezne();
    ASSERT_NE(reklamacje->Zakladki, nullptr);
    reklamacje->Zakladki->Odswiez(0);
    TxfmListaZalezna *rewersy = reklamacje->Zakladki->Lista(0);
    ASSERT_NE(rewersy, nullptr);
    rewersy->Refresh(rsp);
    ASSERT_EQ(rewersy->BiezaceId(), rsp);

    DialogAnswers odpowiedzi;
    // "Edytuj" opens the row to be read (the user sees the sales group); the rest is refused.
    const struct
    {
        const char *opis;
        TxfmListaBazowa *lista;
        QToolButton *przycisk;
        bool czyta;
    } polecenia[] = {
        {"reports: Dodaj", reklamacje, reklamacje->sbDodaj, false},
        {"reports: Edytuj", reklamacje, reklamacje->sbEdytuj, true},
        {"reports: Usuń", reklamacje, reklamacje->sbUsun, false},
        {"receipts: Dodaj", rewersy, rewersy->sbDodaj, false},
        {"receipts: Edytuj", rewersy, rewersy->sbEdytuj, true},
        {"receipts: Usuń", rewersy, rewersy->sbUsun, false},
    };
    for (const auto &p : polecenia) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        ASSERT_NE(p.przycisk, nullptr);
        EXPECT_TRUE(p.przycisk->isVisibleTo(p.lista));
        ModalDriver kierowca;
        QStringList uwagi{QStringLiteral("no form")};
        if (p.czyta)
            kierowca.then([&uwagi](QWidget *w) { uwagi = vyn::test::uwagiPodgladu(w); })
                .press(QStringLiteral("btAnuluj"));   // "Zamknij"
        QTest::mouseClick(p.przycisk, Qt::LeftButton);
        EXPECT_EQ(kierowca.pending(), 0);
        if (p.czyta) {
            EXPECT_EQ(uwagi, QStringList());
            EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
        } else {
            EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
        }
    }
    EXPECT_EQ(odpowiedzi.unanswered(), 0) << "no form opened";
    EXPECT_EQ(wyboryKontrahenta, 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM REKLAMACJE_ZGLOSZENIA WHERE ID = %1").arg(rzg)), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM REKLAMACJE_SPECYFIKACJA WHERE FK_RSP_RZG = %1").arg(rzg)), 1);
    EXPECT_EQ(reklamacje->BiezaceId(), rzg);
    zrzut(&okno, "spacer_reklamacje_bez_praw.png");
}

// The same items without a right: the lists open to read, but "Dodaj" shows no editor and saves
// nothing, each refusal said in Polish.
TEST(SpacerAbonamentow, BezPrawaDodajZListNicNieZapisuje)
{
    aplikacja();
    prawa(QString());
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const okno_test::PolaczenieZaOknem polaczenie;
    const QString stan = QStringLiteral("SELECT (SELECT COUNT(*) FROM ABONAMENTY) || '|' || (SELECT COUNT(*) FROM "
                                        "REKLAMACJE_ZGLOSZENIA) FROM RDB$DATABASE");
    const QString przed = wartoscZBazy(stan).toString();
    DialogAnswers odpowiedzi;

    TfrMain okno;
    okno.resize(1280, 860);
    okno_test::kontrolerZakladek(okno);
    okno.KliknijElement(QStringLiteral("nbiAbonamenty"));
    okno.KliknijElement(QStringLiteral("nbiRkl"));
    auto *abonamenty = okno.findChild<TfmAbnLst *>(QStringLiteral("fmAbnLst"));
    auto *reklamacje = okno.findChild<TfmRzgLst *>(QStringLiteral("fmRzgLst"));
    ASSERT_NE(abonamenty, nullptr) << komunikaty.texts().join(u'\n').toStdString();
    ASSERT_NE(reklamacje, nullptr) << komunikaty.texts().join(u'\n').toStdString();
    komunikaty.clear();
    QTest::mouseClick(abonamenty->sbDodaj, Qt::LeftButton);
    QTest::mouseClick(reklamacje->sbDodaj, Qt::LeftButton);

    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(wartoscZBazy(stan).toString(), przed);
    ASSERT_EQ(komunikaty.count(), 2) << komunikaty.texts().join(u'\n').toStdString();
    for (const QString &t : komunikaty.texts()) {
        EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
    }
}

}   // namespace spacer_abonamentow_test
