// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogOtc: technological operations (OPERACJA_TECHNOLOGICZNA, MI_OTC). A new operation names its
// work-centre type; one that a stage of a technology or of a production order uses is not deleted.
// The code's uniqueness is the table's (the save's unique check). The operation picker asks through
// the hook whether a code is taken.

#include "uLog.h"

class LogOtc : public TLog
{
public:
    // The hook, by slot (an interface: the operation picker calls it by number).
    static constexpr int sSprawdzUnikalnosc = 0;

    LogOtc();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Deletion: no stage of a technology or of a production order on the operation (-201). An
    // insert needs a work-centre type (-202); an edit passes.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    // The number of operations whose code is params "KOD"; -1 when the query fails.
    int SprawdzUnikalnosc(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
