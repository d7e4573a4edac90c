// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmWkgLst: the defect groups, the quality-control groups (MI_WKG); the tab "Wady" follows the
// current group with its defects (MI_WKN), a defect added there taking that group.

#include "uxfmLista.h"

class TfmWkgLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmWkgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWkgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmWkgLst() override;

    void RamkiZalezne() override;

    QWidget *tsWkn = nullptr;

private:
    void zbuduj();
};
