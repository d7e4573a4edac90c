// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLczZalLst: the meters of one object (V_LICZNIKI, MI_LCZZAL), on the object list's tab
// "Liczniki". A meter added here belongs to the object; the reset button works as the one of the
// meter list.

#include "uMchListaZalezna.h"

class QToolButton;

extern const TOpisListy kOpisLczZalLst;

class TfmLczZalLst : public TfmMchListaZalezna
{
    Q_OBJECT
public:
    TfmLczZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLczZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void BeforeShow() override;
    void sbZerujLicznikClick();

    QToolButton *sbZerujLicznik = nullptr;

private:
    void zbuduj();
};
