// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPps: the template items (PISMA_POZYCJE_SZABLONY, MI_PPS): a title and a kind; the content is
// the item's single attachment. A title of spaces alone is refused (-301).

#include "uLog.h"

class LogPps : public TLog
{
public:
    LogPps();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
