// SPDX-License-Identifier: GPL-3.0-or-later
// The consistency tests list over the database's own tests of stock and batches: each opening
// shows only this login's findings of its own run; another login's rows stay and stay hidden.

#include "ZatwierdzonySql.h"
#include "AnalizyTestSupport.h"

#include "MessageRecorder.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "ufmTstLst.h"

#include <QLabel>
#include <QToolButton>

namespace {

using namespace analizy_test;

class TstLst : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prepare();
        AppDM->iniUstawienia =
            std::make_unique<vyn::rtl::IniFile>(testConfigFolder() + QStringLiteral("/dgr/dgrcol_7.vyn"));
    }

    void SetUp() override
    {
        zaloguj(QString());
        sql(QStringLiteral("DELETE FROM TESTY"));
        // Another login's finding.
        sql(QStringLiteral("INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW) VALUES ('STANY', "
                           "'MGZ', 2, 1, 0, 'Obcy', 77)"));
        loguj(QStringLiteral("55"));
    }

    // The connection runs as login `id` (the stand-in procedures read it from the session).
    static void loguj(const QString &login)
    {
        AppData->Wartosci()[QStringLiteral("ID")] = login;
        QString wynik;
        AppDM->DbT->SelField(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', ") + login
                                 + QStringLiteral(") FROM RDB$DATABASE"),
                             wynik, false);
    }

    static std::unique_ptr<TfmTstLst> otworz(const TAppMapa &zmiany = {})
    {
        TvynMap<QString> m;
        m.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(id("MI_TST")));
        m.Ins(QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-1"));
        for (const auto &[k, v] : zmiany)
            m.InsOvr(k, v);
        auto f = std::make_unique<TfmTstLst>(m, TvynMap<QObject *>(), nullptr);
        f->Inicjalizuj();
        f->AfterCreate();
        f->resize(1000, 500);
        f->BeforeShow();
        f->OnShow();
        return f;
    }

    static QStringList opisy(const TfmTstLst &f)
    {
        QStringList out;
        for (int r = 0; r < f.tvMain->rowCount(); ++r)
            out << f.tvMain->value(r, QStringLiteral("tvMainOPIS")).toString();
        out.sort();
        return out;
    }

    static int wierszeLoginu(const char *login)
    {
        QString n;
        AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM TESTY WHERE FK_LGW = ") + QString::fromLatin1(login),
                             n, false);
        return n.toInt();
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

TEST_F(TstLst, NiespojnyStanAzDoNaprawy)
{
    // A consistent database: nothing of this login.
    EXPECT_EQ(opisy(*otworz()), QStringList());

    // A stock row raised by 2 behind the ledger's back.
    sql(QStringLiteral(
        "INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (NEXT VALUE FOR G_PRD_ID, 'TST-STN', 1)"));
    const QString stan = QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) SELECT NEXT VALUE FOR "
                                        "G_STN_ID, ID, 1, 2 FROM PRODUKTY WHERE KOD = 'TST-STN'");
    // The database refuses a stock figure beside the ledger: the fixture writes it under its mark.
    ASSERT_GE(AppDM->DbT->ModSql(vyn::test::ZapisKsiegi(stan)), 0);
    AppDM->DbT->CommitTrans();
    auto f = otworz();
    ASSERT_EQ(f->tvMain->rowCount(), 1);
    EXPECT_EQ(f->tvMain->value(0, QStringLiteral("tvMainTEST_ID")).toString(), QStringLiteral("STANY_ILOSC"));
    EXPECT_EQ(f->tvMain->value(0, QStringLiteral("tvMainROZNICA_ILOSCI")).toDouble(), 2.0);
    EXPECT_EQ(f->tvMain->value(0, QStringLiteral("tvMainPRD_KOD")).toString(), QStringLiteral("TST-STN"));
    EXPECT_EQ(wierszeLoginu("55"), 1);
    EXPECT_EQ(wierszeLoginu("77"), 1);
    f.reset();

    // The second opening runs again: its own finding once, the other login's row kept.
    auto g = otworz();
    EXPECT_EQ(g->tvMain->rowCount(), 1);
    EXPECT_EQ(wierszeLoginu("55"), 1);
    EXPECT_EQ(wierszeLoginu("77"), 1);
    g.reset();

    // The repair through the procedure's record; then the list is empty and a second run silent.
    TAppMapa napraw{{QStringLiteral("PI_PRD_ID"), QStringLiteral("0")},
                    {QStringLiteral("PI_MGZ_ID"), QStringLiteral("0")},
                    {QStringLiteral("PI_NAPRAW"), QStringLiteral("1")},
                    {QStringLiteral("PI_TEST_ILOSC"), QStringLiteral("1")},
                    {QStringLiteral("PI_TEST_REZERWACJI"), QStringLiteral("1")},
                    {QStringLiteral("PI_TEST_ILOSC_ZABLOKOWANA"), QStringLiteral("1")},
                    {QStringLiteral("PI_TEST_ZAPOTRZEBOWANIA"), QStringLiteral("1")}};
    TAppMapa wyniki;
    TvynStoredProc *stany = AppIF->Procs.Val(id("SPI_P__TEST_STANY"));
    ASSERT_NE(stany, nullptr);
    EXPECT_EQ(stany->Execute(&napraw, &wyniki), 1);   // no PO_WYNIK: the run itself answers
    AppDM->DbT->CommitTrans();
    QString ilosc;
    AppDM->DbT->SelField(
        QStringLiteral(
            "SELECT CAST(S.ILOSC AS INTEGER) FROM STANY S JOIN PRODUKTY P ON P.ID = S.FK_PRD WHERE P.KOD = 'TST-STN'"),
        ilosc, false);
    EXPECT_EQ(ilosc, QStringLiteral("0"));
    EXPECT_EQ(opisy(*otworz()), QStringList());
    EXPECT_EQ(wierszeLoginu("77"), 1);
    sql(QStringLiteral("DELETE FROM STANY WHERE FK_PRD = (SELECT ID FROM PRODUKTY WHERE KOD = 'TST-STN')"));
    sql(QStringLiteral("DELETE FROM PRODUKTY WHERE KOD = 'TST-STN'"));
}

TEST_F(TstLst, TytulIBezEdycji)
{
    auto f = otworz({{"_@TITLE", "Inny"}, {"_@DISABLE_EDITING", "0"}});
    EXPECT_EQ(f->Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · TESTY SPÓJNOŚCI BAZY DANYCH · "));
    EXPECT_EQ(f->Params->at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    EXPECT_TRUE(f->sbDodaj->isHidden());
    EXPECT_TRUE(f->sbUsun->isHidden());
    // The columns: ID hidden and not offered, the differences with their editors.
    const int id = f->ZnajdzKolumne(QStringLiteral("ID"));
    ASSERT_GE(id, 0);
    EXPECT_FALSE(f->tvMain->column(id).visible);
    EXPECT_FALSE(f->tvMain->column(id).customizable);
    EXPECT_EQ(f->tvMain->column(f->ZnajdzKolumne(QStringLiteral("ROZNICA_KWOTY_CENY"))).repositoryItem,
              QStringLiteral("cxerKwota"));
}
