// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEprPrcDlg: before a stage is finished, the open registrations of its other workers (the
// board's list in its "PRC_TRM" mode over V_ETAPY_CZASY_2) under the warning that they will be
// suspended; "Zakończ etap" answers 1, "Anuluj" 0. Parameters EPR_ID and PRC_ID (left out).

#include "uxfrDialog.h"

#include <QString>
#include <map>

class QLabel;
class TvynFrame;

using TAppMapa = std::map<QString, QString>;

class TfrEprPrcDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrEprPrcDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEprPrcDlg() override;

    void AfterCreate() override;

    QLabel *lbUwaga = nullptr;
    TvynFrame *fmPracownicy = nullptr;

private:
    TAppMapa m_parametryListy;
};
