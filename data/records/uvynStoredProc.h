// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One stored procedure of the database: its name and parameters; executes it with an
// input and an output map and reads its result code PO_WYNIK.

#include "uvynDbObject.h"
#include "uvynSql.h"

class VYN_DATA16_EXPORT TvynStoredProc : public TvynDbObject
{
public:
    TvynStoredProc(const QString &name, const TvynParamMap &params, TvynDbEngine *engine, TvynDbTech *tech);
    ~TvynStoredProc() override;

    const TvynParamMap &getParams() const { return Params; }

    // PO_WYNIK when the procedure has it and it reads as an integer, else the back-end's
    // answer (1 or -1). With AutoTransactions a positive result is committed, any other
    // rolled back. input and output may be null.
    int Execute(TvynRecord *input, TvynRecord *output, TvynDbTech *tech = nullptr);

private:
    TvynParamMap Params;
};
