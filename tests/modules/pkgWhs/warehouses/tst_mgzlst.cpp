// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse list on the test program's database, made by the plug-in's registered creator: the
// warehouse left out, the spare-parts warehouses and the right, the columns and title, the whole
// list read again after an edit, the locations tab and the export button.

#include "WhsTestSupport.h"

#include "FbQuery.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "ModalDriver.h"
#include "uxfrLista.h"
#include "ufmLklLst.h"
#include "ufmMgzLst.h"
#include "uvynOtwieracze.h"
#include "uvynZakladki.h"

#include <QDir>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;


class MgzLst : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        static bool dane = false;
        if (!dane) {
            dane = true;
            magazyn(QStringLiteral("T-ZWYKLY"), QStringLiteral("ZW"));
            magazyn(QStringLiteral("T-CZESCI"), QStringLiteral("CZ"), true);
        }
    }
    void SetUp() override
    {
        prawa(QString());
        host = std::make_unique<QWidget>();
        host->resize(1000, 700);
    }
    void TearDown() override
    {
        host.reset();
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }
    // The recording logic; loading the plug-in (another suite) puts its own logic object in place.
    static LogMgzTestowa &logika()
    {
        auto *log = dynamic_cast<LogMgzTestowa *>(AppIF->Logs.Val(kMgz));
        if (!log) {
            log = new LogMgzTestowa();
            AppIF->Logs.InsOvr(kMgz, log);
        }
        return *log;
    }

    std::unique_ptr<TfmMgzLst> otworz(TAppMapa parametry = {})
    {
        parametry_ = std::move(parametry);
        std::unique_ptr<TfmMgzLst> lista(
            qobject_cast<TfmMgzLst *>(AppIF->fmLista(kMgz, kMgz, kMgz, &parametry_, host.get())));
        EXPECT_NE(lista, nullptr);
        if (lista)
            lista->Refresh(0);
        return lista;
    }
    // The codes of the built-in warehouses and of this suite's ("T-…"), sorted: the program's other
    // tests add warehouses of their own to the shared database, in any order.
    static QStringList kody(const TfmMgzLst &lista)
    {
        static const QStringList wbudowane{QStringLiteral("CZĘŚCI ZAMIENNE"), QStringLiteral("GŁÓWNY")};
        QStringList k;
        for (int r = 0; r < lista.tvMain->rowCount(); ++r) {
            const QString kod = lista.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
            if (kod.startsWith(QLatin1String("T-")) || wbudowane.contains(kod))
                k << kod;
        }
        k.sort();
        return k;
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(MgzLst, PominietyMagazynICzesciZUprawnieniem)
{
    const QString zwykly =
        QString::number(wartosc(QStringLiteral("SELECT ID FROM MAGAZYNY WHERE KOD = 'T-ZWYKLY'")).toInt());
    // "CZĘŚCI ZAMIENNE" is the built-in spare-parts warehouse.
    const QString wszystkie = QStringLiteral("CZĘŚCI ZAMIENNE,GŁÓWNY,T-CZESCI,T-ZWYKLY");
    const struct
    {
        const char *przypadek;
        const char *prawa;
        TAppMapa parametry;
        QString kody;
    } przypadki[] = {
        {"bez parametru, z prawem", "UPR_MSZ_MCZ", {}, wszystkie},
        {"pusty parametr", "UPR_MSZ_MCZ", {{"BEZ_MGZ_ID", ""}}, wszystkie},
        {"jeden pominięty", "UPR_MSZ_MCZ", {{"BEZ_MGZ_ID", zwykly}}, QStringLiteral("CZĘŚCI ZAMIENNE,GŁÓWNY,T-CZESCI")},
        {"nie liczba: bez warunku", "UPR_MSZ_MCZ", {{"BEZ_MGZ_ID", "1; DROP"}}, wszystkie},
        {"bez prawa: bez magazynów części", "", {}, QStringLiteral("GŁÓWNY,T-ZWYKLY")},
        {"bez prawa i pominięty", "", {{"BEZ_MGZ_ID", "1"}}, QStringLiteral("T-ZWYKLY")},
    };
    for (const auto &p : przypadki) {
        prawa(QString::fromLatin1(p.prawa));
        const qsizetype linie = logLineCount();
        std::unique_ptr<TfmMgzLst> lista = otworz(p.parametry);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(kody(*lista).join(u','), p.kody) << p.przypadek;
        // A value that is not a whole number is logged, not passed on.
        const bool zapisany = logLinesSince(linie).join(u'\n').contains(QStringLiteral("BEZ_MGZ_ID '1; DROP'"));
        EXPECT_EQ(zapisany,
                  p.parametry.count(QStringLiteral("BEZ_MGZ_ID"))
                      && p.parametry.at(QStringLiteral("BEZ_MGZ_ID")) == u"1; DROP")
            << p.przypadek;
    }
}

TEST_F(MgzLst, KolumnyTytulIOdswiezanieCalosci)
{
    prawa(QStringLiteral("UPR_MSZ_MCZ"));
    std::unique_ptr<TfmMgzLst> lista = otworz();
    ASSERT_NE(lista, nullptr);
    QStringList widoczne;
    for (int i = 0; i < lista->tvMain->columnCount(); ++i)
        if (lista->tvMain->column(i).visible)
            widoczne << lista->tvMain->column(i).field;
    EXPECT_EQ(widoczne,
              QStringList({"KOD", "SYGNATURA", "RODZAJ_TEXT", "CENY_SPRZEDAZY_ALGORYTM_TEXT", "MAGAZYN_ZAMOWIEN",
                           "MAGAZYN_CZESCI"}));
    EXPECT_EQ(lista->Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · LISTA MAGAZYNÓW · "));
    EXPECT_EQ(lista->Params->at(QStringLiteral("_@REFRESH_ALL_AFTER_EDIT")), QStringLiteral("1"));
    EXPECT_FALSE(lista->sbKolektor->isHidden());
    EXPECT_EQ(lista->sbKolektor->text(), QStringLiteral("Kolektor"));
    EXPECT_EQ(lista->pcDetails->tabText(0), QStringLiteral("Lokalizacje"));
    host->show();
    lista->resize(host->size());
    zrzut(lista.get(), "whs_lista_magazynow.png");
    // The flags as pictures only: none for 0, one for 1.
    const int czesci = lista->ZnajdzKolumne(QStringLiteral("MAGAZYN_CZESCI"));
    ASSERT_GE(czesci, 0);
    EXPECT_EQ(lista->tvMain->column(czesci).repositoryItem, QStringLiteral("erNieTak"));

    // After an edit the whole list is read again: a warehouse added meanwhile shows.
    // A mark of this test's own: the form's test saves "NW".
    const int nowy = magazyn(QStringLiteral("T-NOWY"), QStringLiteral("TNW"));
    lista->RefreshRecord(nowy - 1, nullptr);
    EXPECT_TRUE(kody(*lista).contains(QStringLiteral("T-NOWY")));
    wykonaj(QStringLiteral("DELETE FROM MAGAZYNY WHERE ID = %1").arg(nowy));
}

TEST_F(MgzLst, KolektorOperacja4ZIdZero)
{
    logika().wywolania.clear();
    std::unique_ptr<TfmMgzLst> lista = otworz();
    ASSERT_NE(lista, nullptr);
    lista->sbKolektor->click();
    ASSERT_EQ(logika().wywolania.size(), 1u);
    EXPECT_EQ(logika().wywolania[0].parametry, 0u);
    EXPECT_EQ(logika().wywolania[0].id, 0);
    EXPECT_EQ(logika().wywolania[0].wynik, 0u);
    EXPECT_EQ(logika().wlasciciel, lista.get());
}

TEST_F(MgzLst, WyborInnegoMagazynuBezBiezacego)
{
    // As the main window's change of warehouse opens it: in choose mode without the current one.
    prawa(QStringLiteral("UPR_MSZ_MCZ"));
    QStringList pokazane;
    ModalDriver driver;
    driver.then([&](QWidget *okno) {
        auto *lista = qobject_cast<TfmMgzLst *>(qobject_cast<TxfrLista *>(okno)->RamkaAktywna);
        ASSERT_NE(lista, nullptr);
        pokazane = kody(*lista);
    });
    driver.press(QStringLiteral("btWybierz"));
    TAppMapa p{{QStringLiteral("BEZ_MGZ_ID"), QStringLiteral("1")}};
    const int wybrany = AppIF->fmLista(kMgz, true, kMgz, kMgz, &p, host.get());
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(pokazane, QStringList({"CZĘŚCI ZAMIENNE", "T-CZESCI", "T-ZWYKLY"}));
    EXPECT_GT(wybrany, 1);
}

TEST_F(MgzLst, ZakladkaLokalizacjiZaBiezacymMagazynem)
{
    // The tab holds the locations list of MI_LKL, made with MI_LKL as frame, logic and query, and
    // follows the current warehouse.
    prawa(QStringLiteral("UPR_MSZ_MCZ"));
    const int lkl = AppIF->IConst(QStringLiteral("MI_LKL"));
    const int zwykly = wartosc(QStringLiteral("SELECT ID FROM MAGAZYNY WHERE KOD = 'T-ZWYKLY'")).toInt();
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE (FK_LKL_MGZ, KOD) VALUES (%1, 'Z-REGAL')").arg(zwykly));
    std::unique_ptr<TfmMgzLst> lista = otworz();
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->Zakladki, nullptr);
    const int strona = LogCommon::GetTabIndex(lista->pcDetails, lista->tsLokalizacje);
    auto *lokalizacje = qobject_cast<TfmLklLst *>(lista->Zakladki->Lista(strona));
    ASSERT_NE(lokalizacje, nullptr);
    EXPECT_EQ(lokalizacje->parentWidget(), lista->tsLokalizacje);
    EXPECT_EQ(lokalizacje->LogicIndex, lkl);
    EXPECT_EQ(lokalizacje->SqlIndex, lkl);
    EXPECT_EQ(lokalizacje->Params->at(QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_LKL_MGZ"));
    EXPECT_EQ(lokalizacje->getTitle(), QStringLiteral(" · LOKALIZACJE· "));
    ASSERT_TRUE(lista->iqMain->locate(QStringLiteral("ID"), zwykly));
    lista->Zakladki->Odswiez(strona);
    ASSERT_EQ(lokalizacje->tvMain->rowCount(), 1);
    EXPECT_EQ(lokalizacje->tvMain->value(0, QStringLiteral("tvMainKOD")).toString(), QStringLiteral("Z-REGAL"));
    host->show();
    lista->resize(host->size());
    zrzut(lista.get(), "whs_lista_magazynow_lokalizacje.png");
    wykonaj(QStringLiteral("DELETE FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1").arg(zwykly));
}

// "Usuń" on the built-in warehouse says why nothing happens; an ordinary one goes after the question.
TEST_F(MgzLst, UsuniecieWbudowanegoMagazynuMowiDlaczegoNie)
{
    std::unique_ptr<TfmMgzLst> lista = otworz();
    ASSERT_NE(lista, nullptr);
    lista->Refresh(1);
    ASSERT_EQ(lista->BiezaceId(), 1);
    lista->DeleteRecord();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usunąć rekordu systemowego!")});
    EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE ID = 1")).toInt(), 1);

    komunikaty.clear();
    prawa(QStringLiteral("UPR_ADM_KNF"));
    const int zwykly = magazyn(QStringLiteral("T-USUWANY"), QStringLiteral("TUS"));
    lista->Refresh(zwykly);
    ASSERT_EQ(lista->BiezaceId(), zwykly);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    lista->DeleteRecord();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE ID = %1").arg(zwykly)).toInt(), 0);
    komunikaty.clear();
}

}   // namespace
