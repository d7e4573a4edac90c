// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZlcTree (MI_ZLC_TREE): the attachments of the work in hand at a terminal, for the stage EPR_ID
// of V_TRM_EPR: its technological operation's ("ZAŁĄCZNIKI DLA ETAPU") and its base product's
// ("ZAŁĄCZNIKI DLA PRODUKTU") newest attachments. A row opens through the attachments' logic
// (MI_ZLC slot 2: the file written to the attachments' temporary folder and handed to the system).
// The frame-creating action's constructor adds no register.

#include "uxfmTreeListaBazowa.h"

class TfmZlcTree : public TxfmTreeListaBazowa
{
    Q_OBJECT

public:
    TfmZlcTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZlcTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZlcTree() override;

    // "EA_OTWORZ" on a row of either register opens it; anything else is ignored.
    int OnAction(const QString &action, int ewId, int recId, const QString &selectedIds) override;
    // A row node opens its attachment; a register node or none does nothing.
    void treeMainDblClick();

private:
    void otworz(int rekord);
};
