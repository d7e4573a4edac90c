// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSrwDzlZalLst: the activities of one service order while it is executed (MI_SRWDZLZAL, over
// V_SERWIS_DZIALANIA). The result, the execution time and the meter reading are typed in the grid;
// a posted row writes all three together, and the open list of the order's recommended activities
// refreshes.

#include "uMchListaZalezna.h"

class QToolButton;

extern const TOpisListy kOpisSrwDzlZalLst;

class TfmSrwDzlZalLst : public TfmMchListaZalezna
{
    Q_OBJECT
public:
    TfmSrwDzlZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSrwDzlZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // Writes the row's result, execution time and meter reading by its key; false when the row has
    // no positive key or the write failed.
    bool ZapiszWiersz(int wiersz);

    // The meter reading of a cell's text, with a decimal point or comma; 0 when unreadable.
    static double Licznik(const QVariant &wartosc);
    // The execution time of a cell; null when empty or unreadable.
    static QVariant Data(const QVariant &wartosc);

    QToolButton *btInstrukcja = nullptr;
    QToolButton *sbKartaCzynnosci = nullptr;

private:
    void zbuduj();
    bool zapiszKomorke(int wiersz, const QString &pole, const QVariant &wartosc);
};
