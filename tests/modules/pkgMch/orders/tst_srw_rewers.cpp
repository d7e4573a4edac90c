// SPDX-License-Identifier: GPL-3.0-or-later
// An order from a claim line (slot 3): while the claim and batch records are missing it answers 0
// with a log line; over stand-in claim lines and batch items (sql_srw) it refuses a line without a
// batch item, orders for the batch's object, and has the database make the object first when the
// batch has none.

#include "SrwTestSupport.h"
#include "AppBaseTestSupport.h"
#include "DictionaryBuild.h"

#include <memory>

namespace {

using namespace srw_test;
using namespace vyn::dict;

constexpr Column kLinie[] = {{"ID", tInt, true, true, "ID"}, {"FK_RSP_PDP", tInt, false, false, "Pozycja partii"}};
constexpr Column kPozycje[] = {{"ID", tInt, true, true, "ID"}, {"FK_PRT", tInt, false, false, "Partia"}};

const int kRsp = IDX("MI_RSP");
const int kPdpz = IDX("MI_PDPZ");

class Rewers : public Zlecenia
{
protected:
    void TearDown() override
    {
        AppIF->Tables.Del(kRsp);
        AppIF->Tables.Del(kPdpz);
        Zlecenia::TearDown();
    }

    void rekordyZastepcze()
    {
        linie = std::make_unique<TvynTable>(QStringLiteral("T_TST_REKLAMACJE_SPECYFIKACJA"), fieldMap(kLinie),
                                            QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        pozycje = std::make_unique<TvynTable>(QStringLiteral("T_TST_PARTIE_DPZ"), fieldMap(kPozycje),
                                              QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        AppIF->Tables.InsOvr(kRsp, linie.get());
        AppIF->Tables.InsOvr(kPdpz, pozycje.get());
    }

    std::unique_ptr<TvynTable> linie, pozycje;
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
    // A batch of a product without an object yet.
    const int prd = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE")).toInt();
    srw_test::wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, 'SRW-PMP', 'Pompa serwisowa')").arg(prd));
    const int prt = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_PRT_ID FROM RDB$DATABASE")).toInt();
    srw_test::wykonaj(
        QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD) VALUES (%1, 'SN-SRW-502', %2)")
            .arg(prt)
            .arg(prd));
    srw_test::wykonaj(QStringLiteral("INSERT INTO T_TST_PARTIE_DPZ (ID, FK_PRT) VALUES (12, %1)").arg(prt));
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
    EXPECT_EQ(wartosc(QStringLiteral("SELECT M.KOD || '/' || M.NAZWA || '/' || M.FK_MSZ_PRT || '/' || S.TYP FROM "
                                     "SERWIS S JOIN MASZYNY M ON M.ID = S.FK_SRW_MSZ WHERE S.ID = %1")
                          .arg(drugie))
                  .toString(),
              QStringLiteral("SN-SRW-502/Pompa serwisowa/%1/0").arg(prt));
    EXPECT_TRUE(atrapy().rodzaje.empty());
}

}   // namespace
