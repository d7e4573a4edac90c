// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMgzLst: the warehouse list (MI_MGZ). "BEZ_MGZ_ID" leaves one warehouse out; without the right
// UPR_MSZ_MCZ spare-parts warehouses are never shown; the whole list is read again after an edit.
// The tab "Lokalizacje" follows the current warehouse with its locations (MI_LKL); "Kolektor"
// exports the list to the data collector through the logic object.

#include "uxfmLista.h"

class TfmMgzLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmMgzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMgzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMgzLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    // Operation 4 of the logic object (the export to the data collector), with id 0.
    void sbKolektorClick();

    QToolButton *sbKolektor = nullptr;
    QWidget *tsLokalizacje = nullptr;

private:
    void zbuduj();
    void warunekStaly(const QString &pole, int op, const QString &wartosc);
};
