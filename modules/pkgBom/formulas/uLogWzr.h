// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWzr: the library of quantity formulas (WZORY, MI_WZR). A component copies a formula's text, so
// a formula may always be changed or deleted. Written with the recipes' right.

#include "uLog.h"

class LogWzr : public TLog
{
public:
    LogWzr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // An empty formula -201; one that does not evaluate with the configured variables, or holds
    // only spaces, -202. A deletion always passes.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
