// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of receipt lines imported from a spreadsheet (PRZYCHODY_BUFOR_IMPORT), waiting to be
// matched to products and units. Operation 0 runs the database's matching and, when every line of
// the user and login is matched, their move into the document's receipt lines; operation 1 lets
// the user choose the product of one line from the stock list.

#include "uLog.h"

class LogPbfImp : public TLog
{
public:
    enum Slot { sPrzeniesDoPrzychodyBufor, sDopasujAsortymentRecznie };

    LogPbfImp();

    QString NewPKValue() override;

    // "PI_UZT_ID", "PI_SESJA", "PI_FK_DEW" passed unchanged to the matching procedure; its result
    // (above 0: the lines carried into the document).
    int PrzeniesDoPrzychodyBufor(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // "_FK_PBFIMP" the staging line: the product chosen from the stock list, its code, name and
    // supplier written with STATUS -3, then the line's unit and final status by the database. The
    // database's result; 0 when the user keeps the line's earlier product; -101 when nothing was
    // chosen or the line is not there; the update's result when it failed.
    int DopasujAsortymentRecznie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
