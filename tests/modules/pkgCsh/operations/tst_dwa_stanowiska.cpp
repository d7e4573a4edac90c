// SPDX-License-Identifier: GPL-3.0-or-later
// Two workstations adding into one report at once: while the program's form is open on its
// provisional row, a second connection (in a worker thread, its transaction never waiting for a
// lock, so a wait shows as a refusal) adds and confirms its own; then the form confirms.

#include "CshTestSupport.h"
#include "FbAttachment.h"
#include "FbTransaction.h"
#include "TestDatabase.h"
#include "uLogCommon.h"

#include <thread>

using namespace csh_test;

namespace {

struct DrugieStanowisko
{
    bool dodane = false, zatwierdzone = false;
    QString blad;

    // A provisional receipt, then its confirmation (numbered), committed.
    void dodaj(const QString &rkb, const QString &id)
    {
        vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction tr{db};
        tr.setLockTimeout(0);
        tr.start();
        dodane = db.execute(tr,
                            QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, NUMER, DATA_WYSTAWIENIA, KWOTA) "
                                           "VALUES (%1, %2, 1, -1, '2028-03-11', 7)")
                                .arg(id, rkb));
        zatwierdzone =
            dodane && db.execute(tr, QStringLiteral("UPDATE FINANSE SET NUMER = -1 WHERE ID = ") + id) && tr.commit();
        if (!zatwierdzone)
            blad = db.lastError().text;
    }
};

class CshDwaStanowiska : public Csh
{};

TEST_F(CshDwaStanowiska, DwaDodaniaDoJednegoRaportuNieCzekajaNaSiebie)
{
    const QString rbn = rejestr(QStringLiteral("RB-DWA"));
    const QString rkb = raport(rbn, QStringLiteral("RKB-DWA"));
    const QString drugieId = nastepnyZGeneratora("G_FNN_ID");
    DrugieStanowisko drugie;
    FormularzZastepczy forma("MI_FNN");
    forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *wartosci) {
        std::thread watek([&] { drugie.dodaj(rkb, drugieId); });
        watek.join();
        (*wartosci)[QStringLiteral("KWOTA")] = QStringLiteral("5");
        (*wartosci)[QStringLiteral("KIERUNEK")] = QStringLiteral("1");
        (*wartosci)[QStringLiteral("FK_DKM")] = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("KP")));
        (*wartosci)[QStringLiteral("DATA_WYSTAWIENIA")] = QStringLiteral("2028-03-11");
        QString pole;
        return fnn().Zapisz(true, id, pole, wartosci, true, true);
    };
    TAppMapa params{{QStringLiteral("FK_RBN_"), rbn}}, wartosci;
    const int id = fnn().Dodaj(&params, &wartosci, nullptr);
    EXPECT_TRUE(drugie.dodane) << drugie.blad.toStdString();
    EXPECT_TRUE(drugie.zatwierdzone) << drugie.blad.toStdString();
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(operacjeRaportu(rkb), 2);
    EXPECT_DOUBLE_EQ(wartoscZBazy(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ") + rkb).toDouble(),
                     12.0);
    const int pierwszy = liczba(QStringLiteral("SELECT NUMER FROM FINANSE WHERE ID = ") + drugieId);
    EXPECT_GT(pierwszy, 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT NUMER FROM FINANSE WHERE ID = %1").arg(id)), pierwszy + 1);
}

}   // namespace
