// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDewPrz: the shipments of a document (MI_DEWPRZ) on the shipment's own table, edit form and base
// operations, with the shipments' key generator.

#include "uLog.h"

class LogDewPrz : public TLog
{
public:
    LogDewPrz();

    QString NewPKValue() override;
};
