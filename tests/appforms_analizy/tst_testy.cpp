// SPDX-License-Identifier: GPL-3.0-or-later
// The consistency tests list over the stand-in procedures: each opening shows only this login's
// findings of its own run; another login's rows stay and stay hidden.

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
        const auto param = [](const char *nazwa) {
            return std::make_pair(QString::fromLatin1(nazwa),
                                  TvynDbParamDescription(QString::fromLatin1(nazwa), dbpInput, dbfInteger));
        };
        static const auto stany = std::make_unique<TvynStoredProc>(
            QStringLiteral("P__TEST_STANY"),
            TvynParamMap{param("PI_PRD_ID"), param("PI_MGZ_ID"), param("PI_NAPRAW"), param("PI_TEST_ILOSC"),
                         param("PI_TEST_REZERWACJI"), param("PI_TEST_ILOSC_ZABLOKOWANA"),
                         param("PI_TEST_ZAPOTRZEBOWANIA")},
            AppDM->DbE, AppDM->DbT);
        static const auto partie =
            std::make_unique<TvynStoredProc>(QStringLiteral("P__TEST_PARTIE"), TvynParamMap(), AppDM->DbE, AppDM->DbT);
        AppIF->Procs.InsOvr(id("SPI_P__TEST_STANY"), stany.get());
        AppIF->Procs.InsOvr(id("SPI_P__TEST_PARTIE"), partie.get());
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

    MessageRecorder komunikaty;
};

}   // namespace

TEST_F(TstLst, DrugiePrzebiegiTylkoSwoje)
{
    auto f = otworz();
    const QStringList pierwszy = opisy(*f);
    ASSERT_EQ(pierwszy.size(), 2);
    EXPECT_EQ(pierwszy[0], QStringLiteral("Partia"));
    EXPECT_TRUE(pierwszy[1].endsWith(QStringLiteral(" 01111"))) << qPrintable(pierwszy[1]) << ": no repair, every test";
    f.reset();

    // The second opening: only the second run's findings; the other login's row stays.
    auto g = otworz();
    const QStringList drugi = opisy(*g);
    ASSERT_EQ(drugi.size(), 2);
    EXPECT_NE(drugi[1], pierwszy[1]);
    EXPECT_EQ(wierszeLoginu("55"), 2);
    EXPECT_EQ(wierszeLoginu("77"), 1);

    // A refresh only re-reads the view.
    g->Refresh(0);
    EXPECT_EQ(opisy(*g), drugi);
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
