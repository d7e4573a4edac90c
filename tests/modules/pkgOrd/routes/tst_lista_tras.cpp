// SPDX-License-Identifier: GPL-3.0-or-later
// The documents-by-route list made through its registered creator over the routes' logic, with the
// routes list faked at its identifier: its columns and hidden editing, a route chosen and shown
// after the refresh, a cancelled choice, an empty list and a missing logic object.

#include "ListyZamowienTestSupport.h"
#include "MessageRecorder.h"
#include "OknaZastepczeTestSupport.h"
#include "Screenshots.h"
#include "ZatwierdzonySql.h"
#include "ufmDewTrsLst.h"
#include "uxfmPolecenia.h"

#include <QToolButton>
#include <gtest/gtest.h>

using namespace listy_test;

namespace {

class ListaTras : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET TRANSPORT = 1 WHERE KOD = 'ZO'"));
        dokument = zamowienie("ZO");
        for (QString *t : {&pierwsza, &druga}) {
            *t = klucz("G_TRS_ID");
            wykonaj(QStringLiteral("INSERT INTO TRASY (ID, KOD) VALUES (%1, 'TL%1')").arg(*t));
        }
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_TRS = %1 WHERE ID = %2").arg(pierwsza).arg(dokument));
    }
    void SetUp() override { host.resize(1000, 500); }
    void TearDown() override { AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki(); }

    std::unique_ptr<TfmDewTrsLst> lista()
    {
        params.clear();
        return utworz<TfmDewTrsLst>("MI_DEWTRS", "MI_DEWTRS", &params, &host);
    }
    QString trasaWiersza(const TfmDewTrsLst &l) const
    {
        const int r = int(klucze(l).indexOf(QString::number(dokument)));
        return r < 0 ? QString() : l.tvMain->value(r, QStringLiteral("tvMainTRS_KOD")).toString();
    }
    static QString trasa()
    {
        return ord_test::wartosc(QStringLiteral("SELECT FK_TRS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dokument));
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    vyn::test::ListaZastepcza trasy{"MI_TRS"};
    TAppMapa params;
    QWidget host;
    static inline int dokument = 0;
    static inline QString pierwsza, druga;
};

TEST_F(ListaTras, KolumnyIBezEdycji)
{
    auto l = lista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · PRZYDZIELANIE DOKUMENTÓW DO TRAS · "));
    QStringList kolumny;
    for (int c = 0; c < l->tvMain->columnCount(); ++c)
        kolumny << l->tvMain->column(c).field;
    EXPECT_EQ(
        kolumny,
        (QStringList{"ID", "DEW_DATA_WYSTAWIENIA", "DEW_KOD", "DEW_RD_WARTOSC", "KONTAHENT", "MIASTO", "TRS_KOD"}));
    EXPECT_FALSE(l->tvMain->column(0).visible);
    for (QToolButton *b : {l->sbDodaj, l->sbEdytuj, l->sbKlonuj, l->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(l->btTrasa->text(), QStringLiteral("Przydziel trasę"));
    EXPECT_EQ(trasaWiersza(*l), QStringLiteral("TL") + pierwsza);
    EXPECT_EQ(komunikaty.texts(), QStringList());
    vyn::test::saveScreenshot(&host, QStringLiteral("dokumenty_do_tras"));
}

TEST_F(ListaTras, TrasaWybranaZastepujePoprzednia)
{
    auto l = lista();
    ASSERT_TRUE(ustaw(*l, QString::number(dokument)));
    // Cancelled: nothing written, nothing read again.
    trasy.wynik = 0;
    int refresh = l->RefreshCount;
    l->btTrasa->click();
    ASSERT_EQ(trasy.wywolania.size(), 1u);
    EXPECT_TRUE(trasy.wywolania[0].wybierz);
    EXPECT_EQ(trasa(), pierwsza);
    EXPECT_EQ(l->RefreshCount, refresh);
    // Chosen: the route replaced and shown after the refresh, the document still current.
    trasy.wynik = druga.toInt();
    l->btTrasa->click();
    EXPECT_EQ(trasa(), druga);
    EXPECT_EQ(l->RefreshCount, refresh + 1);
    EXPECT_EQ(l->BiezaceId(), dokument);
    EXPECT_EQ(trasaWiersza(*l), QStringLiteral("TL") + druga);
    EXPECT_EQ(komunikaty.texts(), QStringList());
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_TRS = %1 WHERE ID = %2").arg(pierwsza).arg(dokument));
}

TEST_F(ListaTras, PustaListaIBrakLogiki)
{
    auto l = lista();
    WarunekStaly(*l, QStringLiteral("ID"), vynSqlGlobal::woEqual, QStringLiteral("-1"));
    l->Refresh(0);
    ASSERT_TRUE(klucze(*l).isEmpty());
    const int refresh = l->RefreshCount;
    trasy.wynik = druga.toInt();
    // No document: the logic refuses id -1; nothing is written or read again.
    l->btTrasa->click();
    EXPECT_EQ(trasa(), pierwsza);
    EXPECT_EQ(l->RefreshCount, refresh);
    // Without the routes' logic the command does not run and tells nothing.
    auto m = lista();
    ASSERT_TRUE(ustaw(*m, QString::number(dokument)));
    Zastepca<decltype(AppIF->Logs), TLog *> bezLogiki(AppIF->Logs, IDX("MI_DEWTRS"), nullptr);
    const std::size_t okna = trasy.wywolania.size();
    m->btTrasa->click();
    EXPECT_EQ(trasy.wywolania.size(), okna);
    EXPECT_EQ(trasa(), pierwsza);
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

}   // namespace
