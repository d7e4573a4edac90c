// SPDX-License-Identifier: GPL-3.0-or-later
// The two operations of the product-group logic: the descriptions of a group's product instances
// (over the database's procedure) and the batch-consistency check switched off for good.

#include "GrpTestSupport.h"
#include "uAppLog.h"
#include "uLogGpr.h"

using namespace grp_test;
using vyn::rtl::MessageAnswer;

namespace {

// Runs an operation by its slot through the static entry of the logic, without a parent window,
// and hands back its code. Each call also checks that the operation put nothing into the result
// map.
int operacja(int slot, int id)
{
    TAppMapa params, wynik;
    const int w = TLog::OperacjaObiektu(kGpr, slot, &params, nullptr, id, &wynik);
    EXPECT_TRUE(wynik.empty());
    return w;
}

// The descriptions over the database's own procedure: the configuration writes the categories'
// symbols (restored afterwards), a group's template has the case's number of variants.
struct Opisy : Grp
{
    // This hides the function of the same name in Grp, so the base set-up is called explicitly,
    // and first, since the queries below need it.
    static void SetUpTestSuite()
    {
        Grp::SetUpTestSuite();
        // The old value has to be read before the update; in the other order 1 would be saved and
        // later restored.
        tryb() = liczba(QStringLiteral("SELECT FIRST 1 OPIS_EGZEMPLARZA FROM KONFIGURACJA ORDER BY ID"));
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPIS_EGZEMPLARZA = 1"));
    }
    static void TearDownTestSuite()
    {
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPIS_EGZEMPLARZA = %1").arg(tryb()));
    }
    // Keeps the saved value between suite set-up and tear-down, which are static and have no
    // fixture object to hold it.
    static int &tryb()
    {
        static int t = 0;
        return t;
    }
    // A group whose one template has `n` variants; its key.
    static QString grupaZWariantami(const QString &kod, int n)
    {
        const QString gpr = grupa(kod);
        // Only the template carries FK_GPR; the variants reach the group through the link rows.
        // For code X and n = 2 the products are X-S, X-W1 and X-W2 with two links, and for n = 0
        // the template stands alone.
        const QString szablon = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, FK_GPR"),
                                       QStringLiteral("'%1-S', %2").arg(kod, gpr));
        for (int i = 1; i <= n; ++i) {
            const QString wariant = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"),
                                           QStringLiteral("'%1-W%2'").arg(kod).arg(i));
            wiersz("G_PEG_ID", QStringLiteral("PRODUKTY_EGZEMPLARZE"),
                   QStringLiteral("FK_PRD_SZABLON, FK_PRD_EGZEMPLARZ"), QStringLiteral("%1, %2").arg(szablon, wariant));
        }
        return gpr;
    }
};

TEST_F(Opisy, KomunikatOLiczbieProduktow)
{
    struct Przypadek
    {
        int warianty;
        const char *komunikat;
    };
    // Only exactly one takes "produktu". The case of 11 guards against choosing the form by the
    // last digit, and 0 still gives a message.
    const Przypadek przypadki[] = {
        {1, "Wygenerowano opisy dla 1 produktu."},
        {0, "Wygenerowano opisy dla 0 produktów."},
        {5, "Wygenerowano opisy dla 5 produktów."},
        {11, "Wygenerowano opisy dla 11 produktów."},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.warianty);
        const QString gpr = grupaZWariantami(QStringLiteral("GPR-OPIS-%1").arg(p.warianty), p.warianty);
        // A fresh recorder for each case keeps the messages of earlier cases out of the
        // comparison.
        MessageRecorder r{MessageRecorder::Expecting};
        EXPECT_EQ(operacja(LogGpr::sGenerujOpisy, gpr.toInt()), 1);
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(p.komunikat)});
    }
}

// The procedure's refusal of a group it does not find reaches the user in words.
TEST_F(Opisy, OdmowaProceduryDlaNieznanejGrupy)
{
    MessageRecorder r{MessageRecorder::Expecting};
    // Calls the procedure directly, because the operation itself returns -105 for such a group
    // without any message, as the next test shows.
    TAppMapa we{{QStringLiteral("PI_GPR_ID"), QStringLiteral("999999")}};
    TAppMapa wy;
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_GPR_GENERUJ_OPISY"), &we, &wy), -2126);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Nie odnaleziono grupy produktowej.")});
}

TEST_F(Opisy, GrupaBezWierszaBezKomunikatu)
{
    // A key without a row and the key 0 end alike, with the same code and in silence.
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
    // The order matters, as three cases share the group zwykla: "no" leaves the check at 1, "yes"
    // sets it to 0, and "already off" relies on that 0.
    const Przypadek przypadki[] = {
        {"not a product group", nieProdukt, MessageAnswer::Ok, 0,
         QStringLiteral("Funkcja niedostępna dla wskazanej grupy."), 1},
        {"answered no", zwykla, MessageAnswer::No, 0, pytanie, 1},
        {"answered yes", zwykla, MessageAnswer::Yes, -1, pytanie, 0},
        {"already off", zwykla, MessageAnswer::Ok, 0, juz, 0},
        {"no such group", QStringLiteral("999999"), MessageAnswer::Yes, 0, QString(), -1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        MessageRecorder r{MessageRecorder::Expecting};
        // An empty text means that no message is expected, so the answer given in the last row is
        // never used.
        if (!p.komunikat.isEmpty())
            r.expect(p.komunikat, p.odpowiedz);
        // The key is known only at run time, so the table holds -1 in its place: for a group with
        // key 57 the expected result becomes 57.
        EXPECT_EQ(operacja(LogGpr::sWylaczKontroleZgodnosciPartii, p.gpr.toInt()),
                  p.wynik == -1 ? p.gpr.toInt() : p.wynik);
        EXPECT_EQ(r.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        // The unknown group has no row to read, and its -1 skips the check of the stored value.
        if (p.zgodnosc >= 0) {
            EXPECT_EQ(liczba(QStringLiteral("SELECT ZGODNOSC_PARTII FROM GRUPA_PRODUKTOWA WHERE ID = ") + p.gpr),
                      p.zgodnosc);
        }
    }
}

}   // namespace
