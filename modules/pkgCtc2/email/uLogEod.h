// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogEod: the recipients of an e-mail message (EMAIL_ODBIORCY, MI_EOD). Adding goes through the
// recipient editor, with SHOW_OKN "1" after a contact person chosen first; it needs UPR_CRM_PCZ.

#include "uLog.h"

class LogEod : public TLog
{
public:
    LogEod();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The editor's result, or 0 when the contact-person choice is cancelled.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    static constexpr int iBRAK_UPRAWNIEN = -301;
};
