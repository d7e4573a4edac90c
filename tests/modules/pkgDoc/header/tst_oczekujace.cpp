// SPDX-License-Identifier: GPL-3.0-or-later
// The document header form and the return to draft on a database made by the program's scripts
// alone: the return to draft reads the claims view and finds no claim, and no engine message reaches
// the person; the header form shows its contractor from the contractors' view.

#include "DewTestSupport.h"
#include "uAppData.h"
#include "uvynDbControls2.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"
#include "ufrDewEdc.h"

using namespace dew_test;

namespace {

class Oczekujace : public Rejestr
{
protected:
    static void SetUpTestSuite()
    {
        Rejestr::SetUpTestSuite();
        for (const char *stala : {"KNT_NIEOKRESLONY", "WLT_PODSTAWOWA", "TKR_SYSTEMOWY", "MGZ_GLOWNY", "TRS_ND"})
            AppData->Systemowe()[QLatin1String(stala)] =
                wartosc(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)))
                    .toString();
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    }
    void SetUp() override
    {
        Rejestr::SetUp();
        m_poprzedni = IF->Log->Przekieruj(&log);
    }
    void TearDown() override { IF->Log->Przekieruj(m_poprzedni); }

    // An engine message: the server's text given for want of Polish words.
    int silnika() const { return int(komunikaty.texts().filter(QStringLiteral("Firebird")).size()); }
    QStringList bledy() const { return log.Linie().filter(QStringLiteral("ERROR")); }

    TvynLogLista log;

private:
    TvynLogOdbiorca *m_poprzedni = nullptr;
};

TEST_F(Oczekujace, AnExistingReceiptOpensWithItsContractorAndNoEngineMessage)
{
    const int id = dew_test::zapisz(dew_test::naglowek(rodzaj("PZ")));
    ASSERT_GT(id, 0);
    TAppMapa wartosci, params;
    const auto okno = forma<TfrDewEdc>(IDX("MI_DEW"), true, QString::number(id), &wartosci, &params);
    obraz(okno.get(), "naglowek_pz_oczekujace");
    EXPECT_EQ(silnika(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(bledy(), QStringList());
    const TvynEditId2 *kontrahent = okno->Wybor(QStringLiteral("edFk_Knt"));
    ASSERT_NE(kontrahent, nullptr);
    EXPECT_EQ(kontrahent->GetId(), 1);
    EXPECT_EQ(kontrahent->GetValue(QStringLiteral("KOD")),
              wartosc(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = 1")).toString());
}

TEST_F(Oczekujace, BackToDraftCountsNoClaimsOfTheClaimsView)
{
    TAppMapa w = dew_test::naglowek(rodzaj("PZ"));
    w[QStringLiteral("STATUS")] = QStringLiteral("2");
    const int id = dew_test::zapisz(w);
    ASSERT_GT(id, 0);
    TAppMapa params, wynik;
    komunikaty.expect(QStringLiteral("Czy na pewno przywrócić wskazany dokument do brudnopisu?"),
                      vyn::rtl::MessageAnswer::Yes);
    logika()->Brudnopis(&params, nullptr, id, &wynik);
    EXPECT_EQ(silnika(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(bledy(), QStringList());
}

}   // namespace
