// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and editing a product group in a transaction of its own: the empty new group, the form
// opened on it, the families and elements entered meanwhile, committed or rolled back with the
// group; the records moved onto the dedicated back-end and back.

#include "FbTransaction.h"
#include "db/SequenceBehindRows.h"
#include "GrpTestSupport.h"
#include "TestDatabase.h"
#include "uAppDM.h"
#include "uLogGpr.h"
#include "uLogRdz.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <functional>

using namespace grp_test;
using vyn::test::FormularzZastepczy;

namespace {

// The records a group's transaction covers, as table (T) or view (V) of the identifier.
struct Rekord
{
    const char *nazwa;
    bool widok;
};
constexpr Rekord kPrzeniesione[] = {
    {"MI_GPR", false}, {"MI_GPR", true},    {"MI_TPR", false},  {"MI_TPR", true},   {"MI_RDZ", false},
    {"MI_REL", false}, {"MI_GCNAS", false}, {"MI_GCNAS", true}, {"MI_GCNPR", true}, {"MI_GCNCN", false},
};

TvynDbTech *zaplecze(const Rekord &r)
{
    const int n = AppIF->IConst(QLatin1String(r.nazwa));
    if (r.widok)
        return AppIF->Views.Exs(n) ? AppIF->Views.Val(n)->getDbT() : nullptr;
    return AppIF->Tables.Exs(n) ? AppIF->Tables.Val(n)->getDbT() : nullptr;
}

// How many of the records stand on the back-end.
int naZapleczu(TvynDbTech *dbt)
{
    int ile = 0;
    for (const Rekord &r : kPrzeniesione)
        ile += zaplecze(r) == dbt;
    return ile;
}

// How many of the records exist.
int istniejace()
{
    int ile = 0;
    for (const Rekord &r : kPrzeniesione)
        ile += zaplecze(r) != nullptr;
    return ile;
}

// A row saved through a logic object as its form would (inside the group's transaction when one
// runs); its key.
int zapisz(int n, bool edycja, const QString &pk, TAppMapa wartosci)
{
    QString pole;
    return AppIF->Logs.Val(n)->Zapisz(edycja, pk, pole, &wartosci, true, true);
}

struct Dodawanie : Grp
{
    FormularzZastepczy forma{"MI_GPR"};
    int wewnatrz = 0;   // the records on another back-end than the main one while the form is open
    QString nowy;       // NOWY of the group as the form sees it

    int dodaj(const std::function<int(const QString &)> &uzytkownik)
    {
        forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
            wewnatrz = istniejace() - naZapleczu(AppDM->DbT);
            AppIF->Tables.Val(kGpr)->SelectFieldPk(nowy, QStringLiteral("NOWY"), id);
            return uzytkownik(id);
        };
        TAppMapa params, wartosci;
        const int wynik = logika<LogGpr>(kGpr).Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(naZapleczu(AppDM->DbT), istniejace());
        return wynik;
    }
    int przed = 0;
    void SetUp() override
    {
        Grp::SetUp();
        przed = liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA"));
    }
};

TEST_F(Dodawanie, AnulowanaFormaNieZostawiaGrupy)
{
    EXPECT_EQ(dodaj([](const QString &) { return 0; }), 0);
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_TRUE(forma.otwarcia[0].edycja);
    EXPECT_GT(forma.otwarcia[0].id.toInt(), 2);   // the form showed the new key
    EXPECT_EQ(nowy, QStringLiteral("1"));
    // Every record the transaction covers that exists moved while the form was open.
    EXPECT_GE(istniejace(), 7);
    EXPECT_EQ(wewnatrz, istniejace());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA")), przed);
    EXPECT_EQ(ile(QStringLiteral("GRUPA_PRODUKTOWA"), QStringLiteral("ID = ") + forma.otwarcia[0].id), 0);
}

TEST_F(Dodawanie, RodzinaIElementZGrupaWycofaneLubZatwierdzone)
{
    struct Przypadek
    {
        const char *nazwa;
        bool potwierdz;
    };
    for (const Przypadek p : {Przypadek{"anulowana", false}, Przypadek{"potwierdzona", true}}) {
        SCOPED_TRACE(p.nazwa);
        const QString kod = QStringLiteral("GPR-TR-") + QLatin1String(p.nazwa);
        int rdz = 0, rel = 0;
        const int wynik = dodaj([&](const QString &id) {
            rdz = zapisz(kRdz, false, QStringLiteral("0"),
                         {{QStringLiteral("FK_GPR"), id}, {QStringLiteral("KOD"), kod + QStringLiteral("-R")}});
            rel = zapisz(kRel, false, QStringLiteral("0"),
                         {{QStringLiteral("FK_GPR"), id}, {QStringLiteral("KOD"), kod + QStringLiteral("-E")}});
            if (!p.potwierdz)
                return 0;
            return zapisz(kGpr, true, id,
                          {{QStringLiteral("KOD"), kod}, {QStringLiteral("NOWY"), QStringLiteral("0")}});
        });
        EXPECT_GT(rdz, 0);
        EXPECT_GT(rel, 0);
        const QString id = forma.otwarcia.back().id;
        EXPECT_EQ(wynik, p.potwierdz ? id.toInt() : 0);
        const int zostaje = p.potwierdz ? 1 : 0;
        EXPECT_EQ(
            ile(QStringLiteral("GRUPA_PRODUKTOWA"), QStringLiteral("ID = %1 AND KOD = '%2' AND NOWY = 0").arg(id, kod)),
            zostaje);
        EXPECT_EQ(ile(QStringLiteral("RODZINA"), QStringLiteral("ID = %1 AND FK_GPR = %2").arg(rdz).arg(id)), zostaje);
        EXPECT_EQ(ile(QStringLiteral("RODZINA_ELEMENTY"), QStringLiteral("ID = %1 AND FK_GPR = %2").arg(rel).arg(id)),
                  zostaje);
    }
}

TEST_F(Dodawanie, DrugieStanowiskoZNiezapisanaGrupa)
{
    // The other workstation holds its own unsaved new group, uncommitted.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    const QString inna = ::nastepnyZGeneratora("G_GPR_ID");
    ASSERT_TRUE(db.execute(tr, QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID) VALUES (%1)").arg(inna)));
    const int wynik = dodaj([&](const QString &id) {
        return zapisz(
            kGpr, true, id,
            {{QStringLiteral("KOD"), QStringLiteral("GPR-STAN-1")}, {QStringLiteral("NOWY"), QStringLiteral("0")}});
    });
    EXPECT_GT(wynik, 0);
    ASSERT_TRUE(db.execute(
        tr, QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET KOD = 'GPR-STAN-2', NOWY = 0 WHERE ID = %1").arg(inna)));
    ASSERT_TRUE(tr.commit());
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM GRUPA_PRODUKTOWA "
                                   "WHERE KOD LIKE 'GPR-STAN-%' ORDER BY KOD)")),
              QStringLiteral("GPR-STAN-1 GPR-STAN-2"));
}

// An empty row the table refuses (its sequence behind its rows): no form, nothing left.
TEST_F(Dodawanie, NieudanyPustyZapisBezFormy)
{
    int wynik = 0;
    {
        vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_GPR_ID"), QStringLiteral("GRUPA_PRODUKTOWA"));
        komunikaty.expect(QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje."));
        wynik = dodaj([](const QString &id) { return id.toInt(); });
    }
    EXPECT_LT(wynik, 0);
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA")), przed);
}

TEST_F(Dodawanie, EdycjaZUsunietaRodzinaAnulowana)
{
    const QString gpr = grupa(QStringLiteral("GPR-EDC"));
    const QString rdz = rodzina(gpr, QStringLiteral("RDZ-EDC"));
    int usuniete = 0;
    int ileWewnatrz = -1;
    forma.praca = [&](const QString &, TAppMapa *, TAppMapa *) {
        TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
        usuniete = AppIF->Logs.Val(kRdz)->Usun(rdz, &p);
        QString n;
        AppIF->Tables.Val(kRdz)->SelectFieldPk(n, QStringLiteral("ID"), rdz);
        ileWewnatrz = n.isEmpty() ? 0 : 1;
        return 0;
    };
    TAppMapa params, wartosci;
    EXPECT_EQ(logika<LogGpr>(kGpr).Edytuj(gpr.toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(usuniete, 1);
    EXPECT_EQ(ileWewnatrz, 0);   // gone inside the group's transaction
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_EQ(forma.otwarcia[0].id, gpr);
    EXPECT_EQ(ile(QStringLiteral("RODZINA"), QStringLiteral("ID = ") + rdz), 1);
    EXPECT_EQ(naZapleczu(AppDM->DbT), istniejace());
}

TEST_F(Dodawanie, BezPrawaNicNieOtwiera)
{
    prawa(QString());
    TAppMapa params, wartosci;
    EXPECT_LE(logika<LogGpr>(kGpr).Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_LE(logika<LogGpr>(kGpr).Edytuj(2, &params, &wartosci, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList(2, TLog::BrakUprawnien));
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA")), przed);
}

}   // namespace
