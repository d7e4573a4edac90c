// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list window stand-in at number n of AppIF's list windows for its life: each opening's parameters
// noted (without "_@MAIN_INDEX"), answering `klucz` and writing `pkList` under "_@PK_LIST" when set.

#include "AppIFZastepca.h"
#include "uAppInterface.h"

#include <gtest/gtest.h>

#include <vector>

struct OknoListyZastepca
{
    explicit OknoListyZastepca(int n)
        : zastepca(AppIF->ListWindows, n, [this](bool wybierz, int, int, TAppMapa *p, QWidget *) {
              EXPECT_TRUE(wybierz);
              p->erase(QStringLiteral("_@MAIN_INDEX"));
              pokazane.push_back(*p);
              if (!pkList.isEmpty())
                  (*p)[QStringLiteral("_@PK_LIST")] = pkList;
              return klucz;
          })
    {}
    // Shown once with the parameters when `raz`, else not at all.
    void sprawdz(bool raz, const TAppMapa &parametry) const
    {
        ASSERT_EQ(pokazane.size(), raz ? 1u : 0u);
        if (raz) {
            EXPECT_EQ(pokazane[0], parametry);
        }
    }
    std::vector<TAppMapa> pokazane;
    int klucz = 0;
    QString pkList;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};
