// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLcz: the logic of meters (LICZNIKI, MI_LCZ). A meter needs its object. Its constructor
// registers the named function "Eam_Liczniki_Zeruj", the reset of a resettable meter: a reading of
// state 0 marked ZEROWANIE, saved through the logic of the readings (MI_LWP). A system meter is
// the database's and is never deleted (TLog::UsunRekord leaves SYSTEMOWY rows alone).

#include "uLog.h"

#include <QVariant>

class TvynParametry;

class LogLcz : public TLog
{
public:
    LogLcz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    // The reset of the meter LICZNIK.ID: true when the reset reading was saved.
    QVariant Eam_Liczniki_Zeruj(TvynParametry *parametry);
};
