// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPod: a recipient's own code and name of a product (PRODUKTY_ODBIORCY, MI_POD). Rows are added
// by ticking the other side in its selection window: products for a known contractor (the contractor
// wins when both keys are set), contractors for a known product; the new rows carry only the two
// keys. With UZYJ_NAZWY_ODBIORCY "1" the code is required (-301); deleting is never refused here.

#include "uLog.h"

class LogPod : public TLog
{
public:
    LogPod();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
