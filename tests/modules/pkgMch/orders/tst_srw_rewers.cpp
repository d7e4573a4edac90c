// SPDX-License-Identifier: GPL-3.0-or-later
// An order from a claim line (slot 3): while the claim and batch records are missing it answers 0
// with a log line; over stand-in tables and a stand-in procedure (sql_srw) it refuses a line
// without a batch item, orders for the batch's object, and has the object made first when the
// batch has none.

#include "SrwTestSupport.h"
#include "AppBaseTestSupport.h"
#include "DictionaryBuild.h"
#include "uvynStoredProc.h"

#include <memory>

namespace {

using namespace srw_test;
using namespace vyn::dict;

constexpr Column kLinie[] = {{"ID", tInt, true, true, "ID"}, {"FK_RSP_PDP", tInt, false, false, "Pozycja partii"}};
constexpr Column kPozycje[] = {{"ID", tInt, true, true, "ID"}, {"FK_PRT", tInt, false, false, "Partia"}};
constexpr Param kGeneruj[] = {{"PI_PRT_ID", pIn, tInt},
                              {"PI_ZLECENIA", pIn, tInt},
                              {"PI_TYP_ZLECENIA", pIn, tInt},
                              {"PO_WYNIK", pOut, tInt},
                              {"PO_MSZ_ID", pOut, tInt}};

const int kRsp = IDX("MI_RSP");
const int kPdpz = IDX("MI_PDPZ");
const int kGenerujMsz = IDX("SPI_P_PRT_GENERUJ_MSZ");

class Rewers : public Zlecenia
{
protected:
    void TearDown() override
    {
        AppIF->Tables.Del(kRsp);
        AppIF->Tables.Del(kPdpz);
        AppIF->Procs.Del(kGenerujMsz);
        Zlecenia::TearDown();
    }

    void rekordyZastepcze()
    {
        linie = std::make_unique<TvynTable>(QStringLiteral("T_TST_REKLAMACJE_SPECYFIKACJA"), fieldMap(kLinie),
                                            QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        pozycje = std::make_unique<TvynTable>(QStringLiteral("T_TST_PARTIE_DPZ"), fieldMap(kPozycje),
                                              QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        generuj = std::make_unique<TvynStoredProc>(QStringLiteral("P_TST_PRT_GENERUJ_MSZ"), paramMap(kGeneruj),
                                                   AppDM->DbE, AppDM->DbT);
        AppIF->Tables.InsOvr(kRsp, linie.get());
        AppIF->Tables.InsOvr(kPdpz, pozycje.get());
        AppIF->Procs.InsOvr(kGenerujMsz, generuj.get());
    }

    std::unique_ptr<TvynTable> linie, pozycje;
    std::unique_ptr<TvynStoredProc> generuj;
};

TEST_F(Rewers, BezRekordowReklamacjiOdpowiadaZeroIWpisemWLogu)
{
    // The claims' table record taken away, as in a program without the sales dictionary.
    AppIF->Tables.Del(kRsp);
    formularz([](int id, TAppMapa *) { return id; });
    const qsizetype linieLogu = logLineCount();
    const int przed = ileZlecen();
    EXPECT_EQ(srw().Operacja(3, nullptr, nullptr, 1, nullptr), 0);
    EXPECT_TRUE(logLinesSince(linieLogu).join(u'\n').contains(QStringLiteral("zlecenie z reklamacji 1 nie powstało")));
    EXPECT_EQ(ileZlecen(), przed);
    EXPECT_TRUE(atrapy().formularze.empty());
}

TEST_F(Rewers, ZlecenieDlaObiektuPartii)
{
    rekordyZastepcze();
    formularz([](int id, TAppMapa *) { return id; });
    const int zPartia = obiekt(QStringLiteral("SRW-RSP-1"));
    srw_test::wykonaj(QStringLiteral("UPDATE MASZYNY SET FK_MSZ_PRT = 501 WHERE ID = %1").arg(zPartia));
    srw_test::wykonaj(QStringLiteral("INSERT INTO T_TST_PARTIE_DPZ (ID, FK_PRT) VALUES (11, 501)"));
    srw_test::wykonaj(QStringLiteral("INSERT INTO T_TST_PARTIE_DPZ (ID, FK_PRT) VALUES (12, 502)"));
    srw_test::wykonaj(QStringLiteral("INSERT INTO T_TST_REKLAMACJE_SPECYFIKACJA (ID, FK_RSP_PDP) VALUES (1, NULL)"));
    srw_test::wykonaj(QStringLiteral("INSERT INTO T_TST_REKLAMACJE_SPECYFIKACJA (ID, FK_RSP_PDP) VALUES (2, 11)"));
    srw_test::wykonaj(QStringLiteral("INSERT INTO T_TST_REKLAMACJE_SPECYFIKACJA (ID, FK_RSP_PDP) VALUES (3, 12)"));

    EXPECT_EQ(srw().Operacja(3, nullptr, nullptr, 1, nullptr), -311);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie określono partii produktu!"));

    const int pierwsze = srw().Operacja(3, nullptr, nullptr, 2, nullptr);
    ASSERT_GT(pierwsze, 0);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT TYP || '/' || FK_SRW_MSZ FROM SERWIS WHERE ID = %1").arg(pierwsze)).toString(),
        QStringLiteral("0/%1").arg(zPartia));

    const int drugie = srw().Operacja(3, nullptr, nullptr, 3, nullptr);
    ASSERT_GT(drugie, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT M.KOD || '/' || S.TYP FROM SERWIS S JOIN MASZYNY M ON M.ID = S.FK_SRW_MSZ "
                                     "WHERE S.ID = %1")
                          .arg(drugie))
                  .toString(),
              QStringLiteral("PARTIA-502/0"));
    EXPECT_TRUE(atrapy().rodzaje.empty());
}

}   // namespace
