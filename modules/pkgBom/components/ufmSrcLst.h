// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSrcLst: the components of one recipe (V_SKLADNIKI_RECEPTURY, MI_SRC), on the recipe form's
// page "Składniki"; no copy. An add picks the raw material (or, for a definable product while
// groups may still be added, a product category chosen through the popup) before the row is made.

#include "uxfmListaZalezna.h"

class QAction;
class QMenu;

class TfmSrcLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmSrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // The popup beside the add button when a group may be added, else the raw material at once.
    void AddRecord(TAppMapa *values = nullptr, TAppMapa *params = nullptr) override;
    // Picks the product category (grupa) or the raw material, then the base add with its values;
    // nothing when nothing was picked.
    void SrcAddRecord(bool grupa);

    QMenu *pmTypSkladnika = nullptr;
    QAction *miSurowiec = nullptr;
    QAction *miGrupaSurowcow = nullptr;

private:
    void zbuduj();
    // A definable product whose recipe holds fewer groups than the limit and no variants yet.
    bool grupyDozwolone();
    int wybierzSurowiec();
};
