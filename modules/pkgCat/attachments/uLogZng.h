// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZng: the logic of attachment headers, stored at the logic-object position of MI_ZNG. A header
// names the record an attachment belongs to (MI, ID_REKORDU); its versions are rows of ZALACZNIKI.
// It publishes no operations.

#include "uLog.h"

class LogZng : public TLog
{
public:
    LogZng();

    QString NewPKValue() override;
    // Deletes every version of header pk (their content first, a version only when its content went)
    // and then the header: the header delete's result; -1 for a key that is no number.
    int Usun(const QString &pk, TAppMapa *params) override;
};
