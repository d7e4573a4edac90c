// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDkmLst: the list of document kinds (DOKUMENTY, MI_DKM). Kinds are never added or deleted
// here: they are edited (by administrators only), and new trade kinds come from cloning, which the
// clone button offers exactly on the rows that may be cloned. The parameters GRUPA, KIERUNEK (with
// MAGAZYN_CZESCI_UR), KOREKTA, CENY_SPRZEDAZY and WYBOR narrow the kinds; a value that is no
// integer (or comma list of integers) adds no condition and is logged.

#include "uxfmLista.h"

class TfmDkmLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDkmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDkmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    // Whether the focused row is a trade kind that is not automatic and not "PA".
    bool RekordKlonowalny() const;
    void tvMainFocusedRecordChanged();

private:
    void zbuduj();
    QString pole(const char *nazwa) const;
};
