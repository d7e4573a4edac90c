// SPDX-License-Identifier: GPL-3.0-or-later
// The defect list family offscreen, made by the plug-in's registered creators: the group list's tab
// "Wady" following the current group and adding a defect to it, the list of all defects with the
// group's columns hidden, the defect entries of a control without clone.

#include "MfgTestSupport.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "ufmWkgLst.h"
#include "ufmWknLst.h"
#include "ufrWknEdc.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QToolButton>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

QStringList kodyWierszy(const TxfmListaBazowa &lista)
{
    QStringList k;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        k << lista.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
    k.sort();
    return k;
}

class ListyWad : public ::testing::Test
{
protected:
    // Before the fixture's message recorder: the application installs its message window.
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1000, 700);
    }
    void TearDown() override
    {
        host.reset();
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }
    // The list frame of identifier n over its own records; the logic index as its caller gives it
    // (-1 for a list without a logic object).
    template <class T>
    T *ramka(int n, TAppMapa parametry = {}, int logika = 0)
    {
        m_parametry = std::move(parametry);
        auto *lista = qobject_cast<T *>(AppIF->ListFrames.Val(n)(logika < 0 ? -1 : n, n, &m_parametry, host.get()));
        EXPECT_NE(lista, nullptr);
        return lista;
    }
    std::unique_ptr<QWidget> host;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa m_parametry;
};

TEST_F(ListyWad, ZakladkaWadySledziGrupeIDodajeDoNiej)
{
    const int a = grupa(QStringLiteral("L-GR-A"));
    const int b = grupa(QStringLiteral("L-GR-B"));
    wada(QStringLiteral("L-A1"), a);
    wada(QStringLiteral("L-A2"), a);
    wada(QStringLiteral("L-B1"), b);
    auto *grupy = ramka<TfmWkgLst>(kWkg);
    ASSERT_NE(grupy, nullptr);
    EXPECT_EQ(grupy->pcDetails->tabText(0), QStringLiteral("Wady"));
    grupy->Refresh(a);
    ASSERT_EQ(grupy->BiezaceId(), a);
    TxfmListaZalezna *wady = grupy->Zakladki->Lista(0);
    ASSERT_NE(qobject_cast<TfmWknLst *>(wady), nullptr);
    grupy->Zakladki->Odswiez(0);
    EXPECT_EQ(kodyWierszy(*wady), QStringList({"L-A1", "L-A2"}));
    zrzut(host.get(), "mfg_grupy_wady.png");

    // The cursor on the other group: the tab shows its defects.
    ASSERT_TRUE(grupy->tvMain->locate(QStringLiteral("ID"), b));
    QCoreApplication::processEvents();   // the grid hands its focus to the data set queued
    EXPECT_EQ(grupy->BiezaceId(), b);
    EXPECT_EQ(kodyWierszy(*wady), QStringList({"L-B1"}));

    // A defect added in the tab takes the group under the cursor; the form shows no group control.
    ModalDriver kierowca;
    kierowca.then([](QWidget *w) {
        auto *forma = qobject_cast<TfrWknEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_FALSE(forma->edFk_Wkg->isVisibleTo(forma));
    });
    kierowca.type(QStringLiteral("edKod"), QStringLiteral("L-B2")).press(QStringLiteral("btZatwierdz"));
    wady->AddRecord();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT FK_WKG FROM WYNIKI_KONTROLI WHERE KOD = 'L-B2'")), b);
    EXPECT_EQ(kodyWierszy(*wady), QStringList({"L-B1", "L-B2"}));
}

TEST_F(ListyWad, WszystkieWadyZGrupaWUkrytychKolumnach)
{
    const int g = grupa(QStringLiteral("L-GR-C"));
    wykonaj(QStringLiteral("UPDATE WYNIKI_KONTROLI_GRUPY SET OPIS = 'Grupa C' WHERE ID = %1").arg(g));
    const int w = wada(QStringLiteral("L-C1"), g);
    auto *lista = ramka<TfmWknWkgLst>(IDX("MI_WKNWKG"), {}, -1);
    ASSERT_NE(lista, nullptr);
    lista->Refresh(w);
    ASSERT_EQ(lista->BiezaceId(), w);
    for (const char *pole : {"WKG_KOD", "WKG_OPIS"}) {
        const int k = lista->ZnajdzKolumne(QLatin1String(pole));
        ASSERT_GE(k, 0) << pole;
        EXPECT_FALSE(lista->tvMain->isColumnVisible(k)) << pole;
        lista->tvMain->setColumnVisible(k, true);
        EXPECT_TRUE(lista->tvMain->isColumnVisible(k)) << pole;
    }
    int wiersz = -1;
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        if (lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == w)
            wiersz = r;
    ASSERT_GE(wiersz, 0);
    EXPECT_EQ(lista->tvMain->value(wiersz, QStringLiteral("tvMainWKG_KOD")).toString(), QStringLiteral("L-GR-C"));
    EXPECT_EQ(lista->tvMain->value(wiersz, QStringLiteral("tvMainWKG_OPIS")).toString(), QStringLiteral("Grupa C"));
    for (const char *pole : {"KOD", "OPIS"})
        EXPECT_TRUE(lista->tvMain->isColumnVisible(lista->ZnajdzKolumne(QLatin1String(pole)))) << pole;
}

TEST_F(ListyWad, WpisyWadKontroliBezKlonowania)
{
    auto *lista = ramka<TfmW2kLst>(
        IDX("MI_W2K"),
        {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KJK")}, {QStringLiteral("_@FK_VALUE"), QStringLiteral("0")}},
        -1);   // its logic object comes with the control
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_FALSE(lista->miKlonujRekord->isVisible());
    const struct
    {
        const char *pole;
        int szerokosc;
    } kolumny[] = {{"WKN_KOD", 200}, {"ILOSC", 80}, {"UWAGI", 300}};
    for (const auto &k : kolumny) {
        const int i = lista->ZnajdzKolumne(QLatin1String(k.pole));
        ASSERT_GE(i, 0) << k.pole;
        EXPECT_GE(lista->tvMain->column(i).width, k.szerokosc) << k.pole;   // widened to its caption
    }
    EXPECT_EQ(lista->tvMain->column(lista->ZnajdzKolumne(QStringLiteral("ILOSC"))).repositoryItem,
              QStringLiteral("cxerIlosc"));
    EXPECT_FALSE(lista->tvMain->isColumnVisible(lista->ZnajdzKolumne(QStringLiteral("ID"))));
}

}   // namespace
