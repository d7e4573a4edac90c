// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmEodLst: the recipients of one message (EMAIL_ODBIORCY, MI_EOD, " · ODBIORCY WIADOMOŚCI · "), a
// dependent list on FK_EML: in the message editor (inside the e-mail logic's transaction) and, read
// only and without buttons, on the messages list's tab. "Dodaj" adds through the recipient editor;
// the picture button "Dodaj osobę kontaktową" picks a contact person first.

#include "uxfmListaZalezna.h"

class TfmEodLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmEodLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEodLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEodLst() override;

    void AfterCreate() override;
    void sbDodajOknClick();

    QToolButton *sbDodajOkn = nullptr;

private:
    void zbuduj();
};
