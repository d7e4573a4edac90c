// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse logic on the test program's database: the deletion checks, the condition of the
// warehouse choosers for the four combinations of rights, the stocktaking mark, the print and the
// number of warehouses.

#include "MgzLogikaTestSupport.h"

#include "MessageRecorder.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uAppDM.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

namespace {

using namespace whs_test;
using vyn::rtl::MessageKind;

// Checks the warehouse logic against a live test database by comparing result codes, recorded
// messages and stored rows. The logic object, the current warehouse in AppData and the user's
// rights are shared by the whole program, so the fixture grants rights and notes the current
// warehouse before a test and puts them back after it. Helpers add warehouses and documents as
// rows in the shared database, so the expected totals come from queries made in the same test, not
// from fixed numbers.
const QString kDokumenty =
    QStringLiteral("Nie można usunąć tego magazynu, ponieważ zaewidencjonowano na nim dokumenty.");
const QString kBiezacy =
    QStringLiteral("Nie można usunąć bieżącego magazynu. Zmień magazyn bieżący i spróbuj ponownie.");

class LogikaMgz : public ::testing::Test
{
protected:
    // Before the fixture's recorder: the application makes its own message windows the presenter.
    static void SetUpTestSuite() { logikaMagazynow(); }
    void SetUp() override
    {
        // Points at the shared object, not a copy: a test that swaps something inside it, such as
        // its back-end, has to swap it back.
        log = &logikaMagazynow();
        biezacy = AppData->Magazyn()[QStringLiteral("ID")];
        komunikaty.clear();
        prawa(vyn::test::PrawaLogiki());   // the fixture's rights, whatever the test before left
    }
    void TearDown() override
    {
        AppData->Magazyn()[QStringLiteral("ID")] = biezacy;
        prawa(QString());
    }
    // Runs the deletion check without deleting. The last two flags select the mode: false, true
    // here for a deletion, true, false for an edit and false, false for an insert. The call needs
    // pole, but its content is not looked at.
    int sprawdzUsuniecie(int mgz)
    {
        QString pole;
        return log->SprawdzPoprawnosc(QString::number(mgz), nullptr, pole, false, true);
    }

    LogMgz *log = nullptr;
    QString biezacy;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(LogikaMgz, UsuniecieSprawdzaDokumentyPotemBiezacyMagazyn)
{
    const int systemowe = magazyn(QStringLiteral("U-SYS"), QStringLiteral("US"));
    // This document gives its last fields explicitly and must not block the deletion; the one for
    // U-DOK keeps their defaults and must.
    dokument({systemowe, 1, QStringLiteral("U/SYS/1"), QStringLiteral("2026-03-02"), 2, 1});
    const int zatwierdzone = magazyn(QStringLiteral("U-DOK"), QStringLiteral("UD"));
    dokument({zatwierdzone, 1, QStringLiteral("U/DOK/1")});
    const int pusty = magazyn(QStringLiteral("U-PUSTY"), QStringLiteral("UP"));

    // biezacy tells whether mgz is made the current warehouse before the check; an empty tekst
    // means that no message may appear.
    struct Przypadek
    {
        int mgz;
        bool biezacy;
        int wynik;
        QString tekst;
    };
    // A passed check gives 1, a warehouse with documents -201 and the current warehouse -202.
    const Przypadek przypadki[] = {
        {systemowe, false, 1, QString()},
        {zatwierdzone, false, -201, kDokumenty},
        {pusty, true, -202, kBiezacy},
        // the document check comes first
        {zatwierdzone, true, -201, kDokumenty},
    };
    for (const Przypadek &p : przypadki) {
        komunikaty.clear();
        // Set anew for each row, so that a warehouse made current by one row does not decide the
        // result of the next.
        AppData->Magazyn()[QStringLiteral("ID")] = p.biezacy ? QString::number(p.mgz) : biezacy;
        EXPECT_EQ(sprawdzUsuniecie(p.mgz), p.wynik) << p.mgz;
        if (p.tekst.isEmpty()) {
            EXPECT_EQ(komunikaty.count(), 0) << p.mgz;
        } else {
            // Has to stop the test on failure, because back() below needs a recorded message.
            ASSERT_EQ(komunikaty.count(), 1) << p.mgz;
            EXPECT_EQ(komunikaty.lastText(), p.tekst);
            EXPECT_EQ(komunikaty.messages().back().kind, MessageKind::Information);
        }
    }
    // Insert and edit always pass, even for the current warehouse with documents.
    AppData->Magazyn()[QStringLiteral("ID")] = QString::number(zatwierdzone);
    QString pole;
    EXPECT_EQ(log->SprawdzPoprawnosc(QString::number(zatwierdzone), nullptr, pole, true, false), 1);
    EXPECT_EQ(log->SprawdzPoprawnosc(QStringLiteral("0"), nullptr, pole, false, false), 1);

    // Deleting as a list does keeps the row of the refused warehouse.
    komunikaty.clear();
    AppData->Magazyn()[QStringLiteral("ID")] = biezacy;
    // With the question switched off, the refusal is the one message expected below.
    TAppMapa parametry{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(log->UsunRekord(QString::number(zatwierdzone), &parametry), -201);
    EXPECT_EQ(komunikaty.texts(), QStringList{kDokumenty});
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE ID = %1").arg(zatwierdzone)).toInt(), 1);
}

TEST_F(LogikaMgz, NowyKluczZGeneratoraMagazynow)
{
    const int pierwszy = log->NewPKValue().toInt();
    EXPECT_GT(pierwszy, 0);
    // The two keys must be neighbours, for example 41 and 42, so nothing else may draw from the
    // generator between the calls.
    EXPECT_EQ(log->NewPKValue().toInt(), pierwszy + 1);
    EXPECT_EQ(log->TekstSystemowego(), QStringLiteral("Nie można usunąć rekordu systemowego!"));
    EXPECT_EQ(log->ListaBledow(-205, QString()), QString());
}

TEST_F(LogikaMgz, WarunekWyboruMagazynowWedlugPraw)
{
    const int domyslny = magazyn(QStringLiteral("W-DOM"), QStringLiteral("WD"));
    magazyn(QStringLiteral("W-ZWYKLY"), QStringLiteral("WZ"));
    const int czesci = magazyn(QStringLiteral("W-CZESCI"), QStringLiteral("WC"), true);
    // The condition for a user without the wider rights is built from this value, so it must be
    // set before the loop asks for conditions.
    AppData->Uzytkownik()[QStringLiteral("MGZ_DOMYSLNY")] = QString::number(domyslny);
    const QString domyslnego = QStringLiteral(" WHERE ID=%1").arg(domyslny);
    TvynTable *tabela = log->Tabela();
    ASSERT_NE(tabela, nullptr);
    const int wszystkich = tabela->RecordCount(QString());
    const int nieCzesci = tabela->RecordCount(QStringLiteral(" WHERE MAGAZYN_CZESCI = 0"));
    // With 7 warehouses, 5 of them not for spare parts, this gives 2, and the third row below
    // expects 1 + 2 = 3. The default warehouse is not a spare-parts one, so it is not counted
    // twice.
    const int czesciWszystkich = wszystkich - nieCzesci;

    struct Przypadek
    {
        QString prawa;
        QString warunek;
        int ile;   // the warehouses the condition gives
    };
    const Przypadek przypadki[] = {
        {QString(), domyslnego, 1},
        {QStringLiteral("UPR_MGZ_WSZ"), QStringLiteral(" WHERE MAGAZYN_CZESCI=0"), nieCzesci},
        {QStringLiteral("UPR_MSZ_MCZ"), domyslnego + QStringLiteral(" OR MAGAZYN_CZESCI=1 "), 1 + czesciWszystkich},
        {QStringLiteral("UPR_MGZ_WSZ,UPR_MSZ_MCZ"), QString(), wszystkich},
    };
    for (const Przypadek &p : przypadki) {
        prawa(p.prawa);
        TvynParametry parametry;
        // The condition is asked for by its registered name, as text that RecordCount takes
        // unchanged; an empty text means no restriction.
        const QString warunek = IF->F(QStringLiteral("Mgz_Lista_Magazynow_Where"), &parametry).toString();
        EXPECT_EQ(warunek, p.warunek) << p.prawa.toStdString();
        EXPECT_EQ(tabela->RecordCount(warunek), p.ile) << p.prawa.toStdString();
        const bool widacCzesci =
            tabela->RecordCount(warunek + (warunek.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "))
                                + QStringLiteral("ID = %1").arg(czesci))
            > 0;
        EXPECT_EQ(widacCzesci, p.prawa.contains(QStringLiteral("MCZ"))) << p.prawa.toStdString();
    }
    // With no spare-parts warehouse, nieCzesci would equal wszystkich and the counts could not
    // tell the rights apart.
    EXPECT_GE(czesciWszystkich, 1);
}

// Operation 1 stores the stocktaking mark from inwId, operation 2 reads it back and operation 3
// counts the warehouses.
TEST_F(LogikaMgz, ZnacznikInwentaryzacjiIPoliczenieMagazynow)
{
    const int mgz = magazyn(QStringLiteral("I-MGZ"), QStringLiteral("IM"));
    // The mark is the stocktaking's step: the warehouses' configuration right alone does not set it.
    prawa(QStringLiteral("UPR_ADM_KNF"));
    TAppMapa odmowa{{QStringLiteral("inwId"), QStringLiteral("5")}};
    EXPECT_LE(log->Operacja(1, &odmowa, nullptr, mgz, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
    // Still 0 after the refusal, so the 5 was not stored.
    EXPECT_EQ(log->Operacja(2, nullptr, nullptr, mgz, nullptr), 0);
    komunikaty.clear();
    prawa(QStringLiteral("UPR_MGZ_STN_INW"));
    struct Przypadek
    {
        QString inwId;
        int odczyt;
    };
    // The order matters: reading 0 after 17 proves that the mark was overwritten, while 0 first
    // would look the same as a mark never set.
    for (const Przypadek &p : {Przypadek{QStringLiteral("17"), 17}, Przypadek{QStringLiteral("0"), 0}}) {
        TAppMapa parametry{{QStringLiteral("inwId"), p.inwId}};
        EXPECT_GT(log->Operacja(1, &parametry, nullptr, mgz, nullptr), 0);
        EXPECT_EQ(log->Operacja(2, nullptr, nullptr, mgz, nullptr), p.odczyt);
    }
    // An id without a warehouse reads as 0, unlike a failed read, which gives -1 in the next test.
    EXPECT_EQ(log->Operacja(2, nullptr, nullptr, 987654, nullptr), 0);

    // Every warehouse counts, system and spare-parts ones too.
    magazyn(QStringLiteral("I-CZESCI"), QStringLiteral("IC"), true);
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET SYSTEMOWY = 1 WHERE ID = %1").arg(mgz));
    EXPECT_EQ(log->Operacja(3, nullptr, nullptr, 0, nullptr),
              wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY")).toInt());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(LogikaMgz, OdczytZnacznikaKtoryZawodziDajeMinusJeden)
{
    // A read on a back-end that is attached to no database fails.
    TvynDbTechIBC odlaczony;
    // The logic is shared and the replacement is a local object, so AppDM->DbT must be back before
    // this function ends or the logic would keep a dangling pointer. That is why the result is
    // stored first and compared after the swap back.
    log->ZmienDbTech(&odlaczony);
    const int wynik = log->Operacja(2, nullptr, nullptr, 1, nullptr);
    log->ZmienDbTech(AppDM->DbT);
    EXPECT_EQ(wynik, -1);
    // The back-end's own box for a statement that reached no server: it has no codes to give.
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie udało się wykonać operacji w bazie danych. [0/0]")});
    komunikaty.clear();
}

TEST_F(LogikaMgz, WydrukWartosciMagazynu)
{
    // Holds the arguments the print opener received. dodatkowe starts as a non-null marker that is
    // never dereferenced, so the nullptr expected at the end can come only from the call.
    struct Wywolanie
    {
        int id = 0, indeks = 0;
        QString tytul;
        QWidget *owner = nullptr;
        TAppMapa *params = nullptr;
        TAppMapa *dodatkowe = reinterpret_cast<TAppMapa *>(1);
    } w;
    const TPrintOpener poprzedni = AppIF->Prints.Val(IDX("PI_MOD"));
    // The replacement opener writes to w by reference, so it must be taken out before w goes out
    // of scope. Its 5 is an arbitrary result that operation 0 has to hand back unchanged.
    AppIF->Prints.InsOvr(
        IDX("PI_MOD"),
        [&](int id, int indeks, const QString &tytul, QWidget *owner, TAppMapa *params, TAppMapa *dodatkowe) {
            w = {id, indeks, tytul, owner, params, dodatkowe};
            return 5;
        });
    QWidget okno;
    TAppMapa parametry{{QStringLiteral("X"), QStringLiteral("1")}};
    EXPECT_EQ(log->Operacja(0, &parametry, &okno, 42, nullptr), 5);
    AppIF->Prints.InsOvr(IDX("PI_MOD"), poprzedni);
    EXPECT_EQ(w.id, 42);
    EXPECT_EQ(w.indeks, IDX("MI_MGZWRT"));
    EXPECT_EQ(w.tytul, QStringLiteral("Podsumowanie wartości magazynu"));
    EXPECT_EQ(w.owner, &okno);
    // Compares addresses: the opener must get the caller's own map, not a copy.
    EXPECT_EQ(w.params, &parametry);
    EXPECT_EQ(w.dodatkowe, nullptr);
}

}   // namespace
