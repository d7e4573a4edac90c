// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmNsrSzcLst (MI_NSRSZC): the archive of ordered units, one row per serial number of an ordered
// unit in V_NUMERY_SERYJNE (production status other than -1, archive status 1), never edited. The
// "Historia" tab lists the history rows of the focused unit's production-order item; "Karta" opens
// the unit's product card, "Nr seryjny" prints its labels with an active template of group 10.

#include "uxfmLista.h"

class QMenu;

class TfmNsrSzcLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmNsrSzcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmNsrSzcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmNsrSzcLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    void dbKartaProduktuClick();
    // The template menu about to open: none prints at once with 0, one with its key, more fill it.
    void pmNsrPopup();
    // The labels of the current serial number with the template (0: none chosen).
    void DrukujNsr(int szablon);

    QToolButton *dbKartaProduktu = nullptr;
    QToolButton *sbNumerySeryjne = nullptr;
    QMenu *pmNsr = nullptr;
    QWidget *tsHistoria = nullptr;

private:
    void zbuduj();
};
