// SPDX-License-Identifier: GPL-3.0-or-later
// Families and family elements saved through their logic objects: the code required and unique in
// the whole table, not only within the group.

#include "GrpTestSupport.h"

using namespace grp_test;

namespace {

TEST_F(Grp, KodRodzinyIElementuWymaganyIUnikalny)
{
    const QString a = grupa(QStringLiteral("GPR-RDZ-A"));
    const QString b = grupa(QStringLiteral("GPR-RDZ-B"));
    struct Przypadek
    {
        const char *nazwa;
        QString gpr;
        const char *kod;
        int wynik;   // 1: a new key
    };
    // The order matters: the first case stores the code that the second is refused for. The last
    // one shows that group b does accept a family once its code is free.
    const Przypadek przypadki[] = {
        {"first", a, "RDZ-WSPOLNY", 1},
        {"same code in another group", b, "RDZ-WSPOLNY", -103},
        {"empty code", b, "", -102},
        {"another code", b, "RDZ-INNY", 1},
    };
    // All four cases run for each table, so RODZINA_ELEMENTY takes RDZ-WSPOLNY although RODZINA
    // already has it: a code is unique within its own table.
    for (const int n : {kRdz, kRel}) {
        const QString tabela = n == kRdz ? QStringLiteral("RODZINA") : QStringLiteral("RODZINA_ELEMENTY");
        for (const Przypadek &p : przypadki) {
            SCOPED_TRACE(tabela.toStdString() + " " + p.nazwa);
            MessageRecorder r{MessageRecorder::Expecting};
            TAppMapa w{{QStringLiteral("FK_GPR"), p.gpr}, {QStringLiteral("KOD"), QLatin1String(p.kod)}};
            QString pole;
            const int wynik = AppIF->Logs.Val(n)->Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
            if (p.wynik == 1) {
                // A real key is expected here; the 1 in the table of cases just marks success.
                EXPECT_GT(wynik, 1);
                EXPECT_EQ(ile(tabela, QStringLiteral("ID = %1 AND FK_GPR = %2").arg(wynik).arg(p.gpr)), 1);
            } else {
                EXPECT_EQ(wynik, p.wynik);
                EXPECT_EQ(pole, QStringLiteral("KOD"));
            }
        }
        // Two of the four saves succeed, so a refused one has left no row behind.
        EXPECT_EQ(ile(tabela, QStringLiteral("KOD IN ('RDZ-WSPOLNY', 'RDZ-INNY')")), 2);
    }
}

}   // namespace
