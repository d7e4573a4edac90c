// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product-groups plug-in on the test program's database, loaded by the host's loader as at
// start. Rows are written and read back through the test's own connection, a second one beside the
// program's.

#include "Identifiers.h"
#include "LogikaZastepcza.h"
#include "MessageRecorder.h"
#include "ModulTestSupport.h"
#include "OknaZastepczeTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynOtwieracze.h"
#include "uxfmListaZalezna.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace grp_test {

inline constexpr int kGpr = IDX("MI_GPR");
inline constexpr int kRdz = IDX("MI_RDZ");
inline constexpr int kRel = IDX("MI_REL");
inline constexpr int kGpu = IDX("MI_GPU");
inline constexpr int kKpr = IDX("MI_KPR");

// The plug-in loaded once per program, as the host loads it at start, with the system constant of
// the not-applicable group that the login reads.
inline bool aplikacja()
{
    static const bool zaladowany = [] {
        const bool z = vyn::test::ZaladujModul(QStringLiteral("pkgGrp.so"));
        AppData->Systemowe()[QStringLiteral("GPR_ND")] =
            wartoscZBazy(QStringLiteral("SELECT GPR_ND FROM STALE_SYSTEMOWE")).toString();
        return z;
    }();
    return zaladowany;
}

using vyn::test::liczba;
using vyn::test::prawa;
using vyn::test::tekst;
using vyn::test::wiersz;
using vyn::test::wykonaj;

// A committed, saved product group with its code (PRODUKT 1 unless told); its key.
inline QString grupa(const QString &kod, int produkt = 1, int zgodnosc = 1)
{
    return wiersz("G_GPR_ID", QStringLiteral("GRUPA_PRODUKTOWA"), QStringLiteral("KOD, PRODUKT, ZGODNOSC_PARTII"),
                  QStringLiteral("'%1', %2, %3").arg(kod).arg(produkt).arg(zgodnosc));
}

// A committed family (RODZINA) or element (RODZINA_ELEMENTY) of the group; its key.
inline QString rodzina(const QString &gpr, const QString &kod, const char *tabela = "RODZINA")
{
    return wiersz(QLatin1String(tabela) == QLatin1String("RODZINA") ? "G_RDZ_ID" : "G_REL_ID", QLatin1String(tabela),
                  QStringLiteral("FK_GPR, KOD"), QStringLiteral("%1, '%2'").arg(gpr, kod));
}

inline int ile(const QString &tabela, const QString &warunek)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, warunek));
}

template <class T>
T &logika(int n)
{
    auto *log = dynamic_cast<T *>(AppIF->Logs.Val(n));
    if (!log)
        throw std::runtime_error("logic object");
    return *log;
}

// The products' logic stands in for the catalogue plug-in's: it records what the list hands it.
struct LogikaProduktow : TLog
{
    LogikaProduktow() : TLog(IDX("MI_PRD")) { UstawPrawa(BezPrawa); }
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        dodane.push_back({params ? *params : TAppMapa{}, wartosci ? *wartosci : TAppMapa{}});
        return 0;
    }
    std::vector<std::pair<TAppMapa, TAppMapa>> dodane;
};

using vyn::test::LogikaZastepcza;
using vyn::test::ZaleznaZastepcza;

class Grp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace grp_test
