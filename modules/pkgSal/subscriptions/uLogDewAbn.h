// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDewAbn: the links of issued documents to their subscription (DEW_2_ABN, MI_DEWABN). Written
// only by the issuing procedure; the logic gives the key generator and TLog's defaults.

#include "uLog.h"

class LogDewAbn : public TLog
{
public:
    LogDewAbn();

    QString NewPKValue() override;
};
