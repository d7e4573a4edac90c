// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRzrKntLst: the register of settlements with contractors (V_ROZRACHUNKI_KNT, MI_RZRKNT): every
// receivable and payable with its contractor, state of payment and delay, the settlements of the
// current row in the tab "Rozliczenia", and "Rozlicz", which settles the selected rows with one
// financial operation. "Tylko nierozliczone" (down at start) keeps to the rows still to pay. Its
// group footers sum the amounts only while the currency is the first grouping level.

#include "uxfmLista.h"

class TfmRzrKntLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmRzrKntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRzrKntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRzrKntLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    void RamkiZalezne() override;

    void sbRozliczClick();
    void btTylkoNierozliczoneClick();
    void tvMainDataControllerGroupingChanged();

    QToolButton *sbRozlicz = nullptr;
    QToolButton *btTylkoNierozliczone = nullptr;
    QWidget *tsRozliczenia = nullptr;

private:
    void zbuduj();
    bool m_sumyWalut = false;
};
