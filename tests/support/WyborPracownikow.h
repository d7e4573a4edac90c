// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workers' list (MI_PRC) standing in for a calendar's worker chooser: while `akcja` runs, the list
// opened answers with `klucze` chosen (closed without a choice when there are none). Gives the
// parameters the list was opened with.

#include "Identifiers.h"
#include "uAppInterface.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

inline TAppMapa WybierzPracownikow(const QStringList &klucze, const std::function<void()> &akcja)
{
    const int n = IDX("MI_PRC");
    const auto stare = AppIF->ListWindows.Val(n);
    TAppMapa parametry;
    AppIF->ListWindows.InsOvr(n, [&](bool wybor, int, int, TAppMapa *p, QWidget *) {
        EXPECT_TRUE(wybor);
        parametry = p ? *p : TAppMapa();
        if (p) {
            (*p)[QStringLiteral("_@PK_LIST")] = klucze.join(u',');
            (*p)[QStringLiteral("_@ITEMS_COUNT")] = QString::number(klucze.size());
        }
        return klucze.isEmpty() ? 0 : 1;
    });
    akcja();
    AppIF->ListWindows.InsOvr(n, stare);
    return parametry;
}
