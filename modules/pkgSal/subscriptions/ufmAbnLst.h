// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmAbnLst: the subscriptions (V_ABONAMENTY, MI_ABN) with the current one's subscribers on the tab
// "Kontrahenci" and its issued documents on "Dokumenty", and the button "Wystaw dokumenty" that runs
// the subscription's issue (slot 0 of its logic) and refreshes the list when documents were issued.

#include "uxfmLista.h"

class QToolButton;

class TfmAbnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmAbnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAbnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmAbnLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;
    void sbDokumentyDlaAbonamentuClick();

    QWidget *tsKnt = nullptr;
    QWidget *tsDkm = nullptr;
    QToolButton *sbDokumentyDlaAbonamentu = nullptr;

private:
    void zbuduj();
};
