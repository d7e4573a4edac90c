// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLne: the logic of production lines (LINIE, MI_LNE). A line needs a code, unique over the
// lines. Its keys come from the locations' generator, so a line and a location never share a key.
// Adding, editing and deleting are TLog's.

#include "uLog.h"

class LogLne : public TLog
{
public:
    LogLne();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
};
