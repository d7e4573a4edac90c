// SPDX-License-Identifier: GPL-3.0-or-later
// The two operations of the product-group logic: the descriptions of a group's product instances
// (over a procedure of the test's own that answers what the group's description says) and the
// batch-consistency check switched off for good.

#include "GrpTestSupport.h"
#include "uLogGpr.h"

using namespace grp_test;
using vyn::rtl::MessageAnswer;

namespace {

int operacja(int slot, int id)
{
    TAppMapa params, wynik;
    const int w = TLog::OperacjaObiektu(kGpr, slot, &params, nullptr, id, &wynik);
    EXPECT_TRUE(wynik.empty());
    return w;
}

struct Opisy : Grp
{
    static void SetUpTestSuite()
    {
        Grp::SetUpTestSuite();
        // The procedure's body reads the test's wish from the group's description: a number of
        // products, or "BLAD" for the refusal of an unknown group.
        wykonaj(QStringLiteral("CREATE OR ALTER PROCEDURE P_GPR_GENERUJ_OPISY (PI_GPR_ID INTEGER) "
                               "RETURNS (PO_WYNIK INTEGER, PO_ILOSC_PRODUKTOW INTEGER) AS "
                               "DECLARE VARIABLE V_OPIS VARCHAR(1000); "
                               "BEGIN SELECT OPIS FROM GRUPA_PRODUKTOWA WHERE ID = :PI_GPR_ID INTO :V_OPIS; "
                               "PO_WYNIK = IIF(V_OPIS = 'BLAD', -2126, 1); "
                               "PO_ILOSC_PRODUKTOW = IIF(V_OPIS = 'BLAD', 0, CAST(V_OPIS AS INTEGER)); END"));
    }
};

TEST_F(Opisy, KomunikatOLiczbieProduktow)
{
    struct Przypadek
    {
        const char *opis;
        int wynik;
        const char *komunikat;   // "" none
    };
    const Przypadek przypadki[] = {
        {"1", 1, "Wygenerowano opisy dla 1 produktu."},
        {"0", 1, "Wygenerowano opisy dla 0 produktów."},
        {"5", 1, "Wygenerowano opisy dla 5 produktów."},
        {"11", 1, "Wygenerowano opisy dla 11 produktów."},
        {"BLAD", -2126, "Nie odnaleziono grupy produktowej. [2126]"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QString gpr = grupa(QStringLiteral("GPR-OPIS-") + QLatin1String(p.opis));
        wykonaj(
            QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET OPIS = '%1' WHERE ID = %2").arg(QLatin1String(p.opis), gpr));
        MessageRecorder r;
        EXPECT_EQ(operacja(LogGpr::sGenerujOpisy, gpr.toInt()), p.wynik);
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(p.komunikat)});
    }
}

TEST_F(Opisy, GrupaBezWierszaBezKomunikatu)
{
    EXPECT_EQ(operacja(LogGpr::sGenerujOpisy, 999999), -105);
    EXPECT_EQ(operacja(LogGpr::sGenerujOpisy, 0), -105);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Grp, WylaczenieKontroliZgodnosciPartii)
{
    const QString zwykla = grupa(QStringLiteral("GPR-ZGP"));
    const QString nieProdukt = grupa(QStringLiteral("GPR-ZGP-NP"), 0, 1);
    const QString pytanie = QStringLiteral("Wyłączenie kontroli zgodności partii jest funkcją nieodwracalną. Czy na "
                                           "pewno wyłączyć kontrolę zgodności partii dla wskazanej grupy?");
    const QString juz = QStringLiteral("Kontrola zgodności partii dla wskazanej grupy jest już wyłączona. Przywrócenie "
                                       "kontroli zgodności partii nie jest możliwe.");
    struct Przypadek
    {
        const char *nazwa;
        QString gpr;
        MessageAnswer odpowiedz;
        int wynik;   // -1: the group's key
        QString komunikat;
        int zgodnosc;   // stored afterwards
    };
    const Przypadek przypadki[] = {
        {"not a product group", nieProdukt, MessageAnswer::Yes, 0,
         QStringLiteral("Funkcja niedostępna dla wskazanej grupy."), 1},
        {"answered no", zwykla, MessageAnswer::No, 0, pytanie, 1},
        {"answered yes", zwykla, MessageAnswer::Yes, -1, pytanie, 0},
        {"already off", zwykla, MessageAnswer::Yes, 0, juz, 0},
        {"no such group", QStringLiteral("999999"), MessageAnswer::Yes, 0, QString(), -1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        MessageRecorder r;
        r.answer(p.odpowiedz);
        EXPECT_EQ(operacja(LogGpr::sWylaczKontroleZgodnosciPartii, p.gpr.toInt()),
                  p.wynik == -1 ? p.gpr.toInt() : p.wynik);
        EXPECT_EQ(r.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        if (p.zgodnosc >= 0) {
            EXPECT_EQ(liczba(QStringLiteral("SELECT ZGODNOSC_PARTII FROM GRUPA_PRODUKTOWA WHERE ID = ") + p.gpr),
                      p.zgodnosc);
        }
    }
}

}   // namespace
