// SPDX-License-Identifier: GPL-3.0-or-later
// Every logic object the program registers writes the history of its table's rows: each such row
// is named as its user knows the record (a code, number, name, the record it belongs to), so none
// of them may write a row with an empty name.
#include "Dzien.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynTable.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Tables whose rows only the database's procedures or the program's own bookkeeping write: no form
// saves them, so no history row of theirs is written through a logic object.
constexpr const char *kBezZapisuFormy[] = {"MI_HST",   "MI_WRS", "MI_EWD", "MI_ZNG", "MI_BNR", "MI_RSZ",
                                           "MI_DPZPW", "MI_DPR", "MI_L2D", "MI_OPW", "MI_LGW"};

TEST(HistoriaNazw, KazdyObiektLogikiNazywaSwojeRekordy)
{
    dzien::okno();
    QStringList bezNazwy;
    int sprawdzone = 0;
    for (int i = 0; i < TAppInterface::TSize(); ++i) {
        const TLog *log = AppIF->Logs.Val(i);
        if (!log || !log->Tabela())
            continue;
        const int mi = AppIF->Tables.Val(i) == log->Tabela() ? i : log->Identyfikator();
        if (std::any_of(std::begin(kBezZapisuFormy), std::end(kBezZapisuFormy),
                        [&](const char *n) { return AppIF->IConst(QLatin1String(n)) == mi; }))
            continue;
        ++sprawdzone;
        if (!TLog::NazwaWHistorii(mi))
            bezNazwy << QString::number(mi);
    }
    EXPECT_GT(sprawdzone, 100) << "the modules' logic objects are not registered";
    EXPECT_EQ(bezNazwy, QStringList());

    // The one configuration record, saved without a code: its row says what it is.
    TLog *konfiguracja = AppIF->Logs.Val(IDX("MI_KNF"));
    ASSERT_NE(konfiguracja, nullptr);
    const QString id = dzien::zBazy(QStringLiteral("SELECT MIN(ID) FROM KONFIGURACJA"));
    const TAppMapa zmiana{{QStringLiteral("ZMIANY"), QStringLiteral("Precyzja=2; ")}};
    ASSERT_GT(konfiguracja->DodajHistorie(&zmiana, 1, konfiguracja->Tabela(), id.toInt()), 0);
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT FIRST 1 KOD_REKORDU FROM HISTORIA WHERE MI = ? AND ID_REKORDU = ? "
                                          "ORDER BY ID DESC"),
                           {IDX("MI_KNF"), id}),
              QStringLiteral("Konfiguracja"));
}

}   // namespace
