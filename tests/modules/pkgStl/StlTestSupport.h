// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settlements plug-in on the test program's database, loaded by the host's loader as at start.
// Until the cash and bank plug-in and the contractors' list land, their parts stand in: a recording
// logic object of financial operations (its slot 0 inserts through the operations' table record on
// the back-end it was handed, its delete deletes), scripted list windows of open reports, operations
// and contractors, and a scripted operation form. Rows are written and read back through the test's
// own connection, a second one beside the program's.

#include "Identifiers.h"
#include "MessageRecorder.h"
#include "LogFnnZastepczy.h"
#include "ModulTestSupport.h"
#include "OknaZastepczeTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uCshSloty.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace stl_test {

inline constexpr int kRzr = IDX("MI_RZR");
inline constexpr int kRzr2Fnn = IDX("MI_RZR2FNN");
inline constexpr int kFnn = IDX("MI_FNN");
inline constexpr int kDfn = IDX("MI_DFN");
inline constexpr int kDfp = IDX("MI_DFP");

inline bool aplikacja()
{
    static const bool zaladowany = vyn::test::ZaladujModul(QStringLiteral("pkgStl.so"));
    return zaladowany;
}

using vyn::test::FormularzZastepczy;
using vyn::test::liczba;
using vyn::test::ListaZastepcza;
using vyn::test::tekst;
using vyn::test::wykonaj;

using vyn::test::prawa;
using vyn::test::wiersz;

inline QString kontrahent(const QString &kod)
{
    return wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD"), QStringLiteral("'%1'").arg(kod));
}

// An open report of a register in the currency; its key.
inline QString raport(const QString &kod, int waluta)
{
    const QString rbn =
        wiersz("G_RBN_ID", QStringLiteral("RACHUNKI_BANKOWE"), QStringLiteral("KOD, RODZAJ, FK_KNT, FK_WLT"),
               QStringLiteral("'%1', 0, 2, %2").arg(kod).arg(waluta));
    return wiersz("G_RKB_ID", QStringLiteral("RAPORTY_KB"),
                  QStringLiteral("FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA"),
                  QStringLiteral("%1, 'RK/%2', '2020-01-01', '2035-12-31'").arg(rbn, kod));
}

// A receivable (1) or payable (-1) of the contractor typed by hand, numbered as given.
inline QString rozrachunek(const QString &knt, const QString &numer, const char *wartosc, int kierunek = 1,
                           int waluta = 1)
{
    return wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
                  QStringLiteral("KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, FK_TKR, WALUTA_KURS"),
                  QStringLiteral("%1, '%2', %3, 1, %4, %5, 1, 1")
                      .arg(kierunek)
                      .arg(numer, QLatin1String(wartosc), knt)
                      .arg(waluta));
}

// An operation booked into the report directly, coded "OP/<key>".
inline QString operacja(const QString &rkb, const QString &knt, const char *kwota, int kierunek = 1, int status = 1)
{
    const QString id = nastepnyZGeneratora("G_FNN_ID");
    wykonaj(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA, FK_KNT, DATA_WYSTAWIENIA, STATUS, "
                           "NUMER_OBCY) VALUES (%1, %2, %3, 'OP/%1', %4, %5, '2026-03-05', %6, 'Tytul %1')")
                .arg(id, rkb)
                .arg(kierunek)
                .arg(QLatin1String(kwota), knt)
                .arg(status));
    return id;
}

inline QString rozliczenieSql(const QString &rzr, const QString &fnn, const char *kwota)
{
    return QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, KWOTA) VALUES "
                          "(NEXT VALUE FOR G_RZR2FNN_ID, %1, %2, %3)")
        .arg(rzr, fnn, QLatin1String(kwota));
}

// The expression with two places, as text.
inline QString dwa(const QString &wyrazenie)
{
    return QStringLiteral("CAST(CAST(%1 AS NUMERIC(18,2)) AS VARCHAR(30))").arg(wyrazenie);
}

// settled|to pay|status of a receivable in V_ROZRACHUNKI, read from the second connection.
inline QString stan(const QString &rzr)
{
    return tekst(QStringLiteral("SELECT %1 || '|' || %2 || '|' || STATUS FROM V_ROZRACHUNKI WHERE ID = %3")
                     .arg(dwa(QStringLiteral("SUMA_WPLAT")), dwa(QStringLiteral("DO_ZAPLATY")), rzr));
}

// A document of the contractor with a shipment of that number; its key.
inline QString dokumentZPrzesylka(const QString &knt, const QString &numer)
{
    const QString dew = nastepnyZGeneratora("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                       "DATA_WYSTAWIENIA) VALUES (%1, 'FS/%1', (SELECT MIN(ID) FROM DOKUMENTY WHERE KOD = 'FA'), 1, "
                       "%2, 1, 1, '2026-03-01')")
            .arg(dew, knt));
    const QString prz = nastepnyZGeneratora("G_PRZ_ID");
    wykonaj(QStringLiteral("INSERT INTO PRZESYLKI (ID, NUMER, FK_KNT) VALUES (%1, '%2', %3)").arg(prz, numer, knt));
    wykonaj(QStringLiteral("INSERT INTO PRZ_2_DEW (ID, FK_PRZ, FK_DEW) VALUES (NEXT VALUE FOR G_PRZ2DEW_ID, %1, %2)")
                .arg(prz, dew));
    return dew;
}

template <class T>
T &logika(int n)
{
    auto *log = dynamic_cast<T *>(AppIF->Logs.Val(n));
    if (!log)
        throw std::runtime_error("logic object");
    return *log;
}

// The plug-in loaded, the stand-in of the operations' logic in place for each test, a user with the
// logic objects' rights.
class Stl : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        m_stary = AppIF->Logs.Val(kFnn);
        AppIF->Logs.InsOvr(kFnn, &fnn);
    }
    void TearDown() override { AppIF->Logs.InsOvr(kFnn, m_stary); }

    // Every record the settling moves is on the main back-end again.
    void naGlownym() const
    {
        TvynDbTech *glowny = AppDM->DbT;
        for (const int n : {kRzr, kRzr2Fnn, IDX("MI_FNN")})
            EXPECT_EQ(AppIF->Tables.Val(n)->getDbT(), glowny) << n;
        for (const int n : {kRzr, IDX("MI_RZR2FNN2"), IDX("MI_RZRKNT")})
            EXPECT_EQ(AppIF->Views.Val(n)->getDbT(), glowny) << n;
        EXPECT_EQ(AppIF->Procs.Val(IDX("SPI_P_FNN_WOLNA_KWOTA"))->getDbT(), glowny);
        if (!fnn.przeniesienia.empty()) {
            EXPECT_EQ(fnn.przeniesienia.back(), glowny);
        }
    }

    LogFnnZastepczy fnn;
    MessageRecorder komunikaty{MessageRecorder::Expecting};

private:
    TLog *m_stary = nullptr;
};

// A contractor of its own for each test, with an open report in PLN and one in EUR.
class StlKontrahenta : public Stl
{
protected:
    void SetUp() override
    {
        Stl::SetUp();
        knt = kontrahent(QStringLiteral("KNT-") + nastepnyZGeneratora("G_KNT_ID"));
        rkb = raport(QStringLiteral("PLN") + knt, 1);
        rkbEur = raport(QStringLiteral("EUR") + knt, 2);
    }
    QString knt, rkb, rkbEur;
};

}   // namespace stl_test
