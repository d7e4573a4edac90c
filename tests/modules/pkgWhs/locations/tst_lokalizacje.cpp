// SPDX-License-Identifier: GPL-3.0-or-later
// The location logic (a code once in a warehouse, by the check and by the database's key when two
// workstations both passed the check) and the product-location logic (one pick from the
// warehouse's locations, the one statement for many products).

#include "PrtTestSupport.h"

#include "FbQuery.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"
#include "uLogLkl.h"
#include "uAppData.h"
#include "uLogPlk.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace whs_test;

const QString kZajety = QStringLiteral("W magazynie istnieje już lokalizacja o podanym kodzie.");

class Lokalizacje : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { komunikaty.clear(); }

    static TLog &logika(const char *identyfikator)
    {
        return *AppIF->Logs.Val(AppIF->IConst(QLatin1String(identyfikator)));
    }

    // Zapisz of the location logic: the key or the refusal, the failing column in *pole.
    static int zapisz(int mgz, const QString &kod, const QString &pk = QStringLiteral("0"), QString *pole = nullptr,
                      bool waliduj = true)
    {
        TAppMapa w{{QStringLiteral("FK_LKL_MGZ"), QString::number(mgz)}, {QStringLiteral("KOD"), kod}};
        QString p;
        const int wynik = logika("MI_LKL").Zapisz(pk != QLatin1String("0"), pk, p, &w, waliduj, true);
        if (pole)
            *pole = p;
        return wynik;
    }

    static int lokalizacji(int mgz, const QString &kod)
    {
        return wartosc(QStringLiteral("SELECT COUNT(*) FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1 AND KOD = '%2'")
                           .arg(mgz)
                           .arg(kod))
            .toInt();
    }

    // The location list in choose mode as a stand-in: records what it was given, answers `wybor`.
    struct Wybor
    {
        explicit Wybor(int w) : wybor(w) {}
        int wybor;
        int otwarty = 0;
        TAppMapa params;
        Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca{
            AppIF->ListWindows, IDX("MI_LKL"), [this](bool wybierz, int, int, TAppMapa *p, QWidget *) {
                otwarty += wybierz ? 1 : 100;
                params = *p;
                return wybor;
            }};
    };

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Lokalizacje, KodRazWMagazynie)
{
    ASSERT_NE(dynamic_cast<LogLkl *>(&logika("MI_LKL")), nullptr);
    const int m1 = magazyn(QStringLiteral("K7-L1"), QStringLiteral("KL1"));
    const int m2 = magazyn(QStringLiteral("K7-L2"), QStringLiteral("KL2"));
    const int a = zapisz(m1, QStringLiteral("A-01"));
    ASSERT_GT(a, 0);
    const int b = zapisz(m1, QStringLiteral("B-01"));
    ASSERT_GT(b, 0);
    ASSERT_EQ(komunikaty.count(), 0);

    struct Przypadek
    {
        const char *nazwa;
        int mgz;
        QString kod;
        QString pk;   // "0" a new location
        bool zapisana;
    };
    const Przypadek przypadki[] = {
        {"another warehouse", m2, QStringLiteral("A-01"), QStringLiteral("0"), true},
        {"twice in one, insert", m1, QStringLiteral("A-01"), QStringLiteral("0"), false},
        {"twice in one, case aside", m1, QStringLiteral("a-01"), QStringLiteral("0"), false},
        {"twice in one, edit", m1, QStringLiteral("A-01"), QString::number(b), false},
        {"its own unchanged code", m1, QStringLiteral("A-01"), QString::number(a), true},
    };
    for (const Przypadek &p : przypadki) {
        komunikaty.clear();
        QString pole;
        const int wynik = zapisz(p.mgz, p.kod, p.pk, &pole);
        if (p.zapisana) {
            EXPECT_GT(wynik, 0) << p.nazwa;
            EXPECT_EQ(komunikaty.count(), 0) << p.nazwa;
        } else {
            EXPECT_EQ(wynik, -101) << p.nazwa;
            EXPECT_EQ(pole, QStringLiteral("KOD")) << p.nazwa;
            EXPECT_EQ(komunikaty.texts(), QStringList{kZajety}) << p.nazwa;
        }
    }
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM LOKALIZACJE WHERE ID = %1").arg(b)), QStringLiteral("B-01"));
    // Deleting passes the check.
    QString pole;
    EXPECT_EQ(logika("MI_LKL").SprawdzPoprawnosc(QString::number(a), nullptr, pole, false, true), 1);
}

TEST_F(Lokalizacje, DrugaStacjaPoSprawdzeniuDostajeTenSamKomunikat)
{
    const int mgz = magazyn(QStringLiteral("K7-L3"), QStringLiteral("KL3"));
    // This workstation's check passes; the other saves the code meanwhile; this save is refused by
    // the database's key with the location's own message, and the other's row stays.
    TAppMapa w{{QStringLiteral("FK_LKL_MGZ"), QString::number(mgz)}, {QStringLiteral("KOD"), QStringLiteral("C-01")}};
    QString pole;
    ASSERT_EQ(logika("MI_LKL").SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), 1);
    vyn::fb::FbAttachment druga = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction t(druga);
    ASSERT_TRUE(
        druga.execute(t, QStringLiteral("INSERT INTO LOKALIZACJE (FK_LKL_MGZ, KOD) VALUES (%1, 'C-01')").arg(mgz)));
    ASSERT_TRUE(t.commit());
    EXPECT_LT(zapisz(mgz, QStringLiteral("C-01"), QStringLiteral("0"), nullptr, false), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kZajety});
    EXPECT_EQ(lokalizacji(mgz, QStringLiteral("C-01")), 1);
}

TEST_F(Lokalizacje, DodajWybieraLokalizacjeMagazynu)
{
    ASSERT_NE(dynamic_cast<LogPlk *>(&logika("MI_PLK")), nullptr);
    const int mgz = magazyn(QStringLiteral("K7-L4"), QStringLiteral("KL4"));
    const int lkl = zapisz(mgz, QStringLiteral("D-01"));
    const int inna = zapisz(mgz, QStringLiteral("D-02"));
    const int prd = produkt();
    const auto wiersze = [&] {
        return tekst(QStringLiteral("SELECT COALESCE(LIST(FK_PLK_LKL, ' '), '') FROM (SELECT FK_PLK_LKL FROM "
                                    "PRODUKTY_LOKALIZACJE WHERE FK_PLK_PRD = %1 ORDER BY ID)")
                         .arg(prd));
    };
    TAppMapa params{{QStringLiteral("FK_LKL_MGZ"), QString::number(mgz)}};
    {
        Wybor wybor(0);
        TAppMapa w{{QStringLiteral("FK_PLK_PRD"), QString::number(prd)}};
        EXPECT_EQ(logika("MI_PLK").Dodaj(&params, &w, nullptr), 0);
        EXPECT_EQ(wybor.otwarty, 1);
        EXPECT_EQ(wybor.params[QStringLiteral("_@FK_FIELD")], QStringLiteral("FK_LKL_MGZ"));
        EXPECT_EQ(wybor.params[QStringLiteral("_@FK_VALUE")], QString::number(mgz));
        EXPECT_EQ(wiersze(), QString());
    }
    {
        Wybor wybor(lkl);
        TAppMapa w{{QStringLiteral("FK_PLK_PRD"), QString::number(prd)}};
        EXPECT_GT(logika("MI_PLK").Dodaj(&params, &w, nullptr), 0);
        // The caller's location stays in place of the picked one.
        TAppMapa podana{{QStringLiteral("FK_PLK_PRD"), QString::number(prd)},
                        {QStringLiteral("FK_PLK_LKL"), QString::number(inna)}};
        EXPECT_GT(logika("MI_PLK").Dodaj(&params, &podana, nullptr), 0);
    }
    EXPECT_EQ(wiersze(), QStringLiteral("%1 %2").arg(lkl).arg(inna));
}

TEST_F(Lokalizacje, DodajWieleJednymPoleceniem)
{
    // The login the history rows name: without it no history row can be written at all, and the
    // count of history rows below would hold whatever the code does.
    struct Logowanie
    {
        QString &id = AppData->Wartosci()[QStringLiteral("ID")];
        const QString przed = std::exchange(id, QStringLiteral("1"));
        ~Logowanie() { id = przed; }
    } const logowanie;
    const int mgz = magazyn(QStringLiteral("K7-L5"), QStringLiteral("KL5"));
    const int lkl = zapisz(mgz, QStringLiteral("E-01"));
    const int p1 = produkt();
    const int p2 = produkt();
    const int p3 = produkt();
    wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY_LOKALIZACJE (FK_PLK_PRD, FK_PLK_LKL) VALUES (%1, %2)").arg(p2).arg(lkl));
    const auto naLokalizacji = [&] {
        return wartosc(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_LOKALIZACJE WHERE FK_PLK_LKL = %1").arg(lkl))
            .toInt();
    };
    const auto historii = [] { return wartosc(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")).toInt(); };
    const int historiaPrzed = historii();
    const auto dodaj = [&](const QString &lista, int wybor) {
        Wybor okno(wybor);
        TAppMapa params{{QStringLiteral("_@PK_LIST"), lista}, {QStringLiteral("FK_LKL_MGZ"), QString::number(mgz)}};
        return logika("MI_PLK").Operacja(0, &params, nullptr, 0, nullptr);
    };
    const QString trzy = QStringLiteral("%1,%2,%3").arg(p1).arg(p2).arg(p3);
    EXPECT_EQ(dodaj(trzy, 0), 0);
    EXPECT_EQ(naLokalizacji(), 1);
    EXPECT_EQ(dodaj(trzy, lkl), 1);
    EXPECT_EQ(naLokalizacji(), 4);
    EXPECT_EQ(dodaj(QString::number(p1), lkl), 1);
    EXPECT_EQ(naLokalizacji(), 5);
    EXPECT_EQ(historii(), historiaPrzed);
    // A key that is no integer never reaches the statement as written.
    dodaj(QStringLiteral("%1) OR (1=1").arg(p1), lkl);
    EXPECT_EQ(naLokalizacji(), 5);
    komunikaty.clear();

    // A long list goes through the key table.
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 150) DO BEGIN "
                           "INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (NEXT VALUE FOR G_PRD_ID, 'K7-W' || :I, 'w'); "
                           "I = I + 1; END END"));
    const QString wiele = tekst(QStringLiteral("SELECT LIST(ID, ',') FROM PRODUKTY WHERE KOD STARTING WITH 'K7-W'"));
    EXPECT_EQ(dodaj(wiele, lkl), 1);
    EXPECT_EQ(naLokalizacji(), 155);
    EXPECT_EQ(historii(), historiaPrzed);

    // The control of the count: a save of one pair through the record's logic, as a save per product
    // would go, writes its history row, which the one statement does not.
    const int p4 = produkt();
    TAppMapa para{{QStringLiteral("FK_PLK_PRD"), QString::number(p4)},
                  {QStringLiteral("FK_PLK_LKL"), QString::number(lkl)}};
    QString pole;
    ASSERT_GT(logika("MI_PLK").Zapisz(false, QStringLiteral("0"), pole, &para, true, true), 0) << pole.toStdString();
    EXPECT_EQ(naLokalizacji(), 156);
    EXPECT_EQ(historii(), historiaPrzed + 1);
}

}   // namespace
