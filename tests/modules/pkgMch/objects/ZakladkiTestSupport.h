// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dependent list standing in for the lists of a master's tabs: registered as the list-frame
// creator of their identifiers, it records how each was made (identifiers and parameters).

#include "GridControl.h"
#include "uAppLog.h"
#include "uxfmListaZalezna.h"

#include <QPointer>
#include <vector>

namespace zakladki_test {

struct Utworzenie
{
    int glowny;
    int logika;
    int sql;
    TAppMapa parametry;
    QPointer<TxfmListaZalezna> ramka;
};

inline std::vector<Utworzenie> &utworzone()
{
    static std::vector<Utworzenie> u;
    return u;
}

class ZaleznaTestowa : public TxfmListaZalezna
{
public:
    ZaleznaTestowa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
        : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
    {
        cxgrMain->show();
        utworzone().push_back(
            {AppLog::vynIntValue(params, QStringLiteral("_@MAIN_INDEX"), 0), logIndex, sqlIndex, *params, this});
    }
};

}   // namespace zakladki_test
