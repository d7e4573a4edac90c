// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppCzekaj: AppIF's wait window for the life of a scope, saying what is being done, and hidden
// again however the scope ends. A window shown already (by an outer scope) keeps its text and stays.
//     const TAppCzekaj czekaj(QStringLiteral(" · IMPORT REKORDÓW... · "));

#include "uAppInterface.h"
#include "ufrWait.h"

class TAppCzekaj
{
public:
    explicit TAppCzekaj(const QString &tytul) : m_wlasne(AppIF && AppIF->frWait && !AppIF->frWait->isVisible())
    {
        if (m_wlasne)
            AppIF->Czekaj(true, tytul);
    }
    ~TAppCzekaj()
    {
        if (m_wlasne && AppIF)
            AppIF->Czekaj(false);
    }
    TAppCzekaj(const TAppCzekaj &) = delete;
    TAppCzekaj &operator=(const TAppCzekaj &) = delete;

private:
    bool m_wlasne;
};
