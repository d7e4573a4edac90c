// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmIewLst: the register of Intrastat declarations (V_INTRASTAT_EWIDENCJA, MI_IEW) with the
// current declaration's goods list, read-only, on the tab "Specyfikacja", and the button "Eksport"
// that writes the current declaration's CSV file.

#include "uxfmLista.h"

#include <QPointer>

class QToolButton;
class TxfmListaZalezna;

class TfmIewLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmIewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmIewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmIewLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void sbEksportClick();

    QWidget *tsSpecyfikacja = nullptr;
    QToolButton *sbEksport = nullptr;

private:
    void zbuduj();

    // The goods list reads the register's data source: it goes before the register's own members.
    QPointer<TxfmListaZalezna> m_specyfikacja;
};
