// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGprLst: the product groups (GRUPA_PRODUKTOWA read as a table, MI_GPR), titled
// " · GRUPY PRODUKTÓW · ": groups of products only, inactive ones only when POKAZ_NIEAKTYWNE is
// non-zero; the whole list read again after an add or edit. The tab "Technologie produkcji" shows the
// technologies of the focused group; "Opisy" and "Zgodność partii" run the group logic's two
// operations on the focused group.

#include "uxfmLista.h"

class QToolButton;

class TfmGprLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmGprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGprLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    void sbOpisyClick();
    void sbZgodnosc_PartiiClick();

    QToolButton *sbOpisy = nullptr;
    QToolButton *sbZgodnosc_Partii = nullptr;
    QWidget *tsTechnologie = nullptr;

private:
    void zbuduj();
    // The logic's operation on the focused group; its result, 0 without a focused group.
    int operacja(int slot);
};
