// SPDX-License-Identifier: GPL-3.0-or-later
// The stocktaking logic as the plug-in registers it, on the application's connection: the start
// (the quality-control refusal, the cancelled form, one unit of work that another workstation's
// mark undoes whole), the finish (the question, the reservation check, the close and its
// refusals with the position at fault), the position edit guarded by the product's batch flags and
// the batch position's add, edit and delete guarded by its batch's quality control. The edit forms
// and the batch chooser are scripted openers here; the forms' own tests drive the real ones.

#include "db/SequenceBehindRows.h"
#include "InwTestSupport.h"

#include "FbAttachment.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"
#include "uLogInw.h"
#include "uLogIwp.h"

#include <gtest/gtest.h>

namespace {

using namespace inw_test;

constexpr int kInw = IDX("MI_INW");
constexpr int kIwp = IDX("MI_IWP");
constexpr int kIpr = IDX("MI_IPR");
constexpr int kWybor = IDX("MI_DPZSZ");
const QString kPartie =
    QStringLiteral("Aby zmienić ilość asortymentu obsługującego partie wprowadź zmiany w zakładce partie.");
const QString kKontrola = QStringLiteral("Nie można modyfikować ilości w partii oczekującej na kontrolę jakości.");

int g_magazyn = 500;

struct Otwarcie
{
    bool edycja = false;
    QString pk;
    TAppMapa wartosci;
};

class LogikaInwentaryzacji : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { whs_test::aplikacja(); }
    void SetUp() override
    {
        wycena_test::odNowa();
        whs_test::prawa(QStringLiteral("ADMIN,") + vyn::test::PrawaLogiki());
        for (const int n : {kInw, kIwp, kIpr}) {
            poprzednie[n] = AppIF->Edits.Val(n);
            AppIF->Edits.InsOvr(n, [this, n](int, bool edycja, const QString &pk, TAppMapa *, TAppMapa *w, QWidget *) {
                otwarcia[n].push_back({edycja, pk, w ? *w : TAppMapa()});
                if (!zapisz)
                    return 0;
                // The form's save: the header through its logic object, on the object's back-end.
                TAppMapa wartosci = w ? *w : TAppMapa();
                wartosci[QStringLiteral("KOD")] = QStringLiteral("INW-TEST");
                QString pole;
                return AppIF->Logs.Val(n)->Zapisz(edycja, pk, pole, &wartosci, true, true);
            });
        }
        poprzedniWybor = AppIF->ListWindows.Val(kWybor);
        AppIF->ListWindows.InsOvr(kWybor, [this](bool wybierz, int log, int sql, TAppMapa *p, QWidget *) {
            wybory.push_back({wybierz, log, sql, p ? *p : TAppMapa()});
            return wybranaPartia;
        });
        ++g_magazyn;
        mgz = whs_test::magazyn(QStringLiteral("INWL-%1").arg(g_magazyn), QStringLiteral("L%1").arg(g_magazyn));
        a = produkt(QStringLiteral("LA"));
        d = produkt(QStringLiteral("LD"), QStringLiteral("PARTIE_MAGAZYNOWE = 1"));
        przyjecie(mgz, a, "10");
        d1 = przyjecie(mgz, d, "5");
    }
    void TearDown() override
    {
        for (const auto &[n, otwieracz] : poprzednie)
            AppIF->Edits.InsOvr(n, otwieracz);
        AppIF->ListWindows.InsOvr(kWybor, poprzedniWybor);
    }

    int hak(int k, TAppMapa params, TAppMapa *wynik = nullptr)
    {
        return AppIF->Logs.Val(kInw)->Operacja(k, &params, nullptr, 0, wynik);
    }
    int start() { return hak(0, {{QStringLiteral("mgzId"), QString::number(mgz)}}); }
    // The finish answered "Tak".
    int koniec(int inw, TAppMapa *wynik = nullptr)
    {
        komunikaty.expect(kPytanieKonca, vyn::rtl::MessageAnswer::Yes);
        return hak(1,
                   {{QStringLiteral("mgzId"), QString::number(mgz)}, {QStringLiteral("inwId"), QString::number(inw)}},
                   wynik);
    }
    int znacznik() { return ile(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = %1").arg(mgz)); }
    int naglowki() { return ile(QStringLiteral("SELECT COUNT(*) FROM INWENTARYZACJE WHERE FK_MGZ = %1").arg(mgz)); }

    struct Wybor
    {
        bool wybierz;
        int log, sql;
        TAppMapa parametry;
    };
    std::map<int, TEditFormOpener> poprzednie;
    TListWindowOpener poprzedniWybor;
    std::map<int, std::vector<Otwarcie>> otwarcia;
    std::vector<Wybor> wybory;
    bool zapisz = true;
    int wybranaPartia = 0;
    int mgz = 0, a = 0, d = 0, d1 = 0;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(LogikaInwentaryzacji, StartRefusedUnderQualityControl)
{
    wykonaj(QStringLiteral("UPDATE PARTIE SET KONTROLA_JAKOSCI = 1 WHERE ID = %1").arg(d1));
    wykonaj(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_DKM, FK_PRT, KJK_STATUS) VALUES (NEXT VALUE "
                           "FOR G_KJK_ID, 1, 1, %1, 0)")
                .arg(d1));
    EXPECT_EQ(start(), LogInw::iKONTROLA_JAKOSCI);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można rozpocząć inwentaryzacji z uwagi na trwającą kontrolę jakości dostaw."));
    EXPECT_TRUE(otwarcia[kInw].empty());
    EXPECT_EQ(naglowki(), 0);
}

TEST_F(LogikaInwentaryzacji, StartIsOneUnitOfWork)
{
    // Cancelled: nothing made, the warehouse free.
    zapisz = false;
    EXPECT_EQ(start(), 0);
    ASSERT_EQ(otwarcia[kInw].size(), 1u);
    EXPECT_FALSE(otwarcia[kInw][0].edycja);
    EXPECT_EQ(otwarcia[kInw][0].wartosci.at(QStringLiteral("FK_MGZ")), QString::number(mgz));
    EXPECT_EQ(naglowki(), 0);
    EXPECT_EQ(znacznik(), 0);

    // Another workstation started a count and holds the warehouse row: this start fails whole.
    zapisz = true;
    {
        vyn::fb::FbAttachment inne = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction t(inne);
        ASSERT_TRUE(inne.execute(t,
                                 QStringLiteral("INSERT INTO INWENTARYZACJE (ID, KOD, FK_MGZ) VALUES (-%1, 'X', "
                                                "%1)")
                                     .arg(mgz)));
        ASSERT_TRUE(inne.execute(t, QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = -%1 WHERE ID = %1").arg(mgz)));
        EXPECT_LT(start(), 0);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie można dokończyć operacji. Inny użytkownik "
                                             "programu TARVO wykonuje operacje na wybranym "
                                             "rekordzie.")});
        komunikaty.clear();
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(naglowki(), 1);
    EXPECT_EQ(znacznik(), -mgz);
    // A start over a marked warehouse fails too; freed, the start goes through.
    EXPECT_LT(start(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Na magazynie trwa już inna inwentaryzacja.")});
    EXPECT_EQ(naglowki(), 1);
    wykonaj(QStringLiteral("DELETE FROM INWENTARYZACJE WHERE ID = -%1").arg(mgz));
    komunikaty.clear();
    const int inw = start();
    ASSERT_GT(inw, 0);
    EXPECT_EQ(znacznik(), inw);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM INWENTARYZACJE_WPISY WHERE FK_INW = %1").arg(inw)), 2);
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_GPRUZ, 0) || ':' || ILOSC_POCZATKOWA || ':' || IIF(DATA = "
                                   "CURRENT_DATE, 'd', '-') FROM INWENTARYZACJE WHERE ID = %1")
                        .arg(inw)),
              QStringLiteral("0:0:d"));
}

// A fill that fails after writing its entries (its batches refused by the table's key, the sequence
// behind the rows another warehouse's stocktaking wrote): the header, the entries and the mark all go.
TEST_F(LogikaInwentaryzacji, FailingFillLeavesNothing)
{
    ++g_magazyn;
    const int inny = whs_test::magazyn(QStringLiteral("INWL-%1").arg(g_magazyn), QStringLiteral("L%1").arg(g_magazyn));
    przyjecie(inny, d, "1");
    ASSERT_GT(rozpocznij(inny), 0);
    int wynik = 0;
    {
        vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_IPR_ID"), QStringLiteral("INWENTARYZACJE_PARTIE"));
        wynik = start();
    }
    EXPECT_LT(wynik, 0);
    ASSERT_EQ(otwarcia[kInw].size(), 1u);
    EXPECT_EQ(naglowki(), 0);
    EXPECT_EQ(znacznik(), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM INWENTARYZACJE_WPISY W LEFT JOIN INWENTARYZACJE I ON I.ID = "
                                 "W.FK_INW WHERE I.ID IS NULL")),
              0);
}

TEST_F(LogikaInwentaryzacji, FinishAsksChecksAndCloses)
{
    const int inw = rozpocznij(mgz);
    // "Nie": nothing runs.
    komunikaty.expect(kPytanieKonca, vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(
        hak(1, {{QStringLiteral("mgzId"), QString::number(mgz)}, {QStringLiteral("inwId"), QString::number(inw)}}), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kPytanieKonca});
    EXPECT_EQ(znacznik(), inw);

    // A flagged batch position (no flagged entry) blocks with the information.
    const int dew = wycena_test::dokument("RW", mgz, QLatin1String(kDzien));
    const int dpz = wycena_test::pozycja(dew, d, "2");
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES (NEXT VALUE FOR "
                           "G_RZW_ID, %1, %2, 2)")
                .arg(dpz)
                .arg(d1));
    policzPartie(inw, d1, "3");
    policz(inw, a, "10");
    wykonaj(QStringLiteral("UPDATE INWENTARYZACJE_PARTIE SET ILOSC_RZECZYWISTA = 1 WHERE FK_PRT = %1").arg(d1));
    komunikaty.clear();
    EXPECT_EQ(koniec(inw), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Aby zakończyć inwentaryzację należy zwolnić rezerwacje."));
    EXPECT_EQ(znacznik(), inw);
    // The procedure checks again (a reservation made after the program's check); its text is the
    // message table's (tst_komunikaty).
    TAppMapa we{{QStringLiteral("PI_INW_ID"), QString::number(inw)}}, wy;
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_DEW_DPZ_INWENTARYZACJA"), &we, &wy), -1251);
    EXPECT_EQ(AppLog::vynValue(&wy, QStringLiteral("PO_IWP_ID")), QStringLiteral("0"));
    wykonaj(QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(dpz));

    // A flagged template entry does not block: the template is reserved beyond its count.
    const int s = produkt(QStringLiteral("LS"), QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON = 1"));
    wykonaj(QStringLiteral("INSERT INTO INWENTARYZACJE_WPISY (FK_INW, FK_PRD) VALUES (%1, %2)").arg(inw).arg(s));
    const int dpzS = wycena_test::pozycja(dew, s, "1");
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, 1)")
                .arg(dpzS));

    // An entry in batches apart from its batch positions: the position at fault and the "Partie" text.
    wykonaj(QStringLiteral("UPDATE INWENTARYZACJE_WPISY SET ILOSC_RZECZYWISTA = 4 WHERE ID = %1").arg(wpis(inw, d)));
    komunikaty.clear();
    TAppMapa wynik;
    EXPECT_EQ(koniec(inw, &wynik), LogInw::iNIEZGODNOSC_PARTII);
    EXPECT_EQ(wynik[QStringLiteral("ID_IWP")], QString::number(wpis(inw, d)));
    EXPECT_TRUE(komunikaty.lastText().endsWith(QStringLiteral("z zakładki \"Partie\" ")))
        << komunikaty.lastText().toStdString();
    // Without a result map: the code alone, no message.
    komunikaty.clear();
    EXPECT_EQ(koniec(inw), LogInw::iNIEZGODNOSC_PARTII);
    EXPECT_EQ(komunikaty.count(), 1);   // the question

    // Matching again: closed, the warehouse free, the documents named.
    policzPartie(inw, d1, "1");
    komunikaty.clear();
    EXPECT_EQ(koniec(inw, &wynik), 1);
    EXPECT_EQ(znacznik(), 0);
    EXPECT_EQ(stan(mgz, d), QStringLiteral("1.00"));
    const int rw = ile(QStringLiteral("SELECT FK_DEW_ROZCHOD FROM INWENTARYZACJE WHERE ID = %1").arg(inw));
    EXPECT_GT(rw, 0);
    // The end says which documents it made.
    const QString kodRw = tekst(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(rw));
    EXPECT_EQ(
        komunikaty.lastText(),
        QStringLiteral("Inwentaryzacja została zakończona. Utworzono dokumenty różnic: %1 (niedobory).").arg(kodRw));
    // Once closed, the close is refused with its own message.
    EXPECT_EQ(koniec(inw), -1256);

    // A count that agrees with the stock makes no document and says so.
    const int zgodna = rozpocznij(mgz);
    komunikaty.clear();
    EXPECT_EQ(koniec(zgodna), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COALESCE(FK_DEW_ROZCHOD, 0) + COALESCE(FK_DEW_PRZYCHOD, 0) FROM "
                                 "INWENTARYZACJE WHERE ID = %1")
                      .arg(zgodna)),
              0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Inwentaryzacja została zakończona. Ilości policzone zgadzają się "
                             "ze stanem w systemie, więc nie utworzono dokumentów różnic."));
}

TEST_F(LogikaInwentaryzacji, PositionEditFollowsTheBatchFlags)
{
    const int inw = rozpocznij(mgz);
    auto *iwp = AppIF->Logs.Val(kIwp);
    const struct
    {
        const char *flagi;
        int wynik;   // 1: the form opened
    } przypadki[] = {
        {"PARTIE_MAGAZYNOWE = 0, TERMIN_WAZNOSCI = 0, REZERWACJA_PARTII = 1", LogIwp::iPARTIE},
        {"PARTIE_MAGAZYNOWE = 0, TERMIN_WAZNOSCI = 1, REZERWACJA_PARTII = 0", LogIwp::iPARTIE},
        {"PARTIE_MAGAZYNOWE = 0, TERMIN_WAZNOSCI = 0, REZERWACJA_PARTII = 0", 1},
    };
    zapisz = false;
    for (const auto &p : przypadki) {
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET %1 WHERE ID = %2").arg(QLatin1String(p.flagi)).arg(a));
        otwarcia.clear();
        komunikaty.clear();
        const int wynik = iwp->Edytuj(wpis(inw, a), nullptr, nullptr, nullptr);
        EXPECT_EQ(wynik, p.wynik == 1 ? 0 : p.wynik) << p.flagi;
        EXPECT_EQ(otwarcia[kIwp].size(), p.wynik == 1 ? 1u : 0u) << p.flagi;
        if (p.wynik != 1) {
            EXPECT_EQ(komunikaty.texts(), QStringList{kPartie});
        }
    }
    // A position whose product row reads empty counts every flag as set.
    otwarcia.clear();
    komunikaty.clear();
    EXPECT_EQ(iwp->Edytuj(987654, nullptr, nullptr, nullptr), LogIwp::iPARTIE);
    EXPECT_TRUE(otwarcia[kIwp].empty());
    EXPECT_EQ(komunikaty.texts(), QStringList{kPartie});
}

TEST_F(LogikaInwentaryzacji, BatchPositionAddChoosesABatch)
{
    const int inw = rozpocznij(mgz);
    auto *ipr = AppIF->Logs.Val(kIpr);
    for (const QString &fk : {QString(), QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("-3")}) {
        TAppMapa w;
        if (!fk.isNull())
            w[QStringLiteral("FK_IWP")] = fk;
        EXPECT_EQ(ipr->Dodaj(nullptr, &w, nullptr), 0) << fk.toStdString();
    }
    EXPECT_TRUE(wybory.empty());
    // Closing the chooser adds nothing.
    TAppMapa w{{QStringLiteral("FK_IWP"), QString::number(wpis(inw, d))}};
    EXPECT_EQ(ipr->Dodaj(nullptr, &w, nullptr), 0);
    ASSERT_EQ(wybory.size(), 1u);
    EXPECT_TRUE(wybory[0].wybierz);
    EXPECT_EQ(wybory[0].log, -1);
    EXPECT_EQ(wybory[0].sql, IDX("MI_PDK"));
    const TAppMapa oczekiwane{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PARTIĘ · ")},
                              {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                              {QStringLiteral("_@FK_VALUE"), QString::number(d)},
                              {QStringLiteral("_@DISABLE_LOGIC"), QStringLiteral("1")},
                              {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                              {QStringLiteral("FK_MGZ"), QString::number(mgz)}};
    for (const auto &[k, v] : oczekiwane)
        EXPECT_EQ(AppLog::vynValue(&wybory[0].parametry, k), v) << k.toStdString();
    EXPECT_TRUE(otwarcia[kIpr].empty());
    // A chosen batch goes to the new-position form.
    wybranaPartia = d1;
    zapisz = false;
    EXPECT_EQ(ipr->Dodaj(nullptr, &w, nullptr), 0);
    ASSERT_EQ(otwarcia[kIpr].size(), 1u);
    EXPECT_FALSE(otwarcia[kIpr][0].edycja);
    EXPECT_EQ(otwarcia[kIpr][0].pk, QStringLiteral("0"));
    EXPECT_EQ(otwarcia[kIpr][0].wartosci.at(QStringLiteral("FK_PRT")), QString::number(d1));
}

TEST_F(LogikaInwentaryzacji, BatchPositionGuardedByQualityControl)
{
    const int inw = rozpocznij(mgz);
    auto *ipr = AppIF->Logs.Val(kIpr);
    const QString pozycja =
        QString::number(ile(QStringLiteral("SELECT ID FROM INWENTARYZACJE_PARTIE WHERE FK_PRT = %1 AND FK_IWP = %2")
                                .arg(d1)
                                .arg(wpis(inw, d))));
    const struct
    {
        const char *nazwa;
        int kontrola;   // the batch's flag
        int status;     // the latest control's status, -9 none
        bool dozwolone;
    } przypadki[] = {
        {"no control needed (-2)", 0, -9, true},
        {"awaiting its control (-1)", 1, -9, false},
        {"under control (0)", 1, 0, false},
        {"controlled (1)", 1, 1, true},
    };
    zapisz = false;
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET REZERWACJA_PARTII = 0 WHERE ID = %1").arg(d));
    for (const auto &p : przypadki) {
        wykonaj(QStringLiteral("DELETE FROM KONTROLA_JAKOSCI WHERE FK_PRT = %1").arg(d1));
        wykonaj(QStringLiteral("UPDATE PARTIE SET KONTROLA_JAKOSCI = %1 WHERE ID = %2").arg(p.kontrola).arg(d1));
        if (p.status != -9)
            wykonaj(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_DKM, FK_PRT, KJK_STATUS) VALUES (NEXT "
                                   "VALUE FOR G_KJK_ID, 1, 1, %1, %2)")
                        .arg(d1)
                        .arg(p.status));
        otwarcia.clear();
        komunikaty.clear();
        EXPECT_EQ(ipr->Edytuj(pozycja.toInt(), nullptr, nullptr, nullptr), p.dozwolone ? 0 : LogIpr::iKONTROLA_JAKOSCI)
            << p.nazwa;
        EXPECT_EQ(otwarcia[kIpr].size(), p.dozwolone ? 1u : 0u) << p.nazwa;
        if (!p.dozwolone) {
            EXPECT_EQ(ipr->Usun(pozycja, nullptr), LogIpr::iKONTROLA_JAKOSCI) << p.nazwa;
            EXPECT_EQ(komunikaty.texts(), QStringList(2, kKontrola)) << p.nazwa;
        }
    }
    // A key the view does not read is refused; an allowed delete removes the row and sums the entry.
    komunikaty.clear();
    EXPECT_EQ(ipr->Usun(QStringLiteral("987654"), nullptr), LogIpr::iKONTROLA_JAKOSCI);
    EXPECT_EQ(komunikaty.texts(), QStringList{kKontrola});
    EXPECT_EQ(ipr->Usun(pozycja, nullptr), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM INWENTARYZACJE_PARTIE WHERE ID = %1").arg(pozycja)), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(CAST(ILOSC_RZECZYWISTA AS NUMERIC(18,2)) AS VARCHAR(20)) FROM "
                                   "INWENTARYZACJE_WPISY WHERE ID = %1")
                        .arg(wpis(inw, d))),
              QStringLiteral("0.00"));
}

}   // namespace
