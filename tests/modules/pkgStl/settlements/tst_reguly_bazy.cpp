// SPDX-License-Identifier: GPL-3.0-or-later
// What the database keeps whatever writes the settlements: plain statements refused with their
// texts, the sums following an update, a settled receivable kept, and two workstations settling
// one receivable or one operation at once.

#include "FinanceDesk.h"
#include "StlTestSupport.h"

using namespace stl_test;

namespace {

using RegulyBazy = StlKontrahenta;

// The refusal's text of a statement of the second connection; empty when it was not refused.
QString odmowa(const QString &sql)
{
    QString blad;
    return wykonajWBazie(sql, &blad) ? QString() : blad;
}

TEST_F(RegulyBazy, ZwykleInstrukcjeOdrzucone)
{
    const QString n = rozrachunek(knt, QStringLiteral("RB1-") + knt, "50");
    const QString eur = rozrachunek(knt, QStringLiteral("RB2-") + knt, "50", 1, 2);
    const QString op = operacja(rkb, knt, "40");
    const QString wyplata = operacja(rkb, knt, "40", -1);
    const QString duza = operacja(rkb, knt, "100");
    wykonaj(rozliczenieSql(n, op, "30"));
    const struct
    {
        const char *nazwa;
        QString sql;
        const char *tekst;
    } przypadki[] = {
        {"zero", rozliczenieSql(n, duza, "0"), "Kwota rozliczenia musi być większa od zera."},
        {"ponad otwartą", rozliczenieSql(n, duza, "20.01"), "Kwota rozliczenia przekracza kwotę pozostałą do zapłaty"},
        {"ponad wolną", rozliczenieSql(rozrachunek(knt, QStringLiteral("RB3-") + knt, "90"), op, "10.01"),
         "Kwota rozliczenia przekracza wolną kwotę operacji finansowej"},
        {"inna waluta", rozliczenieSql(eur, duza, "5"), "Operacja finansowa i rozrachunek muszą mieć tę samą walutę"},
        {"inny kierunek", rozliczenieSql(n, wyplata, "5"),
         "Operacja finansowa i rozrachunek muszą mieć tę samą walutę"},
        {"druga pary", rozliczenieSql(n, op, "1"), "UQ_RZR2FNN_PARA"},
        {"usunięcie rozliczonego", QStringLiteral("DELETE FROM ROZRACHUNKI WHERE ID = ") + n, "FK_"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString blad = odmowa(p.sql);
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.tekst))) << blad.toStdString();
    }
    EXPECT_EQ(stan(n), QStringLiteral("30.00|20.00|0"));
    // A plain update lowering a settlement: both sums follow.
    wykonaj(
        QStringLiteral("UPDATE ROZRACHUNKI_2_FINANSE SET KWOTA = 12.5 WHERE FK_RZR = %1 AND FK_FNN = %2").arg(n, op));
    EXPECT_EQ(stan(n), QStringLiteral("12.50|37.50|0"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT %1 FROM FINANSE WHERE ID = %2").arg(dwa("RD_SUMA_WPLAT"), op)),
              QStringLiteral("12.50"));
}

TEST_F(RegulyBazy, DwaStanowiskaJednoczesnie)
{
    // One receivable of 100 settled by 60 from two operations, then one operation of 100 settling two
    // receivables by 60: one workstation succeeds, the other is refused and leaves nothing.
    const QString r = rozrachunek(knt, QStringLiteral("RC1-") + knt, "100");
    const QString opA = operacja(rkb, knt, "100"), opB = operacja(rkb, knt, "100");
    const QString op = operacja(rkb, knt, "100");
    const QString rA = rozrachunek(knt, QStringLiteral("RC2-") + knt, "100");
    const QString rB = rozrachunek(knt, QStringLiteral("RC3-") + knt, "100");
    const struct
    {
        const char *nazwa;
        QString pierwsze, drugie, wspolny;
        bool rozrachunek;
    } przypadki[] = {
        {"jeden rozrachunek", rozliczenieSql(r, opA, "60"), rozliczenieSql(r, opB, "60"), r, true},
        {"jedna operacja", rozliczenieSql(rA, op, "60"), rozliczenieSql(rB, op, "60"), op, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        FinanceDesk a, b;
        ASSERT_TRUE(a.run(p.pierwsze));
        // While the first holds the row: a lock conflict.
        EXPECT_FALSE(b.run(p.drugie));
        EXPECT_TRUE(b.lockRefused());
        b.rollback();
        a.commit();
        // After it committed: the guard's refusal.
        EXPECT_FALSE(b.run(p.drugie));
        b.rollback();
        const QString sql = p.rozrachunek
            ? QStringLiteral("SELECT COUNT(*) || '|' || %1 FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = %2")
            : QStringLiteral("SELECT COUNT(*) || '|' || %1 FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = %2");
        EXPECT_EQ(tekst(sql.arg(dwa("SUM(KWOTA)"), p.wspolny)), QStringLiteral("1|60.00"));
    }
}

}   // namespace
