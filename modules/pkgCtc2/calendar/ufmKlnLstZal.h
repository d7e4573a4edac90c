// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKlnLstZal (MI_KLNZAL): the events of one contractor or contact person, on the "Kalendarz" tab
// of their lists ("_@FK_FIELD" FK_KNT or FK_OKN). With "Wszystkie zdarzenia" down (as it opens) it
// shows the record's events whose reminder is for everybody or for the user, all of them to a user
// holding UPR_QVR_OPR; up, only the events the user owns. Adding opens the event editor for an
// all-day event of today linked to the record; editing opens it with the event's label colour ("0"
// when it has none); deleting asks first. All through the events logic at MI_KLN.

#include "uxfmListaZalezna.h"

class TfmKlnLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmKlnLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKlnLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKlnLstZal() override;

    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

    void sbWszystkiePrzClick();

    QToolButton *sbWszystkiePrz = nullptr;

private:
    void zbuduj();
};
